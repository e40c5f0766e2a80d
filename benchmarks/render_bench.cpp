// Frames of the real renderer on the headless device: many small lit meshes, culled and drawn, and a particle burst.
#include <benchmark/benchmark.h>

#include "platform/core/run_scope.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace {

using namespace platform;

constexpr int PICTURE_WIDTH = 540;
constexpr int PICTURE_HEIGHT = 960;
constexpr float GRID_SPACING = 1.5f;  // metres between boxes
constexpr float BOX_SIZE = 0.2f;      // small, as scenery seen from the road

// Half the boxes stand behind the camera, so culling has work to do.
void BuildScene(int zBoxes) {
    Node& camera = Node::Create("Camera");
    camera.Add<Camera>();
    Node::Create("Sun").Add<DirectionalLight>();
    // One mesh and one material serve all boxes, so a larger count adds nodes and renderers but no
    // further resources.
    auto mesh = Mesh::Box(Vec3(BOX_SIZE));
    auto material = Material::Create("lit");
    material->SetColor("u_color", Rgb(0x40A0FF));
    // The row width for each half: 100 boxes give sqrt(50), cut to 7, and 1000 give 22. The lower
    // bound of 1 keeps the divisions below from dividing by zero when there are fewer than two
    // boxes.
    const int side = std::max(1, static_cast<int>(std::sqrt(zBoxes / 2)));
    for (int i = 0; i < zBoxes; ++i) {
        Node& box = Node::Create("Box");
        // Even and odd neighbours share i / 2, so they mirror each other in front and behind. The
        // integer divisions are wanted: with a side of 7, box 20 has index 10, so row 1 and z = 5
        // + 1.5 = 6.5, and box 21 stands at -6.5. Its column is 3, which less 7 / 2 gives x = 0.
        const float z = (i % 2 == 0 ? 1.0f : -1.0f) * (5.0f + (i / 2 / side) * GRID_SPACING);
        box.SetLocalPosition({((i / 2) % side - side / 2) * GRID_SPACING * 0.5f, -1.0f, z});
        auto& renderer = box.Add<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.SetMaterial(material);
    }
}

void BM_DrawLitBoxes(benchmark::State& zState) {
    std::string error;
    DeviceOptions options;
    options.width = PICTURE_WIDTH;
    options.height = PICTURE_HEIGHT;
    options.isHeadless = true;
    // Leaves before a scene exists, so there is nothing to end or close on this path.
    if (!Device::Open(options, error)) return zState.SkipWithError(error.c_str());
    BuildScene(static_cast<int>(zState.range(0)));
    Device::RunFrame(1.0f / 60.0f, true);  // compiles the shaders
    for (auto _ : zState) {
        Device::RunFrame(1.0f / 60.0f, true);
        Device::FinishDrawing();
    }
    // Counters without flags are reported as set, not divided by time or iterations.
    zState.counters["draw_calls"] = Renderer::Stats().drawCalls;
    zState.counters["triangles"] = Renderer::Stats().triangles;
    // The run ends while the device is still open. Both steps belong to every call, since the
    // library calls this function again for each argument and while it looks for an iteration
    // count, and each call opens the device anew.
    EndRun();
    Device::Close();
}
// The argument arrives as range(0): 50 boxes on each side of the camera, then 500.
BENCHMARK(BM_DrawLitBoxes)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ParticleBurst(benchmark::State& zState) {
    std::string error;
    DeviceOptions options;
    options.width = PICTURE_WIDTH;
    options.height = PICTURE_HEIGHT;
    options.isHeadless = true;
    if (!Device::Open(options, error)) return zState.SkipWithError(error.c_str());
    Node::Create("Camera").Add<Camera>();
    Node& node = Node::Create("Sparks");
    node.SetLocalPosition({0, 0, 6});
    ParticleSettings settings;
    // The 120 warm-up frames last 2 seconds, in which this rate asks for 1200 particles, so the
    // cap of 1000 bounds the count however long a particle lives.
    settings.emissionRate = 600.0f;
    settings.maxParticles = 1000;
    settings.isAdditive = true;
    node.Add<ParticleSystem>().Apply(settings);
    for (int i = 0; i < 120; ++i) Device::RunFrame(1.0f / 60.0f, false);  // fills up to its steady count
    for (auto _ : zState) {
        Device::RunFrame(1.0f / 60.0f, true);
        Device::FinishDrawing();
    }
    zState.counters["triangles"] = Renderer::Stats().triangles;
    EndRun();
    Device::Close();
}
BENCHMARK(BM_ParticleBurst)->Unit(benchmark::kMillisecond);

}  // namespace
