#include <gmock/gmock.h>

#include "platform/render/mesh_renderer.h"
#include "render_fixture.h"

namespace platform::test_render {
namespace {

Node& AddBox(Vec3 zPosition, Color zColor, const std::string& zShader = "lit") {
    Node& node = Node::Create("Box");
    node.SetLocalPosition(zPosition);
    auto& renderer = node.Add<MeshRenderer>();
    renderer.SetMesh(Mesh::Box(Vec3(1.0f)));
    auto material = Material::Create(zShader);
    material->SetColor("u_color", zColor);
    renderer.SetMaterial(material);
    return node;
}

TEST_F(RenderTest, ALitBoxFacingTheLightIsBrighterThanTheAmbientFloor) {
    AddCamera(Rgb(0x000080));
    Node& light = Node::Create("Sun");
    light.Add<DirectionalLight>();
    light.SetRotation(LookRotation(AXIS_FORWARD));  // shines away from the camera, onto the box's near face
    Renderer::AmbientLight() = Rgb(0x202020);
    AddBox({0, 0, 3}, Rgb(0xFF0000));
    Frame();

    const Pixel centre = At(WIDTH / 2, HEIGHT / 2);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 10);
    const Pixel corner = At(1, 1);
    EXPECT_EQ(corner.b, 128);
    EXPECT_EQ(corner.r, 0);
    EXPECT_EQ(Renderer::Stats().drawCalls, 1);
    EXPECT_EQ(Renderer::Stats().triangles, 12);
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace platform::test_render
