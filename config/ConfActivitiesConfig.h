#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfAward.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Activity and calendar records.
namespace zt {

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class EActivityType : std::int32_t {
    ChiYanDongKu = 1,
    TianMoDaoTaoFa = 2,
    JuQingChongWen = 3,
    TuMoLing = 4,
    GotoNPC = 5,
    EnterDungeon = 6,
    SwitchScene = 7,
    Cangbaotu = 8,
};
// Member name, or the number for a value without a member.
std::string EActivityTypeName(std::int32_t value);

// Nested row (held by ConfActivitiesConfig.setting).
class ConfActSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfActSetting, ConfRecord)
public:
    std::int32_t win_audio_id() const { return winAudioId_; }
    void set_win_audio_id(std::int32_t v) { winAudioId_ = v; }
    std::int32_t lose_audio_id() const { return loseAudioId_; }
    void set_lose_audio_id(std::int32_t v) { loseAudioId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t winAudioId_ = 0;
    std::int32_t loseAudioId_ = 0;
};

// Nested row (element of ConfActivitiesConfig.category; also held by team and guild).
class ConfActivityCategory : public ConfRecord {
    ZT_CONF_RECORD(ConfActivityCategory, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& select_sprite() const { return selectSprite_; }
    void set_select_sprite(std::string v) { selectSprite_ = std::move(v); }
    const std::string& default_sprite() const { return defaultSprite_; }
    void set_default_sprite(std::string v) { defaultSprite_ = std::move(v); }
    const std::vector<std::int32_t>& activity_id() const { return activityId_; }
    std::vector<std::int32_t>* mutable_activity_id() { return &activityId_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string name_;
    LocalizedText nameText_;
    std::string selectSprite_;
    std::string defaultSprite_;
    std::vector<std::int32_t> activityId_;
};

// Nested row (element of ConfActDungeon.dungeon_list).
class ConfDungeonItem : public ConfRecord {
    ZT_CONF_RECORD(ConfDungeonItem, ConfRecord)
public:
    std::int32_t dungeon_id() const { return dungeonId_; }
    void set_dungeon_id(std::int32_t v) { dungeonId_ = v; }
    const std::string& dungeon_name() const { return dungeonName_; }
    void set_dungeon_name(std::string v) { dungeonName_ = std::move(v); }
    std::int32_t join_lv() const { return joinLv_; }
    void set_join_lv(std::int32_t v) { joinLv_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t dungeonId_ = 0;
    std::string dungeonName_;
    std::int32_t joinLv_ = 0;
};

// Nested row (held by ConfActivityInfo.act_dungeon).
class ConfActDungeon : public ConfRecord {
    ZT_CONF_RECORD(ConfActDungeon, ConfRecord)
public:
    const std::string& _dungeon_name() const { return dungeonName_; }
    void set__dungeon_name(std::string v) { dungeonName_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string dungeon_name() const { return dungeonNameText_.Get(dungeonName_); }
    void set_dungeon_name(std::string v) { dungeonName_ = std::move(v); }
    const std::vector<ConfDungeonItem>& dungeon_list() const { return dungeonList_; }
    std::vector<ConfDungeonItem>* mutable_dungeon_list() { return &dungeonList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string dungeonName_;
    LocalizedText dungeonNameText_;
    std::vector<ConfDungeonItem> dungeonList_;
};

// Nested row (held by ConfActivityInfo.act_npc).
class ConfActNpc : public ConfRecord {
    ZT_CONF_RECORD(ConfActNpc, ConfRecord)
public:
    std::int32_t scene_id() const { return sceneId_; }
    void set_scene_id(std::int32_t v) { sceneId_ = v; }
    std::int32_t npc_id() const { return npcId_; }
    void set_npc_id(std::int32_t v) { npcId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t sceneId_ = 0;
    std::int32_t npcId_ = 0;
};

// Nested row (held by ConfActivityInfo.award).
class ConfActProp : public ConfRecord {
    ZT_CONF_RECORD(ConfActProp, ConfRecord)
public:
    const std::string& props() const { return props_; }
    void set_props(std::string v) { props_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string props_;
};

// Nested row (element of ConfActivitiesConfig.activity). Tags 21, 23 and 29 carry no field.
class ConfActivityInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfActivityInfo, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& _tag() const { return tag_; }
    void set__tag(std::string v) { tag_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string tag() const { return tagText_.Get(tag_); }
    void set_tag(std::string v) { tag_ = std::move(v); }
    const std::string& _content_desc() const { return contentDesc_; }
    void set__content_desc(std::string v) { contentDesc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string content_desc() const { return contentDescText_.Get(contentDesc_); }
    void set_content_desc(std::string v) { contentDesc_ = std::move(v); }
    const std::string& _method_desc() const { return methodDesc_; }
    void set__method_desc(std::string v) { methodDesc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string method_desc() const { return methodDescText_.Get(methodDesc_); }
    void set_method_desc(std::string v) { methodDesc_ = std::move(v); }
    const std::string& _time_desc() const { return timeDesc_; }
    void set__time_desc(std::string v) { timeDesc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string time_desc() const { return timeDescText_.Get(timeDesc_); }
    void set_time_desc(std::string v) { timeDesc_ = std::move(v); }
    const std::string& iconspr() const { return iconSpr_; }
    void set_iconspr(std::string v) { iconSpr_ = std::move(v); }
    const std::string& cornerspr() const { return cornerSpr_; }
    void set_cornerspr(std::string v) { cornerSpr_ = std::move(v); }
    std::int32_t rule_desc() const { return ruleDesc_; }
    void set_rule_desc(std::int32_t v) { ruleDesc_ = v; }
    const std::string& _time_brief() const { return timeBrief_; }
    void set__time_brief(std::string v) { timeBrief_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string time_brief() const { return timeBriefText_.Get(timeBrief_); }
    void set_time_brief(std::string v) { timeBrief_ = std::move(v); }
    std::int32_t open_level() const { return openLevel_; }
    void set_open_level(std::int32_t v) { openLevel_ = v; }
    std::int32_t weight() const { return weight_; }
    void set_weight(std::int32_t v) { weight_ = v; }
    bool has_time_limit() const { return hasTimeLimit_; }
    void set_has_time_limit(bool v) { hasTimeLimit_ = v; }
    std::int32_t buy_times() const { return buyTimes_; }
    void set_buy_times(std::int32_t v) { buyTimes_ = v; }
    std::int32_t join_times() const { return joinTimes_; }
    void set_join_times(std::int32_t v) { joinTimes_ = v; }
    std::int32_t huoyuedu() const { return huoyuedu_; }
    void set_huoyuedu(std::int32_t v) { huoyuedu_ = v; }
    const std::string& consume() const { return consume_; }
    void set_consume(std::string v) { consume_ = std::move(v); }
    // Null when the row carries none.
    const ConfActDungeon* act_dungeon() const { return actDungeon_ ? &*actDungeon_ : nullptr; }
    bool has_act_dungeon() const { return actDungeon_.has_value(); }
    ConfActDungeon* mutable_act_dungeon() {
        if (!actDungeon_) actDungeon_.emplace();
        return &*actDungeon_;
    }
    const std::string& cost() const { return cost_; }
    void set_cost(std::string v) { cost_ = std::move(v); }
    // Null when the row carries none.
    const ConfActProp* award() const { return award_ ? &*award_ : nullptr; }
    bool has_award() const { return award_.has_value(); }
    ConfActProp* mutable_award() {
        if (!award_) award_.emplace();
        return &*award_;
    }
    const std::string& act_event() const { return actEvent_; }
    void set_act_event(std::string v) { actEvent_ = std::move(v); }
    const std::string& track_info() const { return trackInfo_; }
    void set_track_info(std::string v) { trackInfo_ = std::move(v); }
    // Null when the row carries none.
    const ConfActNpc* act_npc() const { return actNpc_ ? &*actNpc_ : nullptr; }
    bool has_act_npc() const { return actNpc_.has_value(); }
    ConfActNpc* mutable_act_npc() {
        if (!actNpc_) actNpc_.emplace();
        return &*actNpc_;
    }
    const std::string& _product() const { return product_; }
    void set__product(std::string v) { product_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string product() const { return productText_.Get(product_); }
    void set_product(std::string v) { product_ = std::move(v); }
    std::int32_t activity_type() const { return activityType_; }
    void set_activity_type(std::int32_t v) { activityType_ = v; }
    // Typed view; the stored number may name no member.
    EActivityType activity_type_enum() const { return static_cast<EActivityType>(activityType_); }
    const std::vector<ConfTimeSpace>& time_space() const { return timeSpace_; }
    std::vector<ConfTimeSpace>* mutable_time_space() { return &timeSpace_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string name_;
    LocalizedText nameText_;
    std::string tag_;
    LocalizedText tagText_;
    std::string contentDesc_;
    LocalizedText contentDescText_;
    std::string methodDesc_;
    LocalizedText methodDescText_;
    std::string timeDesc_;
    LocalizedText timeDescText_;
    std::string iconSpr_;
    std::string cornerSpr_;
    std::int32_t ruleDesc_ = 0;
    std::string timeBrief_;
    LocalizedText timeBriefText_;
    std::int32_t openLevel_ = 0;
    std::int32_t weight_ = 0;
    bool hasTimeLimit_ = false;
    std::int32_t buyTimes_ = 0;
    std::int32_t joinTimes_ = 0;
    std::int32_t huoyuedu_ = 0;
    std::string consume_;
    std::optional<ConfActDungeon> actDungeon_;
    std::string cost_;
    std::optional<ConfActProp> award_;
    std::string actEvent_;
    std::string trackInfo_;
    std::optional<ConfActNpc> actNpc_;
    std::string product_;
    LocalizedText productText_;
    std::int32_t activityType_ = 0;
    std::vector<ConfTimeSpace> timeSpace_;
};

// Nested row (element of ConfActivityPush.item).
class ConfActivityPushItem : public ConfRecord {
    ZT_CONF_RECORD(ConfActivityPushItem, ConfRecord)
public:
    std::int32_t activity_id() const { return activityId_; }
    void set_activity_id(std::int32_t v) { activityId_ = v; }
    bool pop_push() const { return popPush_; }
    void set_pop_push(bool v) { popPush_ = v; }
    std::int32_t msg_code() const { return msgCode_; }
    void set_msg_code(std::int32_t v) { msgCode_ = v; }
    std::int32_t func_id() const { return funcId_; }
    void set_func_id(std::int32_t v) { funcId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t activityId_ = 0;
    bool popPush_ = false;
    std::int32_t msgCode_ = 0;
    std::int32_t funcId_ = 0;
};

// Nested row (held by ConfActivitiesConfig.push).
class ConfActivityPush : public ConfRecord {
    ZT_CONF_RECORD(ConfActivityPush, ConfRecord)
public:
    const std::vector<ConfActivityPushItem>& item() const { return item_; }
    std::vector<ConfActivityPushItem>* mutable_item() { return &item_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfActivityPushItem> item_;
};

// Nested row (element of ConfActivitiesConfig.huoyuedu).
class ConfLivenessReward : public ConfRecord {
    ZT_CONF_RECORD(ConfLivenessReward, ConfRecord)
public:
    std::int32_t value() const { return value_; }
    void set_value(std::int32_t v) { value_ = v; }
    const std::string& reward() const { return reward_; }
    void set_reward(std::string v) { reward_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t value_ = 0;
    std::string reward_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfActivitiesConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfActivitiesConfig, PBEntityXml)
public:
    const std::vector<ConfLivenessReward>& huoyuedu() const { return huoyuedu_; }
    std::vector<ConfLivenessReward>* mutable_huoyuedu() { return &huoyuedu_; }
    std::int32_t max_liveness_value() const { return maxLivenessValue_; }
    void set_max_liveness_value(std::int32_t v) { maxLivenessValue_ = v; }
    const std::vector<ConfActivityCategory>& category() const { return category_; }
    std::vector<ConfActivityCategory>* mutable_category() { return &category_; }
    // Null when the row carries none.
    const ConfActivityCategory* team() const { return team_ ? &*team_ : nullptr; }
    bool has_team() const { return team_.has_value(); }
    ConfActivityCategory* mutable_team() {
        if (!team_) team_.emplace();
        return &*team_;
    }
    // Null when the row carries none.
    const ConfActivityCategory* guild() const { return guild_ ? &*guild_ : nullptr; }
    bool has_guild() const { return guild_.has_value(); }
    ConfActivityCategory* mutable_guild() {
        if (!guild_) guild_.emplace();
        return &*guild_;
    }
    const std::vector<ConfActivityInfo>& activity() const { return activity_; }
    std::vector<ConfActivityInfo>* mutable_activity() { return &activity_; }
    // Null when the row carries none.
    const ConfActivityPush* push() const { return push_ ? &*push_ : nullptr; }
    bool has_push() const { return push_.has_value(); }
    ConfActivityPush* mutable_push() {
        if (!push_) push_.emplace();
        return &*push_;
    }
    // Null when the row carries none.
    const ConfActSetting* setting() const { return setting_ ? &*setting_ : nullptr; }
    bool has_setting() const { return setting_.has_value(); }
    ConfActSetting* mutable_setting() {
        if (!setting_) setting_.emplace();
        return &*setting_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfLivenessReward> huoyuedu_;
    std::int32_t maxLivenessValue_ = 0;
    std::vector<ConfActivityCategory> category_;
    std::optional<ConfActivityCategory> team_;
    std::optional<ConfActivityCategory> guild_;
    std::vector<ConfActivityInfo> activity_;
    std::optional<ConfActivityPush> push_;
    std::optional<ConfActSetting> setting_;
};

// Nested row (element of ConfCalendarDay.calendar_item).
class ConfCalendarItem : public ConfRecord {
    ZT_CONF_RECORD(ConfCalendarItem, ConfRecord)
public:
    std::int32_t index() const { return index_; }
    void set_index(std::int32_t v) { index_ = v; }
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& time() const { return time_; }
    void set_time(std::string v) { time_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t index_ = 0;
    std::int32_t id_ = 0;
    std::string name_;
    LocalizedText nameText_;
    std::string time_;
};

// Nested row (element of ConfActivityCalendar.week).
class ConfCalendarDay : public ConfRecord {
    ZT_CONF_RECORD(ConfCalendarDay, ConfRecord)
public:
    const std::vector<ConfCalendarItem>& calendar_item() const { return calendarItem_; }
    std::vector<ConfCalendarItem>* mutable_calendar_item() { return &calendarItem_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfCalendarItem> calendarItem_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfActivityCalendar : public PBEntityXml {
    ZT_CONF_RECORD(ConfActivityCalendar, PBEntityXml)
public:
    const std::vector<ConfCalendarDay>& week() const { return week_; }
    std::vector<ConfCalendarDay>* mutable_week() { return &week_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfCalendarDay> week_;
};

}  // namespace zt
