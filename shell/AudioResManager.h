#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/MonoBehaviourSingle.h"
#include "platform/engine/AudioClip.h"
#include "platform/runtime/Delegate.h"
#include "resources/loading/LoadingTask.h"

namespace zt {

// A loaded clip's completion: (clip name, clip or none); the result is unused.
using AudioComplete = runtime::Delegate<bool(const std::string& name, engine::AudioClipPtr clip)>;

// One cached clip name.
class AudioClipInfo {
public:
    std::int32_t get_RefCount() const { return refCount_; }
    void set_RefCount(std::int32_t value) { refCount_ = value < 0 ? 0 : value; }
    engine::AudioClipPtr clip;
    std::string name;
    LoadingTaskPtr loadingTask;
    float expireTime = std::numeric_limits<float>::max();

    void Reset();

private:
    std::int32_t refCount_ = 0;
};

// Loads audio clips by name and keeps each while a play uses it; an unused
// clip is released by a sweep at least 10 seconds later.
class AudioResManager : public MonoBehaviourSingle<AudioResManager> {
public:
    static constexpr float ExpireSeconds = 10.0f;
    static constexpr float SweepSeconds = 10.0f;
    static constexpr int ResourceType = 3;

    static void LoadRes(const std::string& name, const AudioComplete& callback);
    static void DisposeAudioClipNotify(const std::string& name);
    static bool CheckAudioClip(const std::string& name);
    static void DiposeAudioClips() { _gc(); }
    static void _gc();

    void OnUpdate(float deltaTime) override;

    static bool _LoadAudioClip(const std::string& name, const std::string& resourceKey, const AudioComplete& callback);
    static void AudioLoadedNotify(const std::string& name, const std::string& resourceKey,
                                  const AudioComplete& callback) {
        _LoadAudioClip(name, resourceKey, callback);
    }
    static void ActionLoadCompleteDel(const AudioComplete& callback, const std::string& name,
                                      const engine::AudioClipPtr& clip);

    // Diagnostics.
    static const AudioClipInfo* Find(const std::string& name);
    static size_t CachedCount();
    static size_t FreeCount();

    float gcCountdown = SweepSeconds;

private:
    static std::unique_ptr<AudioClipInfo> _ApplyAudioClipInfo();
    static void _reclaimAudioClipInfo(std::unique_ptr<AudioClipInfo> info);
    static void _disposeClipInfo(std::unique_ptr<AudioClipInfo> info);
};

}  // namespace zt
