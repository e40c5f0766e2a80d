// Atlas sprites on the real renderer: the packed textures reach the screen, and follow their atlas.
#include "game/services/ui_sprite.h"
#include "platform/render/render_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/device_link.h"

namespace Atlas {
namespace {

using platform::test_render::Pixel;

constexpr platform::Color BACKGROUND = platform::Rgb(0x101020);

class AtlasPixelsTest : public platform::test_render::RenderTest {
public:
    // This hides the base class's static set-up, so it has to call it. The renderer's set-up comes
    // first, before the interface is connected to the device.
    static void SetUpTestSuite() {
        RenderTest::SetUpTestSuite();
        platform::ui::ConnectToDevice();
    }

    // The root node is created by its member initialiser, before this body runs, so the components
    // can be added here.
    AtlasPixelsTest() {
        AddCamera(BACKGROUND);
        platform::ui::AddCanvasPass();
        m_root.Add<platform::ui::RectTransform>();
        m_root.Add<platform::ui::Canvas>();
    }

    UISprite& Element(std::string zAtlas, std::string zSprite) {
        platform::Node& node = platform::ui::AddElement(m_root, "Element");
        platform::ui::RectOf(node).SetSizeDelta({900, 600});
        auto& sprite = node.Add<UISprite>(std::move(zAtlas), std::move(zSprite));
        sprite.SetType(platform::ui::eImageType::sliced);
        return sprite;
    }

    Pixel Centre() const { return At(platform::test_render::WIDTH / 2, platform::test_render::HEIGHT / 2); }
    // A margin instead of an exact colour leaves room for shading in the sprite. The background
    // cannot pass: its green is 16, and it would need more than 56 to beat red.
    static bool IsGreen(Pixel zPixel) { return zPixel.g > zPixel.r + 40 && zPixel.g > zPixel.b + 40; }
    // An exact match with BACKGROUND, so even a faint trace of the sprite over it fails.
    static bool IsBackground(Pixel zPixel) { return zPixel.r == 0x10 && zPixel.g == 0x10 && zPixel.b == 0x20; }

private:
    platform::Node& m_root = platform::Node::Create("Canvas");
};

TEST_F(AtlasPixelsTest, AnImageShowsItsPackedSpriteUntilItsAtlasUnloadsAndAgainAfter) {
    UIAtlas* layout = UIAtlas::GetAtlas("LayoutAtlas");
    ASSERT_NE(layout, nullptr);
    layout->LoadAtlas();
    UISprite& button = Element("LayoutAtlas", "button_positive_neutral");
    ASSERT_NE(button.GetSprite(), nullptr);
    ASSERT_NE(button.GetSprite()->texture, nullptr) << "a device is open, so the texture is uploaded";

    Frame();
    EXPECT_TRUE(IsGreen(Centre()));
    // The element is left alone through the unload and the reload: the same UISprite has to lose
    // its picture and find it again by itself.
    layout->UnloadAtlas();
    Frame();
    EXPECT_TRUE(IsBackground(Centre())) << "an image whose atlas has gone draws nothing";
    layout->LoadAtlas();
    Frame();
    EXPECT_TRUE(IsGreen(Centre()));
    EXPECT_TRUE(errors.Lines().empty());
}

}  // namespace
}  // namespace Atlas
