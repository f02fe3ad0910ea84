/*
 * Shares loaders by URL and limits how many load at once. A loader moves from waiting to loading
 * to loaded, skipping the first list when a slot is free. Its completion reaches LoadNext, which
 * files it as loaded and starts one waiting loader in the freed slot. Once unreferenced and
 * deletable, it is taken out of the loaded list by DestoryLoaded.
 */
#include "resources/legacy/LoaderManager.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Debug.h"
#include "resources/legacy/LoaderBatch.h"
#include "resources/legacy/ResourceLoader.h"
#include "resources/legacy/WWWLoader.h"
#include "resources/loading/ResourceConst.h"

namespace zt::legacy {

namespace {

// The coroutine's own pointer keeps the loader alive until its load ends.
engine::IEnumerator RunLoad(std::shared_ptr<Loader> loader) { co_yield loader->BeginLoad(); }

auto Finds(const Loader* loader) {
    return [loader](const std::shared_ptr<Loader>& entry) { return entry.get() == loader; };
}

}  // namespace

void LoaderManager::Start(const std::shared_ptr<Loader>& loader) { StartCoroutine(RunLoad(loader)); }

// Creates a loader and starts or queues it when none has this URL. The match is on the URL alone,
// so a loader that exists already keeps its pathType.
std::shared_ptr<Loader> LoaderManager::FindLoader(const std::string& url, int pathType) {
    if (url.empty()) return nullptr;
    for (const auto* list : {&loaded, &loading, &waiting})
        for (const auto& loader : *list)
            if (loader->get_url() == url) return loader;
    std::shared_ptr<Loader> loader;
    if (ResourceConst::get_LoadMode() == 1)
        loader = std::make_shared<WWWLoader>();
    else
        loader = std::make_shared<ResourceLoader>();
    loader->set_url(url);
    loader->set_pathType(pathType);
    // Added before a caller's listener. LoadNext is what frees the slot, so a load that never
    // reports completion keeps its slot taken.
    loader->add_completeHandler(LoaderComplete([](Loader* done) {
        if (LoaderManager::HasInstance()) LoaderManager::GetInstance()->LoadNext(done);
    }));
    if (static_cast<int>(loading.size()) < maxLoading) {
        loading.push_back(loader);
        Start(loader);
    } else {
        waiting.push_back(loader);
    }
    return loader;
}

std::shared_ptr<Loader> LoaderManager::Load(const std::string& url, LoaderComplete complete, int resType,
                                             int pathType) {
    if (url.empty()) return nullptr;
    std::shared_ptr<Loader> loader = FindLoader(url, pathType);
    if (!loader) return nullptr;
    // Renewed on each request, so asking again for a waiting URL moves it ahead of others with the
    // same resType.
    loader->set_nPRI(sequence++);
    loader->set_resType(resType);
    if (!loader->get_isDone()) {
        if (complete) loader->add_completeHandler(complete);
    } else if (complete) {
        StartCoroutine(ActionLoaderComplete(loader, std::move(complete)));
    }
    return loader;
}

std::shared_ptr<LoaderBatch> LoaderManager::LoadBatchAsset(const std::vector<std::string>& urls,
                                                           BatchComplete complete, int resType, int pathType,
                                                           std::vector<runtime::Box> arms) {
    return LoaderBatch::CreateBatch(urls, std::move(complete), resType, pathType, std::move(arms));
}

// Reports a loader that was already done, a frame later, so that Load returns first. The reference
// spans that frame and keeps another holder's release from clearing the loader before the
// completion has run; giving it back may itself clear the loader.
engine::IEnumerator LoaderManager::ActionLoaderComplete(std::shared_ptr<Loader> loader, LoaderComplete complete) {
    if (!loader || !complete) co_return;
    loader->AddReference();
    co_yield nullptr;
    try {
        complete(loader.get());
    } catch (const std::exception& exception) {
        engine::Debug::LogError(std::string("LoaderManager: a completion failed: ") + exception.what());
    } catch (...) {
        engine::Debug::LogError("LoaderManager: a completion failed");
    }
    loader->RemoveReference();
}

void LoaderManager::LoadNext(Loader* loader) {
    if (!loader) return;
    auto at = std::find_if(loading.begin(), loading.end(), Finds(loader));
    std::shared_ptr<Loader> owned;
    if (at != loading.end()) {
        owned = *at;
        loading.erase(at);
    }
    if (!owned) owned = loader->shared_from_this();
    loaded.push_back(owned);
    if (waiting.empty()) return;
    // Higher resType goes first, then the newest request: entries (resType, nPRI) of (1, 7), (2,
    // 3) and (2, 5) sort to (2, 5), (2, 3), (1, 7).
    std::stable_sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) {
        if (a->get_resType() != b->get_resType()) return a->get_resType() > b->get_resType();
        return a->get_nPRI() > b->get_nPRI();
    });
    std::shared_ptr<Loader> next = waiting.front();
    waiting.erase(waiting.begin());
    loading.push_back(next);
    Start(next);
}

void LoaderManager::DestoryLoaded(Loader* loader) {
    // Only the list entry goes here; Loader::DestoryLoader does the clearing afterwards.
    if (!loader || loader->get_refCount() > 0 || !loader->get_allowDelete()) return;
    auto at = std::find_if(loaded.begin(), loaded.end(), Finds(loader));
    if (at != loaded.end()) loaded.erase(at);
}

void LoaderManager::OnDestroy() {
    // Listeners may hold batches that hold these loaders: break the rings.
    for (const auto* list : {&waiting, &loading, &loaded})
        for (const auto& loader : *list) loader->DropListeners();
}

}  // namespace zt::legacy
