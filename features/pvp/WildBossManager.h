#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfOpenFunctionConfig.h"
#include "core/SingleManager.h"
#include "platform/engine/Color32.h"
#include "platform/engine/Vector3.h"
#include "protocol/messages/activity.pb.h"
#include "protocol/records/boss.pb.h"

namespace zt {

class ClientEvent;
class ConfCharacterSheet;

// The reminder of one boss: the latest state of each of its lines, and
// whether the player has seen the reminder since a line came alive.
class WildBossState {
public:
    static constexpr int AliveState = 2;

    void AddWildBoss(const pb::PBWildBossState& record) {
        lineStateDict[record.line_id()] = record;
        UpdatePushState(record.state());
    }
    void UpdatePushState(int state);
    void Clear() {
        lineStateDict.clear();
        hasAliveLine = false;
    }
    bool isPushState() const { return !canclePush && hasAliveLine; }

    bool hasAliveLine = false;
    bool canclePush = false;
    std::map<int, pb::PBWildBossState> lineStateDict;
};

// Manager of wild bosses: the boss lines of the last data answer, the damage
// ranking, the per-boss reminders that mark the wild-boss activity while a
// boss is alive and not yet looked at, and the range test that shows the
// HUD's damage entry while the player stands near a wild boss in view.
class WildBossManager : public SingleBase<WildBossManager> {
public:
    static constexpr const char* ConfigName = "ConfWildBossConfig";
    static constexpr int BossDataEvent = 6550, DamageEvent = 6552, DamageRankEvent = 118, LinkEvent = 6553,
                         LevelChangeEvent = 8001;
    static constexpr int WildBossActivityId = 1001010006;
    // Static texts of group 14 and the weekday names of group 19 (keyed by
    // the English day name).
    static constexpr int TextGroup = 14, WeekdayGroup = 19;
    static constexpr const char* AliveLinesKey = "WildBossAliveLines";
    static constexpr const char* DueSoonKey = "WildBossDueSoon";
    static constexpr const char* DueShortlyKey = "WildBossDueShortly";
    static constexpr const char* DueAtKey = "WildBossDueAt";
    static constexpr const char* DamageTitleKey = "WildBossDamageTitle";
    static constexpr const char* GuildLabelKey = "WildBossGuildLabel";
    static constexpr const char* RoleLabelKey = "WildBossRoleLabel";
    static constexpr const char* TeamNameKey = "WildBossTeamName";
    static constexpr const char* HolderFormat = "{0}{1}";
    static constexpr const char* AppearTimeFormat = "{0:D2}:{1:D2}";

    void Init() override;
    void DoUpdate(float deltaTime) override;
    void Clear() override;

    // --- the activity handler's entry points ---
    void OnInitWildBossData(const google::protobuf::RepeatedPtrField<pb::PBWildBossData>& list);
    void OnUpdateWildBossDamage(const pb::PBMsgS2CWildBossDamageNotify& record);
    void OnWildBossChange(const google::protobuf::RepeatedPtrField<pb::PBWildBossState>& states);

    // --- configuration ---
    const ConfWildBossConfig* wilBossConfig = nullptr;
    float distance() const { return wilBossConfig ? wilBossConfig->distance() : 0.0f; }
    std::int32_t rule_id() const { return wilBossConfig ? wilBossConfig->rule_id() : 0; }
    bool IsWildBoss(int npcId) const { return GetWildBossByTplId(npcId) != nullptr; }
    const ConfWildBossItem* GetWildBossByTplId(int bossId) const;
    std::string GetBossFlushTime(int bossId) const;
    std::string GetBossIcon(int bossId) const;
    engine::Color32 GetBossStyle(int bossId) const;
    static const ConfCharacterSheet* GetBossInfo(int bossId);

    // --- boss data ---
    bool isWildBoss() const { return bossDataList.has_value(); }
    std::vector<int> GetWildBossIds() const;
    const pb::PBWildBossData* GetWildBossById(int bossId) const;
    std::optional<std::vector<pb::PBWildBossData>> GetWildBossLines(int bossId) const;
    bool GetBossLineData(int bossId, std::int32_t& alive, std::int32_t& total) const;
    std::int32_t GetBossLineCount(int bossId) const;
    bool HasBossAlive(int bossId) const;
    std::string GetBossState(const pb::PBWildBossData& data) const;

    // --- damage ranking ---
    const pb::PBMsgS2CWildBossDamageNotify* damageNotify() const { return damageNotify_ ? &*damageNotify_ : nullptr; }
    // The ranking by rank; null without one.
    const google::protobuf::RepeatedPtrField<pb::PBWildBossDamage>* damageList();
    const pb::PBWildBossDamage* myBossDamageData() const;
    std::string title() const;
    static std::string GetDamageTitle(const std::string& guildName, const std::string& roleName,
                                      const std::string& teamName);
    void ClearDamageData() { damageNotify_.reset(); }

    // --- reminders ---
    void UpdateWildBossState(const pb::PBWildBossState& record) { bossStateDict[record.boss_id()].AddWildBoss(record); }
    void CheckBossPushState();
    void PushWildBossState(bool any);
    bool GetBossPushState(int bossId) const;
    void SetCancelBossPushState(int bossId, bool cancel);

    // --- event handlers ---
    void OnShowDamageRankEvent(const ClientEvent& e);
    void OnHideDamageRankEvent(const ClientEvent& e);
    void OnHide2DamageRankEvent(const ClientEvent& e);
    void OnWildBossLinkEvend(const ClientEvent& e);
    void OnEntityLevelChange(const ClientEvent&) { CheckBossPushState(); }

    std::int32_t bossEntityId = 0;
    engine::Vector3 bossPos;
    bool showDamageRank = false;
    std::map<int, WildBossState> bossStateDict;
    std::optional<std::vector<pb::PBWildBossData>> bossDataList;

private:
    void ResetDamageRank();

    std::optional<pb::PBMsgS2CWildBossDamageNotify> damageNotify_;
};

}  // namespace zt
