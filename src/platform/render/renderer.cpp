/*
 * Draws a frame with OpenGL: the cameras in turn, into their textures or the screen target, then
 * the screen passes on top. For a camera, the running renderables are culled against its view,
 * split into opaque and transparent, sorted and drawn. The main light is looked up once before the
 * cameras and handed to the programs as materials are bound. Fog, ambient light, passes and counts
 * belong to the current run, while the screen target outlives it. Draws are tallied through
 * CountDraw while the frame is made and published when it ends.
 */
#include "platform/render/renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/run_scope.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/renderable.h"
#include "platform/render/shader.h"
#include "platform/scene/node.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

constexpr std::array<uint8_t, 4> WHITE_PIXEL{255, 255, 255, 255};

struct ScreenPass {
    int id;
    int order;
    std::function<void()> draw;
};

struct RendererState {
    uint32_t framebuffer = 0;
    int width = 0;
    int height = 0;
    RenderStats stats;
    // The tally of the frame under way. It is copied to stats at the end of DrawFrame, so a reader
    // never sees a half-counted frame.
    RenderStats counting;
    FogSettings fog;
    Color ambient = Rgb(0x404858);
    std::vector<ScreenPass> passes;
    int nextPassId = 1;
    std::shared_ptr<Texture> white;
};

// The screen target outlives runs of the game, since the device made it; the rest is per run.
struct ScreenTarget {
    uint32_t framebuffer = 0;
    int width = 0;
    int height = 0;
};
ScreenTarget s_screen;

RendererState& State() { return RunScoped<RendererState>(); }

// The six planes of a view, inward normals in xyz, from the combined matrix.
std::array<Vec4, 6> FrustumPlanes(const Mat4& zViewProjection) {
    // glm stores columns, so the transpose makes m[0] to m[3] the rows of the matrix. A point is
    // inside the left edge when clip x >= -w, which is row 3 plus row 0 being at least 0; the
    // other five planes follow in the same way.
    const Mat4 m = glm::transpose(zViewProjection);
    std::array<Vec4, 6> planes{m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Dividing by the normal's length makes w a true distance. The sign that IsVisible tests is
    // the same with or without it.
    for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
    return planes;
}

// A box is dropped only if it lies wholly behind one plane. For the plane (1, 0, 0, 5), a box with
// x from -8 to -6 gives -6 + 5 = -1 and is culled, while one from -8 to -4 gives 1 and stays. A
// box near a corner of the view may pass though it is outside, which costs a draw but loses
// nothing.
bool IsVisible(const std::array<Vec4, 6>& zPlanes, const Bounds& zBounds) {
    if (zBounds.IsEmpty()) return false;
    for (const Vec4& plane : zPlanes) {
        // The corner furthest along the plane's normal.
        const Vec3 far{plane.x >= 0 ? zBounds.max.x : zBounds.min.x, plane.y >= 0 ? zBounds.max.y : zBounds.min.y,
                       plane.z >= 0 ? zBounds.max.z : zBounds.min.z};
        if (glm::dot(Vec3(plane), far) + plane.w < 0.0f) return false;
    }
    return true;
}

void ApplyMaterialState(const Material& zMaterial) {
    switch (zMaterial.Blend()) {
        case eBlend::opaque: glDisable(GL_BLEND); break;
        case eBlend::alpha:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that cover adds up in a render texture: 0.5 over an
            // empty pixel gives 0.5, and another 0.5 gives 0.5 + 0.5 x 0.5 = 0.75. With the colour
            // factors it would be squared first.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case eBlend::additive:
            glEnable(GL_BLEND);
            // The zero and one for alpha leave the target's cover as it was, so only light is
            // added.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
    if (zMaterial.Cull() == eCull::none) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(zMaterial.Cull() == eCull::back ? GL_BACK : GL_FRONT);
    }
    glDepthMask(zMaterial.WritesDepth() ? GL_TRUE : GL_FALSE);
}

// The light as shaders take it: the way it travels, and its colour times its intensity.
struct Lighting {
    Vec3 direction{0.0f, -1.0f, 0.0f};
    // Black, so a scene without a main light gets ambient light only.
    Vec3 color{0.0f};
};

Lighting s_lighting;  // found once a frame

// These calls write to the program in use, so they come after the material's Bind. A uniform that
// the program lacks has location -1, which OpenGL ignores.
void SetFrameUniforms(const ShaderProgram& zProgram, const DrawContext& zContext) {
    RendererState& state = State();
    glUniformMatrix4fv(zProgram.Location("u_view"), 1, GL_FALSE, glm::value_ptr(zContext.view));
    glUniformMatrix4fv(zProgram.Location("u_projection"), 1, GL_FALSE, glm::value_ptr(zContext.projection));
    glUniform3fv(zProgram.Location("u_cameraPosition"), 1, &zContext.cameraPosition.x);
    glUniform1f(zProgram.Location("u_time"), static_cast<float>(Time::SinceStart()));

    glUniform3fv(zProgram.Location("u_lightDirection"), 1, &s_lighting.direction.x);
    glUniform3fv(zProgram.Location("u_lightColor"), 1, &s_lighting.color.x);
    glUniform3fv(zProgram.Location("u_ambient"), 1, &state.ambient.x);
    // Packed into one vector; the mode travels as a float: 0 none, 1 linear, 2 exponential.
    const Vec4 fog{static_cast<float>(state.fog.mode), state.fog.start, state.fog.end, state.fog.density};
    glUniform4fv(zProgram.Location("u_fog"), 1, &fog.x);
    glUniform4fv(zProgram.Location("u_fogColor"), 1, &state.fog.color.x);
}

struct Visible {
    Renderable* renderable;
    float distance;  // from the camera to the centre of its bounds, metres
};

// Neighbours that share a material share its binding: only their own uniforms change.
void DrawList(std::vector<Visible>& zItems, const DrawContext& zContext) {
    const Material* bound = nullptr;
    const ShaderProgram* program = nullptr;
    for (const Visible& item : zItems) {
        const Material& material = *item.renderable->GetMaterial();
        if (&material != bound) {
            bound = &material;
            program = material.Bind();
            // The material is already noted as bound, so the items that follow with the same one
            // are skipped too, without binding it again.
            if (!program) continue;
            ApplyMaterialState(material);
            SetFrameUniforms(*program, zContext);
        }
        if (program) item.renderable->Draw(zContext, *program);
    }
}

void DrawCamera(const Camera& zCamera) {
    const auto& target = zCamera.Target();
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer() : s_screen.framebuffer);
    glViewport(0, 0, zCamera.PixelWidth(), zCamera.PixelHeight());
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    // Write masks and the scissor also limit glClear, so they are reset before it; a material
    // without depth writes would otherwise keep the depth buffer from being cleared.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (zCamera.Clear() == eCameraClear::color) {
        const Color clear = zCamera.ClearColor();
        glClearColor(clear.r, clear.g, clear.b, clear.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else if (zCamera.Clear() == eCameraClear::depthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a surface can be drawn again exactly over itself.
    glDepthFunc(GL_LEQUAL);
    // A texture is drawn upside down (see Camera::ProjectionMatrix), which turns the winding over too.
    glFrontFace(target ? GL_CCW : GL_CW);

    const DrawContext context{zCamera, zCamera.ViewMatrix(), zCamera.ProjectionMatrix(), zCamera.GetNode().Position()};
    // The hook runs after the clear and before the renderables, with this camera's framebuffer
    // bound.
    if (const Camera::Hook& hook = zCamera.BeforeOpaqueHook()) {
        const gl::SavedState saved;
        hook(zCamera);
    }

    const auto planes = FrustumPlanes(context.projection * context.view);
    std::vector<Visible> opaque, transparent;
    for (Renderable* renderable : Renderable::Running()) {
        // DrawList dereferences the material unchecked, so renderables without one have to be
        // dropped here.
        if (!renderable->GetMaterial() || !renderable->DrawsInWorld()) continue;
        // The shift binds tighter than the mask. With a culling mask of 8, layer 3 gives 8 >> 3 =
        // 1 and is drawn; layer 2 gives 2, whose lowest bit is 0, and is skipped.
        if ((zCamera.CullingMask() >> renderable->GetNode().Layer() & 1u) == 0) continue;
        const Bounds bounds = renderable->WorldBounds();
        if (!IsVisible(planes, bounds)) continue;
        const Visible item{renderable, glm::distance(bounds.Center(), context.cameraPosition)};
        (renderable->GetMaterial()->IsTransparent() ? transparent : opaque).push_back(item);
    }
    // Opaque near to far, so that depth testing skips hidden pixels; blended far to near, so they layer correctly.
    const auto queue = [](const Visible& zItem) { return zItem.renderable->GetMaterial()->Queue(); };
    const auto order = [](const Visible& zItem) { return zItem.renderable->SortOrder(); };
    std::ranges::sort(opaque, [&](const Visible& zA, const Visible& zB) {
        return queue(zA) != queue(zB) ? queue(zA) < queue(zB) : zA.distance < zB.distance;
    });
    // Queue decides first, then sort order, and distance only breaks ties. At equal queue and
    // order, an item 10 m away is drawn before one at 4 m; with a lower sort order the nearer one
    // goes first.
    std::ranges::sort(transparent, [&](const Visible& zA, const Visible& zB) {
        if (queue(zA) != queue(zB)) return queue(zA) < queue(zB);
        return order(zA) != order(zB) ? order(zA) < order(zB) : zA.distance > zB.distance;
    });
    DrawList(opaque, context);
    DrawList(transparent, context);
    // The last material may have left depth writes off and blending on, which the next camera's
    // hook or a screen pass would inherit.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace

void Renderer::SetScreenTarget(uint32_t zFramebuffer, int zWidth, int zHeight) {
    s_screen = {zFramebuffer, zWidth, zHeight};
}

void Renderer::ClearScreen(Color zColor) {
    glBindFramebuffer(GL_FRAMEBUFFER, s_screen.framebuffer);
    glViewport(0, 0, s_screen.width, s_screen.height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(zColor.r, zColor.g, zColor.b, zColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::DrawFrame() {
    RendererState& state = State();
    // Starting from zero here also discards draws counted since the last frame.
    state.counting = {};
    // Made on the first frame of a run, when there is a context to upload to. Values that the game
    // has already set as globals are left alone.
    if (!state.white) {
        state.white = Texture::FromPixels(1, 1, WHITE_PIXEL);
        if (!Material::Globals().GetTexture("u_mainTexture")) {
            Material::Globals().SetTexture("u_mainTexture", state.white);
        }
        if (!Material::Globals().Has("u_color")) Material::Globals().SetColor("u_color", WHITE);
    }
    // Reset each frame, so a light that has gone does not go on shining.
    s_lighting = {};
    if (const DirectionalLight* light = DirectionalLight::Main()) {
        s_lighting = {light->GetNode().Forward(), Vec3(light->LightColor()) * light->Intensity()};
    }
    const std::vector<Camera*> cameras = Camera::AllInOrder();
    // With no camera drawing to the screen, or no cameras at all, nothing else would clear the
    // last picture.
    if (std::ranges::none_of(cameras, [](Camera* zCamera) { return !zCamera->Target(); })) ClearScreen(BLACK);
    for (Camera* camera : cameras) DrawCamera(*camera);

    // The last camera may have drawn into a texture, so the screen is bound again for the passes.
    glBindFramebuffer(GL_FRAMEBUFFER, s_screen.framebuffer);
    glViewport(0, 0, s_screen.width, s_screen.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // A stable sort keeps passes of equal order as they were added.
    std::ranges::stable_sort(state.passes, {}, &ScreenPass::order);
    for (size_t i = 0; i < state.passes.size(); ++i) {
        // The function is copied and the list walked by index because a pass may add or remove
        // passes, which can move or destroy the stored one while it runs. A pass added meanwhile
        // lands at the end and is drawn in this frame.
        const auto draw = state.passes[i].draw;
        draw();
    }
    gl::CheckError("drawing a frame");
    state.stats = state.counting;
}

const RenderStats& Renderer::Stats() { return State().stats; }

void Renderer::CountDraw(int zTriangles) {
    ++State().counting.drawCalls;
    State().counting.triangles += zTriangles;
}

// A live reference: changes take effect the next time a material is bound.
FogSettings& Renderer::Fog() { return State().fog; }
Color& Renderer::AmbientLight() { return State().ambient; }

int Renderer::AddScreenPass(int zOrder, std::function<void()> zDraw) {
    RendererState& state = State();
    state.passes.push_back({state.nextPassId, zOrder, std::move(zDraw)});
    // Ids count up from 1 and are not reused within a run.
    return state.nextPassId++;
}

void Renderer::RemoveScreenPass(int zId) {
    // Without state for this run there is nothing to remove, and none is created just to look. An
    // unknown id does nothing.
    if (auto* state = FindRunScoped<RendererState>())
        std::erase_if(state->passes, [&](auto& zP) { return zP.id == zId; });
}

void Renderer::Shutdown() {
    // Both the state and the material globals hold the white texture, so both let go of it here
    // while its device object can still be deleted.
    if (auto* state = FindRunScoped<RendererState>()) state->white.reset();
    Material::Globals().SetTexture("u_mainTexture", nullptr);
    Shader::ClearCache();
}

}  // namespace platform
