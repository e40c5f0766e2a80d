// A fresh run with the shipped catalogues, a data folder of its own and a stopped clock.
#pragma once

#include <gmock/gmock.h>

#include "game/data/data_seams.h"
#include "game/data/game_data.h"
#include "game/data/user_data.h"
#include "game/framework/core/utils.h"
#include "game/services/localization.h"
#include "platform/core/json.h"
#include "platform/core/run_scope.h"
#include "support/test_support.h"

namespace Tessarine::Game::test {

using namespace std::chrono_literals;

class DataFixture : public testing::Test {
protected:
    // Saturday 2026-12-26 12:00, with the server an hour ahead of the epoch's count on the device.
    static constexpr platform::DateTime START = std::chrono::sys_days(std::chrono::year(2026) / 12 / 26) + 12h;

    DataFixture() {
        platform::EndRun();
        DataSeams::Reset();
        platform::Files::SetDataFolder(m_folder.Path());
        platform::Clock::Simulate(START);
        Utils::StoreServerTimeDifference(ServerNow());
        GameData::Instance().LoadData();
        Localization::GetInstance();  // fills the string entries
    }
    ~DataFixture() override {
        platform::EndRun();
        DataSeams::Reset();
        Utils::ResetServerTime();
        platform::Clock::UseSystemClock();
    }

    static int64_t ServerNow() { return platform::ToMilliseconds(START.time_since_epoch()); }
    UserData& User() { return MetaData::Instance().User(); }
    Notifications& Pins() { return MetaData::Instance().Notification(); }

    // The starting profile with some changes, as JSON patches of its sections.
    static std::shared_ptr<RefreshAllCallbackData> Reply(std::string_view zJson) {
        return std::make_shared<RefreshAllCallbackData>(platform::FromJson<RefreshAllCallbackData>(zJson));
    }
    static std::shared_ptr<RefreshAllCallbackData> StartingProfile() { return Reply(StartingProfileJson()); }
    // Applies a reply as the create-or-load reply does: the first one counts as created data.
    void ApplyOnline(std::shared_ptr<RefreshAllCallbackData> zReply) {
        MetaData::Instance().Session().SetHasCreatedData();
        User().RefreshAllData(std::move(zReply), true, false);
    }
    platform::Path File(const char* zName) const { return m_folder.Path() / zName; }
    std::string Saved(const char* zName) const { return platform::Files::Read(File(zName)).value_or(""); }

    ::test::TemporaryFolder m_folder;
    ::test::ErrorLog m_errors;
};

}  // namespace Tessarine::Game::test
