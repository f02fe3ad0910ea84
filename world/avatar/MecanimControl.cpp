/*
 * Plays separately loaded clips on one animator by lending them the numbered states of a shared
 * base controller. Init binds the animator and must come before playing. LoadAnimation makes an
 * entry and starts its load; OnLoadAnimationComplete fills in the clip and, if that entry is the
 * current one, calls Play again. Play gives the entry a state, overrides that state's clip and
 * fades to it. LateUpdate notices the end, tells the caller and starts the next queued clip, while
 * Clear gives the clips back under the owner that Init was given.
 */
#include "world/avatar/MecanimControl.h"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <set>

#include "core/SafePath.h"
#include "core/services/GameHost.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Resources.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/StringFormat.h"
#include "world/avatar/ActorResStores.h"

namespace zt {

namespace {

// Shared by the controls, and dropped by a hook when the engine's static state is reset, so that
// the next GetBaseController loads it afresh.
engine::RuntimeAnimatorControllerPtr& BaseController() {
    static engine::RuntimeAnimatorControllerPtr controller;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { controller.reset(); });
        return true;
    }();
    (void)hooked;
    return controller;
}

std::set<std::string>& RefusedNames() {
    static std::set<std::string> names;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { names.clear(); });
        return true;
    }();
    (void)hooked;
    return names;
}

// Every model gets a copy of the asset; a state the asset gave no clip gets a
// placeholder named like the state, since the overrides are keyed by it.
engine::RuntimeAnimatorControllerPtr CopyOf(const engine::RuntimeAnimatorController& asset) {
    auto copy = std::make_shared<engine::RuntimeAnimatorController>(asset.name());
    for (const auto& state : asset.states()) {
        engine::AnimationClipPtr clip = asset.ClipOf(state);
        if (!clip) clip = std::make_shared<engine::AnimationClip>(state.name, 0.0f);
        copy->AddState(state.name, std::move(clip), state.speed);
    }
    return copy;
}

}  // namespace

// --- parameters ------------------------------------------------------------------------

void PlayAnimationParameter::End(const std::string& controllerName, bool completed) {
    // The callback is moved out and the member emptied before the call. A second End then does
    // nothing, and a callback that starts another play cannot be told twice about this one.
    if (!onEnd) return;
    OnAnimationEnd callback = std::move(onEnd);
    onEnd = nullptr;
    callback(controllerName, name, completed);
}

std::string PlayAnimationParameter::ToStr() const {
    return name + Separator + runtime::ToString(fadeLength);
}

// The name must match a state of the base controller, because the override is keyed by the name
// and the animator is driven by its hash.
State::State(int index)
    : name(std::string(NamePrefix) + std::to_string(index)), index(index), hash(engine::Animator::StringToHash(name)) {}

void AnimationInfo::Clear() { *this = AnimationInfo(); }

// An entry whose load failed is not valid. LateUpdate therefore does not wait for it and moves on
// to the queue.
bool CurrentAnimation::IsValid() const {
    return info && (info->clip || info->loadState == AnimationInfo::Loading || info->loadState == AnimationInfo::Loaded);
}

bool CurrentAnimation::IsLoading() const { return info && info->loadState == AnimationInfo::Loading; }

bool CurrentAnimation::IsLooping() const { return info && info->clip && info->clip->isLooping(); }

void CurrentAnimation::Clear() {
    info = nullptr;
    param.Clear();
}

// --- shared assets -----------------------------------------------------------------------

std::string MecanimControl::ClipResourceName(const std::string& animContrName, const std::string& clipName) {
    // "hero" and "run" give "hero/run". An empty result means there is nothing to load, and
    // callers test for that.
    if (animContrName.empty() || clipName.empty()) return {};
    if (!SafePath::IsSafeName(animContrName) || !SafePath::IsSafeName(clipName)) {
        // Assemblies and controls ask for the same name several times; say it once.
        if (RefusedNames().insert(animContrName + '\n' + clipName).second)
            engine::Debug::LogError("MecanimControl: refused the clip \"" + clipName + "\" of \"" + animContrName +
                                    "\": clip names must stay inside the clip folder");
        return {};
    }
    return animContrName + "/" + clipName;
}

engine::AnimationClipPtr MecanimControl::ClipFromCache(const std::string& path, const void* owner) {
    if (path.empty()) return nullptr;
    // The cast turns an asset of another type at this path into null, which the caller records as
    // a failed load.
    auto* clip = dynamic_cast<engine::AnimationClip*>(ActorAnimRes::GetInstance()->GetActorElement(path, owner, false));
    // Not owning: the cache keeps the clip while this owner's use of it lasts,
    // and every model gives its clips back (Clear) before that use ends.
    return clip ? engine::AnimationClipPtr(engine::AnimationClipPtr(), clip) : nullptr;
}

// One copy of the asset serves as the base for the controls, and each control lays its own
// override controller over it. If the asset cannot be loaded the result is null, and the next call
// tries again.
const engine::RuntimeAnimatorControllerPtr& MecanimControl::GetBaseController() {
    engine::RuntimeAnimatorControllerPtr& controller = BaseController();
    if (!controller)
        if (auto asset = engine::Resources::Load<engine::RuntimeAnimatorController>(BaseControllerPath))
            controller = CopyOf(*asset);
    return controller;
}

// --- engine hooks --------------------------------------------------------------------------

void MecanimControl::Awake() {
    // The events that SettingAniEvent puts on a clip call this function name with the clip's name.
    // A null argument is passed on as an empty name.
    RegisterMessage(EventFunctionName, [this](const runtime::Box& clipName) {
        AniEventNotify(clipName.IsNull() ? std::string() : clipName.As<std::string>());
    });
}

void MecanimControl::OnEnable() {
    // An animator drops its state while switched off: start the clip again.
    if (!animator || !overrideController || !current.info || !current.info->clip) return;
    PlayAnimationParameter again = current.param;
    // Without forcePlay, Play would see the same name, update the parameters and leave the
    // animator idle.
    again.forcePlay = true;
    Play(std::move(again), true);
}

void MecanimControl::OnDestroy() { Clear(); }

// --- binding ---------------------------------------------------------------------------------

void MecanimControl::Init(const std::string& name, const void* newOwner) {
    // An empty name leaves the existing binding as it was.
    if (name.empty()) {
        engine::Debug::LogError("MecanimControl: Init without a controller name");
        return;
    }
    // Clear must run before `owner` changes, since it gives the old clips back under the old
    // owner.
    Clear();
    animContrName = name;
    owner = newOwner;
    animator = gameObject()->GetComponent<engine::Animator>();
    // Returning here leaves overrideController null, and that is what makes Play, QueueAnimation
    // and LateUpdate do nothing.
    if (!animator) return;
    animator->applyRootMotion = false;
    const engine::RuntimeAnimatorControllerPtr& base = GetBaseController();
    if (!base) return;
    if (!overrideController) overrideController = std::make_shared<engine::AnimatorOverrideController>();
    overrideController->SetRuntimeAnimatorController(base);
    animator->SetRuntimeAnimatorController(overrideController);
}

// Undoes Init and drops entries, queue and running loads. Registered animation events and the
// all-loaded callback are kept, so they still hold after the next Init.
void MecanimControl::Clear() {
    firstPlay = true;
    if (animator) animator->SetRuntimeAnimatorController(nullptr);
    // The animator lets go of the controller first; the clips it refers to are given back to the
    // cache after that.
    overrideController = nullptr;
    std::vector<std::shared_ptr<AnimationInfo>> entries = std::move(animations);
    animations.clear();
    for (auto& entry : entries) {
        if (!entry) continue;
        if (!entry->path.empty() && owner) ActorAnimRes::GetInstance()->RemoveElement(entry->path, owner);
        // Others may still hold the shared entry, for instance from LoadAnimation, so it is
        // emptied and not merely dropped from the list.
        entry->Clear();
    }
    current.Clear();
    queue.clear();
    rescanStates = true;
    owner = nullptr;
    std::map<std::string, engine::Coroutine> tasks = std::move(loadingTasks);
    loadingTasks.clear();
    if (engine::MonoBehaviour* game = services::GameHost().host())
        for (auto& [path, task] : tasks) game->StopCoroutine(task);
}

// --- clips -------------------------------------------------------------------------------------

std::shared_ptr<AnimationInfo> MecanimControl::LoadAnimation(const std::string& name) {
    // Returns the entry for the name, creating it and starting its load on the first request. A
    // known entry is returned whatever its load state, so a failed clip is not requested again
    // until Clear. Its events are refreshed on the way, because another model may have changed
    // them on the shared clip.
    if (name.empty()) return nullptr;
    if (auto entry = GetAnimationInfo(name)) {
        SettingAniEvent(*entry);
        return entry;
    }
    auto entry = std::make_shared<AnimationInfo>();
    entry->name = name;
    entry->path = ClipResourceName(animContrName, name);
    entry->loadState = AnimationInfo::Loading;
    // Listed before LoadRes is called, because the completion may run inside that call and looks
    // for the entry in this list.
    animations.push_back(entry);
    if (entry->path.empty()) {
        // A refused name loads nothing; the entry keeps it from being asked again.
        entry->loadState = AnimationInfo::Failed;
    } else if (!loadingTasks.count(entry->path)) {
        // The completion holds a Ref and not `this`, so a load that finishes after the control is
        // destroyed does nothing.
        engine::Ref<MecanimControl> self(this);
        const ActorComplete done([self](const std::string& path) {
            if (MecanimControl* control = self.get()) control->OnLoadAnimationComplete(path);
        });
        const std::string path = entry->path;
        engine::Coroutine task = ActorAnimRes::GetInstance()->LoadRes(path, owner, 1, done);
        // Only a task still running is recorded. One that finished inside LoadRes has already
        // erased its path, and writing it back would make later requests for that path believe a
        // load is under way.
        if (task.IsValid() && !task.IsFinished() && entry->loadState == AnimationInfo::Loading)
            loadingTasks[path] = task;
    }
    // The first clip asked for starts playing by itself. Play asks for the same name again, but
    // gets the entry from the lookup at the top and does not come back here.
    if (current.param.name.empty())
        PlayAnimation(PlayAnimationParameter(name, 0.15f, 1.0f, false, true, 0.0f, nullptr));
    return entry;
}

void MecanimControl::LoadAnimation(const std::vector<std::string>& names) {
    for (const std::string& name : names) LoadAnimation(name);
}

// Takes a clip the caller already has. An existing entry keeps its old path, and Clear gives a
// non-empty path back to the clip cache. A null clip marks the entry as failed.
void MecanimControl::AddAnimation(const std::string& name, const std::string& path, engine::AnimationClipPtr clip) {
    if (name.empty()) return;
    std::shared_ptr<AnimationInfo> entry = GetAnimationInfo(name);
    if (!entry) {
        entry = std::make_shared<AnimationInfo>();
        entry->name = name;
        entry->path = path;
        animations.push_back(entry);
    }
    // `clip` has to be tested before the next line moves it away.
    entry->loadState = clip ? AnimationInfo::Loaded : AnimationInfo::Failed;
    entry->clip = std::move(clip);
}

std::shared_ptr<AnimationInfo> MecanimControl::GetAnimationInfo(const std::string& name) const {
    for (const auto& entry : animations)
        if (entry && entry->name == name) return entry;
    return nullptr;
}

// Takes the finished clip from the cache, or marks the entry as failed if the cache has none. The
// clip starts now if Play was waiting for it, and the all-loaded callback is tried in either case.
void MecanimControl::OnLoadAnimationComplete(const std::string& path) {
    loadingTasks.erase(path);
    if (!path.empty()) {
        for (const auto& entry : animations) {
            if (!entry || entry->path != path) continue;
            entry->clip = ClipFromCache(path, owner);
            entry->loadState = entry->clip ? AnimationInfo::Loaded : AnimationInfo::Failed;
            SettingAniEvent(*entry);
            if (entry == current.info && entry->clip) {
                PlayAnimationParameter again = current.param;
                again.forcePlay = true;
                Play(std::move(again), true);
            }
            break;
        }
    }
    UpdateAllAnimationLoaded();
}

// --- playing ----------------------------------------------------------------------------------------

void MecanimControl::PlayAnimation(const PlayAnimationParameter& p) { Play(p, false); }

// Makes `p` the current animation. The request is recorded even when the clip cannot start yet,
// and a later replay picks it up from `current`. A replay skips the end callback of the current
// parameters.
void MecanimControl::Play(PlayAnimationParameter p, bool replay) {
    ++playCount;
    // LateUpdate clears this flag before an end callback and reads it afterwards, to learn whether
    // the callback started something itself.
    playRequested = true;
    paused = false;
    if (!animator || !overrideController || p.name.empty()) return;
    if (p.clearQueue) queue.clear();

    float fade = 0.0f;
    if (current.IsValid()) {
        if (current.info->name == p.name && !p.forcePlay) {
            // The same clip goes on without a restart and only takes the new parameters. The
            // earlier caller hears that it was cut off, unless both requests carry the same
            // callback.
            if (!(p.onEnd == current.param.onEnd)) current.param.End(animContrName, false);
            current.param = std::move(p);
            UpdateSpeed();
            return;
        }
        const engine::AnimationClipPtr& leaving = current.info->clip;
        // The fade is given as a share of the leaving clip: 0.15 seconds out of a 1.5 second clip
        // at speed 1 is 0.1, and at speed 2 it is 0.2. Clamping keeps a long fade on a short clip
        // at 1.
        if (leaving && leaving->length > 0.0f)
            fade = engine::Mathf::Clamp01(p.fadeLength / leaving->length * current.param.speed);
    } else {
        current.info = LoadAnimation(p.name);
    }

    // A replay of the current animation (its clip arrived, its model came
    // back) is the same play going on: its caller is not told it ended.
    if (!replay) {
        current.param.End(animContrName, false);
        // The callback may have released this model.
        if (!animator || !overrideController) return;
    }
    current.param = std::move(p);
    current.info = LoadAnimation(current.param.name);

    const std::shared_ptr<AnimationInfo> entry = current.info;
    // A clip still loading stops here; OnLoadAnimationComplete replays the request when it
    // arrives.
    if (!entry || !entry->clip || entry->loadState != AnimationInfo::Loaded) return;
    // An inactive model cannot play; OnEnable replays the request when it is switched on.
    if (!gameObject()->activeInHierarchy()) return;

    // Read before the controller is assigned again, which resets the animator. During a
    // transition, the state being entered is the one to return to.
    const engine::AnimatorStateInfo remembered =
        animator->IsInTransition(0) ? animator->GetNextAnimatorStateInfo(0) : animator->GetCurrentAnimatorStateInfo(0);

    bool reapplied = false;
    // An entry that still holds a state from an earlier play skips this block and avoids the
    // reset.
    if (!entry->state) {
        std::optional<State> state = GetNextState();
        if (!state) {
            engine::Debug::LogError("MecanimControl: no animation state is free for " + entry->name);
            return;
        }
        entry->state = std::move(state);
        // The engine reads overrides only when a controller is assigned.
        animator->SetRuntimeAnimatorController(nullptr);
        overrideController->Set(entry->state->name, entry->clip);
        animator->SetRuntimeAnimatorController(overrideController);
        // A step of zero time makes the animator take up the new controller without moving any
        // clip forward.
        animator->Update(0.0f);
        reapplied = true;
    }

    // GetNextState compares these times to find the state that has gone unused longest.
    entry->lastPlayTime = engine::Time::time();
    const int hash = entry->state->hash;
    // On the first play there is nothing to fade from, so the clip starts directly at its
    // beginning.
    if (firstPlay) {
        animator->Play(hash, 0, 0.0f);
        if (reapplied) animator->Update(0.0f);
        firstPlay = false;
    } else {
        if (reapplied) {
            // Assigning the controller reset the animator: pick up where it was.
            animator->Play(remembered.fullPathHash, 0, remembered.normalizedTime);
            animator->Update(0.0f);
        }
        animator->CrossFade(hash, fade, 0, 0.0f);
        if (reapplied) {
            animator->Update(0.0f);
            // If the fade did not take hold after the reset, the clip is started directly instead.
            if (!animator->IsInTransition(0)) {
                animator->Play(hash, 0, 0.0f);
                animator->Update(0.0f);
            }
        }
    }
    UpdateSpeed();
}

// Hands out the lowest free state, or else takes one away from the entry played longest ago. With
// states 1, 2 and 4 held, the result is 3.
std::optional<State> MecanimControl::GetNextState() {
    if (animations.empty()) {
        rescanStates = true;
        return State(1);
    }
    if (rescanStates) {
        std::array<bool, State::Count + 1> used{};
        for (const auto& entry : animations) {
            if (!entry || !entry->state) continue;
            const int index = entry->state->index;
            if (index < 1 || index > State::Count) {
                engine::Debug::LogError("MecanimControl: an animation holds the unknown state " +
                                        std::to_string(index));
                continue;
            }
            used[static_cast<std::size_t>(index)] = true;
        }
        for (int index = 1; index <= State::Count; ++index)
            if (!used[static_cast<std::size_t>(index)]) return State(index);
        // All states are held now, and taking one over keeps them so. Later calls skip the scan
        // until something sets the flag again.
        rescanStates = false;
    }
    AnimationInfo* oldest = nullptr;
    for (const auto& entry : animations) {
        if (!entry || entry == current.info || !entry->state) continue;
        // With last plays at 12.0, 3.5 and 8.0 seconds, the entry from 3.5 gives up its state. It
        // keeps its clip and asks for a new state when it is next played.
        if (!oldest || entry->lastPlayTime < oldest->lastPlayTime) oldest = entry.get();
    }
    if (oldest) {
        std::optional<State> state = std::move(oldest->state);
        // Moving from an optional leaves it holding a moved-from value, so it must be reset to
        // show that the entry has no state.
        oldest->state.reset();
        return state;
    }
    engine::Debug::LogError("MecanimControl: no animation state can be taken over");
    rescanStates = true;
    return std::nullopt;
}

void MecanimControl::QueueAnimation(const QueueAnimationParameter& q) {
    if (!animator || !overrideController || q.name.empty()) return;
    // With nothing playing or loading there is no end to wait for, so the clip is played at once.
    if (current.IsInvalid()) {
        PlayAnimation(PlayAnimationParameter(q));
        return;
    }
    // Loading starts now so that the clip can be ready by its turn; LateUpdate also drops a queued
    // name that has no entry.
    LoadAnimation(q.name);
    if (!queue.empty()) {
        // Checked before the size limit, because replacing the last element does not make the
        // queue longer.
        if (q.mergeWithLast && queue.back().name == q.name) {
            queue.back() = q;
            return;
        }
        if (queue.size() >= MaxQueue) {
            engine::Debug::LogError("MecanimControl: the animation queue is full, dropped " + q.name);
            return;
        }
    }
    queue.push_back(q);
}

void MecanimControl::Pause(bool p) {
    if (p == paused) return;
    paused = p;
    UpdateSpeed();
}

void MecanimControl::UpdateSpeed() {
    if (!animator) return;
    if (paused) {
        animator->speed = 0.0f;
    } else if (current.info && current.info->clip) {
        // A negative speed is treated as 0. Without a clip, the animator's speed is left as it is.
        animator->speed = std::max(current.param.speed, 0.0f);
    }
}

// A current clip still loading counts as playing, and so does any transition, whichever clips it
// joins. After that the animator must be in the entry's own state. With `loops` at 3, a looping
// clip counts until its normalized time reaches 3.0; in the other cases the limit is 1.0.
bool MecanimControl::IsPlaying(const std::string& name, int loops) const {
    if (current.info && current.info->name == name && current.IsLoading()) return true;
    if (!animator || !animator->runtimeAnimatorController() || !animator->isActiveAndEnabled()) return false;
    if (animator->IsInTransition(0)) return true;
    const std::shared_ptr<AnimationInfo> entry = GetAnimationInfo(name);
    if (!entry || !entry->state) return false;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    if (!info.IsName(entry->state->name)) return false;
    if (loops > 0 && entry->clip && entry->clip->isLooping()) return info.normalizedTime < static_cast<float>(loops);
    return info.normalizedTime < 1.0f;
}

const std::string* MecanimControl::GetCurrentAnimationName() const {
    return current.info ? &current.info->name : nullptr;
}

// A failed load counts as finished, so one bad clip does not hold up the callback. An empty list
// gives true.
bool MecanimControl::IsAllAnimationLoaded() const {
    for (const auto& entry : animations)
        if (entry && entry->loadState == AnimationInfo::Loading) return false;
    return true;
}

void MecanimControl::SetAllAnimationLoadedCallback(const Action& a) {
    allLoadedCallback = a;
    UpdateAllAnimationLoaded();
}

void MecanimControl::UpdateAllAnimationLoaded() {
    if (!allLoadedCallback || !IsAllAnimationLoaded()) return;
    // Taken out before the call, so it runs once, and the callback may set a new one without
    // losing it.
    Action callback = std::move(allLoadedCallback);
    allLoadedCallback = nullptr;
    callback();
}

// --- the frame step --------------------------------------------------------------------------------

bool MecanimControl::CurrentEnded() {
    // The caller must have checked the animator and current.IsValid(), which ensures that
    // current.info is not null.
    if (animator->IsInTransition(0) || current.IsLoading() || !current.info->clip) return false;
    const AnimationInfo& entry = *current.info;
    if (!entry.state) {
        engine::Debug::LogError(entry.name + ": the animation playing holds no state");
        return true;
    }
    engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    float mark = 1.0f;
    // A reference, so time taken off below stays off in the current parameters for the following
    // frames.
    float& playTime = current.param.playTime;
    if (playTime > 0.0f) {
        if (state.length > 0.0f) {
            // A play time of 5 over a state of length 2 gives a mark of 2.5. When a clip that does
            // not loop finishes its first run, the play time drops to 3, and the next frame works
            // with a mark of 1.5.
            mark = playTime / state.length;
            // A clip that does not loop is run again until the play time is used up.
            if (mark > 1.0f && !current.IsLooping() && state.normalizedTime >= 1.0f && state.normalizedTime < mark) {
                playTime -= state.length;
                const float reached = state.normalizedTime;
                animator->Play(entry.state->hash, 0, 0.0f);
                state = animator->GetCurrentAnimatorStateInfo(0);
                mark -= reached;
            }
        }
    } else if (current.IsLooping()) {
        // A looping clip without a play time does not end by itself; another request has to
        // replace it.
        return false;
    }
    return state.normalizedTime >= mark;
}

void MecanimControl::LateUpdate() {
    if (!animator || !overrideController) return;
    if (current.IsValid() && !CurrentEnded()) return;
    playRequested = false;
    // While nothing new is playing this is reached every frame, but End has emptied the callback
    // after the first time.
    current.param.End(animContrName, true);
    // The callback may have started another clip, which then goes before the queue, or released
    // this model.
    if (playRequested || !animator || !overrideController) return;
    if (queue.empty()) return;
    QueueAnimationParameter next = std::move(queue.front());
    // Removed before it is played, since Play may clear the queue.
    queue.erase(queue.begin());
    if (GetAnimationInfo(next.name)) PlayAnimation(PlayAnimationParameter(next));
}

// --- animation events -----------------------------------------------------------------------------------

void MecanimControl::RegisterAniEvent(const std::string& name, float startTime, float interval) {
    if (name.empty()) return;
    aniEvents[name] = AnimationEventInfo{name, startTime, interval};
    // For other clips, the new registration is looked at when they are next requested or finish
    // loading.
    if (current.info && current.info->name == name) SettingAniEvent(*current.info);
}

void MecanimControl::SettingAniEvent(AnimationInfo& info) {
    if (info.loadState != AnimationInfo::Loaded || !info.clip) return;
    engine::AnimationClip& clip = *info.clip;
    auto it = aniEvents.find(info.name);
    // A start time and an interval that are both practically zero mean that no events are wanted.
    if (it == aniEvents.end() || (it->second.startTime <= 0.0001f && it->second.interval <= 0.0001f)) {
        // The clip is shared: this also takes off events another model put on it.
        clip.SetEvents({});
        return;
    }
    // Events already on the clip are left alone, so repeated calls do not pile them up.
    if (!clip.events().empty()) return;
    const float step = it->second.interval > 0.0f ? it->second.interval : std::numeric_limits<float>::max();
    // A start of 0.5 and an interval of 0.4 on a clip of 1.5 seconds put events at 0.5, 0.9 and
    // 1.3. An interval of 0 becomes the largest float, which leaves a single event at the start
    // time.
    for (float t = it->second.startTime; t < clip.length; t += step) {
        clip.AddEvent(engine::AnimationEvent{t, EventFunctionName, info.name});
        // A step too small to move the time on would never end.
        if (t + step <= t) break;
    }
}

void MecanimControl::AniEventNotify(const std::string& clipName) {
    if (AnimationEventNotify) AnimationEventNotify(clipName);
}

}  // namespace zt
