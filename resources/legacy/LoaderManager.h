#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoBehaviourSingle.h"
#include "platform/runtime/Box.h"
#include "resources/legacy/Loader.h"

namespace zt::legacy {

// Hands out one loader per URL and loads one at a time; waiting loaders
// start by larger resource type first, then the more recent request.
class LoaderManager : public MonoBehaviourSingle<LoaderManager> {
public:
    std::shared_ptr<Loader> Load(const std::string& url, LoaderComplete complete, int resType, int pathType);
    std::shared_ptr<Loader> FindLoader(const std::string& url, int pathType);
    std::shared_ptr<LoaderBatch> LoadBatchAsset(const std::vector<std::string>& urls, BatchComplete complete,
                                                int resType, int pathType, std::vector<runtime::Box> arms = {});
    void LoadNext(Loader* loader);
    void DestoryLoaded(Loader* loader);
    engine::IEnumerator ActionLoaderComplete(std::shared_ptr<Loader> loader, LoaderComplete complete);
    void OnDestroy() override;

    const std::vector<std::shared_ptr<Loader>>& get_waiting() const { return waiting; }
    const std::vector<std::shared_ptr<Loader>>& get_loading() const { return loading; }
    const std::vector<std::shared_ptr<Loader>>& get_loaded() const { return loaded; }

    // The engine's start stays callable beside the loader's own.
    using MonoBehaviourSingle<LoaderManager>::Start;

private:
    void Start(const std::shared_ptr<Loader>& loader);

    std::vector<std::shared_ptr<Loader>> waiting;
    std::vector<std::shared_ptr<Loader>> loading;
    std::vector<std::shared_ptr<Loader>> loaded;
    int64_t sequence = 0;
    int maxLoading = 1;
};

}  // namespace zt::legacy
