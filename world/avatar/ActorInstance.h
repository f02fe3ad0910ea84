#pragma once

#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"
#include "world/avatar/WaitProcessObjectData.h"

namespace zt {

class CharacterBoneInfo;

using HandleTriggerEvent = runtime::Delegate<void()>;

// The body of an entity in the world: a pooled component on its own object
// that owns the generated model, finds its bones, hangs objects and other
// actors on them, keeps attachments asked for before the model exists and
// tells its owner once the model is ready. Taken from and given back to the
// component pool by ActorManager only.
class ActorInstance : public engine::MonoBehaviour {
public:
    using Action = runtime::Delegate<void()>;
    using AnimationEventNotify = runtime::Delegate<void(const std::string&)>;

    static constexpr int HeadBone = 19;
    static constexpr int HitBone = 20;
    // The one bone that may be attached to before the model is ready.
    static constexpr int EarlyBone = 15;

    // --- virtual operations, overridden by the kinds of instance ----------------
    virtual void SetAvatar(bool /*avatar*/) {}
    virtual int GetInstanceType() const { return 2; }
    virtual void ChangeShowState(bool hide) { hidden = hide; }
    virtual void Clear();
    virtual void SetRotation(const engine::Quaternion& /*rotation*/) {}
    virtual void AngleRotation(const engine::Quaternion& /*target*/, float /*speed*/) {}
    virtual engine::Vector3 MoveTo(bool /*useController*/, const engine::Vector3& target) { return target; }
    virtual void BindAnimationEventNotify(const AnimationEventNotify& /*notify*/) {}
    virtual void RegisterAniEvent(const std::string& /*clipName*/, float /*startTime*/, float /*interval*/) {}
    virtual void ClearAniEvent() {}
    virtual bool PlayAnim(const std::string& /*name*/, bool /*crossFade*/, float /*speed*/,
                          float /*fadeMilliseconds*/) {
        return false;
    }
    virtual bool PlayDieEffect() { return true; }
    // The dissolve of a dying monster, called every frame of its window with
    // the time since the window opened; first on the first call only.
    virtual void PlayDieEffect(bool /*first*/, float /*time*/) {}
    virtual void PlayHitBlinkEffect(const engine::Color& /*color*/, float /*time*/) {}
    // The assembly's loaded callback.
    virtual void Generate() {}
    virtual bool SetControllerBound(const engine::Vector3& /*center*/, float /*radius*/, float /*height*/) {
        return true;
    }
    virtual bool SetBoxCollider(const engine::Vector3& /*center*/, const engine::Vector3& /*size*/) { return true; }
    virtual bool isGround() { return true; }
    virtual bool IsPlaying(const std::string& /*name*/, int /*loops*/) { return false; }
    virtual bool isPlaying() { return false; }
    virtual bool IsFrameEnd(const std::string& /*name*/) { return false; }
    // The same question by the state's name hash.
    virtual bool IsFrameEnd(int /*stateHash*/) { return false; }
    virtual bool AttachingSth(int boneIndex, ActorInstance* child, int checkIndex, const engine::Vector3& offset);
    virtual bool AttachingSth(const std::string& boneName, ActorInstance* child, const std::string& childBoneName,
                              const engine::Vector3& offset);
    virtual bool AttachingSth(engine::Transform* obj, int boneIndex, bool asChild, const engine::Vector3& offset);

    void OnDestroy() override;

    // --- queries --------------------------------------------------------------------
    int get_entityId() const { return entityId; }
    void set_entityId(int id) { entityId = id; }
    bool get_Avatar() const { return Avatar; }
    void set_Avatar(bool value) { Avatar = value; }
    engine::Transform* get_tran() const { return transform(); }
    engine::GameObject* get_root() const { return gameObject(); }
    engine::GameObject* GetActorObj() const { return actorObj.get(); }
    CharacterBoneInfo* get_boneInfo() const;
    // The bone, or the instance's own transform when the table or the bone is missing.
    engine::Transform* GetBoneByIndex(int index) const;
    engine::Transform* get_HitTransform() const { return GetBoneByIndex(HitBone); }
    engine::Vector3 GetHitPos(const engine::Vector3& fallback) const;
    engine::Vector3 GetHeadPos(const engine::Vector3& fallback) const;
    engine::Transform* FindTranForName(const std::vector<engine::Transform*>& list, const std::string& name) const;
    // Searches the model's active transforms.
    engine::Transform* GetBoneByName(const std::string& name) const;
    bool get_useFake() const { return loadState == 0; }
    bool get_loadSuccessed() const { return loadState == 1; }
    bool get_loadFailed() const { return loadState == 2; }
    bool get_isReady() const { return isReady; }
    bool get_hidden() const { return hidden; }
    float get_scale() const { return scale; }
    const std::vector<WaitProcessObjectData>& get_waitList() const { return waitList; }
    const std::vector<engine::Ref<ActorInstance>>& get_attachedActors() const { return attachedActors; }

    // --- the model --------------------------------------------------------------------
    void SetScale(float s);
    void SetBuffScale(float extra);
    void Reset();
    // One callback only: a second replaces the first. Runs at once when the model is ready.
    bool AddLoadedCallBack(const Action& callBack);
    bool LoadsuccessCallBack();
    void ClearAttach();

    // --- attachments --------------------------------------------------------------------
    bool UnattachAll();
    bool UnattachSth(ActorInstance* child);
    bool RemoveWaitProcessPoint(engine::Transform* target);
    bool AttachingSth(engine::Transform* obj, const std::string& boneName, bool asChild,
                      const engine::Vector3& offset);
    bool AttackObjectToObject(const std::vector<engine::Transform*>& list, const std::string& name,
                              engine::Transform* obj, bool asChild, const engine::Vector3& offset);
    bool AttackObjectToObject(const std::vector<engine::Transform*>& list, int boneIndex, engine::Transform* obj,
                              bool asChild, const engine::Vector3& offset);
    static bool AttachObject(engine::Transform* parent, engine::Transform* obj, const engine::Vector3& localPosition);
    static bool MoveObjectToPosition(engine::Transform* anchor, engine::Transform* obj, bool withRotation,
                                     const engine::Vector3& offset);
    static bool MoveObjectToPosition(engine::Transform* anchor, engine::Transform* obj, const engine::Vector3& offset,
                                     const engine::Quaternion& rotation);
    bool SelfOffMove(const std::string& boneName);
    void SelfOffMove();
    bool DelayAttach();
    bool SeleOffMoveForIndex() { return true; }

    HandleTriggerEvent onTriggerEnter;
    HandleTriggerEvent onTriggerExit;
    std::string ModelName;
    std::string LastAnimationName;
    bool freezeFlag = false;

protected:
    // The common end of a kind's Generate: the model is bound, replayed onto
    // and reported ready; a null model marks the load failed.
    void OnGenerated(engine::GameObject* model);
    // Its two halves, for a kind that does more in between: the model under
    // the instance's origin, scaled, on its layer; then the avatar switch,
    // the replayed attachments and the ready report.
    void PlaceModel(engine::GameObject* model);
    void FinishGenerate();

    engine::Ref<CharacterBoneInfo> boneInfo;
    engine::Ref<engine::GameObject> actorObj;
    int loadState = 0;
    int entityId = 0;
    float scale = 1.0f;
    bool isReady = true;
    bool Avatar = false;
    Action loadedAction;
    bool hidden = false;
    std::vector<WaitProcessObjectData> waitList;
    std::vector<std::string> pendingSelfOffMove;
    std::vector<engine::Ref<ActorInstance>> attachedActors;

private:
    std::vector<engine::Transform*> ModelTransforms(bool includeInactive) const;
    bool ModelReady() const { return actorObj && isReady; }
};

}  // namespace zt
