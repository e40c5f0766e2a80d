/*
 * Exercises the quad tree that files scenery by its position on the ground. The tests fix when a
 * cell splits, which side an item on a border falls to, what area queries return, and how removal
 * finds an item. The last two use a huge area to check that the tree stays bounded with many items
 * at one point and with items that keep moving on.
 */
#include "game/engine/scenery/quad_tree.h"

#include <gmock/gmock.h>

#include <deque>

namespace Tessarine::Game::KVEngine {
namespace {

struct Point final : IQuadTreeObject {
    explicit Point(platform::Vec2 zAt) : at(zAt) {}
    platform::Vec2 GetPosition() const override { return at; }
    platform::Vec2 at;
};

// The tree stores plain pointers, while the vector owns the points. Each point has its own heap
// allocation, so the vector can grow without moving what the tree refers to.
struct QuadTreeTest : testing::Test {
    QuadTree<Point*> tree{10, {0.0f, 0.0f, 100.0f, 100.0f}};
    std::vector<std::unique_ptr<Point>> points;
    Point* Add(float zX, float zZ) {
        points.push_back(std::make_unique<Point>(platform::Vec2(zX, zZ)));
        tree.Insert(points.back().get());
        return points.back().get();
    }
};

TEST_F(QuadTreeTest, TheEleventhItemSplitsTheRootAndMovesEveryItemDown) {
    // Ten items, at x from 5 to 14, fill the root to its capacity without splitting it.
    for (int i = 0; i < 10; ++i) Add(5.0f + i, 5.0f);
    EXPECT_FALSE(tree.IsSplit());
    Add(80.0f, 80.0f);
    ASSERT_TRUE(tree.IsSplit());
    EXPECT_EQ(tree.StoredCount(), 0u);
    EXPECT_EQ(tree.Cell(1)->StoredCount(), 10u);  // the minimum corner's quarter
    EXPECT_EQ(tree.Cell(3)->StoredCount(), 1u);
}

TEST_F(QuadTreeTest, AnItemOnAnEdgeBelongsToTheNextCell) {
    for (int i = 0; i < 11; ++i) Add(10.0f, 10.0f);
    // The root spans 0 to 100, so x = 50 is the dividing line. An area's minimum edge counts as
    // inside and its maximum edge as outside: the query ending at 50 misses this point and the one
    // starting at 50 finds it.
    Point* onEdge = Add(50.0f, 10.0f);
    const auto inFirst = tree.RetrieveObjectsInArea({0.0f, 0.0f, 50.0f, 50.0f});
    EXPECT_THAT(*inFirst, testing::Not(testing::Contains(onEdge)));
    const auto touching = tree.RetrieveObjectsInArea({50.0f, 0.0f, 10.0f, 50.0f});
    EXPECT_THAT(*touching, testing::ElementsAre(onEdge));
}

TEST_F(QuadTreeTest, QueriesReportEachItemOnceAndMissOutsideAreas) {
    for (int i = 0; i < 40; ++i) Add(static_cast<float>(i * 2), static_cast<float>(i * 2));
    const auto all = tree.RetrieveObjectsInArea({0.0f, 0.0f, 100.0f, 100.0f});
    EXPECT_EQ(all->size(), 40u);
    // An area wholly outside the tree gives null and not an empty list, so callers must check
    // before dereferencing.
    EXPECT_EQ(tree.RetrieveObjectsInArea({200.0f, 200.0f, 5.0f, 5.0f}), nullptr);
}

TEST_F(QuadTreeTest, RemovingUsesTheCurrentPositionAndClearEmptiesTheTree) {
    for (int i = 0; i < 20; ++i) Add(static_cast<float>(i * 4), 20.0f);
    Point* moved = points[3].get();
    moved->at = {90.0f, 90.0f};
    // Remove searches by the position the item reports now. An item must therefore be removed
    // before it moves, or be put back at its filed position first, as happens below with (12, 20).
    tree.Remove(moved);  // looked for where it is now, so it stays where it was filed
    EXPECT_THAT(*tree.RetrieveObjectsInArea({0.0f, 0.0f, 100.0f, 100.0f}), testing::Contains(moved));
    moved->at = {12.0f, 20.0f};
    tree.Remove(moved);
    EXPECT_THAT(*tree.RetrieveObjectsInArea({0.0f, 0.0f, 100.0f, 100.0f}), testing::Not(testing::Contains(moved)));
    tree.Clear();
    EXPECT_FALSE(tree.IsSplit());
    // Inside the tree's area, finding nothing gives an empty list, unlike the null for an area
    // outside it.
    EXPECT_TRUE(tree.RetrieveObjectsInArea({0.0f, 0.0f, 100.0f, 100.0f})->empty());
}

// Splitting can never separate equal positions, so the capacity of 10 has to give way at some
// depth. All 500 items must still be found.
TEST(QuadTreeLimitTest, ManyItemsAtOnePointDoNotSplitForever) {
    QuadTree<Point*> tree(10, {-1e8f, -1e8f, 2e8f, 2e8f});
    std::vector<std::unique_ptr<Point>> points;
    for (int i = 0; i < 500; ++i) {
        points.push_back(std::make_unique<Point>(platform::Vec2(3.0f, 4.0f)));
        tree.Insert(points.back().get());
    }
    EXPECT_EQ(tree.RetrieveObjectsInArea({0.0f, 0.0f, 10.0f, 10.0f})->size(), 500u);
}

// Scenery is filed ahead of the car and taken out behind it, for as long as the drive lasts: the cells left behind
// must fold away, or the tree grows with the distance driven.
TEST(QuadTreeLimitTest, ItemsMovingOnAlongTheRoadKeepTheTreeSmall) {
    QuadTree<Point*> tree(10, {-1e8f, -1e8f, 2e8f, 2e8f});
    std::deque<std::unique_ptr<Point>> window;
    int nodesEarly = 0;
    for (int step = 0; step < 4000; ++step) {
        const float ahead = static_cast<float>(step) * 7.0f;
        window.push_back(std::make_unique<Point>(platform::Vec2(step % 2 ? -12.0f : 12.0f, ahead)));
        tree.Insert(window.back().get());
        if (window.size() > 60) {
            // The item leaves the tree before the deque destroys it, because the tree holds only a
            // pointer and Remove asks the item for its position.
            tree.Remove(window.front().get());
            window.pop_front();
        }
        // By step 400 the window has long held its 60 items, so this count stands for a steady
        // drive to compare the end with.
        if (step == 400) nodesEarly = tree.NodeCount();
    }
    EXPECT_EQ(tree.RetrieveObjectsInArea({-1e8f, -1e8f, 2e8f, 2e8f})->size(), window.size());
    EXPECT_LE(tree.NodeCount(), 2 * nodesEarly);
    for (auto& point : window) tree.Remove(point.get());
    // Once the last item is gone, all splits must have folded back and only the root remains.
    EXPECT_EQ(tree.NodeCount(), 1);
}

}  // namespace
}  // namespace Tessarine::Game::KVEngine
