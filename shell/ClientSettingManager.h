#pragma once

#include <cstdint>

#include "config/ConfClientSetting.h"
#include "core/SingletonBase.h"
#include "core/services/ClientSettings.h"

namespace zt {

// Typed access to the sections of the client's tuning table. The table is
// fetched on first need and kept; while it is missing it is asked for again.
class ClientSettingManager : public SingletonBase<ClientSettingManager>, public services::IClientSettings {
public:
    static constexpr const char* ClientSettingName = "ConfClientSetting";

    const ConfClientSetting* get_client_setting() override;

    const ConfCommonSetting* get_common_setting() override;
    const ConfChatSetting* get_chatSetting() override;
    const ConfBroadcastSetting* get_broadcastSetting();
    std::int32_t get_fixedWidth() override;
    float get_duration_time() override;
    // These three answer an empty section while the table is missing.
    const ConfMapSetting* get_mapSetting() override;
    const ConfTaskSetting* get_taskSetting() override;
    const ConfMountSetting* get_mount_setting() override;
    const ConfCameraSetting* get_camera_setting();
    const ConfClientNpcSetting* get_clientNpc_setting();
    const ConfLevelUpSetting* get_levelUp_setting() override;
    const ConfFriendsSetting* get_friends_setting() override;
    const ConfCurrencyExchangeSetting* get_currency_setting() override;
    const ConfStoryInstanceSetting* get_story_instance_setting() override;
    const ConfTeamSetting* get_team_setting() override;
    const ConfSettleSetting* get_settle_setting() override;
    const ConfFashionSetting* get_fashion_setting() override;
    const ConfShopSetting* get_shop_setting() override;
    const ConfRoleSetting* get_role_setting() override;
    const ConfAwardSetting* get_award_setting() override;
    const ConfHugSetting* get_hugSetting() override;
    const ConfEquipPromoteSetting* get_equipPromoteSetting() override;
    const ConfAvatarSetting* get_avatarSetting() override;
    const ConfHeadInfoSetting* get_headInfoSetting() override;
    const ConfSoundSetting* get_soundSetting() override;
    const ConfEquipSetting* get_equipSetting() override;

private:
    const ConfClientSetting* clientSetting_ = nullptr;
    // The stand-ins handed out while the table is missing; owned here so
    // callers may keep the pointer.
    const ConfMapSetting emptyMap_{};
    const ConfTaskSetting emptyTask_{};
    const ConfMountSetting emptyMount_{};
};

}  // namespace zt
