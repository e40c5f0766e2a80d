// Drawing: road, markings, verges, barriers, forks, ground and sky of the drive, with raw GL ES 3.0.
// Called from the camera's pre-opaque hook: it shares the engine's depth buffer and leaves GL as it found it.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "sim/draw_mesh.h"
#include "sim/library.h"
#include "sim/looks.h"

namespace sim {

namespace {

const char* const SCENE_VS = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aColour;
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform vec3 uFog;
uniform vec2 uFogRange;
out vec3 vColour;
void main() {
    // Fogged per vertex: the rows are close enough together that the fragments need not do it again.
    float fog = clamp((distance(aPos, uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    vColour = mix(aColour, uFog, fog * fog * (3.0 - 2.0 * fog));
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* const SCENE_FS = R"(#version 300 es
precision mediump float;
in vec3 vColour;
out vec4 oColour;
void main() { oColour = vec4(vColour, 1.0); }
)";

// The sky: a band of the screen at the far plane from the horizon up, coloured by view direction, drawn last. Below
// the horizon the ground covers the screen, so the band stops a little under it (uBand: its lower and upper edge in
// device y).
const char* const SKY_VS = R"(#version 300 es
uniform mat4 uInvViewProj;
uniform vec2 uBand;
out vec3 vDir;
void main() {
    vec2 p = vec2((gl_VertexID & 1) == 0 ? -1.0 : 1.0, (gl_VertexID & 2) == 0 ? uBand.x : uBand.y);
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    vec4 near = uInvViewProj * vec4(p, -1.0, 1.0);
    vDir = (far.xyz / far.w - near.xyz / near.w) * 0.001;  // kilometres: in range for the fragment stage
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const SKY_FS = R"(#version 300 es
precision highp float;
in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uSun;
uniform vec3 uSunDir;
out vec4 oColour;
void main() {
    vec3 d = normalize(vDir);
    float up = clamp(d.y, 0.0, 1.0);
    float root = sqrt(up);
    vec3 sky = mix(uHorizon, uTop, root * (0.78 + 0.22 * sqrt(root)));  // within 0.01 of up to the power 0.55
    float sun = max(dot(d, -uSunDir), 0.0);
    float glow = sun * sun;
    glow *= glow;
    // The disc: sun to the power 400 is exp(400 (sun - 1)) this close to the sun, and 0 anywhere else.
    sky += uSun * (exp2(577.1 * (sun - 1.0)) * 1.4 + glow * glow * 0.35);
    oColour = vec4(d.y < 0.0 ? uHorizon : sky, 1.0);
}
)";

GLuint Compile(GLenum zKind, const char* zSource) {
    GLuint shader = glCreateShader(zKind);
    glShaderSource(shader, 1, &zSource, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint Link(const char* zVertex, const char* zFragment) {
    GLuint program = glCreateProgram();
    GLuint vs = Compile(GL_VERTEX_SHADER, zVertex), fs = Compile(GL_FRAGMENT_SHADER, zFragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

struct Gpu {
    bool ready = false, failed = false;
    GLuint scene = 0, sky = 0, vao = 0, skyVao = 0, vbo = 0, ibo = 0;
};
Gpu s_gpu;
SceneMesh s_mesh;

// The GL state the drawing touches, put back afterwards.
struct SavedState {
    GLint program, vao, arrayBuffer, depthFunc, blendSrc, blendDst;
    GLboolean depthTest, depthMask, blend, cull;
    void Save() {
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrc);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDst);
        depthTest = glIsEnabled(GL_DEPTH_TEST);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
        blend = glIsEnabled(GL_BLEND);
        cull = glIsEnabled(GL_CULL_FACE);
    }
    void Restore() const {
        glUseProgram(program);
        glBindVertexArray(vao);  // the element buffer comes back with its vertex array
        glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer);
        glDepthFunc(depthFunc);
        glBlendFunc(blendSrc, blendDst);
        glDepthMask(depthMask);
        depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    }
};

bool Prepare() {
    if (s_gpu.ready || s_gpu.failed) return s_gpu.ready;
    s_gpu.scene = Link(SCENE_VS, SCENE_FS);
    s_gpu.sky = Link(SKY_VS, SKY_FS);
    if (!s_gpu.scene || !s_gpu.sky) {
        s_gpu.failed = true;
        return false;
    }
    glGenVertexArrays(1, &s_gpu.vao);
    glGenVertexArrays(1, &s_gpu.skyVao);
    glGenBuffers(1, &s_gpu.vbo);
    glGenBuffers(1, &s_gpu.ibo);
    glBindVertexArray(s_gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s_gpu.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s_gpu.ibo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SceneVertex), nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(SceneVertex),
                          reinterpret_cast<void*>(offsetof(SceneVertex, colour)));
    s_gpu.ready = true;
    return true;
}

bool HasContext() { return glGetString(GL_VERSION) != nullptr; }

}  // namespace

// The band of device y that can show sky: from just under the horizon at the lower of the screen's two sides to the
// top, or the whole screen when the camera rolls too far to tell. The ray through device (x, y) runs along
// forward + x tx right + y ty up, which climbs with y when ty up.y is positive.
glm::vec2 SkyBand(const glm::quat& zRotation, const glm::mat4& zProjection) {
    constexpr float MARGIN = 0.12f;  // of device y, for the ground's far edge, which stops short of the horizon
    glm::vec3 forward = zRotation * glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 right = zRotation * glm::vec3(1.0f, 0.0f, 0.0f);
    glm::vec3 up = zRotation * glm::vec3(0.0f, 1.0f, 0.0f);
    if (zProjection[0][0] == 0.0f || zProjection[1][1] == 0.0f) return {-1.0f, 1.0f};
    float tx = 1.0f / zProjection[0][0], ty = 1.0f / zProjection[1][1];
    float climb = ty * up.y;
    if (std::abs(climb) < 0.05f * std::abs(ty)) return {-1.0f, 1.0f};
    float left = -(forward.y - tx * right.y) / climb, rightSide = -(forward.y + tx * right.y) / climb;
    // The horizon in device y, where y ty up.y + forward.y + x tx right.y = 0; the sky lies where that grows.
    if (climb > 0.0f) return {std::clamp(std::min(left, rightSide) - MARGIN, -1.0f, 1.0f), 1.0f};
    return {-1.0f, std::clamp(std::max(left, rightSide) + MARGIN, -1.0f, 1.0f)};
}

unsigned UploadTexture(Texture2D& zTexture) {
    if (zTexture.m_glName || zTexture.m_pixels.empty() || !HasContext()) return zTexture.m_glName;
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, zTexture.m_width, zTexture.m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 zTexture.m_pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, previous);
    zTexture.m_glName = name;
    return name;
}

void ReleaseTexture(Texture2D& zTexture) {
    if (zTexture.m_glName && HasContext()) glDeleteTextures(1, &zTexture.m_glName);
    zTexture.m_glName = 0;
}

void DrawScene(Library& zLibrary) {
    Drive& drive = zLibrary.m_drive;
    Camera* camera = drive.MainCamera();
    if (!camera || drive.Mode() == eDriveMode_Idle || !HasContext()) return;
    SavedState saved;
    saved.Save();
    if (!Prepare()) return;

    const Transform& eye = camera->GetNode().GetTransform();
    glm::vec3 eyePos = eye.WorldPosition();
    glm::mat4 view = glm::inverse(glm::translate(glm::mat4(1.0f), eyePos) * glm::mat4_cast(eye.WorldRotation()));
    glm::mat4 viewProj = camera->m_projection * view;

    float from = drive.Mode() == eDriveMode_Frontend ? drive.WalkerM() : drive.GetCar().RoadM();
    BuildSceneMesh(drive.m_road, from, s_mesh);
    sEnvBlendState blend = drive.m_road.BlendAt(from);
    Look look = BlendLooks(blend.from, blend.to, blend.blend);

    glBindVertexArray(s_gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s_gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, s_mesh.vertices.size() * sizeof(SceneVertex), s_mesh.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, s_mesh.indices.size() * sizeof(uint32_t), s_mesh.indices.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(s_gpu.scene);
    glUniformMatrix4fv(glGetUniformLocation(s_gpu.scene, "uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(glGetUniformLocation(s_gpu.scene, "uEye"), 1, glm::value_ptr(eyePos));
    glUniform3fv(glGetUniformLocation(s_gpu.scene, "uFog"), 1, glm::value_ptr(look.skyHorizon));
    glUniform2f(glGetUniformLocation(s_gpu.scene, "uFogRange"), look.fogStart, look.fogEnd);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s_mesh.indices.size()), GL_UNSIGNED_INT, nullptr);

    // The sky last, only where nothing stands.
    glDepthMask(GL_FALSE);
    glUseProgram(s_gpu.sky);
    glBindVertexArray(s_gpu.skyVao);
    glm::mat4 inverse = glm::inverse(viewProj);
    glUniformMatrix4fv(glGetUniformLocation(s_gpu.sky, "uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(glGetUniformLocation(s_gpu.sky, "uTop"), 1, glm::value_ptr(look.skyTop));
    glUniform3fv(glGetUniformLocation(s_gpu.sky, "uHorizon"), 1, glm::value_ptr(look.skyHorizon));
    glUniform3fv(glGetUniformLocation(s_gpu.sky, "uSun"), 1, glm::value_ptr(look.sun));
    glm::vec3 sunDir = glm::normalize(glm::vec3(0.45f, -0.22f, 0.86f));
    glUniform3fv(glGetUniformLocation(s_gpu.sky, "uSunDir"), 1, glm::value_ptr(sunDir));
    glm::vec2 band = SkyBand(eye.WorldRotation(), camera->m_projection);
    glUniform2f(glGetUniformLocation(s_gpu.sky, "uBand"), band.x, band.y);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    saved.Restore();
}

}  // namespace sim
