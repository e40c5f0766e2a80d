/*
 * Finds, makes and caches shared assets by type and path. A load looks among the assets already
 * loaded, then for a maker registered in code, then for a file under the content folder's
 * resources whose extension has a reader. The registrations and the cache belong to the run; the
 * standard readers are kept for the whole process and copied into each run's shelves when these
 * are first used.
 */
#include "platform/resources/resources.h"

#include <map>
#include <set>

#include "platform/core/run_scope.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

using Asset = std::shared_ptr<void>;

// Everything known about the assets of one type.
struct Shelf {
    std::map<std::string, std::function<Asset()>> makers;              // by path
    std::map<std::string, std::function<Asset(const Path&)>> readers;  // by extension
    // Holding a reference here keeps an asset alive until it is unloaded or the run ends.
    std::map<std::string, Asset> loaded;                               // by path
};

struct StandardReader {
    std::type_index type;
    std::string extension;
    std::function<Asset(const Path&)> read;
};

// A static inside a function exists from its first use, so file types can be registered during
// static initialisation in whatever order that happens.
std::vector<StandardReader>& StandardReaders() {
    static std::vector<StandardReader> s_readers;
    return s_readers;
}

// Each run starts with the platform's own file types.
struct Shelves : std::map<std::type_index, Shelf> {
    Shelves() {
        for (const StandardReader& reader : StandardReaders())
            (*this)[reader.type].readers[reader.extension] = reader.read;
    }
};

std::shared_ptr<BytesAsset> ReadBytes(const Path& zFile) {
    const auto text = Files::Read(zFile);
    return text ? std::make_shared<BytesAsset>(BytesAsset{{text->begin(), text->end()}}) : nullptr;
}

// Exists for its initialiser, which registers the types as the program starts.
const bool s_hasStandardTypes = [] {
    Resources::AddStandardFileType<BytesAsset>(".bytes", ReadBytes);
    // Pictures that materials use repeat, and keep their mipmaps for the distance.
    for (const char* extension : {".png", ".svg"}) {
        Resources::AddStandardFileType<Texture>(extension, [](const Path& zFile) {
            return Texture::FromFile(zFile, 0, 0, eTextureFilter::mipmapped, eTextureWrap::repeat);
        });
    }
    return true;
}();

Path FileOf(const std::string& zPath) { return Files::ContentFolder() / "resources" / zPath; }

Asset Make(const Shelf& zShelf, const std::string& zPath) {
    // A maker wins over a file of the same path.
    if (const auto maker = zShelf.makers.find(zPath); maker != zShelf.makers.end()) return maker->second();
    // The map is sorted by extension, so "cards/ace" tries ace.png before ace.svg. The first file
    // that exists settles it: if reading it fails, the result is null and no other is tried.
    for (const auto& [extension, read] : zShelf.readers) {
        if (const Path file = FileOf(zPath + extension); Files::Exists(file)) return read(file);
    }
    return nullptr;
}

}  // namespace

void Resources::AddTemplate(std::string zPath, Template zTemplate) {
    Add<Template>(std::move(zPath), [build = std::move(zTemplate)] { return std::make_shared<Template>(build); });
}

Node* Resources::Instantiate(const std::string& zPath, Node* zParent) {
    const auto build = Load<Template>(zPath);
    // The node is named after the last part of the path: "enemies/bat" gives "bat". Without such a
    // template the result is null.
    return build ? &Node::Instantiate(*build, Path(zPath).filename(), zParent) : nullptr;
}

// Removes the path for every type. Those who still hold the asset keep it, and the next load makes
// a second one.
void Resources::Unload(const std::string& zPath) {
    for (auto& [type, shelf] : RunScoped<Shelves>()) shelf.loaded.erase(zPath);
}

void Resources::UnloadUnused() {
    for (auto& [type, shelf] : RunScoped<Shelves>()) {
        // A count of 1 means that only the shelf holds it. An asset held by another that goes in
        // the same pass may stay until the next call, depending on their order.
        std::erase_if(shelf.loaded, [](const auto& zEntry) { return zEntry.second.use_count() == 1; });
    }
}

void Resources::AddMaker(std::type_index zType, std::string zPath, std::function<Asset()> zMake) {
    // Replaces an earlier maker for the path, but an asset already loaded stays in use until it is
    // unloaded.
    RunScoped<Shelves>()[zType].makers[std::move(zPath)] = std::move(zMake);
}

void Resources::AddReader(std::type_index zType, std::string zExtension, std::function<Asset(const Path&)> zRead) {
    RunScoped<Shelves>()[zType].readers[std::move(zExtension)] = std::move(zRead);
}

void Resources::AddStandardReader(std::type_index zType, std::string zExtension,
                                  std::function<Asset(const Path&)> zRead) {
    StandardReaders().push_back({zType, std::move(zExtension), std::move(zRead)});
}

Resources::Asset Resources::LoadAny(std::type_index zType, const std::string& zPath) {
    Shelf& shelf = RunScoped<Shelves>()[zType];
    if (const auto loaded = shelf.loaded.find(zPath); loaded != shelf.loaded.end()) return loaded->second;
    // Making an asset may load others and so add shelves; references into a std::map stay valid
    // through that.
    Asset asset = Make(shelf, zPath);
    // Failures are not kept, so a later load tries again.
    if (asset) shelf.loaded[zPath] = asset;
    return asset;
}

std::vector<std::string> Resources::ListAny(std::type_index zType, const std::string& zFolder) {
    const Shelf& shelf = RunScoped<Shelves>()[zType];
    // The set sorts the paths and merges doubles, such as a path with both a maker and a file, or
    // a .png beside an .svg.
    std::set<std::string> paths;
    for (const auto& [path, make] : shelf.makers) {
        // Only direct children match: "cards/ace" is listed for "cards", "cards/old/ace" is not.
        if (Path(path).parent_path() == zFolder) paths.insert(path);
    }
    for (const auto& [extension, read] : shelf.readers) {
        for (const Path& file : Files::List(FileOf(zFolder), extension)) paths.insert(Path(zFolder) / file.stem());
    }
    return {paths.begin(), paths.end()};
}

}  // namespace platform
