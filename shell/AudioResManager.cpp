/*
 * Caches audio clips by name with a reference count. LoadRes takes one reference per request and
 * answers through the callback, either at once from the cache or when the loader notifies.
 * DisposeAudioClipNotify gives a reference back, and the last one starts an expiry time. OnUpdate
 * runs a periodic sweep that releases entries which are both unused and expired, and their info
 * objects are recycled through a free list. Each LoadRes with a non-empty name therefore needs one
 * matching release, or the clip stays cached.
 */
#include "shell/AudioResManager.h"

#include <exception>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "resources/loading/LoadPriority.h"
#include "resources/loading/ResourceExplorer.h"

namespace zt {

namespace {

// An info object is owned by exactly one of these containers at a time: the map while its name is
// cached, the sweep list during a sweep, the free list while it waits for reuse.
struct CacheState {
    std::unordered_map<std::string, std::unique_ptr<AudioClipInfo>> clipInfos;
    std::list<std::unique_ptr<AudioClipInfo>> sweepList;
    std::deque<std::unique_ptr<AudioClipInfo>> freeInfos;
};

CacheState& State() {
    static CacheState state;
    // The static initialiser runs once, so the reset hook is registered a single time however
    // often State is called.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { state = CacheState{}; });
        return true;
    }();
    (void)hooked;
    return state;
}

// Clearing the expiry matters when a clip is requested again during its waiting time: the earlier
// deadline must not survive the new use.
void Acquire(AudioClipInfo& info) {
    info.set_RefCount(info.get_RefCount() + 1);
    info.expireTime = std::numeric_limits<float>::max();
}

// Name and callback are captured by value because the load may finish after LoadRes has returned.
// No resource is passed on as an empty key.
ResourceLoadedNotify LoadedCallback(const std::string& name, const AudioComplete& callback) {
    return ResourceLoadedNotify([name, callback](BaseResource* resource) {
        AudioResManager::AudioLoadedNotify(name, resource ? resource->ResourceKey() : std::string(), callback);
    });
}

}  // namespace

void AudioClipInfo::Reset() {
    refCount_ = 0;
    clip.reset();
    name.clear();
    loadingTask.reset();
    expireTime = std::numeric_limits<float>::max();
}

std::unique_ptr<AudioClipInfo> AudioResManager::_ApplyAudioClipInfo() {
    auto& free = State().freeInfos;
    if (free.empty()) return std::make_unique<AudioClipInfo>();
    auto info = std::move(free.front());
    free.pop_front();
    return info;
}

void AudioResManager::_reclaimAudioClipInfo(std::unique_ptr<AudioClipInfo> info) {
    if (!info) return;
    info->Reset();
    State().freeInfos.push_back(std::move(info));
}

// The loading task is disposed before the info is recycled, because Reset only drops its pointer
// to the task.
void AudioResManager::_disposeClipInfo(std::unique_ptr<AudioClipInfo> info) {
    if (!info) return;
    if (info->loadingTask) {
        info->loadingTask->Dispose(true, true);
        info->loadingTask.reset();
    }
    info->set_RefCount(0);
    info->clip.reset();
    info->name.clear();
    _reclaimAudioClipInfo(std::move(info));
}

void AudioResManager::LoadRes(const std::string& name, const AudioComplete& callback) {
    GetInstance();  // the cache's object, whose sweep releases unused clips, comes with the first request
    // An empty name is answered with no clip and takes no reference.
    if (name.empty()) {
        ActionLoadCompleteDel(callback, name, nullptr);
        return;
    }
    auto& infos = State().clipInfos;
    auto it = infos.find(name);
    if (it == infos.end()) {
        auto info = _ApplyAudioClipInfo();
        info->name = name;
        it = infos.emplace(name, std::move(info)).first;
    }
    AudioClipInfo& info = *it->second;
    // An entry is in one of three states: a clip is ready, a load is running that this callback
    // can join, or neither, which starts a load. The reference is taken first in each, so the
    // entry already counts as used when a callback runs.
    if (info.clip) {
        Acquire(info);
        ActionLoadCompleteDel(callback, name, info.clip);
    } else if (info.loadingTask) {
        Acquire(info);
        info.loadingTask->AppendMainResourceNotify(LoadedCallback(name, callback));
    } else {
        ResourceExplorer* explorer = ResourceExplorer::GetInstance();
        const std::string path = explorer->GetPath(name, ResourceType);
        Acquire(info);
        info.loadingTask = explorer->ApplyResource(path, name, LoadedCallback(name, callback), LoadPriority::Audio);
    }
}

void AudioResManager::DisposeAudioClipNotify(const std::string& name) {
    auto& infos = State().clipInfos;
    auto it = infos.find(name);
    if (it == infos.end()) return;
    AudioClipInfo& info = *it->second;
    // The setter clamps at 0. If the last use ends at time 100, the entry expires at 110.
    info.set_RefCount(info.get_RefCount() - 1);
    if (info.get_RefCount() == 0) info.expireTime = engine::Time::time() + ExpireSeconds;
}

// This is more than a query: an entry with no references is released on the spot, without waiting
// for its expiry.
bool AudioResManager::CheckAudioClip(const std::string& name) {
    auto& infos = State().clipInfos;
    auto it = infos.find(name);
    if (it == infos.end()) return false;
    if (it->second->get_RefCount() > 0) return true;
    auto info = std::move(it->second);
    infos.erase(it);
    _disposeClipInfo(std::move(info));
    return false;
}

void AudioResManager::_gc() {
    CacheState& state = State();
    state.sweepList.clear();
    const float now = engine::Time::time();
    for (auto it = state.clipInfos.begin(); it != state.clipInfos.end();) {
        AudioClipInfo& info = *it->second;
        // Both conditions are needed, and the time must be past the deadline. An entry expiring at
        // 110 survives a sweep at 105 and goes in one at 115.
        if (info.get_RefCount() <= 0 && now > info.expireTime) {
            state.sweepList.push_back(std::move(it->second));
            it = state.clipInfos.erase(it);
        } else {
            ++it;
        }
    }
    // Disposal waits until the walk over the map is finished, so nothing it triggers can disturb
    // the iteration.
    for (auto& info : state.sweepList) _disposeClipInfo(std::move(info));
    state.sweepList.clear();
}

void AudioResManager::OnUpdate(float deltaTime) {
    gcCountdown -= deltaTime;
    if (gcCountdown <= 0.0f) {
        // The countdown restarts at the full interval, so any overshoot of a long frame is
        // dropped.
        gcCountdown = SweepSeconds;
        _gc();
    }
}

// Returns false without calling the callback when the resource is unknown, or is valid but not
// loaded yet. An invalid resource continues with no clip, so the requester still hears about the
// failure.
bool AudioResManager::_LoadAudioClip(const std::string& name, const std::string& resourceKey,
                                     const AudioComplete& callback) {
    BaseResource* resource = ResourceExplorer::GetInstance()->GetResource(resourceKey);
    if (!resource) return false;
    engine::AudioClipPtr clip;
    if (!resource->IsInvalid()) {
        if (!resource->IsLoaded()) return false;
        if (auto original = resource->Asset() ? resource->Asset()->AudioClip() : nullptr)
            clip = engine::AudioClip::Instantiate(*original);
    }
    auto& infos = State().clipInfos;
    // The entry may have been released while the load ran; the callback is still answered, but
    // nothing is cached.
    if (auto it = infos.find(name); it != infos.end()) {
        AudioClipInfo& info = *it->second;
        info.clip = clip;
        // A failed load is no clip and no task, so the next play asks the loader again
        // instead of waiting on a task that has already answered.
        if (!clip && info.loadingTask) {
            info.loadingTask->Dispose(true, true);
            info.loadingTask.reset();
        }
    }
    ActionLoadCompleteDel(callback, resource->ResourceName(), clip);
    return true;
}

// A standard exception from a callback is logged and stops here, so it does not unwind into the
// loader or the caller of LoadRes.
void AudioResManager::ActionLoadCompleteDel(const AudioComplete& callback, const std::string& name,
                                            const engine::AudioClipPtr& clip) {
    if (!callback) return;
    try {
        callback(name, clip);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("audio clip callback failed: ") + e.what());
    }
}

// The pointer takes no reference and belongs to the cache, so it should not be kept across a
// sweep.
const AudioClipInfo* AudioResManager::Find(const std::string& name) {
    auto& infos = State().clipInfos;
    auto it = infos.find(name);
    return it == infos.end() ? nullptr : it->second.get();
}

size_t AudioResManager::CachedCount() { return State().clipInfos.size(); }
size_t AudioResManager::FreeCount() { return State().freeInfos.size(); }

}  // namespace zt
