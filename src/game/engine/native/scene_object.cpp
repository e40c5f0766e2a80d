/*
 * Moves scene data between the game's value types and the library's structs, with the library
 * holding the state: the getters here ask it at each call. Node pointers it returns go through
 * WrapperMightExist, so a known node keeps its wrapper, and lookups that may find nothing test for
 * null first, because wrapping null throws. cTransform also copies its world writes to a bound
 * engine node, and SceneObject obtains its transform wrapper while it is being constructed.
 */
#include "game/engine/native/scene_object.h"

#include <bit>

namespace Tessarine::Engine {
namespace {

sVector3 ToNative(const Core::Vector3& zVector) { return {zVector.X, zVector.Y, zVector.Z}; }
sQuaternion ToNative(const Core::Quaternion& zRotation) { return {zRotation.X, zRotation.Y, zRotation.Z, zRotation.W}; }
Core::Vector3 FromNative(const sVector3& zVector) { return {zVector.x, zVector.y, zVector.z}; }
Core::Quaternion FromNative(const sQuaternion& zRotation) {
    return {zRotation.x, zRotation.y, zRotation.z, zRotation.w};
}

}  // namespace

namespace Components {

std::shared_ptr<Camera> Camera::GetMain() {
    KvObj camera = NATIVE(INTERNAL_Engine_Components_Camera_GetMain)();
    return camera ? WrapperMightExist<Camera>(camera) : nullptr;
}

void Camera::TmpSetDefaultProj() { NATIVE(INTERNAL_Engine_Components_Camera_TmpSetDefaultProj)(m_Ptr); }

float Camera::FovDegs() const { return NATIVE(INTERNAL_Engine_Components_Camera_GetFovDegs)(m_Ptr); }

// bit_cast compiles only when both matrix types have the same size and are trivially copyable; it
// does not check the order of the elements, which has to stay equal on both sides.
Core::Matrix4x4 Camera::ProjMatrix() const {
    // Both are row by row, M11 first.
    return std::bit_cast<Core::Matrix4x4>(NATIVE(INTERNAL_Engine_Components_Camera_GetProjMatrix)(m_Ptr));
}

void Camera::SetProjMatrix(const Core::Matrix4x4& zMatrix) {
    NATIVE(INTERNAL_Engine_Components_Camera_SetProjMatrix)(m_Ptr, std::bit_cast<sMatrix4x4>(zMatrix));
}

Light::eType Light::Type() const { return static_cast<eType>(NATIVE(INTERNAL_Engine_Components_Light_GetType)(m_Ptr)); }

Core::Color Light::Color() const {
    const sColor colour = NATIVE(INTERNAL_Engine_Components_Light_GetColor)(m_Ptr);
    return {colour.r, colour.g, colour.b, colour.a};
}

void Light::SetColor(const Core::Color& zColor) {
    NATIVE(INTERNAL_Engine_Components_Light_SetColor)(m_Ptr, {zColor.r, zColor.g, zColor.b, zColor.a});
}

float Light::Intensity() const { return NATIVE(INTERNAL_Engine_Components_Light_GetIntensity)(m_Ptr); }

void Light::SetIntensity(float zIntensity) { NATIVE(INTERNAL_Engine_Components_Light_SetIntensity)(m_Ptr, zIntensity); }

}  // namespace Components

Core::Vector3 XForm::LocalPosition() const {
    // The local getters fill an out parameter, whereas the world ones return a struct. Zeroing it
    // first keeps the result defined even if the library writes nothing.
    sVector3 position{};
    NATIVE(STATIC_Engine_Components_Transform_GetLocalPosition)(m_Ptr, &position);
    return FromNative(position);
}

Core::Quaternion XForm::LocalRotation() const {
    sQuaternion rotation{};
    NATIVE(STATIC_Engine_Components_Transform_GetLocalRotation)(m_Ptr, &rotation);
    return FromNative(rotation);
}

Core::Vector3 XForm::WorldPosition() const {
    return FromNative(NATIVE(STATIC_Engine_Components_Transform_GetWorldPosition)(m_Ptr));
}

Core::Quaternion XForm::WorldRotation() const {
    return FromNative(NATIVE(STATIC_Engine_Components_Transform_GetWorldRotation)(m_Ptr));
}

void cTransform::WorldPositionW(const Core::Vector3& zPosition) {
    // WorldPosition reads the library alone, so this write is the one that later reads see; the
    // node only follows it. Moving the bound node directly would leave the native position
    // unchanged.
    NATIVE(STATIC_Engine_Components_Transform_SetWorldPosition)(m_Ptr, ToNative(zPosition));
    if (platform::Node* node = m_UTransform) node->SetPosition(zPosition.ToEngine());
}

void cTransform::WorldRotationW(const Core::Quaternion& zRotation) {
    NATIVE(STATIC_Engine_Components_Transform_SetWorldRotation)(m_Ptr, ToNative(zRotation));
    if (platform::Node* node = m_UTransform) node->SetRotation(zRotation.ToEngine());
}

// The base sets m_Ptr before m_Transform is built from it. This constructor may itself run inside
// Construct, with the override pointer still set, so the transform has to come from
// WrapperFromInside: a nested Construct would throw. The transform's wrapper adds no reference.
SceneObject::SceneObject()
    : SharedObj(NATIVE(INTERNAL_Engine_SceneObject_Constructor)),
      m_Transform(WrapperFromInside<cTransform>(NATIVE(INTERNAL_Engine_SceneObject_GetTransform)(m_Ptr))) {}

int SceneObject::InstanceID() const { return NATIVE(INTERNAL_Engine_SceneObject_GetInstanceID)(m_Ptr); }

int SceneObject::ChildCount() const { return NATIVE(INTERNAL_Engine_SceneObject_GetChildCount)(m_Ptr); }

void SceneObject::ValidateComponents() { NATIVE(INTERNAL_Engine_SceneObject_ValidateComponents)(m_Ptr); }

std::string SceneObject::Name() const {
    return Core::FromNativeText(NATIVE(INTERNAL_Engine_SceneObject_GetName)(m_Ptr));
}

std::shared_ptr<SceneObject> SceneObject::Parent() const {
    KvObj parent = NATIVE(INTERNAL_Engine_SceneObject_GetParent)(m_Ptr);
    // A node without a parent gives null rather than an exception.
    return parent ? WrapperMightExist<SceneObject>(parent) : nullptr;
}

// Unlike the lookup by path, a null from the library throws here, so callers should stay below
// ChildCount.
std::shared_ptr<SceneObject> SceneObject::GetChild(int zIndex) const {
    return WrapperMightExist<SceneObject>(NATIVE(INTERNAL_Engine_SceneObject_GetChildAt)(m_Ptr, zIndex));
}

std::shared_ptr<SceneObject> SceneObject::GetChild(std::string_view zPath) const {
    const std::u16string path = Core::ToNativeText(zPath);
    KvObj child =
        NATIVE(INTERNAL_Engine_SceneObject_GetChildByName)(m_Ptr, reinterpret_cast<const KvChar16*>(path.c_str()));
    return child ? WrapperMightExist<SceneObject>(child) : nullptr;
}

void SceneObject::FixedStep(float zDT) { NATIVE(INTERNAL_Engine_SceneObject_FixedStep)(m_Ptr, zDT); }

void SceneObject::Update(float zDT) { NATIVE(INTERNAL_Engine_SceneObject_Update)(m_Ptr, zDT); }

std::shared_ptr<Core::ObjList<SceneObject>> SceneObject::GlobalRootLst() {
    KvObj list = NATIVE(INTERNAL_Engine_SceneObject_GetGlobalRootLst)();
    // Wrapping runs ObjList's default constructor with the override pointer set, which adds a
    // reference to the library's list instead of making a new one.
    return list ? WrapperMightExist<Core::ObjList<SceneObject>>(list) : nullptr;
}

}  // namespace Tessarine::Engine
