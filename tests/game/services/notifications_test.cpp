// The reminder schedule's timer: renewed only with an authenticated session, and every five minutes on Home.
#include "game/services/notifications.h"
#include "game/backend/backend_fixture.h"
#include "game/data/reminder_schedule.h"

namespace Tessarine::test {
namespace {

using namespace std::chrono_literals;

// The clock and the schedule source are static, so the fixture sets them before each test and puts
// them back afterwards. Otherwise the next test would inherit them.
class NotificationsTest : public BackendTest {
protected:
    NotificationsTest() {
        // Starts at 14:00 on 9 March 2026. Simulated time moves only when a test advances it,
        // which allows exact comparisons of moments.
        platform::Clock::Simulate(platform::DateTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 9)) + 14h);
        NotificationHandler::SetScheduleSource(&Game::ComputeReminderSchedule);
    }
    ~NotificationsTest() override {
        NotificationHandler::SetScheduleSource(nullptr);
        platform::Clock::UseSystemClock();
    }
    // Home screen frames over zSpan of the device clock, one check a second.
    void StayOnHome(platform::TimeSpan zSpan) {
        // The clock moves before the check, so a span of four minutes makes 240 checks, the last
        // at its very end.
        for (auto passed = platform::TimeSpan::zero(); passed < zSpan; passed += 1s) {
            platform::Clock::Advance(1s);
            NotificationHandler::CheckTimer();
        }
    }
};

TEST_F(NotificationsTest, OnlineTheScheduleIsRemadeFiveMinutesAfterTheLastTime) {
    ASSERT_TRUE(Raise(AuthenticateUserMetaEvent(true)).Success);
    ASSERT_TRUE(Raise(CreateOrLoadUserMetaEvent()).Success);
    NotificationHandler::RecreateAll();
    ASSERT_EQ(NotificationHandler::Recreations(), 1);
    EXPECT_EQ(NotificationHandler::LastCreationTime(), platform::Clock::LocalNow());
    StayOnHome(4min);
    EXPECT_EQ(NotificationHandler::Recreations(), 1);
    // Brings the total to 301 seconds, just past the five minutes. One more renewal is expected,
    // since the next interval starts at that renewal.
    StayOnHome(1min + 1s);
    EXPECT_EQ(NotificationHandler::Recreations(), 2);

    // A new profile: the starter bundle's last day, the retention reminders and the new bundle two weeks on.
    std::vector<std::string_view> keys;
    for (const auto& reminder : NotificationHandler::Schedule()) {
        keys.push_back(reminder.TextKey);
        // The schedule may have been made one second before the current time, so a moment is
        // allowed to lie that far back.
        EXPECT_GT(reminder.Moment, platform::Clock::LocalNow() - 1s) << reminder.TextKey;
    }
    EXPECT_THAT(keys, testing::IsSupersetOf({"NOTIFICATION_STARTER_BUNDLE_LAST_DAY", "NOTIFICATION_RETENTION",
                                             "NOTIFICATION_NEW_BUNDLE"}));
}

TEST_F(NotificationsTest, OfflineNothingIsRemadeWithinTheFirstDay) {
    // The link goes down before authentication, so no session exists when the schedule is
    // requested.
    platform::BackendClient::Instance().SetLinkUp(false);
    EXPECT_FALSE(Raise(AuthenticateUserMetaEvent(true)).Success);
    const platform::DateTime firstUse = platform::Clock::LocalNow();
    NotificationHandler::RecreateAll();
    EXPECT_EQ(NotificationHandler::Recreations(), 0);
    // Without a session nothing is made, but the stored time is moved ahead by the grace period,
    // which holds the timer back.
    EXPECT_EQ(NotificationHandler::LastCreationTime(), firstUse + NotificationHandler::FIRST_USE_GRACE);
    // The 23 hourly checks end at 13:00 the next day, still within the first day.
    for (int hour = 0; hour < 23; ++hour) {
        platform::Clock::Advance(1h);
        NotificationHandler::CheckTimer();
    }
    EXPECT_EQ(NotificationHandler::Recreations(), 0);
}

}  // namespace
}  // namespace Tessarine::test
