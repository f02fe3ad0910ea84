#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Delegate.h"
#include "world/avatar/MecanimControl.h"

namespace zt {

class ActorAssemble;

// Receives the engine's clip events on a model played through its own
// animator controller.
class CharacterAniEvent : public engine::MonoBehaviour {
public:
    using Notify = runtime::Delegate<void(const std::string&)>;

    void Awake() override;
    void Init(engine::Animator* value) { animator = value; }
    // Adds events only to clips that have none yet and never removes any.
    void RegisterAniEvent(const std::string& clipName, float startTime, float interval);
    void AniEventNotify(const std::string& clipName);
    void ClearAniEvent() { AnimationEventNotify = nullptr; }
    engine::Animator* get_animator() const { return animator.get(); }

    Notify AnimationEventNotify;

private:
    engine::Ref<engine::Animator> animator;
};

// The animation front of a character's body. Plays through the model's clip
// slots when it has a MecanimControl, else through the model's own animator
// by state name. Play and queue requests made before the model exists are
// kept and handed to the control when the model is bound.
class CharacterAnimator {
public:
    using AnimationEventNotify = runtime::Delegate<void(const std::string&)>;

    // Binds the model and the assembly's clip-slot control, then replays the
    // remembered play and queue.
    void InitAnimator(engine::GameObject* model, ActorAssemble* assemble);
    void InitAnimator(engine::GameObject* model, MecanimControl* control);
    void Clear();

    // --- the clip-slot path ----------------------------------------------------------
    void PlayAnimation(const std::string& name, bool crossFade, float speed, float fadeMilliseconds);
    void PlayAnimation(const PlayAnimationParameter& p);
    void QueueAnimation(const std::string& name);
    void QueueAnimation(const QueueAnimationParameter& q);
    void ClearQueueAnimation();
    void Pause(bool pause);
    // Empty without a control or a current animation.
    std::string GetCurrentAnimationName() const;
    int GetPlayAnimationCount() const;
    CurrentAnimation GetCurrentAnimation() const;
    std::string GetCurrentAnimationInfo() const;
    void BindAnimationEventNotify(const AnimationEventNotify& notify);
    void RegisterAniEvent(const std::string& clipName, float startTime, float interval);

    // --- the animator path --------------------------------------------------------------
    bool PlayAnim(const std::string& name, bool crossFade, float speed, float fadeMilliseconds);
    // True once per completed cycle of the named state (also true while
    // another state plays, or without an animator).
    bool IsFrameEnd(const std::string& name);
    // The same by the state's name hash (short or full path).
    bool IsFrameEnd(int stateHash);
    bool IsPlaying() const;
    bool IsPlayEnd() const;
    CharacterAniEvent* get_CharacterAnimatorEvent();
    void BindAnimEventNotify(const AnimationEventNotify& notify);
    void RegisterAnimEvent(const std::string& clipName, float startTime, float interval);

    // --- both paths ------------------------------------------------------------------------
    bool IsPlaying(const std::string& name, int loops) const;
    void ClearAniEvent();

    MecanimControl* get_MecanimatorControl() const { return mecanimatorControl.get(); }
    void set_MecanimatorControl(MecanimControl* control) { mecanimatorControl = control; }
    std::vector<std::string>& get_preLoadAnimations() { return preLoadAnimations; }
    void set_preLoadAnimations(std::vector<std::string> names) { preLoadAnimations = std::move(names); }
    const PlayAnimationParameter& get_pendingPlay() const { return pendingPlay; }
    engine::GameObject* get_model() const { return model.get(); }
    engine::Animator* get_animator() const { return animator.get(); }

private:
    // The engine animator with a controller that plays, or null.
    engine::Animator* PlayingAnimator() const;
    // A model we let go keeps no listener of ours for its next owner.
    void UnbindEventNotify(MecanimControl* control, CharacterAniEvent* receiver) const;
    bool IsFrameEndOf(const engine::AnimatorStateInfo& state, bool named);

    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::Animator> animator;
    int frameEndCount = 0;
    engine::Ref<CharacterAniEvent> characterAnimatorEvent;
    engine::Ref<MecanimControl> mecanimatorControl;
    AnimationEventNotify boundNotify;
    std::vector<std::string> preLoadAnimations;
    PlayAnimationParameter pendingPlay;
    std::optional<std::vector<QueueAnimationParameter>> pendingQueue;
    int clearCount = 0;
};

}  // namespace zt
