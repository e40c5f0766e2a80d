/*
 * Lists renderables as running while they are enabled, and draws a mesh at its node's world
 * matrix.
 */
#include "platform/render/mesh_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl.h"
#include "platform/render/running_list.h"
#include "platform/render/shader.h"
#include "platform/scene/node.h"

namespace platform {

Renderable::~Renderable() { RunningList<Renderable>::Leave(this); }
void Renderable::OnEnable() { RunningList<Renderable>::Join(this); }
void Renderable::OnDisable() { RunningList<Renderable>::Leave(this); }
const std::vector<Renderable*>& Renderable::Running() { return RunningList<Renderable>::Items(); }

Bounds MeshRenderer::WorldBounds() const {
    // Without a mesh the box is empty.
    return m_mesh ? m_mesh->LocalBounds().Transformed(GetNode().WorldMatrix()) : Bounds{};
}

void MeshRenderer::Draw(const DrawContext&, const ShaderProgram& zProgram) {
    if (!m_mesh) return;
    const Mat4& model = GetNode().WorldMatrix();
    glUniformMatrix4fv(zProgram.Location("u_model"), 1, GL_FALSE, glm::value_ptr(model));
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale: where
    // x is scaled by 2, a normal's x is scaled by 0.5.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(zProgram.Location("u_normalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    m_mesh->Draw();
}

}  // namespace platform
