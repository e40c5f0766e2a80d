/*
 * Keeps the flag that tells whether a graphics context exists, logs device errors, and saves and
 * restores drawing state around foreign code. SavedState reads the state when constructed and
 * writes it back when destroyed, so its scope must enclose the raw calls, with the same context
 * current at both ends.
 */
#include "platform/render/gl.h"

#include <fmt/format.h>

#include "platform/core/log.h"

namespace platform::gl {

namespace {
// Holds just what SetHasContext was last told; the device is not asked, so whoever creates or
// destroys the context must keep it up to date.
bool s_hasContext = false;
}

bool HasContext() { return s_hasContext; }
void SetHasContext(bool zHasContext) { s_hasContext = zHasContext; }

bool CheckError(std::string_view zDoing) {
    // Reading an error also clears it. It may stem from any call since the last check, so zDoing
    // names the place where it was noticed, not necessarily its cause.
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return false;
    Log::Error(fmt::format("Graphics error 0x{:04X} while {}", error, zDoing));
    return true;
}

SavedState::SavedState() {
    glGetIntegerv(GL_CURRENT_PROGRAM, &m_program);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &m_arrayBuffer);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &m_vertexArray);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_framebuffer);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &m_activeTexture);
    // The 2D binding can be read only for the active unit, so each is selected in turn. The
    // caller's active unit must therefore be read before this loop.
    for (int unit = 0; unit < SAVED_UNITS; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_textures[unit]);
    }
    glGetIntegerv(GL_VIEWPORT, m_viewport);
    glGetIntegerv(GL_BLEND_SRC_RGB, &m_blendSource);
    glGetIntegerv(GL_BLEND_DST_RGB, &m_blendDestination);
    glGetIntegerv(GL_DEPTH_FUNC, &m_depthFunction);
    glGetIntegerv(GL_CULL_FACE_MODE, &m_cullFace);
    glGetIntegerv(GL_FRONT_FACE, &m_frontFace);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &m_blendEquation);
    glGetIntegerv(GL_SCISSOR_BOX, m_scissorBox);
    glGetIntegerv(GL_STENCIL_FUNC, &m_stencilFunction);
    glGetIntegerv(GL_STENCIL_REF, &m_stencilReference);
    glGetIntegerv(GL_STENCIL_VALUE_MASK, &m_stencilValueMask);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &m_stencilWriteMask);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &m_unpackAlignment);
    // Read as floats, since an integer query would rescale the colour components.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, m_clearColor);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &m_depthMask);
    glGetBooleanv(GL_COLOR_WRITEMASK, m_colorMask);
    m_blend = glIsEnabled(GL_BLEND);
    m_depthTest = glIsEnabled(GL_DEPTH_TEST);
    m_culling = glIsEnabled(GL_CULL_FACE);
    m_scissor = glIsEnabled(GL_SCISSOR_TEST);
    m_stencil = glIsEnabled(GL_STENCIL_TEST);
}

SavedState::~SavedState() {
    const auto enable = [](GLenum zCapability, bool zOn) { zOn ? glEnable(zCapability) : glDisable(zCapability); };
    // A program deleted while in use lives only until the hook replaced it.
    glUseProgram(glIsProgram(m_program) ? m_program : 0);
    // The index buffer binding belongs to the vertex array, so it has no field of its own here.
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_arrayBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    for (int unit = 0; unit < SAVED_UNITS; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, m_textures[unit]);
    }
    // Comes after the loop above, which leaves the last saved unit active.
    glActiveTexture(m_activeTexture);
    glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
    glBlendFunc(m_blendSource, m_blendDestination);
    glDepthFunc(m_depthFunction);
    glCullFace(m_cullFace);
    glFrontFace(m_frontFace);
    glBlendEquation(m_blendEquation);
    glScissor(m_scissorBox[0], m_scissorBox[1], m_scissorBox[2], m_scissorBox[3]);
    glStencilFunc(m_stencilFunction, m_stencilReference, m_stencilValueMask);
    glStencilMask(m_stencilWriteMask);
    // Affects how later texture uploads step through memory: a row of 5 one-byte pixels takes 8
    // bytes at alignment 4, but 5 at alignment 1.
    glPixelStorei(GL_UNPACK_ALIGNMENT, m_unpackAlignment);
    glClearColor(m_clearColor[0], m_clearColor[1], m_clearColor[2], m_clearColor[3]);
    glDepthMask(m_depthMask);
    glColorMask(m_colorMask[0], m_colorMask[1], m_colorMask[2], m_colorMask[3]);
    // Capabilities are switched separately because their parameters, such as the scissor box, are
    // kept even while they are off.
    enable(GL_BLEND, m_blend);
    enable(GL_DEPTH_TEST, m_depthTest);
    enable(GL_CULL_FACE, m_culling);
    enable(GL_SCISSOR_TEST, m_scissor);
    enable(GL_STENCIL_TEST, m_stencil);
}

}  // namespace platform::gl
