#pragma once

#include <cstdint>
#include <memory>

#include "core/BaseEntityExt.h"
#include "google/protobuf/repeated_ptr_field.h"
#include "protocol/records/skill.pb.h"

namespace zt {

class CharacterEntity;
class ConfSkillLogic;
class SkillData;

// Which stage of a skill comes next: the stages chain while the same skill
// is used again within 2 s of its last recorded cast.
class SkillStageController {
public:
    static constexpr float ChainSeconds = 2.0f;

    // -1 for a skill without stages.
    std::int32_t GetSkillStage(std::int32_t skillId, std::int32_t stageCount) const;
    void SetSkillStageInfo(std::int32_t skillId, std::int32_t stage, float time) {
        stageSkillId = skillId;
        stageIndex = stage;
        stageTime = time;
    }

    std::int32_t stageSkillId = 0;
    std::int32_t stageIndex = 0;
    float stageTime = 0;
};

// The cast decision of a character: may a skill be cast now, which stage,
// at whom; it walks the caster into range or sends the use-skill request
// (769) and starts the local consequences at once.
//
// Clocks. Everything here compares the engine frame clock
// (engine::Time::time(), float seconds): the common cooldown (0.2 s after
// each request), the display cooldown (the stage's client_cd), stage
// chaining (reset at now - stageTime >= 2.0) and the casting lock (a cast
// older than 3.5 s counts as stuck). Buff ends alone use the int32 client
// tick (ClientTime); configuration and server durations are milliseconds.
class SkillExt : public BaseEntityExt {
public:
    static constexpr float CommonCdSeconds = 0.2f;
    static constexpr float CastLockSeconds = 3.5f;
    static constexpr int NotLearntCode = -50701;
    // Bit of break_option: the running cast may be broken by a new skill.
    static constexpr int BreakBySkillBit = 11;

    explicit SkillExt(CharacterEntity* owner);

    bool UseSkillBySlot(std::int32_t slot);
    bool UseSkillByID(std::int32_t serverSkillId, bool force);
    std::shared_ptr<SkillData> GetSkillDataById(std::int32_t serverSkillId) const;
    std::int32_t GetSkillStage(const SkillData& skill) const;
    bool IsCanCast(const SkillData* skill, const ConfSkillLogic* stage) const;
    // May stop a stuck cast.
    bool IsCanCastNow(const ConfSkillLogic* stage);
    bool TryUseSkill(std::int32_t serverSkillId, std::int32_t stageIndex, const ConfSkillLogic* stage);

    void SetWantSkillID(std::int32_t serverSkillId, bool force);
    void StartAutoState();
    void Stop();

    void SendFightRequest(std::int32_t serverSkillId, std::int32_t targetId, std::int32_t stageIndex);
    void ShowExpression(const ConfSkillLogic& stage, std::int32_t targetId);
    void SetClientShowInfo(const ConfSkillLogic& stage);

    void StartCD(const ConfSkillLogic* stage);
    void SetCDInfo(const google::protobuf::RepeatedPtrField<pb::PBSkillCDInfo>& list);
    void StartCommonCD();
    void SetClientShowCD(std::int32_t skillId, float milliseconds);
    void SetSkillStageInfo(std::int32_t skillId, std::int32_t stage, float time) {
        stageController.SetSkillStageInfo(skillId, stage, time);
    }
    bool IsCD(const ConfSkillLogic* stage) const;
    bool IsInCommonCD() const;
    bool IsInClientShowCD() const;
    std::int32_t GetShowSkillID() const { return showSkillId; }

    // The stage record whose cast was shown before the server answered.
    std::int32_t get_castSkillLogicId() const { return castSkillLogicId; }
    const SkillStageController& get_stageController() const { return stageController; }
    float get_commonCdEndTime() const { return commonCdEndTime; }
    float get_clientShowCdEndTime() const { return clientShowCdEndTime; }

private:
    CharacterEntity* Owner() const { return owner_; }

    CharacterEntity* owner_;
    SkillStageController stageController;
    float commonCdEndTime = 0;
    std::int32_t showSkillId = 0;
    float clientShowCdEndTime = 0;
    std::int32_t castSkillLogicId = 0;
};

}  // namespace zt
