#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Box.h"
#include "resources/legacy/Loader.h"

namespace zt::legacy {

// Several loaders with one completion, called once when all are done; the
// batch holds a reference on each of its loaders until it is done and
// unreferenced. An empty batch completes on the frame after its creation.
class LoaderBatch : public std::enable_shared_from_this<LoaderBatch> {
public:
    static std::shared_ptr<LoaderBatch> CreateBatch(const std::vector<std::string>& urls, BatchComplete complete,
                                                    int resType, int pathType, std::vector<runtime::Box> arms = {});

    bool get_isDone() const;
    bool get_isError() const;
    int get_assetCount() const { return static_cast<int>(loaders.size()); }
    int get_completeCount() const;
    float get_progress() const;
    const std::vector<runtime::Box>& get_batchParams() const { return batchParams; }
    int get_refCount() const { return refCount; }
    void set_refCount(int value);
    bool get_completed() const { return completed; }

    void AddReference();
    void RemoveReference();
    void AddLoader(const std::shared_ptr<Loader>& loader);
    void CheckComplete(Loader* loader);
    void CutAssetRefCount();
    void Reset();

    std::shared_ptr<Loader> GetAsset(int index) const;
    template <class T>
    T GetParameter(int index) const {
        if (index < 0 || index >= static_cast<int>(batchParams.size())) return T{};
        const T* value = batchParams[static_cast<size_t>(index)].Get<T>();
        return value ? *value : T{};
    }
    void LoadAll();
    engine::IEnumerator Wating();

private:
    std::vector<runtime::Box> batchParams;
    std::vector<std::shared_ptr<Loader>> loaders;
    int refCount = 0;
    BatchComplete batchComplete;
    bool completed = false;
};

}  // namespace zt::legacy
