/*
 * Serves the sections of one tuning table to callers, all by way of get_client_setting, which asks
 * XmlConfigManager for the table and keeps the pointer in clientSetting_. The section accessors
 * are stamped out by a macro and answer null without the table, while the map, task and mount ones
 * hand out an empty member instead. Two scalar readers build on the broadcast section and fall
 * back to fixed numbers. No set-up call is needed here, since the first accessor used does the
 * fetch.
 */
#include "shell/ClientSettingManager.h"

#include "config/XmlConfigManager.h"

namespace zt {

const ConfClientSetting* ClientSettingManager::get_client_setting() {
    // A damaged table reads as a missing one: the fall-backs apply and the
    // next call tries again.
    if (!clientSetting_)
        clientSetting_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfClientSetting>(
            ClientSettingName, "ClientSettingManager");
    // Once non-null, the pointer is handed out unchanged; nothing here resets it or frees the
    // table.
    return clientSetting_;
}

// Null from these accessors has two causes: no table, or a table whose section is itself null.
// Callers have to check either way.
#define ZT_CLIENT_SECTION(Type, accessor, field)             \
    const Type* ClientSettingManager::accessor() {             \
        const ConfClientSetting* setting = get_client_setting(); \
        return setting ? setting->field() : nullptr;           \
    }

ZT_CLIENT_SECTION(ConfCommonSetting, get_common_setting, common_setting)
ZT_CLIENT_SECTION(ConfChatSetting, get_chatSetting, chat_setting)
ZT_CLIENT_SECTION(ConfBroadcastSetting, get_broadcastSetting, broadcast_setting)
ZT_CLIENT_SECTION(ConfCameraSetting, get_camera_setting, camera_setting)
ZT_CLIENT_SECTION(ConfClientNpcSetting, get_clientNpc_setting, clientnpc_setting)
ZT_CLIENT_SECTION(ConfLevelUpSetting, get_levelUp_setting, levelup_setting)
ZT_CLIENT_SECTION(ConfFriendsSetting, get_friends_setting, friends_setting)
ZT_CLIENT_SECTION(ConfCurrencyExchangeSetting, get_currency_setting, currency_setting)
ZT_CLIENT_SECTION(ConfStoryInstanceSetting, get_story_instance_setting, story_instance_setting)
ZT_CLIENT_SECTION(ConfTeamSetting, get_team_setting, team_setting)
ZT_CLIENT_SECTION(ConfSettleSetting, get_settle_setting, settle_setting)
ZT_CLIENT_SECTION(ConfFashionSetting, get_fashion_setting, fashion_setting)
ZT_CLIENT_SECTION(ConfShopSetting, get_shop_setting, shop_setting)
ZT_CLIENT_SECTION(ConfRoleSetting, get_role_setting, role_setting)
ZT_CLIENT_SECTION(ConfAwardSetting, get_award_setting, award_setting)
ZT_CLIENT_SECTION(ConfHugSetting, get_hugSetting, hug_setting)
ZT_CLIENT_SECTION(ConfEquipPromoteSetting, get_equipPromoteSetting, equip_promote_setting)
ZT_CLIENT_SECTION(ConfAvatarSetting, get_avatarSetting, avatar_setting)
ZT_CLIENT_SECTION(ConfHeadInfoSetting, get_headInfoSetting, headinfo_setting)
ZT_CLIENT_SECTION(ConfSoundSetting, get_soundSetting, sound_setting)
ZT_CLIENT_SECTION(ConfEquipSetting, get_equipSetting, equip_setting)

#undef ZT_CLIENT_SECTION

std::int32_t ClientSettingManager::get_fixedWidth() {
    // Answers 0 when the table or its broadcast section is missing, so a caller must not divide by
    // it unchecked.
    const ConfBroadcastSetting* broadcast = get_broadcastSetting();
    return broadcast ? broadcast->fixed_length() : 0;
}

// The fall-back is 1.0 here, not 0 as for the width.
float ClientSettingManager::get_duration_time() {
    const ConfBroadcastSetting* broadcast = get_broadcastSetting();
    return broadcast ? broadcast->duration_time() : 1.0f;
}

// Without the table these three answer an empty section, never null; with
// it they answer what the table holds, which may be null.
const ConfMapSetting* ClientSettingManager::get_mapSetting() {
    // The test is on the table, not on the section, so callers still need a null check once the
    // table is loaded.
    const ConfClientSetting* setting = get_client_setting();
    return setting ? setting->map_setting() : &emptyMap_;
}

const ConfTaskSetting* ClientSettingManager::get_taskSetting() {
    const ConfClientSetting* setting = get_client_setting();
    return setting ? setting->task_setting() : &emptyTask_;
}

const ConfMountSetting* ClientSettingManager::get_mount_setting() {
    const ConfClientSetting* setting = get_client_setting();
    return setting ? setting->mount_setting() : &emptyMount_;
}

}  // namespace zt
