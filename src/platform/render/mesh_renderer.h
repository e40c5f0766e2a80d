// Draws a mesh with a material at its node's place.
#pragma once

#include "platform/render/renderable.h"

namespace platform {

class MeshRenderer final : public Renderable {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<Mesh> zMesh) { m_mesh = std::move(zMesh); }

    Bounds WorldBounds() const override;
    void Draw(const DrawContext& zContext, const ShaderProgram& zProgram) override;

private:
    std::shared_ptr<Mesh> m_mesh;
};

}  // namespace platform
