// An object of the scene: a named place in the hierarchy with a transform, children and components.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace platform {

// Builds an object into an empty node. No hook runs until it has finished, so it may wire components in any order.
using Template = std::function<void(Node&)>;

class Node final : public Referable {
public:
    // A new active node, as the last child of zParent or at the top level.
    static Node& Create(std::string zName, Node* zParent = nullptr);
    // A template that switches its node off yields an inactive instance.
    static Node& Instantiate(const Template& zTemplate, std::string zName, Node* zParent = nullptr);
    Node& AddChild(std::string zName) { return Create(std::move(zName), this); }

    // Both may be called more than once, and from the node's own hooks.
    void Destroy();  // at the end of the frame
    void DestroyNow();
    void DestroyChildrenNow();
    // For a top-level node.
    void KeepAcrossSceneLoads() { m_isPersistent = true; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string zName) { m_name = std::move(zName); }
    int Layer() const { return m_layer; }
    void SetLayer(int zLayer) { m_layer = zLayer; }

    bool IsActive() const { return m_isActive; }
    bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
    void SetActive(bool zActive);

    // Hierarchy. A top-level node has no parent.
    Node* Parent() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }
    void SetParent(Node* zParent, bool zKeepWorldPose = false);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& Child(int zIndex) const { return *m_children[zIndex]; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int zIndex);
    // A child by name, or a descendant by a path such as "Body/Wheel"; inactive ones too.
    Node* Find(std::string_view zPath) const;
    // The first descendant of that name at any depth.
    Node* FindDescendant(std::string_view zName) const;

    // Visits this node and all below it, depth first. The visitor must not remove any.
    template <class Visitor>
    void Walk(const Visitor& zVisit) {
        zVisit(*this);
        for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->Walk(zVisit);
    }

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... zArgs) {
        auto owned = std::make_unique<T>(std::forward<Args>(zArgs)...);
        T& component = *owned;
        static_cast<Component&>(component).NoteOverriddenHooks<T>();
        Attach(std::move(owned));
        return component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            // A class that nothing derives from is that class exactly, which is quicker to ask than a cast.
            if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
                if (typeid(*component) == typeid(T)) return static_cast<T*>(component.get());
            } else if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // These searches include this node, and inactive nodes.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < m_children.size(); ++i) found = m_children[i]->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> all;
        Walk([&](Node& zNode) {
            for (const auto& component : zNode.m_components) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Transform, relative to the parent.
    Vec3 LocalPosition() const { return m_position; }
    Quat LocalRotation() const { return m_rotation; }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalPosition(Vec3 zPosition);
    void SetLocalRotation(Quat zRotation);
    void SetLocalScale(Vec3 zScale);

    // Transform, in the world.
    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return m_parent ? m_parent->Rotation() * m_rotation : m_rotation; }
    Vec3 Right() const { return Rotation() * AXIS_RIGHT; }
    Vec3 Up() const { return Rotation() * AXIS_UP; }
    Vec3 Forward() const { return Rotation() * AXIS_FORWARD; }
    void SetPosition(Vec3 zPosition);
    void SetRotation(Quat zRotation);
    void LookAt(Vec3 zTarget, Vec3 zUp = AXIS_UP) { SetRotation(LookRotation(zTarget - Position(), zUp)); }
    Vec3 ToWorld(Vec3 zLocalPoint) const { return WorldMatrix() * Vec4(zLocalPoint, 1.0f); }
    Vec3 ToLocal(Vec3 zWorldPoint) const { return glm::inverse(WorldMatrix()) * Vec4(zWorldPoint, 1.0f); }

private:
    friend class Scene;

    explicit Node(std::string zName) : m_name(std::move(zName)) {}

    void Attach(std::unique_ptr<Component> zComponent);
    Node& Adopt(std::unique_ptr<Node> zChild);
    std::unique_ptr<Node> LeaveParent();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& oAffected);
    void Notify(void (Component::*zHook)());
    void InvalidateWorldMatrix();

    std::string m_name;
    Node* m_parent = nullptr;  // the scene's hidden root for a top-level node
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_position{0.0f};
    Quat m_rotation{};
    Vec3 m_scale{1.0f};
    mutable Mat4 m_world{};
    mutable bool m_isWorldStale = true;

    int m_layer = 0;
    bool m_isActive = true;
    bool m_isActiveInHierarchy = false;
    bool m_isUnderConstruction = false;
    bool m_isPersistent = false;
    bool m_isDying = false;
};

}  // namespace platform
