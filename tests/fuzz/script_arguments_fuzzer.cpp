// The service's scripts, each given arguments as a client could send them: the first byte picks the script, the rest
// is its argument text. Every input starts from the same player, made once, so that one input alone repeats a fault.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "cloud/catalogues.h"
#include "cloud/scripts.h"
#include "cloud/service.h"
#include "platform/core/backend_wire.h"
#include "platform/core/json.h"

namespace {

namespace wire = platform::wire;

// The position in this list is part of every input's meaning, since the first byte modulo the
// list's size picks the name. With these 23 names byte 30 gives index 7, AccelerateUpgrade.
// Adding, removing or moving a name makes kept inputs reach other scripts. The names stand without
// the version suffix, which Run adds.
const std::vector<std::string> SCRIPTS = {"CreateOrLoadUser",
                                          "ClaimDailyLoginReward",
                                          "ClaimDailyTaskReward",
                                          "ClaimAchievementReward",
                                          "ClaimOneOffReward",
                                          "ClaimOfferwallTokens",
                                          "BuyUpgrade",
                                          "AccelerateUpgrade",
                                          "UnlockCar",
                                          "BuyCustomisation",
                                          "BuyItem",
                                          "OpenSupplyCrate",
                                          "RegainFocus",
                                          "CheckOutOfDate",
                                          "MergeProfiles",
                                          "OnboardingComplete",
                                          "SetName",
                                          "SetPrefs",
                                          "UpdateFacebookIDs",
                                          "SuperCheat",
                                          "PurchaseProduct",
                                          "RegisterRace",
                                          "RewardRace"};

// Read in two places: the log-in's reply, for both identifiers, and the reply of each fuzzed
// script, where just the status is looked at.
struct SessionReply {
    struct Data {
        std::string sessionId;
        std::string profileId;
        JSON_RECORD(sessionId, profileId)
    };
    int status = 0;
    Data data;
    JSON_RECORD(status, data)
};

// One service with one signed-in player, kept for the whole process. The constructor does the slow
// work once and stores the player's state; Reset then puts that state back before each input, and
// Run sends a script through the same Handle entry that the log-in used.
class Harness {
public:
    Harness() {
        // The process id gives fuzzers running side by side a folder and database each.
        m_folder = std::filesystem::temp_directory_path() / ("korvane-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        std::string problem;
        auto catalogues =
            cloud::Catalogues::Load(CONTENT_DIR "/streaming", CONTENT_DIR "/cloud/LootTables.json", problem);
        // A failed set-up stops the process here, as no input could be judged without the
        // catalogues or a session.
        if (!catalogues) std::abort();
        m_settings.acceptTestControls = true;
        m_settings.durable = false;
        m_service = std::make_unique<cloud::Service>(m_settings, m_folder);
        cloud::AddGameScripts(*m_service, std::make_shared<const cloud::Catalogues>(std::move(*catalogues)));

        const auto session = platform::TryFromJson<SessionReply>(m_service->Handle(platform::ToJson(Base(wire::Request{
            .op = std::string(wire::AUTHENTICATE_ANONYMOUS), .anonymousId = "fuzzing-device", .forceCreate = true}))));
        if (!session || session->status != 200) std::abort();
        m_session = session->data.sessionId;
        m_profile = session->data.profileId;
        // Makes the profile a tester's, as the backend fixture's MakeTester does, so that inputs
        // for SuperCheat get past the check for one.
        m_service->Handle(
            platform::ToJson(Base(wire::Request{.op = std::string(wire::CONTROL), .profileId = m_profile})));
        Run("CreateOrLoadUser", R"({"username":"Fuzz"})");
        // Taken after CreateOrLoadUser, so that Reset returns to a player who already exists and
        // is named.
        m_state = StoredState();
    }
    ~Harness() {
        // The service goes first because its database lives in the folder removed below.
        m_service.reset();
        // With an error code remove_all reports a failure instead of throwing, which would end the
        // process from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Sends the arguments as raw text, so malformed JSON reaches the service unchanged, and
    // returns the whole reply unread. SetName is sent as SetName_v2.
    std::string Run(const std::string& zScript, std::string zArguments) {
        wire::Request request{.op = std::string(wire::RUN_SCRIPT), .session = m_session};
        request.script = zScript + "_v2";
        request.arguments = std::move(zArguments);
        return m_service->Handle(platform::ToJson(Base(std::move(request))));
    }

    // The player as first made, with no purchase or score of an earlier input.
    void Reset() {
        // Goes to the database directly, past the scripts. The profile's row is updated rather
        // than replaced, so the session made in the constructor still belongs to it. A script that
        // stores progress anywhere else needs that put back here too.
        cloud::Database& database = *m_service->GetDatabase();
        database.Execute("DELETE FROM purchases");
        database.Execute("DELETE FROM scores");
        cloud::Statement write = database.Prepare("UPDATE profiles SET state = ? WHERE id = ?");
        // Parameters count from 1, in the order of the question marks: state, then id.
        write.Bind(1, m_state).Bind(2, m_profile);
        write.Run();
    }

private:
    // Fills in the application's and device's fields that every request here shares, leaving the
    // operation, session and script as the caller set them.
    wire::Request Base(wire::Request zRequest) const {
        zRequest.appId = m_settings.appId;
        zRequest.secret = m_settings.appSecret;
        zRequest.gameVersion = "1.0";
        zRequest.deviceId = "fuzzing-run";
        return zRequest;
    }

    std::string StoredState() {
        cloud::Statement read = m_service->GetDatabase()->Prepare("SELECT state FROM profiles WHERE id = ?");
        read.Bind(1, m_profile);
        // No row gives empty text.
        return read.Step() ? read.Text(0) : std::string();
    }

    std::filesystem::path m_folder;
    cloud::ServiceSettings m_settings;
    std::unique_ptr<cloud::Service> m_service;
    std::string m_session;
    std::string m_profile;
    std::string m_state;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* zData, size_t zSize) {
    // Built on the first input and destroyed at normal exit, which removes the folder.
    static Harness s_harness;
    // An empty input has no byte to pick a script, and zSize - 1 would wrap round to a huge
    // length.
    if (zSize == 0) return 0;
    s_harness.Reset();
    const std::string& script = SCRIPTS[zData[0] % SCRIPTS.size()];
    // Byte 30 followed by {} runs AccelerateUpgrade with {} as its arguments; a single byte runs
    // its script with empty text.
    const std::string reply = s_harness.Run(script, std::string(reinterpret_cast<const char*>(zData + 1), zSize - 1));
    // Every answer is one whole JSON reply, and a success: a refusal is a success that says "success":false, and a
    // service that stopped using its database has met a fault of its own.
    const auto head = platform::TryFromJson<SessionReply>(reply);
    if (!head || head->status != 200) __builtin_trap();
    return 0;
}
