// How a surface is drawn: a shader, its keywords and named properties, and the blend and depth state.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/maths.h"
#include "platform/render/texture.h"

namespace platform {

class ShaderProgram;

enum class eBlend { opaque, alpha, additive };
enum class eCull { back, front, none };

using MaterialValue = std::variant<float, Vec4, std::shared_ptr<Texture>>;

// Named values handed to shaders: a material's own, or the globals that every material sees unless it has its own.
class PropertyBlock {
public:
    void SetFloat(const std::string& zName, float zValue) { m_values[zName] = zValue; }
    void SetVector(const std::string& zName, Vec4 zValue) { m_values[zName] = zValue; }
    void SetColor(const std::string& zName, Color zValue) { m_values[zName] = zValue; }
    void SetTexture(const std::string& zName, std::shared_ptr<Texture> zValue) { m_values[zName] = std::move(zValue); }
    bool Has(const std::string& zName) const { return m_values.contains(zName); }
    // The fallback when it has none, or one of another kind.
    float GetFloat(const std::string& zName, float zFallback = 0.0f) const;
    Vec4 GetVector(const std::string& zName, Vec4 zFallback = Vec4(0.0f)) const;
    Color GetColor(const std::string& zName, Color zFallback = WHITE) const { return GetVector(zName, zFallback); }
    std::shared_ptr<Texture> GetTexture(const std::string& zName) const;
    const std::unordered_map<std::string, MaterialValue>& Values() const { return m_values; }

private:
    std::unordered_map<std::string, MaterialValue> m_values;
};

class Material : public PropertyBlock {
public:
    explicit Material(std::string zShader) : m_shader(std::move(zShader)) {}
    static std::shared_ptr<Material> Create(std::string zShader) {
        return std::make_shared<Material>(std::move(zShader));
    }
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& ShaderName() const { return m_shader; }
    void SetShader(std::string zShader);

    void EnableKeyword(const std::string& zKeyword);
    void DisableKeyword(const std::string& zKeyword);
    bool IsKeywordEnabled(const std::string& zKeyword) const;

    eBlend Blend() const { return m_blend; }
    void SetBlend(eBlend zBlend) { m_blend = zBlend; }
    eCull Cull() const { return m_cull; }
    void SetCull(eCull zCull) { m_cull = zCull; }
    bool WritesDepth() const { return m_writesDepth; }
    void SetWritesDepth(bool zWrites) { m_writesDepth = zWrites; }
    // Blended materials draw after opaque ones, far to near; a higher queue draws later within its group.
    bool IsTransparent() const { return m_blend != eBlend::opaque; }
    int Queue() const { return m_queue; }
    void SetQueue(int zQueue) { m_queue = zQueue; }

    // For the drawing code: the program for the current keywords, bound, with every property and global set.
    const ShaderProgram* Bind() const;

    static PropertyBlock& Globals();

private:
    std::string m_shader;
    std::vector<std::string> m_keywords;
    eBlend m_blend = eBlend::opaque;
    eCull m_cull = eCull::back;
    bool m_writesDepth = true;
    int m_queue = 0;
};

}  // namespace platform
