#pragma once

#include <cstdint>

#include "config/ConfClientSetting.h"
#include "core/SingletonBase.h"

namespace zt {

// Typed access to the sections of the client's tuning table. The table is
// fetched on first need and kept; while it is missing it is asked for again.
class ClientSettingManager : public SingletonBase<ClientSettingManager> {
public:
    static constexpr const char* ClientSettingName = "ConfClientSetting";

    const ConfClientSetting* get_client_setting();

    const ConfCommonSetting* get_common_setting();
    const ConfChatSetting* get_chatSetting();
    const ConfBroadcastSetting* get_broadcastSetting();
    std::int32_t get_fixedWidth();
    float get_duration_time();
    // These three answer an empty section while the table is missing.
    const ConfMapSetting* get_mapSetting();
    const ConfTaskSetting* get_taskSetting();
    const ConfMountSetting* get_mount_setting();
    const ConfCameraSetting* get_camera_setting();
    const ConfClientNpcSetting* get_clientNpc_setting();
    const ConfLevelUpSetting* get_levelUp_setting();
    const ConfFriendsSetting* get_friends_setting();
    const ConfCurrencyExchangeSetting* get_currency_setting();
    const ConfStoryInstanceSetting* get_story_instance_setting();
    const ConfTeamSetting* get_team_setting();
    const ConfSettleSetting* get_settle_setting();
    const ConfFashionSetting* get_fashion_setting();
    const ConfShopSetting* get_shop_setting();
    const ConfRoleSetting* get_role_setting();
    const ConfAwardSetting* get_award_setting();
    const ConfHugSetting* get_hugSetting();
    const ConfEquipPromoteSetting* get_equipPromoteSetting();
    const ConfAvatarSetting* get_avatarSetting();
    const ConfHeadInfoSetting* get_headInfoSetting();
    const ConfSoundSetting* get_soundSetting();
    const ConfEquipSetting* get_equipSetting();

private:
    const ConfClientSetting* clientSetting_ = nullptr;
    // The stand-ins handed out while the table is missing; owned here so
    // callers may keep the pointer.
    const ConfMapSetting emptyMap_{};
    const ConfTaskSetting emptyTask_{};
    const ConfMountSetting emptyMount_{};
};

}  // namespace zt
