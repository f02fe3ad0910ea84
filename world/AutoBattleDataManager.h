#pragma once

#include <optional>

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
    // Automatic fighting also catches pets at their gather points.
    bool IsAutoCatchPet() const { return data_ && data_->isautocatchpet(); }

private:
    std::optional<pb::PBAutoBattleData> data_;
    int inits_ = 0;
};

}  // namespace zt
