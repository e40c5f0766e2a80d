// Game-side wrappers of the driving library's objects: one wrapper per native pointer, reference-counted where the
// library counts, and lists that the library holds.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/engine/native/native_library.h"

namespace Tessarine::Core {

class Obj : public std::enable_shared_from_this<Obj> {
public:
    virtual ~Obj() = default;
    Obj(const Obj&) = delete;
    Obj& operator=(const Obj&) = delete;

    KvObj Ptr() const { return m_Ptr; }
    // An object that exists only on the game side.
    bool IsManaged() const { return m_Ptr == nullptr; }
    static bool WrappingExisting() { return s_OverrideNativePtr != nullptr; }

    // The wrapper of the pointer as a T, made when there is none. Throws for a null pointer or a wrapper of
    // another type.
    template <class T>
    static std::shared_ptr<T> WrapperMightExist(KvObj zPtr);
    // A new wrapper of a pointer that nobody has wrapped yet.
    template <class T>
    static std::shared_ptr<T> WrapperIsNew(KvObj zPtr);
    // The wrapper of a pointer that a wrapper under construction finds, made with the pointer constructor.
    template <class T>
    static std::shared_ptr<T> WrapperFromInside(KvObj zPtr) {
        if (!zPtr) throw NativeError("WrapperFromInside of a null pointer");
        if (const auto found = Wrappers().find(zPtr); found != Wrappers().end() && found->second->IsAlive()) {
            if (auto typed = std::dynamic_pointer_cast<T>(found->second)) return typed;
            throw NativeError("The wrapper of this native object is of another type");
        }
        Wrappers().erase(zPtr);
        auto wrapper = std::make_shared<T>(zPtr);
        RegisterWrapper(zPtr, wrapper);
        return wrapper;
    }
    // A wrapper of a new native object, made by the wrapper's own constructor.
    template <class T>
    static std::shared_ptr<T> New() {
        auto wrapper = std::make_shared<T>();
        RegisterWrapper(wrapper->Ptr(), wrapper);
        return wrapper;
    }
    // Lookups make new wrappers from now on; the old ones keep their references until they go.
    static void ClearRegistered();

protected:
    // For subclasses made through WrapperIsNew or WrapperMightExist: takes the pointer being wrapped.
    Obj();
    explicit Obj(KvObj zPtr) : m_Ptr(zPtr) {}
    // Whether the wrapper still stands for its native object; a disposed one does not.
    virtual bool IsAlive() const { return true; }
    static KvObj OverrideNativePtr() { return s_OverrideNativePtr; }

    KvObj m_Ptr = nullptr;
    std::string m_debugName;

private:
    using Registry = std::map<KvObj, std::shared_ptr<Obj>>;
    static Registry& Wrappers();
    static void RegisterWrapper(KvObj zPtr, std::shared_ptr<Obj> zWrapper);
    static void SetOverrideNativePtr(KvObj zPtr);
    template <class T>
    static std::shared_ptr<T> Construct(KvObj zPtr);

    static inline KvObj s_OverrideNativePtr = nullptr;
};

// A wrapper that owns one native reference and gives it back when disposed or destroyed.
class SharedObj : public Obj {
public:
    ~SharedObj() override { Dispose(false); }
    void Dispose() { Dispose(true); }

protected:
    using NativeConstructor = KvObj (*)();
    // Adds a reference to the pointer being wrapped, or makes a new native object with zConstruct.
    explicit SharedObj(NativeConstructor zConstruct);
    virtual void Dispose(bool zDisposing);
    bool IsAlive() const override { return !m_Disposed; }

private:
    static KvObj Acquire(NativeConstructor zConstruct);
    bool m_Disposed = false;
};

template <class T>
std::shared_ptr<T> Obj::Construct(KvObj zPtr) {
    SetOverrideNativePtr(zPtr);
    std::shared_ptr<T> wrapper;
    try {
        wrapper = std::make_shared<T>();
    } catch (...) {
        SetOverrideNativePtr(nullptr);
        throw;
    }
    SetOverrideNativePtr(nullptr);
    RegisterWrapper(zPtr, wrapper);
    return wrapper;
}

template <class T>
std::shared_ptr<T> Obj::WrapperIsNew(KvObj zPtr) {
    if (!zPtr) throw NativeError("WrapperIsNew of a null pointer");
    return Construct<T>(zPtr);
}

template <class T>
std::shared_ptr<T> Obj::WrapperMightExist(KvObj zPtr) {
    if (!zPtr) throw NativeError("WrapperMightExist of a null pointer");
    Registry& wrappers = Wrappers();
    if (const auto found = wrappers.find(zPtr); found != wrappers.end()) {
        // A disposed wrapper no longer holds its object, whose address the library may since have reused.
        if (found->second->IsAlive()) {
            auto typed = std::dynamic_pointer_cast<T>(found->second);
            if (!typed) throw NativeError("The wrapper of this native object is of another type");
            return typed;
        }
        wrappers.erase(found);
    }
    return Construct<T>(zPtr);
}

// A list that lives in the library. Reading an element gives its wrapper; walking it while it is replaced or added
// to throws, as lists do.
template <class T>
class ObjList final : public SharedObj {
public:
    ObjList() : SharedObj(NATIVE(INTERNAL_Core_ObjList_Constructor)) {}

    int Count() const { return NATIVE(INTERNAL_Core_ObjList_Count)(m_Ptr); }
    std::shared_ptr<T> operator[](int zIndex) const {
        return WrapperMightExist<T>(NATIVE(INTERNAL_Core_ObjList_Get)(m_Ptr, zIndex));
    }
    void Set(int zIndex, const T& zItem) {
        NATIVE(INTERNAL_Core_ObjList_Set)(m_Ptr, zIndex, zItem.Ptr());
        ++_version;
    }
    void Add(const T& zItem) {
        NATIVE(INTERNAL_Core_ObjList_Add)(m_Ptr, zItem.Ptr());
        ++_version;
    }
    void Clear() {
        NATIVE(INTERNAL_Core_ObjList_Clear)(m_Ptr);
        ++_version;
    }
    void Insert(int zIndex, const T& zItem) { NATIVE(INTERNAL_Core_ObjList_Insert)(m_Ptr, zIndex, zItem.Ptr()); }
    void RemoveAt(int zIndex) { NATIVE(INTERNAL_Core_ObjList_RemoveAt)(m_Ptr, zIndex); }
    bool Contains(const T& zItem) const { return NATIVE(INTERNAL_Core_ObjList_Contains)(m_Ptr, zItem.Ptr()); }
    int IndexOf(const T& zItem) const { return NATIVE(INTERNAL_Core_ObjList_IndexOf)(m_Ptr, zItem.Ptr()); }
    bool Remove(const T& zItem) {
        const int index = IndexOf(zItem);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void Reverse() { NATIVE(INTERNAL_Core_ObjList_Reverse)(m_Ptr); }
    // Only a reversal from the start is supported, and it reverses the whole list whatever the count.
    void Reverse(int zIndex, int /*zCount*/) {
        if (zIndex != 0) throw NotSupportedError("ObjList::Reverse from an index other than 0");
        Reverse();
    }
    bool IsReadOnly() const { return false; }

    class Iterator {
    public:
        Iterator(const ObjList* zList, int zIndex) : m_list(zList), m_index(zIndex), m_version(zList->_version) {}
        std::shared_ptr<T> operator*() const { return (*m_list)[m_index]; }
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        bool operator!=(const Iterator&) const {
            if (m_list->_version != m_version) throw NativeError("The list changed while it was walked");
            return m_index < m_list->Count();
        }

    private:
        const ObjList* m_list;
        int m_index;
        int m_version;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Count()); }

private:
    int _version = 0;
};

}  // namespace Tessarine::Core
