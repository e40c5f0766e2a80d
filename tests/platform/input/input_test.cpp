/*
 * Feeds made-up device events to Input::Feed and checks what Input reports once BeginFrame has
 * turned them into the state of a frame. The tests therefore feed first, begin the frame and only
 * then read. Mouse and fingers share one touch list, while keys, text and scrolling are read
 * through calls of their own. Input is static state, so the fixture ends the run after each test.
 */
#include "platform/input/input.h"

#include <gmock/gmock.h>

#include "platform/core/run_scope.h"

namespace platform {
namespace {

struct InputTest : testing::Test {
    ~InputTest() override { EndRun(); }

    // The one touch of a frame, which the mouse makes.
    const Touch& Only() const {
        EXPECT_EQ(Input::TouchCount(), 1);
        return Input::Touches().front();
    }
};

TEST_F(InputTest, TheMouseIsTouchZeroWithItsMovementInEveryFrameTheReleaseIncluded) {
    Input::Feed::PointerMove({5, 5});  // hovering makes no touch
    Input::Feed::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);

    Input::Feed::PointerDown({10, 20});
    Input::Feed::BeginFrame();
    EXPECT_EQ(Only().phase, eTouchPhase::began);
    EXPECT_EQ(Only().fingerId, 0);
    EXPECT_EQ(Only().position, Vec2(10, 20));
    EXPECT_EQ(Only().deltaPosition, Vec2(0, 0));

    // Two moves before one frame add up: (2, 1) and (3, 4) make (5, 5), the way from (10, 20) to
    // (15, 25).
    Input::Feed::PointerMove({12, 21});
    Input::Feed::PointerMove({15, 25});
    Input::Feed::BeginFrame();
    EXPECT_EQ(Only().phase, eTouchPhase::moved);
    EXPECT_EQ(Only().deltaPosition, Vec2(5, 5));  // the whole frame's movement

    Input::Feed::BeginFrame();
    EXPECT_EQ(Only().phase, eTouchPhase::stationary);

    // A frame shows one phase per touch, so the release wins over the move, but the last movement
    // of (3, 4) must not be lost with it.
    Input::Feed::PointerMove({18, 29});
    Input::Feed::PointerUp();
    Input::Feed::BeginFrame();
    EXPECT_EQ(Only().phase, eTouchPhase::ended);
    EXPECT_EQ(Only().deltaPosition, Vec2(3, 4));

    Input::Feed::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AClickWithinOneFrameIsStillSeenPressedAndThenReleased) {
    // Each press and each release needs a frame of its own to be seen, so four events fed at once
    // are spread over four frames.
    Input::Feed::PointerDown({30, 40});
    Input::Feed::PointerUp();
    Input::Feed::PointerDown({50, 60});  // a second click, all before the frame
    Input::Feed::PointerUp();
    std::vector<eTouchPhase> phases;
    // One frame more than the four phases: a touch that failed to go away would add a fifth entry
    // and break the match.
    for (int frame = 0; frame < 5; ++frame) {
        Input::Feed::BeginFrame();
        if (Input::TouchCount() == 1) phases.push_back(Input::Touches()[0].phase);
    }
    EXPECT_THAT(phases,
                testing::ElementsAre(eTouchPhase::began, eTouchPhase::ended, eTouchPhase::began, eTouchPhase::ended));
}

// A finger held to drive while a second one taps: each has its own phases, and the touches come in finger order.
TEST_F(InputTest, FingersArePressedMovedAndLiftedEachOnItsOwn) {
    using Seen = std::tuple<int, eTouchPhase, Vec2>;
    // Each call begins a new frame and copies what it shows, so two checks in a row look at two
    // different frames.
    const auto frame = [] {
        Input::Feed::BeginFrame();
        std::vector<Seen> seen;
        for (const Touch& touch : Input::Touches()) seen.emplace_back(touch.fingerId, touch.phase, touch.position);
        return seen;
    };
    using enum eTouchPhase;
    using testing::ElementsAre;
    Input::Feed::FingerDown(2, {100, 50});
    EXPECT_THAT(frame(), ElementsAre(Seen{2, began, {100, 50}}));

    Input::Feed::FingerMove(2, {110, 50});
    // The release waits until the next frame, because the press has to be reported first.
    Input::Feed::FingerDown(1, {300, 400});  // a tap within one frame, below the held finger's number
    Input::Feed::FingerUp(1);
    Input::Feed::PointerDown({5, 6});
    EXPECT_THAT(frame(), ElementsAre(Seen{0, began, {5, 6}}, Seen{1, began, {300, 400}}, Seen{2, moved, {110, 50}}));
    EXPECT_THAT(frame(),
                ElementsAre(Seen{0, stationary, {5, 6}}, Seen{1, ended, {300, 400}}, Seen{2, stationary, {110, 50}}));

    Input::Feed::PointerUp();
    Input::Feed::FingerDown(1, {200, 200});  // the number comes back as a new press
    EXPECT_THAT(frame(),
                ElementsAre(Seen{0, ended, {5, 6}}, Seen{1, began, {200, 200}}, Seen{2, stationary, {110, 50}}));
    // Lifted in the order 2, 1, yet still listed as 1, 2.
    Input::Feed::FingerUp(2);
    Input::Feed::FingerUp(1);
    EXPECT_THAT(frame(), ElementsAre(Seen{1, ended, {200, 200}}, Seen{2, ended, {110, 50}}));
    EXPECT_THAT(frame(), testing::IsEmpty());
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 6));  // the mouse's, whatever the fingers did
}

TEST_F(InputTest, EachPressOfTheBackAndDeveloperKeysIsReportedInOneFrame) {
    // Function pointers let both keys run through the same checks, with the other key watched for
    // crosstalk.
    struct Key {
        void (*press)();
        bool (*pressed)();
        bool (*other)();
    };
    for (const Key& key : {Key{&Input::Feed::Back, &Input::BackPressed, &Input::DeveloperKeyPressed},
                           Key{&Input::Feed::DeveloperKey, &Input::DeveloperKeyPressed, &Input::BackPressed}}) {
        // Two presses before a frame are counted, not merged into one flag: they show as true in
        // two frames and then stop.
        key.press();
        key.press();
        std::vector<bool> frames;
        for (int frame = 0; frame < 4; ++frame) {
            Input::Feed::BeginFrame();
            frames.push_back(key.pressed());
            EXPECT_FALSE(key.other()) << "the keys are apart";
        }
        EXPECT_THAT(frames, testing::ElementsAre(true, true, false, false));
    }
}

TEST_F(InputTest, TextScrollAndEditingKeysLastOneFrame) {
    // Pieces fed before one frame are joined in order and scroll steps are summed, 1.0 + 0.5 =
    // 1.5, which floats hold exactly.
    Input::Feed::Text("Zoë");
    Input::Feed::Text("!");
    Input::Feed::Scroll(1.0f);
    Input::Feed::Scroll(0.5f);
    Input::Feed::Backspace();
    Input::Feed::BeginFrame();
    EXPECT_EQ(Input::TypedText(), "Zoë!");
    EXPECT_EQ(Input::ScrollDelta(), 1.5f);
    EXPECT_TRUE(Input::BackspacePressed());
    EXPECT_FALSE(Input::ReturnPressed());
    Input::Feed::BeginFrame();
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_EQ(Input::ScrollDelta(), 0.0f);
    EXPECT_FALSE(Input::BackspacePressed());
}

}  // namespace
}  // namespace platform
