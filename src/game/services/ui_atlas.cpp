/*
 * Reads sprite atlases from resource files and hands out their sprites by name, in two stages. A
 * UIAtlas first carries only its name and its list of sprite names; LoadAtlas then instantiates a
 * template node whose UIAtlasAssets holds the sprites and their shared texture. The run-scoped
 * registry owns the atlases, and making it registers the file readers and templates that both
 * stages need. Unloading tells the listeners, destroys the node and releases the textures, while
 * the atlas itself stays registered and can be loaded again.
 */
#include "game/services/ui_atlas.h"

#include <algorithm>
#include <cctype>

#include "game/framework/core/console_out.h"
#include "game/framework/stages/assets.h"
#include "platform/core/json.h"
#include "platform/core/json_record.h"
#include "platform/core/run_scope.h"
#include "platform/device/device.h"
#include "platform/resources/resources.h"
#include "platform/scene/node.h"

namespace Atlas {
namespace {

using Tessarine::ConsoleOut;

// Joined to an atlas's path to name its template. RegisterResources and LoadAtlas both use it, so
// the two names stay equal.
constexpr std::string_view ASSETS_SUFFIX = "Assets";

// One atlas as the content build writes it: the names, the packed texture and where each sprite lies in it.
struct AtlasSheet {
    struct Entry {
        std::string name;
        std::vector<float> rect;    // x, y, width, height in pixels
        std::vector<float> border;  // left, bottom, right, top in pixels; empty when the sprite does not stretch
        JSON_RECORD(name, rect, border)
    };
    std::string m_atlasName;
    std::vector<std::string> m_spritesNames;
    std::string texture;  // resource path of the texture
    std::vector<Entry> sprites;
    JSON_RECORD(m_atlasName, m_spritesNames, texture, sprites)
};

// The packed texture of an atlas, as a resource, so that it is read once and released by path.
struct AtlasTexture {
    std::shared_ptr<platform::Texture> texture;
};

// What the framework's asset controller asks of the atlases when the modes change.
class AtlasRegistry final : public Tessarine::IAtlasRegistry {
public:
    // The result says whether the atlas is known, not whether its sprites could be loaded.
    // GetAtlas reads the atlas file if it is not registered yet.
    bool LoadAtlas(Tessarine::eAtlases zAtlas) override {
        UIAtlas* atlas = UIAtlas::GetAtlas(platform::EnumName(zAtlas));
        if (atlas) atlas->LoadAtlas();
        return atlas != nullptr;
    }
    bool UnloadAtlas(Tessarine::eAtlases zAtlas) override {
        UIAtlas* atlas = UIAtlas::GetAtlas(platform::EnumName(zAtlas));
        if (atlas) atlas->UnloadAtlas();
        return atlas != nullptr;
    }
};

AtlasRegistry s_atlasRegistry;
// Set before the game starts, so that no start-up step has to remember it.
[[maybe_unused]] const bool s_isAtlasRegistrySet = [] {
    Tessarine::AssetController::SetAtlasRegistry(&s_atlasRegistry);
    return true;
}();

// Asking for this first is what makes later loads work, as its constructor registers the readers.
// RegisterResources must not ask for the Registry itself, which is still being made at that point.
struct Registry {
    // The readers go with the run, so the first atlas asked for in a run brings them back.
    Registry() { UIAtlas::RegisterResources(); }
    // Keeps each atlas alive for the run; keyed by the atlas's own name.
    std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>> atlases;
};

// Missing values become 0 and values past the fourth are ignored: {4, 6} gives (4, 6, 0, 0), and
// an empty border gives all zeros.
platform::Vec4 ToVec4(const std::vector<float>& zValues) {
    platform::Vec4 result{0.0f};
    for (size_t i = 0; i < std::min<size_t>(4, zValues.size()); ++i) result[static_cast<int>(i)] = zValues[i];
    return result;
}

std::shared_ptr<AtlasSheet> ReadSheet(const platform::Path& zFile) {
    const auto text = platform::Files::Read(zFile);
    // A file that cannot be read gives null without a message here; only bad JSON is logged, with
    // the parser's error.
    if (!text) return nullptr;
    std::string error;
    auto sheet = platform::TryFromJson<AtlasSheet>(*text, &error);
    if (!sheet) {
        ConsoleOut::LogError("Bad atlas file {}: {}", zFile.string(), error);
        return nullptr;
    }
    return std::make_shared<AtlasSheet>(std::move(*sheet));
}

void BuildAssets(platform::Node& zNode, const std::string& zAtlasPath) {
    // Added before the sheet is read, so that a template instance has the component even when the
    // sheet is missing. It is then empty, and IsLoaded reports false.
    auto& assets = zNode.Add<UIAtlasAssets>();
    const auto sheet = platform::Resources::Load<AtlasSheet>(zAtlasPath);
    if (!sheet) return;
    const auto packed = platform::Resources::Load<AtlasTexture>(sheet->texture);
    // A missing texture is logged but does not stop the build: the sprites keep their names and
    // rectangles and have a null texture.
    if (!packed) ConsoleOut::LogError("Atlas texture {} not found", sheet->texture);
    const auto texture = packed ? packed->texture : nullptr;
    // UnloadAtlas needs the path to release the texture from the resource cache.
    assets.m_texturePaths.push_back(sheet->texture);
    for (const AtlasSheet::Entry& entry : sheet->sprites) {
        auto sprite = std::make_shared<platform::ui::Sprite>();
        const platform::Vec4 rect = ToVec4(entry.rect);
        sprite->texture = texture;
        // A rect of {10, 20, 64, 32} becomes position (10, 20) and size (64, 32).
        sprite->pixels = platform::ui::Rect::FromPositionSize({rect.x, rect.y}, {rect.z, rect.w});
        sprite->border = ToVec4(entry.border);
        sprite->name = entry.name;
        assets.m_atlasAssets.push_back({entry.name, std::move(sprite)});
    }
}

// Every atlas data asset of the atlas folder.
std::vector<std::shared_ptr<UIAtlas>> LoadAllAtlases() {
    std::string folder(UIAtlas::BasePath);
    folder.pop_back();  // the folder's name, without its "/"
    return platform::Resources::LoadAll<UIAtlas>(folder);
}

// The sprite list of a new instance of the atlas's template, or null (logged) when there is no such template.
UIAtlasAssets* LoadAtlasAssets(const std::string& zTemplatePath) {
    platform::Node* instance = platform::Resources::Instantiate(zTemplatePath);
    if (!instance) {
        ConsoleOut::LogError("Atlas template {} not found", zTemplatePath);
        return nullptr;
    }
    return instance->Get<UIAtlasAssets>();
}

// The component goes with its node, so zAssets must not be used after this call.
void UnloadAtlasAssets(UIAtlasAssets& zAssets) {
    zAssets.Clear();
    zAssets.GetNode().DestroyNow();
}

// The texture goes once the last sprite that holds it has gone, and the cache no longer does.
void UnloadAtlasTexture(const std::string& zPath) { platform::Resources::Unload(zPath); }

}  // namespace

// The owner is only a key compared by address and is never dereferenced. One owner may add several
// callbacks, and Remove drops them all.
void SpritesNotifier::Add(const void* zOwner, std::function<void()> zCallback) {
    m_listeners.emplace_back(zOwner, std::move(zCallback));
}

void SpritesNotifier::Remove(const void* zOwner) {
    std::erase_if(m_listeners, [zOwner](const auto& zListener) { return zListener.first == zOwner; });
}

void SpritesNotifier::Notify() const {
    // Works on a copy, so that a callback may add or remove listeners without disturbing the loop.
    // A listener removed during the round is still called in that round, and one added waits for
    // the next.
    const auto listeners = m_listeners;
    for (const auto& [owner, callback] : listeners) {
        if (callback) callback();
    }
}

// The comparison is exact, including case, and the first match wins.
SpriteRef UIAtlasAssets::GetSpriteForName(std::string_view zName) const {
    for (const AtlasAsset& asset : m_atlasAssets) {
        if (asset.m_assetName == zName) return asset.m_asset;
    }
    return nullptr;
}

std::string UIAtlasAssets::GetNameForSprite(const SpriteRef& zSprite) const {
    for (const AtlasAsset& asset : m_atlasAssets) {
        // Matches the same sprite object, not an equal one, so a copy of a sprite is not found.
        if (asset.m_asset == zSprite) return asset.m_assetName;
    }
    return {};
}

std::vector<std::shared_ptr<platform::Texture>> UIAtlasAssets::GetAssetsTextures() const {
    std::vector<std::shared_ptr<platform::Texture>> textures;
    for (const AtlasAsset& asset : m_atlasAssets) {
        if (!asset.m_asset || !asset.m_asset->texture) continue;
        // Sprites of one atlas share their texture, so 50 sprites normally give a list of one.
        if (std::ranges::find(textures, asset.m_asset->texture) == textures.end()) {
            textures.push_back(asset.m_asset->texture);
        }
    }
    return textures;
}

// Gives up only this component's references; a sprite still held elsewhere lives on.
void UIAtlasAssets::Clear() {
    for (AtlasAsset& asset : m_atlasAssets) {
        asset.m_assetName.clear();
        asset.m_asset = nullptr;
    }
    m_atlasAssets.clear();
}

void UIAtlas::RegisterResources() {
    using platform::Resources;
    // The same .json file serves two resource types, and the type asked for chooses the reader.
    // The UIAtlas reader takes only the names, so listing the atlases loads no texture.
    Resources::AddFileType<AtlasSheet>(".json", ReadSheet);
    Resources::AddFileType<UIAtlas>(".json", [](const platform::Path& zFile) -> std::shared_ptr<UIAtlas> {
        const auto sheet = ReadSheet(zFile);
        if (!sheet) return nullptr;
        auto atlas = std::make_shared<UIAtlas>();
        atlas->m_atlasName = sheet->m_atlasName;
        atlas->m_spritesNames = sheet->m_spritesNames;
        return atlas;
    });
    Resources::AddFileType<AtlasTexture>(".png", [](const platform::Path& zFile) {
        // Without a device there is nothing to upload to; the sprites still know their places.
        if (!platform::Device::IsOpen()) return std::make_shared<AtlasTexture>();
        // Mipmapped, since screens draw most sprites at about half their size in pixels.
        return std::make_shared<AtlasTexture>(
            AtlasTexture{platform::Texture::FromFile(zFile, 0, 0, platform::eTextureFilter::mipmapped)});
    });
    Tessarine::AssetController::SetAtlasRegistry(&s_atlasRegistry);
    // Starts at 1, so the enum's value 0 gets no template, and stops before number: with number at
    // 4, templates are made for 1, 2 and 3.
    for (int i = 1; i < platform::ToInt(eAtlases::number); ++i) {
        const std::string path = std::string(BasePath) + platform::EnumName(static_cast<eAtlases>(i));
        // The path is captured by value because the template is built later, after this loop's
        // string has gone.
        Resources::AddTemplate(path + std::string(ASSETS_SUFFIX),
                               [path](platform::Node& zNode) { BuildAssets(zNode, path); });
    }
}

UIAtlas* UIAtlas::GetAtlas(std::string_view zName) {
    if (zName.empty()) return nullptr;
    auto& atlases = platform::RunScoped<Registry>().atlases;
    if (const auto found = atlases.find(zName); found != atlases.end()) return found->second.get();
    return InitAtlas(zName);
}

UIAtlas* UIAtlas::FindRegistered(std::string_view zName) {
    // Neither makes the registry nor reads a file, unlike GetAtlas, so asking has no side effect.
    const Registry* registry = platform::FindRunScoped<Registry>();
    if (!registry) return nullptr;
    const auto found = registry->atlases.find(zName);
    return found == registry->atlases.end() ? nullptr : found->second.get();
}

UIAtlas* UIAtlas::InitAtlas(std::string_view zName) {
    if (zName.empty()) return nullptr;
    auto& atlases = platform::RunScoped<Registry>().atlases;
    // Checked here as well as in GetAtlas, so that a direct call does not read a registered atlas
    // again.
    if (const auto found = atlases.find(zName); found != atlases.end()) return found->second.get();
    auto atlas = platform::Resources::Load<UIAtlas>(std::string(BasePath) + std::string(zName));
    if (!atlas) {
        ConsoleOut::LogError("Atlas {} not found", zName);
        return nullptr;
    }
    UIAtlas* registered = atlas.get();
    atlases.try_emplace(atlas->m_atlasName, std::move(atlas));
    return registered;
}

void UIAtlas::InitAtlases() {
    // Taken before LoadAllAtlases, since making the registry registers the reader which that call
    // needs.
    auto& atlases = platform::RunScoped<Registry>().atlases;
    for (auto& atlas : LoadAllAtlases()) {
        // An atlas already registered is kept, so pointers handed out earlier and its loaded
        // sprites stay valid.
        if (!atlases.contains(atlas->m_atlasName)) atlases.emplace(atlas->m_atlasName, std::move(atlas));
    }
}

// Looks only among the registered atlases; an unknown name gives false and reads no file.
bool UIAtlas::IsAtlasLoaded(std::string_view zName) {
    const auto& atlases = platform::RunScoped<Registry>().atlases;
    const auto found = atlases.find(zName);
    return found != atlases.end() && found->second->IsLoaded();
}

void UIAtlas::LoadAtlases() {
    InitAtlases();
    for (auto& [name, atlas] : platform::RunScoped<Registry>().atlases) atlas->LoadAtlas();
}

void UIAtlas::UnloadAtlases() {
    for (auto& [name, atlas] : platform::RunScoped<Registry>().atlases) atlas->UnloadAtlas();
}

// Returns the corrected name, not a verdict: "2 Gold Bars" becomes "2_gold_bars" and then
// "img_2_gold_bars". The casts to unsigned char are needed because tolower and isdigit are
// undefined for negative char values.
std::string UIAtlas::ValidateSpriteName(std::string_view zName) {
    if (zName.empty()) return {};
    std::string name;
    name.reserve(zName.size() + 4);
    for (const char c : zName) {
        name += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (std::isdigit(static_cast<unsigned char>(name.front()))) name.insert(0, "img_");
    return name;
}

bool UIAtlas::IsLoaded() const {
    const UIAtlasAssets* assets = m_atlasAssets.Get();
    return assets && assets->Count() > 0;
}

void UIAtlas::LoadAtlas() {
    // An atlas that lists no names is never loaded, and one that has its assets is not
    // instantiated a second time.
    if (m_spritesNames.empty() || m_atlasAssets.Get()) return;
    UIAtlasAssets* assets = LoadAtlasAssets(AtlasPath() + std::string(ASSETS_SUFFIX));
    if (!assets) return;
    m_atlasAssets = assets;
    // Sent after m_atlasAssets is set, so that listeners can fetch their sprites at once.
    OnAtlasLoad.Notify();
}

void UIAtlas::UnloadAtlas() {
    // Sent before anything is released, so that listeners can let go of their sprites, and sent
    // even when nothing is loaded.
    OnAtlasUnload.Notify();
    UIAtlasAssets* assets = m_atlasAssets.Get();
    if (!assets) return;
    // Both lists are copied before UnloadAtlasAssets destroys their source. The texture copies
    // also keep the textures alive until this method returns.
    const auto textures = assets->GetAssetsTextures();
    const auto texturePaths = assets->m_texturePaths;
    UnloadAtlasAssets(*assets);
    m_atlasAssets = nullptr;
    for (const std::string& path : texturePaths) UnloadAtlasTexture(path);
}

SpriteRef UIAtlas::GetSprite(std::string_view zName) {
    // The whole set is checked at each request: if the number of loaded sprites differs from the
    // number of names, no sprite is given, not even one that is present.
    if (m_spritesNames.empty() || !CheckValidLoadedSprites()) return nullptr;
    if (SpriteRef sprite = m_atlasAssets.Get()->GetSpriteForName(zName)) return sprite;
    displayedThisMessage = true;
    return nullptr;
}

bool UIAtlas::ContainsSprite(const SpriteRef& zSprite) const {
    const UIAtlasAssets* assets = m_atlasAssets.Get();
    return zSprite && assets && !assets->GetNameForSprite(zSprite).empty();
}

std::string UIAtlas::GetNameForSprite(const SpriteRef& zSprite) const {
    const UIAtlasAssets* assets = m_atlasAssets.Get();
    if (!zSprite || !assets) return {};
    return assets->GetNameForSprite(zSprite);
}

bool UIAtlas::CheckValidSpritesNames() const {
    for (size_t i = 0; i < m_spritesNames.size(); ++i) {
        const std::string& name = m_spritesNames[i];
        // A name must already be in its corrected form: "Gold Bar" fails because it would become
        // "gold_bar".
        if (name.empty() || ValidateSpriteName(name) != name) return false;
        // Searches only behind the current name, so each pair is compared once and a name does not
        // match itself.
        if (std::find(m_spritesNames.begin() + static_cast<long>(i) + 1, m_spritesNames.end(), name) !=
            m_spritesNames.end()) {
            return false;
        }
    }
    return true;
}

bool UIAtlas::CheckValidLoadedSprites() const {
    const UIAtlasAssets* assets = m_atlasAssets.Get();
    if (!assets || assets->Count() == 0) return false;
    // Equal counts are accepted without comparing the names, which keeps the usual case cheap.
    if (assets->Count() == static_cast<int>(m_spritesNames.size())) return true;
    // Matched one for one, so that a name listed twice needs two entries.
    std::vector<std::string> unmatched = m_spritesNames;
    for (const UIAtlasAssets::AtlasAsset& asset : assets->m_atlasAssets) {
        const auto found = std::ranges::find(unmatched, asset.m_assetName);
        if (found == unmatched.end()) {
            ConsoleOut::LogError("Couldn't find asset {} in names", asset.m_assetName);
        } else {
            // With names a, b, b and assets a, b, each asset strikes out one name and the second b
            // is left to be logged.
            unmatched.erase(found);
        }
    }
    for (const std::string& name : unmatched) ConsoleOut::LogError("Couldn't find name {} in assets", name);
    // The counts differ whenever this point is reached, so the answer is false whatever was
    // matched; the loops above serve only the log.
    return false;
}

}  // namespace Atlas
