/*
 * Gives lower folders read access to sections of the tuning table without depending on the code
 * that loads it. A caller goes through ClientSettings(), which asks the service slot for an
 * implementation and supplies a default object to fall back on. With that default, section getters
 * return null and the two plain values are zero, so callers have to cope with a missing section.
 */
#pragma once

#include <cstdint>

#include "core/services/ServiceSlot.h"

namespace zt {
// The interface only passes pointers to these classes, so declarations are enough. They must stand
// in zt itself: inside zt::services they would declare different, unrelated types.
class ConfAvatarSetting;
class ConfAwardSetting;
class ConfChatSetting;
class ConfClientSetting;
class ConfCommonSetting;
class ConfCurrencyExchangeSetting;
class ConfEquipPromoteSetting;
class ConfEquipSetting;
class ConfFashionSetting;
class ConfFriendsSetting;
class ConfHeadInfoSetting;
class ConfHugSetting;
class ConfLevelUpSetting;
class ConfMapSetting;
class ConfMountSetting;
class ConfRoleSetting;
class ConfSettleSetting;
class ConfShopSetting;
class ConfSoundSetting;
class ConfStoryInstanceSetting;
class ConfTaskSetting;
class ConfTeamSetting;
}  // namespace zt

namespace zt::services {

// The sections of the client's tuning table that lower folders read. A
// caller that reads a section's fields includes config/ConfClientSetting.h.
// The default has no table: every section is missing.
class IClientSettings {
public:
    virtual ~IClientSettings() = default;

    // The getters have bodies instead of being pure, so an implementation may override just the
    // sections it has. Test the pointer before reading a field.
    virtual const ConfClientSetting* get_client_setting() { return nullptr; }
    virtual const ConfCommonSetting* get_common_setting() { return nullptr; }
    virtual const ConfChatSetting* get_chatSetting() { return nullptr; }
    // Returned by value, so there is no null to test: a zero from here or from get_duration_time
    // may simply mean that there is no table.
    virtual std::int32_t get_fixedWidth() { return 0; }
    virtual float get_duration_time() { return 0.0f; }
    virtual const ConfMapSetting* get_mapSetting() { return nullptr; }
    virtual const ConfTaskSetting* get_taskSetting() { return nullptr; }
    virtual const ConfMountSetting* get_mount_setting() { return nullptr; }
    virtual const ConfLevelUpSetting* get_levelUp_setting() { return nullptr; }
    virtual const ConfFriendsSetting* get_friends_setting() { return nullptr; }
    virtual const ConfCurrencyExchangeSetting* get_currency_setting() { return nullptr; }
    virtual const ConfStoryInstanceSetting* get_story_instance_setting() { return nullptr; }
    virtual const ConfTeamSetting* get_team_setting() { return nullptr; }
    virtual const ConfSettleSetting* get_settle_setting() { return nullptr; }
    virtual const ConfFashionSetting* get_fashion_setting() { return nullptr; }
    virtual const ConfShopSetting* get_shop_setting() { return nullptr; }
    virtual const ConfRoleSetting* get_role_setting() { return nullptr; }
    virtual const ConfAwardSetting* get_award_setting() { return nullptr; }
    virtual const ConfHugSetting* get_hugSetting() { return nullptr; }
    virtual const ConfEquipPromoteSetting* get_equipPromoteSetting() { return nullptr; }
    virtual const ConfAvatarSetting* get_avatarSetting() { return nullptr; }
    virtual const ConfHeadInfoSetting* get_headInfoSetting() { return nullptr; }
    virtual const ConfSoundSetting* get_soundSetting() { return nullptr; }
    virtual const ConfEquipSetting* get_equipSetting() { return nullptr; }
};

// The local static is built on the first call and shared by all source files that include this
// header. The slot is asked again on each call, and the result is a reference, so only the
// sections need a null check.
inline IClientSettings& ClientSettings() {
    static IClientSettings fallback;
    return Slot<IClientSettings>::Get(fallback);
}

}  // namespace zt::services
