// Until the game's own root arrives, the title shows a lit, turning box, so that the window shows what it can draw.
#include "app/title.h"

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace app {
namespace {

constexpr float TURN_SPEED = 40.0f;  // degrees a second

struct Turner final : platform::Component {
    void OnUpdate() override {
        m_angle += TURN_SPEED * platform::Time::Delta();
        GetNode().SetLocalRotation(platform::EulerDegrees({20.0f, m_angle, 0.0f}));
    }
    float m_angle = 0.0f;
};

void BuildTitle(platform::Node& zRoot) {
    using namespace platform;
    Node& camera = Node::Create("Camera", &zRoot);
    camera.SetLocalPosition({0, 0, -4});
    camera.Add<Camera>().SetClearColor(Rgb(0x1A2238));
    Node& sun = Node::Create("Sun", &zRoot);
    sun.SetLocalRotation(LookRotation({0.4f, -0.6f, 0.7f}));
    sun.Add<DirectionalLight>().SetColor(Rgb(0xFFE8C0));
    Node& box = Node::Create("Box", &zRoot);
    auto& renderer = box.Add<MeshRenderer>();
    renderer.SetMesh(Mesh::Box(Vec3(1.2f)));
    auto material = Material::Create("lit");
    material->SetColor("u_color", Rgb(0xFF7A1A));
    renderer.SetMaterial(material);
    box.Add<Turner>();
}

}  // namespace

void StartTitle() {
    platform::Scene& scene = platform::Scene::Instance();
    scene.Register("Title", BuildTitle);
    scene.Load("Title");
}

}  // namespace app
