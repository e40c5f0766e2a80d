/*
 * Builds events through Analytics in the order ResetProperties, AddProperty, SendEvent, then
 * compares what reached the platform service with the expected names, values and order. A logged
 * error becomes an "Error" event in the same sent list, so list sizes and positions show both
 * whether it was reported and whether the event under way survived. Only one error is reported per
 * run, and the tests count from an empty list, so the fixture ends the run after each test. The
 * text helpers are static and are tested without the fixture.
 */
#include "game/services/analytics.h"

#include <gmock/gmock.h>

#include "game/framework/core/console_out.h"
#include "platform/core/run_scope.h"
#include "platform/sdk/analytics_service.h"
#include "support/test_support.h"

namespace Tessarine {
namespace {

using platform::AnalyticsParameter;
using testing::ElementsAre;

// A new fixture object is made for each test, so both references are bound again after the
// previous run has ended. The sent list is a live view: events appear in it without fetching it
// again.
struct AnalyticsTest : testing::Test {
    ~AnalyticsTest() override { platform::EndRun(); }
    Analytics& analytics = Analytics::Instance();
    const std::vector<platform::AnalyticsEvent>& sent = platform::AnalyticsService::Instance().Sent();
};

TEST_F(AnalyticsTest, RepeatedWholeNumbersAddUpAndLogInTakesTheServiceName) {
    analytics.ResetProperties("LogIn", true);
    analytics.AddProperty("Cash", 5);
    analytics.AddProperty("PlayerName", "Ada");
    // The second Cash is added to the first, 5 + 7 = 12, and keeps the first one's place ahead of
    // PlayerName. Whole numbers arrive as int64_t and the float as a double; 1.5 is exact in both,
    // so plain equality holds.
    analytics.AddProperty("Cash", 7);
    analytics.AddProperty("Distance", 1.5f);
    analytics.SendEvent("LogIn", true);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, platform::AnalyticsService::LOG_IN_EVENT);
    EXPECT_THAT(sent[0].parameters,
                ElementsAre(AnalyticsParameter{"Cash", int64_t{12}},
                            AnalyticsParameter{"PlayerName", std::string("Ada")}, AnalyticsParameter{"Distance", 1.5}));
}

TEST_F(AnalyticsTest, AMismatchedNameIsLoggedAndSentAnyway) {
    test::ErrorLog errors;
    analytics.ResetProperties("Race", true);
    // The name given here wins over the one given to ResetProperties: the event goes out as a
    // log-in, not as Race.
    analytics.SendEvent("LogIn", true);
    EXPECT_THAT(errors.Lines(), ElementsAre("Analytics event does not match expected value. Race LogIn"));
    // The mismatch above was the run's one reported error, so two events went out.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "Error");
    EXPECT_EQ(sent[1].name, platform::AnalyticsService::LOG_IN_EVENT);
}

TEST_F(AnalyticsTest, OnlyTheFirstErrorIsReportedAndTheInterruptedEventIsNotSent) {
    test::ErrorLog errors;
    analytics.ResetProperties("Race", true);
    analytics.AddProperty("PrizeCash", 300);
    // This error arrives while Race is still being built. Its report takes the place of the
    // unfinished event, so the SendEvent below adds nothing and the list stays at one entry. The
    // second error finds the run's report already used.
    ConsoleOut::LogError("first");
    ConsoleOut::LogError("second");
    analytics.SendEvent("Race", true);

    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "Error");
    EXPECT_EQ(std::get<std::string>(sent[0].parameters[0].value), "first");

    analytics.ResetProperties("Race", true);
    analytics.SendEvent("Race", true);
    EXPECT_EQ(sent.size(), 2u);  // the next event goes out as usual
}

// An error that the send itself logs, part way through the properties, is the run's report; the event going out
// keeps its name and every property, and nothing later is reported.
TEST_F(AnalyticsTest, AnErrorLoggedWhileSendingLeavesTheOutgoingEventWhole) {
    test::ErrorLog errors;
    analytics.ResetProperties("Race", true);
    analytics.AddProperty("PrizeCash", 300);
    // A value of this kind goes out as text and logs an error when it is converted, which happens
    // inside SendEvent. It sits second of four so that the interruption falls with properties
    // still to come.
    analytics.AddProperty("RaceType", Analytics::OtherValue{"Endless"});
    analytics.AddProperty("Score", 42);
    analytics.AddProperty("Grade", Analytics::OtherValue{"A"});
    analytics.SendEvent("Race", true);
    EXPECT_THAT(errors.Lines(),
                ElementsAre("Analytics property RaceType is sent as text", "Analytics property Grade is sent as text"));
    // Two errors were logged but one was reported, so the list holds that report and then Race.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "Error");
    // The report carries the first logged line, the one about RaceType, with an empty stack.
    EXPECT_THAT(sent[0].parameters, ElementsAre(AnalyticsParameter{"Log", std::string(errors.Lines()[0])},
                                                AnalyticsParameter{"Stack", std::string()}));
    EXPECT_EQ(sent[1].name, "Race");
    EXPECT_THAT(sent[1].parameters,
                ElementsAre(AnalyticsParameter{"PrizeCash", int64_t{300}},
                            AnalyticsParameter{"RaceType", std::string("Endless")},
                            AnalyticsParameter{"Score", int64_t{42}}, AnalyticsParameter{"Grade", std::string("A")}));

    // The next event is built and sent as usual.
    analytics.ResetProperties("Continue", true);
    analytics.AddProperty("ContinueType", "PayGold");
    analytics.SendEvent("Continue", true);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_THAT(sent[2].parameters, ElementsAre(AnalyticsParameter{"ContinueType", std::string("PayGold")}));
}

TEST_F(AnalyticsTest, AMismatchLoggedWhileSendingKeepsTheEventsProperties) {
    test::ErrorLog errors;
    analytics.ResetProperties("Race", true);
    analytics.AddProperty("Distance", 1200);
    // The mismatch is found inside SendEvent, so its error report goes out first and Distance
    // still follows with the event. An error logged before SendEvent would have discarded the
    // event instead.
    analytics.SendEvent("LogIn", true);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "Error");
    EXPECT_EQ(sent[1].name, platform::AnalyticsService::LOG_IN_EVENT);
    EXPECT_THAT(sent[1].parameters, ElementsAre(AnalyticsParameter{"Distance", int64_t{1200}}));
}

TEST(AnalyticsTextTest, LongTextsAreCutAroundAQuestionMark) {
    // 98 characters is the longest text tried here that comes back unchanged; one more brings the
    // cut.
    const std::string ninetyEight(98, 'a');
    EXPECT_EQ(Analytics::ShortenForReport(ninetyEight), ninetyEight);

    std::string ninetyNine;
    // Cycling through the alphabet makes neighbouring characters differ, so a cut that is off by
    // one changes the result.
    for (int i = 0; i < 99; ++i) ninetyNine += static_cast<char>('A' + i % 26);
    const std::string cut = Analytics::ShortenForReport(ninetyNine);
    EXPECT_EQ(cut.size(), 94u);
    // Of the positions 0 to 98, the cut keeps 0 to 46 and 52 to 97: 47 + 1 + 46 = 94 characters.
    EXPECT_EQ(cut, ninetyNine.substr(0, 47) + "?" + ninetyNine.substr(52, 46));
}

TEST(AnalyticsTextTest, StackTracesLoseNamespacesAndBracketedParts) {
    const std::string stack =
        "Tessarine.Game.RaceFeed.Update (System.Single delta) (at Assets/Race/RaceFeed.cs:120)\n"
        "Tessarine.GameManagerObject.Tick () (at Assets/Framework/GameManagerObject.cs:88)\n";
    // Each line break becomes a bar, and the two spaces before it are those that stood in front of
    // the removed brackets. GameManagerObject begins with the same letters as the Game namespace
    // but stays whole, as no dot follows them.
    EXPECT_EQ(Analytics::CleanStackTrace(stack), "RaceFeed.Update  |GameManagerObject.Tick  |");
}

TEST_F(AnalyticsTest, AttributionStartsWithTheTitlesId) {
    // The fixture's destructor ends the run, so the started service is not left over for later
    // tests.
    Analytics::InitAttribution();
    const auto& service = platform::AttributionService::Instance();
    EXPECT_TRUE(service.IsStarted());
    EXPECT_EQ(service.ApplicationId(), "com.vantor.mobile.korvane");
}

}  // namespace
}  // namespace Tessarine
