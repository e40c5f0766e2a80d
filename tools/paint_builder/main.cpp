// Writes one paint configuration file from its readable source: korvane-paint-builder SOURCE.json OUTPUT.bytes.
#include <fmt/format.h>

#include "game/engine/art/paint_source.h"
#include "platform/core/files.h"

// Every failure prints its reason to stderr and ends with exit code 2 for a wrong argument count
// or 1 for a failed step; the comma operator puts the print and the code in one return.
int main(int argc, char** argv) {
    if (argc != 3) return fmt::print(stderr, "usage: korvane-paint-builder SOURCE.json OUTPUT.bytes\n"), 2;
    const platform::Path source = argv[1];
    const auto text = platform::Files::Read(source);
    if (!text) return fmt::print(stderr, "{}: cannot be read\n", source.string()), 1;
    std::string error;
    // The file's stem is passed on as the paint's name, so art/gold.json is read as "gold", and
    // renaming the source changes it.
    const auto paint = Tessarine::Game::KVEngine::Art::PaintFromSource(source.stem().string(), *text, &error);
    if (!paint) return fmt::print(stderr, "{}: {}\n", source.string(), error), 1;
    const std::vector<uint8_t> bytes = Tessarine::Game::KVEngine::WritePaintConfig(*paint);
    std::filesystem::create_directories(platform::Path(argv[2]).parent_path());
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!platform::Files::Write(argv[2], view)) return fmt::print(stderr, "{}: cannot be written\n", argv[2]), 1;
    return 0;
}
