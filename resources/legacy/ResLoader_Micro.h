#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/MonoBehaviourSingle.h"
#include "core/SecurityQueue.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/WWW.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"

namespace engine {
class AssetBundle;
class AssetBundleRequest;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace zt::legacy {

using EndLoad = runtime::Delegate<void(std::shared_ptr<engine::Object> asset, runtime::Box param)>;
// A finished download; its error is empty on success.
using EndDownload = runtime::Delegate<void(engine::WWW* download, runtime::Box param)>;
// Null bytes when the read failed; valid for the call.
using EndReadBytes = runtime::Delegate<void(const std::string* bytes, runtime::Box param)>;
using EndReadText = runtime::Delegate<void(const std::string& text, runtime::Box param)>;
using HelpLoadCallback = runtime::Delegate<void(engine::AssetBundleRequest* request, runtime::Box param)>;
using UpdatePBar = runtime::Delegate<void(float progress)>;

// One cached name, or one download.
class Request {
public:
    std::unique_ptr<engine::WWW> download;
    std::shared_ptr<engine::Object> asset;
    std::vector<EndLoad> waitingCallbacks;
    std::vector<runtime::Box> waitingParams;
    bool hasWaiting = false;
    int refCount = 0;
};

struct Removing {
    std::shared_ptr<Request> request;
    std::string name;
};

struct DownLoadInfo {
    std::string name;
    std::string bytes;
};

struct SaveContext {
    std::string fileName;
    std::string text;
};

struct TempLoad {
    std::string name;
    EndLoad callback;
    runtime::Box param;
    bool keepBundle = false;
};

// The older loader beside the loading facade: bundles by path, cached by
// name with a reference count; serial loads one at a time from a queue;
// reads through the WWW work pool or blocking; downloads with progress and
// bounded retries; and a save thread that writes downloaded files and
// appends text records in the download folder. Only the legacy update uses
// it, and nothing here starts the save thread: its owner calls StartThread.
class ResLoader_Micro : public MonoBehaviourSingle<ResLoader_Micro> {
public:
    // Delays of the retries of a failed download, in real seconds; then the
    // callback gets the failed download.
    static constexpr float RetryDelays[] = {1.0f, 2.0f, 4.0f};
    // How long a blocking read may hold the main thread.
    static constexpr double BlockingLimitSeconds = 60.0;
    // How long quitting waits for the save thread's current pass.
    static constexpr double QuitJoinSeconds = 5.0;
    static constexpr const char* LocalPrefix = "file://";
    static constexpr const char* SeedText = "?seed=";
    static constexpr const char* RecordTerminator = "\n";

    ~ResLoader_Micro() override;

    // Saving.
    void StartThread();
    void AddSaveToFile(const std::string& name, std::string bytes);
    static void AddContextToFile(const std::string& fileName, const std::string& text);
    bool get_saveFileOver() const;
    void CloseSaveFileThread();
    void OnApplicationQuit() override;
    void OnDestroy() override;
    static void SetErrorCallback(std::function<void(const std::string&)> callback);
    // Whether the save thread is running (it ends on stop or on its first failure).
    bool get_saveThreadRunning() const;

    // Bundle loads and the cache.
    void BeginLoad(const std::string& name, EndLoad callback, runtime::Box param, bool serial, bool keepBundle);
    void BeginLoadXX(const std::string& name, EndLoad callback, runtime::Box param, bool keepBundle);
    void LoadSyn(const std::string& name, EndLoad callback, runtime::Box param, bool serial, bool keepBundle);
    std::shared_ptr<engine::Object> Search(const std::string& name) const;
    bool RemoveCache(const std::string& name, bool immediately, bool force);
    void LateUpdate() override;

    // Unloading.
    static void Unload(const std::shared_ptr<engine::Object>& asset) { UnloadAsset(asset); }
    static void UnloadAsset(const std::shared_ptr<engine::Object>& asset);
    static void UnloadRenderer(engine::Renderer* renderer);
    static void UnloadParticleSystem(engine::ParticleSystem* particleSystem);

    // Reads.
    void AsynReadBytesByPath(const std::string& path, EndReadBytes callback, runtime::Box param, bool removeImpurity);
    void AsynReadBytesByName(const std::string& name, EndReadBytes callback, runtime::Box param, bool removeImpurity);
    void OldAsynReadBytesByName(const std::string& name, EndReadBytes callback, runtime::Box param,
                                bool removeImpurity);
    void AsynReadUTF8ByName(const std::string& name, EndReadText textCallback, runtime::Box param,
                            bool removeImpurity);
    static std::optional<std::string> SynReadBytesByPath(const std::string& path, bool removeImpurity);
    static std::optional<std::string> SynReadBytesByName(const std::string& name, bool removeImpurity);
    static std::optional<std::string> OldSynReadBytesByName(const std::string& name, bool removeImpurity) {
        return SynReadBytesByName(name, removeImpurity);
    }
    // The hook reads pass data through; it leaves the bytes as they are.
    static void RemoveImpurity(std::string& bytes) { (void)bytes; }

    // Downloads.
    engine::IEnumerator BeginDownload(std::string url, EndDownload callback, runtime::Box param,
                                      UpdatePBar progressBar);
    static std::string GetFreshSeed();
    // Class-wide state back to its start (the seed counter, the error callback).
    static void ResetStatics();
    void HelpLoadAsset(const std::shared_ptr<engine::AssetBundle>& bundle, const std::string& name,
                       HelpLoadCallback callback, runtime::Box param, const std::string& type);

    // The local-file prefix rule: "jar…" paths of four characters or more stay.
    static std::string BuildUrl(const std::string& path);

    // Read-only views for tests and tools.
    const Request* FindRequest(const std::string& name) const;
    size_t get_pendingCount() const { return pendingLoads.size(); }
    bool get_serialBusy() const { return serialBusy; }
    size_t get_removingCount() const { return removings.size(); }

private:
    // What the save thread shares with the main thread; held by both, so a
    // thread that outlives a bounded join never reads freed memory.
    struct SaveState {
        std::atomic<bool> stopSaveThread{false};
        std::atomic<bool> saveFileOver{true};
        std::atomic<bool> running{false};
        // Keeps "queue empty" and "saveFileOver" one step for both sides.
        std::mutex saveLock;
        std::condition_variable wake;
        std::mutex wakeMutex;
        SecurityQueue<DownLoadInfo> saveQueue;
        SecurityQueue<SaveContext> contextQueue;
    };
    static void SaveDataToFile(std::shared_ptr<SaveState> state, std::string folder, bool iPhone);
    void StopAndJoin();

    engine::IEnumerator BeginLoad1(std::string name, EndLoad callback, runtime::Box param, bool serial,
                                   bool keepBundle);
    engine::IEnumerator DoLoad(std::string name, EndLoad callback, runtime::Box param, bool serial,
                               bool keepBundle);
    engine::IEnumerator CreateAssetBundle(std::string bytes, std::string name, std::string url,
                                          std::shared_ptr<Request> request, EndLoad callback, runtime::Box param,
                                          bool serial, bool keepBundle);
    void BeginLoad1Syn(const std::string& name, EndLoad callback, runtime::Box param, bool serial, bool keepBundle);
    void AddToCached(Request& request, EndLoad callback, runtime::Box param);
    void BundleArrived(const std::shared_ptr<engine::AssetBundle>& bundle, const std::string& name,
                       const std::string& url, const std::shared_ptr<Request>& request, EndLoad callback,
                       runtime::Box param, bool serial, bool keepBundle);
    void AsyncReadBytes(const std::string& path, EndReadBytes callback, runtime::Box param, bool removeImpurity);
    engine::IEnumerator DoDownload(std::string url, EndDownload callback, runtime::Box param, UpdatePBar progressBar);
    static void ProcessRequest(Request& request, const EndLoad& callback, const runtime::Box& param);
    void RemoveEntry(const std::string& name);

    std::shared_ptr<SaveState> save_ = std::make_shared<SaveState>();
    std::thread saveThread;
    // Taken on the main thread only (re-entrant), by loads for their whole run.
    std::recursive_mutex lockObject;
    std::vector<std::pair<engine::WWW*, UpdatePBar>> progressBars;
    std::unordered_map<std::string, std::shared_ptr<Request>> requests;
    std::vector<Removing> removings;
    bool serialBusy = false;
    std::deque<TempLoad> pendingLoads;
    // The save thread reports through the error callback a reset clears.
    engine::StopOnReset stopOnReset_{[this] { StopAndJoin(); }};

    inline static std::mutex errorCallbackMutex;
    inline static std::function<void(const std::string&)> errorCallback;
    inline static int seedCounter = 0;
};

}  // namespace zt::legacy
