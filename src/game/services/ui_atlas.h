// The seven sprite atlases: a registry of atlases by name, each loading its sprite list (a template instance that holds
// one packed texture) on request and releasing it on unload, and telling the images bound to it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/stages/atlas_events.h"
#include "platform/core/enum_names.h"
#include "platform/core/maths.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/graphic.h"

namespace Atlas {

// One picture of an atlas; its texture is null when no graphics device is open, as in tests.
using SpriteRef = std::shared_ptr<platform::ui::Sprite>;

// Parameterless callbacks, each added under its owner's address so that the owner can leave again.
class SpritesNotifier {
public:
    void Add(const void* zOwner, std::function<void()> zCallback);
    void Remove(const void* zOwner);
    // Callbacks added or removed while it runs take effect from the next call.
    void Notify() const;
    int Count() const { return static_cast<int>(m_listeners.size()); }

private:
    std::vector<std::pair<const void*, std::function<void()>>> m_listeners;
};

// The sprite list of a loaded atlas: a component of the atlas's template instance.
class UIAtlasAssets final : public platform::Component {
public:
    struct AtlasAsset {
        std::string m_assetName;
        SpriteRef m_asset;
    };

    std::vector<AtlasAsset> m_atlasAssets;
    std::vector<std::string> m_texturePaths;  // resource paths of the textures, released when the atlas unloads

    int Count() const { return static_cast<int>(m_atlasAssets.size()); }
    // First entry of exactly that name, or null.
    SpriteRef GetSpriteForName(std::string_view zName) const;
    // Name of the first entry showing that sprite, or empty.
    std::string GetNameForSprite(const SpriteRef& zSprite) const;
    // The distinct textures of the entries, in first-seen order.
    std::vector<std::shared_ptr<platform::Texture>> GetAssetsTextures() const;
    void Clear();
};

class UIAtlas {
public:
    // The framework's list of atlases: a value's name is its atlas's name.
    using eAtlases = Tessarine::eAtlases;

    static constexpr std::string_view BasePath = "Atlas/";

    std::string m_atlasName;
    std::vector<std::string> m_spritesNames;
    SpritesNotifier OnAtlasLoad;
    SpritesNotifier OnAtlasUnload;
    bool displayedThisMessage = false;

    // Registers the readers of the atlas files that the content build makes ("Atlas/<name>" as a UIAtlas and
    // "Atlas/<name>Assets" as its sprite-list template) and hands the framework's asset controller this registry.
    // The first atlas asked for in a run does it; calling it again is harmless.
    static void RegisterResources();

    // Registry. Null for an empty name; a name without a data asset is logged and gives null.
    static UIAtlas* GetAtlas(std::string_view zName);
    static UIAtlas* GetAtlasOnCreate(std::string_view zName) { return InitAtlas(zName); }
    // The registered atlas, without loading one; null also once the run's registry has gone.
    static UIAtlas* FindRegistered(std::string_view zName);
    static UIAtlas* InitAtlas(std::string_view zName);
    static void InitAtlases();
    static bool IsAtlasLoaded(std::string_view zName);
    static void LoadAtlases();
    static void UnloadAtlases();

    // Lower case, spaces as "_", and "img_" before a leading digit.
    static std::string ValidateSpriteName(std::string_view zName);

    std::string AtlasPath() const { return std::string(BasePath) + m_atlasName; }
    bool IsLoaded() const;

    // Loading twice does nothing and tells nobody. Unloading always tells the images, loaded or not.
    void LoadAtlas();
    void UnloadAtlas();
    // Null while not loaded, for an unknown name, and for every name while the sprite list disagrees with the names.
    SpriteRef GetSprite(std::string_view zName);
    bool ContainsSprite(const SpriteRef& zSprite) const;
    std::string GetNameForSprite(const SpriteRef& zSprite) const;
    void NotifySpritesOnLoad() const { OnAtlasLoad.Notify(); }
    void NotifySpritesOnUnload() const { OnAtlasUnload.Notify(); }
    // Whether every sprite name is unique and well formed.
    bool CheckValidSpritesNames() const;
    // Whether the loaded list matches the names one for one; logs each difference when it does not.
    bool CheckValidLoadedSprites() const;

    UIAtlasAssets* Assets() const { return m_atlasAssets.Get(); }

private:
    // Weak, because a scene load destroys the instance with the rest of the scene.
    platform::Ref<UIAtlasAssets> m_atlasAssets;
};

// A picture as the screens pass it around: which atlas, and the sprite's name in it.
struct UISpriteDetails {
    UIAtlas::eAtlases AtlasID = UIAtlas::eAtlases::none;
    std::string SpriteName;
};

}  // namespace Atlas
