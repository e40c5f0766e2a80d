#include "platform/ui/inspect.h"

#include "platform/scene/node.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace platform::ui::test {
namespace {

struct InspectTest : UiFixture {
    Node& LabelledButton(Node& zParent, std::string zName, Vec2 zCenter, std::string zLabel) {
        Node& node = Box(zParent, std::move(zName), zCenter, {400, 150});
        node.Add<Button>();
        Node& label = AddElement(node, "Label");
        RectOf(label).Stretch();
        label.Add<Text>().SetText(std::move(zLabel));
        return node;
    }
    static std::vector<std::string> Names(const UiSnapshot& zSnapshot) {
        std::vector<std::string> names;
        for (const auto& text : zSnapshot.texts) names.push_back("text:" + text.text);
        for (const auto& control : zSnapshot.controls) names.push_back("control:" + control.name);
        return names;
    }
};

TEST_F(InspectTest, ListsOnlyWhatATapWouldReach) {
    LabelledButton(canvasNode, "Play", {0, -600}, "PLAY");
    Node& hidden = LabelledButton(canvasNode, "Hidden", {0, -300}, "HIDDEN");
    hidden.SetActive(false);
    Node& view = Box(canvasNode, "View", {0, 300}, {600, 200});
    view.Add<RectMask>();
    LabelledButton(view, "Cut", {0, 400}, "OUT OF VIEW");
    Frame();

    const UiSnapshot snapshot = Inspect();
    EXPECT_EQ(Names(snapshot), (std::vector<std::string>{"text:PLAY", "control:Play"}));
    // Pixels from the top left: the button's centre is 600 units below the middle of a 960-pixel screen.
    const PixelRect& play = snapshot.controls[0].rect;
    EXPECT_NEAR(play.CenterX(), 270.0f, 0.01f);
    EXPECT_NEAR(play.CenterY(), 480.0f + 600 * UiScreen::PixelsPerUnit(), 0.01f);
    EXPECT_NEAR(play.width, 400 * UiScreen::PixelsPerUnit(), 0.01f);
    EXPECT_LT(snapshot.texts[0].rect.width, play.width);

    // A control without a picture of its own is found through the pictures below it.
    Node& icon = AddElement(canvasNode, "IconButton");
    RectOf(icon).SetSizeDelta({200, 200}).SetAnchoredPosition({300, 0});
    icon.Add<EventTrigger>().onClick = [](PointerEvent&) {};
    Node& picture = Box(icon, "Picture", {0, 0}, {200, 200});
    (void)picture;
    Frame();
    EXPECT_EQ(Names(Inspect()), (std::vector<std::string>{"text:PLAY", "control:Play", "control:IconButton"}));
    icon.SetActive(false);

    // A popup's full-screen dimmer on a higher canvas hides the screen below from taps and from view.
    Node& popup = Node::Create("Popup");
    popup.Add<RectTransform>();
    popup.Add<Canvas>().SetSortOrder(1001);
    Node& dimmer = AddElement(popup, "Dimmer");
    RectOf(dimmer).Stretch();
    dimmer.Add<Image>().SetColor(Rgb(0x000000, 0.5f));
    LabelledButton(popup, "Close", {0, 600}, "CLOSE");
    Frame();
    EXPECT_EQ(Names(Inspect()), (std::vector<std::string>{"text:CLOSE", "control:Close"}));

    // A dimmer that lets pointers through hides nothing.
    dimmer.Get<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(Names(Inspect()), (std::vector<std::string>{"text:PLAY", "text:CLOSE", "control:Play", "control:Close"}));
}

}  // namespace
}  // namespace platform::ui::test
