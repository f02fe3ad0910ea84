#include "config/ConfClientSetting.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfBroadcastSetting, "ConfBroadcastSetting")

bool ConfBroadcastSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadFloat(durationTime_);
    case 2: return f.ReadInt32(fixedLength_);
    default: return Super::MergeField(f);
    }
}

void ConfBroadcastSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "duration_time", fmt::format("{}", durationTime_));
    AppendField(out, "fixed_length", std::to_string(fixedLength_));
}

ZT_CONF_RECORD_CLASS(ConfCameraSetting, "ConfCameraSetting")

bool ConfCameraSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendInt32s(unlockFsmState_);
    default: return Super::MergeField(f);
    }
}

void ConfCameraSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "unlockFsmState", list2string(unlockFsmState_, [](std::int32_t e) { return std::to_string(e); }));
}

ZT_CONF_RECORD_CLASS(ConfChatSetting, "ConfChatSetting")

bool ConfChatSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(chatMaxLimit_);
    case 2: return f.ReadInt32(noticeMaxLimit_);
    case 3: return f.AppendInt32s(battleScene_);
    default: return Super::MergeField(f);
    }
}

void ConfChatSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "chat_max_limit", std::to_string(chatMaxLimit_));
    AppendField(out, "notice_max_limit", std::to_string(noticeMaxLimit_));
    AppendField(out, "battle_scene", list2string(battleScene_, [](std::int32_t e) { return std::to_string(e); }));
}

ZT_CONF_RECORD_CLASS(ConfClientNpcSetting, "ConfClientNpcSetting")

bool ConfClientNpcSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadFloat(mFollowMinRange_);
    case 2: return f.ReadFloat(mFollowMidRange_);
    case 3: return f.ReadFloat(mFollowMaxRange_);
    default: return Super::MergeField(f);
    }
}

void ConfClientNpcSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "m_FollowMinRange", fmt::format("{}", mFollowMinRange_));
    AppendField(out, "m_FollowMidRange", fmt::format("{}", mFollowMidRange_));
    AppendField(out, "m_FollowMaxRange", fmt::format("{}", mFollowMaxRange_));
}

ZT_CONF_RECORD_CLASS(ConfCommonSetting, "ConfCommonSetting")

bool ConfCommonSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(levelupFxId_);
    default: return Super::MergeField(f);
    }
}

void ConfCommonSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "levelup_fx_id", std::to_string(levelupFxId_));
}

ZT_CONF_RECORD_CLASS(ConfDropSetting, "ConfDropSetting")

bool ConfDropSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadFloat(acceleratedSpeed_);
    case 2: return f.ReadFloat(heightMin_);
    case 3: return f.ReadFloat(heightMax_);
    case 4: return f.ReadFloat(frequencyRotation_);
    default: return Super::MergeField(f);
    }
}

void ConfDropSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "accelerated_speed", fmt::format("{}", acceleratedSpeed_));
    AppendField(out, "height_min", fmt::format("{}", heightMin_));
    AppendField(out, "height_max", fmt::format("{}", heightMax_));
    AppendField(out, "frequency_rotation", fmt::format("{}", frequencyRotation_));
}

ZT_CONF_RECORD_CLASS(ConfFriendsSetting, "ConfFriendsSetting")

bool ConfFriendsSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(maxFriendsCount_);
    case 2: return f.ReadInt32(maxBlacklistCount_);
    default: return Super::MergeField(f);
    }
}

void ConfFriendsSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "maxFriendsCount", std::to_string(maxFriendsCount_));
    AppendField(out, "maxBlacklistCount", std::to_string(maxBlacklistCount_));
}

ZT_CONF_RECORD_CLASS(ConfLevelUpSetting, "ConfLevelUpSetting")

bool ConfLevelUpSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendString(propertyPhysicalShow_);
    case 2: return f.AppendString(propertyMagicShow_);
    default: return Super::MergeField(f);
    }
}

void ConfLevelUpSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "property_physicalShow", list2string(propertyPhysicalShow_, [](const std::string& e) { return e; }));
    AppendField(out, "property_magicShow", list2string(propertyMagicShow_, [](const std::string& e) { return e; }));
}

ZT_CONF_RECORD_CLASS(ConfMapSetting, "ConfMapSetting")

bool ConfMapSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadFloat(limitDistance_);
    case 2: return f.ReadString(weakPowerStyle_);
    case 3: return f.ReadString(strongPowerStyle_);
    case 4: return f.ReadString(equalPowerStyle_);
    default: return Super::MergeField(f);
    }
}

void ConfMapSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "limit_distance", fmt::format("{}", limitDistance_));
    AppendField(out, "weak_power_style", weakPowerStyle_);
    AppendField(out, "strong_power_style", strongPowerStyle_);
    AppendField(out, "equal_power_style", equalPowerStyle_);
}

ZT_CONF_RECORD_CLASS(ConfMountSetting, "ConfMountSetting")

bool ConfMountSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(showMountFxId_);
    case 2: return f.ReadInt32(hideMountFxId_);
    case 3: return f.ReadFloat(autoMountDis_);
    default: return Super::MergeField(f);
    }
}

void ConfMountSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "showMountFxId", std::to_string(showMountFxId_));
    AppendField(out, "hideMountFxId", std::to_string(hideMountFxId_));
    AppendField(out, "autoMountDis", fmt::format("{}", autoMountDis_));
}

ZT_CONF_RECORD_CLASS(ConfClientSetting, "ConfClientSetting", &ConfDropSetting::StaticClass(), &ConfChatSetting::StaticClass(), &ConfTaskSetting::StaticClass(), &ConfMountSetting::StaticClass(), &ConfCameraSetting::StaticClass(), &ConfStaticSetting::StaticClass(), &ConfClientNpcSetting::StaticClass(), &ConfLevelUpSetting::StaticClass(), &ConfFriendsSetting::StaticClass(), &ConfCurrencyExchangeSetting::StaticClass(), &ConfStoryInstanceSetting::StaticClass(), &ConfMapSetting::StaticClass(), &ConfTeamSetting::StaticClass(), &ConfSettleSetting::StaticClass(), &ConfFashionSetting::StaticClass(), &ConfShopSetting::StaticClass(), &ConfRoleSetting::StaticClass(), &ConfAwardSetting::StaticClass(), &ConfHugSetting::StaticClass(), &ConfEquipPromoteSetting::StaticClass(), &ConfAvatarSetting::StaticClass(), &ConfBroadcastSetting::StaticClass(), &ConfHeadInfoSetting::StaticClass(), &ConfCommonSetting::StaticClass(), &ConfSoundSetting::StaticClass(), &ConfEquipSetting::StaticClass())

bool ConfClientSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(dropSetting_);
    case 12: return f.ReadMessage(chatSetting_);
    case 13: return f.ReadMessage(taskSetting_);
    case 14: return f.ReadMessage(mountSetting_);
    case 15: return f.ReadMessage(cameraSetting_);
    case 16: return f.ReadMessage(staticSetting_);
    case 17: return f.ReadMessage(clientNpcSetting_);
    case 18: return f.ReadMessage(levelupSetting_);
    case 19: return f.ReadMessage(friendsSetting_);
    case 20: return f.ReadMessage(currencySetting_);
    case 21: return f.ReadMessage(storyInstanceSetting_);
    case 22: return f.ReadMessage(mapSetting_);
    case 23: return f.ReadMessage(teamSetting_);
    case 24: return f.ReadMessage(settleSetting_);
    case 25: return f.ReadMessage(fashionSetting_);
    case 26: return f.ReadMessage(shopSetting_);
    case 27: return f.ReadMessage(roleSetting_);
    case 28: return f.ReadMessage(awardSetting_);
    case 29: return f.ReadMessage(hugSetting_);
    case 30: return f.ReadMessage(equipPromoteSetting_);
    case 31: return f.ReadMessage(avatarSetting_);
    case 32: return f.ReadMessage(broadcastSetting_);
    case 33: return f.ReadMessage(headInfoSetting_);
    case 34: return f.ReadMessage(commonSetting_);
    case 35: return f.ReadMessage(soundSetting_);
    case 36: return f.ReadMessage(equipSetting_);
    default: return Super::MergeField(f);
    }
}

void ConfClientSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "drop_setting", dropSetting_ ? dropSetting_->ToString() : std::string());
    AppendField(out, "chat_setting", chatSetting_ ? chatSetting_->ToString() : std::string());
    AppendField(out, "task_setting", taskSetting_ ? taskSetting_->ToString() : std::string());
    AppendField(out, "mount_setting", mountSetting_ ? mountSetting_->ToString() : std::string());
    AppendField(out, "camera_setting", cameraSetting_ ? cameraSetting_->ToString() : std::string());
    AppendField(out, "static_setting", staticSetting_ ? staticSetting_->ToString() : std::string());
    AppendField(out, "clientNpc_setting", clientNpcSetting_ ? clientNpcSetting_->ToString() : std::string());
    AppendField(out, "levelup_setting", levelupSetting_ ? levelupSetting_->ToString() : std::string());
    AppendField(out, "friends_setting", friendsSetting_ ? friendsSetting_->ToString() : std::string());
    AppendField(out, "currency_setting", currencySetting_ ? currencySetting_->ToString() : std::string());
    AppendField(out, "story_instance_setting", storyInstanceSetting_ ? storyInstanceSetting_->ToString() : std::string());
    AppendField(out, "map_setting", mapSetting_ ? mapSetting_->ToString() : std::string());
    AppendField(out, "team_setting", teamSetting_ ? teamSetting_->ToString() : std::string());
    AppendField(out, "settle_setting", settleSetting_ ? settleSetting_->ToString() : std::string());
    AppendField(out, "fashion_setting", fashionSetting_ ? fashionSetting_->ToString() : std::string());
    AppendField(out, "shop_setting", shopSetting_ ? shopSetting_->ToString() : std::string());
    AppendField(out, "role_setting", roleSetting_ ? roleSetting_->ToString() : std::string());
    AppendField(out, "award_setting", awardSetting_ ? awardSetting_->ToString() : std::string());
    AppendField(out, "hug_setting", hugSetting_ ? hugSetting_->ToString() : std::string());
    AppendField(out, "equip_promote_setting", equipPromoteSetting_ ? equipPromoteSetting_->ToString() : std::string());
    AppendField(out, "avatar_setting", avatarSetting_ ? avatarSetting_->ToString() : std::string());
    AppendField(out, "broadcast_setting", broadcastSetting_ ? broadcastSetting_->ToString() : std::string());
    AppendField(out, "headInfo_setting", headInfoSetting_ ? headInfoSetting_->ToString() : std::string());
    AppendField(out, "common_setting", commonSetting_ ? commonSetting_->ToString() : std::string());
    AppendField(out, "sound_setting", soundSetting_ ? soundSetting_->ToString() : std::string());
    AppendField(out, "equip_setting", equipSetting_ ? equipSetting_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ButtonSound, "ButtonSound")

bool ButtonSound::MergeField(const WireField& f) {
    switch (f.number) {
    case 2: return f.ReadString(url_);
    case 3: return f.ReadInt32(soundId_);
    default: return Super::MergeField(f);
    }
}

void ButtonSound::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "url", url_);
    AppendField(out, "soundId", std::to_string(soundId_));
}

ZT_CONF_RECORD_CLASS(ConfButtonSounds, "ConfButtonSounds", &ButtonSound::StaticClass())

bool ConfButtonSounds::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(buttonSound_);
    default: return Super::MergeField(f);
    }
}

void ConfButtonSounds::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "buttonSound", list2string(buttonSound_, [](const ButtonSound& e) { return e.ToString(); }));
}

}  // namespace zt
