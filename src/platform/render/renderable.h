// The base of components that the cameras draw: mesh renderers, particle systems and trails.
#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace platform {

class Camera;

// What a renderable needs to know about the camera that draws it.
struct DrawContext {
    const Camera& camera;
    Mat4 view;
    Mat4 projection;
    Vec3 cameraPosition;
};

class Renderable : public Component {
public:
    ~Renderable() override;

    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> zMaterial) { m_material = std::move(zMaterial); }

    // Among blended drawings, a higher order draws later, whatever the distances; canvas-space particles take it as
    // the canvas sort order that they draw over.
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int zOrder) { m_sortOrder = zOrder; }

    // The box around what it draws, in the world; readable whether or not its node is active.
    virtual Bounds WorldBounds() const = 0;
    // Draws with the material already bound, setting its own model matrix on zProgram.
    virtual void Draw(const DrawContext& zContext, const ShaderProgram& zProgram) = 0;
    // Renderables that draw elsewhere (a particle system in a canvas) say no.
    virtual bool DrawsInWorld() const { return true; }

    void OnEnable() override;
    void OnDisable() override;

    // For the renderer: every renderable that is running.
    static const std::vector<Renderable*>& Running();

private:
    bool m_isListed = false;
    std::shared_ptr<Material> m_material;
    int m_sortOrder = 0;
};

}  // namespace platform
