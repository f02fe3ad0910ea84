#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// A loaded (or failed) resource, found by its key.
class BaseResource {
public:
    std::string name;
    bool loaded = false;
    bool invalid = false;
    engine::AudioClipPtr asset;
};

// One request to the resource loader. Callbacks get the resource key once
// the loader reports the resource.
class LoadingTask {
public:
    using MainResourceNotify = runtime::Delegate<void(const std::string& resourceKey)>;

    LoadingTask(std::string key, std::string name) : key_(std::move(key)), name_(std::move(name)) {}

    const std::string& key() const { return key_; }
    const std::string& name() const { return name_; }
    void AppendMainResourceNotify(const MainResourceNotify& notify) { notifies_.push_back(notify); }
    size_t notifyCount() const { return notifies_.size(); }
    // The requester no longer needs the resource.
    void Dispose(bool releaseResource, bool releaseDependencies);
    bool disposed() const { return disposed_; }

    // Loader side: the resource was reported.
    void Report();

private:
    std::string key_;
    std::string name_;
    std::vector<MainResourceNotify> notifies_;
    bool disposed_ = false;
};

using LoadingTaskPtr = std::shared_ptr<LoadingTask>;

}  // namespace zt
