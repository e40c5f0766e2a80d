// The native scene graph: named nodes with transforms, children and camera or light components.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "sim/object.h"

namespace sim {

class Node;

// A part of a node (transform or component): it lives and is counted with its node.
class NodePart : public Object {
public:
    explicit NodePart(Node& zNode) : m_node(zNode) {}
    void AddRef() override;
    void RemoveRef() override;
    int RefCount() const override;
    Node& GetNode() const { return m_node; }

private:
    Node& m_node;
};

class Transform final : public NodePart {
public:
    using NodePart::NodePart;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};

    glm::vec3 WorldPosition() const;
    glm::quat WorldRotation() const;
    void SetWorldPosition(const glm::vec3& zPosition);
    void SetWorldRotation(const glm::quat& zRotation);
};

class Camera final : public NodePart {
public:
    using NodePart::NodePart;
    sTypeID Type() const override { return KV_TYPEID_CAMERA; }
    void SetDefaultProjection(float zAspect);

    float m_fovDegs = 60.0f;  // vertical
    float m_near = 0.5f, m_far = 2500.0f;
    glm::mat4 m_projection{1.0f};  // GL clip from a +z-forward view, as the drawing uses it
};

class Light final : public NodePart {
public:
    using NodePart::NodePart;
    sTypeID Type() const override { return KV_TYPEID_LIGHT; }
    int m_type = eLightType_Directional;
    sColor m_color{1.0f, 0.95f, 0.85f, 1.0f};
    float m_intensity = 1.0f;
};

class Node final : public Object {
public:
    explicit Node(std::u16string zName = u"Node");
    ~Node() override;

    const std::u16string& Name() const { return m_name; }
    void SetName(std::u16string zName) { m_name = std::move(zName); }
    int InstanceID() const { return m_instanceID; }

    Node* Parent() const { return m_parent; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node* ChildAt(int zIndex) const;
    Node* Child(std::u16string_view zName) const;  // one level
    Node* Find(std::u16string_view zPath) const;   // "a/b/c"
    void AddChild(Node* zChild);                   // the parent takes a reference
    void RemoveChild(Node* zChild);
    // A new child holding only its parent's reference.
    Node* NewChild(const char* zName, glm::vec3 zLocalPosition = glm::vec3(0.0f));

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Camera* AddCamera();
    Light* AddLight();
    Camera* GetCamera() const { return m_camera.get(); }
    Light* GetLight() const { return m_light.get(); }

private:
    std::u16string m_name;
    int m_instanceID;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    Transform m_transform{*this};
    std::unique_ptr<Camera> m_camera;
    std::unique_ptr<Light> m_light;
};

}  // namespace sim
