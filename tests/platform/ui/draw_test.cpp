#include "platform/ui/canvas.h"

#include "platform/scene/node.h"
#include "ui_fixture.h"

namespace platform::ui::test {
namespace {

using DrawTest = UiFixture;

TEST_F(DrawTest, GroupsMasksAndClipsShapeTheBatches) {
    Node& panel = Box(canvasNode, "Panel", {0, 0}, {800, 800});
    panel.Add<CanvasGroup>().SetAlpha(0.5f);
    Node& inner = AddElement(panel, "Inner");
    inner.Add<CanvasGroup>().SetAlpha(0.5f);
    Box(inner, "Faded", {0, 0}, {100, 100});

    // A stencil mask: its shape opens a level, its children draw inside it, and the level closes after them.
    Node& masked = Box(panel, "Round", {0, 0}, {400, 400});
    masked.Add<Mask>().SetShowsGraphic(false);
    Box(masked, "Inside", {0, 0}, {600, 600});

    Node& clipped = Box(canvasNode, "Clip", {0, 0}, {200, 200});
    clipped.Add<RectMask>();
    Box(clipped, "Cut", {0, 0}, {600, 600});
    Box(clipped, "Away", {0, 700}, {100, 100});  // wholly outside the clip: not drawn at all
    Frame();

    DrawList2D list;
    canvas->BuildDrawList(list);
    ASSERT_EQ(list.batches.size(), 6u);
    EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.5f);   // the panel
    EXPECT_FLOAT_EQ(list.vertices[4].color.a, 0.25f);  // alpha multiplies down
    EXPECT_EQ(list.batches[0].indexCount, 12u);        // panel and faded box merge
    EXPECT_TRUE(list.batches[1].writesMask);
    EXPECT_EQ(list.batches[1].maskDepth, 0);
    EXPECT_EQ(list.batches[2].maskDepth, 1);
    EXPECT_FALSE(list.batches[2].writesMask);
    EXPECT_TRUE(list.batches[3].clearsMask);
    EXPECT_EQ(list.batches[3].maskDepth, 0);
    // The clip box and its child: the child is scissored to the box in pixels, the box itself is not.
    EXPECT_EQ(list.batches[4].clip, Vec4(0.0f));
    EXPECT_EQ(list.batches[5].indexCount, 6u);
    const Vec4 clip = list.batches[5].clip;
    EXPECT_NEAR(clip.x, (576 - 100) * UiScreen::PixelsPerUnit(), 0.01f);
    EXPECT_NEAR(clip.y, (1024 - 100) * UiScreen::PixelsPerUnit(), 0.01f);
    EXPECT_NEAR(clip.z, 200 * UiScreen::PixelsPerUnit(), 0.01f);
    // Projection maps the canvas to clip space.
    const Vec4 topRight = list.projection * Vec4(1152, 2048, 0, 1);
    EXPECT_NEAR(topRight.x, 1.0f, 1e-5f);
    EXPECT_NEAR(topRight.y, 1.0f, 1e-5f);
}

TEST_F(DrawTest, CanvasesDrawInSortOrder) {
    std::vector<std::string> drawn;
    Node& top = Node::Create("Top");
    top.Add<RectTransform>();
    top.Add<Canvas>().SetSortOrder(2001);
    Box(top, "Alert", {0, 0}, {100, 100});
    canvas->SetSortOrder(100);
    Box(canvasNode, "Screen", {0, 0}, {100, 100});
    Node& hidden = Node::Create("Hidden");
    hidden.Add<RectTransform>();
    hidden.Add<Canvas>().SetSortOrder(500);
    Box(hidden, "Overlay", {0, 0}, {100, 100});
    hidden.SetActive(false);
    Frame();
    std::vector<int> orders;
    Canvas::DrawRange(0, 5000,
                      [&](const DrawList2D& zList) { orders.push_back(static_cast<int>(zList.batches.size())); });
    EXPECT_EQ(orders.size(), 2u);
    std::vector<int> sorted;
    for (Canvas* each : Canvas::AllInOrder()) sorted.push_back(each->SortOrder());
    EXPECT_EQ(sorted, (std::vector<int>{100, 2001}));
    orders.clear();
    Canvas::DrawRange(1000, 5000, [&](const DrawList2D&) { orders.push_back(1); });
    EXPECT_EQ(orders.size(), 1u);
}

TEST_F(DrawTest, FilledAndSlicedImagesCoverTheRightShapes) {
    Node& node = Box(canvasNode, "Bar", {0, 0}, {400, 100});
    auto& image = *node.Get<Image>();
    image.SetType(eImageType::filled);
    image.SetFillAmount(0.25f);
    Mesh2D mesh;
    image.Build(mesh, WHITE);
    EXPECT_FLOAT_EQ(mesh.parts[0].vertices[2].position.x, -200 + 100);

    image.SetFillMethod(eFillMethod::radial360);
    image.SetFillAmount(0.5f);
    mesh = {};
    image.Build(mesh, WHITE);
    // Half a turn clockwise from the bottom sweeps the left half: every vertex at x <= 0.
    float rightmost = -1e9f;
    for (const Vertex2D& vertex : mesh.parts[0].vertices) rightmost = std::max(rightmost, vertex.position.x);
    EXPECT_NEAR(rightmost, 0.0f, 1e-3f);
    EXPECT_EQ(mesh.parts[0].indices.size(), 3u * 3u);  // centre fan through two corners

    auto sprite = std::make_shared<Sprite>();
    sprite->pixels = {{0, 0}, {64, 64}};
    sprite->border = {16, 16, 16, 16};
    image.SetSprite(sprite);
    image.SetType(eImageType::sliced);
    image.SetFillCenter(false);
    mesh = {};
    image.Build(mesh, WHITE);
    EXPECT_EQ(mesh.parts[0].indices.size(), 8u * 6u);
    EXPECT_FLOAT_EQ(mesh.parts[0].vertices[2].position.x, -200 + 16);  // corners keep their size
}

}  // namespace
}  // namespace platform::ui::test
