// Programs compiled from the text files in content/shaders, one variant for each set of keywords.
//
// A file holds both stages: it is compiled once with VERTEX and once with FRAGMENT defined, after the keywords'
// defines. A line `#include "name.glsl"` brings in another file of the folder, once. Attributes have fixed locations.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/maths.h"

namespace platform {

enum eAttribute { ATTRIBUTE_POSITION, ATTRIBUTE_NORMAL, ATTRIBUTE_UV, ATTRIBUTE_COLOR };

class ShaderProgram {
public:
    ShaderProgram(uint32_t zHandle) : m_handle(zHandle) {}
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    uint32_t Handle() const { return m_handle; }
    // -1 when the program has no such uniform.
    int Location(const std::string& zName) const;

private:
    uint32_t m_handle;
    mutable std::unordered_map<std::string, int> m_locations;
};

class Shader {
public:
    // The variant of content/shaders/<zName>.glsl for these keywords (in any order); null, and a log line, on failure.
    static const ShaderProgram* Get(const std::string& zName, const std::vector<std::string>& zKeywords = {});
    // Compiles source text directly; for tests and tools.
    static std::unique_ptr<ShaderProgram> Compile(const std::string& zSource, const std::string& zWhat);
    // Resolves the includes of a shader file; empty when it cannot be read.
    static std::string Expand(const std::string& zName);
    static void ClearCache();
};

}  // namespace platform
