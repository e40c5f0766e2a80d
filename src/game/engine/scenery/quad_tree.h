// A region quadtree over points on the ground plane: it files each item by its (x, z) position and lists the items
// that lie in a rectangle.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/maths.h"

namespace Tessarine::Game::KVEngine {

struct IQuadTreeObject {
    virtual ~IQuadTreeObject() = default;
    virtual platform::Vec2 GetPosition() const = 0;  // x and z
};

// x and y are the minimum corner. Containment is half-open, so four children partition their parent.
struct QuadRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    bool Contains(platform::Vec2 zPoint) const {
        return x <= zPoint.x && zPoint.x < x + width && y <= zPoint.y && zPoint.y < y + height;
    }
};

// T is a pointer to an IQuadTreeObject.
template <class T>
class QuadTree {
public:
    QuadTree(int zMaxSize, QuadRect zBounds) : m_maxObjectCount(zMaxSize), m_bounds(zBounds) {
        m_storedObjects.reserve(zMaxSize);
    }

    void Insert(T zObject) {
        if (IsSplit()) {
            const int cell = GetCellToInsertObject(zObject->GetPosition());
            if (cell >= 0) cells[cell]->Insert(zObject);
            return;
        }
        m_storedObjects.push_back(zObject);
        // Below a last size a node keeps what it is given, so that many items at one point cannot split forever.
        if (std::ssize(m_storedObjects) <= m_maxObjectCount || m_bounds.width < SMALLEST_CELL) return;
        const float halfWidth = m_bounds.width / 2, halfHeight = m_bounds.height / 2;
        const std::array<platform::Vec2, 4> corners = {{{m_bounds.x + halfWidth, m_bounds.y},
                                                        {m_bounds.x, m_bounds.y},
                                                        {m_bounds.x, m_bounds.y + halfHeight},
                                                        {m_bounds.x + halfWidth, m_bounds.y + halfHeight}}};
        for (int i = 0; i < 4; ++i) {
            cells[i] = std::make_unique<QuadTree>(m_maxObjectCount,
                                                  QuadRect{corners[i].x, corners[i].y, halfWidth, halfHeight});
        }
        for (auto item = m_storedObjects.rbegin(); item != m_storedObjects.rend(); ++item) {
            const int cell = GetCellToInsertObject((*item)->GetPosition());
            if (cell >= 0) cells[cell]->Insert(*item);
        }
        m_storedObjects.clear();
    }

    // Uses the item's current position: remove an item before moving it. Once the four cells of a node are leaves
    // that hold no more than the node may, they fold back into it, so that a tree whose items move on along the road
    // keeps only the cells around them instead of every cell it ever split.
    void Remove(T zObject) {
        if (!ContainsLocation(zObject->GetPosition())) return;
        std::erase(m_storedObjects, zObject);
        if (!IsSplit()) return;
        size_t below = 0;
        bool leaves = true;
        for (auto& cell : cells) {
            cell->Remove(zObject);
            leaves = leaves && !cell->IsSplit();
            below += cell->StoredCount();
        }
        if (!leaves || std::ssize(m_storedObjects) + static_cast<std::ptrdiff_t>(below) > m_maxObjectCount) return;
        for (auto& cell : cells) {
            m_storedObjects.insert(m_storedObjects.end(), cell->m_storedObjects.begin(), cell->m_storedObjects.end());
            cell.reset();
        }
    }

    // Null when the area misses this node altogether.
    std::unique_ptr<std::vector<T>> RetrieveObjectsInArea(const QuadRect& zArea) const {
        if (!rectOverlap(m_bounds, zArea)) return nullptr;
        auto found = std::make_unique<std::vector<T>>();
        for (const T& item : m_storedObjects) {
            if (zArea.Contains(item->GetPosition())) found->push_back(item);
        }
        if (IsSplit()) {
            for (const auto& cell : cells) {
                if (auto inCell = cell->RetrieveObjectsInArea(zArea))
                    found->insert(found->end(), inCell->begin(), inCell->end());
            }
        }
        return found;
    }

    void Clear() {
        m_storedObjects.clear();
        for (auto& cell : cells) cell.reset();
    }

    bool ContainsLocation(platform::Vec2 zLocation) const { return m_bounds.Contains(zLocation); }
    int GetCellToInsertObject(platform::Vec2 zLocation) const {
        for (int i = 0; i < 4; ++i) {
            if (cells[i] && cells[i]->ContainsLocation(zLocation)) return i;
        }
        return -1;
    }
    static bool valueInRange(float zValue, float zMin, float zMax) { return zMin <= zValue && zValue <= zMax; }
    // Touching edges count as overlapping.
    static bool rectOverlap(const QuadRect& zA, const QuadRect& zB) {
        const bool xOverlap = valueInRange(zA.x, zB.x, zB.x + zB.width) || valueInRange(zB.x, zA.x, zA.x + zA.width);
        const bool yOverlap = valueInRange(zA.y, zB.y, zB.y + zB.height) || valueInRange(zB.y, zA.y, zA.y + zA.height);
        return xOverlap && yOverlap;
    }

    bool IsSplit() const { return cells[0] != nullptr; }
    size_t StoredCount() const { return m_storedObjects.size(); }
    // This node and every cell below it.
    int NodeCount() const {
        int count = 1;
        if (IsSplit()) {
            for (const auto& cell : cells) count += cell->NodeCount();
        }
        return count;
    }
    const QuadTree* Cell(int zIndex) const { return cells[zIndex].get(); }

private:
    static constexpr float SMALLEST_CELL = 0.5f;  // metres

    int m_maxObjectCount;
    std::vector<T> m_storedObjects;
    QuadRect m_bounds;
    std::array<std::unique_ptr<QuadTree>, 4> cells;
};

}  // namespace Tessarine::Game::KVEngine
