/*
 * Sizes and places the interface elements under a root, one axis at a time. Groups and fitters
 * enter themselves in a table keyed by node when enabled and leave it when disabled, and LayOut
 * walks the tree once to pick out the active nodes found there. At each of these a fitter first
 * sets the node's own size, then the group divides that size among its children. SizesOf and the
 * groups' Measure call each other down the tree, so a request is worked out afresh from the
 * descendants. Widths are finished before heights, because a grid's row count depends on its
 * width.
 */
#include "platform/ui/layout.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/scene/node.h"
#include "platform/ui/graphic.h"

namespace platform::ui {

namespace {

float Total(const Padding& zPadding, int zAxis) {
    return zAxis == 0 ? zPadding.left + zPadding.right : zPadding.top + zPadding.bottom;
}

float Start(const Padding& zPadding, int zAxis) { return zAxis == 0 ? zPadding.left : zPadding.top; }

// What the layout pass does on a node: most nodes hold neither a group nor a fitter, and one look-up tells.
struct LayoutRoles {
    LayoutGroup* group = nullptr;  // the first to run there
    // A count, not a pointer, as a node may hold several fitters; it must match their enables and
    // disables for the entry to be dropped at the right time.
    int runningFitters = 0;
};

// Never destroyed, as nodes that outlive the program's statics may still let go of their groups.
std::unordered_map<const Node*, LayoutRoles>& RunningRoles() {
    static auto* s_roles = new std::unordered_map<const Node*, LayoutRoles>();
    return *s_roles;
}

// Keeps the rule that an entry exists only while a node has a role, since CollectActing tests mere
// presence. The iterator may be invalid afterwards, so callers do this last.
void ForgetIfIdle(std::unordered_map<const Node*, LayoutRoles>::iterator zFound) {
    if (!zFound->second.group && zFound->second.runningFitters == 0) RunningRoles().erase(zFound);
}

// The active nodes under zNode, itself included, that hold a running group or fitter, parents before children.
void CollectActing(Node& zNode, std::vector<Node*>& oActing) {
    // An inactive node hides its whole subtree from the pass.
    if (!zNode.IsActive()) return;
    // A node goes in ahead of its children because arranging a child reads the size its parent has
    // just given it.
    if (RunningRoles().contains(&zNode)) oActing.push_back(&zNode);
    for (int i = 0; i < zNode.ChildCount(); ++i) CollectActing(zNode.Child(i), oActing);
}

void Arrange(Node& zNode, int zAxis) {
    // Looked up again for each axis, so a node that has lost its roles since the walk is passed
    // over.
    const auto found = RunningRoles().find(&zNode);
    if (found == RunningRoles().end()) return;
    LayoutGroup* group = found->second.group;
    // The node's first fitter decides, while it runs.
    const auto* fitter = found->second.runningFitters > 0 ? zNode.Get<ContentSizeFitter>() : nullptr;
    // The count covers all the node's fitters, so the one that Get returns must still be asked
    // whether it runs itself.
    if (fitter && fitter->IsRunning()) {
        const auto fit = zAxis == 0 ? fitter->horizontal : fitter->vertical;
        if (fit != ContentSizeFitter::eFit::unconstrained) {
            const LayoutSizes sizes = SizesOf(zNode, zAxis);
            RectTransform& rect = RectOf(zNode);
            // SetSize takes both axes, so the other one is read and written back: 300 by 40 with a
            // preferred width of 180 becomes 180 by 40.
            Vec2 size = rect.Size();
            size[zAxis] = fit == ContentSizeFitter::eFit::minSize ? sizes.min : sizes.preferred;
            rect.SetSize(size);
            group = LayoutGroup::RunningOn(zNode);  // measuring runs other code, which may have changed the table
        }
    }
    // Comes after the fitter, as the group shares out the node's size as it now stands.
    if (group) group->Arrange(zAxis);
}

}  // namespace

LayoutGroup* LayoutGroup::RunningOn(const Node& zNode) {
    // A find rather than an index, so that asking about a node adds no empty entry to the table.
    const auto found = RunningRoles().find(&zNode);
    return found == RunningRoles().end() ? nullptr : found->second.group;
}

void LayoutGroup::OnEnable() {
    LayoutRoles& roles = RunningRoles()[&GetNode()];
    // A second group enabled on the same node leaves the first in charge.
    if (!roles.group) roles.group = this;
}

void LayoutGroup::OnDisable() {
    const auto found = RunningRoles().find(&GetNode());
    // A group that never held the slot must not clear it for the one that does.
    if (found == RunningRoles().end() || found->second.group != this) return;
    found->second.group = nullptr;
    ForgetIfIdle(found);
}

void ContentSizeFitter::OnEnable() { ++RunningRoles()[&GetNode()].runningFitters; }

void ContentSizeFitter::OnDisable() {
    const auto found = RunningRoles().find(&GetNode());
    if (found == RunningRoles().end()) return;
    --found->second.runningFitters;
    ForgetIfIdle(found);
}

// The sources are taken in order: a running group, or the graphics if there is none, and then the
// layout element's overrides on top.
LayoutSizes SizesOf(Node& zNode, int zAxis) {
    LayoutSizes sizes;
    if (LayoutGroup* group = LayoutGroup::RunningOn(zNode)) {
        sizes = group->Measure(zAxis);
    } else {
        for (const auto& component : zNode.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsRunning()) continue;
            const float preferred = zAxis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
            // Several graphics on one node do not add up; the largest wish wins. Their minimum and
            // flexible sizes stay at zero.
            sizes.preferred = std::max(sizes.preferred, preferred);
        }
    }
    if (const LayoutElement* element = zNode.Get<LayoutElement>()) {
        const float min = zAxis == 0 ? element->minWidth : element->minHeight;
        const float preferred = zAxis == 0 ? element->preferredWidth : element->preferredHeight;
        const float flexible = zAxis == 0 ? element->flexibleWidth : element->flexibleHeight;
        // Zero is a real override here: a flexible size of 0 cancels the one a group reported.
        if (min >= 0.0f) sizes.min = min;
        if (preferred >= 0.0f) sizes.preferred = preferred;
        if (flexible >= 0.0f) sizes.flexible = flexible;
    }
    // A minimum of 120 over a graphic that prefers 80 gives a preferred size of 120. Linear groups
    // count on preferred never being below the minimum when they blend between the two.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

// Measure and Arrange both start from this list, so they agree on which children count. Its order
// is the node's child order, which decides the places.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const Node& node = GetNode();
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        const LayoutElement* element = child.Get<LayoutElement>();
        if (!child.IsActive() || (element && element->ignoreLayout)) continue;
        // RectOf adds a RectTransform where there is none, so a plain child node becomes an
        // element by being laid out.
        children.push_back(&RectOf(child));
    }
    return children;
}

float LayoutGroup::AlignmentAlong(int zAxis) const {
    // The steps 0, 1 and 2 become 0, 0.5 and 1. For middleRight, index 5, that is 1 across (5 % 3
    // = 2) and 0.5 down (5 / 3 = 1).
    return 0.5f * static_cast<float>(AlignmentStep(childAlignment, zAxis));
}

void LayoutGroup::Place(RectTransform& zChild, int zAxis, float zStart, float zSize) const {
    Vec2 anchorMin = zChild.AnchorMin();
    Vec2 anchorMax = zChild.AnchorMax();
    // Both anchors go to the same edge, left or top, so the parent's span drops out and the size
    // delta set below is the child's size itself.
    anchorMin[zAxis] = anchorMax[zAxis] = zAxis == 0 ? 0.0f : 1.0f;
    zChild.SetAnchors(anchorMin, anchorMax);
    Vec2 sizeDelta = zChild.SizeDelta();
    sizeDelta[zAxis] = zSize;
    zChild.SetSizeDelta(sizeDelta);
    Vec2 position = zChild.AnchoredPosition();
    const float pivot = zChild.Pivot()[zAxis];
    // Anchored y grows upwards from the top edge, hence the minus signs. With start 10, size 40
    // and pivot 0.25, x is 10 + 10 = 20 and y is -10 - 30 = -40.
    position[zAxis] = zAxis == 0 ? zStart + zSize * pivot : -zStart - zSize * (1.0f - pivot);
    zChild.SetAnchoredPosition(position);
}

namespace {

// A child's sizes as a linear group sees them: its own rectangle when the group does not control its size.
LayoutSizes ChildSizes(RectTransform& zChild, int zAxis, bool zControls, bool zForceExpand) {
    LayoutSizes sizes;
    if (zControls) {
        sizes = SizesOf(zChild.GetNode(), zAxis);
    } else {
        // With the minimum equal to the preferred size, a child that the group does not control is
        // never squeezed.
        sizes.min = sizes.preferred = zChild.Size()[zAxis];
        sizes.flexible = 0.0f;
    }
    // Forcing gives a child at least one share; a child that asks for 3 keeps its 3.
    if (zForceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

}  // namespace

// Sizes add up along the main axis, while across it the largest child decides. In a row, children
// of 50, 70 and 30 with spacing 10 and padding 5 on each side ask for 150 + 20 + 10 = 180.
LayoutSizes LinearLayoutGroup::Measure(int zAxis) {
    const bool controls = zAxis == 0 ? controlChildWidth : controlChildHeight;
    const bool expands = zAxis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const auto children = LayoutChildren();
    LayoutSizes total;
    for (RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, zAxis, controls, expands);
        if (zAxis == m_mainAxis) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    // Without the check for an empty list, the unsigned size() - 1 would wrap round to a huge
    // number of gaps.
    const float gaps = zAxis == m_mainAxis && !children.empty() ? spacing * static_cast<float>(children.size() - 1) : 0;
    total.min += Total(padding, zAxis) + gaps;
    total.preferred += Total(padding, zAxis) + gaps;
    return total;
}

void LinearLayoutGroup::Arrange(int zAxis) {
    const bool controls = zAxis == 0 ? controlChildWidth : controlChildHeight;
    const bool expands = zAxis == 0 ? childForceExpandWidth : childForceExpandHeight;
    auto children = LayoutChildren();
    // Only the order turns round; the alignment and the starting edge stay as they were.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const float available = RectOf(GetNode()).Size()[zAxis] - Total(padding, zAxis);
    const float alignment = AlignmentAlong(zAxis);

    // Across the main axis the children do not compete, so each is fitted to the whole available
    // size alone.
    if (zAxis != m_mainAxis) {
        for (RectTransform* child : children) {
            const LayoutSizes sizes = ChildSizes(*child, zAxis, controls, expands);
            // A flexible child fills the space and others stop at their preferred size, but the
            // minimum wins over both. With 100 available, a preferred 140 gives 100, and a minimum
            // of 120 gives 120 and sticks out.
            const float size =
                controls ? std::max(sizes.min, std::min(available, sizes.flexible > 0.0f ? available : sizes.preferred))
                         : sizes.preferred;
            Place(*child, zAxis, Start(padding, zAxis) + (available - size) * alignment, size);
        }
        return;
    }

    std::vector<LayoutSizes> sizes;
    LayoutSizes sum;
    for (RectTransform* child : children) {
        sizes.push_back(ChildSizes(*child, zAxis, controls, expands));
        sum.min += sizes.back().min;
        sum.preferred += sizes.back().preferred;
        sum.flexible += sizes.back().flexible;
    }
    const float gaps = children.empty() ? 0.0f : spacing * static_cast<float>(children.size() - 1);
    const float room = available - gaps;
    // From each child's minimum towards its preferred size, then the rest shared by flexibility.
    const float towardsPreferred =
        sum.preferred > sum.min ? Clamp01((room - sum.min) / (sum.preferred - sum.min)) : 1.0f;
    // Nothing is spare until every child can have its preferred size, so squeezing and stretching
    // never happen together.
    const float spare = std::max(0.0f, room - sum.preferred);
    // With 80 spare and flexible sizes of 1 and 3, a share is 20 and the children gain 20 and 60.
    const float perFlexible = sum.flexible > 0.0f ? spare / sum.flexible : 0.0f;
    float used = gaps;
    std::vector<float> slots;
    std::vector<float> childSizes;
    for (const LayoutSizes& child : sizes) {
        // Two children with minimum 20 and preferred 60 in a room of 80 are (80 - 40) / (120 - 40)
        // = 0.5 of the way, so each gets 40. Below the summed minimums the factor stays 0 and the
        // children overflow.
        const float size = glm::mix(child.min, child.preferred, towardsPreferred);
        const float slot = size + child.flexible * perFlexible;
        slots.push_back(slot);
        // A child that is not controlled keeps its size even when its slot has grown.
        childSizes.push_back(controls ? slot : child.preferred);
        used += slot;
    }
    // Flexible slots already use up the spare room, so only a rigid row is shifted as a block. The
    // inner max keeps a row that is too long starting at the padding.
    float position =
        Start(padding, zAxis) + (sum.flexible > 0.0f ? 0.0f : std::max(0.0f, available - used) * alignment);
    for (size_t i = 0; i < children.size(); ++i) {
        // Aligns the child within its own slot: a child of 60 in a slot of 100 moves 40 at
        // alignment 1. Controlled children fill their slot and do not move.
        Place(*children[i], zAxis, position + (slots[i] - childSizes[i]) * alignment, childSizes[i]);
        position += slots[i] + spacing;
    }
}

glm::ivec2 GridLayoutGroup::CellCounts(int zCount, float zWidth) const {
    int columns = 1;
    if (constraint == eConstraint::fixedColumnCount) {
        columns = std::max(1, constraintCount);
    } else if (constraint == eConstraint::fixedRowCount) {
        // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        columns = std::max(1, (zCount + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
    } else {
        // The last column needs no gap, so one spacing is added to the width before dividing. A
        // width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3; the small extra keeps
        // rounding from losing that third column.
        columns = std::max(1, static_cast<int>(std::floor((zWidth - Total(padding, 0) + spacing.x + 0.001f) /
                                                          (cellSize.x + spacing.x))));
    }
    // No more columns than children, yet at least one, which also keeps the division below from
    // being by zero.
    columns = std::min(columns, std::max(1, zCount));
    const int rows = std::max(1, (zCount + columns - 1) / columns);
    return {columns, rows};
}

LayoutSizes GridLayoutGroup::Measure(int zAxis) {
    const int count = static_cast<int>(LayoutChildren().size());
    int cells = 1;
    if (zAxis == 0) {
        // A flexible grid asks for a roughly square block: 7 children give 3 columns. The other
        // constraints ignore the width, so 0 will do.
        cells = constraint == eConstraint::flexible ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))))
                                                    : CellCounts(count, 0.0f).x;
    } else {
        // Reads the width already set in the horizontal pass, so measuring height before that
        // would count rows for an old width.
        cells = CellCounts(count, RectOf(GetNode()).Size().x).y;
    }
    cells = std::max(cells, 1);
    const float size = Total(padding, zAxis) + cellSize[zAxis] * static_cast<float>(cells) +
                       spacing[zAxis] * static_cast<float>(cells - 1);
    // A flexible grid can shrink to a single column, whereas a fixed one cannot go below its full
    // size.
    const float min = zAxis == 0 && constraint == eConstraint::flexible ? Total(padding, 0) + cellSize.x : size;
    return {min, size, 0.0f};
}

void GridLayoutGroup::Arrange(int zAxis) {
    const auto children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    const Vec2 size = RectOf(GetNode()).Size();
    const glm::ivec2 counts = CellCounts(count, size.x);
    const int cells = zAxis == 0 ? counts.x : counts.y;
    const float block = cellSize[zAxis] * static_cast<float>(cells) + spacing[zAxis] * static_cast<float>(cells - 1);
    const float available = size[zAxis] - Total(padding, zAxis);
    // The block of cells is aligned as a whole, so a last row that is not full still starts at the
    // block's left edge.
    const float start = Start(padding, zAxis) + (available - block) * AlignmentAlong(zAxis);
    for (int i = 0; i < count; ++i) {
        // With 3 columns and 2 rows, child 4 falls in column 1, row 1 when filling by rows, and in
        // column 2, row 0 when filling by columns.
        const int column = fillsColumnsFirst ? i / counts.y : i % counts.x;
        const int row = fillsColumnsFirst ? i % counts.y : i / counts.x;
        const int cell = zAxis == 0 ? column : row;
        Place(*children[i], zAxis, start + static_cast<float>(cell) * (cellSize[zAxis] + spacing[zAxis]),
              cellSize[zAxis]);
    }
}

void LayOut(Node& zRoot) {
    // The pass sizes and places elements but shows, hides and moves none, so one walk finds the nodes for both axes.
    std::vector<Node*> acting;
    CollectActing(zRoot, acting);
    for (int axis = 0; axis < 2; ++axis) {
        for (Node* node : acting) Arrange(*node, axis);
    }
}

}  // namespace platform::ui
