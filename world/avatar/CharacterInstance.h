#pragma once

#include <optional>
#include <string>

#include "platform/engine/CharacterController.h"
#include "platform/engine/Collider.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/ActorResData.h"
#include "world/avatar/CharacterAnimator.h"

namespace zt {

class ActorAssemble;

// The body of a character: built from a skeleton and parts (kind 1) or from
// one prefab (kind 2) by an assembly, rebuilt when the appearance changes
// while the old model stays shown until the new one is generated. Plays
// through the model's clip slots, moves through its character controller
// and relays trigger contacts with the user's character.
class CharacterInstance : public ActorInstance {
public:
    // The material switch of the actor shaders that selects the UI avatar look.
    static constexpr const char* AvatarSwitchName = "_UIAvatar";

    int GetInstanceType() const override { return 1; }
    bool Create(const ActorResData& data, bool hide);
    bool Create(const SimpleActorElementData& data, bool hide);
    bool ChangeAllElement(const ActorResData& data);
    bool ChangeAllElement(const SimpleActorElementData& data);
    const std::optional<ActorResData>& GetActorResData() const { return actorResData; }
    void ChangeShowState(bool hide) override;
    void Clear() override;
    void Generate() override;

    // --- colour ------------------------------------------------------------------------
    void ChangeAllPartColor();
    bool ChangePartColor(int slot, const ActorColors& colors);
    bool ChangePartColor(int slot, int index, const engine::Color& color);
    bool ChangeSimpleCharacterColor(const ActorColors& colors);
    void SetAvatar(bool avatar) override;

    // --- animation -----------------------------------------------------------------------
    bool PlayAnim(const std::string& name, bool crossFade, float speed, float fadeMilliseconds) override;
    void BindAnimationEventNotify(const AnimationEventNotify& notify) override;
    void RegisterAniEvent(const std::string& clipName, float startTime, float interval) override;
    void ClearAniEvent() override { characterAnimator.ClearAniEvent(); }
    bool IsFrameEnd(const std::string& name) override { return characterAnimator.IsFrameEnd(name); }
    bool IsFrameEnd(int stateHash) override { return characterAnimator.IsFrameEnd(stateHash); }
    bool IsPlaying(const std::string& name, int loops) override { return characterAnimator.IsPlaying(name, loops); }
    bool isPlaying() override { return characterAnimator.IsPlaying(); }
    bool isPlayEnd() const { return characterAnimator.IsPlayEnd(); }
    std::string GetCurrentAnimationName() const { return characterAnimator.GetCurrentAnimationName(); }
    std::string GetCurrentAnimationInfo() const { return characterAnimator.GetCurrentAnimationInfo(); }
    int GetPlayAnimationCount() const { return characterAnimator.GetPlayAnimationCount(); }
    CurrentAnimation GetCurrentAnimation() const { return characterAnimator.GetCurrentAnimation(); }
    void PlayAnimation(const std::string& name, float speed, float fadeMilliseconds) {
        characterAnimator.PlayAnimation(name, false, speed, fadeMilliseconds);
    }
    void Pause(bool pause) { characterAnimator.Pause(pause); }
    void QueueAnimation(const std::string& name) { characterAnimator.QueueAnimation(name); }
    void QueueAnimation(const QueueAnimationParameter& q) { characterAnimator.QueueAnimation(q); }
    void ClearQueueAnimation() { characterAnimator.ClearQueueAnimation(); }
    CharacterAnimator& get_characterAnimator() { return characterAnimator; }

    // --- movement and physics ---------------------------------------------------------------
    engine::CharacterController* get_Controller();
    engine::BoxCollider* get_boxCollider();
    bool SetControllerBound(const engine::Vector3& center, float radius, float height) override;
    bool SetBoxCollider(const engine::Vector3& center, const engine::Vector3& size) override;
    bool isGround() override;
    void Move(bool useController, const engine::Vector3& delta);
    engine::Vector3 MoveTo(bool useController, const engine::Vector3& target) override;
    void SetRotation(const engine::Quaternion& rotation) override;
    // `speed` is this step's angle in radians.
    void AngleRotation(const engine::Quaternion& target, float speed) override;
    engine::Transform* get_ActorTransform() const { return actorObj ? actorObj->transform() : nullptr; }
    // The user's character layer, looked up once.
    static int get_colliderLayer();
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // --- other ---------------------------------------------------------------------------------
    bool PlayDieEffect() override { return curAssemble != nullptr; }
    void PlayHitBlinkEffect(const engine::Color& /*color*/, float time) override { hitBlinkTime = time; }
    void SetHitEffectColor() {}
    void OnHitEffectTimeEnd() {}
    float get_hitBlinkTime() const { return hitBlinkTime; }
    int get_assembleKind() const { return assembleKind; }
    ActorAssemble* get_curAssemble() const { return curAssemble; }
    ActorAssemble* get_lastAssemble() const { return lastAssemble; }

private:
    // Clip slots when the assembly plays its clips one by one (every assembly does).
    bool UsesClipSlots() const;
    void StartAssemble(int kind, ActorAssemble* reuse);
    template <class Data>
    bool ChangeAll(int kind, const Data& data);

    CharacterAnimator characterAnimator;
    std::optional<ActorResData> actorResData;
    std::optional<SimpleActorElementData> simpleElementData;
    int assembleKind = 1;
    float hitBlinkTime = 0.0f;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::BoxCollider> boxCollider;
    ActorAssemble* curAssemble = nullptr;
    ActorAssemble* lastAssemble = nullptr;
};

}  // namespace zt
