#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "config/ConfSkill.h"
#include "core/Singleton.h"

namespace zt {

class CharacterEntity;

// What one played effect set started, kept by the caster's SkillAbility so
// the set can be taken down when the cast ends; none where nothing started.
class AnimationFxSetData {
public:
    std::optional<std::vector<int>> fxIds;
    std::optional<std::vector<std::int64_t>> audioIds;
};

// One effect set waiting to be played; pooled by the manager.
class AnimationFxInfo {
public:
    std::int32_t entityId = 0;
    std::int32_t fxSetId = 0;
    float playTime = 0;  // engine frame time the set becomes due
    bool replayState = false;
    bool skillFlag = false;
};

// Skill presentation: turns a sing, a cast or a hit into the entity's
// animation state and the effect set's sounds, and keeps the casting state
// of the entity's SkillAbility in step. Every missing row or entity makes an
// operation do nothing.
class SkillExpressManager : public Singleton<SkillExpressManager> {
public:
    void OnInit();
    // Plays the queued sets that are due, newest first.
    void OnUpdate(float deltaTime = 0);
    void OnReConnect() {}
    void Clear() {}

    void PlayAnimationFxSet(std::int32_t entityId, std::int32_t fxSetId, bool replayState, AnimationFxSetData* data,
                            bool skillFlag, float duration);
    void AddAnimationFxSet(std::int32_t entityId, std::int32_t fxSetId, bool replayState, bool skillFlag, float delay);
    std::unique_ptr<AnimationFxInfo> GetAnimFxInfo();
    void GiveBackAnimFxInfo(std::unique_ptr<AnimationFxInfo> info);
    void ReleaseAnimFxSetData(AnimationFxSetData* data, bool immediately);

    void PlaySkillAnimationFxSet(std::int32_t entityId, std::int32_t fxSetId, std::int32_t skillLogicId,
                                 bool useLogicDuration);
    void PlaySingSkill(std::int32_t entityId, std::int32_t skillLogicId, std::int32_t singTime);
    void PlayCastSkill(std::int32_t entityId, std::int32_t skillLogicId, std::int32_t targetId);
    // The projectiles of the caster's current cast; none or no targets: one
    // to a point in front of it.
    void PlayFlyAnimationFx(std::int32_t entityId, const std::vector<std::int32_t>* targetIds, std::int32_t skillLogicId);
    void PlayFlyAnimationFx(std::int32_t entityId, const std::vector<std::int32_t>& targetIds, std::int32_t skillLogicId) {
        PlayFlyAnimationFx(entityId, &targetIds, skillLogicId);
    }
    void PlayHitBlinkEffect(CharacterEntity* entity, const std::string& colourText, const float colour[4], float seconds);
    const ConfSkillExpress* GetSkillExpressConfig(int skillLogicId) const;

    // An aborted cast; 0 stops whatever is cast.
    void StopSkill(std::int32_t entityId, std::int32_t skillLogicId = 0);
    void StopSkill(CharacterEntity* entity, std::int32_t skillLogicId = 0);
    void EndSkill(std::int32_t entityId, std::int32_t skillLogicId = 0);
    void SetSkillOver(std::int32_t entityId);

    const std::vector<std::unique_ptr<AnimationFxInfo>>& get_pendingFxInfos() const { return pendingFxInfos; }
    // The entities a stop was asked for, in order (read by the entity tests).
    std::vector<int> stopped;

private:
    std::vector<std::unique_ptr<AnimationFxInfo>> pendingFxInfos;
    std::vector<std::unique_ptr<AnimationFxInfo>> fxInfoPool;
};

}  // namespace zt
