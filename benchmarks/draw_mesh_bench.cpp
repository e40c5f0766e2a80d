// The road scene's mesh, built once a frame around the camera: on a plain road and where a fork's branches part.
#include <benchmark/benchmark.h>

#include "sim/draw_mesh.h"

namespace {

constexpr float FIRST_STAGE_M = 600.0f;

// A short City stage into a fork, with the tail run up to zTailM.
void BuildRoad(sim::Road& zRoad, float zTailM) {
    zRoad.ClearStages(eStage_City);
    for (bool left : {true, false}) {
        zRoad.AddEntry(left, {eSegmentType_Road, eStage_City, 3, true, FIRST_STAGE_M});
        zRoad.AddEntry(left, {eSegmentType_Split, eStage_Split, 0, true, 0.0f});
        zRoad.AddEntry(left, {eSegmentType_RoadEndless, left ? eStage_Casino : eStage_Marina, 5, true, 0.0f});
    }
    zRoad.Begin();
    for (float m = 0.0f; m <= zTailM; m += 1.0f) zRoad.Step(m, -1);
}

void SceneMesh(benchmark::State& zState, float zFromM) {
    sim::Road road;
    BuildRoad(road, zFromM);
    sim::SceneMesh mesh;
    for (auto _ : zState) {
        sim::BuildSceneMesh(road, zFromM, mesh);
        benchmark::DoNotOptimize(mesh.indices.data());
    }
    zState.counters["triangles"] = static_cast<double>(mesh.Triangles());
}

void SceneMeshPlainRoad(benchmark::State& zState) { SceneMesh(zState, 100.0f); }
void SceneMeshAtAFork(benchmark::State& zState) { SceneMesh(zState, FIRST_STAGE_M + sim::tuning::FORK_BEGIN - 20.0f); }
BENCHMARK(SceneMeshPlainRoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneMeshAtAFork)->Unit(benchmark::kMicrosecond);

}  // namespace
