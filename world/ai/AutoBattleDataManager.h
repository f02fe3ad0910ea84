#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/ConfGMList.h"
#include "config/PBAutoFightSetting.h"
#include "config/PBFightSettingConfig.h"
#include "config/XmlConfigManager.h"
#include "core/Singleton.h"
#include "protocol/records/role_list.pb.h"

namespace zt {

class SkillData;

// The player's automatic-fight choices (skills, automatic medicine for the
// player and the pet with their thresholds, automatic revive and pet
// catching), kept in the client data the server stores, with defaults from
// the fight settings; also the settings' ranges, tactics and the
// level-based monster areas. Reading a default that is true writes it into
// the saved choices and marks them for sending.
class AutoBattleDataManager : public Singleton<AutoBattleDataManager> {
public:
    static constexpr const char* FightSettingName = "FightSetting";
    static constexpr const char* MonsterAreaConfigName = "ConfMonsterAreaConfig";
    static constexpr float DefaultWarningRange = 20.0f;
    static constexpr float DefaultChangeTargetRadius = 6.0f;
    static constexpr float MinAttackRange = 5.0f;
    static constexpr float DefaultFollowRange = 5.0f;
    static constexpr int FallbackMedicinePercent = 50;

    // --- the saved choices -----------------------------------------------------
    // Stores a copy of the server's record; none drops it.
    void Init(const pb::PBAutoBattleData* data);
    void Clear() override { data_.reset(); }
    pb::PBAutoBattleData* GetAutoBattleData() { return data_ ? &*data_ : nullptr; }
    const std::optional<pb::PBAutoBattleData>& data() const { return data_; }
    int initCount() const { return inits_; }
    void SetDirty() { dirty_ = true; }
    bool IsDirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }
    // The choices go into the client data and to the server, only when dirty.
    void SendAutoBattleData();

    bool GetSelect(int serverSkillId);
    bool GetDefaultSelect(int serverSkillId) const;
    void SetAutoFightData(const SkillData* skill, bool isSelect);
    bool IsAutoRelive();
    bool IsAutoCatchPet();
    void SetAutoRelive(bool value);
    void SetAutoCatchPet(bool value);
    bool IsAutoUseMedicine(bool forPlayer);
    void SetAutoUseMedicine(bool value, bool forPlayer);
    int GetAutoUseMedicinePercent(bool forPlayer);
    void SetAutoUseMedicinePercent(int value, bool forPlayer);

    bool GetDefaultAutoRelive() const;
    bool GetDefaultAutoCatchPet() const;
    bool GetDefaultUseMedicine(bool forPlayer) const;
    // The configured threshold, 50 when it lies outside 1 to 99.
    int GetDefaultUseMedicinePercent(bool forPlayer) const;

    // The saved value and true when saved; false with false (or 50) otherwise.
    bool TryGetServerSelect(int serverSkillId, bool& value) const;
    bool TryGetServerAutoRelive(bool& value) const;
    bool TryGetServerAutoCatchPet(bool& value) const;
    bool TryGetServerUseMedicine(bool forPlayer, bool& value) const;
    bool TryGetServerUseMedicinePercent(bool forPlayer, int& value) const;

    // Every choice back to the defaults (the skills to the button list).
    void CopyFromDefaultConfig();

    // --- the fight settings ----------------------------------------------------
    const ConfRuntime::PBFightSettingConfig* get_fightSetting() const;
    const PBAutoFightSetting* GetDefaultAutoFightConfig() const;
    const PBAutoFightSetting* GetAutoFightConf() const { return GetDefaultAutoFightConfig(); }
    const std::vector<PBAutoFightButtonInfo>* GetDefaultButtonInfo() const;
    // None when the settings are missing.
    const ConfRuntime::PBWarning* GetWarningConf() const;
    // The search radius of skill targets; 20 for missing settings or a value of 0 or less.
    float GetWarningRange() const;
    float GetChangeTargetRadius() const;
    // At least 5.
    float GetAttackRange() const;
    float GetFollowRange() const;
    // The tactics of one skill; none when there are none.
    const ConfRuntime::PBAutoFightTactics* GetAutoFightTactics(std::int32_t skillId) const;

    // --- monster areas ---------------------------------------------------------
    const ConfMonsterAreaConfig* get_monsterConfig() const;
    // The monster of the scene (the first one for scene 0) in the first area
    // with min_lv <= level < max_lv; none without one.
    const ConfMonsterInfo* GetMonsterInfo(int level, int sceneId) const;
    static const ConfMonsterInfo* GetMonserInfoBySceneId(const std::vector<ConfMonsterInfo>& list, int sceneId);

private:
    // The saved record, made from the defaults when there is none.
    pb::PBAutoBattleData& Record();
    // A default read for want of a saved record: a true one makes the record
    // from the defaults and marks it for sending.
    bool WriteDefault(bool value);

    std::optional<pb::PBAutoBattleData> data_;
    int inits_ = 0;
    bool dirty_ = false;
};

}  // namespace zt
