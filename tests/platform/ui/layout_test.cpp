#include "platform/ui/layout.h"

#include "platform/scene/node.h"
#include "ui_fixture.h"

namespace platform::ui::test {
namespace {

using LayoutTest = UiFixture;

void ExpectRect(const RectTransform& zRect, Rect zExpected) {
    const Rect actual{zRect.LocalToCanvas(zRect.LocalRect().min), zRect.LocalToCanvas(zRect.LocalRect().max)};
    EXPECT_NEAR(actual.min.x, zExpected.min.x, 0.01f);
    EXPECT_NEAR(actual.min.y, zExpected.min.y, 0.01f);
    EXPECT_NEAR(actual.max.x, zExpected.max.x, 0.01f);
    EXPECT_NEAR(actual.max.y, zExpected.max.y, 0.01f);
}

TEST_F(LayoutTest, AnchorsPivotsAndScreenConversions) {
    // The canvas is 2048 high and 1152 wide at 9:16.
    EXPECT_FLOAT_EQ(UiScreen::CanvasWidth(), 1152.0f);
    Node& panel = AddElement(canvasNode, "Panel");
    RectOf(panel).Stretch(100, 200, 52, 48);
    ExpectRect(RectOf(panel), {{100, 200}, {1100, 2000}});

    // Anchored to the panel's top right, pivot at its own top right.
    Node& badge = AddElement(panel, "Badge");
    RectOf(badge).SetAnchor({1, 1}).SetPivot({1, 1}).SetSizeDelta({80, 40}).SetAnchoredPosition({-10, -20});
    ExpectRect(RectOf(badge), {{1010, 1940}, {1090, 1980}});

    // Half the panel's width, centred; z scale is ignored, and scale turns about the pivot.
    Node& bar = AddElement(panel, "Bar");
    RectOf(bar).SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f}).SetSizeDelta({0, 100});
    bar.SetLocalScale({2, 1, 0});
    ExpectRect(RectOf(bar), {{100, 1050}, {1100, 1150}});

    Vec2 local;
    ASSERT_TRUE(RectOf(badge).ScreenToLocal(Vec2(1050, 1960) * UiScreen::PixelsPerUnit(), local));
    EXPECT_NEAR(local.x, -40.0f, 0.01f);
    EXPECT_NEAR(local.y, -20.0f, 0.01f);
    const Rect screen = RectOf(badge).ScreenRect();
    EXPECT_NEAR(screen.min.x, 1010 * 0.46875f, 0.01f);
    EXPECT_NEAR(screen.max.y, 1980 * 0.46875f, 0.01f);
}

TEST_F(LayoutTest, RowsShareSpaceByMinimumPreferredAndFlexibleSizes) {
    Node& row = AddElement(canvasNode, "Row");
    RectOf(row).SetSizeDelta({1000, 200});
    auto& group = row.Add<HorizontalLayoutGroup>();
    group.padding = {10, 30, 20, 20};
    group.spacing = 20;
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpandHeight = true;
    const auto child = [&](float zPreferred, float zFlexible) -> RectTransform& {
        Node& node = AddElement(row, "Child");
        auto& element = node.Add<LayoutElement>();
        element.minWidth = 50;
        element.preferredWidth = zPreferred;
        element.flexibleWidth = zFlexible;
        return RectOf(node);
    };
    RectTransform& fixed = child(200, 0);
    RectTransform& grows = child(100, 1);
    RectTransform& growsMore = child(100, 3);
    LayOut(canvasNode);
    // 1000 less padding 40 and spacing 40 leaves 920: preferred sizes take 400, and flexibility shares 520 as 1:3.
    EXPECT_FLOAT_EQ(fixed.Size().x, 200);
    EXPECT_FLOAT_EQ(grows.Size().x, 230);
    EXPECT_FLOAT_EQ(growsMore.Size().x, 490);
    EXPECT_FLOAT_EQ(fixed.Size().y, 160);
    // Placed from the left padding, with spacing between.
    EXPECT_FLOAT_EQ(
        grows.LocalToCanvas(grows.LocalRect().min).x - RectOf(row).LocalToCanvas(RectOf(row).LocalRect().min).x,
        10 + 200 + 20);

    // Too little room: 250 is 100 above the minimums' 150, so each goes 40% of the way from minimum to preferred.
    RectOf(row).SetSizeDelta({40 + 40 + 250, 200});
    LayOut(canvasNode);
    EXPECT_FLOAT_EQ(fixed.Size().x, 50 + 150 * 0.4f);
    EXPECT_FLOAT_EQ(grows.Size().x, 50 + 50 * 0.4f);
    EXPECT_FLOAT_EQ(growsMore.Size().x, 50 + 50 * 0.4f);
}

TEST_F(LayoutTest, ColumnAlignsAndFitterSizesToContent) {
    Node& column = AddElement(canvasNode, "Column");
    RectOf(column).SetAnchor({0.5f, 1.0f}).SetPivot({0.5f, 1.0f}).SetSizeDelta({600, 10});
    auto& group = column.Add<VerticalLayoutGroup>();
    group.padding = {0, 0, 15, 5};
    group.spacing = 10;
    group.childAlignment = eChildAlignment::upperRight;
    group.controlChildHeight = true;
    auto& fitter = column.Add<ContentSizeFitter>();
    fitter.vertical = ContentSizeFitter::eFit::preferredSize;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 4; ++i) {
        Node& node = AddElement(column, "Row");
        RectOf(node).SetSizeDelta({200, 0});
        node.Add<LayoutElement>().preferredHeight = 100;
        rows.push_back(&RectOf(node));
    }
    rows[2]->GetNode().SetActive(false);
    LayOut(canvasNode);
    EXPECT_FLOAT_EQ(RectOf(column).Size().y, 15 + 3 * 100 + 2 * 10 + 5);
    // Rows keep their width and sit at the right; the third active row starts below two and their spacing.
    const float top = RectOf(column).LocalToCanvas(RectOf(column).LocalRect().max).y;
    EXPECT_FLOAT_EQ(rows[3]->LocalToCanvas(rows[3]->LocalRect().max).y, top - 15 - 2 * 110);
    EXPECT_FLOAT_EQ(rows[0]->LocalToCanvas(rows[0]->LocalRect().max).x,
                    RectOf(column).LocalToCanvas(RectOf(column).LocalRect().max).x);
    EXPECT_FLOAT_EQ(rows[0]->Size().x, 200);
}

// A group and a fitter on one node each act only while they run, and switching one off or on leaves the other alone.
TEST_F(LayoutTest, GroupAndFitterOnOneNodeRunApart) {
    Node& column = AddElement(canvasNode, "Column");
    RectOf(column).SetAnchor({0.5f, 1.0f}).SetPivot({0.5f, 1.0f}).SetSizeDelta({600, 10});
    column.Add<Image>();  // no sprite: of itself the column asks for no height
    auto& group = column.Add<VerticalLayoutGroup>();
    group.controlChildHeight = true;
    auto& fitter = column.Add<ContentSizeFitter>();
    fitter.vertical = ContentSizeFitter::eFit::preferredSize;
    std::vector<Node*> rows;
    const auto addRow = [&] {
        Node& row = AddElement(column, "Row");
        row.Add<LayoutElement>().preferredHeight = 100;
        rows.push_back(&row);
    };
    const auto top = [](Node& zNode) { return RectOf(zNode).LocalToCanvas(RectOf(zNode).LocalRect().max).y; };
    addRow();
    addRow();
    LayOut(canvasNode);
    EXPECT_FLOAT_EQ(RectOf(column).Size().y, 200);

    // The group goes on sharing the column out while the fitter is off, and the fitter takes the new row in again
    // once it is back.
    fitter.SetEnabled(false);
    addRow();
    LayOut(canvasNode);
    EXPECT_FLOAT_EQ(RectOf(column).Size().y, 200);
    EXPECT_FLOAT_EQ(RectOf(*rows[2]).Size().y, 200.0f / 3.0f);
    EXPECT_FLOAT_EQ(top(*rows[2]), top(column) - 2 * 200.0f / 3.0f);
    fitter.SetEnabled(true);
    LayOut(canvasNode);
    EXPECT_FLOAT_EQ(RectOf(column).Size().y, 300);

    // With the group off the rows keep their sizes, and the fitter sizes the column to its own graphic alone.
    group.SetEnabled(false);
    for (Node* row : rows) row->Get<LayoutElement>()->preferredHeight = 50;
    LayOut(canvasNode);
    EXPECT_FLOAT_EQ(RectOf(*rows[0]).Size().y, 100);
    EXPECT_FLOAT_EQ(RectOf(column).Size().y, 0);
    group.SetEnabled(true);
    LayOut(canvasNode);
    EXPECT_FLOAT_EQ(RectOf(*rows[0]).Size().y, 50);
    EXPECT_FLOAT_EQ(RectOf(column).Size().y, 150);

    // A node whose layout parts are all gone is laid out as a plain one.
    column.Get<ContentSizeFitter>()->SetEnabled(false);
    group.SetEnabled(false);
    RectOf(column).SetHeight(70);
    LayOut(canvasNode);
    EXPECT_FLOAT_EQ(RectOf(column).Size().y, 70);
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
    Node& grid = AddElement(canvasNode, "Grid");
    RectOf(grid).SetSizeDelta({350, 400});
    auto& group = grid.Add<GridLayoutGroup>();
    group.cellSize = {100, 80};
    group.spacing = {20, 10};
    group.padding = {10, 10, 10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&RectOf(AddElement(grid, "Cell")));
    LayOut(canvasNode);
    // 350 less padding leaves 330, which holds (330 + 20) / 120 columns: two whole ones.
    const Vec2 origin = RectOf(grid).LocalToCanvas({RectOf(grid).LocalRect().min.x, RectOf(grid).LocalRect().max.y});
    const auto topLeft = [&](int zIndex) {
        const RectTransform& cell = *cells[zIndex];
        return cell.LocalToCanvas({cell.LocalRect().min.x, cell.LocalRect().max.y}) - origin;
    };
    EXPECT_EQ(topLeft(1), Vec2(10 + 120, -10));
    EXPECT_EQ(topLeft(2), Vec2(10, -10 - 90));
    EXPECT_EQ(topLeft(4), Vec2(10, -10 - 180));
    EXPECT_EQ(cells[4]->Size(), Vec2(100, 80));
    EXPECT_FLOAT_EQ(group.Measure(1).preferred, 20 + 3 * 80 + 2 * 10);
}

}  // namespace
}  // namespace platform::ui::test
