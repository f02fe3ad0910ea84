#pragma once

#include <string>

#include "core/MonoBehaviourSingle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "protocol/records/fashion.pb.h"

namespace zt {

class ActorInstance;

// The one 3D role preview of the creation and selection screens: built for an
// occupation and sex (and an existing role's fashions), placed as its
// creation placement says, turned by swipes, and playing an idle animation
// with its sound now and then.
class CreatePlayerMgr : public MonoBehaviourSingle<CreatePlayerMgr> {
public:
    static constexpr const char* DefaultStandbyAnimation = "standby";
    static constexpr const char* ShadowObjectName = "CreateRoleShadow";
    static constexpr float IdleGuardSeconds = 1.0f;
    static constexpr float DegreesPerDragUnit = -0.6f;

    // Discards the current preview first; none when the occupation, sex or
    // model cannot be built.
    ActorInstance* CreatePlayerInstance(int occupation, int sex, const pb::PBRoleFashionView* fashionView,
                                        bool idlePlay);
    void Clear() override;
    void LoadedCallBack();
    void GenerateRandTime(bool now);
    // Once a frame from the panels that show the preview.
    void PlayIdleUpdate();
    void RotationCharacter(float deltaX, float deltaY);

    ActorInstance* preview() const;
    const std::string& standbyAnimation() const { return standbyAnimation_; }
    const std::string& currentAnimation() const { return currentAnimation_; }
    float nextIdleTime() const { return nextIdleTime_; }
    int idleSoundId() const { return idleSoundId_; }
    bool idlePlay() const { return idlePlay_; }

private:
    void Play(const std::string& animation);

    engine::Ref<ActorInstance> preview_;
    engine::Ref<engine::Transform> previewTransform_;
    bool idlePlay_ = false;
    int idleSoundId_ = 0;
    float nextIdleTime_ = 0.0f;
    std::string standbyAnimation_;
    std::string currentAnimation_;
    float idleGuardTime_ = 0.0f;
};

}  // namespace zt
