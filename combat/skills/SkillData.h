#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfSkill.h"
#include "config/ConfSkillLogic.h"
#include "config/ConfSkillIdList.h"

namespace zt {

class ConfBuffSkill;
class ConfSkillLearnList;
namespace ConfRuntime {
class PBAutoFightTactics;
class PBAutoFightTacticsInfo;
}  // namespace ConfRuntime

// One skill an entity owns. Holds what the server tells (id, level, slot,
// rune) and the skill rows of both layers resolved from them; every other
// answer is read from the configuration when asked. Shared by reference
// between the lists, the entity map and the panels.
class SkillData {
public:
    SkillData() = default;

    void Init(std::int32_t skillId, std::int32_t level, std::int32_t slot, std::int32_t runeId);
    // A missing row changes nothing; the rune level is the row's own.
    void SetBuffTransformSkill(const ConfBuffSkill* row, std::int32_t slot);
    void SetSkillLevel(std::int32_t level);
    void SetRuneID(std::int32_t runeId);
    void EquipTreasure() { slot = 5; }
    void UnEquipTreasure() { slot = -1; }

    std::int32_t get_SkillId() const { return SkillId; }
    std::int32_t GetSkillLevel() const { return skillLevel; }
    std::int32_t GetSlot() const { return slot; }
    std::int32_t GetEquipRuneID() const { return equipRuneId; }
    bool IsLearn() const { return skillLevel > 0; }

    // The row of the layer the player is on now: the sky row while the
    // player is high and one exists, else the ground row.
    const ConfSkill* GetConfSkill() const;
    std::int32_t GetGroudSkillID() const { return groundConfSkill ? groundConfSkill->id() : 0; }
    std::int32_t GetSkySkillID() const { return skyConfSkill ? skyConfSkill->id() : 0; }
    const ConfSkillLogic* GetConfSkillLogic(std::int32_t stage) const;
    const ConfSkillUI* GetConfSkillUI() const;
    const ConfSkillLearnList* GetConfSkillLearnData() const;

    std::int32_t GetServerSkillID() const;
    std::int32_t GetRank() const;
    std::int32_t GetCastRank() const;
    std::int32_t GetSkillStageNum() const;
    std::int32_t GetSkillType() const;
    std::optional<std::vector<std::int32_t>> GetConfRuneList() const;
    bool IsShowSkillIcon() const;
    std::int32_t GetCDId() const;
    float GetCDTime() const;
    std::int32_t GetCostMp() const;
    std::int32_t GetCostAp() const;
    std::int32_t GetSkillTypeFlag() const;
    std::optional<std::string> GetIcon() const;
    std::string GetSkillName() const;
    std::string GetSkillSimpleDes() const;
    std::int32_t GetRequireLevel() const;

    std::int32_t GetNextRequireLevel() const;
    std::int32_t GetNextSkillLevel() const;
    std::int32_t GetSkillPower(std::int32_t level) const;
    std::string GetNextConsume() const;
    bool IsCanLevelUp() const;

    std::string GetClassColorSkillName() const;
    // Below level 1 the first row is read; the server's lowest int is never stepped below.
    std::string GetSkillDes() const { return GetSkillDesByLevel(skillLevel < 1 ? 0 : skillLevel - 1); }
    std::string GetNextSkillDes() const { return GetSkillDesByLevel(skillLevel); }
    std::string GetSkillDesByLevel(std::int32_t index) const;
    // Any level of the skill, without rune; none without a skill row.
    std::optional<std::string> GetSkillDesByLevel(std::int32_t level, bool sky) const;
    std::optional<std::vector<std::string>> GetMark() const;

    // The skill's own cooldown is running, as the player's cooldown part
    // tells; only for a skill whose first stage waits on cooldowns.
    bool IsCD() const;

    // The player's auto-fight settings of this skill, fetched again on every call.
    const ConfRuntime::PBAutoFightTactics* GetAutoFightTactics();
    // The entry of the first stage's logic row; none for the normal attack.
    const ConfRuntime::PBAutoFightTacticsInfo* GetAutoFightTacticsInfo();

private:
    void Resolve(std::int32_t runeLevel);
    const ConfSkillLevelUp* LevelUpRow(std::int32_t level) const;
    const ConfSkillLevelUp* NextLevelUpRow() const;

    std::int32_t SkillId = 0;
    std::int32_t skillLevel = 0;
    std::int32_t slot = -1;
    std::int32_t equipRuneId = 0;
    const ConfSkill* groundConfSkill = nullptr;
    const ConfSkill* skyConfSkill = nullptr;
    const ConfRuntime::PBAutoFightTactics* autoFightTactics = nullptr;
};

}  // namespace zt
