// Loading one of the game's three scenes on request, and reference-counted asset records.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/events/game_events.h"
#include "game/framework/stages/atlas_events.h"
#include "game/framework/state/state.h"

namespace Tessarine {

class StagesState final : public StateBase {
public:
    NAMED_ENUM(eStages, none, boot, play, frontend);
    NAMED_ENUM(eStagePhase, none, loading, loaded);

    eStages CurrentStage() const { return m_currentStage; }
    eStages RequestedStage() const { return m_requestedStage; }
    bool RequestLoading() const { return m_requestLoading; }
    eStagePhase StagePhase() const { return m_stagePhase; }

    // The engine's scene of a stage; an unknown stage is logged and gets the fallback.
    static std::string SceneNameFor(eStages zStage);

private:
    friend class StagesController;
    eStages m_currentStage = eStages::none;    // whose scene finished loading last
    eStages m_requestedStage = eStages::none;  // waiting or being loaded
    bool m_requestLoading = false;
    eStagePhase m_stagePhase = eStagePhase::none;
};

class StagesController {
public:
    StagesState& State() const { return StateManager::Common().Stages(); }
    // Refused, with a log line, while another request is pending.
    void RequestStage(StagesState::eStages zStage, bool zWithLoading);
    void ChangeStagePhase(StagesState::eStagePhase zPhase);
    void Restart() { RequestStage(StagesState::eStages::frontend, true); }
};

struct StageRequestEvent;
struct StagePhaseChangeEvent;

class StagesEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(StageRequestEvent& zEvent);
    void HandleEvent(StagePhaseChangeEvent& zEvent);
};

using StagesEventBase = EventArea<GameEventBase, StagesEventProcessor>;

struct StageRequestEvent final : Event<StageRequestEvent, StagesEventBase> {
    StageRequestEvent(StagesState::eStages zRequestStage, bool zWithLoading)
        : RequestStage(zRequestStage), UseLoading(zWithLoading) {}
    const StagesState::eStages RequestStage;
    const bool UseLoading;
};

struct StagePhaseChangeEvent final : Event<StagePhaseChangeEvent, StagesEventBase> {
    explicit StagePhaseChangeEvent(StagesState::eStagePhase zPhase) : NewPhase(zPhase) {}
    const StagesState::eStagePhase NewPhase;
};

// Watches the engine's scene loading and reports it as phase events.
class StagesManager {
public:
    StagesManager();
    StagesManager(const StagesManager&) = delete;
    StagesManager& operator=(const StagesManager&) = delete;
    void StartManual() { Update(StateManager::Common().Stages()); }
    void UpdateManual() { Update(StateManager::Common().Stages()); }
    void Update(const StagesState& zState);
    void OnSceneLoaded(const std::string& zSceneName);

private:
    std::shared_ptr<char> m_alive;  // the scene's listener outlives the manager and asks this first
};

class AssetState;

// An asset loaded while anything still holds a load on it.
class AssetBase {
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
    void Load();
    // Unloads when the last hold goes; below zero nothing more happens.
    void Unload();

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

class AssetState final : public StateBase {
public:
    const std::vector<std::shared_ptr<AssetBase>>& LoadedAssets() const { return m_loadedAssets; }
    // Exact and case-sensitive; null when not loaded.
    AssetBase* GetAsset(std::string_view zID) const;

    // Listed once per successful load.
    void LoadAsset(const std::shared_ptr<AssetBase>& zAsset);
    void UnloadAsset(const std::shared_ptr<AssetBase>& zAsset);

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
