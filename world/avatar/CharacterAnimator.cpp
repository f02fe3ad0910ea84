/*
 * Drives a character's animation over two routes: requests with clip parameters go to the bound
 * MecanimControl, requests by state name to the model's own engine animator. InitAnimator binds
 * the model; until a control is there, play and queue requests wait in pendingPlay and
 * pendingQueue. Both routes share boundNotify, the listener bound last, which a rebind or Clear
 * compares against before removing one. Control callbacks may run in the middle of a call and even
 * release the body, so the control is fetched anew and clearCount shows whether Clear ran
 * meanwhile.
 */
#include "world/avatar/CharacterAnimator.h"

#include <cmath>
#include <limits>

#include "platform/engine/AnimationClip.h"
#include "platform/runtime/Box.h"
#include "world/avatar/ActorAssemble.h"

namespace zt {

// --- CharacterAniEvent ---------------------------------------------------------------------

void CharacterAniEvent::Awake() {
    RegisterMessage(MecanimControl::EventFunctionName, [this](const runtime::Box& clipName) {
        AniEventNotify(clipName.IsNull() ? std::string() : clipName.As<std::string>());
    });
}

void CharacterAniEvent::RegisterAniEvent(const std::string& clipName, float startTime, float interval) {
    if (clipName.empty() || !animator || !animator->runtimeAnimatorController()) return;
    if (startTime <= 0.0001f && interval <= 0.0001f) return;
    // An interval of zero or less means a single event, as the huge step ends the loop after one
    // pass. On a clip of length 2, a start of 0.5 with interval 0.5 gives events at 0.5, 1.0 and
    // 1.5; the end itself gets none.
    const float step = interval > 0.0f ? interval : std::numeric_limits<float>::max();
    for (const engine::AnimationClipPtr& clip : animator->runtimeAnimatorController()->animationClips()) {
        if (!clip || clip->name() != clipName || !clip->events().empty()) continue;
        for (float t = startTime; t < clip->length; t += step) {
            clip->AddEvent(engine::AnimationEvent{t, MecanimControl::EventFunctionName, clipName});
            // A step too small to move the time on would never end.
            if (t + step <= t) break;
        }
    }
}

void CharacterAniEvent::AniEventNotify(const std::string& clipName) {
    if (AnimationEventNotify) AnimationEventNotify(clipName);
}

// --- binding ---------------------------------------------------------------------------------

void CharacterAnimator::InitAnimator(engine::GameObject* newModel, ActorAssemble* assemble) {
    // A null assembly leaves the present binding as it is, while a null control in the other
    // overload still binds the model, for the animator route alone.
    if (!newModel || !assemble) return;
    InitAnimator(newModel, assemble->get_MecanimatorControl());
}

void CharacterAnimator::InitAnimator(engine::GameObject* newModel, MecanimControl* control) {
    if (!newModel) return;
    // The released model may come back from its cache as the new one: only a
    // different model loses what we bound to it.
    UnbindEventNotify(mecanimatorControl.get() != control ? mecanimatorControl.get() : nullptr,
                      model.get() != newModel ? characterAnimatorEvent.get() : nullptr);
    // For the same model the receiver is kept, since get_CharacterAnimatorEvent would otherwise
    // add a second one to it.
    if (model.get() != newModel) characterAnimatorEvent = nullptr;
    model = newModel;
    animator = newModel->GetComponent<engine::Animator>();
    if (animator) animator->cullingMode = engine::AnimatorCullingMode::CullUpdateTransforms;
    mecanimatorControl = control;
    if (!control) return;
    // The control may be released by a callback of the replay: ask for it each time.
    if (!pendingPlay.name.empty()) control->PlayAnimation(pendingPlay);
    if (pendingQueue) {
        // The list is taken out before the replay, so a callback that calls Clear or queues more
        // does not change it under the loop. If Clear runs after the first of three entries, the
        // other two are dropped.
        std::vector<QueueAnimationParameter> queued = std::move(*pendingQueue);
        pendingQueue.reset();
        for (const QueueAnimationParameter& q : queued)
            if (MecanimControl* live = mecanimatorControl.get()) live->QueueAnimation(q);
    }
}

void CharacterAnimator::Clear() {
    // Must come before the fields are reset: the comparison needs the old control, receiver and
    // boundNotify.
    UnbindEventNotify(mecanimatorControl.get(), characterAnimatorEvent.get());
    characterAnimatorEvent = nullptr;
    boundNotify = nullptr;
    ++clearCount;
    frameEndCount = 0;
    model = nullptr;
    animator = nullptr;
    preLoadAnimations.clear();
    pendingPlay.Clear();
    pendingQueue.reset();
    mecanimatorControl = nullptr;
}

// --- the clip-slot path ------------------------------------------------------------------------

void CharacterAnimator::PlayAnimation(const std::string& name, bool /*crossFade*/, float speed,
                                      float fadeMilliseconds) {
    PlayAnimation(PlayAnimationParameter(name, fadeMilliseconds * 0.001f, speed, false, true, 0.0f, nullptr));
}

void CharacterAnimator::PlayAnimation(const PlayAnimationParameter& p) {
    // The copy keeps the request intact even if p refers to pendingPlay, which a callback may
    // clear.
    PlayAnimationParameter request = p;
    const int clears = clearCount;
    // A request that was played is remembered as well, so a later InitAnimator with a control
    // starts it again on the new model.
    if (MecanimControl* control = mecanimatorControl.get()) control->PlayAnimation(request);
    // An end callback that released the body must not leave this request to
    // its next owner.
    if (clears == clearCount) pendingPlay = std::move(request);
}

void CharacterAnimator::QueueAnimation(const std::string& name) {
    QueueAnimation(QueueAnimationParameter(name, 0.15f, 1.0f, true, 0.0f, nullptr));
}

void CharacterAnimator::QueueAnimation(const QueueAnimationParameter& q) {
    // Unlike a play request, an entry handed to a live control is not kept here, so a later rebind
    // does not queue it again.
    if (MecanimControl* control = mecanimatorControl.get()) {
        control->QueueAnimation(q);
        return;
    }
    if (!pendingQueue) pendingQueue.emplace();
    pendingQueue->push_back(q);
}

void CharacterAnimator::ClearQueueAnimation() {
    if (MecanimControl* control = mecanimatorControl.get()) {
        control->ClearQueueAnimation();
        return;
    }
    if (pendingQueue) pendingQueue->clear();
}

void CharacterAnimator::Pause(bool pause) {
    if (MecanimControl* control = mecanimatorControl.get()) control->Pause(pause);
}

std::string CharacterAnimator::GetCurrentAnimationName() const {
    const MecanimControl* control = mecanimatorControl.get();
    const std::string* name = control ? control->GetCurrentAnimationName() : nullptr;
    return name ? *name : std::string();
}

int CharacterAnimator::GetPlayAnimationCount() const {
    const MecanimControl* control = mecanimatorControl.get();
    return control ? control->GetPlayCount() : 0;
}

CurrentAnimation CharacterAnimator::GetCurrentAnimation() const {
    if (const MecanimControl* control = mecanimatorControl.get()) return control->GetCurrentAnimation();
    // Before a control exists the waiting request is reported as current, although
    // GetCurrentAnimationName is still empty then.
    CurrentAnimation waiting;
    waiting.param = pendingPlay;
    return waiting;
}

std::string CharacterAnimator::GetCurrentAnimationInfo() const {
    const MecanimControl* control = mecanimatorControl.get();
    if (!control) return {};
    constexpr const char* separator = ", ";
    std::string text = "animation: " + GetCurrentAnimationName() + separator + std::to_string(control->GetPlayCount());
    if (!control->GetQueue().empty()) {
        // A current name of run, a count of 3 and queued idle and walk read as "animation: run, 3
        // queue: idle, walk, ", with the separator also after the last entry.
        text += " queue: ";
        for (const QueueAnimationParameter& q : control->GetQueue()) text += q.name + separator;
    }
    return text;
}

void CharacterAnimator::BindAnimationEventNotify(const AnimationEventNotify& notify) {
    // Needs a bound control, so it has to follow InitAnimator; a listener given earlier is
    // dropped.
    if (MecanimControl* control = mecanimatorControl.get()) {
        control->AnimationEventNotify = notify;
        boundNotify = notify;
    }
}

void CharacterAnimator::RegisterAniEvent(const std::string& clipName, float startTime, float interval) {
    if (MecanimControl* control = mecanimatorControl.get()) control->RegisterAniEvent(clipName, startTime, interval);
}

// --- the animator path ----------------------------------------------------------------------------

engine::Animator* CharacterAnimator::PlayingAnimator() const {
    engine::Animator* engineAnimator = animator.get();
    if (!engineAnimator || !engineAnimator->runtimeAnimatorController() || !engineAnimator->isActiveAndEnabled())
        return nullptr;
    return engineAnimator;
}

bool CharacterAnimator::PlayAnim(const std::string& name, bool crossFade, float speed, float fadeMilliseconds) {
    if (name.empty()) return false;
    // Reset before the checks, so even a refused call restarts the cycle count of IsFrameEnd.
    frameEndCount = 0;
    engine::Animator* engineAnimator = PlayingAnimator();
    if (!engineAnimator || !engineAnimator->HasState(0, engine::Animator::StringToHash(name))) return false;
    engineAnimator->speed = speed;
    if (crossFade)
        engineAnimator->CrossFadeInFixedTime(name, fadeMilliseconds * 0.001f);
    else
        engineAnimator->Play(name);
    return true;
}

bool CharacterAnimator::IsFrameEndOf(const engine::AnimatorStateInfo& state, bool named) {
    if (!named) return true;
    // With frameEndCount 0, a time of 0.8 or exactly 1.0 gives false, 1.2 gives true and stores 1,
    // 1.7 is then below 2 and gives false, and 2.1 gives true again. A jump from 0.9 to 3.4 stores
    // 3 and reports one end for all the cycles passed.
    if (state.normalizedTime <= static_cast<float>(frameEndCount + 1)) return false;
    frameEndCount = static_cast<int>(state.normalizedTime);
    return true;
}

bool CharacterAnimator::IsFrameEnd(const std::string& name) {
    engine::Animator* engineAnimator = animator.get();
    if (!engineAnimator || !engineAnimator->runtimeAnimatorController()) return true;
    // During a blend the current state is still the one being left; testing it by name would
    // report an end for the state just requested.
    if (engineAnimator->IsInTransition(0)) return false;
    const engine::AnimatorStateInfo state = engineAnimator->GetCurrentAnimatorStateInfo(0);
    return IsFrameEndOf(state, state.IsName(name));
}

bool CharacterAnimator::IsFrameEnd(int stateHash) {
    engine::Animator* engineAnimator = animator.get();
    if (!engineAnimator || !engineAnimator->runtimeAnimatorController()) return true;
    if (engineAnimator->IsInTransition(0)) return false;
    const engine::AnimatorStateInfo state = engineAnimator->GetCurrentAnimatorStateInfo(0);
    return IsFrameEndOf(state, stateHash != 0 && (state.shortNameHash == stateHash || state.fullPathHash == stateHash));
}

bool CharacterAnimator::IsPlaying() const {
    const engine::Animator* engineAnimator = animator.get();
    // For a looping state the time goes on past 1, so this holds for the first pass only. At
    // exactly 1.0 both this and IsPlayEnd are false, as they are without an animator.
    return engineAnimator && engineAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f;
}

bool CharacterAnimator::IsPlayEnd() const {
    const engine::Animator* engineAnimator = animator.get();
    return engineAnimator && engineAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime > 1.0f;
}

CharacterAniEvent* CharacterAnimator::get_CharacterAnimatorEvent() {
    if (characterAnimatorEvent) return characterAnimatorEvent.get();
    engine::GameObject* bound = model.get();
    if (!bound) return nullptr;
    CharacterAniEvent* receiver = bound->AddComponent<CharacterAniEvent>();
    receiver->Init(animator.get());
    characterAnimatorEvent = receiver;
    return receiver;
}

void CharacterAnimator::BindAnimEventNotify(const AnimationEventNotify& notify) {
    if (CharacterAniEvent* receiver = get_CharacterAnimatorEvent()) {
        receiver->AnimationEventNotify = notify;
        boundNotify = notify;
    }
}

void CharacterAnimator::RegisterAnimEvent(const std::string& clipName, float startTime, float interval) {
    if (CharacterAniEvent* receiver = get_CharacterAnimatorEvent())
        receiver->RegisterAniEvent(clipName, startTime, interval);
}

void CharacterAnimator::UnbindEventNotify(MecanimControl* control, CharacterAniEvent* receiver) const {
    // Another owner's listener, bound since, stays.
    if (control && control->AnimationEventNotify == boundNotify) control->AnimationEventNotify = nullptr;
    if (receiver && receiver->AnimationEventNotify == boundNotify) receiver->AnimationEventNotify = nullptr;
}

// --- both paths ----------------------------------------------------------------------------------------

bool CharacterAnimator::IsPlaying(const std::string& name, int loops) const {
    if (const MecanimControl* control = mecanimatorControl.get()) return control->IsPlaying(name, loops);
    const engine::Animator* engineAnimator = PlayingAnimator();
    if (!engineAnimator) return false;
    // In a transition any name counts as playing, because the target state is not current yet.
    if (engineAnimator->IsInTransition(0)) return true;
    const engine::AnimatorStateInfo state = engineAnimator->GetCurrentAnimatorStateInfo(0);
    if (!state.IsName(name)) return false;
    // With loops 3 a looping state plays until 3.0, so 2.4 is true; with loops 0, or a state that
    // does not loop, playing ends at 1.0.
    if (loops > 0 && state.loop) return state.normalizedTime < static_cast<float>(loops);
    return state.normalizedTime < 1.0f;
}

void CharacterAnimator::ClearAniEvent() {
    if (MecanimControl* control = mecanimatorControl.get()) control->ClearAniEvent();
    // On the receiver only the listener goes; events already added to its clips stay. With a model
    // bound and no receiver yet, the getter adds one here.
    if (CharacterAniEvent* receiver = get_CharacterAnimatorEvent()) receiver->ClearAniEvent();
}

}  // namespace zt
