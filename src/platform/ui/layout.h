// Automatic layout: rows, columns and grids that place and size their children, and elements that state their sizes.
#pragma once

#include "platform/ui/rect_transform.h"

namespace platform::ui {

// Overrides the sizes that a child reports to its layout group; a negative value leaves that one alone.
class LayoutElement final : public Component {
public:
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;  // shares of the space left over once every child has its preferred size
    float flexibleHeight = -1.0f;
    bool ignoreLayout = false;  // the groups above neither place nor count this node
};

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Where children that do not fill the group sit within it.
using eChildAlignment = eAlignment;

// The sizes along one axis that an element asks for.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};
// What zNode reports along an axis (0 = width, 1 = height), from its layout element, layout group and graphic.
LayoutSizes SizesOf(Node& zNode, int zAxis);

class LayoutGroup : public Component {
public:
    Padding padding;
    eChildAlignment childAlignment = eChildAlignment::upperLeft;

    // Sizes that the group asks for along an axis, from its children.
    virtual LayoutSizes Measure(int zAxis) = 0;
    // Places and sizes the children along an axis, within the group's rectangle.
    virtual void Arrange(int zAxis) = 0;

    // The group running on zNode, if there is one; the layout pass asks this of every node, every frame.
    static LayoutGroup* RunningOn(const Node& zNode);
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The children that take part: active and not ignoring layout.
    std::vector<RectTransform*> LayoutChildren() const;
    float AlignmentAlong(int zAxis) const;  // 0 at the left or top, 1 at the right or bottom
    void Place(RectTransform& zChild, int zAxis, float zStart, float zSize) const;  // zStart from the left or top
};

// A row (horizontal) or column (vertical) of children.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // Whether the group sets its children's width and height, or only places them.
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    // Whether the children share out the space left over by their flexible sizes.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    LayoutSizes Measure(int zAxis) override;
    void Arrange(int zAxis) override;

protected:
    explicit LinearLayoutGroup(int zMainAxis) : m_mainAxis(zMainAxis) {}

private:
    int m_mainAxis;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

// Cells of one size, filled row by row from the top left (or column by column).
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class eConstraint { flexible, fixedColumnCount, fixedRowCount };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    bool fillsColumnsFirst = false;
    eConstraint constraint = eConstraint::flexible;
    int constraintCount = 2;

    LayoutSizes Measure(int zAxis) override;
    void Arrange(int zAxis) override;

private:
    // Columns and rows for zCount children within a width of zWidth.
    glm::ivec2 CellCounts(int zCount, float zWidth) const;
};

// Sizes its own element along each axis to its content: its layout group's, or its graphic's, preferred or minimum
// size.
class ContentSizeFitter final : public Component {
public:
    enum class eFit { unconstrained, minSize, preferredSize };
    eFit horizontal = eFit::unconstrained;
    eFit vertical = eFit::unconstrained;

    void OnEnable() override;
    void OnDisable() override;
};

// Runs the whole layout under zRoot: widths first, from the leaves up and then the top down, then heights the same way.
void LayOut(Node& zRoot);

}  // namespace platform::ui
