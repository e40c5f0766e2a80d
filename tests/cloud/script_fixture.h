// The game's scripts on the real service, with small catalogues of known prices and the shipped loot tables.
#pragma once

#include "cloud/catalogues.h"
#include "cloud/scripts.h"
#include "cloud_fixture.h"
#include "game/data/records/refresh_records.h"
#include "platform/core/backend_wire.h"
#include "platform/core/json.h"

namespace test {

namespace game = Tessarine::Game;

template <class T>
struct ScriptReply {
    struct Data {
        std::optional<T> response;
        bool success = false;
        JSON_RECORD(response, success)
    };
    int status = 0;
    Data data;
    JSON_RECORD(status, data)
};

class ScriptTest : public CloudTest {
protected:
    void OnServiceStarted(cloud::Service& zService) override {
        std::string problem;
        auto catalogues =
            cloud::Catalogues::Load(FIXTURES_DIR "/cloud/catalogues", cloud::Catalogues::LootFile(), problem);
        ASSERT_TRUE(catalogues) << problem;
        m_catalogues = std::make_shared<const cloud::Catalogues>(std::move(*catalogues));
        cloud::AddGameScripts(zService, m_catalogues);
    }

    // Logs in and creates the profile; the whole state comes back.
    game::CreateOrLoadUserCallbackData NewPlayer() {
        EXPECT_TRUE(LogInAnonymously().succeeded);
        return Call<game::CreateOrLoadUserCallbackData>("CreateOrLoadUser", R"({"username":"A03-09:14:05"})");
    }

    // Runs a script that must succeed and gives its response.
    template <class T = game::RefreshAllCallbackData>
    T Call(std::string_view zScript, std::string_view zArguments) {
        const Answer answer = Run(fmt::format("{}_v2", zScript), zArguments);
        EXPECT_TRUE(answer.succeeded) << answer.text;
        const auto reply = platform::TryFromJson<ScriptReply<T>>(answer.text);
        EXPECT_TRUE(reply && reply->data.success && reply->data.response) << zScript << ": " << answer.text;
        return reply && reply->data.response ? *reply->data.response : T{};
    }

    // Runs a script that must answer "success":false, and gives the player's state afterwards for comparison.
    void Refused(std::string_view zScript, std::string_view zArguments) {
        const Answer answer = Run(fmt::format("{}_v2", zScript), zArguments);
        EXPECT_TRUE(answer.succeeded) << answer.text;
        EXPECT_NE(answer.text.find(R"("success":false)"), std::string::npos) << zScript << ": " << answer.text;
    }

    // What the service holds for the player, as text, to show that a refusal changed nothing.
    std::string StoredState() {
        cloud::Statement read = m_service->GetDatabase()->Prepare("SELECT state FROM profiles WHERE id = ?");
        read.Bind(1, m_client->ProfileId());
        return read.Step() ? read.Text(0) : std::string();
    }

    void MakeTester() {
        ASSERT_TRUE(m_service
                        ->Handle(platform::ToJson(platform::wire::Request{.op = "control",
                                                                          .appId = TestSettings().appId,
                                                                          .secret = TestSettings().appSecret,
                                                                          .profileId = m_client->ProfileId()}))
                        .find(R"("status":200)") != std::string::npos);
    }

    int64_t Now() const { return m_service->Now(); }

    std::shared_ptr<const cloud::Catalogues> m_catalogues;
};

inline int Balance(const game::RefreshAllCallbackData& zState,
                   std::optional<game::CurrencyCallbackData> game::CurrenciesCallbackData::*zWhich) {
    return zState.currency && ((*zState.currency).*zWhich) ? ((*zState.currency).*zWhich)->balance : -1;
}

inline const game::VehicleCallbackData& Car(const game::RefreshAllCallbackData& zState, std::string_view zID) {
    static const game::VehicleCallbackData s_none;
    if (!zState.vehicles) return s_none;
    for (const auto& car : *zState.vehicles) {
        if (car.ID == zID) return car;
    }
    return s_none;
}

}  // namespace test
