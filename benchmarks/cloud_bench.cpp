// One cloud script from request text to reply text, with the disk's flush switched off so that only the work counts.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include "cloud/catalogues.h"
#include "cloud/scripts.h"
#include "platform/core/backend_wire.h"
#include "platform/core/json.h"

namespace {

namespace wire = platform::wire;

// Holds a running service on a new temporary folder and one logged-in player, so every benchmark
// that makes its own ScriptBench starts from the same state.
class ScriptBench {
public:
    ScriptBench() {
        std::string pattern = std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX";
        // mkdtemp writes the final name over the six X's, so it needs a writable buffer and not a
        // literal.
        m_folder = mkdtemp(pattern.data());
        cloud::ServiceSettings settings;
        settings.durable = false;
        m_service = std::make_unique<cloud::Service>(settings, m_folder);
        std::string problem;
        auto catalogues =
            cloud::Catalogues::Load(FIXTURES_DIR "/cloud/catalogues", cloud::Catalogues::LootFile(), problem);
        if (!catalogues) throw std::runtime_error(problem);
        cloud::AddGameScripts(*m_service, std::make_shared<const cloud::Catalogues>(std::move(*catalogues)));

        wire::Request login = Base(wire::AUTHENTICATE_ANONYMOUS);
        login.anonymousId = "bench-device";
        const std::string reply = m_service->Handle(platform::ToJson(login));
        // Cut out by position: the text searched for is 13 characters long, and the id after it is
        // 32 hex digits, so a change to either length must be followed here.
        m_session = reply.substr(reply.find(R"("sessionId":")") + 13, 32);
        // Goes through Run, so it needs m_session from the line above; it also uses up message id
        // "bench-0".
        Run("CreateOrLoadUser_v2", R"({"username":"bench"})");
    }
    ~ScriptBench() {
        // The service must let go of its files before the folder is deleted; left to member
        // destruction, it would go only after remove_all.
        m_service.reset();
        std::filesystem::remove_all(m_folder);
    }

    std::string Run(std::string_view zScript, std::string_view zArguments) {
        wire::Request request = Base(wire::RUN_SCRIPT);
        request.session = m_session;
        // The counter gives each request its own id: bench-0, bench-1 and so on.
        request.messageId = fmt::format("bench-{}", m_next++);
        request.script = std::string(zScript);
        request.arguments = std::string(zArguments);
        return m_service->Handle(platform::ToJson(request));
    }

private:
    static wire::Request Base(std::string_view zOperation) {
        wire::Request request;
        request.op = std::string(zOperation);
        // Default settings match the running service because the constructor changes nothing in
        // them but the flush.
        request.appId = cloud::ServiceSettings{}.appId;
        request.secret = cloud::ServiceSettings{}.appSecret;
        return request;
    }

    std::filesystem::path m_folder;
    std::unique_ptr<cloud::Service> m_service;
    std::string m_session;
    uint64_t m_next = 0;
};

// A typical script: load the profile, settle it, change it, save it and answer with the whole state.
void BM_CloudScriptOnboardingComplete(benchmark::State& zState) {
    // Set-up stays outside the timed loop. All iterations share this player, so each one meets the
    // profile as the earlier ones left it.
    ScriptBench bench;
    for (auto _ : zState) benchmark::DoNotOptimize(bench.Run("OnboardingComplete_v2", R"({"which":"intro_level"})"));
}
BENCHMARK(BM_CloudScriptOnboardingComplete)->Unit(benchmark::kMillisecond);

// The heaviest: the whole state with every leaderboard.
void BM_CloudScriptRegainFocus(benchmark::State& zState) {
    ScriptBench bench;
    for (auto _ : zState) benchmark::DoNotOptimize(bench.Run("RegainFocus_v2", "{}"));
}
BENCHMARK(BM_CloudScriptRegainFocus)->Unit(benchmark::kMillisecond);

}  // namespace
