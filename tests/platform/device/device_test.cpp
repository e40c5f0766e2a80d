#include "platform/device/device.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/audio/audio.h"
#include "platform/device/letterbox.h"
#include "platform/input/input.h"
#include "platform/render/render_fixture.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

TEST(LetterboxTest, ThePictureFitsCentredAndThePointerMapsBackIntoIt) {
    struct Case {
        int windowWidth, windowHeight;
        Letterbox box;
        Vec2 window;   // a pointer position, from the top left of the window
        Vec2 picture;  // where it lands, from the bottom left of a 540 x 960 picture
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}, {0, 0}, {0, 960}},              // the same size
        {1920, 1080, {656, 0, 608, 1080}, {960, 540}, {270, 480}},   // wide: bars left and right
        {1920, 1080, {656, 0, 608, 1080}, {656, 1080}, {0, 0}},      // the picture's bottom left corner
        {1080, 3840, {0, 960, 1080, 1920}, {540, 960}, {270, 960}},  // tall: bars above and below
        {270, 480, {0, 0, 270, 480}, {135, 120}, {270, 720}},        // smaller: scaled down
    };
    for (const Case& test : cases) {
        const Letterbox box = Letterbox::Fit(540, 960, test.windowWidth, test.windowHeight);
        EXPECT_EQ(std::tie(box.x, box.y, box.width, box.height),
                  std::tie(test.box.x, test.box.y, test.box.width, test.box.height))
            << test.windowWidth << "x" << test.windowHeight;
        const Vec2 mapped = box.ToPicture(test.window, 540, 960);
        EXPECT_NEAR(mapped.x, test.picture.x, 0.5f);
        EXPECT_NEAR(mapped.y, test.picture.y, 0.5f);
    }
    // A pointer on a bar lands outside the picture, where no control can be hit.
    EXPECT_LT(Letterbox::Fit(540, 960, 1920, 1080).ToPicture({100, 500}, 540, 960).x, 0.0f);
}

TEST(DeviceTest, PictureSizesAndLinksAreCheckedBeforeUse) {
    EXPECT_EQ(ParsePictureSize("540x960"), std::pair(540, 960));
    for (const auto& [lines, picture] : {std::pair{1080, std::pair(540, 960)}, std::pair{768, std::pair(378, 672)},
                                         std::pair{2160, std::pair(1080, 1920)}}) {
        EXPECT_EQ(DefaultPictureSize(lines), picture) << lines << " lines";
    }
    for (const char* bad : {"", "540", "540x", "x960", "0x960", "540x960x2", "-5x10", "540 x 960", "99999x10"}) {
        EXPECT_EQ(ParsePictureSize(bad), std::nullopt) << bad;
    }
    for (const char* good : {"https://example.org/help", "HTTP://example.org", "mailto:support@example.org"}) {
        EXPECT_TRUE(Device::IsOpenableLink(good)) << good;
    }
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "ftp://example.org",
                            "https://example.org/\n; rm -rf ~", "/usr/bin/xterm", "https:example"}) {
        EXPECT_FALSE(Device::IsOpenableLink(bad)) << bad;
    }
    test::ErrorLog errors;
    EXPECT_FALSE(Device::OpenLink("file:///etc/passwd"));
    EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::HasSubstr("Refused")));
}

// Counts what the loop calls, frame by frame.
struct LoopProbe : Component {
    void OnFixedStep() override { ++steps; }
    void OnUpdate() override {
        ++updates;
        if (!order.empty() && order.back() == 'G') order += '|';
        order += 'U';
    }
    void OnLateUpdate() override { order += 'L'; }
    void OnGuiPass() override { order += 'G'; }
    void OnFocusChanged(bool zHasFocus) override { focus.push_back(zHasFocus); }
    int steps = 0;
    int updates = 0;
    std::string order;
    std::vector<bool> focus;
};

using LoopTest = test_render::RenderTest;

TEST_F(LoopTest, FramesRunFixedStepsOfScaledTimeThenThePhasesInOrder) {
    auto& probe = Node::Create("Probe").Add<LoopProbe>();
    Device::RunFrame(1.0f / 60.0f, false);
    Device::RunFrame(1.0f / 30.0f, false);  // a slow frame pays for two steps
    EXPECT_EQ(probe.steps, 3);
    Device::RunFrame(1.0f, false);  // a stall counts only as long as the longest frame
    // Six steps at most; the share of a step that rounding leaves over is paid in a later frame.
    EXPECT_NEAR(probe.steps, 3 + Time::LONGEST_FRAME * 60.0f, 1.0f);
    Time::SetScale(0.0f);
    const int before = probe.steps;
    for (int i = 0; i < 5; ++i) Device::RunFrame(1.0f / 60.0f, false);
    EXPECT_EQ(probe.steps, before);  // paused: no steps, but updates go on
    EXPECT_EQ(probe.updates, 8);
    EXPECT_EQ(probe.order.substr(0, 8), "ULG|ULG|");
}

TEST_F(LoopTest, FocusReachesTheSceneOnRealChangesOnly) {
    auto& probe = Node::Create("Probe").Add<LoopProbe>();
    Device::RunFrame(1.0f / 60.0f, false);
    for (bool focus : {false, false, true, true, true, false}) {
        Input::Feed::Focus(focus);
        Device::RunFrame(1.0f / 60.0f, false);
    }
    EXPECT_THAT(probe.focus, testing::ElementsAre(false, true, false));
    Input::Feed::Focus(true);
}

void PushWindowEvent(Uint8 zEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = zEvent;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushMouseButton(Uint32 zType, Uint32 zWhich, int zX, int zY) {
    SDL_Event event{};
    event.type = zType;
    event.button.which = zWhich;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = zType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = zX;
    event.button.y = zY;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Away from the desktop the game stands still, as a phone stops it in the background, and it comes back the frame
// the window does, with the scene told before anything moves.
TEST_F(LoopTest, LosingTheFocusOrTheWindowStopsTheGameUntilItIsBack) {
    struct Case {
        const char* name;
        std::vector<Uint8> leave, back;
    };
    const Case cases[] = {
        {"another window focused", {SDL_WINDOWEVENT_FOCUS_LOST}, {SDL_WINDOWEVENT_FOCUS_GAINED}},
        {"minimised", {SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT_RESTORED}},
        {"hidden", {SDL_WINDOWEVENT_HIDDEN}, {SDL_WINDOWEVENT_SHOWN}},
        // Back from the taskbar the window is restored before it has the focus again: still away until then.
        {"minimised, then restored without the focus",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST},
         {SDL_WINDOWEVENT_RESTORED}},
        // Without a window manager nothing hands the focus back: a press in the window does.
        {"another window focused, then the window pressed", {SDL_WINDOWEVENT_FOCUS_LOST}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto& probe = Node::Create("Probe").Add<LoopProbe>();
        Device::RunFrame(1.0f / 60.0f, false);
        for (Uint8 event : test.leave) PushWindowEvent(event);
        Device::RunFrame(1.0f / 60.0f, false);
        const int steps = probe.steps, updates = probe.updates;
        const int64_t frames = Time::FrameCount();
        const double time = Time::SinceStart();
        for (int i = 0; i < 15 * 60; ++i) Device::RunFrame(1.0f / 60.0f, false);
        EXPECT_EQ(probe.steps, steps);
        EXPECT_EQ(probe.updates, updates);
        EXPECT_EQ(Time::FrameCount(), frames);
        EXPECT_EQ(Time::SinceStart(), time);
        EXPECT_THAT(probe.focus, testing::ElementsAre(false));
        EXPECT_TRUE(SoundDevice::IsSuspended());

        for (Uint8 event : test.back) PushWindowEvent(event);
        if (test.back.empty()) PushMouseButton(SDL_MOUSEBUTTONDOWN, 0, 10, 10);
        Device::RunFrame(1.0f / 60.0f, false);
        if (!test.back.empty() && test.back.size() < test.leave.size()) {
            EXPECT_EQ(probe.updates, updates) << "still without the focus";
            PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
            Device::RunFrame(1.0f / 60.0f, false);
        }
        EXPECT_THAT(probe.focus, testing::ElementsAre(false, true));
        EXPECT_FALSE(SoundDevice::IsSuspended());
        EXPECT_EQ(probe.updates, updates + 1);
        EXPECT_GT(probe.steps, steps);
        probe.GetNode().DestroyNow();
        if (test.back.empty()) PushMouseButton(SDL_MOUSEBUTTONUP, 0, 10, 10);
    }
}

void PushFinger(Uint32 zType, SDL_FingerID zFinger, float zX, float zY) {
    SDL_Event event{};
    event.type = zType;
    event.tfinger.touchId = 3;
    event.tfinger.fingerId = zFinger;
    event.tfinger.x = zX;  // shares of the window, from its top left
    event.tfinger.y = zY;
    event.tfinger.pressure = 1.0f;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The frame's touches as (finger, phase, x, y), x and y in whole pixels from the bottom left.
using SeenTouch = std::tuple<int, eTouchPhase, int, int>;
std::vector<SeenTouch> FrameTouches() {
    Device::RunFrame(1.0f / 60.0f, false);
    std::vector<SeenTouch> seen;
    for (const Touch& touch : Input::Touches()) {
        seen.emplace_back(touch.fingerId, touch.phase, static_cast<int>(std::lround(touch.position.x)),
                          static_cast<int>(std::lround(touch.position.y)));
    }
    return seen;
}

// Each finger on the screen is a finger of the game beside the mouse's, numbered from 1 by the lowest free number;
// the mouse events that SDL also makes of a finger are not a second finger.
TEST_F(LoopTest, FingersOnTheScreenAreFingersOfTheGameBesideTheMouse) {
    using enum eTouchPhase;
    using testing::ElementsAre;
    using T = SeenTouch;
    constexpr SDL_FingerID DRIVING = 7001, TAPPING = 7002, THIRD = 7003;
    PushFinger(SDL_FINGERDOWN, DRIVING, 0.5f, 0.75f);                  // 45, 120 from the top left of 90 x 160
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 45, 120);  // the same finger as a mouse
    EXPECT_THAT(FrameTouches(), ElementsAre(T{1, began, 45, 40}));

    PushFinger(SDL_FINGERMOTION, DRIVING, 0.6f, 0.75f);
    PushFinger(SDL_FINGERDOWN, TAPPING, 0.2f, 0.25f);
    EXPECT_THAT(FrameTouches(), ElementsAre(T{1, moved, 54, 40}, T{2, began, 18, 120}));

    PushFinger(SDL_FINGERUP, TAPPING, 0.2f, 0.25f);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 0, 80, 10);  // a real mouse, at the same time
    EXPECT_THAT(FrameTouches(), ElementsAre(T{0, began, 80, 150}, T{1, stationary, 54, 40}, T{2, ended, 18, 120}));

    // The lifted finger's number is free again; the held one keeps its own.
    PushFinger(SDL_FINGERDOWN, THIRD, 0.1f, 0.5f);
    PushMouseButton(SDL_MOUSEBUTTONUP, 0, 80, 10);
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 45, 120);
    EXPECT_THAT(FrameTouches(), ElementsAre(T{0, ended, 80, 150}, T{1, stationary, 54, 40}, T{2, began, 9, 80}));

    PushFinger(SDL_FINGERUP, DRIVING, 0.6f, 0.75f);
    PushFinger(SDL_FINGERUP, THIRD, 0.1f, 0.5f);
    PushFinger(SDL_FINGERUP, 9999, 0.1f, 0.5f);  // one that never went down is nobody's
    EXPECT_THAT(FrameTouches(), ElementsAre(T{1, ended, 54, 40}, T{2, ended, 9, 80}));
    EXPECT_THAT(FrameTouches(), testing::IsEmpty());
}

// A press held as the window goes away cannot go on: the desktop may never report its release, or reports it while
// the game stands still. Either way the first frame back lets go of it, once, and the finger's number is free again.
TEST_F(LoopTest, APressHeldAsTheWindowGoesIsLetGoOnTheFirstFrameBack) {
    using enum eTouchPhase;
    using testing::ElementsAre;
    using T = SeenTouch;
    constexpr SDL_FingerID DRIVING = 7101, TAPPING = 7102, LATER = 7103;
    for (const bool releasedAway : {false, true}) {
        SCOPED_TRACE(releasedAway ? "released while away" : "never released");
        PushFinger(SDL_FINGERDOWN, DRIVING, 0.5f, 0.75f);
        PushMouseButton(SDL_MOUSEBUTTONDOWN, 0, 80, 10);
        EXPECT_THAT(FrameTouches(), ElementsAre(T{0, began, 80, 150}, T{1, began, 45, 40}));

        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        EXPECT_THAT(FrameTouches(), testing::IsEmpty());
        if (releasedAway) {
            PushMouseButton(SDL_MOUSEBUTTONUP, 0, 80, 10);
            PushFinger(SDL_FINGERUP, DRIVING, 0.5f, 0.75f);
        }
        for (int i = 0; i < 30; ++i) EXPECT_THAT(FrameTouches(), testing::IsEmpty());

        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        EXPECT_THAT(FrameTouches(), ElementsAre(T{0, ended, 80, 150}, T{1, ended, 45, 40}));
        // The desktop's late word of the release changes nothing; a new finger takes the lowest number.
        PushFinger(SDL_FINGERUP, DRIVING, 0.5f, 0.75f);
        PushFinger(SDL_FINGERDOWN, TAPPING, 0.2f, 0.25f);
        EXPECT_THAT(FrameTouches(), ElementsAre(T{1, began, 18, 120}));
        PushFinger(SDL_FINGERDOWN, LATER, 0.1f, 0.5f);
        PushFinger(SDL_FINGERUP, TAPPING, 0.2f, 0.25f);
        PushFinger(SDL_FINGERUP, LATER, 0.1f, 0.5f);
        EXPECT_THAT(FrameTouches(), ElementsAre(T{1, ended, 18, 120}, T{2, began, 9, 80}));
        EXPECT_THAT(FrameTouches(), ElementsAre(T{2, ended, 9, 80}));
        EXPECT_THAT(FrameTouches(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace platform
