// The scripted player against a small real scene: a lit mesh, particles, and a canvas with a labelled button, found
// through the interface kit's own inspection, tapped through real input, and checked in the drawn picture.
#include <gmock/gmock.h>

#include "drive/runner.h"
#include "drive/steps.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/render_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/device_link.h"
#include "platform/ui/text.h"

namespace drive {
namespace {

using namespace platform;
using test_render::HEIGHT;
using test_render::WIDTH;

constexpr Color SKY = Rgb(0x102040);
constexpr Color BUTTON = Rgb(0xE0A020);

class PlayPixelsTest : public test_render::RenderTest {
public:
    static void SetUpTestSuite() {
        RenderTest::SetUpTestSuite();
        ui::ConnectToDevice();
        RegisterPlatformSteps();
    }

    // Builds the scene anew for each test, with the box, the sparks and the button in separate
    // parts of the picture so that each can be checked at a pixel of its own.
    PlayPixelsTest() {
        AddCamera(SKY);
        ui::AddCanvasPass();
        Node::Create("Sun").Add<DirectionalLight>();  // along +z, onto the box's near face
        // With no ambient light, the box can be bright red only if the sun reaches it.
        Renderer::AmbientLight() = BLACK;

        Node& box = Node::Create("Box");
        box.SetLocalPosition({0, 0.5f, 3});
        auto& mesh = box.Add<MeshRenderer>();
        mesh.SetMesh(Mesh::Box(Vec3(1.0f)));
        auto material = Material::Create("lit");
        material->SetColor("u_color", Rgb(0xFF0000));
        mesh.SetMaterial(material);

        Node& sparks = Node::Create("Sparks");
        sparks.SetLocalPosition({1.2f, 1.2f, 4});
        ParticleSettings settings;
        // At 200 a second, the script's wait of 0.2 s alone yields about 40 sparks, and their low
        // speed keeps them close to the emitter.
        settings.emissionRate = 200.0f;
        settings.speed = {0.0f, 0.1f};
        settings.startSize = {0.6f, 0.6f};
        settings.colorOverLife = {{0.0f, Rgb(0x00FF00)}, {1.0f, Rgb(0x00FF00)}};
        settings.isAdditive = true;
        sparks.Add<ParticleSystem>().Apply(settings);

        Node& canvas = Node::Create("Canvas");
        canvas.Add<ui::RectTransform>();
        canvas.Add<ui::Canvas>();
        Node& button = ui::AddElement(canvas, "PlayButton");
        // The button's centre lies 700 canvas units below the middle of the canvas; the pixel
        // check in the test repeats this number.
        ui::RectOf(button).SetAnchoredPosition({0, -700}).SetSizeDelta({800, 300});
        button.Add<ui::Image>().SetColor(BUTTON);
        button.Add<ui::Button>().SetOnClick([&box] { box.SetActive(false); });
        Node& label = ui::AddElement(button, "PlayLabel");
        // Anchored to all four corners with no size of its own, the label covers the whole button,
        // so a tap on the text lands on the button.
        ui::RectOf(label).SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0});
        label.Add<ui::Text>().SetText("PLAY NOW");
    }

    int Play(const std::string& zText) {
        testing::internal::CaptureStdout();
        const int result = runner.Play(ParseScript(zText, "pixels.play"));
        output = testing::internal::GetCapturedStdout();
        return result;
    }

    Runner runner;
    std::string output;
};

TEST_F(PlayPixelsTest, ATapOnAVisibleTextPressesTheButtonUnderIt) {
    const Path shot = std::filesystem::temp_directory_path() / "korvane-play-pixels.png";
    // The picture file only shows that the shot step succeeds and is removed at once; the colours
    // are checked in the frame drawn below.
    ASSERT_EQ(Play("wait-for \"PLAY NOW\" 1\nwait 0.2\nshot " + shot.string() + "\ndump\n"), 0) << output;
    std::filesystem::remove(shot);
    EXPECT_THAT(output, testing::HasSubstr("text \"PLAY NOW\" #PlayLabel"));
    EXPECT_THAT(output, testing::HasSubstr("control #PlayButton"));
    Frame();
    // Pixels run from 0 to 255 and colours from 0 to 1, hence the scaling. The margin absorbs
    // rounding.
    const auto isNear = [](test_render::Pixel zPixel, Color zColor) {
        return std::abs(zPixel.r - zColor.r * 255) < 4 && std::abs(zPixel.g - zColor.g * 255) < 4 &&
               std::abs(zPixel.b - zColor.b * 255) < 4;
    };
    // Converts canvas units to pixels, with 2048 units to the height, and adds because rows count
    // downwards. In a picture 512 pixels high, 700 units would be 175 pixels, giving row 431.
    const int buttonY = HEIGHT / 2 + static_cast<int>(700.0f * HEIGHT / 2048.0f);
    EXPECT_GT(At(WIDTH / 2, HEIGHT / 2 - 20).r, 240);     // the lit box
    EXPECT_GT(At(WIDTH - 6, 38).g, 200);                  // the green sparks, top right
    EXPECT_TRUE(isNear(At(20, buttonY), BUTTON));         // the button, left of its label
    EXPECT_TRUE(isNear(At(WIDTH / 2, HEIGHT - 3), SKY));  // and the sky below it

    // Part of the label is enough to find it. The box vanishes only through the button's click
    // handler, so waiting for that proves the press arrived.
    EXPECT_EQ(Play("tap \"PLAY\"\nwait-gone #Box 1\n"), 0) << output;
    Frame();
    // The same pixel was red before the tap.
    EXPECT_TRUE(isNear(At(WIDTH / 2, HEIGHT / 2 - 20), SKY));  // the box is gone
    EXPECT_TRUE(errors.Lines().empty());
}

}  // namespace
}  // namespace drive
