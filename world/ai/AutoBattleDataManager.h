#pragma once

#include <optional>

#include "config/PBAutoFightSetting.h"
#include "config/ConfGMList.h"
#include "config/PBFightSettingConfig.h"
#include "config/XmlConfigManager.h"
#include "core/Singleton.h"
#include "protocol/records/role_list.pb.h"

namespace zt {

// The auto-fight options the server sent, and the player's fight settings
// of the configuration (warning ranges).
class AutoBattleDataManager : public Singleton<AutoBattleDataManager> {
public:
    static constexpr const char* FightSettingName = "FightSetting";
    static constexpr float DefaultWarningRange = 20.0f;
    static constexpr float DefaultChangeTargetRadius = 6.0f;

    // None when the settings are missing.
    const ConfRuntime::PBWarning* GetWarningConf() const {
        const auto* settings = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfRuntime::PBFightSettingConfig>(
            FightSettingName, "AutoBattleDataManager");
        return settings ? settings->warninginfo() : nullptr;
    }
    // The search radius around the caster; 20 for missing settings or a value of 0 or less.
    float GetWarningRange() const {
        const ConfRuntime::PBWarning* warning = GetWarningConf();
        return warning && warning->radius() > 0 ? warning->radius() : DefaultWarningRange;
    }
    float GetChangeTargetRadius() const {
        const ConfRuntime::PBWarning* warning = GetWarningConf();
        return warning && warning->change_target_radius() > 0 ? warning->change_target_radius()
                                                              : DefaultChangeTargetRadius;
    }

    // The player's auto-fight settings of one skill; none when there are none.
    const ConfRuntime::PBAutoFightTactics* GetAutoFightTactics(std::int32_t skillId) const {
        const auto* settings = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfRuntime::PBFightSettingConfig>(
            FightSettingName, "AutoBattleDataManager");
        return settings ? settings->FindTactics(skillId) : nullptr;
    }

    void Init(const pb::PBAutoBattleData* data) {
        if (data) data_ = *data;
        else data_.reset();
        ++inits_;
    }
    const std::optional<pb::PBAutoBattleData>& data() const { return data_; }
    int initCount() const { return inits_; }
    static constexpr const char* MonsterAreaConfigName = "ConfMonsterAreaConfig";
    // The monster of that scene in the first area whose level range holds
    // the level; none without one.
    const ConfMonsterInfo* GetMonsterInfo(int level, int sceneId) const {
        const auto* config = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfMonsterAreaConfig>(
            MonsterAreaConfigName, "AutoBattleDataManager");
        if (!config) return nullptr;
        for (const ConfMonsterArea& area : config->monster_area()) {
            if (level < area.min_lv() || level > area.max_lv()) continue;
            for (const ConfMonsterInfo& monster : area.monster_info())
                if (monster.scene_id() == sceneId) return &monster;
            return nullptr;
        }
        return nullptr;
    }
    // Automatic fighting also catches pets at their gather points.
    bool IsAutoCatchPet() const { return data_ && data_->isautocatchpet(); }

    // --- automatic potions, the player's side or the pet's ---------------------
    static constexpr int FallbackMedicinePercent = 50;
    pb::PBAutoBattleData* GetAutoBattleData() { return data_ ? &*data_ : nullptr; }
    // The settings changed since they were last sent.
    void SetDirty() { dirty_ = true; }
    bool IsDirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }
    bool IsAutoUseMedicine(bool isUser) const {
        return data_ && (isUser ? data_->isusemedicine() : data_->isusemedicinepet());
    }
    // The stored threshold; the configured default before the server's record came.
    int GetAutoUseMedicinePercent(bool isUser) const {
        if (!data_) return GetDefaultUseMedicinePercent(isUser);
        return isUser ? data_->usemedicinepercent() : data_->usemedicinepercentpet();
    }
    void SetAutoUseMedicine(bool on, bool isUser) {
        if (!data_ || IsAutoUseMedicine(isUser) == on) return;
        isUser ? data_->set_isusemedicine(on) : data_->set_isusemedicinepet(on);
        SetDirty();
    }
    void SetAutoUseMedicinePercent(int percent, bool isUser) {
        if (!data_ || GetAutoUseMedicinePercent(isUser) == percent) return;
        isUser ? data_->set_usemedicinepercent(percent) : data_->set_usemedicinepercentpet(percent);
        SetDirty();
    }
    bool GetDefaultUseMedicine(bool isUser) const {
        const PBAutoFightSetting* conf = GetAutoFightConf();
        return conf && (isUser ? conf->autousemedicine() : conf->autousemedicinepet());
    }
    // The configured threshold, 50 when it lies outside 1 to 99.
    int GetDefaultUseMedicinePercent(bool isUser) const {
        const PBAutoFightSetting* conf = GetAutoFightConf();
        const int percent = conf ? (isUser ? conf->usemedicinehp() : conf->usemedicinehppet()) : 0;
        return percent >= 1 && percent <= 99 ? percent : FallbackMedicinePercent;
    }
    const PBAutoFightSetting* GetAutoFightConf() const {
        const auto* settings = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfRuntime::PBFightSettingConfig>(
            FightSettingName, "AutoBattleDataManager");
        return settings ? settings->autofight() : nullptr;
    }

private:
    std::optional<pb::PBAutoBattleData> data_;
    int inits_ = 0;
    bool dirty_ = false;
};

}  // namespace zt
