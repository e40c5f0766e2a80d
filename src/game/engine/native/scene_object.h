// Wrappers of the library's scene: nodes, their transforms, and the camera and light components.
#pragma once

#include <optional>

#include "game/engine/native/obj.h"
#include "game/framework/core/value_types.h"
#include "platform/core/enum_names.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace Tessarine::Engine {

class cTransform;

namespace Components {

// A component of a native node; the node owns it, so the wrapper holds no reference.
class ComponentBase : public Core::Obj {
public:
    ComponentBase() = default;
    explicit ComponentBase(KvObj zPtr) : Obj(zPtr) {}
};

class Camera final : public ComponentBase {
public:
    static inline const sTypeID TYPE_ID = KV_TYPEID_CAMERA;
    static std::shared_ptr<Camera> GetMain();  // null when the library has no main camera
    void TmpSetDefaultProj();
    float FovDegs() const;
    Core::Matrix4x4 ProjMatrix() const;
    void SetProjMatrix(const Core::Matrix4x4& zMatrix);
};

class Light final : public ComponentBase {
public:
    static inline const sTypeID TYPE_ID = KV_TYPEID_LIGHT;
    NAMED_ENUM(eType, Directional, Point, Spot);
    eType Type() const;
    Core::Color Color() const;
    void SetColor(const Core::Color& zColor);
    float Intensity() const;
    void SetIntensity(float zIntensity);
};

}  // namespace Components

// Read access to a native transform.
class XForm : public Components::ComponentBase {
public:
    using ComponentBase::ComponentBase;
    Core::Vector3 LocalPosition() const;
    Core::Quaternion LocalRotation() const;
    Core::Vector3 WorldPosition() const;
    Core::Quaternion WorldRotation() const;
};

class TransformReadOnly : public XForm {
public:
    using XForm::XForm;
};

// Write access; each write is mirrored onto the bound engine node, when there is one.
class cTransform final : public TransformReadOnly {
public:
    using TransformReadOnly::TransformReadOnly;
    void WorldPositionW(const Core::Vector3& zPosition);
    void WorldRotationW(const Core::Quaternion& zRotation);
    void BindEngineNode(platform::Node* zNode) { m_UTransform = zNode; }

private:
    platform::Ref<platform::Node> m_UTransform;
};

class SceneObject final : public Core::SharedObj {
public:
    SceneObject();

    int InstanceID() const;
    int ChildCount() const;
    void ValidateComponents();
    std::string Name() const;
    std::shared_ptr<SceneObject> Parent() const;
    std::shared_ptr<SceneObject> GetChild(int zIndex) const;
    // A child by name, or a descendant by a path such as "Player/Lemons"; null when there is none.
    std::shared_ptr<SceneObject> GetChild(std::string_view zPath) const;
    const TransformReadOnly& Transform() const { return *m_Transform; }
    cTransform& WritableTransform() { return *m_Transform; }
    bool activeInHierarchy() const { return m_Active; }
    platform::Node* HostObject() const { return m_HostObject; }

    void FixedStep(float zDT);
    void Update(float zDT);

    // The library's global roots; null when it has none.
    static std::shared_ptr<Core::ObjList<SceneObject>> GlobalRootLst();

    template <class T>
    std::shared_ptr<T> AddComponent() {
        return WrapperIsNew<T>(NATIVE(INTERNAL_Engine_SceneObject_AddComponent)(m_Ptr, T::TYPE_ID));
    }
    template <class T>
    std::shared_ptr<T> GetComponent() const {
        KvObj component = NATIVE(INTERNAL_Engine_SceneObject_GetComponent)(m_Ptr, T::TYPE_ID);
        return component ? WrapperMightExist<T>(component) : nullptr;
    }

private:
    std::string dbgString = "notSet";
    platform::Ref<platform::Node> m_HostObject;  // nothing binds one
    std::shared_ptr<cTransform> m_Transform;
    bool m_Active = true;
};

}  // namespace Tessarine::Engine
