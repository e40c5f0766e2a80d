/*
 * Keeps the node tree, its activity flags and its cached world matrices, and runs component hooks
 * when the tree changes. A move takes a node out with LeaveParent and puts it in with Adopt;
 * RefreshActivity then works out who is active and lets the affected components catch up.
 * Destruction retires the components, expires the references and passes the memory to the scene,
 * which frees it in EndFrame. OnChildrenChanged comes after the change itself, so its receivers
 * see the new tree.
 */
#include "platform/scene/node.h"

#include "platform/scene/scene.h"

namespace platform {

Node& Node::Create(std::string zName, Node* zParent) {
    Node& parent = zParent ? *zParent : Scene::Instance().Root();
    Node& node = parent.Adopt(std::unique_ptr<Node>(new Node(std::move(zName))));
    node.m_layer = parent.m_layer;
    node.RefreshActivity();
    parent.Notify(&Component::OnChildrenChanged);
    return node;
}

Node& Node::Instantiate(const Template& zTemplate, std::string zName, Node* zParent) {
    Node& node = Create(std::move(zName), zParent);
    // While this flag is set the node counts as inactive, so components that the template adds are
    // attached but not created. Clearing it below lets the second RefreshActivity run their hooks
    // together, unless the template switched the node off.
    node.m_isUnderConstruction = true;
    node.RefreshActivity();
    zTemplate(node);
    node.m_isUnderConstruction = false;
    node.RefreshActivity();
    return node;
}

// The queue holds a Ref, so a node queued twice, or destroyed sooner by DestroyNow, is skipped in
// EndFrame.
void Node::Destroy() { Scene::Instance().m_doomedNodes.emplace_back(this); }

void Node::DestroyNow() {
    if (m_isDying) return;
    // The whole subtree is marked before any hook runs, so a hook that calls DestroyNow or
    // SetParent on one of these nodes has no effect.
    Walk([](Node& zNode) { zNode.m_isDying = true; });
    for (Component* component : GetAllInChildren<Component>()) component->Retire();
    Walk([](Node& zNode) {
        zNode.ExpireRefs();
        zNode.m_isActiveInHierarchy = false;
        for (const auto& component : zNode.m_components) {
            component->Retire();  // in case a hook above added it
            component->ExpireRefs();
        }
    });
    // The memory outlives the frame, because one of the node's own hooks may still be running.
    Node& parent = *m_parent;
    Scene::Instance().m_deadNodes.push_back(LeaveParent());
    parent.Notify(&Component::OnChildrenChanged);
}

// Works on a copy, because each DestroyNow erases from m_children. A sibling that a hook destroyed
// meanwhile still has its memory in m_deadNodes, and its m_isDying ends the second call.
void Node::DestroyChildrenNow() {
    std::vector<Node*> children;
    for (const auto& child : m_children) children.push_back(child.get());
    for (Node* child : children) child->DestroyNow();
}

void Node::SetActive(bool zActive) {
    if (m_isActive == zActive) return;
    m_isActive = zActive;
    RefreshActivity();
    // A hook run by RefreshActivity may have destroyed this node, which leaves m_parent null.
    if (m_parent) m_parent->Notify(&Component::OnChildrenChanged);
}

void Node::SetParent(Node* zParent, bool zKeepWorldPose) {
    Node& parent = zParent ? *zParent : Scene::Instance().Root();
    if (m_isDying || m_parent == &parent) return;
    // Read before the move, while the old parents still determine the world pose. Scale is not
    // adjusted: the local scale stays as it is under the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();

    Node& former = *m_parent;
    parent.Adopt(LeaveParent());
    if (zKeepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
    }
    // Runs after the pose is set, so hooks find the node in its final place. A node that was
    // active and stays active gets no OnDisable or OnEnable from the move.
    RefreshActivity();
    former.Notify(&Component::OnChildrenChanged);
    parent.Notify(&Component::OnChildrenChanged);
    Notify(&Component::OnParentChanged);
}

int Node::SiblingIndex() const {
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int zIndex) {
    auto& siblings = m_parent->m_children;
    const auto from = siblings.begin() + SiblingIndex();
    // Out-of-range indices go to the nearest end: with four children, 9 becomes 3 and -1 becomes
    // 0.
    const auto to = siblings.begin() + std::clamp(zIndex, 0, m_parent->ChildCount() - 1);
    if (from == to) return;
    // The nodes in between shift by one and keep their order. With A B C D, moving A to 2 gives B
    // C A D, and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    m_parent->Notify(&Component::OnChildrenChanged);
}

Node* Node::Find(std::string_view zPath) const {
    const size_t slash = zPath.find('/');
    for (const auto& child : m_children) {
        // The whole remaining path is tried as a name first, so a child whose own name contains a
        // slash can be found.
        if (child->m_name == zPath) return child.get();
        if (slash == std::string_view::npos || child->m_name != zPath.substr(0, slash)) continue;
        // A miss goes on to the next sibling: for "Body/Wheel" with two children called Body, the
        // second is searched when the first has no Wheel.
        if (Node* found = child->Find(zPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view zName) const {
    for (const auto& child : m_children) {
        // Each child's subtree is searched before the next child, so a deep match under the first
        // child wins over a second child of that name.
        if (Node* found = child->m_name == zName ? child.get() : child->FindDescendant(zName)) return found;
    }
    return nullptr;
}

void Node::SetLocalPosition(Vec3 zPosition) {
    m_position = zPosition;
    InvalidateWorldMatrix();
}

void Node::SetLocalRotation(Quat zRotation) {
    m_rotation = zRotation;
    InvalidateWorldMatrix();
}

void Node::SetLocalScale(Vec3 zScale) {
    m_scale = zScale;
    InvalidateWorldMatrix();
}

const Mat4& Node::WorldMatrix() const {
    if (m_isWorldStale) {
        Mat4 local = glm::mat4_cast(m_rotation);
        // Scaling the columns of the rotation applies scale first, then rotation, then position.
        // With scale 2, no rotation and position (5, 0, 0), the local point (1, 0, 0) lands at (7,
        // 0, 0).
        for (int axis = 0; axis < 3; ++axis) local[axis] *= m_scale[axis];
        local[3] = Vec4(m_position, 1.0f);
        // Asking the parent refreshes every stale ancestor first, which keeps the rule that
        // InvalidateWorldMatrix relies on: below a stale node there is no fresh one.
        m_world = Parent() ? Parent()->WorldMatrix() * local : local;
        m_isWorldStale = false;
    }
    return m_world;
}

// For a parent at x = 10 with scale 2, world x = 14 becomes local x = 2.
void Node::SetPosition(Vec3 zPosition) { SetLocalPosition(Parent() ? Parent()->ToLocal(zPosition) : zPosition); }

void Node::SetRotation(Quat zRotation) {
    // World rotation is parent times local, so the parent's is undone from the left; the conjugate
    // is the inverse for unit quaternions only.
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * zRotation : zRotation);
}

void Node::Attach(std::unique_ptr<Component> zComponent) {
    Component& component = *m_components.emplace_back(std::move(zComponent));
    component.m_node = this;
    // Last, because it may run OnCreate and OnEnable at once, and these may need GetNode or look
    // the component up on the node.
    component.CatchUp();
}

// Leaves activity and notifications to the caller, which lets the scene move many nodes before any
// hook runs.
Node& Node::Adopt(std::unique_ptr<Node> zChild) {
    zChild->m_parent = this;
    zChild->InvalidateWorldMatrix();
    return *m_children.emplace_back(std::move(zChild));
}

std::unique_ptr<Node> Node::LeaveParent() {
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + SiblingIndex();
    // Ownership is taken out before the erase, which would otherwise delete this node.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    return self;
}

// All flags settle before any hook runs, so a hook sees a consistent tree and is free to change it.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->CatchUp();
}

void Node::SpreadActivity(std::vector<Component*>& oAffected) {
    const bool isActive = m_isActive && !m_isUnderConstruction && m_parent && m_parent->m_isActiveInHierarchy;
    // An unchanged node ends the descent, as nothing below it can change either: when a parent
    // goes inactive, a child that was already switched off keeps its whole subtree out of the
    // list.
    if (std::exchange(m_isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : m_components) oAffected.push_back(component.get());
    for (const auto& child : m_children) child->SpreadActivity(oAffected);
}

void Node::Notify(void (Component::*zHook)()) {
    // Goes by index and rereads the size, since a hook may add components; it stops once a hook
    // destroys the node. Disabled and inactive components are called too.
    for (size_t i = 0; i < m_components.size() && !m_isDying; ++i) (m_components[i].get()->*zHook)();
}

// A stale node's descendants are all stale already.
void Node::InvalidateWorldMatrix() {
    if (std::exchange(m_isWorldStale, true)) return;
    for (const auto& child : m_children) child->InvalidateWorldMatrix();
}

}  // namespace platform
