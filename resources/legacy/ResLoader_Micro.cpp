/*
 * Loads asset bundles into a cache keyed by name, reads and downloads bytes, and writes files on a
 * separate thread. A bundle load enters a Request into the map first, fetches the bytes, turns
 * them into a bundle and ends in BundleArrived, which stores the asset and serves everyone who
 * asked meanwhile. Serial loads wait in pendingLoads until LateUpdate finds serialBusy clear;
 * LateUpdate also feeds progress bars and carries out deferred removals. The save thread shares
 * nothing with the loader but SaveState and the static error callback, and queued files are
 * written only once StartThread has run.
 */
#include "resources/legacy/ResLoader_Micro.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "core/SafePath.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Texture.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/ios/Device.h"
#include "resources/legacy/WwwWorkpool.h"
#include "resources/loading/WWWPathManager.h"

namespace zt::legacy {

namespace {

// The value is never read; its initializer exists to register the reset hook during static
// initialization.
const bool staticsReset = [] {
    engine::StaticState::AddResetHook([] { ResLoader_Micro::ResetStatics(); });
    return true;
}();

// Rethrowing is the way to get back at the type behind an exception_ptr. A null pointer, or
// something thrown that is not a std::exception, falls through to the fixed text.
std::string ExceptionText(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
    }
    return "unknown exception";
}

// Cuts at the last separator of either kind, so "a/b/c.bin" gives "c.bin" and a name without a
// separator comes back whole. A name that ends in a separator gives an empty string.
std::string FileNamePart(const std::string& name) {
    const size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

// ---- save thread ----------------------------------------------------------

ResLoader_Micro::~ResLoader_Micro() { StopAndJoin(); }

void ResLoader_Micro::OnDestroy() { StopAndJoin(); }

void ResLoader_Micro::OnApplicationQuit() { StopAndJoin(); }

// Only signals and does not wait: the flag makes the thread leave its loop, and the notify cuts
// short a sleep in wait_for. StopAndJoin is the call that also waits for the end.
void ResLoader_Micro::CloseSaveFileThread() {
    save_->stopSaveThread.store(true);
    save_->wake.notify_all();
}

// Reached from the destructor, OnDestroy, quitting and the reset handler, so it has to stand
// repeated calls. After the first one has joined or detached the thread, joinable() is false and
// later calls return right after the signal.
void ResLoader_Micro::StopAndJoin() {
    CloseSaveFileThread();
    if (!saveThread.joinable()) return;
    // The thread ends at the top of its next pass; a write in progress gets a
    // bounded time, after which the thread is left to finish on its own state.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(QuitJoinSeconds);
    // std::thread has no join with a time limit, so the running flag is polled each millisecond
    // until it clears or QuitJoinSeconds have passed.
    while (save_->running.load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (save_->running.load()) {
        engine::Debug::LogError("ResLoader_Micro: the save thread did not end in time");
        // Destroying a std::thread that is still joinable terminates the process, so a late thread
        // must be let go here. It holds its own shared_ptr to SaveState, which therefore outlives
        // this loader.
        saveThread.detach();
    } else {
        // Clearing running is the last thing the thread does, so this join has next to nothing
        // left to wait for.
        saveThread.join();
    }
}

// The callback is invoked on the save thread, not on the caller's, so whatever it touches must
// allow that. The mutex covers only the exchange of the function object.
void ResLoader_Micro::SetErrorCallback(std::function<void(const std::string&)> callback) {
    std::lock_guard lock(errorCallbackMutex);
    errorCallback = std::move(callback);
}

bool ResLoader_Micro::get_saveThreadRunning() const { return save_->running.load(); }

// Main-thread side of the start. A thread that has already ended by itself is still joinable, so
// after a failure this returns without effect until StopAndJoin has collected the old one.
void ResLoader_Micro::StartThread() {
    if (saveThread.joinable()) return;
    if (engine::StaticState::Resetting()) {
        // It would write beside the reset's hooks and report through the
        // error callback they clear.
        engine::Debug::LogWarning("ResLoader_Micro: no save thread starts while the process state resets");
        return;
    }
    try {
        // The folder is read once, here, as the thread would on its start.
        WWWPathManager::GetInstance();
        // Folder and platform are fetched here and passed by value, so the thread itself needs
        // neither the path manager nor Application.
        std::string folder = WWWPathManager::GetDownLoadDiretory();
        const bool iPhone = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
        // An earlier StopAndJoin leaves the stop flag set; without this the new thread would leave
        // its loop before the first pass.
        save_->stopSaveThread.store(false);
        // Set before the thread exists, not by the thread. Otherwise a stop that follows at once
        // could read false and go into a join without any time limit.
        save_->running.store(true);
        saveThread = std::thread(&ResLoader_Micro::SaveDataToFile, save_, std::move(folder), iPhone);
    } catch (const std::exception& exception) {
        // Creating a std::thread can throw; running goes back to false so that nobody waits for a
        // thread that never began.
        save_->running.store(false);
        engine::Debug::LogError(std::string("ResLoader_Micro: the save thread did not start: ") + exception.what());
    }
}

// Body of the save thread. It is static and gets the shared state instead of the loader, so it can
// go on after the loader is gone. Each pass writes at most one file and one text record, then
// sleeps if both queues were empty. The first exception ends the whole thread, not just the file
// at hand.
void ResLoader_Micro::SaveDataToFile(std::shared_ptr<SaveState> state, std::string folder, bool iPhone) {
    try {
        if (folder.empty()) {
            engine::Debug::LogError("ResLoader_Micro: no download folder for the save thread");
            state->running.store(false);
            return;
        }
        std::error_code error;
        // The error code is not looked at here: if the folder could not be made, opening the first
        // file in it fails and reports the problem.
        if (!std::filesystem::is_directory(folder, error)) std::filesystem::create_directories(folder, error);
        // Stop takes effect between passes, so a pass under way still finishes its file and its
        // record. Entries left over stay in the queues of the shared state.
        while (!state->stopSaveThread.load()) {
            bool took = false;
            DownLoadInfo info;
            if (state->saveQueue.Dequeue(info)) {
                took = true;
                engine::Debug::Log(std::string("ResLoader_Micro: saving ") + info.name);
                // Only the last part of the name is used, so files land directly in the folder
                // whatever directories the name carries. Two names with the same last part share
                // one file, and the later write replaces the earlier. An empty result skips the
                // write but still counts the entry as handled.
                const std::string path = SafePath::Join(folder, FileNamePart(info.name), "ResLoader_Micro");
                if (!path.empty()) {
                    std::ofstream out(path, std::ios::binary | std::ios::trunc);
                    if (!out) throw std::runtime_error(std::string("cannot write ") + path);
                    out.write(info.bytes.data(), static_cast<std::streamsize>(info.bytes.size()));
                    // The stream buffers, so a full disk may show only when close flushes the
                    // rest; that is why the state is tested again after it.
                    out.close();
                    if (!out) throw std::runtime_error(std::string("cannot write ") + path);
                    if (iPhone) iOS::Device::SetNoBackupFlag(path);
                }
                // The count and the flag must change as one step against AddSaveToFile. Without
                // the lock a file could be queued between Count() returning 0 and the store, and
                // the flag would say finished with one file still waiting.
                std::lock_guard lock(state->saveLock);
                if (state->saveQueue.Count() == 0) state->saveFileOver.store(true);
            }
            SaveContext context;
            if (state->contextQueue.Dequeue(context)) {
                took = true;
                // The record's name picks its file: it must stay below the folder.
                const std::string path = SafePath::Join(folder, context.fileName, "ResLoader_Micro");
                if (!path.empty()) {
                    // Opened in append mode, so successive records for one file name follow each
                    // other, each closed by RecordTerminator.
                    std::ofstream out(path, std::ios::binary | std::ios::app);
                    if (!out) throw std::runtime_error(std::string("cannot append to ") + path);
                    out << context.text << RecordTerminator;
                    out.close();
                    if (!out) throw std::runtime_error(std::string("cannot append to ") + path);
                    if (iPhone) iOS::Device::SetNoBackupFlag(path);
                }
            }
            if (!took) {
                std::unique_lock lock(state->wakeMutex);
                // Producers notify without holding wakeMutex, so a notify can fall between the
                // test of the condition and the start of the wait. The 500 ms limit bounds the
                // delay this can cause.
                state->wake.wait_for(lock, std::chrono::milliseconds(500), [&] {
                    return state->stopSaveThread.load() || state->saveQueue.Count() > 0 ||
                           state->contextQueue.Count() > 0;
                });
            }
        }
    } catch (...) {
        const std::string text = ExceptionText(std::current_exception());
        engine::Debug::LogError(std::string("ResLoader_Micro: the save thread failed: ") + text);
        std::function<void(const std::string&)> callback;
        {
            // The callback is copied under the lock and called after it is released, so it may
            // itself call SetErrorCallback without blocking on the mutex.
            std::lock_guard lock(errorCallbackMutex);
            callback = errorCallback;
        }
        if (callback) callback(text);
    }
    // Must stay last, after the error callback too: StopAndJoin takes false to mean that a join
    // returns at once.
    state->running.store(false);
}

// Can be called before StartThread; the file then waits in the queue and get_saveFileOver stays
// false until a thread has handled it. Entries without a name are dropped silently.
void ResLoader_Micro::AddSaveToFile(const std::string& name, std::string bytes) {
    if (name.empty()) return;
    if (engine::StaticState::Resetting()) {
        // The reset stopped the save thread; kept, the file would be written
        // by the next one, into whatever state follows.
        engine::Debug::LogWarning("ResLoader_Micro: " + name + " is not saved while the process state resets");
        return;
    }
    {
        // Flag and queue change under the same lock that the save thread takes for its "queue
        // empty" test, so it cannot set the flag back to true while this file is on its way in.
        std::lock_guard lock(save_->saveLock);
        save_->saveFileOver.store(false);
        save_->saveQueue.Enqueue(DownLoadInfo{name, std::move(bytes)});
    }
    save_->wake.notify_all();
}

void ResLoader_Micro::AddContextToFile(const std::string& fileName, const std::string& text) {
    // Checked before GetInstance: no loader is made for a record that is dropped.
    if (engine::StaticState::Resetting()) {
        engine::Debug::LogWarning("ResLoader_Micro: a record for " + fileName +
                                  " is not saved while the process state resets");
        return;
    }
    ResLoader_Micro* loader = GetInstance();
    loader->save_->contextQueue.Enqueue(SaveContext{fileName, text});
    loader->save_->wake.notify_all();
}

// Speaks of queued files only; text records from AddContextToFile do not affect it. It starts as
// true, before anything has been queued.
bool ResLoader_Micro::get_saveFileOver() const { return save_->saveFileOver.load(); }

// ---- bundle loads and the cache -----------------------------------------------

std::string ResLoader_Micro::BuildUrl(const std::string& path) {
    if (path.size() >= 4 && path[0] == 'j' && path[1] == 'a' && path[2] == 'r') return path;
    return std::string(LocalPrefix) + path;
}

// The entry may belong to a load still in progress, in which case its asset is null. The map keeps
// ownership, so the pointer must not be held across a removal of the name.
const Request* ResLoader_Micro::FindRequest(const std::string& name) const {
    auto found = requests.find(name);
    return found == requests.end() ? nullptr : found->second.get();
}

// A non-serial load starts right away, whatever else is running. A serial one is only queued, and
// LateUpdate starts it when its turn comes.
void ResLoader_Micro::BeginLoad(const std::string& name, EndLoad callback, runtime::Box param, bool serial,
                                bool keepBundle) {
    if (!serial) {
        StartCoroutine(BeginLoad1(name, std::move(callback), std::move(param), false, keepBundle));
        return;
    }
    pendingLoads.push_back(TempLoad{name, std::move(callback), std::move(param), keepBundle});
}

// Skips the queue but still runs as a serial load: it does not wait for others, yet on a cache
// miss it sets serialBusy and so holds back the loads in pendingLoads until it is done.
void ResLoader_Micro::BeginLoadXX(const std::string& name, EndLoad callback, runtime::Box param, bool keepBundle) {
    StartCoroutine(BeginLoad1(name, std::move(callback), std::move(param), true, keepBundle));
}

// Blocks only when serial is false. With serial true the request joins the same queue as BeginLoad
// and is later loaded by coroutine, so the call returns before its callback has run.
void ResLoader_Micro::LoadSyn(const std::string& name, EndLoad callback, runtime::Box param, bool serial,
                              bool keepBundle) {
    if (!serial) {
        BeginLoad1Syn(name, std::move(callback), std::move(param), false, keepBundle);
        return;
    }
    pendingLoads.push_back(TempLoad{name, std::move(callback), std::move(param), keepBundle});
}

// Adds one holder to an existing entry and either delivers at once or puts the caller on the
// waiting list that ProcessRequest empties.
void ResLoader_Micro::AddToCached(Request& request, EndLoad callback, runtime::Box param) {
    if (request.refCount < 0) {
        engine::Debug::LogError(std::string("ResLoader_Micro: negative reference count ") + std::to_string(request.refCount));
        request.refCount = 0;
    }
    // Counted before the asset is there, so waiting callers already hold their share. With one
    // starter and two waiters the count is 2 while loading, and BundleArrived adds the starter's
    // own to make 3; three RemoveCache calls are then needed to release it.
    ++request.refCount;
    if (request.asset) {
        if (callback) callback(request.asset, param);
        return;
    }
    request.hasWaiting = true;
    // The two lists are matched by index, so an entry goes into both every time, even for a null
    // callback.
    request.waitingCallbacks.push_back(std::move(callback));
    request.waitingParams.push_back(std::move(param));
}

engine::IEnumerator ResLoader_Micro::BeginLoad1(std::string name, EndLoad callback, runtime::Box param, bool serial,
                                                bool keepBundle) {
    // Released with the frame when the coroutine is stopped.
    std::unique_lock lock(lockObject);
    if (name.empty()) co_return;
    auto found = requests.find(name);
    if (found == requests.end()) {
        // Only a cache miss takes the serial slot. A name already in the map is settled below
        // without it, which leaves the slot free for the next queued load.
        if (serial) serialBusy = true;
        co_yield DoLoad(name, std::move(callback), std::move(param), serial, keepBundle);
        co_return;
    }
    // A copy of the shared_ptr, not a reference into the map: the callback may call RemoveCache,
    // which erases the entry while AddToCached is still working with the request.
    std::shared_ptr<Request> request = found->second;
    AddToCached(*request, std::move(callback), std::move(param));
}

void ResLoader_Micro::RemoveEntry(const std::string& name) { requests.erase(name); }

engine::IEnumerator ResLoader_Micro::DoLoad(std::string name, EndLoad callback, runtime::Box param, bool serial,
                                            bool keepBundle) {
    auto request = std::make_shared<Request>();
    // Entered before the download begins, so a second request for the same name finds it and waits
    // for this load instead of fetching the data again.
    requests[name] = request;
    const std::string url = BuildUrl(name);
    auto download = std::make_unique<engine::WWW>(url);
    engine::WWW* current = download.get();
    co_yield engine::WaitUntil([current] { return current->isDone(); });
    try {
        if (current->error().empty()) {
            // Building the bundle runs as a coroutine of its own that receives the bytes by value,
            // so the download can be disposed below without waiting for the bundle.
            StartCoroutine(CreateAssetBundle(current->bytes(), name, url, request, std::move(callback),
                                             std::move(param), serial, keepBundle));
        } else {
            engine::Debug::LogError(std::string("ResLoader_Micro: load failed ") + url + " : " + current->error());
            // With the entry gone, the next request for this name starts a fresh download instead
            // of waiting on one that has ended.
            RemoveEntry(name);
            if (serial) serialBusy = false;
        }
    } catch (...) {
        engine::Debug::LogError(std::string("ResLoader_Micro: load failed: ") + ExceptionText(std::current_exception()));
    }
    download->Dispose();
}

// Common end of the coroutine and the blocking load: records the asset, counts the starter, serves
// the listeners and frees the serial slot.
void ResLoader_Micro::BundleArrived(const std::shared_ptr<engine::AssetBundle>& bundle, const std::string& name,
                                    const std::string& url, const std::shared_ptr<Request>& request, EndLoad callback,
                                    runtime::Box param, bool serial, bool keepBundle) {
    if (!bundle) {
        engine::Debug::LogError(std::string("ResLoader_Micro: no bundle in ") + url + " (ignored)");
        // Only while the entry is still this load's: a forced removal may have replaced it.
        auto found = requests.find(name);
        if (found != requests.end() && found->second == request) requests.erase(found);
        serialBusy = false;
        return;
    }
    // With keepBundle the cached object is the bundle itself, and it stays open until UnloadAsset
    // closes it. Otherwise the cache holds the bundle's main asset and the bundle is closed below.
    request->asset = keepBundle ? std::static_pointer_cast<engine::Object>(bundle) : bundle->mainAsset();
    ++request->refCount;
    // Listeners run before the bundle is unloaded. ProcessRequest lets none of their exceptions
    // out, so a failing listener cannot keep the slot release and the unload from being reached.
    ProcessRequest(*request, callback, param);
    if (serial) serialBusy = false;
    // False releases the bundle but leaves the objects loaded from it alive, which the cached
    // asset depends on.
    if (!keepBundle) bundle->Unload(false);
}

engine::IEnumerator ResLoader_Micro::CreateAssetBundle(std::string bytes, std::string name, std::string url,
                                                       std::shared_ptr<Request> request, EndLoad callback,
                                                       runtime::Box param, bool serial, bool keepBundle) {
    RemoveImpurity(bytes);
    std::shared_ptr<engine::AssetBundleCreateRequest> create = engine::AssetBundle::LoadFromMemoryAsync(std::move(bytes));
    co_yield create;
    // A creation that did not finish is passed on as a null bundle and so takes the same failure
    // path as data that holds none.
    BundleArrived(create->isDone() ? create->assetBundle : nullptr, name, url, request, std::move(callback),
                  std::move(param), serial, keepBundle);
}

// Blocking twin of BeginLoad1 and DoLoad on the same cache. If the name is already being loaded by
// a coroutine it does not block: the caller joins the waiting list and is served when that load
// arrives.
void ResLoader_Micro::BeginLoad1Syn(const std::string& name, EndLoad callback, runtime::Box param, bool serial,
                                    bool keepBundle) {
    std::lock_guard lock(lockObject);
    // Unlike BeginLoad1, which ends silently for an empty name, this one answers the callback with
    // a null asset.
    if (name.empty()) {
        if (callback) callback(nullptr, param);
        return;
    }
    auto found = requests.find(name);
    if (found != requests.end()) {
        std::shared_ptr<Request> request = found->second;
        AddToCached(*request, std::move(callback), std::move(param));
        return;
    }
    if (serial) serialBusy = true;
    auto request = std::make_shared<Request>();
    requests[name] = request;
    const std::string url = BuildUrl(name);
    engine::WWW download(url);
    try {
        // Holds the calling thread for up to BlockingLimitSeconds. A timeout is only logged here;
        // the isDone test that follows turns it into a failed load.
        if (!download.WaitUntilDone(BlockingLimitSeconds))
            engine::Debug::LogError(std::string("ResLoader_Micro: blocking load gave up on ") + url);
        if (!download.isDone() || !download.error().empty()) {
            engine::Debug::LogError(std::string("ResLoader_Micro: load failed ") + url + " : " +
                                    (download.isDone() ? download.error() : std::string("timed out")));
            RemoveEntry(name);
            if (serial) serialBusy = false;
        } else {
            std::string bytes = download.bytes();
            RemoveImpurity(bytes);
            BundleArrived(engine::AssetBundle::LoadFromMemory(std::move(bytes)), name, url, request,
                          std::move(callback), std::move(param), serial, keepBundle);
        }
    } catch (...) {
        engine::Debug::LogError(std::string("ResLoader_Micro: load failed: ") + ExceptionText(std::current_exception()));
    }
    download.Dispose();
}

// Serves the starter first, then the waiters in the order they asked. The asset is set before this
// runs, so a listener that requests the same name again is answered directly by AddToCached and
// does not lengthen the list being walked.
void ResLoader_Micro::ProcessRequest(Request& request, const EndLoad& callback, const runtime::Box& param) {
    if (!request.asset) return;
    // Each delivery stands alone: one failing listener does not stop the others.
    try {
        if (callback) callback(request.asset, param);
    } catch (...) {
    }
    for (size_t i = 0; i < request.waitingCallbacks.size(); ++i) {
        try {
            if (request.waitingCallbacks[i]) request.waitingCallbacks[i](request.asset, request.waitingParams[i]);
        } catch (...) {
        }
    }
    request.waitingCallbacks.clear();
    request.waitingParams.clear();
    request.hasWaiting = false;
}

// Null means either an unknown name or a load not yet finished. The lookup does not raise
// refCount, so a later removal can unload the asset even though the caller still has the pointer.
std::shared_ptr<engine::Object> ResLoader_Micro::Search(const std::string& name) const {
    auto found = requests.find(name);
    return found == requests.end() ? nullptr : found->second->asset;
}

// Gives back one reference, or with force drops the entry whatever its count. True means the
// request was accepted, not that the asset is gone: going from 3 to 2 also returns true and
// unloads nothing.
bool ResLoader_Micro::RemoveCache(const std::string& name, bool immediately, bool force) {
    std::lock_guard lock(lockObject);
    if (name.empty()) return false;
    auto found = requests.find(name);
    if (found == requests.end()) return false;
    std::shared_ptr<Request> request = found->second;
    try {
        if (force) {
            // A forced removal that is not immediate leaves a load in progress alone. With both
            // flags set the entry goes even then; the load still delivers to its listeners, but
            // its result is no longer cached.
            if (!immediately && !request->asset) return false;
            requests.erase(found);
            UnloadAsset(request->asset);
            request->asset = nullptr;
            return true;
        }
        if (--request->refCount <= 0) {
            if (immediately) {
                UnloadAsset(request->asset);
                request->asset = nullptr;
                requests.erase(name);
            } else {
                // Deferred to LateUpdate, which looks at the count again. If it drops from 1 to 0
                // here and a new load of the name raises it to 1 before then, the asset is kept.
                removings.push_back(Removing{request, name});
            }
        }
    } catch (...) {
        engine::Debug::LogError(std::string("ResLoader_Micro: removal failed: ") + ExceptionText(std::current_exception()));
    }
    return true;
}

void ResLoader_Micro::LateUpdate() {
    // Starts at most one queued load per call, and none while a serial load is running, which
    // keeps the queue in request order.
    if (!serialBusy && !pendingLoads.empty()) {
        TempLoad load = std::move(pendingLoads.front());
        pendingLoads.pop_front();
        StartCoroutine(BeginLoad1(load.name, std::move(load.callback), std::move(load.param), true, load.keepBundle));
    }
    // Copy: a progress callback may start or end downloads.
    auto bars = progressBars;
    for (auto& [download, bar] : bars)
        if (bar) bar(download->progress());
    if (!removings.empty()) {
        // The list is moved out first, so a removal added while the unloading below runs goes to
        // the next LateUpdate and does not disturb this loop.
        std::vector<Removing> current = std::move(removings);
        removings.clear();
        for (Removing& removing : current) {
            if (removing.request->refCount > 0) continue;
            UnloadAsset(removing.request->asset);
            removing.request->asset = nullptr;
            // Only the entry this removal was made for: a later load of the name keeps its own.
            auto found = requests.find(removing.name);
            if (found != requests.end() && found->second == removing.request) requests.erase(found);
        }
    }
}

// ---- unloading ----------------------------------------------------------------

void ResLoader_Micro::UnloadRenderer(engine::Renderer* renderer) {
    if (!renderer) return;
    // The texture is reached through its material, so it is unloaded before the material is. The
    // same order holds for the shared material.
    if (engine::MaterialPtr material = renderer->material()) {
        engine::Resources::UnloadAsset(material->mainTexture());
        engine::Resources::UnloadAsset(material);
    }
    if (engine::MaterialPtr shared = renderer->sharedMaterial()) {
        engine::Resources::UnloadAsset(shared->mainTexture());
        engine::Resources::UnloadAsset(shared);
    }
    if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer))
        engine::Resources::UnloadAsset(skinned->sharedMesh);
}

// Narrower than UnloadRenderer: it handles the texture and material from material() and leaves the
// shared material alone.
void ResLoader_Micro::UnloadParticleSystem(engine::ParticleSystem* particleSystem) {
    if (!particleSystem) return;
    auto* renderer = particleSystem->gameObject()->GetComponent<engine::Renderer>();
    if (!renderer) return;
    if (engine::MaterialPtr material = renderer->material()) {
        engine::Resources::UnloadAsset(material->mainTexture());
        engine::Resources::UnloadAsset(material);
    }
}

// Picks the way to unload by the asset's type; a type not named here is left as it is. Exceptions
// end in the log, so callers can go on to clear their pointers and cache entries.
void ResLoader_Micro::UnloadAsset(const std::shared_ptr<engine::Object>& asset) {
    if (!asset || !asset->handle()->object) return;
    try {
        if (auto bundle = std::dynamic_pointer_cast<engine::AssetBundle>(asset)) {
            // True also destroys the objects loaded from the bundle, so nothing taken from it may
            // be in use any more.
            bundle->Unload(true);
        } else if (auto prefab = std::dynamic_pointer_cast<engine::Prefab>(asset)) {
            // A temporary instance gives access to the prefab's components. The first match
            // decides: a renderer on the object itself, then its own particle system, then one in
            // the children, then a child renderer. What the others use is not visited.
            engine::GameObject* copy = engine::Instantiate(*prefab);
            if (!copy) return;
            if (auto* renderer = copy->GetComponent<engine::Renderer>())
                UnloadRenderer(renderer);
            else if (auto* particles = copy->GetComponent<engine::ParticleSystem>())
                UnloadParticleSystem(particles);
            else if (auto* childParticles = copy->GetComponentInChildren<engine::ParticleSystem>())
                UnloadParticleSystem(childParticles);
            else if (auto* childRenderer = copy->GetComponentInChildren<engine::Renderer>())
                UnloadRenderer(childRenderer);
            else
                engine::Debug::LogError(std::string("ResLoader_Micro: nothing to unload in ") + prefab->name());
            // Removed at once and not at the end of the frame, so the helper copy does not remain
            // in the scene.
            engine::Object::DestroyImmediate(copy);
        } else if (std::dynamic_pointer_cast<engine::Texture>(asset) ||
                   std::dynamic_pointer_cast<engine::AudioClip>(asset)) {
            engine::Resources::UnloadAsset(asset);
        }
    } catch (...) {
        engine::Debug::LogError(std::string("ResLoader_Micro: unload failed: ") + ExceptionText(std::current_exception()));
    }
}

// ---- reads ------------------------------------------------------------------------

void ResLoader_Micro::AsyncReadBytes(const std::string& path, EndReadBytes callback, runtime::Box param,
                                     bool removeImpurity) {
    // Common end of the asynchronous reads. Without a callback nobody could receive the bytes, so
    // no work is queued.
    if (!callback) return;
    WwwWorkpool* pool = WwwWorkpool::instance();
    // The pool normally comes with a scene object; without one the loader carries its own.
    if (!pool) pool = gameObject()->AddComponent<WwwWorkpool>();
    pool->addwork(BuildUrl(path), [callback, param, removeImpurity](const std::string* bytes) {
        // The pool hands out constant bytes, so the hook works on a local copy that lives only for
        // the callback. Null bytes skip the hook and are passed on to report the failure.
        if (bytes && removeImpurity) {
            std::string copy = *bytes;
            RemoveImpurity(copy);
            callback(&copy, param);
            return;
        }
        callback(bytes, param);
    });
}

void ResLoader_Micro::AsynReadBytesByPath(const std::string& path, EndReadBytes callback, runtime::Box param,
                                          bool removeImpurity) {
    if (path.empty()) return;
    AsyncReadBytes(path, std::move(callback), std::move(param), removeImpurity);
}

// A name the path manager cannot resolve ends the call silently, without the callback.
// OldAsynReadBytesByName is the variant that reports this case.
void ResLoader_Micro::AsynReadBytesByName(const std::string& name, EndReadBytes callback, runtime::Box param,
                                          bool removeImpurity) {
    if (name.empty()) return;
    std::optional<std::string> path = WWWPathManager::GetInstance()->GetWWWLoadPath(name);
    if (!path) return;
    AsyncReadBytes(*path, std::move(callback), std::move(param), removeImpurity);
}

void ResLoader_Micro::OldAsynReadBytesByName(const std::string& name, EndReadBytes callback, runtime::Box param,
                                             bool removeImpurity) {
    if (name.empty()) return;
    std::optional<std::string> path = WWWPathManager::GetInstance()->GetWWWLoadPath(name);
    // Here a missing or empty path is logged and answered with null bytes, so a caller waiting for
    // the callback does get one. An empty name still returns without it.
    if (!path || path->empty()) {
        engine::Debug::LogError(std::string("ResLoader_Micro: no path for a read on ") + gameObject()->name());
        if (callback) callback(nullptr, param);
        return;
    }
    AsyncReadBytes(*path, std::move(callback), std::move(param), removeImpurity);
}

void ResLoader_Micro::AsynReadUTF8ByName(const std::string& name, EndReadText textCallback, runtime::Box param,
                                         bool removeImpurity) {
    if (name.empty()) return;
    std::optional<std::string> path = WWWPathManager::GetInstance()->GetWWWLoadPath(name);
    if (!path) return;
    // Adapts the text callback to the byte reader. The bytes are handed over unchanged, with no
    // check of their encoding, and a failed read does not reach the text callback.
    AsyncReadBytes(*path, EndReadBytes([textCallback](const std::string* bytes, runtime::Box param) {
                       if (bytes && textCallback) textCallback(*bytes, param);
                   }),
                   std::move(param), removeImpurity);
}

// Blocks the caller for up to BlockingLimitSeconds. An empty path, a timeout, a download error and
// an exception all come back as nullopt, which keeps them apart from a successful read of zero
// bytes.
std::optional<std::string> ResLoader_Micro::SynReadBytesByPath(const std::string& path, bool removeImpurity) {
    if (path.empty()) {
        engine::Debug::LogError("ResLoader_Micro: blocking read of an empty path");
        return std::nullopt;
    }
    const std::string url = BuildUrl(path);
    try {
        engine::WWW download(url);
        if (!download.WaitUntilDone(BlockingLimitSeconds))
            engine::Debug::LogError(std::string("ResLoader_Micro: blocking read gave up on ") + url);
        if (download.isDone() && download.error().empty()) {
            std::string bytes = download.bytes();
            download.Dispose();
            if (removeImpurity) RemoveImpurity(bytes);
            return bytes;
        }
        download.Dispose();
    } catch (...) {
        engine::Debug::LogError(std::string("ResLoader_Micro: blocking read failed: ") + ExceptionText(std::current_exception()));
    }
    return std::nullopt;
}

std::optional<std::string> ResLoader_Micro::SynReadBytesByName(const std::string& name, bool removeImpurity) {
    if (name.empty()) return std::nullopt;
    std::optional<std::string> path = WWWPathManager::GetInstance()->GetWWWLoadPath(name);
    if (!path) return std::nullopt;
    return SynReadBytesByPath(*path, removeImpurity);
}

// ---- downloads ----------------------------------------------------------------------

engine::IEnumerator ResLoader_Micro::BeginDownload(std::string url, EndDownload callback, runtime::Box param,
                                                   UpdatePBar progressBar) {
    // An empty URL ends the coroutine without calling the callback.
    if (url.empty()) co_return;
    co_yield StartCoroutine(DoDownload(std::move(url), std::move(callback), std::move(param), std::move(progressBar)));
}

engine::IEnumerator ResLoader_Micro::DoDownload(std::string url, EndDownload callback, runtime::Box param,
                                                UpdatePBar progressBar) {
    auto request = std::make_shared<Request>();
    // A failed download is tried again after 1, 2 and 4 seconds of real time,
    // then handed to the callback with its error instead of hammering the server.
    for (size_t attempt = 0;; ++attempt) {
        // Assigning the new download destroys the one from the previous attempt. Its progress
        // entry holds a raw pointer to it and must therefore be gone by now, which the erase after
        // each wait ensures.
        request->download = std::make_unique<engine::WWW>(url);
        engine::WWW* current = request->download.get();
        if (progressBar) progressBars.emplace_back(current, progressBar);
        co_yield engine::WaitUntil([current] { return current->isDone(); });
        if (progressBar) {
            // LateUpdate may not have seen the last step, so the end is reported here. This
            // happens after each attempt, so the bar can reach 1 and then start over on a retry.
            progressBar(1.0f);
            std::erase_if(progressBars, [current](const auto& entry) { return entry.first == current; });
        }
        if (current->error().empty()) break;
        engine::Debug::LogError(std::string("ResLoader_Micro: download failed ") + url + " : " + current->error());
        // With three delays there are at most four attempts: 0, 1 and 2 are followed by waits of
        // 1, 2 and 4 seconds, and a failure of attempt 3 leaves the loop.
        if (attempt >= std::size(RetryDelays)) break;
        co_yield engine::WaitForSecondsRealtime{RetryDelays[attempt]};
    }
    // Called for success and final failure alike, so the receiver has to look at error(). The
    // download belongs to this coroutine's request and is freed with it; the pointer must not be
    // kept after the call.
    if (callback) callback(request->download.get(), param);
}

void ResLoader_Micro::ResetStatics() {
    SetErrorCallback(nullptr);
    seedCounter = 0;
}

// Gives "?seed=0", then "?seed=1" and so on, starting again at 0 after ResetStatics. The counter
// is a plain int without a lock, so calls must not come from several threads at once.
std::string ResLoader_Micro::GetFreshSeed() {
    std::string seed = SeedText;
    seed += std::to_string(seedCounter);
    ++seedCounter;
    return seed;
}

void ResLoader_Micro::HelpLoadAsset(const std::shared_ptr<engine::AssetBundle>& bundle, const std::string& name,
                                    HelpLoadCallback callback, runtime::Box param, const std::string& type) {
    if (!callback || !bundle) return;
    // The lambda captures nothing on purpose of lifetime: the closure is a temporary that is gone
    // after this statement, while parameters are kept in the coroutine frame. Turning them into
    // captures would leave the code after the yield reading a destroyed object.
    StartCoroutine([](std::shared_ptr<engine::AssetBundle> bundle, std::string name, HelpLoadCallback callback,
                      runtime::Box param, std::string type) -> engine::IEnumerator {
        std::shared_ptr<engine::AssetBundleRequest> request = bundle->LoadAssetAsync(name, type);
        co_yield request;
        callback(request.get(), param);
    }(bundle, name, std::move(callback), std::move(param), type));
}

}  // namespace zt::legacy
