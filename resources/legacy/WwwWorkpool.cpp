/*
 * Feeds queued URLs to a fixed set of download workers and passes each result to the callback
 * given with it. addwork queues a unit and checkTheQueueAndWork gives it to an idle worker, whose
 * Download coroutine runs on the pool; when it ends it reports through notify and asks the pool
 * for more work. Awake has to run before work can proceed, as it registers the instance and
 * creates the workers.
 */
#include "resources/legacy/WwwWorkpool.h"

#include <exception>

#include "platform/engine/Debug.h"

namespace zt::legacy {

void WwwWorkItem::MystartDownload(const std::string& target) {
    url = target;
    if (WwwWorkpool* pool = WwwWorkpool::instance()) pool->startDowload([this] { return Download(); });
}

engine::IEnumerator WwwWorkItem::Download() {
    if (busy) co_return;
    Dispose();
    busy = true;
    download = std::make_unique<engine::WWW>(url);
    engine::WWW* current = download.get();
    co_yield engine::WaitUntil([current] { return current->isDone(); });
    WwwWorkpool* pool = WwwWorkpool::instance();
    // A completion that throws must not keep its worker busy for good: the
    // worker is reset and the next unit starts as after any other completion.
    try {
        if (current->isDone() && current->error().empty()) {
            Resource = current->bytes();
            if (pool) pool->notify(this, 0);
        } else {
            engine::Debug::LogWarning(std::string("WwwWorkpool: download failed: ") + url);
            if (pool) pool->notify(this, 1);
        }
    } catch (const std::exception& exception) {
        engine::Debug::LogError(std::string("WwwWorkpool: a completion failed: ") + exception.what());
    } catch (...) {
        engine::Debug::LogError("WwwWorkpool: a completion failed");
    }
    Dispose();
    // Cleared before the pool is asked for work, or this worker would be skipped as busy and a
    // waiting unit could stay queued.
    busy = false;
    // Looked up again, since the callback has run since the first lookup.
    if ((pool = WwwWorkpool::instance())) pool->checkTheQueueAndWork();
}

void WwwWorkItem::Dispose() {
    if (!download) return;
    download->Dispose();
    download.reset();
}

void WwwWorkpool::Awake() {
    instance_ = this;
    Init();
}

void WwwWorkpool::Init() {
    if (inited) return;
    workers.reserve(3);
    // Held by pointer so each worker's address stays fixed: it is the key in assignments and is
    // captured by the running download.
    for (int i = 0; i < workerCount; ++i) workers.push_back(std::make_unique<WwwWorkItem>(std::string()));
    inited = true;
}

void WwwWorkpool::addwork(const std::string& url, WorkCallback callback) {
    queue.AddFirst(std::make_shared<workTarget>(url, std::move(callback)));
    checkTheQueueAndWork();
}

void WwwWorkpool::checkTheQueueAndWork() {
    if (queue.Count() == 0) return;
    for (auto& worker : workers) {
        if (worker->busy) continue;
        if (queue.Count() == 0) continue;
        std::shared_ptr<workTarget> unit = queue.Last();
        queue.RemoveLast();
        // Recorded before the download starts, because notify finds the callback through this
        // entry.
        assignments[worker.get()] = unit;
        worker->MystartDownload(unit->url);
    }
}

void WwwWorkpool::startDowload(const std::function<engine::IEnumerator()>& func) {
    if (func) StartCoroutine(func());
}

void WwwWorkpool::notify(WwwWorkItem* item, int state) {
    auto found = assignments.find(item);
    if (found == assignments.end() || !found->second || !found->second->callback) return;
    // The entry stays until the worker's next unit replaces it; hold the unit for the call.
    std::shared_ptr<workTarget> unit = found->second;
    if (state == 0)
        unit->callback(&item->Resource);
    else if (state == 1)
        unit->callback(nullptr);
}

}  // namespace zt::legacy
