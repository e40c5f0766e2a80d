// What the interface kit hands the renderer each frame: textured, coloured triangles, batched, in drawing order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/maths.h"
#include "platform/render/texture.h"

namespace platform {

struct Vertex2D {
    Vec2 position;  // in the list's own units; the list's projection maps them to the target
    Vec2 uv;
    Color color;  // multiplies the texture; not premultiplied
};

enum class eBlend2D { alpha, additive };

struct Batch2D {
    std::shared_ptr<Texture> texture;  // null draws flat colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    eBlend2D blend = eBlend2D::alpha;
    bool isGlyphs = false;  // the texture's red channel is coverage, for text
    // A scissor rectangle in target pixels (x, y from the bottom left, width, height); zero width means none.
    Vec4 clip{0.0f};
    // Stencil masking: a batch with maskDepth N draws only where N masks are open. A mask's own shape is a batch with
    // the depth it sits in (N) that writesMask to open level N + 1 there, and later the same shape with clearsMask to
    // close it again; neither draws colour.
    int maskDepth = 0;
    bool writesMask = false;
    bool clearsMask = false;
};

struct DrawList2D {
    Mat4 projection{};  // from the list's units to clip space
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch2D> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

// Draws the list over whatever the current target holds, with no depth test. Called between frames' scene passes
// by the interface kit's canvases, in sort order.
void Draw2D(const DrawList2D& zList);

}  // namespace platform
