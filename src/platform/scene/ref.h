// Weak references to objects that the scene owns.
#pragma once

#include <concepts>
#include <memory>

namespace platform {

// Lets a Ref notice that its object is gone. Each object owns a token in m_life that Refs watch
// through a weak_ptr, so they turn null as soon as ExpireRefs drops it, even while the object's
// memory still exists.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    bool IsDestroyed() const { return !m_life; }

protected:
    ~Referable() = default;
    void ExpireRefs() { m_life.reset(); }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<void> m_life = std::make_shared<char>();
};

// Behaves like a pointer that becomes null when its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* zObject) : m_object(zObject) {
        // After ExpireRefs there is no token left to watch, so a Ref made then is null from the
        // start.
        if (zObject) m_life = static_cast<const Referable*>(zObject)->m_life;
    }
    Ref(T& zObject) : Ref(&zObject) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& zOther) : Ref(zOther.Get()) {}

    T* Get() const { return m_life.expired() ? nullptr : m_object; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    // Check the Ref first: an expired one dereferences null here.
    T& operator*() const { return *Get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<void> m_life;
};

}  // namespace platform
