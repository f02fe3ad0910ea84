#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SecurityLinkList.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WWW.h"

namespace zt::legacy {

// The bytes of a finished download, or null when it failed; valid for the call.
using WorkCallback = std::function<void(const std::string* bytes)>;

// One unit of the pool's work.
class workTarget {
public:
    workTarget() = default;
    workTarget(std::string url, WorkCallback callback) : url(std::move(url)), callback(std::move(callback)) {}

    std::string url;
    WorkCallback callback;
};

class WwwWorkpool;

// One of the pool's workers: a download at a time.
class WwwWorkItem {
public:
    explicit WwwWorkItem(std::string url) : url(std::move(url)) {}
    ~WwwWorkItem() { Dispose(); }
    WwwWorkItem(const WwwWorkItem&) = delete;
    WwwWorkItem& operator=(const WwwWorkItem&) = delete;

    void MystartDownload(const std::string& url);
    engine::IEnumerator Download();
    void Dispose();

    const std::string& get_Resource() const { return Resource; }
    void set_Resource(std::string bytes) { Resource = std::move(bytes); }

    std::string url;
    std::unique_ptr<engine::WWW> download;
    bool busy = false;
    // Kept from the last success; a later failure leaves it as it was.
    std::string Resource;
};

// Downloads URLs with two workers, oldest work first, handing each
// completion the bytes or null. The legacy loader's pooled reads use the
// registered instance (the last pool whose Awake ran).
class WwwWorkpool : public engine::MonoBehaviour {
public:
    static WwwWorkpool* instance() { return instance_.get(); }

    void Awake() override;
    void Init();
    void addwork(const std::string& url, WorkCallback callback);
    void checkTheQueueAndWork();
    void startDowload(const std::function<engine::IEnumerator()>& func);
    // state 0: success, 1: failure.
    void notify(WwwWorkItem* item, int state);

    const std::vector<std::unique_ptr<WwwWorkItem>>& get_workers() const { return workers; }
    int get_queueCount() const { return queue.Count(); }

private:
    inline static engine::Ref<WwwWorkpool> instance_;

    bool inited = false;
    int workerCount = 2;
    // New work enters at the front; the oldest is taken from the back.
    SecurityLinkList<std::shared_ptr<workTarget>> queue;
    std::unordered_map<WwwWorkItem*, std::shared_ptr<workTarget>> assignments;
    std::vector<std::unique_ptr<WwwWorkItem>> workers;
};

}  // namespace zt::legacy
