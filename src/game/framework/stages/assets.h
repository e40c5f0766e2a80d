// Reference-counted asset records, the asset controller that loads atlases for the modes, and the game-asset events.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/stages/atlas_events.h"
#include "game/framework/state/state.h"

namespace Tessarine {

class AssetState;

// The write face of an asset record: a hold taken or given back.
class IWritableAsset {
public:
    virtual void Load() = 0;
    virtual void Unload() = 0;

protected:
    ~IWritableAsset() = default;
};

// An asset loaded while anything still holds a load on it.
class AssetBase : public IWritableAsset {
public:
    NAMED_ENUM(eAssetType, Atlas, Sprite);

    AssetBase(std::string zID, eAssetType zType) : ID(std::move(zID)), Type(zType) {}
    virtual ~AssetBase() = default;

    const std::string ID;
    const eAssetType Type;
    int ReferenceCount() const { return m_referenceCount; }
    bool IsLoaded() const { return m_objAsset != nullptr; }
    bool IsReferenced() const { return m_referenceCount > 0; }
    const std::shared_ptr<void>& ObjectAsset() const { return m_objAsset; }

    // Loads on the first hold; the count rises even when the load fails.
    void Load() override;
    // Unloads when the last hold goes; below zero nothing more happens.
    void Unload() override;

protected:
    void SetObjectAsset(std::shared_ptr<void> zObject) { m_objAsset = std::move(zObject); }
    virtual void LoadAsset() = 0;
    virtual void UnloadAsset() = 0;

private:
    int m_referenceCount = 0;
    std::shared_ptr<void> m_objAsset;
};

template <class T>
class GenericAsset : public AssetBase {
public:
    using AssetBase::AssetBase;
    T* Asset() const { return static_cast<T*>(ObjectAsset().get()); }
};

// The write face of the assets state, used only by the asset controller.
class IWritableAssetState {
public:
    virtual void LoadAsset(const std::shared_ptr<AssetBase>& zAsset) = 0;
    virtual void UnloadAsset(const std::shared_ptr<AssetBase>& zAsset) = 0;

protected:
    ~IWritableAssetState() = default;
};

class AssetState final : public StateBase, public IWritableAssetState {
public:
    const std::vector<std::shared_ptr<AssetBase>>& LoadedAssets() const { return m_loadedAssets; }
    // Exact and case-sensitive; null when not loaded.
    AssetBase* GetAsset(std::string_view zID) const;

    // Listed once per successful load.
    void LoadAsset(const std::shared_ptr<AssetBase>& zAsset) override;
    void UnloadAsset(const std::shared_ptr<AssetBase>& zAsset) override;

private:
    friend class AssetController;
    std::vector<std::shared_ptr<AssetBase>> m_loadedAssets;
};

// What the atlas registry of the services does for the asset controller; absent, every atlas counts as missing.
class IAtlasRegistry {
public:
    virtual ~IAtlasRegistry() = default;
    virtual bool LoadAtlas(eAtlases zAtlas) = 0;  // false when there is no such atlas
    virtual bool UnloadAtlas(eAtlases zAtlas) = 0;
};

class AssetController {
public:
    AssetState& State() const { return StateManager::Common().Assets(); }
    static void SetAtlasRegistry(IAtlasRegistry* zRegistry) { s_atlasRegistry = zRegistry; }
    static IAtlasRegistry* AtlasRegistry() { return s_atlasRegistry; }

    void LoadAtlases(const AtlasList& zAtlases);
    void UnloadAtlases(const AtlasList& zAtlases);
    // Game assets change only through the asset state's own operations.
    void LoadAsset(AssetBase&) {}
    void UnloadAsset(AssetBase&) {}
    // One unload for every listed load; the records stay listed.
    void Restart();

private:
    static inline IAtlasRegistry* s_atlasRegistry = nullptr;
};

struct LoadGameAssetEvent final : Event<LoadGameAssetEvent, AssetEventBase> {
    explicit LoadGameAssetEvent(std::shared_ptr<AssetBase> zAsset) : Asset(std::move(zAsset)) {}
    const std::shared_ptr<AssetBase> Asset;
};

struct UnloadGameAssetEvent final : Event<UnloadGameAssetEvent, AssetEventBase> {
    explicit UnloadGameAssetEvent(std::shared_ptr<AssetBase> zAsset) : Asset(std::move(zAsset)) {}
    const std::shared_ptr<AssetBase> Asset;
};

}  // namespace Tessarine
