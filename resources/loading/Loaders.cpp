/*
 * Reads bundles and resources over several frames and hands the results to their BaseResource.
 * LoaderFactory picks the kind of loader and reuses an idle one if it can. After BeginLoad, the
 * first Update starts the read and later ones poll it until it is done or times out. ReclaimLoader
 * clears a finished loader and queues it again. A bundle read that times out is parked under its
 * path for the next loader of that file.
 */
#include "resources/loading/Loaders.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "resources/loading/ResourceConst.h"
#include "resources/loading/ResourcePath.h"

namespace zt {

namespace {

// Reads given up at their time-out, by file. The engine still finishes such
// a read and registers its bundle, and would then refuse the file's next
// read as already loaded, so the file's next loader takes the read over.
std::unordered_map<std::string, std::shared_ptr<engine::AssetBundleCreateRequest>>& AbandonedReads() {
    static std::unordered_map<std::string, std::shared_ptr<engine::AssetBundleCreateRequest>> reads;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { reads.clear(); });
        return true;
    }();
    (void)hooked;
    return reads;
}

std::shared_ptr<engine::AssetBundleCreateRequest> ReadBundle(const std::string& path) {
    auto& abandoned = AbandonedReads();
    if (auto it = abandoned.find(path); it != abandoned.end()) {
        auto request = std::move(it->second);
        // The entry leaves the map as it is handed over, so one loader owns the read and a later
        // one for this path starts a new read.
        abandoned.erase(it);
        return request;
    }
    return engine::AssetBundle::LoadFromFileAsync(path);
}

}  // namespace

void BundleLoader::BeginLoad() {
    // Without a resource the loader is done at once, which keeps Update from touching a null
    // pointer.
    state = resource ? StateNotStarted : StateDone;
    trace_ = resource && resource->ResourceKey() == TraceKey;
}

void BundleLoader::Update() {
    if (state == StateNotStarted) {
        if (BeginReading()) {
            const int storage = resource->Storeage();
            // Storage 1 holds a path that must first be resolved to a bundle path; storages 2 and
            // 3 use the source path as it is.
            if (storage == 1) {
                requestPath_ = ResourcePath::GetBundlePath(resource->SourcePath());
                if (!requestPath_.empty()) request_ = ReadBundle(requestPath_);
            } else if (storage == 2 || storage == 3) {
                requestPath_ = resource->SourcePath();
                request_ = ReadBundle(requestPath_);
            }
        }
        // One test covers each way of having no read: BeginReading declined, the storage is not 1
        // to 3, or the bundle path came back empty.
        if (!request_) Fail();
        return;
    }
    if (state != StateReading || !request_) return;
    elapsed += engine::Time::deltaTime();
    resource->progress = request_->progress();
    // Tested before the time limit, so a read that finishes in the very frame the limit is reached
    // still counts. A null bundle is passed on too, and marks the resource invalid.
    if (request_->isDone()) {
        resource->AttachWWWContent(request_->assetBundle);
        state = StateDone;
    } else if (elapsed >= static_cast<float>(TimeOutSeconds)) {
        // The key must be the path given to ReadBundle, or the next loader would not find the
        // read. Parking comes before Fail, while the request and its path are still held.
        AbandonedReads()[requestPath_] = std::move(request_);
        Fail();
    } else if (trace_) {
        engine::Debug::LogError("BundleLoader trace: " + resource->ResourceKey() + " progress " +
                                std::to_string(request_->progress()) + " done " +
                                (request_->isDone() ? "true" : "false") + " frame " +
                                std::to_string(engine::Time::frameCount()));
    }
}

void BundleLoader::Dispose() {
    // Loaders are reused, so a request left here could be taken for the next resource's read.
    request_.reset();
    requestPath_.clear();
    failed_ = false;
    BaseLoader::Dispose();
}

void ResourceLoader::BeginLoad() {
    request_.reset();
    state = resource ? StateNotStarted : StateDone;
}

void ResourceLoader::Update() {
    if (state == StateNotStarted) {
        if (BeginReading()) {
            request_ = engine::Resources::LoadAsync(resource->SourcePath());
        } else {
            state = StateDone;
        }
        return;
    }
    if (state != StateReading || !request_) return;
    elapsed += engine::Time::deltaTime();
    if (request_->isDone()) {
        resource->AttachContent(request_->asset);
        state = StateDone;
    } else if (elapsed >= static_cast<float>(TimeOutSeconds)) {
        failed_ = true;
        // Null content marks the resource invalid but still runs its callbacks, so whoever waits
        // for it is told of the time-out.
        resource->AttachContent(nullptr);
        state = StateDone;
    }
}

void ResourceLoader::Dispose() {
    request_.reset();
    failed_ = false;
    BaseLoader::Dispose();
}

namespace {

// The index is the loader type: queue 0 holds ResourceLoader objects and queue 1 BundleLoader
// objects. A reset destroys the idle ones.
std::array<std::deque<std::unique_ptr<ILoader>>, 2>& IdleLoaders() {
    static std::array<std::deque<std::unique_ptr<ILoader>>, 2> idle;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] {
            for (auto& queue : idle) queue.clear();
        });
        return true;
    }();
    (void)hooked;
    return idle;
}

}  // namespace

std::unique_ptr<ILoader> LoaderFactory::CreateLoader(BaseResource* resource) {
    int kind = 0;
    if (ResourceConst::get_LoadMode() != 0 || (resource && resource->ForceBundle())) {
        // Overwrites any earlier storage value, so that BundleLoader resolves the source path
        // through GetBundlePath.
        if (resource) resource->set_Storeage(1);
        kind = 1;
    }
    auto& idle = IdleLoaders()[kind];
    std::unique_ptr<ILoader> loader;
    if (!idle.empty()) {
        loader = std::move(idle.front());
        idle.pop_front();
    } else if (kind == 1) {
        loader = std::make_unique<BundleLoader>();
    } else {
        loader = std::make_unique<ResourceLoader>();
    }
    // Runs for new and reused loaders alike, since a reused one was disposed and needs its new
    // resource.
    loader->Init(resource);
    return loader;
}

void LoaderFactory::ReclaimLoader(std::unique_ptr<ILoader> loader) {
    if (!loader) return;
    loader->Dispose();
    // Only the factory's own kinds are kept: the download loader shares the
    // bundle loader's type number and must not be handed out in its place.
    const int kind = loader->LoaderType();
    const bool ours = kind == 1 ? dynamic_cast<BundleLoader*>(loader.get()) != nullptr
                                : kind == 0 && dynamic_cast<ResourceLoader*>(loader.get()) != nullptr;
    // A loader of another kind is not queued and is destroyed when this function returns.
    if (ours) IdleLoaders()[kind].push_back(std::move(loader));
}

size_t LoaderFactory::IdleCount(int loaderType) {
    // Other types have no queue, so the test also keeps the index within the two-element array.
    return loaderType == 0 || loaderType == 1 ? IdleLoaders()[loaderType].size() : 0;
}

}  // namespace zt
