/*
 * Stores named shader values and hands them to the device when a material is bound. Bind finds the
 * program for the shader name and keywords, makes it current, then sends the globals followed by
 * the material's own values through Apply. Blend, cull and depth settings are not applied here;
 * the drawing code has to read them from the material.
 */
#include "platform/render/material.h"

#include "platform/core/run_scope.h"
#include "platform/render/gl.h"
#include "platform/render/shader.h"

namespace platform {
namespace {

// Texture units from here on are free for materials; the drawing code keeps the ones below.
constexpr int FIRST_MATERIAL_UNIT = 0;

struct GlobalProperties {
    PropertyBlock block;
};

void Apply(const ShaderProgram& zProgram, const std::string& zName, const MaterialValue& zValue, int& ioUnit) {
    const int location = zProgram.Location(zName);
    // The program does not use this name; leaving now also avoids spending a texture unit on it.
    if (location < 0) return;
    if (const float* value = std::get_if<float>(&zValue)) {
        glUniform1f(location, *value);
    } else if (const Vec4* vector = std::get_if<Vec4>(&zValue)) {
        glUniform4fv(location, 1, &vector->x);
    } else if (const auto& texture = std::get<std::shared_ptr<Texture>>(zValue)) {
        // A null texture does not get here: it takes no unit and leaves the sampler as it was.
        glActiveTexture(GL_TEXTURE0 + ioUnit);
        glBindTexture(GL_TEXTURE_2D, texture->Handle());
        // The sampler receives the unit's number, and the count then moves on for the caller: two
        // textures starting at 0 get units 0 and 1.
        glUniform1i(location, ioUnit++);
        glActiveTexture(GL_TEXTURE0);
    }
}

}  // namespace

float PropertyBlock::GetFloat(const std::string& zName, float zFallback) const {
    const auto found = m_values.find(zName);
    // One null pointer stands for both a missing name and a value of another kind.
    const float* value = found == m_values.end() ? nullptr : std::get_if<float>(&found->second);
    return value ? *value : zFallback;
}

Vec4 PropertyBlock::GetVector(const std::string& zName, Vec4 zFallback) const {
    const auto found = m_values.find(zName);
    const Vec4* value = found == m_values.end() ? nullptr : std::get_if<Vec4>(&found->second);
    return value ? *value : zFallback;
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(const std::string& zName) const {
    const auto found = m_values.find(zName);
    const auto* value = found == m_values.end() ? nullptr : std::get_if<std::shared_ptr<Texture>>(&found->second);
    // A stored null looks the same as a missing texture here; Has tells them apart.
    return value ? *value : nullptr;
}

void Material::SetShader(std::string zShader) { m_shader = std::move(zShader); }

void Material::EnableKeyword(const std::string& zKeyword) {
    // Keeps each keyword once, in the order of enabling, which is also the order Shader::Get
    // receives.
    if (!IsKeywordEnabled(zKeyword)) m_keywords.push_back(zKeyword);
}

void Material::DisableKeyword(const std::string& zKeyword) { std::erase(m_keywords, zKeyword); }

bool Material::IsKeywordEnabled(const std::string& zKeyword) const {
    return std::ranges::find(m_keywords, zKeyword) != m_keywords.end();
}

const ShaderProgram* Material::Bind() const {
    const ShaderProgram* program = Shader::Get(m_shader, m_keywords);
    if (!program) return nullptr;
    // Must precede Apply, since uniform calls write to the program in use.
    glUseProgram(program->Handle());
    int unit = FIRST_MATERIAL_UNIT;
    for (const auto& [name, value] : Globals().Values()) {
        // A global is skipped when the material has that name, even with a null texture, so a
        // global texture does not take a unit needlessly.
        if (!Has(name)) Apply(*program, name, value, unit);
    }
    // Continues the same unit count: after one global texture, the material's first gets unit 1.
    // Map order is unspecified, so do not rely on a given texture having a fixed unit.
    for (const auto& [name, value] : Values()) Apply(*program, name, value, unit);
    return program;
}

// The reference is writable, and a change shows in a material only at its next Bind.
PropertyBlock& Material::Globals() { return RunScoped<GlobalProperties>().block; }

}  // namespace platform
