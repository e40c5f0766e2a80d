/*
 * Lays out the running canvases and turns each one's node tree into batches of triangles, in sort
 * order. Layout comes first, because drawing reads the rectangles it sets. A walk then visits each
 * node before its children, carrying alpha, clip and mask depth on a stack that is undone on the
 * way back. The functions at the end climb from a node through its parents to tell which groups
 * and masks apply to it.
 */
#include "platform/ui/canvas.h"

#include <utility>

#include "platform/scene/node.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"

namespace platform::ui {

namespace {

bool IsAtOrBelow(const Node& zNode, const Node& zAncestor) {
    for (const Node* node = &zNode; node; node = node->Parent()) {
        if (node == &zAncestor) return true;
    }
    return false;
}

struct ScreenState {
    Vec2 pixels{540.0f, 960.0f};
    float dpi = 160.0f;
};
ScreenState s_screen;

std::vector<Canvas*> s_canvases;  // running ones, in the order they were enabled

// The canvas being walked does not count as another, so its own root passes. A nested canvas is
// left out because it is drawn on its own.
bool IsOtherCanvas(const Node& zNode, const Canvas& zCanvas) {
    const Canvas* own = zNode.Get<Canvas>();
    return own && own != &zCanvas;
}

// Walks a canvas's tree in drawing order, skipping hidden nodes and the trees of other canvases.
template <class Enter, class Leave>
void WalkCanvas(Node& zNode, const Canvas& zCanvas, const Enter& zEnter, const Leave& zLeave) {
    if (!zNode.IsActive() || IsOtherCanvas(zNode, zCanvas)) return;
    zEnter(zNode);
    for (int i = 0; i < zNode.ChildCount(); ++i) WalkCanvas(zNode.Child(i), zCanvas, zEnter, zLeave);
    // Runs exactly once for every node entered, which keeps stacks pushed in zEnter and popped
    // here in balance.
    zLeave(zNode);
}

// Returns x, y, width and height. A rectangle from (-10, 20) to (50, 60) becomes (0, 20, 50, 40);
// one from x -10 to -5 has nothing left on screen and gets the sliver width.
Vec4 ToScissor(const Rect& zPixels) {
    const Rect rect{glm::max(zPixels.min, Vec2(0.0f)), glm::max(zPixels.max, zPixels.min)};
    // A clip of zero width would mean none, so an empty one keeps a sliver that covers no pixel centre.
    const float width = std::max(rect.Width(), 0.001f);
    return {rect.min.x, rect.min.y, width, std::max(rect.Height(), 0.0f)};
}

class ListWriter {
public:
    explicit ListWriter(DrawList2D& zList) : m_list(zList) {}

    void Write(const Mesh2D& zMesh, const Mat4& zMatrix, Vec4 zClip, int zMaskDepth, bool zWrites, bool zClears) {
        for (const Mesh2D::Part& part : zMesh.parts) {
            if (part.indices.empty()) continue;
            const auto first = static_cast<uint32_t>(m_list.vertices.size());
            for (const Vertex2D& vertex : part.vertices) {
                // Positions are stored in canvas units, so parts from nodes with different
                // matrices can share a batch.
                m_list.vertices.push_back({Vec2(zMatrix * Vec4(vertex.position, 0.0f, 1.0f)), vertex.uv, vertex.color});
            }
            const auto firstIndex = static_cast<uint32_t>(m_list.indices.size());
            // Part indices start at 0 and are shifted past the vertices already in the list: after
            // 4 vertices, index 0 becomes 4.
            for (const uint32_t index : part.indices) m_list.indices.push_back(first + index);
            const auto count = static_cast<uint32_t>(part.indices.size());
            Batch2D* last = m_list.batches.empty() ? nullptr : &m_list.batches.back();
            // Only the last batch is considered, since joining an earlier one would change the
            // drawing order. Batches that write or clear a mask stay separate because what follows
            // depends on them.
            if (last && !zWrites && !zClears && !last->writesMask && !last->clearsMask &&
                last->texture == part.texture && last->isGlyphs == part.isGlyphs && last->clip == zClip &&
                last->maskDepth == zMaskDepth) {
                // The new indices directly follow those of the last batch, so raising its count is
                // enough to include them.
                last->indexCount += count;
                continue;
            }
            Batch2D batch;
            batch.texture = part.texture;
            batch.isGlyphs = part.isGlyphs;
            batch.firstIndex = firstIndex;
            batch.indexCount = count;
            batch.clip = zClip;
            batch.maskDepth = zMaskDepth;
            batch.writesMask = zWrites;
            batch.clearsMask = zClears;
            m_list.batches.push_back(std::move(batch));
        }
    }

private:
    DrawList2D& m_list;
};

}  // namespace

// The height must not be zero, as the canvas width is divided by it.
void UiScreen::Set(int zWidthPixels, int zHeightPixels, float zDpi) {
    s_screen.pixels = {static_cast<float>(zWidthPixels), static_cast<float>(zHeightPixels)};
    s_screen.dpi = zDpi;
}

Vec2 UiScreen::Pixels() { return s_screen.pixels; }
float UiScreen::Dpi() { return s_screen.dpi; }
// At 540 by 960 pixels this gives 2048 * 540 / 960 = 1152 units, and one unit covers 960 / 2048 =
// 0.46875 pixels.
float UiScreen::CanvasWidth() { return CANVAS_HEIGHT * s_screen.pixels.x / s_screen.pixels.y; }
float UiScreen::PixelsPerUnit() { return s_screen.pixels.y / CANVAS_HEIGHT; }

void Canvas::OnEnable() { s_canvases.push_back(this); }

// The list holds plain pointers, so a canvas has to leave it here before it is destroyed.
void Canvas::OnDisable() { std::erase(s_canvases, this); }

std::vector<Canvas*> Canvas::AllInOrder() {
    std::vector<Canvas*> all = s_canvases;
    // The stable sort keeps the enabling order among equal sort orders, so a canvas that is
    // enabled again moves behind its equals.
    std::stable_sort(all.begin(), all.end(), [](const Canvas* zLeft, const Canvas* zRight) {
        return zLeft->m_sortOrder < zRight->m_sortOrder;
    });
    return all;
}

void Canvas::UpdateAllLayouts() {
    // A copy: a scroll's listeners may show or hide others.
    const std::vector<ScrollRect*> scrolls = ScrollRect::AllRunning();
    for (Canvas* canvas : AllInOrder()) {
        Node& root = canvas->GetNode();
        // Only a canvas with no other above it starts a layout; a nested one belongs to the tree
        // of the outer canvas.
        if (!root.Parent() || !root.Parent()->GetInParents<Canvas>()) LayOut(root);
        for (ScrollRect* scroll : scrolls) {
            // Whether it runs is asked again here, because a listener called earlier in the loop
            // may have stopped this scroll.
            if (scroll->IsRunning() && IsAtOrBelow(scroll->GetNode(), root)) scroll->AfterLayout();
        }
    }
}

std::vector<Graphic*> Canvas::GraphicsInOrder() const {
    std::vector<Graphic*> graphics;
    WalkCanvas(
        GetNode(), *this,
        [&](Node& zNode) {
            for (const auto& component : zNode.Components()) {
                if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsRunning()) {
                    graphics.push_back(graphic);
                }
            }
        },
        [](Node&) {});
    return graphics;
}

void Canvas::BuildDrawList(DrawList2D& zList) {
    zList.Clear();
    zList.projection = glm::ortho(0.0f, UiScreen::CanvasWidth(), 0.0f, UiScreen::CANVAS_HEIGHT, -1.0f, 1.0f);
    ListWriter writer(zList);

    // What a node hands down to its children; the top of the stack belongs to the node being
    // visited.
    struct Level {
        float alpha;
        std::optional<Rect> clip;  // in target pixels
        int maskDepth;
    };
    // The starting alpha is taken from the parent, since the canvas's own group is multiplied in
    // when the walk enters its node. Taking it from the canvas itself would apply that group
    // twice.
    const Node* above = GetNode().Parent();
    std::vector<Level> levels{{above ? CanvasGroup::AlphaAt(*above) : 1.0f, std::nullopt, 0}};
    struct OpenMask {
        const Node* node;
        Mesh2D mesh;
        Mat4 matrix;
        Vec4 clip;
        int depth;
    };
    std::vector<OpenMask> masks;

    const auto clipOf = [](const Level& zLevel) { return zLevel.clip ? ToScissor(*zLevel.clip) : Vec4(0.0f); };
    WalkCanvas(
        GetNode(), *this,
        [&](Node& zNode) {
            Level level = levels.back();
            if (const CanvasGroup* group = zNode.Get<CanvasGroup>()) {
                // A group of 0.5 under an inherited 0.5 gives 0.25, or 0.5 when it ignores its
                // parents.
                level.alpha = (group->IgnoresParentGroups() ? 1.0f : level.alpha) * group->Alpha();
            }
            const RectTransform* rect = zNode.Get<RectTransform>();
            const Mat4 matrix = rect ? rect->CanvasMatrix() : Mat4{};
            const Color tint = WithAlpha(WHITE, level.alpha);
            const Mask* mask = zNode.Get<Mask>();
            // What lies wholly outside the scissor costs the device vertices and shows nothing.
            const bool isClippedAway = level.clip && rect && rect->ScreenRect().Intersect(*level.clip).IsEmpty();
            for (const auto& component : zNode.Components()) {
                // A mask is still built when clipped away. Its children are visited regardless,
                // and without the open mask they would be drawn as if unmasked.
                if (isClippedAway && !mask) break;
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (!graphic || !graphic->IsRunning()) continue;
                Mesh2D mesh;
                graphic->Build(mesh, tint);
                // The first running graphic opens the mask; further ones on the same node are
                // passed over.
                if (mask && !masks.empty() && masks.back().node == &zNode) continue;
                if (mask) {
                    writer.Write(mesh, matrix, clipOf(level), level.maskDepth, true, false);
                    // The shape is written even at alpha 0, because it still limits the children;
                    // only the visible drawing is skipped.
                    if (mask->ShowsGraphic() && level.alpha > 0.0f) {
                        writer.Write(mesh, matrix, clipOf(level), level.maskDepth + 1, false, false);
                    }
                    // The mesh is kept so that the same shape can clear the mask after the
                    // children. An outermost mask is written at depth 0, its content is drawn at
                    // 1, and the clearing batch names 0 again.
                    masks.push_back({&zNode, std::move(mesh), matrix, clipOf(level), level.maskDepth + 1});
                } else if (level.alpha > 0.0f) {
                    writer.Write(mesh, matrix, clipOf(level), level.maskDepth, false, false);
                }
            }
            // The depth rises only if a graphic really opened a mask on this node.
            if (!masks.empty() && masks.back().node == &zNode) level.maskDepth += 1;
            // The clip is narrowed after the node's own graphics are written, so it affects the
            // children alone. Nested masks leave the intersection of their rectangles.
            if (rect && zNode.Get<RectMask>()) {
                const Rect own = rect->ScreenRect();
                level.clip = level.clip ? level.clip->Intersect(own) : own;
            }
            levels.push_back(level);
        },
        [&](Node& zNode) {
            levels.pop_back();
            if (!masks.empty() && masks.back().node == &zNode) {
                const OpenMask& open = masks.back();
                // A closing batch names the level below the one it closes.
                writer.Write(open.mesh, open.matrix, open.clip, open.depth - 1, false, true);
                // The entry is removed only after the write, which still reads from it by
                // reference.
                masks.pop_back();
            }
        });
}

void Canvas::DrawRange(int zFrom, int zTo, const std::function<void(const DrawList2D&)>& zDraw) {
    // Every canvas is laid out, including those outside the range.
    UpdateAllLayouts();
    DrawList2D list;
    for (Canvas* canvas : AllInOrder()) {
        if (canvas->m_sortOrder < zFrom || canvas->m_sortOrder > zTo) continue;
        // One list is refilled for each canvas, so zDraw must use it up or copy it before
        // returning.
        canvas->BuildDrawList(list);
        if (!list.batches.empty()) zDraw(list);
    }
}

float CanvasGroup::AlphaAt(const Node& zNode) {
    float alpha = 1.0f;
    for (const Node* node = &zNode; node; node = node->Parent()) {
        if (const CanvasGroup* group = node->Get<CanvasGroup>()) {
            alpha *= group->m_alpha;
            // The group's own alpha is multiplied in before the climb stops. With 0.5 on the node
            // and 0.8 above, the result is 0.4, or 0.5 if the lower group ignores its parents.
            if (group->m_ignoreParentGroups) break;
        }
        // The climb ends at the outermost canvas; a nested one lets the groups above it through.
        if (node->Get<Canvas>() && !(node->Parent() && node->Parent()->GetInParents<Canvas>())) break;
    }
    return alpha;
}

namespace {

// Whether every running group from the node up, as far as one that ignores its parents, allows it.
bool AllGroupsAllow(const Node& zNode, bool (CanvasGroup::*zAllows)() const) {
    for (const Node* node = &zNode; node; node = node->Parent()) {
        if (const CanvasGroup* group = node->Get<CanvasGroup>(); group && group->IsRunning()) {
            // The group is asked before the climb may stop, so one that ignores its parents can
            // still refuse.
            if (!(group->*zAllows)()) return false;
            if (group->IgnoresParentGroups()) break;
        }
    }
    return true;
}

}  // namespace

bool CanvasGroup::InteractableAt(const Node& zNode) { return AllGroupsAllow(zNode, &CanvasGroup::Interactable); }

bool CanvasGroup::BlocksRaycastsAt(const Node& zNode) { return AllGroupsAllow(zNode, &CanvasGroup::BlocksRaycasts); }

bool IsInsideMasks(const Node& zNode, Vec2 zPixels) {
    for (const Node* node = &zNode; node; node = node->Parent()) {
        if (!node->Get<RectMask>() && !node->Get<Mask>()) continue;
        const RectTransform* rect = node->Get<RectTransform>();
        Vec2 local;
        // The point is tested in the mask's own space, so a turned mask is tested by its real
        // rectangle, not its bounding box. A point that cannot be converted counts as outside, and
        // a mask without a RectTransform limits nothing.
        if (rect && (!rect->ScreenToLocal(zPixels, local) || !rect->LocalRect().Contains(local))) return false;
    }
    return true;
}

bool IsShown(const Node& zNode) {
    for (const Node* node = &zNode; node; node = node->Parent()) {
        if (!node->IsActive()) return false;
    }
    return zNode.IsActiveInHierarchy();
}

}  // namespace platform::ui
