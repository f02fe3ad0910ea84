/*
 * Holds the boss configuration and the latest progress, and works out from them which bosses are
 * open. Config loads on first use and the lookups by scene, group or boss go through it, so they
 * work even before Init. Progress arrives as a whole in OnXinmoDataNotify, which replaces the old
 * groups and then announces the change. GetBossState reads the order of groups and bosses in that
 * data as the order of unlocking.
 */
#include "features/pvp/XinmoManager.h"

#include "config/ConfClientSetting.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "core/services/ClientSettings.h"
#include "features/activities/ActivityManager.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

void XinmoManager::Init() {
    Config();
    SetInited(true);
}

const ConfXinmoConfig* XinmoManager::Config() {
    // A failed load leaves the pointer null, so the next call tries again.
    if (!xinmoConfig) xinmoConfig = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfXinmoConfig>(ConfigName, "XinmoManager");
    return xinmoConfig;
}

void XinmoManager::OnXinmoDataNotify(const google::protobuf::RepeatedPtrField<pb::PBXinmoGroup>& groups) {
    // Pointers from the GetPB lookups end here and must be fetched again.
    xinmoGroups.emplace(groups.begin(), groups.end());
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(XinmoDataEvent, true, 0.0f);
}

// Changes no stored data; it just passes the group id on to listeners.
void XinmoManager::OnReceiveAwardResponse(std::int32_t groupId) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AwardEvent, true, 0.0f, groupId);
}

ActivityInfo* XinmoManager::GetActivity() {
    const ConfXinmoConfig* conf = Config();
    return conf ? Singleton<ActivityManager>::GetInstance()->GetActivityInfo(conf->activity_id()) : nullptr;
}

bool XinmoManager::IsXinmoDungeon(std::int32_t sceneId) {
    const ConfXinmoConfig* conf = Config();
    if (!conf) return false;
    for (const ConfXinmoBossGroup& group : conf->boss_group())
        for (const ConfXinmoBoss& boss : group.boss())
            if (boss.scene_id() == sceneId) return true;
    return false;
}

// The higher threshold is tested first, and reaching a threshold counts. With basic 1000 and
// suggest 1500, a power of 1600 gives the strong style, 1200 the equal one and 900 the weak one.
std::string XinmoManager::GetBattleStyle(std::int32_t basic, std::int32_t suggest) {
    const ConfMapSetting* setting = services::ClientSettings().get_mapSetting();
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!setting || !user) return {};
    const int power = user->get_Attributes()->get_power();
    const std::string& style = power >= suggest  ? setting->strong_power_style()
                               : power >= basic ? setting->equal_power_style()
                                                : setting->weak_power_style();
    // The number filled in is the suggested power, not the player's own.
    return FormatConfigText(style, suggest);
}

// Returns 1 when the boss is open and 0 when it is locked or unknown; whether the boss itself is
// defeated plays no part. With groups {1, 2} and {3}, boss 1 is open from the start, boss 2 after
// boss 1 falls, and boss 3 once both are defeated.
int XinmoManager::GetBossState(std::int32_t bossId) const {
    if (!xinmoGroups) return 0;
    for (std::size_t g = 0; g < xinmoGroups->size(); ++g) {
        const auto& bosses = (*xinmoGroups)[g].boss_list();
        for (int b = 0; b < bosses.size(); ++b) {
            if (bosses[b].boss_id() != bossId) continue;
            if (b > 0) return bosses[b - 1].defeated() ? 1 : 0;
            return g == 0 ? 1 : GetBossGroupState((*xinmoGroups)[g - 1].group_id());
        }
    }
    return 0;
}

// An unknown group gives 0, but a known group without bosses gives 1, as nothing in it is left
// undefeated.
int XinmoManager::GetBossGroupState(std::int32_t groupId) const {
    const pb::PBXinmoGroup* group = GetPBXinmoGroupById(groupId);
    if (!group) return 0;
    for (const pb::PBXinmoBoss& boss : group->boss_list())
        if (!boss.defeated()) return 0;
    return 1;
}

const ConfXinmoBossGroup* XinmoManager::GetConfXinmoBossGroupById(std::int32_t groupId) {
    const ConfXinmoConfig* conf = Config();
    if (!conf) return nullptr;
    for (const ConfXinmoBossGroup& group : conf->boss_group())
        if (group.group_id() == groupId) return &group;
    return nullptr;
}

const ConfXinmoBoss* XinmoManager::GetConfXinmoBossById(std::int32_t bossId) {
    const ConfXinmoConfig* conf = Config();
    if (!conf) return nullptr;
    for (const ConfXinmoBossGroup& group : conf->boss_group())
        for (const ConfXinmoBoss& boss : group.boss())
            if (boss.boss_id() == bossId) return &boss;
    return nullptr;
}

// Searches the received progress, not the configuration, so it finds nothing until the first
// notify.
const pb::PBXinmoGroup* XinmoManager::GetPBXinmoGroupById(std::int32_t groupId) const {
    if (!xinmoGroups) return nullptr;
    for (const pb::PBXinmoGroup& group : *xinmoGroups)
        if (group.group_id() == groupId) return &group;
    return nullptr;
}

const pb::PBXinmoBoss* XinmoManager::GetPBXinmoBossById(std::int32_t bossId) const {
    if (!xinmoGroups) return nullptr;
    for (const pb::PBXinmoGroup& group : *xinmoGroups)
        for (const pb::PBXinmoBoss& boss : group.boss_list())
            if (boss.boss_id() == bossId) return &boss;
    return nullptr;
}

}  // namespace zt
