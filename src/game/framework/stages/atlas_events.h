// Which sprite atlases each mode needs, and the events that load and unload them as the modes change.
#pragma once

#include <vector>

#include "game/framework/events/event.h"
#include "game/framework/screen_types.h"

namespace Tessarine {

// A value's name is its atlas's name. The atlas registry of the services names its enum after this one.
NAMED_ENUM(eAtlases, none, BoostAtlas, CrateAtlas, CustomizationAtlas, IconAtlas, LayoutAtlas, StageAtlas, StoreAtlas,
           number);
using AtlasList = std::vector<eAtlases>;

struct AtlasHelper {
    // The mode's row, or null (logged) for a mode outside the table.
    static const AtlasList* GetListOfAtlasesForMode(eMode zModeID);
    static AtlasList GetAtlasForMode(eMode zToModeID);
    // The from-mode's atlases that the to-mode does not use, in the from-mode's order.
    static AtlasList GetAtlasToUnloadBetweenModes(eMode zFromModeID, eMode zToModeID);
};

struct LoadAtlasesEvent;
struct UnloadAtlasesEvent;
struct LoadGameAssetEvent;
struct UnloadGameAssetEvent;

class AssetEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(LoadAtlasesEvent& zEvent);
    void HandleEvent(UnloadAtlasesEvent& zEvent);
    void HandleEvent(LoadGameAssetEvent& zEvent);
    void HandleEvent(UnloadGameAssetEvent& zEvent);
};

// Asset events go straight from the root to their processor, never through the game's.
using AssetEventBase = EventArea<EventBase, AssetEventProcessor>;

struct LoadAtlasesEvent final : Event<LoadAtlasesEvent, AssetEventBase> {
    explicit LoadAtlasesEvent(AtlasList zAtlases) : AtlasesToLoad(std::move(zAtlases)) {}
    const AtlasList AtlasesToLoad;
};

struct UnloadAtlasesEvent final : Event<UnloadAtlasesEvent, AssetEventBase> {
    explicit UnloadAtlasesEvent(AtlasList zAtlases) : AtlasesToUnload(std::move(zAtlases)) {}
    const AtlasList AtlasesToUnload;
};

}  // namespace Tessarine
