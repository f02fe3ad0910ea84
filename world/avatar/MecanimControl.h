#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/RuntimeAnimatorController.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Told when an animation ends: `completed` is true when it reached its end,
// false when another play replaced it.
using OnAnimationEnd = runtime::Delegate<void(const std::string& controllerName, const std::string& clipName,
                                              bool completed)>;

struct QueueAnimationParameter {
    QueueAnimationParameter() = default;
    QueueAnimationParameter(std::string name, float fadeLength, float speed, bool mergeWithLast, float playTime,
                            OnAnimationEnd onEnd)
        : name(std::move(name)), fadeLength(fadeLength), speed(speed), mergeWithLast(mergeWithLast),
          playTime(playTime), onEnd(std::move(onEnd)) {}
    void Clear() { *this = QueueAnimationParameter(); }

    std::string name;
    float fadeLength = 0.15f;
    float speed = 1.0f;
    bool mergeWithLast = true;
    float playTime = 0.0f;
    OnAnimationEnd onEnd;
};

struct PlayAnimationParameter {
    static constexpr const char* Separator = "|";

    PlayAnimationParameter() = default;
    PlayAnimationParameter(std::string name, float fadeLength, float speed, bool forcePlay, bool clearQueue,
                           float playTime, OnAnimationEnd onEnd)
        : name(std::move(name)), fadeLength(fadeLength), speed(speed), forcePlay(forcePlay), clearQueue(clearQueue),
          playTime(playTime), onEnd(std::move(onEnd)) {}
    // A queued animation starts forced and keeps the rest of the queue.
    explicit PlayAnimationParameter(const QueueAnimationParameter& q)
        : name(q.name), fadeLength(q.fadeLength), speed(q.speed), forcePlay(true), clearQueue(false),
          playTime(q.playTime), onEnd(q.onEnd) {}
    void Clear() { *this = PlayAnimationParameter(); }
    // The callback is taken before it runs, so a callback that plays again
    // is not told twice.
    void End(const std::string& controllerName, bool completed);
    std::string ToStr() const;

    std::string name;
    float fadeLength = 0.15f;
    float speed = 1.0f;
    bool forcePlay = false;
    bool clearQueue = true;
    // 0: the clip's natural end.
    float playTime = 0.0f;
    OnAnimationEnd onEnd;
};

struct AnimationEventInfo {
    std::string name;
    float startTime = 0.0f;
    float interval = 0.0f;
};

// One of the fifteen states of the shared base controller.
class State {
public:
    static constexpr const char* NamePrefix = "ActorState";
    static constexpr int Count = 15;

    explicit State(int index);

    std::string name;
    int index = 0;
    int hash = 0;
};

// One clip a model asked for.
class AnimationInfo {
public:
    enum LoadState { None = 0, Loading = 1, Loaded = 2, Failed = 3 };

    void Clear();

    std::string name;
    engine::AnimationClipPtr clip;
    std::string path;
    int loadState = None;
    std::optional<State> state;
    float lastPlayTime = 0.0f;
};

struct CurrentAnimation {
    bool IsValid() const;
    bool IsInvalid() const { return !IsValid(); }
    bool IsLoading() const;
    bool IsLooping() const;
    void Clear();

    std::shared_ptr<AnimationInfo> info;
    PlayAnimationParameter param;
};

// Plays any number of clips on a model through the fifteen states of one
// shared base controller: a per-model override controller maps each state
// to the clip that holds it, and the least recently played clip gives its
// state up when all fifteen are taken. Clips come one by one from the
// animation part cache, counted against the owner.
class MecanimControl : public engine::MonoBehaviour {
public:
    using Action = runtime::Delegate<void()>;
    using AnimationEventNotifyHandler = runtime::Delegate<void(const std::string&)>;

    static constexpr const char* BaseControllerPath = "Animator/ActorBaseController";
    // The method clip events call on the model.
    static constexpr const char* EventFunctionName = "AniEventNotify";
    static constexpr std::size_t MaxQueue = 16;

    // The clip's resource name under its controller's folder; empty (the
    // first time with a logged error) when either part is not a plain
    // relative name, so names from configuration never steer a load out of
    // the clip folder.
    static std::string ClipResourceName(const std::string& animContrName, const std::string& clipName);
    // The part cache's clip of that resource name, or null. The cache owns
    // it; the owner's use of the name keeps it alive while a model plays it.
    static engine::AnimationClipPtr ClipFromCache(const std::string& path, const void* owner);
    // The shared base controller, loaded on first use; null when missing.
    static const engine::RuntimeAnimatorControllerPtr& GetBaseController();

    void Awake() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Init(const std::string& animContrName, const void* owner);
    void Clear();

    std::shared_ptr<AnimationInfo> LoadAnimation(const std::string& name);
    void LoadAnimation(const std::vector<std::string>& names);
    void AddAnimation(const std::string& name, const std::string& path, engine::AnimationClipPtr clip);
    std::shared_ptr<AnimationInfo> GetAnimationInfo(const std::string& name) const;

    void PlayAnimation(const PlayAnimationParameter& p);
    void QueueAnimation(const QueueAnimationParameter& q);
    void ClearQueue() { queue.clear(); }
    void ClearQueueAnimation() { queue.clear(); }

    void Pause(bool p);
    bool IsPause() const { return paused; }
    void UpdateSpeed();

    bool IsPlaying(const std::string& name, int loops) const;
    // Null without a current entry.
    const std::string* GetCurrentAnimationName() const;
    CurrentAnimation GetCurrentAnimation() const { return current; }
    int GetPlayCount() const { return playCount; }
    const std::vector<QueueAnimationParameter>& GetQueue() const { return queue; }

    bool IsAllAnimationLoaded() const;
    void SetAllAnimationLoadedCallback(const Action& a);
    const Action& GetAllAnimationLoadedCallback() const { return allLoadedCallback; }
    void UpdateAllAnimationLoaded();

    void RegisterAniEvent(const std::string& name, float startTime, float interval);
    void SettingAniEvent(AnimationInfo& info);
    void ClearAniEvent() { aniEvents.clear(); }
    void AniEventNotify(const std::string& clipName);

    const std::string& get_animContrName() const { return animContrName; }
    engine::Animator* get_animator() const { return animator.get(); }
    const std::shared_ptr<engine::AnimatorOverrideController>& get_overrideController() const {
        return overrideController;
    }
    const std::vector<std::shared_ptr<AnimationInfo>>& get_animations() const { return animations; }

    AnimationEventNotifyHandler AnimationEventNotify;

private:
    // `replay`: the current animation started again (its clip arrived, its
    // model came back), not a new play.
    void Play(PlayAnimationParameter p, bool replay);
    std::optional<State> GetNextState();
    void OnLoadAnimationComplete(const std::string& path);
    // Whether the current animation has ended this frame.
    bool CurrentEnded();

    std::string animContrName;
    const void* owner = nullptr;
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<engine::AnimatorOverrideController> overrideController;
    std::vector<std::shared_ptr<AnimationInfo>> animations;
    CurrentAnimation current;
    std::vector<QueueAnimationParameter> queue;
    bool paused = false;
    bool firstPlay = true;
    bool playRequested = false;
    bool rescanStates = true;
    Action allLoadedCallback;
    std::map<std::string, AnimationEventInfo> aniEvents;
    std::map<std::string, engine::Coroutine> loadingTasks;
    int playCount = 0;
};

}  // namespace zt
