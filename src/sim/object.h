// Reference-counted native objects and the list type that the game reaches through opaque pointers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/entry_points.h"

namespace sim {

inline bool operator==(const sTypeID& zA, const sTypeID& zB) { return zA.lo == zB.lo && zA.hi == zB.hi; }

// Every pointer handed to the game is an Object. Parts of a node (its transform and components) share the node's
// count, so a part stays valid exactly as long as its node.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual void AddRef() { ++m_refCount; }
    virtual void RemoveRef();
    virtual int RefCount() const { return m_refCount; }
    virtual sTypeID Type() const { return sTypeID{0, 0}; }

    // How many objects are alive: tests use it to see that a drive leaks nothing.
    static int LiveCount();

protected:
    struct Counted {
        Counted();
        ~Counted();
    };

private:
    Counted m_counted;
    int m_refCount = 1;  // the creator's reference
};

// Holds one reference to its object while it holds it.
template <class T>
class Held {
public:
    Held() = default;
    explicit Held(T* zAdopt) : m_ptr(zAdopt) {}  // takes over the creator's reference
    Held(const Held& zOther) : m_ptr(zOther.m_ptr) {
        if (m_ptr) m_ptr->AddRef();
    }
    Held& operator=(Held zOther) {
        std::swap(m_ptr, zOther.m_ptr);
        return *this;
    }
    ~Held() {
        if (m_ptr) m_ptr->RemoveRef();
    }
    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }

private:
    T* m_ptr = nullptr;
};

class ObjList final : public Object {
public:
    ~ObjList() override { Clear(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    Object* Get(int zIndex) const { return Valid(zIndex) ? m_items[zIndex] : nullptr; }
    void Set(int zIndex, Object* zItem);
    void Add(Object* zItem);
    void Clear();
    void Insert(int zIndex, Object* zItem);
    void RemoveAt(int zIndex);
    int IndexOf(const Object* zItem) const;
    void Reverse();

private:
    bool Valid(int zIndex) const { return zIndex >= 0 && zIndex < Count(); }
    std::vector<Object*> m_items;  // each holds a reference
};

// UTF-16 names as they cross the boundary.
std::u16string FromC16(const KvChar16* zText);
std::u16string ToU16(const char* zAscii);

}  // namespace sim
