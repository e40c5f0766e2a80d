// Without the fuzzing engine, a fuzzer replays the inputs it is given (files, or folders of them) once each, so the
// ordinary build keeps every input that once broke a reader as a regression test.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* zData, size_t zSize);

namespace {

void Replay(const std::filesystem::path& zFile) {
    std::ifstream in(zFile, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int zCount, char** zArguments) {
    int inputs = 0;
    for (int i = 1; i < zCount; ++i) {
        const std::filesystem::path path = zArguments[i];
        if (path.string().starts_with("-")) continue;  // the engine's options
        if (!std::filesystem::is_directory(path)) {
            Replay(path);
            ++inputs;
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
            if (!entry.is_regular_file()) continue;
            Replay(entry.path());
            ++inputs;
        }
    }
    std::printf("Replayed %d inputs\n", inputs);
    return inputs > 0 ? 0 : 1;
}
