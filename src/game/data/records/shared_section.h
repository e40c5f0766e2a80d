// An optional section of a server reply that several owners hold at once: the player data and the cached server
// state see the same object, so a change made through one is seen through the other.
#pragma once

#include <memory>

#include "platform/core/json.h"

namespace Tessarine::Game {

// Empty stands for an absent (or null) section, which differs from an empty one. Copies share the object.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(T zValue) : m_value(std::make_shared<T>(std::move(zValue))) {}  // NOLINT: reads like an optional

    bool has_value() const { return m_value != nullptr; }
    explicit operator bool() const { return has_value(); }
    T& emplace() {
        m_value = std::make_shared<T>();
        return *m_value;
    }
    void reset() { m_value.reset(); }
    T* get() const { return m_value.get(); }
    T& operator*() const { return *m_value; }
    T* operator->() const { return m_value.get(); }
    bool IsSameObject(const Shared& zOther) const { return m_value == zOther.m_value; }

    void ReadJson(const platform::Json& zJson) { platform::json::Read(zJson, emplace()); }
    void WriteJson(platform::Json& oJson, platform::json::eAbsent zAbsent) const {
        platform::json::Write(oJson, *m_value, zAbsent);
    }

private:
    std::shared_ptr<T> m_value;
};

}  // namespace Tessarine::Game
