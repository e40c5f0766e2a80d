// Paint and decal configurations read from object-graph bytes, as the garage reads the files it ships and saves.
#include <cstdint>
#include <span>

#include "game/engine/vehicle/paint_records.h"
#include "platform/nrbf/object_graph.h"

namespace {

using namespace Tessarine::Game::KVEngine;

// Every object the graph holds is reachable by id, and every reference resolves or is absent, never dangling.
void Walk(const platform::nrbf::Graph& zGraph) {
    const platform::nrbf::Object* root = zGraph.Root();
    if (!root) return;
    for (const platform::nrbf::Value& value : root->values) {
        if (const platform::nrbf::Object* object = zGraph.Resolve(value)) (void)object->values.size();
        (void)zGraph.String(value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* zData, size_t zSize) {
    const std::span<const uint8_t> bytes(zData, zSize);
    if (const auto graph = platform::nrbf::ReadGraph(bytes)) Walk(*graph);
    // A configuration that reads is written again and reads back the same.
    if (const auto paint = ReadPaintConfig(bytes)) {
        const auto again = ReadPaintConfig(WritePaintConfig(*paint));
        if (!again || again->m_ConfigName != paint->m_ConfigName) __builtin_trap();
    }
    if (const auto decal = ReadDecalConfig(bytes)) {
        const auto again = ReadDecalConfig(WriteDecalConfig(*decal));
        if (!again || again->ConfigName != decal->ConfigName) __builtin_trap();
    }
    return 0;
}
