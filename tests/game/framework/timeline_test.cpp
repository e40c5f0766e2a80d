/*
 * Checks how a timeline shares its clock among its entries. An entry has a delay and a span, and
 * is driven with the time since its delay divided by its span. The tests add probes that record
 * these values, call Initialise, and then move the timeline by UpdateProportion, which sets a
 * position, or by UpdateTime, which adds a step.
 */
#include "game/framework/anim/timeline.h"

#include <gmock/gmock.h>

#include "platform/core/run_scope.h"
#include "support/test_support.h"

namespace Tessarine {
namespace {

using testing::ElementsAre;

// Records the proportions it is driven with.
struct ProbeEvent final : UIAnimationEvent {
    void UpdateTransition(float zEval) override { seen.push_back(zEval); }
    std::vector<float> seen;
};

struct TimelineTest : testing::Test {
    // This body runs before the members are destroyed, so the error log still exists while the run
    // ends.
    ~TimelineTest() override { platform::EndRun(); }

    // Gives each probe a child node of its own and returns it, so that a test can read what it has
    // seen.
    ProbeEvent& Entry(float zDelay, float zSpan) {
        auto& event = node.AddChild("Entry").Add<ProbeEvent>();
        timeline.AddEvent(event, zDelay, zSpan);
        return event;
    }
    UIAnimationController& NewTimeline(float zLength) {
        return platform::Node::Create("Timeline").Add<UIAnimationController>(eAnimationType::Default_In, zLength);
    }

    // Must stay above timeline, whose initialiser uses it; members are initialised in the order of
    // their declaration.
    platform::Node& node = platform::Node::Create("Timeline");
    UIAnimationController& timeline = node.Add<UIAnimationController>(eAnimationType::Default_In, 1.0f);
    ::test::ErrorLog errors;
};

TEST_F(TimelineTest, TheLengthIsTheLongerOfTheAuthoredOneAndTheEntriesEnd) {
    struct Case {
        float authored, delay, span, expected;
    };
    // In the first case the entry ends at 0.3 + 0.5 = 0.8, within the authored 1.0. In the second,
    // 0.8 exceeds 0.5 and wins. In the third, a span of 0 is raised to MIN_DURATION.
    for (const Case& c : {Case{1.0f, 0.3f, 0.5f, 1.0f}, Case{0.5f, 0.3f, 0.5f, 0.8f},
                          Case{0.0f, 0.2f, 0.0f, 0.2f + UIAnimationController::MIN_DURATION}}) {
        UIAnimationController& subject = NewTimeline(c.authored);
        subject.AddEvent(platform::Node::Create("E").Add<ProbeEvent>(), c.delay, c.span);
        EXPECT_FLOAT_EQ(subject.Duration(), c.expected) << c.authored << " " << c.delay << " " << c.span;
    }
    // Even an empty timeline has a length above zero.
    EXPECT_FLOAT_EQ(NewTimeline(0.0f).Duration(), UIAnimationController::MIN_DURATION);
}

TEST_F(TimelineTest, InitialisingAppliesEveryStartAndDrivingByProportionClamps) {
    ProbeEvent& early = Entry(0.0f, 0.5f);
    ProbeEvent& late = Entry(0.5f, 0.5f);
    timeline.Initialise();
    EXPECT_THAT(early.seen, ElementsAre(0.0f));
    EXPECT_THAT(late.seen, ElementsAre(0.0f));
    timeline.UpdateProportion(-1.0f);
    EXPECT_EQ(timeline.Timer(), 0.0f);
    timeline.UpdateProportion(1.5f);
    EXPECT_TRUE(timeline.IsComplete());
    EXPECT_TRUE(early.IsComplete && late.IsComplete);
    // Backwards, a completed entry refuses the update and stays at its end.
    timeline.UpdateProportion(0.2f);
    // The three values come from Initialise, from -1 clamped to 0 and from 1.5 clamped to 1. The
    // call with 0.2 added none, and as late starts at 0.5, early alone was refused and logged.
    EXPECT_EQ(early.seen.size(), 3u);
    EXPECT_THAT(errors.Lines(), ElementsAre("Trying to update completed animation event"));
}

TEST_F(TimelineTest, AnEntryEndsWhenTheTimerReachesItsEndWhateverTheQuotientSays) {
    // 0.1 + 0.2 is a hair above 0.3 in floats, so the quotient at the end falls just short of 1.
    ProbeEvent& entry = Entry(0.1f, 0.2f);
    timeline.Initialise();
    timeline.UpdateTime(0.1f + 0.2f);
    EXPECT_TRUE(entry.IsComplete);
    // The last value is at least 1, so an effect driven by it reaches its end state.
    EXPECT_GE(entry.seen.back(), 1.0f);
}

TEST_F(TimelineTest, ABigStepPastAnEntryGivesItOneFinalUpdateAboveOne) {
    ProbeEvent& entry = Entry(0.0f, 0.25f);
    timeline.Initialise();
    timeline.UpdateTime(0.5f);
    timeline.UpdateTime(0.1f);
    // The first step gives 0.5 / 0.25 = 2, which is passed on unclamped and completes the entry.
    // The second step no longer reaches it.
    EXPECT_THAT(entry.seen, ElementsAre(0.0f, 2.0f));
}

TEST_F(TimelineTest, DrivenByTimeItCompletesAtItsLength) {
    Entry(0.0f, 0.8f);
    timeline.Initialise();
    timeline.UpdateTime(0.9f);
    // The entry is over at 0.8, but the authored length of 1.0 decides.
    EXPECT_FALSE(timeline.IsComplete());
    timeline.UpdateTime(0.1f);
    EXPECT_TRUE(timeline.IsComplete());
}

TEST_F(TimelineTest, ANestedTimelineFollowsItsEntry) {
    UIAnimationController& inner = NewTimeline(1.0f);
    auto& innerEntry = inner.GetNode().AddChild("E").Add<ProbeEvent>();
    inner.AddEvent(innerEntry, 0.0f, 1.0f);
    timeline.AddAnimation(inner, 0.5f, 0.5f);
    EXPECT_NE(node.Find("TimelineAsEvent"), nullptr);
    timeline.Initialise();
    timeline.UpdateProportion(0.75f);
    // At 0.75 the entry is (0.75 - 0.5) / 0.5 = 0.5 of the way, which is 0.5 s on the inner
    // timeline of 1 s.
    EXPECT_FLOAT_EQ(inner.Timer(), 0.5f);
    timeline.UpdateProportion(1.0f);
    EXPECT_TRUE(inner.IsComplete());
}

TEST_F(TimelineTest, EditingShiftsAndClears) {
    Entry(0.0f, 0.5f);
    timeline.AddDelay(0.25f);
    EXPECT_FLOAT_EQ(timeline.Entries()[0].Delay(), 0.25f);
    // The delay lengthens the authored duration too, from 1.0 to 1.25, so that shifted entries
    // keep their room at the end.
    EXPECT_FLOAT_EQ(timeline.RawDuration(), 1.25f);
    timeline.Clear();
    EXPECT_TRUE(timeline.Entries().empty());
}

}  // namespace
}  // namespace Tessarine
