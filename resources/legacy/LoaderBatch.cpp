/*
 * Groups loaders so that one completion runs when all of them are done. CreateBatch asks the
 * manager for a loader per URL and takes a reference on it; a loader's completion then calls
 * CheckComplete, which acts the first time it finds them all done. The references are given back
 * through CutAssetRefCount, which needs both a finished batch and a batch count of zero or below,
 * so whichever condition is met last triggers the release.
 */
#include "resources/legacy/LoaderBatch.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Debug.h"
#include "resources/legacy/LoaderManager.h"

namespace zt::legacy {

namespace {

// Nothing else would ever ask an empty batch whether it is complete.
engine::IEnumerator CompleteNextFrame(std::shared_ptr<LoaderBatch> batch) {
    // Waiting a frame lets CreateBatch hand the batch to its caller before the completion runs.
    co_yield nullptr;
    batch->CheckComplete(nullptr);
}

}  // namespace

std::shared_ptr<LoaderBatch> LoaderBatch::CreateBatch(const std::vector<std::string>& urls, BatchComplete complete,
                                                      int resType, int pathType, std::vector<runtime::Box> arms) {
    auto batch = std::make_shared<LoaderBatch>();
    LoaderManager* manager = LoaderManager::GetInstance();
    for (const std::string& url : urls) {
        // The batch stays alive while a loader may still report to it.
        std::shared_ptr<Loader> loader = manager->Load(
            url, LoaderComplete([batch](Loader* done) { batch->CheckComplete(done); }), resType, pathType);
        if (!loader) continue;
        batch->AddLoader(loader);
        loader->AddReference();
    }
    batch->completed = false;
    if (complete) batch->batchComplete += complete;
    if (!arms.empty()) batch->batchParams = std::move(arms);
    if (batch->loaders.empty()) manager->StartCoroutine(CompleteNextFrame(batch));
    return batch;
}

bool LoaderBatch::get_isDone() const {
    return std::all_of(loaders.begin(), loaders.end(), [](const auto& loader) { return !loader || loader->get_isDone(); });
}

bool LoaderBatch::get_isError() const {
    return std::any_of(loaders.begin(), loaders.end(),
                       [](const auto& loader) { return loader && !loader->get_error().empty(); });
}

int LoaderBatch::get_completeCount() const {
    return static_cast<int>(
        std::count_if(loaders.begin(), loaders.end(), [](const auto& loader) { return loader && loader->get_isDone(); }));
}

// Counts whole loaders, not bytes: one done out of four gives 0.25. An empty batch gives 0,
// although get_isDone is true for it.
float LoaderBatch::get_progress() const {
    const int count = get_assetCount();
    const int complete = get_completeCount();
    if (count <= 0 || complete <= 0) return 0.0f;
    return static_cast<float>(complete) / static_cast<float>(count);
}

void LoaderBatch::set_refCount(int value) {
    if (value == refCount) return;
    refCount = value;
    if (refCount <= 0) CutAssetRefCount();
}

void LoaderBatch::AddReference() {
    ++refCount;
    if (refCount <= 0) CutAssetRefCount();
}

void LoaderBatch::RemoveReference() {
    --refCount;
    if (refCount <= 0) CutAssetRefCount();
}

void LoaderBatch::AddLoader(const std::shared_ptr<Loader>& loader) {
    if (std::find(loaders.begin(), loaders.end(), loader) == loaders.end()) loaders.push_back(loader);
}

void LoaderBatch::CheckComplete(Loader*) {
    if (!get_isDone() || completed) return;
    // Set before the call, so a CheckComplete reached from inside the completion returns at once
    // instead of running it twice.
    completed = true;
    std::shared_ptr<LoaderBatch> self = shared_from_this();
    if (batchComplete) {
        try {
            batchComplete(this);
        } catch (const std::exception& exception) {
            engine::Debug::LogError(std::string("LoaderBatch: the completion failed: ") + exception.what());
        } catch (...) {
            engine::Debug::LogError("LoaderBatch: the completion failed");
        }
    }
    // Reached even after a completion that throws. A caller that wants the loaders kept must have
    // called AddReference on the batch by now; with a count of zero they are released here.
    CutAssetRefCount();
}

void LoaderBatch::CutAssetRefCount() {
    if (get_isDone() && refCount <= 0) Reset();
}

void LoaderBatch::Reset() {
    // Copied: a loader that is cleared may drop the last listener holding this batch.
    std::vector<std::shared_ptr<Loader>> current = loaders;
    for (const auto& loader : current)
        if (loader) loader->RemoveReference();
}

// Indexes follow the loaders, not the URL list: for "a", "", "b" the empty URL gets no loader, so
// "b" is at index 1. An index out of range gives null.
std::shared_ptr<Loader> LoaderBatch::GetAsset(int index) const {
    if (index < 0 || index >= get_assetCount()) return nullptr;
    return loaders[static_cast<size_t>(index)];
}

void LoaderBatch::LoadAll() {
    for (auto it = loaders.rbegin(); it != loaders.rend(); ++it)
        if (*it && (*it)->get_isDone()) (*it)->LoadAll();
}

engine::IEnumerator LoaderBatch::Wating() {
    std::shared_ptr<LoaderBatch> self = shared_from_this();
    while (!self->get_isDone()) co_yield nullptr;
    // One more frame passes after the loaders are seen done.
    co_yield nullptr;
}

}  // namespace zt::legacy
