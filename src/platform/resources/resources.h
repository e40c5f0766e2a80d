// Assets by type and path, such as a Template at "Effects/Sparks": registered in code, or files of content/resources.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "platform/core/files.h"
#include "platform/scene/node.h"
#include "platform/scene/time.h"

namespace platform {

// Done on the frame after it was made; the loading happens when the asset is first read.
template <class T>
class ResourceRequest {
public:
    explicit ResourceRequest(std::string zPath) : m_path(std::move(zPath)) {}
    bool IsDone() const { return Time::FrameCount() > m_frame; }
    std::shared_ptr<T> Asset() const;

private:
    std::string m_path;
    int64_t m_frame = Time::FrameCount();
};

// A file's bytes as they are, at "resources/<path>.bytes".
struct BytesAsset {
    std::vector<uint8_t> bytes;
};

class Resources {
public:
    // zMake runs at the first load, and again after an unload.
    template <class T>
    static void Add(std::string zPath, std::function<std::shared_ptr<T>()> zMake) {
        AddMaker(typeid(T), std::move(zPath), std::move(zMake));
    }
    static void AddTemplate(std::string zPath, Template zTemplate);

    // Makes "resources/<path><extension>" of the content loadable as a T. A reader logs and gives null for a bad file.
    template <class T>
    static void AddFileType(std::string zExtension, std::function<std::shared_ptr<T>(const Path&)> zRead) {
        AddReader(typeid(T), std::move(zExtension), std::move(zRead));
    }

    // The same, for every run from its start: the file types of the platform itself. Call it before the first run.
    template <class T>
    static void AddStandardFileType(std::string zExtension, std::function<std::shared_ptr<T>(const Path&)> zRead) {
        AddStandardReader(typeid(T), std::move(zExtension), std::move(zRead));
    }

    // Null when there is no such asset. Loaded assets are kept, and shared between callers, until they are unloaded.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& zPath) {
        return std::static_pointer_cast<T>(LoadAny(typeid(T), zPath));
    }

    template <class T>
    static ResourceRequest<T> LoadAsync(std::string zPath) {
        return ResourceRequest<T>(std::move(zPath));
    }

    // The paths of the assets of that type directly in a folder, in name order.
    template <class T>
    static std::vector<std::string> List(const std::string& zFolder) {
        return ListAny(typeid(T), zFolder);
    }

    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& zFolder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& path : List<T>(zFolder)) {
            if (auto asset = Load<T>(path)) assets.push_back(std::move(asset));
        }
        return assets;
    }

    // An instance of the template at that path, named after the path's last part; null when there is none.
    static Node* Instantiate(const std::string& zPath, Node* zParent = nullptr);

    // Forgets the assets at a path; each goes once its last user lets go of it.
    static void Unload(const std::string& zPath);
    // Forgets every asset that nobody else holds.
    static void UnloadUnused();

private:
    using Asset = std::shared_ptr<void>;

    static void AddMaker(std::type_index zType, std::string zPath, std::function<Asset()> zMake);
    static void AddReader(std::type_index zType, std::string zExtension, std::function<Asset(const Path&)> zRead);
    static void AddStandardReader(std::type_index zType, std::string zExtension,
                                  std::function<Asset(const Path&)> zRead);
    static Asset LoadAny(std::type_index zType, const std::string& zPath);
    static std::vector<std::string> ListAny(std::type_index zType, const std::string& zFolder);
};

template <class T>
std::shared_ptr<T> ResourceRequest<T>::Asset() const {
    return IsDone() ? Resources::Load<T>(m_path) : nullptr;
}

}  // namespace platform
