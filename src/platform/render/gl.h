// The graphics library's declarations, for the drawing code alone, and a few helpers for its state.
#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace platform::gl {

// Whether a context is current; objects that outlive it skip their deletion.
bool HasContext();
void SetHasContext(bool zHasContext);

// Logs the device's pending error with what was being done; true when there was one.
bool CheckError(std::string_view zDoing);

// Saves the state that a raw drawing hook may change, and puts it back when it goes out of scope.
class SavedState {
public:
    SavedState();
    ~SavedState();
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    GLint m_program = 0;
    GLint m_arrayBuffer = 0;
    GLint m_vertexArray = 0;
    GLint m_framebuffer = 0;
    static constexpr int SAVED_UNITS = 4;  // texture units whose 2D binding is kept
    GLint m_textures[SAVED_UNITS] = {};
    GLint m_activeTexture = 0;
    GLint m_viewport[4] = {};
    GLint m_blendSource = 0;
    GLint m_blendDestination = 0;
    GLint m_depthFunction = 0;
    GLint m_cullFace = 0;
    GLint m_frontFace = 0;
    GLint m_blendEquation = 0;
    GLint m_scissorBox[4] = {};
    GLint m_stencilFunction = 0;
    GLint m_stencilReference = 0;
    GLint m_stencilValueMask = 0;
    GLint m_stencilWriteMask = 0;
    GLint m_unpackAlignment = 0;
    GLfloat m_clearColor[4] = {};
    GLboolean m_depthMask = GL_TRUE;
    GLboolean m_colorMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    bool m_blend = false;
    bool m_depthTest = false;
    bool m_culling = false;
    bool m_scissor = false;
    bool m_stencil = false;
};

}  // namespace platform::gl
