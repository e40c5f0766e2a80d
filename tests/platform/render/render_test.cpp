/*
 * Draws small scenes on the headless device and checks the pixels read back, the renderer's draw
 * statistics and the logged errors. A test builds its nodes, calls Frame to render and keep the
 * picture, and then reads it with At, so a pixel check describes the last Frame and not what was
 * changed since. AddBox and AddSun supply the usual geometry and light, and tolerances of a few
 * levels allow for rounding. Scene and renderer settings are shared state, which is why the
 * fixture ends the run after each test.
 */
#include <gmock/gmock.h>

#include "platform/render/gl.h"
#include "platform/render/layers.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/shader.h"
#include "render_fixture.h"

namespace platform::test_render {
namespace {

// Each box gets a material of its own, so a test can change the keywords or blending of one
// without touching the others. The position is relative to zParent, or to the world when there is
// none.
Node& AddBox(Vec3 zPosition, Color zColor, Node* zParent = nullptr) {
    Node& node = Node::Create("Box", zParent);
    node.SetLocalPosition(zPosition);
    auto& renderer = node.Add<MeshRenderer>();
    renderer.SetMesh(Mesh::Box(Vec3(1.0f)));
    auto material = Material::Create("lit");
    material->SetColor("u_color", zColor);
    renderer.SetMaterial(material);
    return node;
}

// zDirection is the way the light travels, not where it comes from: AXIS_FORWARD lights the faces
// turned towards a camera that looks along +z.
void AddSun(Vec3 zDirection) {
    Node& light = Node::Create("Sun");
    light.Add<DirectionalLight>();
    light.SetRotation(LookRotation(zDirection));
}

TEST_F(RenderTest, ALitBoxIsShadedByTheLightOverTheAmbientFloor) {
    AddCamera(Rgb(0x000080));
    Renderer::AmbientLight() = Rgb(0x202020);
    AddSun(AXIS_FORWARD);  // straight onto the near face
    AddBox({0, 0, 3}, Rgb(0xFF0000));
    Frame();
    EXPECT_GT(At(WIDTH / 2, HEIGHT / 2).r, 240);
    EXPECT_LT(At(WIDTH / 2, HEIGHT / 2).g, 10);
    EXPECT_EQ(At(1, 1).b, 128);  // the clear colour around it
    EXPECT_EQ(Renderer::Stats().drawCalls, 1);
    // Six faces of two triangles each.
    EXPECT_EQ(Renderer::Stats().triangles, 12);

    // Light from behind leaves only the ambient share of red.
    Scene::Instance().Find("Sun")->SetRotation(LookRotation(-AXIS_FORWARD));
    Frame();
    // Full red times the ambient 0x20 of 0xFF leaves 0x20, as the face turned away from the light
    // gets nothing else.
    EXPECT_NEAR(At(WIDTH / 2, HEIGHT / 2).r, 0x20, 2);
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST_F(RenderTest, FogCoversDistantGeometryWithItsColour) {
    struct Case {
        eFog mode;
        float distance;
        int green;  // of the box's centre: the box is black, the fog pure green
    };
    for (const Case& test : {Case{eFog::linear, 20.0f, 255}, Case{eFog::linear, 2.0f, 0},
                             Case{eFog::exponential, 20.0f, 255}, Case{eFog::none, 20.0f, 0}}) {
        // Ends the previous case's run, whose camera and box would otherwise be drawn along with
        // the new ones. This also has to come before the fog is set for the new case.
        EndRun();
        AddCamera();
        Renderer::Fog() = {test.mode, Rgb(0x00FF00), 5.0f, 10.0f, 2.0f};
        Node& box = AddBox({0, 0, test.distance}, BLACK);
        // Scaling by the distance keeps the box equally large on screen and puts its near face at
        // half the distance: 20 - 10 = 10 for the far box, 2 - 1 = 1 for the near one. Against a
        // linear fog from 5 to 10 that means full fog and none.
        box.SetLocalScale(Vec3(test.distance));
        Frame();
        EXPECT_NEAR(At(WIDTH / 2, HEIGHT / 2).g, test.green, 3) << static_cast<int>(test.mode) << " " << test.distance;
    }
}

TEST_F(RenderTest, WhatTheCameraCannotSeeIsNotDrawn) {
    Camera& camera = AddCamera();
    AddBox({0, 0, -3}, WHITE);             // behind
    AddBox({0, 0, 3}, WHITE).SetLayer(5);  // in a layer the camera leaves out
    // The box itself stays active and only its parent is switched off, so the renderer has to
    // respect the state of the ancestors.
    AddBox({0, 0, 3}, WHITE, &Node::Create("Off")).Parent()->SetActive(false);
    camera.SetCullingMask(~(1u << 5));
    Frame();
    // The count is the real proof: a box behind the camera would leave the centre black even if it
    // were submitted.
    EXPECT_EQ(Renderer::Stats().drawCalls, 0);
    EXPECT_EQ(At(WIDTH / 2, HEIGHT / 2).r, 0);
}

TEST_F(RenderTest, CamerasDrawInDepthOrderAndALaterOneCanKeepTheColourBelow) {
    Camera& overlay = AddCamera();  // made first, drawn last
    overlay.SetDepth(1.0f);
    overlay.SetClear(eCameraClear::depthOnly);
    overlay.SetCullingMask(1u << 3);
    // Nothing stands in layer 0, so this camera contributes only its red clear, and the single
    // draw call is the overlay's. Drawn in the order of creation, that clear would wipe out the
    // green box.
    Camera& world = AddCamera(Rgb(0xFF0000));
    world.SetCullingMask(1u << 0);
    Node& box = AddBox({0, 0, 3}, Rgb(0x00FF00));
    box.SetLayer(3);
    // There is no light in this scene, and the check wants the exact colour.
    box.Get<MeshRenderer>()->GetMaterial()->EnableKeyword("UNLIT");
    Frame();
    EXPECT_EQ(At(WIDTH / 2, HEIGHT / 2).g, 255);
    EXPECT_EQ(At(1, 1).r, 255);
    EXPECT_EQ(Renderer::Stats().drawCalls, 1);
}

TEST(LayersTest, NamesGiveFixedNumbersAndMasks) {
    EXPECT_EQ(Layers::FromName("Default"), 0);
    EXPECT_EQ(Layers::FromName("UIVehicle"), 8);
    EXPECT_EQ(Layers::NameOf(5), "UI");
    EXPECT_EQ(Layers::NameOf(40), "");
    EXPECT_EQ(Layers::Mask({"UI", "UIVehicle"}), (1u << 5) | (1u << 8));
    test::ErrorLog errors;
    // An unknown name gives -1, which must not be used as a shift, so Mask leaves it out and
    // returns no bits. Both calls report the name, hence two errors.
    EXPECT_EQ(Layers::FromName("Nowhere"), -1);
    EXPECT_EQ(Layers::Mask({"Nowhere"}), 0u);
    EXPECT_EQ(errors.Lines().size(), 2u);
}

TEST_F(RenderTest, RendererBoundsAreReadableOnInactiveObjects) {
    Node& holder = Node::Create("Holder");
    holder.SetActive(false);
    Node& box = AddBox({4, 0, 0}, WHITE, &holder);
    box.SetLocalScale(Vec3(2.0f));
    // No Frame has run, so the bounds must come straight from the node's transform. Scale 2 gives
    // a half size of 1 around x = 4, hence 3 to 5.
    const Bounds bounds = box.Get<MeshRenderer>()->WorldBounds();
    EXPECT_EQ(bounds.min, Vec3(3, -1, -1));
    EXPECT_EQ(bounds.max, Vec3(5, 1, 1));
}

TEST_F(RenderTest, TransparentGeometryDrawsFarToNearOverOpaque) {
    AddCamera();
    AddSun(AXIS_FORWARD);
    Renderer::AmbientLight() = BLACK;
    AddBox({0, 0, 6}, Rgb(0x0000FF));
    // The near half-transparent box is added first; drawn in that order it would be covered by the far one.
    for (const auto& [z, color] : {std::pair{3.0f, Rgb(0xFF0000, 0.5f)}, std::pair{4.5f, Rgb(0x00FF00, 0.5f)}}) {
        Node& glass = AddBox({0, 0, z}, color);
        glass.SetLocalScale(Vec3(0.5f));
        glass.Get<MeshRenderer>()->GetMaterial()->SetBlend(eBlend::alpha);
    }
    Frame();
    // Each half-transparent layer keeps half of what lies below: blue 255 becomes (0, 128, 128)
    // under the green, and then (128, 64, 64) under the red. Swapping the two layers would swap
    // red and green.
    const Pixel centre = At(WIDTH / 2, HEIGHT / 2);
    EXPECT_NEAR(centre.r, 128, 3);  // red last, over green over blue
    EXPECT_NEAR(centre.g, 64, 3);
    EXPECT_NEAR(centre.b, 64, 3);
}

TEST_F(RenderTest, TheHookBeforeOpaqueDrawsWithRawCallsAndSharesTheDepthBuffer) {
    Camera& camera = AddCamera();
    AddSun(AXIS_FORWARD);
    AddBox({0, 0, 3}, Rgb(0xFF0000));
    camera.SetBeforeOpaqueHook([](const Camera&) {
        // A sky: paints everything, and leaves the state in a mess that the renderer must undo.
        glClearColor(0, 0, 1, 1);
        // Clears colour only. The depth buffer stays as the camera cleared it, so the box drawn
        // afterwards still passes the depth test.
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        // If this stayed in force, the box could not write a single pixel, so the red centre below
        // shows that the mask was opened again.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glFrontFace(GL_CCW);
        glUseProgram(0);
    });
    Frame();
    EXPECT_EQ(At(1, 1).b, 255);
    EXPECT_GT(At(WIDTH / 2, HEIGHT / 2).r, 200);
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());  // what the hook left behind was put back without complaint
}

TEST_F(RenderTest, ParticlesAreBornMoveAndDieInOneDrawASystem) {
    AddCamera();
    Node& node = Node::Create("Sparks");
    node.SetLocalPosition({0, 0, 4});
    auto& sparks = node.Add<ParticleSystem>();
    ParticleSettings settings;
    // With no steady emission, one burst and a fixed lifetime of one second, the number of living
    // particles is exact at every check.
    settings.emissionRate = 0.0f;
    settings.bursts = {{0.0f, 40}};
    settings.lifetime = {1.0f, 1.0f};
    settings.speed = {0.0f, 0.0f};
    settings.startSize = {1.0f, 1.0f};
    settings.colorOverLife = {{0.0f, WHITE}, {1.0f, WHITE}};
    settings.gravity = 1.0f;
    settings.isAdditive = true;
    settings.loops = false;
    sparks.Apply(settings);
    Frame();
    EXPECT_EQ(sparks.ParticleCount(), 40);
    EXPECT_EQ(Renderer::Stats().drawCalls, 1);
    // Two triangles for each of the 40 particles, all in one draw call.
    EXPECT_EQ(Renderer::Stats().triangles, 80);
    EXPECT_GT(At(WIDTH / 2, HEIGHT / 2).r, 200);  // forty soft dots added up

    const float startHeight = sparks.WorldBounds().Center().y;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_LT(sparks.WorldBounds().Center().y, startHeight - 1.0f);  // half a second of falling: about 1.2 m
    // With these, 71 frames or about 1.18 seconds have passed, longer than the lifetime. As the
    // system does not loop, the burst is not repeated.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(sparks.ParticleCount(), 0);
    EXPECT_EQ(Renderer::Stats().drawCalls, 0);
}

TEST_F(RenderTest, ParticlesInACanvasAppendOneBatchToItsList) {
    Node& node = Node::Create("Confetti");
    auto& confetti = node.Add<ParticleSystem>();
    confetti.SetCanvasSpace(true);
    ParticleSettings settings;
    settings.isWorldSpace = false;
    settings.startColor = Rgb(0xFF8000);
    settings.colorOverLife = {{0.0f, WithAlpha(WHITE, 0.5f)}};
    confetti.Apply(settings);
    confetti.SetSortOrder(502);
    confetti.Emit(5);
    Node& world = Node::Create("World");  // in the world, behind the camera: never a canvas's
    world.SetLocalPosition({0, 0, -5});
    world.Add<ParticleSystem>().Emit(1);
    // The order 502 lies inside the first range and outside the second. The other system must not
    // appear in either, as it was never put in canvas space.
    EXPECT_THAT(ParticleSystem::InCanvasOrder(500, 510), testing::ElementsAre(&confetti));
    EXPECT_THAT(ParticleSystem::InCanvasOrder(0, 501), testing::IsEmpty());
    DrawList2D list;
    // Called before any Frame, so the list holds just the five emitted particles: 5 x 4 = 20
    // vertices and 5 x 6 = 30 indices. The last argument comes back as the mask depth of the
    // batch.
    confetti.AppendTo(list, Mat4(1.0f), 2);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].indexCount, 30u);
    EXPECT_EQ(list.batches[0].maskDepth, 2);
    EXPECT_EQ(list.vertices.size(), 20u);
    EXPECT_EQ(list.vertices[0].color, Rgb(0xFF8000, 0.5f));  // the start colour times the colour over life
    AddCamera();
    Frame();
    EXPECT_EQ(Renderer::Stats().drawCalls, 0);  // the world's cameras leave it to the canvas
}

TEST_F(RenderTest, ATrailFollowsItsNodeAndFadesBehindIt) {
    AddCamera();
    Node& node = Node::Create("Comet");
    auto& trail = node.Add<TrailRenderer>();
    trail.Settings().time = 0.25f;
    trail.Settings().startWidth = 1.0f;
    for (int i = 0; i < 10; ++i) {
        node.SetLocalPosition({-1.0f + i * 0.2f, 0, 4});
        Frame();
    }
    // Ten frames take about 0.17 seconds, less than the trail's 0.25, so no point has expired yet.
    EXPECT_EQ(trail.PointCount(), 10);
    EXPECT_EQ(Renderer::Stats().drawCalls, 1);
    EXPECT_GT(At(WIDTH / 2, HEIGHT / 2).r, 100);
    // Half a second of standing still outlasts the points left by the movement.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(trail.PointCount(), 1);  // only where it stands
    EXPECT_TRUE(Scene::Instance().Find("Comet"));

    // Set only now, so that the check above can show that a finished trail leaves its node alone
    // by default.
    trail.Settings().destroysItself = true;
    Frame();
    EXPECT_FALSE(Scene::Instance().Find("Comet"));  // it has stood still longer than the trail lasts
}

TEST_F(RenderTest, MaterialsTakeKeywordsAndFallBackOnGlobalProperties) {
    AddCamera();
    AddSun(AXIS_FORWARD);
    Renderer::AmbientLight() = BLACK;
    Node& box = AddBox({0, 0, 3}, WHITE);
    auto material = box.Get<MeshRenderer>()->GetMaterial();
    Material::Globals().SetColor("u_color", Rgb(0x00FF00));  // a global that the material's own value hides
    Frame();
    EXPECT_EQ(At(WIDTH / 2, HEIGHT / 2).g, 255);
    // White and the global green both have full green, so only the red channel tells which one was
    // used.
    EXPECT_EQ(At(WIDTH / 2, HEIGHT / 2).r, 255);

    auto tinted = Material::Create("lit");  // no colour of its own: the global's
    tinted->EnableKeyword("UNLIT");
    box.Get<MeshRenderer>()->SetMaterial(tinted);
    Scene::Instance().Find("Sun")->SetRotation(LookRotation(-AXIS_FORWARD));  // unlit: the light does not matter
    Frame();
    EXPECT_EQ(At(WIDTH / 2, HEIGHT / 2).g, 255);
    EXPECT_EQ(At(WIDTH / 2, HEIGHT / 2).r, 0);
    // The handle still refers to the first material after the renderer was given another, and its
    // own colour was not changed by the global.
    EXPECT_FLOAT_EQ(material->GetColor("u_color").r, 1.0f);
    EXPECT_EQ(material->GetFloat("u_missing", 7.0f), 7.0f);
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST_F(RenderTest, ShaderFilesIncludeOthersOnceAndBadShadersAreReported) {
    const std::string lit = Shader::Expand("lit.glsl");
    EXPECT_THAT(lit, testing::HasSubstr("float FogAmount"));  // from common.glsl
    EXPECT_THAT(lit, testing::Not(testing::HasSubstr("#include")));
    // A different set of keywords is a different shader, but their order does not count: both
    // spellings must give the same object.
    EXPECT_NE(Shader::Get("lit", {"UNLIT"}), Shader::Get("lit"));
    EXPECT_EQ(Shader::Get("lit", {"B", "A"}), Shader::Get("lit", {"A", "B"}));

    EXPECT_EQ(Shader::Get("no-such-shader"), nullptr);
    EXPECT_EQ(Shader::Compile("void main() { nonsense; }", "broken"), nullptr);
    const auto lines = errors.Take();
    // Exactly two errors, so the shaders fetched above were built without complaint. ASSERT guards
    // the indexing below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], testing::HasSubstr("no-such-shader.glsl"));
    EXPECT_THAT(lines[1], testing::HasSubstr("broken"));
}

}  // namespace
}  // namespace platform::test_render
