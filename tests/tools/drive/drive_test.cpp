/*
 * Checks the script language of the drive tool and the runner that plays it. The parser tests work
 * on text alone; the others play short scripts and watch a TouchButton, which counts what reaches
 * it through the frame's input. The runner finds its targets through an inspector that the fixture
 * installs and some tests replace. The inspector's rectangles are measured from the top left and
 * the button's touches from the bottom left, so the two descriptions of the button must be changed
 * together. Play returns the runner's result and keeps its printed text in output, where the
 * failure tests look for the message.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

#include "drive/runner.h"
#include "drive/steps.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/render_fixture.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"

namespace drive {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(ScriptTest, LinesBecomeStepsOfWordsWithQuotedTextKeptWhole) {
    // The text mixes a comment, a blank line, indentation, a Windows line end and escaped quotes,
    // to show that none of them leaks into the steps.
    const Script script = ParseScript(
        "// a comment\n"
        "\n"
        "   wait-for \"Play now\" 5\r\n"
        "type \"say \\\"hi\\\" \\\\ bye\"\n"
        "tap #StartButton\n",
        "a.play");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].verb, "wait-for");
    EXPECT_THAT(script.steps[0].words, ElementsAre("Play now", "5"));
    // The quotes themselves are gone from the words, so this flag is what lets ParseTarget tell a
    // quoted text from a kind or a name.
    EXPECT_THAT(script.steps[0].quoted, ElementsAre(true, false));
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(script.steps[0].text, "wait-for \"Play now\" 5");
    EXPECT_THAT(script.steps[1].words, ElementsAre("say \"hi\" \\ bye"));

    EXPECT_EQ(ParseScript("wait 1\ntap \"Open\n").error, "line 2: a quote is not closed: tap \"Open");
}

TEST(ScriptTest, TargetsAreTextsNamesOrRegisteredKinds) {
    struct Case {
        std::string word;
        bool quoted;
        // Empty means that the word is no target and must be refused.
        std::optional<Target::eKind> kind;
        std::string prefix, value;
        // Counted from 1, which is why #Row[0] is refused and a name without brackets means the
        // first.
        int nth = 1;
    };
    // Quoting wins over the other forms: "#Row[2]" and "mode:Home" in quotes are plain texts,
    // brackets and colon included. An empty word is refused even in quotes.
    for (const Case& test :
         {Case{"mode:Home", true, Target::eKind::text, "", "mode:Home"},
          Case{"#Start", false, Target::eKind::name, "", "Start"},
          Case{"#Row[12]", false, Target::eKind::name, "", "Row", 12}, Case{"#Row[0]", false, std::nullopt},
          Case{"#Row[2", false, std::nullopt}, Case{"#Row[2]x", false, std::nullopt},
          Case{"#Row[]", false, std::nullopt}, Case{"#[2]", false, std::nullopt},
          Case{"#Row[2]", true, Target::eKind::text, "", "#Row[2]"},
          Case{"mode:Home", false, Target::eKind::other, "mode", "Home"}, Case{"popup:", false, std::nullopt},
          Case{"Start", false, std::nullopt}, Case{"#", false, std::nullopt}, Case{"", true, std::nullopt}}) {
        const auto target = ParseTarget(test.word, test.quoted);
        ASSERT_EQ(target.has_value(), test.kind.has_value()) << test.word;
        if (!target) continue;
        EXPECT_EQ(target->kind, *test.kind) << test.word;
        EXPECT_EQ(target->prefix, test.prefix);
        EXPECT_EQ(target->value, test.value);
        EXPECT_EQ(target->nth, test.nth) << test.word;
    }
}

// A button that hears the pointer only through the frame's touches, as the interface kit does.
struct TouchButton : Component {
    void OnUpdate() override {
        for (const Touch& touch : Input::Touches()) {
            // With a picture 160 high, a script's tap at 40 50 comes in at about y 110, within
            // this range.
            const bool inside = touch.position.x >= 20 && touch.position.x < 60 && touch.position.y >= 100 &&
                                touch.position.y < 120;  // pixels from the bottom left
            // A press outside clears the flag, so a click needs both its press and its release on
            // the button; moves in between are not looked at. The flag is shared by all fingers.
            if (touch.phase == eTouchPhase::began) pressedInside = inside;
            if (touch.phase == eTouchPhase::ended && pressedInside && inside) ++clicks;
        }
        if (Input::BackPressed()) ++backs;
        typed += Input::TypedText();
    }
    bool pressedInside = false;
    int clicks = 0;
    int backs = 0;
    std::string typed;
};

class RunnerTest : public test_render::RenderTest {
public:
    static void SetUpTestSuite() {
        // This function hides the base's one of the same name, so the base's set-up runs only if
        // it is called here.
        RenderTest::SetUpTestSuite();
        RegisterPlatformSteps();
    }

    RunnerTest() {
        // The node is named like the control that the inspector reports, so #Start and the button
        // stand for the same thing.
        button = &Node::Create("Start").Add<TouchButton>();
        // At the top left of a 160-pixel-high picture, the button's y from 100 to 120 is 40 to 60 from the top.
        SetInspector([this] {
            Inspection seen;
            // Hiding the button empties the reported screen, which is how a test makes its targets
            // go away.
            if (button->GetNode().IsActiveInHierarchy()) {
                seen.texts.push_back({"StartLabel", "Play now", {20, 40, 40, 20}});
                // The quotes and the line break are there for the dump test, which expects them
                // escaped.
                seen.texts.push_back({"Hint", "Say \"go\"\nthen drive", {0, 0, 10, 10}});
                seen.controls.push_back({"Start", "", {20, 40, 40, 20}});
            }
            return seen;
        });
    }
    // The inspector holds a pointer to this fixture, so it must be taken away before the fixture
    // is gone.
    ~RunnerTest() override { SetInspector(nullptr); }

    int Play(const std::string& zText) {
        testing::internal::CaptureStdout();
        // The name given here is the one that failure messages show, as in "test.play:1".
        const int result = runner.Play(ParseScript(zText, "test.play"));
        // Replaces the text of the previous call, and does so before returning, so an expectation
        // can stream output after its call to Play.
        output = testing::internal::GetCapturedStdout();
        return result;
    }

    TouchButton* button = nullptr;
    Runner runner;
    std::string output;
};

TEST_F(RunnerTest, TapsGoThroughTheFramesTouchesAtTheTargetsCentre) {
    // "Play" finds the label "Play now", so part of a text is enough for a target.
    EXPECT_EQ(Play("wait-for \"Play\" 1\n"
                   "tap \"Play now\"\n"
                   "tap #Start\n"
                   "tap 40 50\n"
                   "tap 5 5\n"
                   "press 30 45\nmove 35 46\nrelease\n"
                   "key back\n"
                   "type \"Zoë\"\n"),
              0)
        << output;
    // The four are the tap on the label, the one on #Start, the one at 40 50, and the press at 30
    // 45 released at 35 46.
    EXPECT_EQ(button->clicks, 4);  // not the tap outside
    EXPECT_EQ(button->backs, 1);
    EXPECT_EQ(button->typed, "Zoë");
}

// Rows of a list share a name: a count picks one of them, and one past the last is not on the screen.
TEST_F(RunnerTest, TheNthOfTheItemsThatShareANameIsTapped) {
    SetInspector([] {
        Inspection seen;
        // The first row lies in a corner away from the button, so the click count tells which of
        // the two rows was tapped.
        seen.controls.push_back({"Row", "", {0, 0, 10, 10}});
        seen.controls.push_back({"Row", "", {20, 40, 40, 20}});  // over the button
        return seen;
    });
    // Without a count the first row is taken, and it misses the button.
    EXPECT_EQ(Play("tap #Row\n"), 0) << output;
    EXPECT_EQ(button->clicks, 0);
    EXPECT_EQ(Play("tap #Row[2]\n"), 0) << output;
    EXPECT_EQ(button->clicks, 1);
    EXPECT_NE(Play("tap #Row[3]\n"), 0);
    EXPECT_NE(output.find("#Row[3] is not on the screen"), std::string::npos) << output;
    EXPECT_EQ(button->clicks, 1);
}

// A second finger taps while the mouse's is held: each is its own touch, the first never lifted by the second.
TEST_F(RunnerTest, AFingerBesideTheMouseIsHeldAndLiftedOnItsOwn) {
    struct Probe : Component {
        void OnUpdate() override {
            std::string frame;
            for (const Touch& touch : Input::Touches()) frame += fmt::format("{}{} ", touch.fingerId, Phase(touch));
            // Frames without a touch are left out, so the list holds just the frames from the
            // first press to the last release.
            if (!frame.empty()) frames.push_back(frame);
        }
        // The phase's number picks the letter, so the letters must stay in the order of
        // eTouchPhase.
        static char Phase(const Touch& zTouch) { return "bmsec"[static_cast<int>(zTouch.phase)]; }
        std::vector<std::string> frames;
    };
    auto& probe = Node::Create("Probe").Add<Probe>();
    EXPECT_EQ(Play("press 5 5\n"
                   "finger 2 down #Start\n"
                   "finger 2 move 45 45\n"
                   "finger 2 up\n"
                   "release\n"),
              0)
        << output;
    // One entry is one frame. The mouse is finger 0 and stays "s" while finger 2 goes down, moves
    // and lifts; its own end comes in a later frame.
    EXPECT_THAT(probe.frames, ElementsAre("0b ", "0s 2b ", "0s 2m ", "0s 2e ", "0e "));
    // The mouse's release comes while pressedInside is still set by the second finger; it adds no
    // click because 5 5 is outside the button.
    EXPECT_EQ(button->clicks, 1);  // the second finger's press and release on the button
    // Number 0 belongs to the mouse, a finger's number must be whole, "down" needs both
    // coordinates and "up" takes none.
    for (const char* bad :
         {"finger 0 down 5 5\n", "finger 1.5 up\n", "finger 1 down 5\n", "finger 1 up 5 5\n", "finger 1 lift\n"}) {
        EXPECT_EQ(Play(bad), 1) << bad;
        EXPECT_THAT(output, HasSubstr("usage: ")) << bad;
    }
}

TEST_F(RunnerTest, PointsInPercentAreSharesOfThePicturesWidthAndHeight) {
    // The picture is 90 x 160 and the button spans x 20 to 60 and y 40 to 60 from the top left: 40% of the width is
    // inside it and 40% of the height is not, so swapped axes miss.
    struct Case {
        const char* script;
        int clicks;
    };
    // 40% of 90 is x 36 and 31.25% of 160 is y 50, a hit. Swapped they give x 28 and y 64, a miss.
    // The second case mixes pixels and percent, so the unit belongs to the single coordinate.
    for (const Case& c : {Case{"tap 40% 31.25%\n", 1}, Case{"tap 40 31.25%\n", 1}, Case{"tap 31.25% 40%\n", 0},
                          Case{"tap 50% 50%\n", 0}, Case{"press 40% 31.25%\nmove 50% 35%\nrelease\n", 1},
                          Case{"press 40% 31.25%\nmove 90% 35%\nrelease\n", 0}}) {
        // Clicks add up over the cases, so the difference is what a case is judged by.
        const int before = button->clicks;
        EXPECT_EQ(Play(c.script), 0) << c.script << output;
        EXPECT_EQ(button->clicks - before, c.clicks) << c.script;
    }
    // A share above 100, a doubled sign and a sign without a number are refused as wrong usage.
    for (const char* bad : {"tap 101% 5%\n", "press 50%% 5\n", "move % 5\n"}) {
        EXPECT_EQ(Play(bad), 1) << bad;
        EXPECT_THAT(output, HasSubstr("usage: ")) << bad;
    }
}

// The focus step acts as the desktop would, through the window's own events: away, the game stands still.
TEST_F(RunnerTest, AwayFromTheDesktopNoFrameAdvancesTheGame) {
    for (const char* away : {"off", "minimised", "hidden"}) {
        SCOPED_TRACE(away);
        const int64_t frames = Time::FrameCount();
        // The wait must still come to its end while away, or the script would hang; the frame
        // count below shows that it did so without advancing the game.
        EXPECT_EQ(Play(fmt::format("focus {}\nwait 1\n", away)), 0) << output;
        EXPECT_FALSE(Input::HasFocus());
        EXPECT_EQ(Time::FrameCount(), frames);
        EXPECT_EQ(Play("focus on\nwait 1\n"), 0) << output;
        EXPECT_TRUE(Input::HasFocus());
        // One second is 60 frames; the test allows more, so the focus step may take frames of its
        // own.
        EXPECT_GE(Time::FrameCount(), frames + 60);
    }
}

// A tap or a back press while the screen asks something comes a person's pace later; otherwise at once.
TEST_F(RunnerTest, AnAnswerWaitsAPersonsPaceOnlyWhileTheScreenAsks) {
    // Static because the check is registered once and may be asked after this test has ended; a
    // local would be gone by then.
    static bool s_asking = false;
    [[maybe_unused]] static const bool registered = (RegisterQuestionCheck([] { return s_asking; }), true);
    const auto framesOf = [this](const std::string& zStep) {
        const int64_t before = Time::FrameCount();
        EXPECT_EQ(Play(zStep), 0) << output;
        return Time::FrameCount() - before;
    };
    // Rounded up to whole frames, since the runner can only wait in frames and must not answer
    // sooner than the pace.
    const int64_t pace = static_cast<int64_t>(std::ceil(Runner::ANSWER_PACE / Runner::FRAME_SECONDS));
    for (const char* step : {"tap #Start\n", "key back\n"}) {
        SCOPED_TRACE(step);
        s_asking = false;
        // The step is timed first with no question, so the comparison below leaves out the frames
        // that the tap or key takes by itself.
        const int64_t atOnce = framesOf(step);
        s_asking = true;
        EXPECT_EQ(framesOf(step), atOnce + pace);
    }
    // Left false for whatever plays next, because the check stays registered.
    s_asking = false;
    // Both steps were played twice, once at once and once after the pause, and the pause must
    // neither drop nor repeat a press.
    EXPECT_EQ(button->clicks, 2);
    EXPECT_EQ(button->backs, 2);
}

TEST_F(RunnerTest, ATapPrefersTheTextThatReadsJustSoAndTheOneOnAControl) {
    struct Case {
        std::string elsewhere;  // drawn first, away from the button
        std::string onButton;
        std::string tapped;
    };
    // In the first and third case the button's text matches exactly while the other merely
    // contains it. In the second both match exactly, and in the fourth both merely contain
    // "STORE", so lying on a control decides.
    for (const Case& c : {Case{"CONTINUE YOUR RUN?", "CONTINUE", "CONTINUE"}, Case{"UPGRADE", "UPGRADE", "UPGRADE"},
                          Case{"GO TO THE GARAGE NOW", "TO THE GARAGE", "TO THE GARAGE"},
                          Case{"STORE OFFERS", "VISIT STORE", "STORE"}}) {
        // Captures the case by reference, so it holds for this pass alone; the next pass replaces
        // it and the fixture's destructor removes the last one.
        SetInspector([&] {
            Inspection seen;
            seen.texts.push_back({"Caption", c.elsewhere, {100, 100, 50, 20}});
            // Lies wholly within the control's rectangle below, which is what puts this text on a
            // control; the caption has no control around it.
            seen.texts.push_back({"StartLabel", c.onButton, {25, 45, 30, 10}});
            seen.controls.push_back({"Start", "", {20, 40, 40, 20}});
            return seen;
        });
        const int before = button->clicks;
        EXPECT_EQ(Play("tap \"" + c.tapped + "\"\n"), 0) << output;
        EXPECT_EQ(button->clicks, before + 1) << c.tapped << " missed the button";
    }
}

TEST_F(RunnerTest, WaitsEndWhenTheTargetComesOrGoesAndFailWithADumpWhenItDoesNot) {
    Scene::Instance().Post([this] { button->GetNode().SetActive(false); });
    EXPECT_EQ(Play("wait-gone #Start 1\nwait 0.5\ndump\n"), 0) << output;
    // The button is still hidden from the line above, so the wait runs out its half second and
    // fails.
    EXPECT_EQ(Play("wait-for \"Play\" 0.5\n"), 1);
    EXPECT_THAT(output, HasSubstr("FAILED test.play:1: wait-for \"Play\" 0.5"));
    EXPECT_THAT(output, HasSubstr("\"Play\" was not seen after 0.5 s"));

    button->GetNode().SetActive(true);
    EXPECT_EQ(Play("dump\n"), 0);
    EXPECT_THAT(output, HasSubstr("text \"Play now\" #StartLabel (20, 40, 40 x 20)"));
    EXPECT_THAT(output, HasSubstr("control #Start (20, 40, 40 x 20)"));
    // Quotes and line breaks are escaped, so an item of the dump stays on one line.
    EXPECT_THAT(output, HasSubstr("text \"Say \\\"go\\\"\\nthen drive\" #Hint (0, 0, 10 x 10)\n"));
}

TEST_F(RunnerTest, AnErrorInTheLogFailsTheRunUnlessTheScriptAllowedIt) {
    // The step itself succeeds, so a failed run can come only from the error it logged.
    RegisterStep("complain", "complain \"TEXT\"", [](Runner&, const Step& zStep) -> StepResult {
        Log::Error(zStep.words.at(0));
        return std::nullopt;
    });
    // The allowance matches a part of the message: "expected" covers "an expected failure".
    EXPECT_EQ(Play("allow-error \"expected\"\ncomplain \"an expected failure\"\n"), 0) << output;
    EXPECT_EQ(Play("complain \"the disk is on fire\"\nwait 1\n"), 1);
    EXPECT_THAT(output, HasSubstr("error in the log: the disk is on fire"));
    AllowAlways("known notice");
    // The script has no allow-error line of its own; the allowance made in code is enough.
    EXPECT_EQ(Play("complain \"a known notice at start\"\n"), 0);
    // Errors of the start-up come before any step; the allowances that open the script cover them all together.
    Log::Error("the saved file is damaged");
    Log::Error("the device's identities are unreadable");
    // Both errors are already logged when the script starts. If the first allowance were judged
    // alone, the other error would fail the run before its own line was read.
    EXPECT_EQ(Play("allow-error \"is damaged\"\nallow-error \"unreadable\"\nwait 0.1\n"), 0) << output;
    Log::Error("the preferences are cut short");
    EXPECT_EQ(Play("allow-error \"unreadable\"\nwait 0.1\n"), 1);
    EXPECT_THAT(output, HasSubstr("error in the log: the preferences are cut short"));
    errors.Take();
}

TEST_F(RunnerTest, LaterCodeAddsTargetKindsAndBadStepsSayHowTheyAreUsed) {
    // An empty result means that the target is not on the screen now, so "Garage" is waited for
    // and times out, while an unknown kind fails with a message of its own.
    RegisterTargetKind("mode", [](const std::string& zValue) -> std::optional<Found> {
        return zValue == "Home" ? std::optional<Found>(Found{ScreenRect{20, 40, 40, 20}}) : std::nullopt;
    });
    // A wait of 0 seconds passes when the target is already there.
    EXPECT_EQ(Play("wait-for mode:Home 0\ntap mode:Home\n"), 0) << output;
    EXPECT_EQ(button->clicks, 1);
    EXPECT_EQ(Play("wait-for mode:Garage 0.1\n"), 1);
    // A misspelt kind is never there, which must not pass for "gone".
    for (const char* misspelt : {"wait-gone mood:Home 0\n", "wait-for mood:Home\n", "tap mood:Home\n"}) {
        EXPECT_EQ(Play(misspelt), 1) << misspelt;
        EXPECT_THAT(output, HasSubstr("there is no kind of target \"mood:\"")) << misspelt;
    }

    // In turn: no time, a time that is no number, one coordinate, an unknown key, an unknown focus
    // word and a picture that is not a PNG.
    for (const char* bad : {"wait\n", "wait soon\n", "tap 1\n", "key home\n", "focus maybe\n", "shot x.jpg\n"}) {
        EXPECT_EQ(Play(bad), 1) << bad;
        EXPECT_THAT(output, HasSubstr("usage: ")) << bad;
    }
    EXPECT_EQ(Play("fly away\n"), 1);
    EXPECT_THAT(output, HasSubstr("there is no step \"fly\""));
}

TEST_F(RunnerTest, ScriptsRunScriptsBesideThemAndShotsWriteThePicture) {
    test::TemporaryFolder folder;
    ASSERT_TRUE(Files::Write(folder.Path() / "inner.play", "tap #Start\n"));
    // Runs itself without end, so it can stop only at the runner's limit on depth.
    ASSERT_TRUE(Files::Write(folder.Path() / "loop.play", "run loop.play\n"));
    const Path shot = folder.Path() / "shot.png";
    // outer.play is not written to the disk; its path serves to find inner.play in the same
    // folder.
    const Script outer = ParseScript("run inner.play\nshot " + shot.string() + "\n", folder.Path() / "outer.play");
    // Captured by hand, because the fixture's Play names its script without a folder and the
    // scripts beside it would not be found.
    testing::internal::CaptureStdout();
    EXPECT_EQ(runner.Play(outer), 0);
    EXPECT_EQ(runner.Play(ParseScript("run loop.play\n", folder.Path() / "outer.play")), 1);
    // A conditional run plays its script only while its target is on the screen.
    EXPECT_EQ(runner.Play(
                  ParseScript("run-if #Nowhere inner.play\nrun-if #Start inner.play\n", folder.Path() / "outer.play")),
              0);
    output = testing::internal::GetCapturedStdout();
    // One click comes from "run" and one from "run-if #Start"; the script behind #Nowhere must be
    // skipped without failing the run.
    EXPECT_EQ(button->clicks, 2);
    EXPECT_THAT(output, HasSubstr("more than 16 deep"));
    const auto picture = Texture::FromFile(shot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Height(), Screen::Height());
}

}  // namespace
}  // namespace drive
