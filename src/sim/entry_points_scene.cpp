// The C entry points of scene nodes, transforms, components, resources, drawing and the build number.
#include <cstdlib>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "sim/entry_points.h"
#include "sim/library.h"

using namespace sim;

namespace {

// Turns a handle into a T pointer, giving null both for a null handle and for an object of another
// type, so callers need a single test. A non-null handle must refer to a live Object, because
// dynamic_cast reads its runtime type.
template <class T>
T* As(KvObj zObj) {
    return zObj ? dynamic_cast<T*>(static_cast<Object*>(zObj)) : nullptr;
}

// Accepts a node or a part attached to one; a part resolves to its owning node, so the scene node
// calls below work with either handle.
Node* NodeOf(KvObj zObj) {
    if (Node* node = As<Node>(zObj)) return node;
    if (NodePart* part = As<NodePart>(zObj)) return &part->GetNode();
    return nullptr;
}

// Accepts a transform or the node that has it. Unlike NodeOf, it does not go from a part to its
// node, so a handle to another kind of part gives null.
Transform* TransformOf(KvObj zObj) {
    if (Transform* transform = As<Transform>(zObj)) return transform;
    Node* node = As<Node>(zObj);
    return node ? &node->GetTransform() : nullptr;
}

sVector3 V(const glm::vec3& zV) { return {zV.x, zV.y, zV.z}; }
glm::vec3 G(const sVector3& zV) { return {zV.x, zV.y, zV.z}; }
sQuaternion Q(const glm::quat& zQ) { return {zQ.x, zQ.y, zQ.z, zQ.w}; }
// The glm constructor takes w first while the record holds it last. Normalising keeps scaled input
// a pure rotation: x, y, z, w of 0, 0, 0, 2 becomes 0, 0, 0, 1. glm turns a zero-length quaternion
// into the identity.
glm::quat G(const sQuaternion& zQ) { return glm::normalize(glm::quat(zQ.w, zQ.x, zQ.y, zQ.z)); }

const char BUILD_NUMBER[] = "Korvane sim 1.0.0";

void RenderNothing(int32_t) {}

// HasLibrary() has to be asked before Lib(), since Lib() would create a library on demand and a
// render event must not do that.
void RenderScene(int32_t zEventID) {
    // Event -1 is the start-up event; the drawing runs for the camera hooks.
    if (zEventID == -1 || !HasLibrary()) return;
    DrawScene(Lib());
}

}  // namespace

extern "C" {

// ---- Scene nodes ----

KvObj INTERNAL_Engine_SceneObject_Constructor(void) { return new Node(); }
int32_t INTERNAL_Engine_SceneObject_GetInstanceID(KvObj zNode) {
    Node* node = NodeOf(zNode);
    return node ? node->InstanceID() : 0;
}
int32_t INTERNAL_Engine_SceneObject_GetChildCount(KvObj zNode) {
    Node* node = NodeOf(zNode);
    return node ? node->ChildCount() : 0;
}
void INTERNAL_Engine_SceneObject_ValidateComponents(KvObj) {}
const KvChar16* INTERNAL_Engine_SceneObject_GetName(KvObj zNode) {
    // Static, so the pointer stays valid after the return and a handle without a node reads as an
    // empty string, not null.
    static const char16_t empty[1] = {0};
    Node* node = NodeOf(zNode);
    return reinterpret_cast<const KvChar16*>(node ? node->Name().c_str() : empty);
}
void INTERNAL_Engine_SceneObject_SetName(KvObj zNode, const KvChar16* zName) {
    if (Node* node = NodeOf(zNode)) node->SetName(FromC16(zName));
}
KvObj INTERNAL_Engine_SceneObject_GetParent(KvObj zNode) {
    Node* node = NodeOf(zNode);
    return node ? node->Parent() : nullptr;
}
void INTERNAL_Engine_SceneObject_AddChild(KvObj zNode, KvObj zChild) {
    Node* node = NodeOf(zNode);
    // The child must be a node itself: a part handle is ignored here, where NodeOf would have
    // moved the part's owner.
    Node* child = As<Node>(zChild);
    if (node && child) node->AddChild(child);
}
KvObj INTERNAL_Engine_SceneObject_GetChildAt(KvObj zNode, int32_t zIndex) {
    Node* node = NodeOf(zNode);
    return node ? node->ChildAt(zIndex) : nullptr;
}
KvObj INTERNAL_Engine_SceneObject_GetChildByName(KvObj zNode, const KvChar16* zPath) {
    Node* node = NodeOf(zNode);
    if (!node || !zPath) return nullptr;
    std::u16string path = FromC16(zPath);
    // An empty path, like a null one, finds nothing and never reaches Find.
    return path.empty() ? nullptr : node->Find(path);
}
KvObj INTERNAL_Engine_SceneObject_GetTransform(KvObj zNode) {
    Node* node = NodeOf(zNode);
    return node ? &node->GetTransform() : nullptr;
}
void INTERNAL_Engine_SceneObject_FixedStep(KvObj zNode, float) {
    // The drive steps at its own constant 1/60 s, from its root.
    Drive& drive = Lib().m_drive;
    // Calls for nodes other than the root do nothing, so stepping several nodes advances the drive
    // once. The second test matters when there is no root: an unresolved handle is null too, and
    // the two nulls would compare equal.
    if (NodeOf(zNode) == drive.Root() && drive.Root()) drive.FixedStep();
}
void INTERNAL_Engine_SceneObject_Update(KvObj zNode, float) {
    Drive& drive = Lib().m_drive;
    // Same gate as in FixedStep; the time argument is ignored.
    if (NodeOf(zNode) == drive.Root() && drive.Root()) drive.Update();
}
// Hands out the library's own list without adding a reference. ResetLibrary() builds a new list,
// so a handle fetched before it is not the current one afterwards.
KvObj INTERNAL_Engine_SceneObject_GetGlobalRootLst(void) { return Lib().m_roots; }
// Cameras and lights are the types that can be added; another type gives null, just as a missing
// node does.
KvObj INTERNAL_Engine_SceneObject_AddComponent(KvObj zNode, sTypeID zType) {
    Node* node = NodeOf(zNode);
    if (!node) return nullptr;
    if (zType == KV_TYPEID_CAMERA) return node->AddCamera();
    if (zType == KV_TYPEID_LIGHT) return node->AddLight();
    return nullptr;
}
KvObj INTERNAL_Engine_SceneObject_GetComponent(KvObj zNode, sTypeID zType) {
    Node* node = NodeOf(zNode);
    if (!node) return nullptr;
    if (zType == KV_TYPEID_CAMERA) return node->GetCamera();
    if (zType == KV_TYPEID_LIGHT) return node->GetLight();
    return nullptr;
}

// ---- Transforms ----

void STATIC_Engine_Components_Transform_GetLocalPosition(KvObj zTransform, sVector3* oPosition) {
    Transform* transform = TransformOf(zTransform);
    // When the handle does not resolve, the output is left untouched, so the caller should
    // initialise it first.
    if (transform && oPosition) *oPosition = V(transform->m_localPosition);
}
void STATIC_Engine_Components_Transform_GetLocalRotation(KvObj zTransform, sQuaternion* oRotation) {
    Transform* transform = TransformOf(zTransform);
    if (transform && oRotation) *oRotation = Q(transform->m_localRotation);
}
sVector3 STATIC_Engine_Components_Transform_GetWorldPosition(KvObj zTransform) {
    Transform* transform = TransformOf(zTransform);
    return transform ? V(transform->WorldPosition()) : sVector3{0, 0, 0};
}
sQuaternion STATIC_Engine_Components_Transform_GetWorldRotation(KvObj zTransform) {
    Transform* transform = TransformOf(zTransform);
    // The fallback is the identity rotation, with w last, so a caller can still apply the result.
    return transform ? Q(transform->WorldRotation()) : sQuaternion{0, 0, 0, 1};
}
void STATIC_Engine_Components_Transform_SetLocalPosition(KvObj zTransform, sVector3 zPosition) {
    if (Transform* transform = TransformOf(zTransform)) transform->m_localPosition = G(zPosition);
}
void STATIC_Engine_Components_Transform_SetLocalRotation(KvObj zTransform, sQuaternion zRotation) {
    if (Transform* transform = TransformOf(zTransform)) transform->m_localRotation = G(zRotation);
}
// World setters go through Transform's methods, while the local setters above write the fields
// directly.
void STATIC_Engine_Components_Transform_SetWorldPosition(KvObj zTransform, sVector3 zPosition) {
    if (Transform* transform = TransformOf(zTransform)) transform->SetWorldPosition(G(zPosition));
}
void STATIC_Engine_Components_Transform_SetWorldRotation(KvObj zTransform, sQuaternion zRotation) {
    if (Transform* transform = TransformOf(zTransform)) transform->SetWorldRotation(G(zRotation));
}

// ---- Camera and light ----

KvObj INTERNAL_Engine_Components_Camera_GetMain(void) { return Lib().m_drive.MainCamera(); }
void INTERNAL_Engine_Components_Camera_TmpSetDefaultProj(KvObj zCamera) {
    const Drive& drive = Lib().m_drive;
    // The width is cast before dividing to keep the fraction: 1920 by 1080 gives about 1.78, where
    // whole-number division would give 1.
    if (Camera* camera = As<Camera>(zCamera))
        camera->SetDefaultProjection(static_cast<float>(drive.PixelWidth()) / drive.PixelHeight());
}
// Reads the stored angle, which SetProjMatrix leaves alone, so a custom matrix does not change the
// value reported here.
float INTERNAL_Engine_Components_Camera_GetFovDegs(KvObj zCamera) {
    Camera* camera = As<Camera>(zCamera);
    return camera ? camera->m_fovDegs : 60.0f;
}
sMatrix4x4 INTERNAL_Engine_Components_Camera_GetProjMatrix(KvObj zCamera) {
    sMatrix4x4 matrix{};
    // Copies the floats in glm's column order, the order SetProjMatrix reads, so a matrix fetched
    // here can be set back unchanged. The record must match the glm matrix in size. Without a
    // camera the result stays all zeros.
    if (Camera* camera = As<Camera>(zCamera)) std::memcpy(&matrix, &camera->m_projection, sizeof matrix);
    return matrix;
}
void INTERNAL_Engine_Components_Camera_SetProjMatrix(KvObj zCamera, sMatrix4x4 zMatrix) {
    // The fields in order are the GL matrix's columns (the transpose of the row-major record).
    if (Camera* camera = As<Camera>(zCamera)) camera->m_projection = glm::make_mat4(&zMatrix.M11);
}

int32_t INTERNAL_Engine_Components_Light_GetType(KvObj zLight) {
    Light* light = As<Light>(zLight);
    return light ? light->m_type : eLightType_Directional;
}
sColor INTERNAL_Engine_Components_Light_GetColor(KvObj zLight) {
    Light* light = As<Light>(zLight);
    // Without a light the getters answer with neutral values: directional, opaque white, intensity
    // 1.
    return light ? light->m_color : sColor{1, 1, 1, 1};
}
void INTERNAL_Engine_Components_Light_SetColor(KvObj zLight, sColor zColor) {
    if (Light* light = As<Light>(zLight)) light->m_color = zColor;
}
float INTERNAL_Engine_Components_Light_GetIntensity(KvObj zLight) {
    Light* light = As<Light>(zLight);
    return light ? light->m_intensity : 1.0f;
}
void INTERNAL_Engine_Components_Light_SetIntensity(KvObj zLight, float zIntensity) {
    if (Light* light = As<Light>(zLight)) light->m_intensity = zIntensity;
}

// ---- Resources ----

KvObj INTERNAL_Engine_Resources_Mesh_Constructor(void) { return new Resource(KV_TYPEID_MESH); }
// Meshes, models, shaders and splines share the Resource class and differ by type id; textures and
// packages get their own classes, which the accessors below cast to.
KvObj INTERNAL_STATIC_Engine_Resources_Model_Constructor(void) { return new Resource(KV_TYPEID_MODEL); }
KvObj dllEngineResources_Shader_Constructor(void) { return new Resource(KV_TYPEID_SHADER); }
KvObj INTERNAL_Engine_Resources_Spline_Constructor(void) { return new Resource(KV_TYPEID_SPLINE); }
KvObj INTERNAL_STATIC_Engine_Resources_Texture2D_Constructor(void) { return new Texture2D(); }
KvObj INTERNAL_STATIC_Engine_Resources_Package_Constructor(void) { return new Package(); }

int32_t INTERNAL_Engine_Resources_Package_GetNumberOf(KvObj zPackage, sTypeID zType) {
    Package* package = As<Package>(zPackage);
    return package ? package->CountOf(zType) : 0;
}
KvObj INTERNAL_Engine_Resources_Package_Get(KvObj zPackage, sTypeID zType, int32_t zIndex) {
    Package* package = As<Package>(zPackage);
    return package ? package->Get(zType, zIndex) : nullptr;
}
void INTERNAL_Engine_Resources_Package_Add(KvObj zPackage, KvObj zResource) {
    if (Package* package = As<Package>(zPackage)) package->Add(static_cast<Object*>(zResource));
}
KvObj INTERNAL_Engine_Resources_Package_FindTexture2D(KvObj zPackage, const KvChar16* zNameID) {
    Package* package = As<Package>(zPackage);
    return package ? package->FindTexture(FromC16(zNameID)) : nullptr;
}
void INTERNAL_Engine_Resources_Package_Validate(KvObj) {}
void INTERNAL_Engine_Resources_Package_StripAllRenderStuff(KvObj zPackage) {
    if (Package* package = As<Package>(zPackage)) package->StripRenderData();
}

int32_t INTERNAL_Engine_Resources_Texture2D_GetType(KvObj) { return eTextureType_Normal; }
int32_t INTERNAL_Engine_Resources_Texture2D_GetWidth(KvObj zTexture) {
    Texture2D* texture = As<Texture2D>(zTexture);
    return texture ? texture->m_width : 0;
}
int32_t INTERNAL_Engine_Resources_Texture2D_GetHeight(KvObj zTexture) {
    Texture2D* texture = As<Texture2D>(zTexture);
    return texture ? texture->m_height : 0;
}
int32_t INTERNAL_Engine_Resources_Texture2D_GetArraySize(KvObj) { return 1; }
int32_t INTERNAL_Engine_Resources_Texture2D_GetNumMips(KvObj) { return 1; }
// The format follows from the object being a texture and is not stored per texture; other handles
// report the unset format.
int32_t INTERNAL_Engine_Resources_Texture2D_GetFormat(KvObj zTexture) {
    return As<Texture2D>(zTexture) ? eImageFormat_R8G8B8A8 : eImageFormat__NOTSET_;
}
// Not a plain getter: each call goes through UploadTexture, and 0 means the handle is not a
// texture.
uintptr_t INTERNAL_Engine_Resources_Texture2D_GetNativeApiPtr(KvObj zTexture) {
    Texture2D* texture = As<Texture2D>(zTexture);
    return texture ? UploadTexture(*texture) : 0;
}
bool INTERNAL_Engine_Resources_Texture2D_HasImageFileData(KvObj) { return false; }
bool INTERNAL_Engine_Resources_Texture2D_HasImageData(KvObj zTexture) {
    Texture2D* texture = As<Texture2D>(zTexture);
    return texture && !texture->m_pixels.empty();
}
void INTERNAL_Engine_Resources_Texture2D_AllocImageFromFileData(KvObj) {}
void INTERNAL_Engine_Resources_Texture2D_UnlockImageRectangle(KvObj) {}
const KvChar16* INTERNAL_Engine_Resources_Texture2D_GetName(KvObj zTexture) {
    static const char16_t empty[1] = {0};
    Texture2D* texture = As<Texture2D>(zTexture);
    // The pointer borrows the texture's own string, so it holds until the name changes or the
    // texture is destroyed.
    return reinterpret_cast<const KvChar16*>(texture ? texture->m_name.c_str() : empty);
}

// ---- Drawing ----

KvRenderEventFunc INTERNAL_GetRenderEventFunc(void) { return &RenderScene; }
// Has the same signature as the drawing callback, so a caller can issue render events that draw
// nothing.
KvRenderEventFunc INTERNAL_GetRenderEventFunc_Nothing(void) { return &RenderNothing; }
void INTERNAL_STATIC_Host_RenderSceneObject_SetPixelWidthAndHeight(int32_t zPixelWidth, int32_t zPixelHeight) {
    // Lib() creates the library if needed, so the size may arrive before any other call.
    Lib().m_drive.SetPixelSize(zPixelWidth, zPixelHeight);
}

// ---- Misc ----

char* INTERNAL_Misc_GetBuildNumberAsCString(void) {
    // Each call returns a new copy that the caller owns and gives back through
    // INTERNAL_Misc_FreeCString8, keeping malloc and free in the same runtime. sizeof counts the
    // terminator: 17 characters need 18 bytes. If allocation fails the result is null.
    char* text = static_cast<char*>(std::malloc(sizeof BUILD_NUMBER));
    if (text) std::memcpy(text, BUILD_NUMBER, sizeof BUILD_NUMBER);
    return text;
}
// Null is accepted, as free ignores it.
void INTERNAL_Misc_FreeCString8(char* zText) { std::free(zText); }

}  // extern "C"
