/*
 * Draws a finished 2D list in one pass: it uploads all vertices and indices into shared buffers,
 * sets the state common to the list, then issues one indexed draw per non-empty batch. Each batch
 * chooses its own blending, scissor, stencil and texture, so nothing carries over from the batch
 * before. Masks are counted in the stencil buffer, which makes batch order significant: a mask
 * must be opened before its content and closed after it. At the end blending, scissor and stencil
 * tests are off and colour writes are on.
 */
#include "platform/render/draw_2d.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/run_scope.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"

namespace platform {
namespace {

// One streaming buffer pair for all lists; it grows to the largest list seen.
struct Draw2DBuffers {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::shared_ptr<Texture> white;

    Draw2DBuffers() {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        // Bound first, because the vertex array records the index buffer binding and, for each
        // attribute, the vertex buffer bound when its pointer is set.
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        const auto attribute = [](eAttribute zWhich, int zSize, size_t zOffset) {
            glEnableVertexAttribArray(zWhich);
            glVertexAttribPointer(zWhich, zSize, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                                  reinterpret_cast<const void*>(zOffset));
        };
        attribute(ATTRIBUTE_POSITION, 2, offsetof(Vertex2D, position));
        attribute(ATTRIBUTE_UV, 2, offsetof(Vertex2D, uv));
        attribute(ATTRIBUTE_COLOR, 4, offsetof(Vertex2D, color));
        // Unbound so that later index buffer bindings elsewhere do not alter this vertex array.
        glBindVertexArray(0);
        // Multiplying by white leaves the vertex colour unchanged, so flat batches can use the
        // same shader as textured ones.
        constexpr std::array<uint8_t, 4> pixel{255, 255, 255, 255};
        white = Texture::FromPixels(1, 1, pixel);
    }
    ~Draw2DBuffers() {
        // Without a context there is nothing to delete the names from, and the calls must not be
        // made.
        if (!gl::HasContext()) return;
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }
};

void SetStencil(const Batch2D& zBatch) {
    if (zBatch.writesMask || zBatch.clearsMask) {
        glEnable(GL_STENCIL_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // For a mask at depth 1, opening passes where the stencil is 1 and raises it to 2. Its
        // content, at maskDepth 2, draws where it equals 2. Closing tests for 1 + 1 = 2 and lowers
        // it to 1 again. The equality test also keeps a nested mask inside its parent.
        glStencilFunc(GL_EQUAL, zBatch.maskDepth + (zBatch.clearsMask ? 1 : 0), 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, zBatch.writesMask ? GL_INCR : GL_DECR);
    } else {
        // The batch before may have been a mask shape, which turns colour writes off.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        if (zBatch.maskDepth > 0) {
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_EQUAL, zBatch.maskDepth, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        } else {
            glDisable(GL_STENCIL_TEST);
        }
    }
}

}  // namespace

void Draw2D(const DrawList2D& zList) {
    if (zList.batches.empty() || zList.indices.empty()) return;
    const ShaderProgram* program = Shader::Get("ui");
    if (!program) return;
    Draw2DBuffers& buffers = RunScoped<Draw2DBuffers>();

    glBindVertexArray(buffers.vertexArray);
    // The vertex array does not hold this binding, so it is made again for the upload; the index
    // buffer came with the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(zList.vertices.size() * sizeof(Vertex2D)),
                 zList.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(zList.indices.size() * sizeof(uint32_t)),
                 zList.indices.data(), GL_STREAM_DRAW);

    glUseProgram(program->Handle());
    glUniformMatrix4fv(program->Location("u_projection"), 1, GL_FALSE, glm::value_ptr(zList.projection));
    glUniform1i(program->Location("u_mainTexture"), 0);
    const int glyphs = program->Location("u_isGlyphs");
    const int premultiplied = program->Location("u_isPremultiplied");
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    if (std::ranges::any_of(zList.batches, [](const Batch2D& zBatch) { return zBatch.writesMask; })) {
        // glClear obeys both the stencil write mask and the scissor, so both are opened up first;
        // otherwise old mask counts could survive in parts of the target.
        glStencilMask(0xFF);
        glClearStencil(0);
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_STENCIL_BUFFER_BIT);
    }

    for (const Batch2D& batch : zList.batches) {
        if (batch.indexCount == 0) continue;
        // A premultiplied picture already carries its cover in its colour; the shader multiplies the vertex colour in
        // to match.
        const bool isPremultiplied = batch.texture && batch.texture->IsPremultiplied();
        if (batch.blend == eBlend2D::additive) {
            // Additive batches add colour but keep the target's alpha, so a glow does not make a
            // see-through target more opaque.
            glBlendFuncSeparate(isPremultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else if (isPremultiplied) {
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            // Alpha has its own factors so that cover builds up properly: 0.5 over 0.5 gives 0.5 +
            // 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA would give only 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (batch.clip.z > 0.0f) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(batch.clip.x), static_cast<GLint>(batch.clip.y),
                      static_cast<GLsizei>(batch.clip.z), static_cast<GLsizei>(batch.clip.w));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        SetStencil(batch);
        glBindTexture(GL_TEXTURE_2D, (batch.texture ? batch.texture : buffers.white)->Handle());
        glUniform1i(glyphs, batch.isGlyphs ? 1 : 0);
        glUniform1i(premultiplied, isPremultiplied ? 1 : 0);
        // The last argument is an offset in bytes into the bound index buffer: firstIndex 6 starts
        // at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
        Renderer::CountDraw(static_cast<int>(batch.indexCount / 3));
    }
    glBindVertexArray(0);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace platform
