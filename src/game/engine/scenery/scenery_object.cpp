/*
 * A stage's source object keeps a pool of its own copies, so placing scenery switches nodes on and
 * off instead of creating them. InstantiatePool fills the pool with inactive copies,
 * GetFreefromPool marks one as in use, and ReleaseToPool, called on the instance, goes back
 * through mInstantiator to free it.
 */
#include "game/engine/scenery/scenery_object.h"

#include "game/framework/core/console_out.h"
#include "platform/render/mesh_renderer.h"

namespace Tessarine::Game::KVEngine {

platform::Vec2 BlockerObject::GetPosition() const {
    const platform::Vec3 position = GetNode().Position();
    return {position.x, position.z};
}

// Takes the larger of the two ground extents and ignores height: 4 by 9 metres gives 9. Without a
// renderer the size stays as it was.
void SceneryObject::CalculateBounds() {
    const auto* renderer = GetNode().GetInChildren<platform::MeshRenderer>();
    if (!renderer) return;
    const platform::Vec3 size = renderer->WorldBounds().Size();
    m_boundsSize = std::max(size.x, size.z);
}

void SceneryObject::InstantiatePool(platform::Node& zParent) {
    mInstances.clear();
    if (!m_template) return;
    for (int i = 0; i < m_maxInWorld; ++i) {
        platform::Node& copy = platform::Node::Instantiate(*m_template, GetNode().Name(), &zParent);
        copy.SetActive(false);
        auto* instance = copy.Get<SceneryObject>();
        if (!instance) continue;
        instance->mInstantiator = this;
        instance->m_originalName = OriginalName();
        mInstances.emplace_back(instance);
        for (auto* renderer : GetNode().GetAllInChildren<platform::MeshRenderer>()) renderer->SetEnabled(true);
    }
}

void SceneryObject::DestroyPool() {
    for (const auto& instance : mInstances) {
        if (SceneryObject* alive = instance) alive->GetNode().Destroy();
    }
    mInstances.clear();
}

// Null when no living instance is free; the caller then has to do without.
SceneryObject* SceneryObject::GetFreefromPool() {
    for (const auto& instance : mInstances) {
        SceneryObject* alive = instance;
        if (alive && !alive->mInUse) {
            alive->mInUse = true;
            return alive;
        }
    }
    return nullptr;
}

void SceneryObject::ReleaseToPool() {
    SceneryObject* source = mInstantiator;
    // The flag is cleared only for an instance still listed in its source's pool.
    if (source &&
        std::ranges::find(source->mInstances, this, &platform::Ref<SceneryObject>::Get) != source->mInstances.end()) {
        mInUse = false;
        return;
    }
    ConsoleOut::LogError("Failed freeing instantiated.");
}

}  // namespace Tessarine::Game::KVEngine
