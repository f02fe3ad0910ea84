#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SingleManager.h"

namespace zt {

class ConfTreasure;
class ConfTreasureGroup;
class ConfTreasureLevel;
class ConfTreasureResonance;
class ConfTreasureResonanceLevel;

namespace pb {
class PBMsgS2CTreasureEnterGameNotify;
class PBMsgS2CTreasureResonanceNotify;
class PBMsgS2CTreasureUnlockResponse;
class PBMsgS2CTreasureUpgradeResponse;
class PBMsgS2CTreasureFightResponse;
}  // namespace pb

// One owned treasure: its level and what its configuration row gives it.
class Treasure {
public:
    // Finds the row; without one the treasure keeps its id and level only.
    void Initialization(std::int32_t treasureId, std::int32_t treasureLevel);
    // The energy the treasure's skill costs, from the player's skill entry;
    // 0 (and `maxEnergy` kept) without the player or the entry.
    std::int32_t UpdateMaxEnergy();
    void UpgradeLevel(std::int32_t newLevel);
    bool IsMaxLevel() const { return level >= maxLevel; }
    // Below the top level, the next level configured and its price held; silent.
    bool CanUpgrade() const;
    const ConfTreasureLevel* GetCurLevelConf() const;
    // The next level's record, the current one at the top level.
    const ConfTreasureLevel* GetNextLevelConf() const;

    std::int32_t get_nextLevel() const { return std::min(level + 1, maxLevel); }

    std::int32_t id = 0;
    std::int32_t level = 1;
    std::int32_t maxLevel = 0;
    std::string name;
    std::int32_t secialId = 0;
    const ConfTreasure* confTreasure = nullptr;
    std::int32_t maxEnergy = 0;
};

// The player's treasures, the fight treasure, the resonance level and the
// treasure energy, as the server last reported them.
class TreasureController : public SingleBase<TreasureController> {
public:
    static constexpr const char* TreasureGroupName = "ConfTreasureGroup";
    static constexpr const char* TreasureResonanceName = "ConfTreasureResonance";
    static constexpr int FightTreasureChangedEvent = 6952, EnergyChangedEvent = 6953, EnergyFullEvent = 6956;

    void Init() override;

    Treasure* GetTreasure(std::int32_t id) const;
    void AddTreasure(std::int32_t id, std::int32_t level);
    void UpgradeTreasure(std::int32_t id, std::int32_t level);
    static void UpdateSkillLevel(std::int32_t skillId, std::int32_t level);

    void SetEquipTreasureId(std::int32_t id);
    void ClearOldEquipSkill();
    void InitEquipSkill();

    // Conditions met (no prompt) and the unlock price held (no prompt).
    static bool CanUnlock(std::int32_t id);
    static const ConfTreasureLevel* GetConfTreasureLevel(const ConfTreasure* row, std::int32_t level);
    static const ConfTreasureLevel* GetConfTreasureLevel(std::int32_t id, std::int32_t level);
    const ConfTreasureResonanceLevel* GetTreasureResonanceLevelConfig(std::int32_t level);

    void SortTreasureGroup();
    void SortTop();
    void SortUnlock();
    void SortCanUnLock();
    void SortLock();
    // Neighbours in the display order last built, wrapping at the ends; 0 for an id not in it.
    std::int32_t GetNextTreasureFromGroup(std::int32_t id) const;
    std::int32_t GetPrevTreasureFromGroup(std::int32_t id) const;

    void EnterGameNotify(const pb::PBMsgS2CTreasureEnterGameNotify* msg);
    void ResonanceNotify(const pb::PBMsgS2CTreasureResonanceNotify* msg);
    void UnlockTreasure(const pb::PBMsgS2CTreasureUnlockResponse* resp);
    void UpgradeTreasure(const pb::PBMsgS2CTreasureUpgradeResponse* resp);
    void EquipTreasure(const pb::PBMsgS2CTreasureFightResponse* resp);
    void EnergyNotify(std::int32_t value);

    std::int32_t get_resonanceLevel() const { return resonanceLevel; }
    std::int32_t get_equipId() const { return equipId; }
    std::int32_t get_curEnergy() const { return curEnergy; }
    std::int32_t get_equipMaxEnergy() const { return equipMaxEnergy; }
    const std::vector<std::unique_ptr<Treasure>>& get_treasureList() const { return treasureList; }
    const std::vector<std::int32_t>& get_sortTreasureList() const { return sortTreasureList; }
    std::int32_t get_curTreasureNum() const { return static_cast<std::int32_t>(treasureList.size()); }
    std::int32_t get_unlockTreasureNum() const { return get_curTreasureNum(); }
    std::int32_t get_maxTreasureNum();
    std::int32_t get_maxResonanceLevel();
    // curEnergy / equipMaxEnergy * 100 in single precision, cut toward zero; not clamped.
    std::int32_t get_energyPercent() const;

    // Every treasure id in configuration order; none without the object. Kept once found.
    const ConfTreasureGroup* get_confTreasureGroup();
    const ConfTreasureResonance* get_confTreasureResonance();

private:
    bool InSortList(std::int32_t id) const;

    std::vector<std::unique_ptr<Treasure>> treasureList;
    std::int32_t resonanceLevel = 0;
    std::int32_t equipId = 0;
    std::int32_t curEnergy = 0;
    std::int32_t equipMaxEnergy = 0;
    const ConfTreasureGroup* confTreasureGroup = nullptr;
    const ConfTreasureResonance* confTreasureResonance = nullptr;
    std::vector<std::int32_t> sortTreasureList;
};

}  // namespace zt
