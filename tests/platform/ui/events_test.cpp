/*
 * Sends pointer, wheel and typed input through the UI fixture and checks what the controls answer.
 * A test builds a small tree of nodes, runs Frame() so that layout has given the elements their
 * places, then plays a gesture with Press, MoveTo, Release or Tap. Points go through PixelsAt,
 * which takes canvas units counted from the canvas's centre, while a Vec2 added to its result is
 * already in pixels. Callbacks write into locals of the test, so the checks compare what was heard
 * with the state the controls report.
 */
#include "platform/ui/events.h"

#include "platform/scene/node.h"
#include "platform/ui/controls.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace platform::ui::test {
namespace {

using EventsTest = UiFixture;

// Gives the name of the node whose graphic takes a pointer at these pixels, or an empty string
// when nothing is hit, so a miss can be compared like a hit.
std::string HitName(Vec2 zPixels) {
    Graphic* hit = EventSystem::Instance().Raycast(zPixels);
    return hit ? hit->GetNode().Name() : "";
}

// Back covers x -200 to 200, Front -100 to 300 and PopupPanel -250 to -50. At x = -150 only Back
// and the popup compete, and at x = 0 only Back and Front, so each check isolates one rule.
TEST_F(EventsTest, HitsFollowSortOrderSiblingsGroupsMasksAndActivity) {
    Node& back = Box(canvasNode, "Back", {0, 0}, {400, 400});
    Box(canvasNode, "Front", {100, 0}, {400, 400});
    Node& popupCanvas = Node::Create("Popup");
    popupCanvas.Add<RectTransform>();
    popupCanvas.Add<Canvas>().SetSortOrder(10);
    Node& popup = Box(popupCanvas, "PopupPanel", {-150, 0}, {200, 200});
    canvas->SetSortOrder(5);
    Frame();

    EXPECT_EQ(HitName(PixelsAt({-150, 0})), "PopupPanel");  // a higher sort order wins
    EXPECT_EQ(HitName(PixelsAt({0, 0})), "Front");          // a later sibling is drawn above
    // The popup reaches up only to y = 100 and Front starts at x = -100, so Back is alone here.
    EXPECT_EQ(HitName(PixelsAt({-150, 150})), "Back");
    EXPECT_EQ(HitName(PixelsAt({500, 500})), "");

    // The group makes the whole popup transparent to pointers, so the hit falls through to the
    // lower canvas.
    popup.Add<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(HitName(PixelsAt({-150, 0})), "Back");

    // A child outside its parent's mask is cut off there.
    back.Add<RectMask>();
    // The child spans y 150 to 350 while Back's mask ends at 200: 180 lies in both, 300 in the
    // child alone. No Frame() follows, so Raycast has to answer from the tree as it stands.
    Box(back, "Sticking out", {-150, 250}, {100, 200});
    EXPECT_EQ(HitName(PixelsAt({-150, 180})), "Sticking out");
    EXPECT_EQ(HitName(PixelsAt({-150, 300})), "");

    // With Back inactive its child goes too, the popup still lets pointers through and Front does
    // not reach x = -150, so nothing is left to hit.
    back.SetActive(false);
    EXPECT_EQ(HitName(PixelsAt({-150, 0})), "");
}

// A group's switches reach down to every element below it, stopped only by a group that ignores its parents; a group
// turned off has no say.
TEST_F(EventsTest, GroupsRuleTheElementsBelowThemAsFarAsOneThatIgnoresItsParents) {
    // outerOn is the value of the switch under test, outerRunning whether the group component is
    // enabled, and leafAllowed the answer expected two levels down.
    struct Case {
        const char* what;
        bool outerOn, outerRunning, innerIgnoresParents, leafAllowed;
    };
    const Case cases[] = {
        {"every group on", true, true, false, true},
        {"a group above off", false, true, false, false},
        {"a group above off, past one that ignores it", false, true, true, true},
        {"a group above off but not running", false, false, false, true},
    };
    using Setter = void (*)(CanvasGroup&, bool);
    using Reader = bool (*)(const Node&);
    // Pairs each setter with the static query that reads it back at a node, so one table of cases
    // holds both switches to the same rule. The lambdas capture nothing, which lets them convert
    // to plain function pointers.
    const std::pair<Setter, Reader> switches[] = {
        {[](CanvasGroup& zGroup, bool zOn) { zGroup.SetInteractable(zOn); }, &CanvasGroup::InteractableAt},
        {[](CanvasGroup& zGroup, bool zOn) { zGroup.SetBlocksRaycasts(zOn); }, &CanvasGroup::BlocksRaycastsAt},
    };
    for (const auto& [set, read] : switches) {
        for (const Case& test : cases) {
            Node& outer = AddElement(canvasNode, "Outer");
            CanvasGroup& outerGroup = outer.Add<CanvasGroup>();
            set(outerGroup, test.outerOn);
            outerGroup.SetEnabled(test.outerRunning);
            Node& inner = AddElement(outer, "Inner");
            // The inner group's own switches keep their defaults, so a refusal at the leaf can
            // only come from the outer group.
            inner.Add<CanvasGroup>().SetIgnoresParentGroups(test.innerIgnoresParents);
            Node& leaf = AddElement(inner, "Leaf");
            Frame();
            EXPECT_EQ(read(leaf), test.leafAllowed) << test.what;
            // The outer node answers to its own group only while that group is enabled. In the
            // third case it reads off although the leaf, shielded by the inner group, reads on.
            EXPECT_EQ(read(outer), !test.outerRunning || test.outerOn) << test.what;
            // Takes the tree down at once, because the next pass builds another Outer under the
            // same canvas.
            outer.DestroyNow();
        }
    }
}

TEST_F(EventsTest, TapClicksButDragPastTheThresholdScrollsInstead) {
    // A list of tall rows under a viewport; each row is a button.
    Node& view = Box(canvasNode, "View", {0, 0}, {600, 800});
    view.Add<RectMask>();
    Node& content = AddElement(view, "Content");
    RectOf(content).SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    auto& column = content.Add<VerticalLayoutGroup>();
    column.controlChildWidth = column.controlChildHeight = true;
    column.childForceExpandWidth = true;
    content.Add<ContentSizeFitter>().vertical = ContentSizeFitter::eFit::preferredSize;
    auto& scroll = view.Add<ScrollRect>();
    scroll.SetContent(&RectOf(content));
    // Without inertia the content stays where the finger left it, so the distance can still be
    // checked after the release.
    scroll.inertia = false;
    int clicks = 0;
    Button* first = nullptr;
    for (int i = 0; i < 10; ++i) {
        Node& row = AddElement(content, fmt::format("Row{}", i));
        row.Add<Image>();
        row.Add<LayoutElement>().preferredHeight = 200;
        auto& button = row.Add<Button>();
        button.SetOnClick([&] { ++clicks; });
        if (i == 0) first = &button;
    }
    Frame();
    // The view's top edge is at y = 400 and the first row is 200 high, so y = 300 is that row's
    // middle.
    const Vec2 onFirstRow = PixelsAt({0, 300});

    Tap(onFirstRow);
    EXPECT_EQ(clicks, 1);

    // A short wobble stays a tap.
    Press(onFirstRow);
    MoveTo(onFirstRow + Vec2(0, 10));
    Release();
    EXPECT_EQ(clicks, 2);

    Press(onFirstRow);
    EXPECT_TRUE(first->IsPressed());
    // The first move only carries the pointer past the drag threshold; the 80 pixels from here to
    // the next point are what scrolls.
    MoveTo(onFirstRow + Vec2(0, 20));
    MoveTo(onFirstRow + Vec2(0, 100));
    EXPECT_FALSE(first->IsPressed());  // the drag took the pointer from the button
    Release();
    EXPECT_EQ(clicks, 2);
    // The content followed the finger up from where the drag began, 20 pixels in.
    EXPECT_NEAR(RectOf(content).AnchoredPosition().y, 80 / UiScreen::PixelsPerUnit(), 0.5f);
    // The position runs from 1 at the top to 0 at the bottom. The rows stand 2000 high in a view
    // of 800, so about 171 units of the 1200 that can scroll leaves it near 0.86.
    EXPECT_GT(scroll.VerticalNormalizedPosition(), 0.0f);
    EXPECT_LT(scroll.VerticalNormalizedPosition(), 1.0f);
}

// The position is asked for before layout has given the content its new height, so the request
// must outlast the layout that follows rather than be worked out from the old, empty list.
TEST_F(EventsTest, NormalizedPositionSetWhileRowsAreBuiltHolds) {
    Node& view = Box(canvasNode, "View", {0, 0}, {600, 800});
    view.Add<RectMask>();
    Node& content = AddElement(view, "Content");
    RectOf(content).SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 0});
    auto& column = content.Add<VerticalLayoutGroup>();
    column.controlChildHeight = true;
    content.Add<ContentSizeFitter>().vertical = ContentSizeFitter::eFit::preferredSize;
    auto& scroll = view.Add<ScrollRect>();
    scroll.SetContent(&RectOf(content));
    Frame();

    // In one frame: the rows arrive and the list is asked to show its bottom end.
    for (int i = 0; i < 12; ++i) AddElement(content, "Row").Add<LayoutElement>().preferredHeight = 100;
    scroll.SetVerticalNormalizedPosition(0.0f);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(RectOf(content).Size().y, 1200);
    // Twelve rows of 100 make 1200, which overhangs the 800-high view by 400, and the bottom end
    // is that far up.
    EXPECT_NEAR(RectOf(content).AnchoredPosition().y, 400, 0.01f);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.0f, 1e-4f);

    // The wheel moves it back up, clamped at the top.
    UiInput wheel;
    wheel.scrollDelta = -10.0f;
    // The wheel goes to whatever lies under the mouse, so the pointer has to be over the view.
    wheel.mousePosition = PixelsAt({0, 0});
    Frame(wheel);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(EventsTest, AFlungListGlidesAndAnOverpulledOneSpringsBackWhilePaused) {
    // A scale of zero stands for a paused game: the glide and the spring must run on time that the
    // scale does not touch.
    Time::SetScale(0.0f);
    Node& view = Box(canvasNode, "View", {0, 0}, {600, 800});
    Node& content = AddElement(view, "Content");
    RectOf(content).SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 3000});
    content.Add<Image>();
    auto& scroll = view.Add<ScrollRect>();
    scroll.SetContent(&RectOf(content));
    Frame();

    // A quick flick up: the list goes on moving after the finger lifts, ever slower.
    Press(PixelsAt({0, 0}));
    for (int i = 1; i <= 4; ++i) MoveTo(PixelsAt({0, 0}) + Vec2(0, 30.0f * i));
    Release();
    const float released = RectOf(content).AnchoredPosition().y;
    Frame();
    // The content's first step after release is the yardstick: the glide must go beyond it in the
    // next ten frames, and a later step must be shorter.
    const float firstStep = RectOf(content).AnchoredPosition().y - released;
    for (int i = 0; i < 10; ++i) Frame();
    const float before = RectOf(content).AnchoredPosition().y;
    Frame();
    EXPECT_GT(firstStep, 0.0f);
    EXPECT_GT(before, released + firstStep);
    EXPECT_LT(RectOf(content).AnchoredPosition().y - before, firstStep);

    // Pulled down past its top, it gives less than the finger moves and springs back once let go.
    scroll.StopMovement();
    scroll.SetVerticalNormalizedPosition(1.0f);
    Frame();
    Press(PixelsAt({0, 0}));
    MoveTo(PixelsAt({0, 0}) - Vec2(0, 20));
    MoveTo(PixelsAt({0, 0}) - Vec2(0, 120));
    const float pulled = RectOf(content).AnchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    // The finger moves 100 pixels after the drag begins. Content that followed it fully would sit
    // at minus that distance in units, so a smaller offset shows the resistance.
    EXPECT_GT(pulled, -100 / UiScreen::PixelsPerUnit());
    Release();
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(RectOf(content).AnchoredPosition().y, 0.0f, 1.0f);
    // The scale is static and belongs to no object of this test, so it is put back here.
    Time::SetScale(1.0f);
}

TEST_F(EventsTest, SlidersFollowThePointerAndTellOfRealChanges) {
    Node& track = Box(canvasNode, "Track", {0, 0}, {1000, 100});
    Node& fill = AddElement(track, "Fill");
    RectOf(fill).SetAnchors({0, 0}, {0, 1}).SetSizeDelta({0, 0});
    auto& slider = track.Add<Slider>();
    slider.SetFillRect(&RectOf(fill));
    // The last argument keeps the slider to whole numbers, which is what makes small pointer moves
    // silent.
    slider.SetRange(0, 10, true);
    std::vector<float> heard;
    slider.SetOnValueChanged([&](float zValue) { heard.push_back(zValue); });
    Frame();

    // The track runs from x = -500 to 500, so -200 gives 0.3 and the value 3, -190 gives 3.1 and
    // rounds to 3 again, and 300 gives 8.
    Press(PixelsAt({-200, 0}));   // 30% along
    MoveTo(PixelsAt({-190, 0}));  // still 3 once rounded
    MoveTo(PixelsAt({300, 0}));
    Release();
    EXPECT_EQ(heard, (std::vector<float>{3, 8}));
    EXPECT_FLOAT_EQ(RectOf(fill).Size().x, 800);
    // A value past the range is clamped to its end, 10, and the listener hears nothing although
    // the value changed from 8.
    slider.SetValueWithoutNotify(20);
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(EventsTest, TogglesTellOfRealChangesAtOnceFromClicksAndCode) {
    auto& group = canvasNode.Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::string heard;
    for (int i = 0; i < 3; ++i) {
        Node& node = Box(canvasNode, fmt::format("T{}", i), {-300.0f + 300.0f * i, 0}, {200, 200});
        auto& toggle = node.Add<Toggle>();
        toggle.SetGroup(&group);
        // The index is captured by value because the callback outlives the loop pass that made it.
        toggle.SetOnValueChanged([&heard, i](bool zOn) { heard += fmt::format("{}{} ", i, zOn ? "on" : "off"); });
        toggles.push_back(&toggle);
    }
    Frame();

    toggles[0]->SetIsOn(true);
    EXPECT_EQ(heard, "0on ");  // within the call
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(heard, "0on ");  // no change, no event
    heard.clear();

    Tap(PixelsAt({0, 0}));
    // The toggle that loses its place reports before the one that takes it.
    EXPECT_EQ(heard, "0off 1on ");
    heard.clear();

    // The one that is on cannot be switched off while the group forbids it.
    Tap(PixelsAt({0, 0}));
    toggles[1]->SetIsOn(false);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(group.ActiveToggle(), toggles[1]);

    // Only the toggle set this way keeps silent; the one it displaces in the group still reports
    // that it went off.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, "1off ");
    EXPECT_TRUE(toggles[2]->IsOn());
}

TEST_F(EventsTest, DisabledAndGroupLockedControlsIgnorePresses) {
    int clicks = 0;
    Node& node = Box(canvasNode, "Button", {0, 0}, {300, 150});
    auto& button = node.Add<Button>();
    button.SetOnClick([&] { ++clicks; });
    Frame();
    button.SetInteractable(false);
    Tap(PixelsAt({0, 0}));
    EXPECT_EQ(button.State(), eSelectableState::disabled);
    // The disabled look reaches the graphic as a tint, so it must differ from plain white.
    EXPECT_NE(node.Get<Image>()->StateTint(), WHITE);

    button.SetInteractable(true);
    // Now the button itself is on and only the group above it refuses. The count checked after
    // this tap also covers the one on the disabled button.
    canvasNode.Add<CanvasGroup>().SetInteractable(false);
    Tap(PixelsAt({0, 0}));
    EXPECT_EQ(clicks, 0);

    canvasNode.Get<CanvasGroup>()->SetInteractable(true);
    Tap(PixelsAt({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(node.LocalScale(), Vec3(1.0f));  // the press's shrink is undone
}

TEST_F(EventsTest, DragTriggersHearBeginDragAndEnd) {
    Node& node = Box(canvasNode, "Pad", {0, 0}, {600, 600});
    auto& trigger = node.Add<EventTrigger>();
    std::string heard;
    Vec2 dragged{0.0f};
    trigger.onBeginDrag = [&](PointerEvent&) { heard += "begin "; };
    trigger.onDrag = [&](PointerEvent& zEvent) { dragged += zEvent.delta; };
    trigger.onEndDrag = [&](PointerEvent&) { heard += "end "; };
    trigger.onClick = [&](PointerEvent&) { heard += "click "; };
    Frame();

    EventSystem::Instance().SetDragThreshold(EventSystem::ThresholdForDpi(320.0f));
    // The moves below are chosen around this threshold: 20 pixels stays under it and 40 passes it.
    EXPECT_EQ(EventSystem::Instance().DragThreshold(), 28);
    Press(PixelsAt({0, 0}));
    MoveTo(PixelsAt({0, 0}) + Vec2(20, 0));
    EXPECT_EQ(heard, "");
    MoveTo(PixelsAt({0, 0}) + Vec2(40, 0));
    MoveTo(PixelsAt({0, 0}) + Vec2(60, 5));
    Release();
    // A press that became a drag ends without a click, even though it is released over the same
    // node.
    EXPECT_EQ(heard, "begin end ");
    // The pointer travels 60 pixels in three moves of 20. The first comes before the drag and is
    // not counted, while the move that starts the drag counts in full.
    EXPECT_NEAR(dragged.x, 40.0f, 0.01f);  // from the frame the drag began
}

TEST_F(EventsTest, InputFieldTakesTypedTextOnlyWhileFocusedAndCodeRaisesNothing) {
    Node& node = Box(canvasNode, "Name", {0, 0}, {600, 120});
    Node& label = AddElement(node, "Label");
    RectOf(label).Stretch();
    auto& text = label.Add<Text>();
    auto& field = node.Add<InputField>();
    field.SetTextComponent(&text);
    field.SetCharacterLimit(5);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field.SetOnValueChanged([&](const std::string& zText) { changes.push_back(zText); });
    field.SetOnEndEdit([&](const std::string& zText) { ends.push_back(zText); });
    // Each call is one frame of keyboard input, so it can raise at most one change here.
    const auto type = [&](std::string zText, bool zBackspace = false, bool zEnter = false) {
        UiInput input;
        input.typedText = std::move(zText);
        input.backspace = zBackspace;
        input.enter = zEnter;
        Frame(input);
    };

    field.SetText("<b>x</b>");
    // Text set from code is cut to the limit of five as well, and tags count as ordinary
    // characters.
    EXPECT_EQ(field.GetText(), "<b>x<");
    EXPECT_TRUE(changes.empty());
    field.SetText("");

    type("ignored");
    EXPECT_EQ(field.GetText(), "");
    Tap(PixelsAt({0, 0}));
    EXPECT_TRUE(field.IsFocused());
    EXPECT_TRUE(EventSystem::Instance().WantsTextInput());
    type("Zoë");
    // Without the tab and the line break "abcd" is left, and after the three code points of "Zoë"
    // only "ab" fits.
    type("\tab\ncd");
    EXPECT_EQ(field.GetText(), "Zoëab");  // five code points at most; control characters are dropped
    type("", true);
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zoëab", "Zoëa"}));
    EXPECT_EQ(text.GetText(), "Zoëa");
    // The label has markup off, so a typed tag is shown as it was written.
    EXPECT_FALSE(text.Markup());

    type("", false, true);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"Zoëa"});

    // Focus goes when the player taps elsewhere, which also ends the edit.
    Tap(PixelsAt({0, 0}));
    Tap(PixelsAt({0, 600}));
    EXPECT_FALSE(field.IsFocused());
    // The second edit ends with a report too, though nothing was typed in it.
    EXPECT_EQ(ends.size(), 2u);
}

}  // namespace
}  // namespace platform::ui::test
