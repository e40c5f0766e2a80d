/*
 * Keeps the registry that maps native pointers to wrappers, and hands a pointer to wrapper
 * constructors through s_OverrideNativePtr. Obj::Construct sets that pointer, the constructor
 * takes it, and it is cleared before the wrapper is registered. SharedObj uses it to choose
 * between adding a reference and making an object.
 */
#include "game/engine/native/obj.h"

#include "platform/core/run_scope.h"

namespace Tessarine::Core {

Obj::Registry& Obj::Wrappers() {
    // One run's wrappers; they release their references when the run ends, while the library is still loaded.
    struct RunRegistry {
        Registry wrappers;
    };
    return platform::RunScoped<RunRegistry>().wrappers;
}

Obj::Obj() : m_Ptr(s_OverrideNativePtr) {
    if (!m_Ptr) throw NativeError("A wrapper can only be made while wrapping a native object");
}

void Obj::RegisterWrapper(KvObj zPtr, std::shared_ptr<Obj> zWrapper) {
    if (!Wrappers().emplace(zPtr, std::move(zWrapper)).second) {
        throw NativeError("A native object already has a wrapper");
    }
}

void Obj::ClearRegistered() { Wrappers().clear(); }

void Obj::SetOverrideNativePtr(KvObj zPtr) {
    if (zPtr && s_OverrideNativePtr) {
        // Cleared before the throw, so that a failed nested wrap does not block later ones.
        s_OverrideNativePtr = nullptr;
        throw NativeError("Wrapping a native object while wrapping another");
    }
    s_OverrideNativePtr = zPtr;
}

KvObj SharedObj::Acquire(NativeConstructor zConstruct) {
    if (WrappingExisting()) {
        NATIVE(INTERNAL_Engine_SharedObj_AddRef)(OverrideNativePtr());
        return OverrideNativePtr();
    }
    return zConstruct();
}

SharedObj::SharedObj(NativeConstructor zConstruct) : Obj(Acquire(zConstruct)) {}

void SharedObj::Dispose(bool /*zDisposing*/) {
    // Lets the destructor follow an explicit Dispose without giving the reference back twice.
    if (m_Disposed) return;
    m_Disposed = true;
    if (m_Ptr) NATIVE(INTERNAL_Engine_SharedObj_RemoveRef)(m_Ptr);
    m_Ptr = nullptr;
}

}  // namespace Tessarine::Core
