#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Marriage records.
namespace zt::ConfRuntime {

// Opening level, marriage costs and confirmation time.
class PBMarryBaseConfig : public ConfRecord {
    ZT_CONF_RECORD(PBMarryBaseConfig, ConfRecord)
public:
    bool man_man() const { return manMan_; }
    void set_man_man(bool v) { manMan_ = v; }
    std::int32_t limit_lv() const { return limitLv_; }
    void set_limit_lv(std::int32_t v) { limitLv_ = v; }
    std::int32_t friend_point() const { return friendPoint_; }
    void set_friend_point(std::int32_t v) { friendPoint_ = v; }
    const std::string& ring_consume() const { return ringConsume_; }
    void set_ring_consume(std::string v) { ringConsume_ = std::move(v); }
    const std::string& marry_consume() const { return marryConsume_; }
    void set_marry_consume(std::string v) { marryConsume_ = std::move(v); }
    std::int32_t affirm_time_out() const { return affirmTimeOut_; }
    void set_affirm_time_out(std::int32_t v) { affirmTimeOut_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    bool manMan_ = true;
    std::int32_t limitLv_ = 30;
    std::int32_t friendPoint_ = 1000;
    std::string ringConsume_;
    std::string marryConsume_;
    std::int32_t affirmTimeOut_ = 30;
};

// Divorce costs.
class PBBreakMarryConfig : public ConfRecord {
    ZT_CONF_RECORD(PBBreakMarryConfig, ConfRecord)
public:
    const std::string& huaband_consume() const { return huabandConsume_; }
    void set_huaband_consume(std::string v) { huabandConsume_ = std::move(v); }
    const std::string& wife_consume() const { return wifeConsume_; }
    void set_wife_consume(std::string v) { wifeConsume_ = std::move(v); }
    const std::string& break_consume() const { return breakConsume_; }
    void set_break_consume(std::string v) { breakConsume_ = std::move(v); }
    float friend_point() const { return friendPoint_; }
    void set_friend_point(float v) { friendPoint_ = v; }
    const std::string& force_consume() const { return forceConsume_; }
    void set_force_consume(std::string v) { forceConsume_ = std::move(v); }
    std::int32_t force_friend_point() const { return forceFriendPoint_; }
    void set_force_friend_point(std::int32_t v) { forceFriendPoint_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string huabandConsume_;
    std::string wifeConsume_;
    std::string breakConsume_;
    float friendPoint_ = 0;
    std::string forceConsume_;
    std::int32_t forceFriendPoint_ = 0;
};

// One anniversary gift.
class PBMarryKeyDayGift : public ConfRecord {
    ZT_CONF_RECORD(PBMarryKeyDayGift, ConfRecord)
public:
    std::int32_t key_time() const { return keyTime_; }
    void set_key_time(std::int32_t v) { keyTime_ = v; }
    const std::string& keyday_drop() const { return keydayDrop_; }
    void set_keyday_drop(std::string v) { keydayDrop_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t keyTime_ = 0;
    std::string keydayDrop_;
};

// Anniversary gifts in ascending order of key_time.
class PBMarryKeyDayGiftList : public ConfRecord {
    ZT_CONF_RECORD(PBMarryKeyDayGiftList, ConfRecord)
public:
    const std::vector<PBMarryKeyDayGift>& keyday_list() const { return keydayList_; }
    std::vector<PBMarryKeyDayGift>* mutable_keyday_list() { return &keydayList_; }

    // First gift with days < key_time; null after the last one.
    const PBMarryKeyDayGift* NextKeyDay(std::int32_t days) const;
    // As NextKeyDay, but the last gift once all are passed (null only for an empty list).
    const PBMarryKeyDayGift* NextKeyDayOrLast(std::int32_t days) const;

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<PBMarryKeyDayGift> keydayList_;
};

// One intimacy gift.
class PBMarryPointGift : public ConfRecord {
    ZT_CONF_RECORD(PBMarryPointGift, ConfRecord)
public:
    std::int32_t point() const { return point_; }
    void set_point(std::int32_t v) { point_ = v; }
    const std::string& point_drop() const { return pointDrop_; }
    void set_point_drop(std::string v) { pointDrop_ = std::move(v); }
    const std::string& point_drop_wife() const { return pointDropWife_; }
    void set_point_drop_wife(std::string v) { pointDropWife_ = std::move(v); }
    const std::string& events() const { return events_; }
    void set_events(std::string v) { events_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t point_ = 0;
    std::string pointDrop_;
    std::string pointDropWife_;
    std::string events_;
};

// Intimacy gifts in ascending order of point.
class PBMarryPointGiftList : public ConfRecord {
    ZT_CONF_RECORD(PBMarryPointGiftList, ConfRecord)
public:
    const std::vector<PBMarryPointGift>& pointgift_list() const { return pointgiftList_; }
    std::vector<PBMarryPointGift>* mutable_pointgift_list() { return &pointgiftList_; }

    // First gift with intimacy < point, else the last (null only for an empty list).
    const PBMarryPointGift* NextGift(std::int32_t intimacy) const;

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<PBMarryPointGift> pointgiftList_;
};

// One kind of wedding candy.
class PBMarryCandy : public ConfRecord {
    ZT_CONF_RECORD(PBMarryCandy, ConfRecord)
public:
    std::int32_t xitang_type() const { return xitangType_; }
    void set_xitang_type(std::int32_t v) { xitangType_ = v; }
    const std::string& consume_list() const { return consumeList_; }
    void set_consume_list(std::string v) { consumeList_ = std::move(v); }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t xitangType_ = 0;
    std::string consumeList_;
    std::string icon_;
    std::string name_;
    LocalizedText nameText_;
};

// One kind of wedding march.
class PBMarryMarchData : public ConfRecord {
    ZT_CONF_RECORD(PBMarryMarchData, ConfRecord)
public:
    std::int32_t march_type() const { return marchType_; }
    void set_march_type(std::int32_t v) { marchType_ = v; }
    const std::string& cost_list() const { return costList_; }
    void set_cost_list(std::string v) { costList_ = std::move(v); }
    const std::string& _desc() const { return desc_; }
    void set__desc(std::string v) { desc_ = std::move(v); }
    std::string desc() const { return descText_.Get(desc_); }
    void set_desc(std::string v) { desc_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t marchType_ = 0;
    std::string costList_;
    std::string desc_;
    LocalizedText descText_;
};

// Wedding candies and march kinds.
class PBMarryMarch : public ConfRecord {
    ZT_CONF_RECORD(PBMarryMarch, ConfRecord)
public:
    const std::vector<PBMarryCandy>& xi_tang() const { return xiTang_; }
    std::vector<PBMarryCandy>* mutable_xi_tang() { return &xiTang_; }
    const std::vector<PBMarryMarchData>& march_list() const { return marchList_; }
    std::vector<PBMarryMarchData>* mutable_march_list() { return &marchList_; }

    const PBMarryCandy* FindCandy(std::int32_t xitangType) const;
    const PBMarryMarchData* FindMarch(std::int32_t marchType) const;

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<PBMarryCandy> xiTang_;
    std::vector<PBMarryMarchData> marchList_;
};

// Marriage rules, costs and gifts.
class PBMarryConfig : public PBEntityXml {
    ZT_CONF_RECORD(PBMarryConfig, PBEntityXml)
public:
    const PBMarryBaseConfig* marry_base() const { return marryBase_ ? &*marryBase_ : nullptr; }
    bool has_marry_base() const { return marryBase_.has_value(); }
    PBMarryBaseConfig* mutable_marry_base() {
        if (!marryBase_) marryBase_.emplace();
        return &*marryBase_;
    }
    const PBBreakMarryConfig* marry_break() const { return marryBreak_ ? &*marryBreak_ : nullptr; }
    bool has_marry_break() const { return marryBreak_.has_value(); }
    PBBreakMarryConfig* mutable_marry_break() {
        if (!marryBreak_) marryBreak_.emplace();
        return &*marryBreak_;
    }
    const PBMarryKeyDayGiftList* marry_keyday() const { return marryKeyday_ ? &*marryKeyday_ : nullptr; }
    bool has_marry_keyday() const { return marryKeyday_.has_value(); }
    PBMarryKeyDayGiftList* mutable_marry_keyday() {
        if (!marryKeyday_) marryKeyday_.emplace();
        return &*marryKeyday_;
    }
    const PBMarryPointGiftList* marry_pointgift() const { return marryPointgift_ ? &*marryPointgift_ : nullptr; }
    bool has_marry_pointgift() const { return marryPointgift_.has_value(); }
    PBMarryPointGiftList* mutable_marry_pointgift() {
        if (!marryPointgift_) marryPointgift_.emplace();
        return &*marryPointgift_;
    }
    const PBMarryMarch* marry_march() const { return marryMarch_ ? &*marryMarch_ : nullptr; }
    bool has_marry_march() const { return marryMarch_.has_value(); }
    PBMarryMarch* mutable_marry_march() {
        if (!marryMarch_) marryMarch_.emplace();
        return &*marryMarch_;
    }

    // Seconds to confirm a proposal; 30 without marry_base.
    std::int32_t AffirmTimeOut() const { return marryBase_ ? marryBase_->affirm_time_out() : 30; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<PBMarryBaseConfig> marryBase_;
    std::optional<PBBreakMarryConfig> marryBreak_;
    std::optional<PBMarryKeyDayGiftList> marryKeyday_;
    std::optional<PBMarryPointGiftList> marryPointgift_;
    std::optional<PBMarryMarch> marryMarch_;
};

// One entry of the marriage panel; its *_func fields name operations of a fixed table.
class PBMarryActivity : public ConfRecord {
    ZT_CONF_RECORD(PBMarryActivity, ConfRecord)
public:
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& _des() const { return des_; }
    void set__des(std::string v) { des_ = std::move(v); }
    std::string des() const { return desText_.Get(des_); }
    void set_des(std::string v) { des_ = std::move(v); }
    const std::string& _btn_des() const { return btnDes_; }
    void set__btn_des(std::string v) { btnDes_ = std::move(v); }
    std::string btn_des() const { return btnDesText_.Get(btnDes_); }
    void set_btn_des(std::string v) { btnDes_ = std::move(v); }
    const std::string& des_func() const { return desFunc_; }
    void set_des_func(std::string v) { desFunc_ = std::move(v); }
    const std::string& do_func() const { return doFunc_; }
    void set_do_func(std::string v) { doFunc_ = std::move(v); }
    const std::string& red_check_func() const { return redCheckFunc_; }
    void set_red_check_func(std::string v) { redCheckFunc_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string icon_;
    std::string name_;
    LocalizedText nameText_;
    std::string des_;
    LocalizedText desText_;
    std::string btnDes_;
    LocalizedText btnDesText_;
    std::string desFunc_;
    std::string doFunc_;
    std::string redCheckFunc_;
};

// One stage of a marriage.
class PBMarryClientType : public ConfRecord {
    ZT_CONF_RECORD(PBMarryClientType, ConfRecord)
public:
    std::int32_t min() const { return min_; }
    void set_min(std::int32_t v) { min_ = v; }
    std::int32_t max() const { return max_; }
    void set_max(std::int32_t v) { max_ = v; }
    const std::string& _des() const { return des_; }
    void set__des(std::string v) { des_ = std::move(v); }
    std::string des() const { return desText_.Get(des_); }
    void set_des(std::string v) { des_ = std::move(v); }
    const std::string& icon1() const { return icon1_; }
    void set_icon1(std::string v) { icon1_ = std::move(v); }
    const std::string& icon2() const { return icon2_; }
    void set_icon2(std::string v) { icon2_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t min_ = 0;
    std::int32_t max_ = 0;
    std::string des_;
    LocalizedText desText_;
    std::string icon1_;
    std::string icon2_;
};

// The stages of a marriage by days married.
class PBMarryClientTypeList : public ConfRecord {
    ZT_CONF_RECORD(PBMarryClientTypeList, ConfRecord)
public:
    const std::vector<PBMarryClientType>& marry_type() const { return marryType_; }
    std::vector<PBMarryClientType>* mutable_marry_type() { return &marryType_; }

    // Scans from the last entry so later stages win; null when none matches.
    const PBMarryClientType* FindStage(std::int32_t days) const;

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<PBMarryClientType> marryType_;
};

// An NPC to visit.
class PBMarryNPCInfo : public ConfRecord {
    ZT_CONF_RECORD(PBMarryNPCInfo, ConfRecord)
public:
    std::int32_t map_id() const { return mapId_; }
    void set_map_id(std::int32_t v) { mapId_ = v; }
    std::int32_t npc_id() const { return npcId_; }
    void set_npc_id(std::int32_t v) { npcId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t mapId_ = 0;
    std::int32_t npcId_ = 0;
};

// What the marriage panel shows.
class PBMarryClientConfig : public PBEntityXml {
    ZT_CONF_RECORD(PBMarryClientConfig, PBEntityXml)
public:
    const std::vector<PBMarryActivity>& activity_list() const { return activityList_; }
    std::vector<PBMarryActivity>* mutable_activity_list() { return &activityList_; }
    const PBMarryNPCInfo* npc_yinyuan() const { return npcYinyuan_ ? &*npcYinyuan_ : nullptr; }
    bool has_npc_yinyuan() const { return npcYinyuan_.has_value(); }
    PBMarryNPCInfo* mutable_npc_yinyuan() {
        if (!npcYinyuan_) npcYinyuan_.emplace();
        return &*npcYinyuan_;
    }
    const PBMarryNPCInfo* npc_award() const { return npcAward_ ? &*npcAward_ : nullptr; }
    bool has_npc_award() const { return npcAward_.has_value(); }
    PBMarryNPCInfo* mutable_npc_award() {
        if (!npcAward_) npcAward_.emplace();
        return &*npcAward_;
    }
    const PBMarryClientTypeList* marry_type_list() const { return marryTypeList_ ? &*marryTypeList_ : nullptr; }
    bool has_marry_type_list() const { return marryTypeList_.has_value(); }
    PBMarryClientTypeList* mutable_marry_type_list() {
        if (!marryTypeList_) marryTypeList_.emplace();
        return &*marryTypeList_;
    }
    const PBMarryNPCInfo* npc_mission() const { return npcMission_ ? &*npcMission_ : nullptr; }
    bool has_npc_mission() const { return npcMission_.has_value(); }
    PBMarryNPCInfo* mutable_npc_mission() {
        if (!npcMission_) npcMission_.emplace();
        return &*npcMission_;
    }
    std::int32_t marry_title_id() const { return marryTitleId_; }
    void set_marry_title_id(std::int32_t v) { marryTitleId_ = v; }
    std::int32_t rule_id() const { return ruleId_; }
    void set_rule_id(std::int32_t v) { ruleId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<PBMarryActivity> activityList_;
    std::optional<PBMarryNPCInfo> npcYinyuan_;
    std::optional<PBMarryNPCInfo> npcAward_;
    std::optional<PBMarryClientTypeList> marryTypeList_;
    std::optional<PBMarryNPCInfo> npcMission_;
    std::int32_t marryTitleId_ = 0;
    std::int32_t ruleId_ = 0;
};

}  // namespace zt::ConfRuntime
