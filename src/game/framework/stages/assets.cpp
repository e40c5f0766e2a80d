/*
 * Keeps counted holds on asset records and, separately, passes atlas lists to a registry.
 * AssetState takes and gives back holds through AssetBase, whose count decides when the object
 * itself is dropped. AssetController reaches the records only in Restart; atlases go straight to
 * the registry and are not counted here.
 */
#include "game/framework/stages/assets.h"

#include <algorithm>

#include "game/framework/core/console_out.h"
#include "game/framework/state/controllers.h"

namespace Tessarine {

void AssetBase::Load() {
    if (!IsLoaded()) LoadAsset();
    ++m_referenceCount;
}

void AssetBase::Unload() {
    // The test sees the count before the decrement: with two holds, 2 to 1 keeps the object and 1
    // to 0 drops it.
    if (m_referenceCount-- == 1) UnloadAsset();
}

AssetBase* AssetState::GetAsset(std::string_view zID) const {
    for (const auto& asset : m_loadedAssets) {
        if (asset->ID == zID) return asset.get();
    }
    return nullptr;
}

void AssetState::LoadAsset(const std::shared_ptr<AssetBase>& zAsset) {
    zAsset->Load();
    if (!zAsset->IsLoaded()) {
        ConsoleOut::LogError("Failed to load asset {} of type {}", zAsset->ID, zAsset->Type);
        return;
    }
    m_loadedAssets.push_back(zAsset);
}

void AssetState::UnloadAsset(const std::shared_ptr<AssetBase>& zAsset) {
    auto found = std::find(m_loadedAssets.begin(), m_loadedAssets.end(), zAsset);
    // Erases one entry only, so an asset loaded twice stays listed for its other hold.
    if (found != m_loadedAssets.end()) m_loadedAssets.erase(found);
    zAsset->Unload();
}

void AssetController::LoadAtlases(const AtlasList& zAtlases) {
    for (eAtlases atlas : zAtlases) {
        if (!s_atlasRegistry || !s_atlasRegistry->LoadAtlas(atlas))
            ConsoleOut::LogError("Couldn't load atlas {}", atlas);
    }
}

void AssetController::UnloadAtlases(const AtlasList& zAtlases) {
    for (eAtlases atlas : zAtlases) {
        if (!s_atlasRegistry || !s_atlasRegistry->UnloadAtlas(atlas)) {
            ConsoleOut::LogError("Couldn't unload atlas {}", atlas);
        }
    }
}

void AssetController::Restart() {
    for (size_t i = 0; i < State().m_loadedAssets.size(); ++i) State().m_loadedAssets[i]->Unload();
}

}  // namespace Tessarine
