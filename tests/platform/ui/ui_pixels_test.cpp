// The interface kit on the real renderer and real input: what a player would see and do.
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_fixture.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/device_link.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace platform::ui {
namespace {

using test_render::HEIGHT;
using test_render::Pixel;
using test_render::WIDTH;

constexpr Color BACKGROUND = Rgb(0x101020);
constexpr Color BUTTON = Rgb(0xE04020);
constexpr Color ROW_COLORS[] = {Rgb(0x20C040), Rgb(0x2040E0)};

class UiPixelsTest : public test_render::RenderTest {
public:
    static void SetUpTestSuite() {
        RenderTest::SetUpTestSuite();
        ConnectToDevice();
    }

    UiPixelsTest() {
        AddCamera(BACKGROUND);
        AddCanvasPass();
        Node& root = Node::Create("Canvas");
        root.Add<RectTransform>();
        root.Add<Canvas>();
        m_root = &root;
    }

    Node& Element(Node& zParent, std::string zName, Vec2 zCenter, Vec2 zSize, Color zColor) {
        Node& node = AddElement(zParent, std::move(zName));
        RectOf(node).SetAnchoredPosition(zCenter).SetSizeDelta(zSize);
        node.Add<Image>().SetColor(zColor);
        return node;
    }

    // Pixels from the top left, as pictures are stored, to input's pixels from the bottom left.
    static Vec2 FingerAt(int zX, int zY) { return {static_cast<float>(zX) + 0.5f, HEIGHT - zY - 0.5f}; }
    static bool IsColor(Pixel zPixel, Color zColor) {
        return std::abs(zPixel.r - zColor.r * 255) < 3 && std::abs(zPixel.g - zColor.g * 255) < 3 &&
               std::abs(zPixel.b - zColor.b * 255) < 3;
    }

    Node* m_root = nullptr;
};

TEST_F(UiPixelsTest, TextDrawsItsGlyphsInItsColourWithinItsBox) {
    Node& label = AddElement(*m_root, "Title");
    RectOf(label).SetAnchor({0.5f, 1.0f}).SetPivot({0.5f, 1.0f}).SetSizeDelta({1000, 400});
    Text& text = label.Add<Text>();
    text.SetText("KORVANE");
    text.SetColor(WHITE);
    text.SetBestFit(true, 50, 300);
    Frame();

    // The title's box is the top fifth of the picture: lit pixels inside it, none below.
    int lit = 0;
    int litBelow = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const Pixel pixel = At(x, y);
            const bool isLit = pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
            (y < HEIGHT / 5 ? lit : litBelow) += isLit ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 60);
    EXPECT_EQ(litBelow, 0);
    EXPECT_TRUE(errors.Lines().empty());
}

TEST_F(UiPixelsTest, AButtonShowsItsPressAndClicksOnRelease) {
    // Connected twice, as a program and its title may both do: still one click a tap and one coat of paint.
    ConnectToDevice();
    AddCanvasPass();
    Element(*m_root, "Veil", {0, 0}, {2000, 2048}, Rgb(0xFFFFFF, 0.5f)).Get<Image>()->SetRaycastTarget(false);
    Node& node = Element(*m_root, "Play", {0, -700}, {800, 300}, BUTTON);
    int clicks = 0;
    node.Add<Button>().SetOnClick([&] { ++clicks; });
    const int x = WIDTH / 2;
    const int y = HEIGHT / 2 + static_cast<int>(700.0f * HEIGHT / 2048.0f);
    Frame();
    EXPECT_TRUE(IsColor(At(x, y), BUTTON));
    EXPECT_TRUE(IsColor(At(x, 5), (BACKGROUND + WHITE) * 0.5f));  // the veil, drawn once

    Input::Feed::PointerDown(FingerAt(x, y));
    Frame();
    EXPECT_LT(At(x, y).r, 230);  // darker while held
    EXPECT_EQ(clicks, 0);
    Input::Feed::PointerUp();
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(IsColor(At(x, y), BUTTON));
}

TEST_F(UiPixelsTest, AListScrollsUnderTheFingerInsideItsMask) {
    // A view of 1000 x 800 units in the middle (78 x 62 pixels, top at picture y 49) over ten rows of 200 units.
    Node& view = Element(*m_root, "View", {0, 0}, {1000, 800}, Rgb(0x303030));
    view.Add<RectMask>();
    Node& content = AddElement(view, "Content");
    RectOf(content).SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1.0f}).SetSizeDelta({0, 0});
    auto& column = content.Add<VerticalLayoutGroup>();
    column.controlChildWidth = column.controlChildHeight = column.childForceExpandWidth = true;
    content.Add<ContentSizeFitter>().vertical = ContentSizeFitter::eFit::preferredSize;
    for (int i = 0; i < 10; ++i) {
        Node& row = Element(content, "Row", {0, 0}, {0, 0}, ROW_COLORS[i % 2]);
        row.Add<LayoutElement>().preferredHeight = 200;
    }
    auto& scroll = view.Add<ScrollRect>();
    scroll.SetContent(&RectOf(content));
    scroll.inertia = false;
    scroll.movement = ScrollRect::eMovement::clamped;
    Frame();
    EXPECT_TRUE(IsColor(At(45, 52), ROW_COLORS[0]));
    EXPECT_TRUE(IsColor(At(45, 45), BACKGROUND));   // nothing above the list
    EXPECT_TRUE(IsColor(At(45, 115), BACKGROUND));  // rows past the view's bottom are cut off

    // The drag begins once the finger has gone 14 pixels, at 20; the next 20 pixels carry the rows 256 units up.
    for (int y = 100; y >= 60; y -= 10) {
        y == 100 ? Input::Feed::PointerDown(FingerAt(45, y)) : Input::Feed::PointerMove(FingerAt(45, y));
        Frame();
    }
    Input::Feed::PointerUp();
    Frame();
    EXPECT_NEAR(RectOf(content).AnchoredPosition().y, 20.0f * 2048.0f / HEIGHT, 0.5f);
    EXPECT_TRUE(IsColor(At(45, 52), ROW_COLORS[1]));
    EXPECT_TRUE(IsColor(At(45, 45), BACKGROUND));
    EXPECT_TRUE(IsColor(At(45, 115), BACKGROUND));
}

TEST_F(UiPixelsTest, AnImageMaskShowsItsChildrenOnlyWithinItAndThenCloses) {
    // Two masks side by side, each over a child as wide as the screen: each child shows only in its own mask, so the
    // first mask must be closed before the second opens.
    const float centres[] = {-300.0f, 300.0f};
    for (int i = 0; i < 2; ++i) {
        Node& mask = Element(*m_root, "Mask", {centres[i], 0}, {400, 400}, WHITE);
        mask.Add<Mask>().SetShowsGraphic(false);
        Element(mask, "Inside", {-centres[i], 0}, {1152, 1200}, ROW_COLORS[i]);
    }
    Frame();
    const int offset = static_cast<int>(300.0f * HEIGHT / 2048.0f);
    EXPECT_TRUE(IsColor(At(WIDTH / 2 - offset, HEIGHT / 2), ROW_COLORS[0]));
    EXPECT_TRUE(IsColor(At(WIDTH / 2 + offset, HEIGHT / 2), ROW_COLORS[1]));
    EXPECT_TRUE(IsColor(At(WIDTH / 2, HEIGHT / 2), BACKGROUND));  // between the masks
}

TEST_F(UiPixelsTest, AFieldTappedThroughTheDeviceTakesTheKeyboardsText) {
    Node& node = Element(*m_root, "Name", {0, 0}, {1000, 200}, Rgb(0x303030));
    Node& label = AddElement(node, "Label");
    RectOf(label).Stretch();
    auto& field = node.Add<InputField>();
    field.SetTextComponent(&label.Add<Text>());
    Frame();
    Input::Feed::PointerDown(FingerAt(WIDTH / 2, HEIGHT / 2));
    Frame();
    Input::Feed::PointerUp();
    Frame();
    Input::Feed::Text("Zoë");
    Frame();
    Input::Feed::Backspace();
    Frame();
    EXPECT_EQ(field.GetText(), "Zo");
    EXPECT_TRUE(field.IsFocused());
}

}  // namespace
}  // namespace platform::ui
