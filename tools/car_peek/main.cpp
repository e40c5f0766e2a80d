// Renders the car templates headless, one picture for each view, each paint job and rim set asked for.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "game/engine/art/car_templates.h"
#include "game/engine/art/scenery_art.h"
#include "game/engine/vehicle/shader_globals.h"
#include "game/engine/vehicle/stage_environment.h"
#include "game/engine/vehicle/vehicle_factory.h"
#include "platform/core/run_scope.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

using namespace Tessarine::Game::KVEngine;

namespace {

// The eye is the camera's position around a car standing at the origin, before it is scaled to the
// size of the car.
struct View {
    const char* name;
    platform::Vec3 eye;
};
// The front view looks from +z and the rear one from -z, so the templates are taken to point along
// +z.
constexpr std::array<View, 5> VIEWS = {{{"top", {0.0f, 8.5f, -3.0f}},
                                        {"front", {0.0f, 1.4f, 6.5f}},
                                        {"side", {-7.0f, 1.2f, 0.0f}},
                                        {"rear", {0.0f, 1.7f, -6.5f}},
                                        {"three_quarter", {-4.4f, 2.3f, 4.8f}}}};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Renders the car templates into pictures");
    std::string folder = "car_peek";
    // Left empty, it lets every template through.
    std::vector<std::string> only;
    std::string paint = "Default";
    int rims = 1;
    app.add_option("--out", folder, "Folder for the pictures");
    app.add_option("--car", only, "Only these templates");
    app.add_option("--paint", paint, "Paint job of the players' cars");
    app.add_option("--rims", rims, "Rim set, 1 to 4");
    std::string stage = "City";
    app.add_option("--stage", stage, "The stage whose surroundings the cars reflect");
    // Returns from main on a bad option or a request for help, before a device is opened.
    CLI11_PARSE(app, argc, argv);

    std::string error;
    platform::DeviceOptions options;
    options.width = 480;
    options.height = 360;
    options.isHeadless = true;
    if (!platform::Device::Open(options, error)) return fmt::print(stderr, "{}\n", error), 1;
    Art::RegisterCarTemplates();
    Art::RegisterSceneryTemplates();  // each stage's surroundings come with its scenery
    // The shading and the stage's surroundings are set up once, before the first car, and serve
    // all of them.
    platform::Node& shading = platform::Node::Create("VehicleShaderSetter");
    shading.Add<VehicleShaderSetter>();
    shading.Add<StageEnvironment>().ShowStage(stage);
    platform::Renderer::AmbientLight() = platform::Rgb(0x4A4E5A);

    platform::Node& light = platform::Node::Create("DirectionalLight");
    light.Add<platform::DirectionalLight>().SetColor(platform::Rgb(0xFFF0D8));
    // The light travels towards +x, down and towards -z, so it falls on the front and on the -x
    // flank. The side and three-quarter views look at that flank, while the rear view sees the end
    // turned away from the light.
    light.SetRotation(platform::LookRotation(glm::normalize(platform::Vec3(0.5f, -0.8f, -0.4f))));
    platform::Node& ground = platform::Node::Create("Ground");
    auto& groundRenderer = ground.Add<platform::MeshRenderer>();
    groundRenderer.SetMesh(platform::Mesh::Box({40.0f, 0.02f, 40.0f}));
    auto groundMaterial = platform::Material::Create("lit");
    groundMaterial->SetColor("u_color", platform::Rgb(0x5A5F66));
    groundRenderer.SetMaterial(groundMaterial);
    // The slab is 0.02 thick, so lowering it by half of that puts its upper face exactly at height
    // 0.
    ground.SetLocalPosition({0.0f, -0.01f, 0.0f});
    platform::Node& eye = platform::Node::Create("PlayCamera");
    auto& camera = eye.Add<platform::Camera>();
    camera.SetFieldOfView(40.0f);
    camera.SetClearColor(platform::Rgb(0x8FA8C8));

    // Walks the model numbers from 0 up to, but not including, the end marker, which takes in the
    // players' cars and the traffic.
    for (int model = 0; model < static_cast<int>(VehicleFactory::eModel::TRAFFIC_END); ++model) {
        const auto kind = static_cast<VehicleFactory::eModel>(model);
        const std::string name = VehicleFactory::GetTemplateNameFrom(kind);
        if (!only.empty() && std::ranges::find(only, name) == only.end()) continue;
        VehicleFactory::sCreateDesc desc;
        desc.name = name;
        desc.model = kind;
        // The rim set asked for applies to the players' cars only; the others use the first set.
        desc.wheelModel = VehicleFactory::IsPlayerVehicle(kind) ? static_cast<VehicleFactory::eWheelModel>(rims)
                                                                : VehicleFactory::eWheelModel::Set0;
        const auto info = VehicleFactory::Create(desc);
        // A vehicle may come without a shader configuration and is then drawn as the factory made
        // it.
        if (rcVehicleShaderConfig* config = info.shaderConfig) {
            // The paint option, too, reaches only the players' cars; any other vehicle gets the
            // default job of its own model.
            config->LoadPaintConfig(
                VehicleFactory::IsPlayerVehicle(kind) ? paint : VehicleFactory::GetDefaultPaintJobNameFor(kind));
            config->LoadResources();
            config->SetUnderCarLightColor(platform::Rgb(0x30C0FF));
        }
        int triangles = 0;
        info.rootNode->Walk([&](platform::Node& zNode) {
            // Parts switched off, directly or through a parent, are left out, so the figure covers
            // what the pictures can show and not the whole template.
            if (!zNode.IsActiveInHierarchy()) return;
            if (auto* renderer = zNode.Get<platform::MeshRenderer>(); renderer && renderer->GetMesh())
                triangles += renderer->GetMesh()->TriangleCount();
        });
        fmt::print("{}: {} triangles showing\n", name, triangles);
        // Moves the camera back for larger vehicles. At 1.45 the front view's eye goes from (0,
        // 1.4, 6.5) to about (0, 2.03, 9.43) and the point it looks at rises from 0.7 to about
        // 1.02, so the viewing angle stays the same.
        const float scale = VehicleFactory::IsPlayerVehicle(kind) ? 1.0f : (model >= 13 ? 1.45f : 1.1f);
        for (const View& view : VIEWS) {
            eye.SetPosition(view.eye * scale);
            eye.LookAt({0.0f, 0.7f * scale, 0.0f});
            // The camera has to be in place before the frame runs, because the picture saved next
            // is the one this frame draws.
            platform::Device::RunFrame(1.0f / 60.0f, true);
            platform::Device::SavePicture(fmt::format("{}/{}_{}.png", folder, name, view.name));
        }
        // All cars are made in the same scene, so each has to go before the next is built or it
        // would show up in the following pictures.
        VehicleFactory::Destroy(*info.rootNode);
    }
    platform::EndRun();
    platform::Device::Close();
    return 0;
}
