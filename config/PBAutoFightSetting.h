/*
 * Holds settings records that are plain data: scalar values with getters and setters, strings and
 * a few lists of nested records. Each class derives from ConfRecord and plugs into it through two
 * protected overrides, MergeField to take in one wire field at a time and AppendFields to write
 * the values out as text. Numbers start at 0, flags at false and strings empty, with no presence
 * flag beside them, so a field that was never read looks the same as one stored with its default.
 * Setters store what they are given without range checks, so limits are up to the calling code.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Auto-fight and client sub-setting records.
namespace zt {

// configuration enumeration (Part 8. Fields of this type are stored as int32 so any stored value survives.
enum class EConfShopType : std::int32_t {
    // Members run from 1 to 18 without a gap and none has the value 0. A record whose shop type
    // was never set holds 0, so code that switches on this type needs a default branch for 0 as
    // well as for numbers above 18.
    Market_Recommend = 1,
    Market_EquipMent = 2,
    Market_Gem = 3,
    Market_Pet = 4,
    Market_View = 5,
    Market_Other = 6,
    Market_Test = 7,
    Silver_Shop = 8,
    Guild_Shop = 9,
    Camp_Shop = 10,
    Honour_Shop = 11,
    Exchange_RedEquip = 12,
    Exchange_Strength = 13,
    Exchange_Pet = 14,
    Exchange_Other = 15,
    ShiLian_Shop = 16,
    NPC_Normal = 17,
    Charge = 18,
};
// Member name, or the number for a value without a member.
std::string EConfShopTypeName(std::int32_t value);

// Nested row (element of the list buttonInfoList of PBAutoFightSetting).
class PBAutoFightButtonInfo : public ConfRecord {
    // The second argument repeats the base from the class line, so change both together if the
    // base ever changes.
    ZT_CONF_RECORD(PBAutoFightButtonInfo, ConfRecord)
public:
    std::int32_t skill_id() const { return skillId_; }
    void set_skill_id(std::int32_t v) { skillId_ = v; }
    // Selection is a flag of its own beside the skill id. Clearing it leaves skill_id and castrank
    // as they were, so a deselected button can be selected again without losing its skill or rank.
    bool isselect() const { return isSelect_; }
    void set_isselect(bool v) { isSelect_ = v; }
    std::int32_t castrank() const { return castRank_; }
    void set_castrank(std::int32_t v) { castRank_ = v; }

protected:
    // Both overrides are protected, so outside code does not feed single fields to a record; it
    // goes through the public interface of the base. A new field needs a member here and handling
    // in both overrides, or it will be loaded without being printed, or the reverse.
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t skillId_ = 0;
    bool isSelect_ = false;
    // Starts at 0, so buttons that carry no rank all compare equal. Code that sorts by it needs a
    // stable sort or a second key if the list order is to survive ties.
    std::int32_t castRank_ = 0;
};

// Nested row (field autoFight of PBFightSettingConfig).
class PBAutoFightSetting : public ConfRecord {
    ZT_CONF_RECORD(PBAutoFightSetting, ConfRecord)
public:
    // usemedicine and autousemedicine are two separate stored flags. Setting one never changes the
    // other, so code that depends on both has to read both.
    bool usemedicine() const { return useMedicine_; }
    void set_usemedicine(bool v) { useMedicine_ = v; }
    bool autorevive() const { return autoRevive_; }
    void set_autorevive(bool v) { autoRevive_ = v; }
    // Both ranges are floats and start at 0. Nothing ties them together here: a follow range
    // smaller than the attack range is stored as it is.
    float attackrange() const { return attackRange_; }
    void set_attackrange(float v) { attackRange_ = v; }
    float followrange() const { return followRange_; }
    void set_followrange(float v) { followRange_ = v; }
    bool autousemedicine() const { return autoUseMedicine_; }
    void set_autousemedicine(bool v) { autoUseMedicine_ = v; }
    // The number is kept apart from the flags, so switching autousemedicine off and on again
    // brings back the same value. The pet has its own flag and number further down, and neither
    // pair affects the other.
    std::int32_t usemedicinehp() const { return useMedicineHp_; }
    void set_usemedicinehp(std::int32_t v) { useMedicineHp_ = v; }
    const std::vector<PBAutoFightButtonInfo>& buttoninfolist() const { return buttonInfoList_; }
    // Points at the record's own vector, so it is never null and must not be deleted or used after
    // the record is gone. Adding buttons through it may move the elements, which invalidates
    // references taken earlier from buttoninfolist().
    std::vector<PBAutoFightButtonInfo>* mutable_buttoninfolist() { return &buttonInfoList_; }
    bool autousemedicinepet() const { return autoUseMedicinePet_; }
    void set_autousemedicinepet(bool v) { autoUseMedicinePet_ = v; }
    std::int32_t usemedicinehppet() const { return useMedicineHpPet_; }
    void set_usemedicinehppet(std::int32_t v) { useMedicineHpPet_ = v; }
    bool autocatchpet() const { return autoCatchPet_; }
    void set_autocatchpet(bool v) { autoCatchPet_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    bool useMedicine_ = false;
    bool autoRevive_ = false;
    float attackRange_ = 0;
    float followRange_ = 0;
    bool autoUseMedicine_ = false;
    std::int32_t useMedicineHp_ = 0;
    // Buttons are held by value, so copying the setting copies the whole list and edits to the
    // copy leave the source alone. Vector order is the only order kept here; duplicates of one
    // skill id are possible.
    std::vector<PBAutoFightButtonInfo> buttonInfoList_;
    bool autoUseMedicinePet_ = false;
    std::int32_t useMedicineHpPet_ = 0;
    bool autoCatchPet_ = false;
};

// Nested row (field task_setting of ConfClientSetting). Tags 13 and 14 do not occur; the declaration order differs from the tag order. Every reference field is a string: the _style fields and loop_progress are composite format strings with numbered placeholders, the _sprite fields sprite names.
class ConfTaskSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfTaskSetting, ConfRecord)
public:
    // The string getters return a reference into the record. Copy the text if it must outlive the
    // record or a later call to the matching setter.
    const std::string& acceptable_style() const { return acceptableStyle_; }
    // Taken by value and then moved in: a temporary or a moved argument reaches the member without
    // copying its text, while a named string passed normally is copied once and stays intact for
    // the caller.
    void set_acceptable_style(std::string v) { acceptableStyle_ = std::move(v); }
    const std::string& accepted_style() const { return acceptedStyle_; }
    void set_accepted_style(std::string v) { acceptedStyle_ = std::move(v); }
    const std::string& completed_style() const { return completedStyle_; }
    void set_completed_style(std::string v) { completedStyle_ = std::move(v); }
    const std::string& default_style() const { return defaultStyle_; }
    void set_default_style(std::string v) { defaultStyle_ = std::move(v); }
    const std::string& main_task_style() const { return mainTaskStyle_; }
    void set_main_task_style(std::string v) { mainTaskStyle_ = std::move(v); }
    const std::string& branch_task_style() const { return branchTaskStyle_; }
    void set_branch_task_style(std::string v) { branchTaskStyle_ = std::move(v); }
    const std::string& daily_task_style() const { return dailyTaskStyle_; }
    void set_daily_task_style(std::string v) { dailyTaskStyle_ = std::move(v); }
    const std::string& loop_progress() const { return loopProgress_; }
    void set_loop_progress(std::string v) { loopProgress_ = std::move(v); }
    const std::string& main_sprite() const { return mainSprite_; }
    void set_main_sprite(std::string v) { mainSprite_ = std::move(v); }
    const std::string& branch_sprite() const { return branchSprite_; }
    void set_branch_sprite(std::string v) { branchSprite_ = std::move(v); }
    const std::string& daily_sprite() const { return dailySprite_; }
    void set_daily_sprite(std::string v) { dailySprite_ = std::move(v); }
    const std::string& fraction_sprite() const { return fractionSprite_; }
    void set_fraction_sprite(std::string v) { fractionSprite_ = std::move(v); }
    const std::string& camp_sprite() const { return campSprite_; }
    void set_camp_sprite(std::string v) { campSprite_ = std::move(v); }
    const std::string& shimen_sprite() const { return shimenSprite_; }
    void set_shimen_sprite(std::string v) { shimenSprite_ = std::move(v); }
    const std::string& loop_sprite() const { return loopSprite_; }
    void set_loop_sprite(std::string v) { loopSprite_ = std::move(v); }
    const std::string& qiyu_sprite() const { return qiyuSprite_; }
    void set_qiyu_sprite(std::string v) { qiyuSprite_ = std::move(v); }
    const std::string& tupo_sprite() const { return tupoSprite_; }
    void set_tupo_sprite(std::string v) { tupoSprite_ = std::move(v); }
    const std::string& task_item_style() const { return taskItemStyle_; }
    void set_task_item_style(std::string v) { taskItemStyle_ = std::move(v); }
    // Acceptable, accepted and completed are the three states with both a style and an effect id.
    // The default, main, branch and daily styles have no effect id beside them.
    std::int32_t acceptable_effectid() const { return acceptableEffectId_; }
    void set_acceptable_effectid(std::int32_t v) { acceptableEffectId_ = v; }
    std::int32_t accepted_effectid() const { return acceptedEffectId_; }
    void set_accepted_effectid(std::int32_t v) { acceptedEffectId_ = v; }
    std::int32_t completed_effectid() const { return completedEffectId_; }
    void set_completed_effectid(std::int32_t v) { completedEffectId_ = v; }

protected:
    // With this many string members of one type, a tag wired to the wrong member still compiles.
    // Match fields by tag number rather than by position, because declaration order is no guide
    // here.
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string acceptableStyle_;
    std::string acceptedStyle_;
    std::string completedStyle_;
    std::string defaultStyle_;
    std::string mainTaskStyle_;
    std::string branchTaskStyle_;
    std::string dailyTaskStyle_;
    std::string loopProgress_;
    std::string mainSprite_;
    std::string branchSprite_;
    std::string dailySprite_;
    std::string fractionSprite_;
    std::string campSprite_;
    std::string shimenSprite_;
    std::string loopSprite_;
    std::string qiyuSprite_;
    std::string tupoSprite_;
    std::string taskItemStyle_;
    // The ids need explicit initialisers, since a bare int32 member would start with an
    // indeterminate value; the strings above start empty by themselves.
    std::int32_t acceptableEffectId_ = 0;
    std::int32_t acceptedEffectId_ = 0;
    std::int32_t completedEffectId_ = 0;
};

// Nested row (field static_setting of ConfClientSetting).
class ConfStaticSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfStaticSetting, ConfRecord)
public:
    // A plain number with 0 as its unset state. The record does not check that the id refers to
    // anything, so a lookup with it must cope with a miss.
    std::int32_t pickup_afsid() const { return pickupAfsid_; }
    void set_pickup_afsid(std::int32_t v) { pickupAfsid_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t pickupAfsid_ = 0;
};

// Nested row (field story_instance_setting of ConfClientSetting). Countdowns of the revive panel inside story instances, in seconds.
class ConfStoryInstanceSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfStoryInstanceSetting, ConfRecord)
public:
    // The three times are independent and are not checked against each other. An entrance_enable
    // of 5 with an entrance_click of 3 is stored unchanged, although the second would then run out
    // first if both started together.
    std::int32_t entrance_enable() const { return entranceEnable_; }
    void set_entrance_enable(std::int32_t v) { entranceEnable_ = v; }
    std::int32_t entrance_click() const { return entranceClick_; }
    void set_entrance_click(std::int32_t v) { entranceClick_ = v; }
    std::int32_t town_click() const { return townClick_; }
    void set_town_click(std::int32_t v) { townClick_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // 0 covers both a missing field and a countdown of zero seconds, and the record offers no way
    // to tell the two apart.
    std::int32_t entranceEnable_ = 0;
    std::int32_t entranceClick_ = 0;
    std::int32_t townClick_ = 0;
};

// Nested row (field team_setting of ConfClientSetting).
class ConfTeamSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfTeamSetting, ConfRecord)
public:
    // Starts at 0, not at a usable team size. Code that compares a member count with it before the
    // settings are loaded would find even an empty team full, since 0 >= 0 holds.
    std::int32_t team_player_max_num() const { return teamPlayerMaxNum_; }
    void set_team_player_max_num(std::int32_t v) { teamPlayerMaxNum_ = v; }
    const std::string& team_hud_conf_name() const { return teamHudConfName_; }
    void set_team_hud_conf_name(std::string v) { teamHudConfName_ = std::move(v); }
    // The team times are floats, so a value such as 1.5 keeps its fraction, unlike the int32
    // countdowns in ConfSettleSetting.
    float team_remind_time() const { return teamRemindTime_; }
    void set_team_remind_time(float v) { teamRemindTime_ = v; }
    float team_follow_countdown() const { return teamFollowCountdown_; }
    void set_team_follow_countdown(float v) { teamFollowCountdown_ = v; }
    float team_applycaptain_countdown() const { return teamApplycaptainCountdown_; }
    void set_team_applycaptain_countdown(float v) { teamApplycaptainCountdown_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t teamPlayerMaxNum_ = 0;
    // Holds a name only; the configuration it refers to is neither loaded nor owned by this
    // record. Empty means that no name was set.
    std::string teamHudConfName_;
    float teamRemindTime_ = 0;
    float teamFollowCountdown_ = 0;
    float teamApplycaptainCountdown_ = 0;
};

// Nested row (field settle_setting of ConfClientSetting).
class ConfSettleSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfSettleSetting, ConfRecord)
public:
    // Win and lose have separate int32 countdowns. Passing a float to either setter drops the
    // fraction by implicit conversion: 2.5 is stored as 2.
    std::int32_t win_countdown() const { return winCountdown_; }
    void set_win_countdown(std::int32_t v) { winCountdown_ = v; }
    std::int32_t lose_countdown() const { return loseCountdown_; }
    void set_lose_countdown(std::int32_t v) { loseCountdown_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t winCountdown_ = 0;
    std::int32_t loseCountdown_ = 0;
};

// Nested row (element of the list shops_info of ConfShopSetting).
class ConfShopInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfShopInfo, ConfRecord)
public:
    // shop_list_id and shop_id are different numbers of the same type, so swapping them compiles
    // without a word. Check which one a lookup expects.
    std::int32_t shop_list_id() const { return shopListId_; }
    void set_shop_list_id(std::int32_t v) { shopListId_ = v; }
    std::int32_t shop_id() const { return shopId_; }
    void set_shop_id(std::int32_t v) { shopId_ = v; }
    // Returns the raw key, while shop_name() returns the resolved text. Use this one for comparing
    // or copying records, as the text depends on the language data.
    const std::string& _shop_name() const { return shopName_; }
    void set__shop_name(std::string v) { shopName_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string shop_name() const { return shopNameText_.Get(shopName_); }
    // Writes the raw key, exactly like set__shop_name. It is therefore not the inverse of
    // shop_name(): passing resolved text back in would put that text where a key is expected.
    void set_shop_name(std::string v) { shopName_ = std::move(v); }
    // Raw number, kept even when it matches no member of EConfShopType. For example 18 reads as
    // Charge through shop_type_enum(), while 25 stays 25 and must be handled as unknown.
    std::int32_t shop_type() const { return shopType_; }
    void set_shop_type(std::int32_t v) { shopType_ = v; }
    // Typed view; the stored number may name no member.
    EConfShopType shop_type_enum() const { return static_cast<EConfShopType>(shopType_); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t shopListId_ = 0;
    std::int32_t shopId_ = 0;
    std::string shopName_;
    // Keeps the resolved text beside the key, so it must stay paired with shopName_ of the same
    // record.
    LocalizedText shopNameText_;
    std::int32_t shopType_ = 0;
};

// Nested row (field shop_setting of ConfClientSetting).
class ConfShopSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfShopSetting, ConfRecord)
public:
    const std::vector<ConfShopInfo>& shops_info() const { return shopsInfo_; }
    // Gives direct access to the owned list and is never null. Rows added here are stored in call
    // order, with no check for a shop_id that is already present.
    std::vector<ConfShopInfo>* mutable_shops_info() { return &shopsInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfShopInfo> shopsInfo_;
};

// Nested row (field role_setting of ConfClientSetting).
class ConfRoleSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfRoleSetting, ConfRecord)
public:
    std::int32_t city_scene_id() const { return citySceneId_; }
    void set_city_scene_id(std::int32_t v) { citySceneId_ = v; }
    // A float, whereas auto_battle_revive_time below is an int32; keep that in mind when both are
    // compared with the same clock.
    float leave_time() const { return leaveTime_; }
    void set_leave_time(float v) { leaveTime_ = v; }
    std::int32_t new_player_city_id() const { return newPlayerCityId_; }
    void set_new_player_city_id(std::int32_t v) { newPlayerCityId_ = v; }
    // Starts at 0, so a plain "level >= backnewcitylevel" test would hold for every non-negative
    // level until a value is loaded.
    std::int32_t backnewcitylevel() const { return backNewCityLevel_; }
    void set_backnewcitylevel(std::int32_t v) { backNewCityLevel_ = v; }
    std::int32_t auto_battle_revive_time() const { return autoBattleReviveTime_; }
    void set_auto_battle_revive_time(std::int32_t v) { autoBattleReviveTime_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t citySceneId_ = 0;
    float leaveTime_ = 0;
    std::int32_t newPlayerCityId_ = 0;
    std::int32_t backNewCityLevel_ = 0;
    std::int32_t autoBattleReviveTime_ = 0;
};

// Nested row (field sound_setting of ConfClientSetting).
class ConfSoundSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfSoundSetting, ConfRecord)
public:
    // One id for the whole record, with 0 as the unset state.
    std::int32_t gather_sound_id() const { return gatherSoundId_; }
    void set_gather_sound_id(std::int32_t v) { gatherSoundId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t gatherSoundId_ = 0;
};

// Nested row (element of the list data of ConfCommonProgress).
class ConfProgressData : public ConfRecord {
    ZT_CONF_RECORD(ConfProgressData, ConfRecord)
public:
    // Uniqueness of keys is not enforced by this row. A search through a list of rows has to
    // decide for itself which of two equal keys wins.
    const std::string& key() const { return key_; }
    void set_key(std::string v) { key_ = std::move(v); }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    const std::string& desc() const { return desc_; }
    void set_desc(std::string v) { desc_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // All three strings are owned copies, so a row stays valid after the data it was read from is
    // released.
    std::string key_;
    std::string icon_;
    std::string desc_;
};

}  // namespace zt
