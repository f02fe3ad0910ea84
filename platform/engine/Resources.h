#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"

namespace engine {

class ResourceRequest : public AsyncOperation {
public:
    std::shared_ptr<Object> asset;
};

// Assets built into the program, kept as files under
// Application::dataPath() + "/Resources". A path names one relative to that
// folder without its extension: "<path>.asset" holds any asset kind (one
// serialized bundle asset), "<path>.png" a texture, and "<path>" with
// .txt, .xml, .bytes or .json a text asset.
class Resources {
public:
    // The asset's bytes, or nothing when there is no such asset (or the path
    // leads out of the folder).
    static std::optional<std::string> LoadText(const std::string& path);

    // The same object for every load until it is unloaded; null when there is
    // no such asset of that class.
    static std::shared_ptr<Object> Load(const std::string& path);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path);
    // Destroys the loaded asset: references to it read as null.
    static void UnloadAsset(const std::shared_ptr<Object>& asset);
    // Drops the loaded assets nobody else holds.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
};

// Collection is the runtime's business here: nothing to do.
class GC {
public:
    static void Collect() {}
};

}  // namespace engine
