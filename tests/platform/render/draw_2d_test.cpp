#include "platform/render/draw_2d.h"

#include <gmock/gmock.h>

#include "platform/render/mesh_renderer.h"
#include "render_fixture.h"

namespace platform::test_render {
namespace {

// A list in picture pixels from the bottom left.
struct ListBuilder {
    DrawList2D list;
    ListBuilder() { list.projection = glm::orthoLH_NO(0.0f, float(WIDTH), 0.0f, float(HEIGHT), -1.0f, 1.0f); }

    // A rectangle; uv (0, 0) is its top left.
    Batch2D& Rect(Vec4 zRect, Color zColor, std::shared_ptr<Texture> zTexture = nullptr) {
        const auto first = static_cast<uint32_t>(list.vertices.size());
        const float x0 = zRect.x, y0 = zRect.y, x1 = zRect.x + zRect.z, y1 = zRect.y + zRect.w;
        list.vertices.push_back({{x0, y0}, {0, 1}, zColor});
        list.vertices.push_back({{x1, y0}, {1, 1}, zColor});
        list.vertices.push_back({{x0, y1}, {0, 0}, zColor});
        list.vertices.push_back({{x1, y1}, {1, 0}, zColor});
        Batch2D batch;
        batch.texture = std::move(zTexture);
        batch.firstIndex = static_cast<uint32_t>(list.indices.size());
        list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
        batch.indexCount = 6;
        return list.batches.emplace_back(batch);
    }
};

class Draw2DTest : public RenderTest {
public:
    void Draw(const DrawList2D& zList) {
        Renderer::AddScreenPass(0, [&zList] { Draw2D(zList); });
        Frame();
    }
};

TEST_F(Draw2DTest, ClipsAndMasksNestAndBlendAsAsked) {
    AddCamera(BLACK);
    ListBuilder ui;
    ui.Rect({0, 0, WIDTH, HEIGHT}, Rgb(0xFFFFFF, 0.5f));                  // half grey everywhere
    ui.Rect({0, 0, WIDTH, HEIGHT}, Rgb(0xFF0000)).clip = {0, 0, 10, 10};  // red in the bottom left corner only
    Batch2D& mask = ui.Rect({40, 40, 20, 20}, WHITE);                     // a mask in the middle
    mask.writesMask = true;
    ui.Rect({0, 0, WIDTH, HEIGHT}, Rgb(0x0000FF)).maskDepth = 1;  // blue inside the mask
    Batch2D& unmask = ui.Rect({40, 40, 20, 20}, WHITE);
    unmask.clearsMask = true;
    ui.Rect({0, 0, WIDTH, HEIGHT}, Rgb(0x00FF00)).maskDepth = 1;  // nowhere: the mask is closed
    ui.Rect({70, 150, 10, 10}, Rgb(0x404040)).blend = eBlend2D::additive;
    Draw(ui.list);

    EXPECT_NEAR(At(50, 5).r, 128, 1);  // grey top middle
    EXPECT_EQ(At(50, 5).g, At(50, 5).r);
    EXPECT_EQ(At(5, HEIGHT - 5).r, 255);  // the clipped red, bottom left
    EXPECT_EQ(At(5, HEIGHT - 5).g, 0);
    EXPECT_EQ(At(50, HEIGHT - 50).b, 255);  // blue in the mask, picture y 50
    EXPECT_EQ(At(50, HEIGHT - 50).g, 0);
    EXPECT_NEAR(At(75, 5).r, 128 + 64, 2);  // added light
    EXPECT_EQ(Renderer::Stats().drawCalls, 7);
}

TEST_F(Draw2DTest, GlyphsTakeTheirCoverageFromTheRedChannel) {
    AddCamera(BLACK);
    // Coverage 255 on the left column, 0 on the right; green and alpha are noise that must not matter.
    const std::vector<uint8_t> pixels{255, 0, 0, 0, 0, 255, 255, 255};
    ListBuilder ui;
    Batch2D& text =
        ui.Rect({0, 0, WIDTH, HEIGHT}, Rgb(0xFFFF00), Texture::FromPixels(2, 1, pixels, eTextureFilter::nearest));
    text.isGlyphs = true;
    Draw(ui.list);
    EXPECT_EQ(At(10, 80).r, 255);
    EXPECT_EQ(At(10, 80).g, 255);
    EXPECT_EQ(At(80, 80).r, 0);
}

TEST_F(Draw2DTest, ACameraDrawsIntoATransparentTextureTheRightWayUp) {
    auto target = RenderTexture::Create(WIDTH, HEIGHT);
    Camera& camera = AddCamera(CLEAR);
    camera.SetTarget(target);
    Node& box = Node::Create("Box");
    box.SetLocalPosition({0, 1.2f, 4});  // in the upper part of the view
    box.Add<MeshRenderer>().SetMesh(Mesh::Box(Vec3(1.0f)));
    auto material = Material::Create("lit");
    material->EnableKeyword("UNLIT");
    material->SetColor("u_color", Rgb(0xFF0000));
    box.Get<MeshRenderer>()->SetMaterial(material);

    Node::Create("Screen").Add<Camera>().SetClearColor(Rgb(0x0000FF));
    ListBuilder ui;
    ui.Rect({0, 0, WIDTH, HEIGHT}, WHITE, target);
    Draw(ui.list);

    EXPECT_EQ(At(WIDTH / 2, HEIGHT / 2 - 38).r, 255);  // the box, above the middle
    EXPECT_EQ(At(WIDTH / 2, HEIGHT / 2 + 38).b, 255);  // the blue screen through the empty part
    EXPECT_EQ(At(WIDTH / 2, HEIGHT / 2 + 38).r, 0);
}

// What a camera blends into a transparent picture holds its colour already multiplied by its cover, so the picture laid
// over the screen must show a faint drawing as the camera would have drawn it straight onto the screen, not darkened by
// that cover a second time; a tinted picture fades as a whole over the screen.
TEST_F(Draw2DTest, AHalfCoveredPictureLaysOverTheScreenAsItsCameraWouldHaveDrawnIt) {
    constexpr Color SCREEN = Rgb(0x0000FF);
    const auto addHaze = [] {
        Node& box = Node::Create("Haze");
        box.SetLocalPosition({0, 1.2f, 4});  // in the upper part of the view
        box.Add<MeshRenderer>().SetMesh(Mesh::Box(Vec3(1.0f)));
        auto material = Material::Create("lit");
        material->EnableKeyword("UNLIT");
        material->SetColor("u_color", Rgb(0xFFFFFF, 0.5f));
        material->SetBlend(eBlend::alpha);
        box.Get<MeshRenderer>()->SetMaterial(material);
    };
    const int x = WIDTH / 2, hazeY = HEIGHT / 2 - 38, emptyY = HEIGHT / 2 + 38;
    AddCamera(SCREEN);
    addHaze();
    Frame();
    const Pixel straight = At(x, hazeY);
    ASSERT_GT(straight.r, 64) << "the haze lightens the screen";
    EndRun();

    for (const float tint : {1.0f, 0.5f}) {
        auto target = RenderTexture::Create(WIDTH, HEIGHT);
        AddCamera(CLEAR).SetTarget(target);
        addHaze();
        Camera& screen = Node::Create("Screen").Add<Camera>();
        screen.SetClearColor(SCREEN);
        screen.SetCullingMask(0);  // the haze only through the picture
        ListBuilder ui;
        ui.Rect({0, 0, WIDTH, HEIGHT}, WithAlpha(WHITE, tint), target);
        Draw(ui.list);

        const Pixel haze = At(x, hazeY);
        EXPECT_NEAR(haze.r, straight.r * tint, 3) << tint;
        EXPECT_NEAR(haze.g, straight.g * tint, 3) << tint;
        EXPECT_NEAR(haze.b, straight.b * tint + 255 * (1.0f - tint), 3) << tint;
        const Pixel empty = At(x, emptyY);  // the screen through the untouched part, as it was
        EXPECT_EQ(empty.r, 0) << tint;
        EXPECT_EQ(empty.b, 255) << tint;
        EndRun();
    }
}

TEST_F(Draw2DTest, PicturesLoadFromPngAndSvgFiles) {
    test::TemporaryFolder folder;
    const Path svg = folder.Path() / "disc.svg";
    ASSERT_TRUE(Files::Write(svg, R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                                  R"(<rect width="8" height="4" fill="#00ff00"/></svg>)"));
    auto drawn = Texture::FromFile(svg, 32, 32);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->Width(), 32);
    EXPECT_FALSE(Texture::FromFile(folder.Path() / "missing.png"));
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("missing.png")));

    AddCamera(BLACK);
    ListBuilder ui;
    ui.Rect({0, 0, WIDTH, HEIGHT}, WHITE, drawn);
    Draw(ui.list);
    EXPECT_EQ(At(45, 20).g, 255);  // the green half is on top
    EXPECT_EQ(At(45, 140).g, 0);

    const Path png = folder.Path() / "shot.png";
    ASSERT_TRUE(Device::SavePicture(png));
    auto loaded = Texture::FromFile(png);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), WIDTH);
    EXPECT_EQ(loaded->Height(), HEIGHT);
}

}  // namespace
}  // namespace platform::test_render
