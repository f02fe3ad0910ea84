#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfCurrencyExchangeSetting.h"
#include "config/PBAutoFightSetting.h"
#include "config/RecordBases.h"

// Client setting entity and its general sub-settings, button sounds.
namespace zt {

// Nested row (held by field broadcast_setting of ConfClientSetting).
class ConfBroadcastSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfBroadcastSetting, ConfRecord)
public:
    float duration_time() const { return durationTime_; }
    void set_duration_time(float v) { durationTime_ = v; }
    std::int32_t fixed_length() const { return fixedLength_; }
    void set_fixed_length(std::int32_t v) { fixedLength_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    float durationTime_ = 0;
    std::int32_t fixedLength_ = 0;
};

// Nested row (held by field camera_setting of ConfClientSetting); no feature reads it.
class ConfCameraSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfCameraSetting, ConfRecord)
public:
    const std::vector<std::int32_t>& unlockfsmstate() const { return unlockFsmState_; }
    std::vector<std::int32_t>* mutable_unlockfsmstate() { return &unlockFsmState_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<std::int32_t> unlockFsmState_;
};

// Nested row (held by field chat_setting of ConfClientSetting).
class ConfChatSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfChatSetting, ConfRecord)
public:
    std::int32_t chat_max_limit() const { return chatMaxLimit_; }
    void set_chat_max_limit(std::int32_t v) { chatMaxLimit_ = v; }
    std::int32_t notice_max_limit() const { return noticeMaxLimit_; }
    void set_notice_max_limit(std::int32_t v) { noticeMaxLimit_ = v; }
    const std::vector<std::int32_t>& battle_scene() const { return battleScene_; }
    std::vector<std::int32_t>* mutable_battle_scene() { return &battleScene_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t chatMaxLimit_ = 84;
    std::int32_t noticeMaxLimit_ = 30;
    std::vector<std::int32_t> battleScene_;
};

// Nested row (held by field clientNpc_setting of ConfClientSetting); no feature reads it.
class ConfClientNpcSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfClientNpcSetting, ConfRecord)
public:
    float m_followminrange() const { return mFollowMinRange_; }
    void set_m_followminrange(float v) { mFollowMinRange_ = v; }
    float m_followmidrange() const { return mFollowMidRange_; }
    void set_m_followmidrange(float v) { mFollowMidRange_ = v; }
    float m_followmaxrange() const { return mFollowMaxRange_; }
    void set_m_followmaxrange(float v) { mFollowMaxRange_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    float mFollowMinRange_ = 0;
    float mFollowMidRange_ = 0;
    float mFollowMaxRange_ = 0;
};

// Nested row (held by field common_setting of ConfClientSetting).
class ConfCommonSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfCommonSetting, ConfRecord)
public:
    std::int32_t levelup_fx_id() const { return levelupFxId_; }
    void set_levelup_fx_id(std::int32_t v) { levelupFxId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t levelupFxId_ = 0;
};

// Nested row (held by field drop_setting of ConfClientSetting); no feature reads it.
class ConfDropSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfDropSetting, ConfRecord)
public:
    float accelerated_speed() const { return acceleratedSpeed_; }
    void set_accelerated_speed(float v) { acceleratedSpeed_ = v; }
    float height_min() const { return heightMin_; }
    void set_height_min(float v) { heightMin_ = v; }
    float height_max() const { return heightMax_; }
    void set_height_max(float v) { heightMax_ = v; }
    float frequency_rotation() const { return frequencyRotation_; }
    void set_frequency_rotation(float v) { frequencyRotation_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    float acceleratedSpeed_ = -80.0f;
    float heightMin_ = 1.0f;
    float heightMax_ = 4.0f;
    float frequencyRotation_ = 6.0f;
};

// Nested row (held by field friends_setting of ConfClientSetting).
class ConfFriendsSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfFriendsSetting, ConfRecord)
public:
    std::int32_t maxfriendscount() const { return maxFriendsCount_; }
    void set_maxfriendscount(std::int32_t v) { maxFriendsCount_ = v; }
    std::int32_t maxblacklistcount() const { return maxBlacklistCount_; }
    void set_maxblacklistcount(std::int32_t v) { maxBlacklistCount_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t maxFriendsCount_ = 0;
    std::int32_t maxBlacklistCount_ = 0;
};

// Nested row (held by field levelup_setting of ConfClientSetting).
class ConfLevelUpSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfLevelUpSetting, ConfRecord)
public:
    const std::vector<std::string>& property_physicalshow() const { return propertyPhysicalShow_; }
    std::vector<std::string>* mutable_property_physicalshow() { return &propertyPhysicalShow_; }
    const std::vector<std::string>& property_magicshow() const { return propertyMagicShow_; }
    std::vector<std::string>* mutable_property_magicshow() { return &propertyMagicShow_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<std::string> propertyPhysicalShow_;
    std::vector<std::string> propertyMagicShow_;
};

// Nested row (held by field map_setting of ConfClientSetting).
class ConfMapSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfMapSetting, ConfRecord)
public:
    float limit_distance() const { return limitDistance_; }
    void set_limit_distance(float v) { limitDistance_ = v; }
    const std::string& weak_power_style() const { return weakPowerStyle_; }
    void set_weak_power_style(std::string v) { weakPowerStyle_ = std::move(v); }
    const std::string& strong_power_style() const { return strongPowerStyle_; }
    void set_strong_power_style(std::string v) { strongPowerStyle_ = std::move(v); }
    const std::string& equal_power_style() const { return equalPowerStyle_; }
    void set_equal_power_style(std::string v) { equalPowerStyle_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    float limitDistance_ = 20.0f;
    std::string weakPowerStyle_;
    std::string strongPowerStyle_;
    std::string equalPowerStyle_;
};

// Nested row (held by field mount_setting of ConfClientSetting).
class ConfMountSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfMountSetting, ConfRecord)
public:
    std::int32_t showmountfxid() const { return showMountFxId_; }
    void set_showmountfxid(std::int32_t v) { showMountFxId_ = v; }
    std::int32_t hidemountfxid() const { return hideMountFxId_; }
    void set_hidemountfxid(std::int32_t v) { hideMountFxId_ = v; }
    float automountdis() const { return autoMountDis_; }
    void set_automountdis(float v) { autoMountDis_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t showMountFxId_ = 0;
    std::int32_t hideMountFxId_ = 0;
    float autoMountDis_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfClientSetting : public PBEntityXml {
    ZT_CONF_RECORD(ConfClientSetting, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfDropSetting* drop_setting() const { return dropSetting_ ? &*dropSetting_ : nullptr; }
    bool has_drop_setting() const { return dropSetting_.has_value(); }
    ConfDropSetting* mutable_drop_setting() {
        if (!dropSetting_) dropSetting_.emplace();
        return &*dropSetting_;
    }
    // Null when the row carries none.
    const ConfChatSetting* chat_setting() const { return chatSetting_ ? &*chatSetting_ : nullptr; }
    bool has_chat_setting() const { return chatSetting_.has_value(); }
    ConfChatSetting* mutable_chat_setting() {
        if (!chatSetting_) chatSetting_.emplace();
        return &*chatSetting_;
    }
    // Null when the row carries none.
    const ConfTaskSetting* task_setting() const { return taskSetting_ ? &*taskSetting_ : nullptr; }
    bool has_task_setting() const { return taskSetting_.has_value(); }
    ConfTaskSetting* mutable_task_setting() {
        if (!taskSetting_) taskSetting_.emplace();
        return &*taskSetting_;
    }
    // Null when the row carries none.
    const ConfMountSetting* mount_setting() const { return mountSetting_ ? &*mountSetting_ : nullptr; }
    bool has_mount_setting() const { return mountSetting_.has_value(); }
    ConfMountSetting* mutable_mount_setting() {
        if (!mountSetting_) mountSetting_.emplace();
        return &*mountSetting_;
    }
    // Null when the row carries none.
    const ConfCameraSetting* camera_setting() const { return cameraSetting_ ? &*cameraSetting_ : nullptr; }
    bool has_camera_setting() const { return cameraSetting_.has_value(); }
    ConfCameraSetting* mutable_camera_setting() {
        if (!cameraSetting_) cameraSetting_.emplace();
        return &*cameraSetting_;
    }
    // Null when the row carries none.
    const ConfStaticSetting* static_setting() const { return staticSetting_ ? &*staticSetting_ : nullptr; }
    bool has_static_setting() const { return staticSetting_.has_value(); }
    ConfStaticSetting* mutable_static_setting() {
        if (!staticSetting_) staticSetting_.emplace();
        return &*staticSetting_;
    }
    // Null when the row carries none.
    const ConfClientNpcSetting* clientnpc_setting() const { return clientNpcSetting_ ? &*clientNpcSetting_ : nullptr; }
    bool has_clientnpc_setting() const { return clientNpcSetting_.has_value(); }
    ConfClientNpcSetting* mutable_clientnpc_setting() {
        if (!clientNpcSetting_) clientNpcSetting_.emplace();
        return &*clientNpcSetting_;
    }
    // Null when the row carries none.
    const ConfLevelUpSetting* levelup_setting() const { return levelupSetting_ ? &*levelupSetting_ : nullptr; }
    bool has_levelup_setting() const { return levelupSetting_.has_value(); }
    ConfLevelUpSetting* mutable_levelup_setting() {
        if (!levelupSetting_) levelupSetting_.emplace();
        return &*levelupSetting_;
    }
    // Null when the row carries none.
    const ConfFriendsSetting* friends_setting() const { return friendsSetting_ ? &*friendsSetting_ : nullptr; }
    bool has_friends_setting() const { return friendsSetting_.has_value(); }
    ConfFriendsSetting* mutable_friends_setting() {
        if (!friendsSetting_) friendsSetting_.emplace();
        return &*friendsSetting_;
    }
    // Null when the row carries none.
    const ConfCurrencyExchangeSetting* currency_setting() const { return currencySetting_ ? &*currencySetting_ : nullptr; }
    bool has_currency_setting() const { return currencySetting_.has_value(); }
    ConfCurrencyExchangeSetting* mutable_currency_setting() {
        if (!currencySetting_) currencySetting_.emplace();
        return &*currencySetting_;
    }
    // Null when the row carries none.
    const ConfStoryInstanceSetting* story_instance_setting() const { return storyInstanceSetting_ ? &*storyInstanceSetting_ : nullptr; }
    bool has_story_instance_setting() const { return storyInstanceSetting_.has_value(); }
    ConfStoryInstanceSetting* mutable_story_instance_setting() {
        if (!storyInstanceSetting_) storyInstanceSetting_.emplace();
        return &*storyInstanceSetting_;
    }
    // Null when the row carries none.
    const ConfMapSetting* map_setting() const { return mapSetting_ ? &*mapSetting_ : nullptr; }
    bool has_map_setting() const { return mapSetting_.has_value(); }
    ConfMapSetting* mutable_map_setting() {
        if (!mapSetting_) mapSetting_.emplace();
        return &*mapSetting_;
    }
    // Null when the row carries none.
    const ConfTeamSetting* team_setting() const { return teamSetting_ ? &*teamSetting_ : nullptr; }
    bool has_team_setting() const { return teamSetting_.has_value(); }
    ConfTeamSetting* mutable_team_setting() {
        if (!teamSetting_) teamSetting_.emplace();
        return &*teamSetting_;
    }
    // Null when the row carries none.
    const ConfSettleSetting* settle_setting() const { return settleSetting_ ? &*settleSetting_ : nullptr; }
    bool has_settle_setting() const { return settleSetting_.has_value(); }
    ConfSettleSetting* mutable_settle_setting() {
        if (!settleSetting_) settleSetting_.emplace();
        return &*settleSetting_;
    }
    // Null when the row carries none.
    const ConfFashionSetting* fashion_setting() const { return fashionSetting_ ? &*fashionSetting_ : nullptr; }
    bool has_fashion_setting() const { return fashionSetting_.has_value(); }
    ConfFashionSetting* mutable_fashion_setting() {
        if (!fashionSetting_) fashionSetting_.emplace();
        return &*fashionSetting_;
    }
    // Null when the row carries none.
    const ConfShopSetting* shop_setting() const { return shopSetting_ ? &*shopSetting_ : nullptr; }
    bool has_shop_setting() const { return shopSetting_.has_value(); }
    ConfShopSetting* mutable_shop_setting() {
        if (!shopSetting_) shopSetting_.emplace();
        return &*shopSetting_;
    }
    // Null when the row carries none.
    const ConfRoleSetting* role_setting() const { return roleSetting_ ? &*roleSetting_ : nullptr; }
    bool has_role_setting() const { return roleSetting_.has_value(); }
    ConfRoleSetting* mutable_role_setting() {
        if (!roleSetting_) roleSetting_.emplace();
        return &*roleSetting_;
    }
    // Null when the row carries none.
    const ConfAwardSetting* award_setting() const { return awardSetting_ ? &*awardSetting_ : nullptr; }
    bool has_award_setting() const { return awardSetting_.has_value(); }
    ConfAwardSetting* mutable_award_setting() {
        if (!awardSetting_) awardSetting_.emplace();
        return &*awardSetting_;
    }
    // Null when the row carries none.
    const ConfHugSetting* hug_setting() const { return hugSetting_ ? &*hugSetting_ : nullptr; }
    bool has_hug_setting() const { return hugSetting_.has_value(); }
    ConfHugSetting* mutable_hug_setting() {
        if (!hugSetting_) hugSetting_.emplace();
        return &*hugSetting_;
    }
    // Null when the row carries none.
    const ConfEquipPromoteSetting* equip_promote_setting() const { return equipPromoteSetting_ ? &*equipPromoteSetting_ : nullptr; }
    bool has_equip_promote_setting() const { return equipPromoteSetting_.has_value(); }
    ConfEquipPromoteSetting* mutable_equip_promote_setting() {
        if (!equipPromoteSetting_) equipPromoteSetting_.emplace();
        return &*equipPromoteSetting_;
    }
    // Null when the row carries none.
    const ConfAvatarSetting* avatar_setting() const { return avatarSetting_ ? &*avatarSetting_ : nullptr; }
    bool has_avatar_setting() const { return avatarSetting_.has_value(); }
    ConfAvatarSetting* mutable_avatar_setting() {
        if (!avatarSetting_) avatarSetting_.emplace();
        return &*avatarSetting_;
    }
    // Null when the row carries none.
    const ConfBroadcastSetting* broadcast_setting() const { return broadcastSetting_ ? &*broadcastSetting_ : nullptr; }
    bool has_broadcast_setting() const { return broadcastSetting_.has_value(); }
    ConfBroadcastSetting* mutable_broadcast_setting() {
        if (!broadcastSetting_) broadcastSetting_.emplace();
        return &*broadcastSetting_;
    }
    // Null when the row carries none.
    const ConfHeadInfoSetting* headinfo_setting() const { return headInfoSetting_ ? &*headInfoSetting_ : nullptr; }
    bool has_headinfo_setting() const { return headInfoSetting_.has_value(); }
    ConfHeadInfoSetting* mutable_headinfo_setting() {
        if (!headInfoSetting_) headInfoSetting_.emplace();
        return &*headInfoSetting_;
    }
    // Null when the row carries none.
    const ConfCommonSetting* common_setting() const { return commonSetting_ ? &*commonSetting_ : nullptr; }
    bool has_common_setting() const { return commonSetting_.has_value(); }
    ConfCommonSetting* mutable_common_setting() {
        if (!commonSetting_) commonSetting_.emplace();
        return &*commonSetting_;
    }
    // Null when the row carries none.
    const ConfSoundSetting* sound_setting() const { return soundSetting_ ? &*soundSetting_ : nullptr; }
    bool has_sound_setting() const { return soundSetting_.has_value(); }
    ConfSoundSetting* mutable_sound_setting() {
        if (!soundSetting_) soundSetting_.emplace();
        return &*soundSetting_;
    }
    // Null when the row carries none.
    const ConfEquipSetting* equip_setting() const { return equipSetting_ ? &*equipSetting_ : nullptr; }
    bool has_equip_setting() const { return equipSetting_.has_value(); }
    ConfEquipSetting* mutable_equip_setting() {
        if (!equipSetting_) equipSetting_.emplace();
        return &*equipSetting_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfDropSetting> dropSetting_;
    std::optional<ConfChatSetting> chatSetting_;
    std::optional<ConfTaskSetting> taskSetting_;
    std::optional<ConfMountSetting> mountSetting_;
    std::optional<ConfCameraSetting> cameraSetting_;
    std::optional<ConfStaticSetting> staticSetting_;
    std::optional<ConfClientNpcSetting> clientNpcSetting_;
    std::optional<ConfLevelUpSetting> levelupSetting_;
    std::optional<ConfFriendsSetting> friendsSetting_;
    std::optional<ConfCurrencyExchangeSetting> currencySetting_;
    std::optional<ConfStoryInstanceSetting> storyInstanceSetting_;
    std::optional<ConfMapSetting> mapSetting_;
    std::optional<ConfTeamSetting> teamSetting_;
    std::optional<ConfSettleSetting> settleSetting_;
    std::optional<ConfFashionSetting> fashionSetting_;
    std::optional<ConfShopSetting> shopSetting_;
    std::optional<ConfRoleSetting> roleSetting_;
    std::optional<ConfAwardSetting> awardSetting_;
    std::optional<ConfHugSetting> hugSetting_;
    std::optional<ConfEquipPromoteSetting> equipPromoteSetting_;
    std::optional<ConfAvatarSetting> avatarSetting_;
    std::optional<ConfBroadcastSetting> broadcastSetting_;
    std::optional<ConfHeadInfoSetting> headInfoSetting_;
    std::optional<ConfCommonSetting> commonSetting_;
    std::optional<ConfSoundSetting> soundSetting_;
    std::optional<ConfEquipSetting> equipSetting_;
};

// Nested row (element of field buttonSound of ConfButtonSounds). Its tags are 2 and 3; there is no tag 1.
class ButtonSound : public ConfRecord {
    ZT_CONF_RECORD(ButtonSound, ConfRecord)
public:
    const std::string& url() const { return url_; }
    void set_url(std::string v) { url_ = std::move(v); }
    std::int32_t soundid() const { return soundId_; }
    void set_soundid(std::int32_t v) { soundId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string url_;
    std::int32_t soundId_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base); no feature fetches it.
class ConfButtonSounds : public PBEntityXml {
    ZT_CONF_RECORD(ConfButtonSounds, PBEntityXml)
public:
    const std::vector<ButtonSound>& buttonsound() const { return buttonSound_; }
    std::vector<ButtonSound>* mutable_buttonsound() { return &buttonSound_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ButtonSound> buttonSound_;
};

}  // namespace zt
