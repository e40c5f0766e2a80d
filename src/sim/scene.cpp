/*
 * Walks up the parent chain to turn local transforms into world ones, and keeps the node tree
 * alive by reference counts. A parent holds one reference on each child and the child a plain
 * pointer back, so the two are set and cleared together. World values are worked out at each call,
 * so moving a parent moves its descendants at once.
 */
#include "sim/scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace sim {

namespace {
int s_nextInstanceID = 1;
}

void NodePart::AddRef() { m_node.AddRef(); }
void NodePart::RemoveRef() { m_node.RemoveRef(); }
int NodePart::RefCount() const { return m_node.RefCount(); }

glm::vec3 Transform::WorldPosition() const {
    const Node* parent = GetNode().Parent();
    if (!parent) return m_localPosition;
    const Transform& up = parent->GetTransform();
    return up.WorldPosition() + up.WorldRotation() * m_localPosition;
}

glm::quat Transform::WorldRotation() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->GetTransform().WorldRotation() * m_localRotation : m_localRotation;
}

// Undoes WorldPosition: takes off the parent's position, then its rotation. With an unrotated
// parent at (10, 0, 0), a world x of 15 is stored as a local x of 5.
void Transform::SetWorldPosition(const glm::vec3& zPosition) {
    const Node* parent = GetNode().Parent();
    if (!parent) {
        m_localPosition = zPosition;
        return;
    }
    const Transform& up = parent->GetTransform();
    m_localPosition = glm::inverse(up.WorldRotation()) * (zPosition - up.WorldPosition());
}

void Transform::SetWorldRotation(const glm::quat& zRotation) {
    const Node* parent = GetNode().Parent();
    m_localRotation = parent ? glm::inverse(parent->GetTransform().WorldRotation()) * zRotation : zRotation;
}

void Camera::SetDefaultProjection(float zAspect) {
    // An aspect of zero, below zero or NaN falls back to 0.5625, a 9:16 portrait screen, as the
    // projection divides by it.
    m_projection = glm::perspectiveLH_NO(glm::radians(m_fovDegs), zAspect > 0.0f ? zAspect : 0.5625f, m_near, m_far);
}

Node::Node(std::u16string zName) : m_name(std::move(zName)), m_instanceID(s_nextInstanceID++) {}

Node::~Node() {
    for (Node* child : m_children) {
        // The child may outlive this node through other references, so its back pointer is cleared
        // before the release.
        child->m_parent = nullptr;
        child->RemoveRef();
    }
}

Node* Node::ChildAt(int zIndex) const { return zIndex >= 0 && zIndex < ChildCount() ? m_children[zIndex] : nullptr; }

Node* Node::Child(std::u16string_view zName) const {
    for (Node* child : m_children)
        if (child->m_name == zName) return child;
    return nullptr;
}

// An empty path gives this node and a trailing slash is ignored, while a leading slash looks for a
// child with an empty name.
Node* Node::Find(std::u16string_view zPath) const {
    const Node* at = this;
    while (at && !zPath.empty()) {
        size_t slash = zPath.find(u'/');
        at = at->Child(zPath.substr(0, slash));
        zPath = slash == std::u16string_view::npos ? std::u16string_view() : zPath.substr(slash + 1);
    }
    return const_cast<Node*>(at);
}

void Node::AddChild(Node* zChild) {
    if (!zChild || zChild == this || zChild->m_parent == this) return;
    // Taken before the old parent lets go: its reference may be the last one, and the child would
    // be destroyed in the middle of the move.
    zChild->AddRef();
    if (zChild->m_parent) zChild->m_parent->RemoveChild(zChild);
    zChild->m_parent = this;
    m_children.push_back(zChild);
}

void Node::RemoveChild(Node* zChild) {
    auto found = std::find(m_children.begin(), m_children.end(), zChild);
    if (found == m_children.end()) return;
    m_children.erase(found);
    zChild->m_parent = nullptr;
    zChild->RemoveRef();
}

Node* Node::NewChild(const char* zName, glm::vec3 zLocalPosition) {
    Node* child = new Node(ToU16(zName));
    child->GetTransform().m_localPosition = zLocalPosition;
    AddChild(child);
    child->RemoveRef();
    return child;
}

Camera* Node::AddCamera() {
    if (!m_camera) m_camera = std::make_unique<Camera>(*this);
    return m_camera.get();
}

Light* Node::AddLight() {
    if (!m_light) m_light = std::make_unique<Light>(*this);
    return m_light.get();
}

}  // namespace sim
