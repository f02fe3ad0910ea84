#pragma once

#include <cstdint>
#include <memory>

namespace zt {

class AnimationFxSetData;
class CharacterEntity;
class SkillData;

// The casting state of the skill expression playing on a character, driven
// by the skill expression manager. A cast runs from PlaySkillExpress until
// StopSkill or EndSkill with its logic id (or 0), or SetSkillOver.
class SkillAbility {
public:
    explicit SkillAbility(CharacterEntity* owner);
    ~SkillAbility();
    SkillAbility(const SkillAbility&) = delete;
    SkillAbility& operator=(const SkillAbility&) = delete;

    void PlaySkillExpress(std::int32_t fxSetId, std::int32_t skillLogicId, bool useLogicDuration);
    // An aborted cast: its effects go at once.
    void StopSkill(std::int32_t skillLogicId = 0) { Finish(skillLogicId, true); }
    // A finished cast.
    void EndSkill(std::int32_t skillLogicId = 0) { Finish(skillLogicId, false); }
    void CastSkill(std::int32_t stateId, float duration) {
        skillStateId = stateId;
        skillDuration = duration;
    }
    void SetSkillOver() { isCastingSkill = false; }
    void SetStandState();
    void ReleaseAnimFxSetData(bool immediately);
    std::int32_t GetSkillLogicID() const { return skillLogicId; }

    bool get_isCastingSkill() const { return isCastingSkill; }
    float get_startTime() const { return startTime; }
    std::int32_t get_SkillStateId() const { return skillStateId; }
    float get_SkillDuration() const { return skillDuration; }
    const AnimationFxSetData* get_animFxSetData() const { return animFxSetData.get(); }

    CharacterEntity* owner;

private:
    void Finish(std::int32_t skillLogicId, bool immediately);

    std::unique_ptr<AnimationFxSetData> animFxSetData;
    std::int32_t skillStateId = 0;
    float skillDuration = 0;
    std::int32_t skillLogicId = 0;
    bool isCastingSkill = false;
    float startTime = 0;
};

// The user entity's wanted skill (cast as soon as the checks pass; a forced
// press replaces a waiting one, an automatic use only fills an empty place)
// and its automatic normal attack.
class SkillAutoUseAbility {
public:
    explicit SkillAutoUseAbility(CharacterEntity* owner) : owner(owner) {}

    void SetWantUseSkillID(std::int32_t serverSkillId, bool force) {
        if (force || wantSkillId == 0) wantSkillId = serverSkillId;
    }
    void StartAutoState() { autoNormalAttack = true; }
    void Stop() {
        wantSkillId = 0;
        autoNormalAttack = false;
    }
    std::int32_t GetWantSkillID() const { return wantSkillId; }
    bool get_autoNormalAttack() const { return autoNormalAttack; }
    // None for no wanted skill; a wanted skill without data is dropped.
    std::shared_ptr<SkillData> GetWantUseSkillData();
    void ClearWantSkill(std::int32_t serverSkillId) {
        if (wantSkillId == serverSkillId) wantSkillId = 0;
    }
    // Once per frame: the automatic normal attack, then the wanted skill.
    void OnUpdate();

    CharacterEntity* owner;

private:
    std::int32_t wantSkillId = 0;
    bool autoNormalAttack = false;
};

}  // namespace zt
