/*
 * Defines configuration rows for awards, month cards, the wheel and sign-ins as plain records,
 * filled through typed accessors or one wire field at a time through MergeField, and written out
 * as text through AppendFields. Leaf rows derive from ConfRecord, and the entities that hold them
 * derive from PBEntityXml. A holder keeps its children by value: a list is a vector that may be
 * empty, a single child is an optional that may be absent. Const getters only look, while the
 * mutable_ functions return a pointer into the holder and create an absent child first. Such
 * pointers and references are borrowed and end with the holder.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Award, seven-day, month-card and sign-in records; Activity, award and sign-in records.
namespace zt {

// configuration enumeration; the kind of model that a seven-day award shows (ConfSevenday_award. Fields of this type are stored as int32 so any stored value survives.
enum class ModelType : std::int32_t {
    // Zero is also the initial value of modelType_, so a row that never received a model type
    // reads as None.
    None = 0,
    // These numbers are what rows store, so renumbering a member changes the meaning of existing
    // data.
    enWeapon = 1,
    enFashion = 2,
    enMount = 3,
    enPetSkin = 4,
};
// Member name, or the number for a value without a member.
std::string ModelTypeName(std::int32_t value);

// Nested row (element of ConfAwardDetailList.AwardDetail).
class ConfAwardDetail : public ConfRecord {
    // The arguments repeat the class and its direct base from the class line; change them
    // together.
    ZT_CONF_RECORD(ConfAwardDetail, ConfRecord)
public:
    // A stored number, not the position in awarddetail(). The first element may carry index 5, and
    // nothing here rejects duplicates.
    std::int32_t index() const { return index_; }
    void set_index(std::int32_t v) { index_ = v; }
    const std::string& des() const { return des_; }
    // Taking the string by value and moving it lets a temporary go in without a copy, while a
    // named string costs one copy and stays intact for the caller.
    void set_des(std::string v) { des_ = std::move(v); }
    bool isopen() const { return isopen_; }
    void set_isopen(bool v) { isopen_ = v; }
    std::int32_t weight() const { return weight_; }
    // Stores the number as given, with no lower bound, so zero and negative weights come back
    // unchanged.
    void set_weight(std::int32_t v) { weight_ = v; }
    const std::string& param1() const { return param1_; }
    void set_param1(std::string v) { param1_ = std::move(v); }
    const std::string& param2() const { return param2_; }
    void set_param2(std::string v) { param2_ = std::move(v); }
    const std::string& func_type() const { return funcType_; }
    void set_func_type(std::string v) { funcType_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Scalars have no has_ function, so a field that was never set cannot be told from one set to
    // 0, false or an empty string.
    std::int32_t index_ = 0;
    std::string des_;
    bool isopen_ = false;
    std::int32_t weight_ = 0;
    std::string param1_;
    std::string param2_;
    std::string funcType_;
};

// Nested row (held by ConfAward.AwardDetailList).
class ConfAwardDetailList : public ConfRecord {
    ZT_CONF_RECORD(ConfAwardDetailList, ConfRecord)
public:
    const std::vector<ConfAwardDetail>& awarddetail() const { return awardDetail_; }
    // Never null. Adding a row can make the vector reallocate, so a reference taken to an earlier
    // element must be fetched again after push_back.
    std::vector<ConfAwardDetail>* mutable_awarddetail() { return &awardDetail_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfAwardDetail> awardDetail_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfAward : public PBEntityXml {
    ZT_CONF_RECORD(ConfAward, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfAwardDetailList* awarddetaillist() const { return awardDetailList_ ? &*awardDetailList_ : nullptr; }
    // Tells a missing list from an empty one: after mutable_awarddetaillist() with no rows added,
    // this is true while awarddetail().size() is 0.
    bool has_awarddetaillist() const { return awardDetailList_.has_value(); }
    ConfAwardDetailList* mutable_awarddetaillist() {
        // Creates the list on the first call only. Without the test, emplace would destroy the
        // details already held and hand back an empty list on each later call.
        if (!awardDetailList_) awardDetailList_.emplace();
        return &*awardDetailList_;
    }

protected:
    bool MergeField(const WireField& f) override;
    // Being const, this cannot call mutable_awarddetaillist(), so writing a row out does not turn
    // an absent list into an empty one.
    void AppendFields(std::string& out) const override;

private:
    // An optional stores its value inline and needs the complete type, which is why
    // ConfAwardDetailList is defined above this class.
    std::optional<ConfAwardDetailList> awardDetailList_;
};

// Nested row (element of ConfGrowupAward.award_item).
class ConfGrowupAwardItem : public ConfRecord {
    ZT_CONF_RECORD(ConfGrowupAwardItem, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    // The raw key as stored, by reference and without any lookup. Use this one, not desc(), when
    // the key itself has to be compared or copied to another row.
    const std::string& _desc() const { return desc_; }
    void set__desc(std::string v) { desc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string desc() const { return descText_.Get(desc_); }
    // Writes the same raw key as set__desc, not the text that desc() returns. After set_desc("k"),
    // _desc() gives "k" while desc() gives what the lookup makes of it.
    void set_desc(std::string v) { desc_ = std::move(v); }
    // Unparsed text; the setter does not check its form, so a malformed value shows up only where
    // the string is taken apart.
    const std::string& award() const { return award_; }
    void set_award(std::string v) { award_ = std::move(v); }
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string desc_;
    // Stands apart from desc_ and is handed the key at each desc() call, so neither setter touches
    // it.
    LocalizedText descText_;
    std::string award_;
    std::int32_t level_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfGrowupAward : public PBEntityXml {
    ZT_CONF_RECORD(ConfGrowupAward, PBEntityXml)
public:
    const std::vector<ConfGrowupAwardItem>& award_item() const { return awardItem_; }
    // Rows stay in the order they are added; neither sorting nor a check for repeated ids or
    // levels takes place here.
    std::vector<ConfGrowupAwardItem>* mutable_award_item() { return &awardItem_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfGrowupAwardItem> awardItem_;
};

// Nested row (element of ConfLevelAward.level_award_list).
class ConfLevelAwardList : public ConfRecord {
    ZT_CONF_RECORD(ConfLevelAwardList, ConfRecord)
public:
    std::int32_t target_level() const { return targetLevel_; }
    void set_target_level(std::int32_t v) { targetLevel_ = v; }
    // Returned exactly as stored: unlike ConfGrowupAwardItem::desc(), no LocalizedText stands
    // between the field and the caller.
    const std::string& des() const { return des_; }
    void set_des(std::string v) { des_ = std::move(v); }
    const std::string& award_list() const { return awardList_; }
    void set_award_list(std::string v) { awardList_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t targetLevel_ = 0;
    std::string des_;
    std::string awardList_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfLevelAward : public PBEntityXml {
    ZT_CONF_RECORD(ConfLevelAward, PBEntityXml)
public:
    const std::vector<ConfLevelAwardList>& level_award_list() const { return levelAwardList_; }
    // Two rows may share a target_level and both are kept. A search by level must therefore decide
    // which match counts, and must not rely on ascending order.
    std::vector<ConfLevelAwardList>* mutable_level_award_list() { return &levelAwardList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfLevelAwardList> levelAwardList_;
};

// Nested row (held by ConfSevenday_award.client_info).
class ConfClient_info : public ConfRecord {
    ZT_CONF_RECORD(ConfClient_info, ConfRecord)
public:
    // Here desc() is the stored string itself, with no separate raw accessor as in
    // ConfGrowupAwardItem.
    const std::string& desc() const { return desc_; }
    void set_desc(std::string v) { desc_ = std::move(v); }
    const std::string& spr1() const { return spr1_; }
    void set_spr1(std::string v) { spr1_ = std::move(v); }
    const std::string& spr2() const { return spr2_; }
    void set_spr2(std::string v) { spr2_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string desc_;
    std::string spr1_;
    std::string spr2_;
};

// Nested row, one day of the seven-day login awards; ConfActivitySevenDay holds the days in its list sevenday_award.
class ConfSevenday_award : public ConfRecord {
    ZT_CONF_RECORD(ConfSevenday_award, ConfRecord)
public:
    // The row's own day number, independent of its place in sevenday_award(). Reordering or
    // removing days does not renumber the others.
    std::int32_t day_index() const { return dayIndex_; }
    void set_day_index(std::int32_t v) { dayIndex_ = v; }
    std::int32_t drop_id() const { return dropId_; }
    void set_drop_id(std::int32_t v) { dropId_ = v; }
    std::int32_t showitemid() const { return showItemID_; }
    void set_showitemid(std::int32_t v) { showItemID_ = v; }
    std::int32_t modeltype() const { return modelType_; }
    // Takes the plain number, so a member has to be cast first:
    // static_cast<std::int32_t>(ModelType::enMount) stores 3.
    void set_modeltype(std::int32_t v) { modelType_ = v; }
    // Typed view; the stored number may name no member.
    ModelType modeltype_enum() const { return static_cast<ModelType>(modelType_); }
    // Null when the row carries none.
    const ConfClient_info* client_info() const { return clientInfo_ ? &*clientInfo_ : nullptr; }
    bool has_client_info() const { return clientInfo_.has_value(); }
    ConfClient_info* mutable_client_info() {
        // A newly created block holds three empty strings, so has_client_info() can be true while
        // there is still nothing to show. An existing block is returned untouched.
        if (!clientInfo_) clientInfo_.emplace();
        return &*clientInfo_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t dayIndex_ = 0;
    std::int32_t dropId_ = 0;
    std::int32_t showItemID_ = 0;
    std::int32_t modelType_ = 0;
    std::optional<ConfClient_info> clientInfo_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfActivitySevenDay : public PBEntityXml {
    ZT_CONF_RECORD(ConfActivitySevenDay, PBEntityXml)
public:
    const std::vector<ConfSevenday_award>& sevenday_award() const { return sevendayAward_; }
    std::vector<ConfSevenday_award>* mutable_sevenday_award() { return &sevendayAward_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfSevenday_award> sevendayAward_;
};

// Nested row, one month card; ConfMonthCard holds the cards in its list month_card.
class MonthCard : public ConfRecord {
    ZT_CONF_RECORD(MonthCard, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    // A bare number with no matching enum in this header, unlike modeltype() in
    // ConfSevenday_award.
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    std::int32_t duration() const { return duration_; }
    void set_duration(std::int32_t v) { duration_ = v; }
    const std::string& daily_award() const { return dailyAward_; }
    void set_daily_award(std::string v) { dailyAward_ = std::move(v); }
    // Held as text, so comparing two of these compares characters: "10" sorts before "9". Convert
    // to a number before comparing or adding amounts.
    const std::string& need_money() const { return needMoney_; }
    void set_need_money(std::string v) { needMoney_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::int32_t type_ = 0;
    std::int32_t duration_ = 0;
    std::string dailyAward_;
    std::string needMoney_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfMonthCard : public PBEntityXml {
    ZT_CONF_RECORD(ConfMonthCard, PBEntityXml)
public:
    const std::vector<MonthCard>& month_card() const { return monthCard_; }
    // Card id is not a subscript into this vector; finding a card by id means walking the list and
    // allowing for no match.
    std::vector<MonthCard>* mutable_month_card() { return &monthCard_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<MonthCard> monthCard_;
};

// Nested row, one step of the draw schedule; ConfDraw holds the steps in order in its list rule.
class ConfRule : public ConfRecord {
    ZT_CONF_RECORD(ConfRule, ConfRecord)
public:
    std::int32_t online_time() const { return onlineTime_; }
    void set_online_time(std::int32_t v) { onlineTime_ = v; }
    std::int32_t draw_count() const { return drawCount_; }
    void set_draw_count(std::int32_t v) { drawCount_ = v; }
    std::int32_t last_slot_id() const { return lastSlotId_; }
    void set_last_slot_id(std::int32_t v) { lastSlotId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // A step left at its defaults has three zeros and looks the same as one that was stored with
    // zeros.
    std::int32_t onlineTime_ = 0;
    std::int32_t drawCount_ = 0;
    std::int32_t lastSlotId_ = 0;
};

// Nested row (held by ConfOnLineWheel.draw).
class ConfDraw : public ConfRecord {
    ZT_CONF_RECORD(ConfDraw, ConfRecord)
public:
    const std::vector<ConfRule>& rule() const { return rule_; }
    // Since the list order is the schedule and nothing sorts it, push_back must be called in
    // schedule order. A step that belongs earlier has to be inserted at its place.
    std::vector<ConfRule>* mutable_rule() { return &rule_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfRule> rule_;
};

// Nested row (element of ConfMonth.award).
class ConfMonthAward : public ConfRecord {
    ZT_CONF_RECORD(ConfMonthAward, ConfRecord)
public:
    std::int32_t signin_index() const { return signinIndex_; }
    void set_signin_index(std::int32_t v) { signinIndex_ = v; }
    // One string despite the name, not a vector like award() in ConfMonth; the caller has to split
    // it.
    const std::string& award_list() const { return awardList_; }
    void set_award_list(std::string v) { awardList_ = std::move(v); }
    const std::string& award_multiple() const { return awardMultiple_; }
    void set_award_multiple(std::string v) { awardMultiple_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t signinIndex_ = 0;
    std::string awardList_;
    std::string awardMultiple_;
};

// Nested row (element of ConfSignins.month_config).
class ConfMonth : public ConfRecord {
    ZT_CONF_RECORD(ConfMonth, ConfRecord)
public:
    std::int32_t month() const { return month_; }
    // No range check: 0, which is also the default, or 13 is stored like any other number.
    void set_month(std::int32_t v) { month_ = v; }
    const std::string& title() const { return title_; }
    void set_title(std::string v) { title_ = std::move(v); }
    const std::vector<ConfMonthAward>& award() const { return award_; }
    std::vector<ConfMonthAward>* mutable_award() { return &award_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t month_ = 0;
    std::string title_;
    // The awards are held by value, so copying a ConfMonth copies each of them too. Walk
    // month_config() by reference to avoid that.
    std::vector<ConfMonthAward> award_;
};

// Nested row (element of ConfAccumulateAward.accumulate_award). Tag 2 carries no field.
class ConfMonthAccumulateAward : public ConfRecord {
    ZT_CONF_RECORD(ConfMonthAccumulateAward, ConfRecord)
public:
    // A count held by the row itself; several rows may carry the same count, and neither this
    // class nor its list merges them.
    std::int32_t signin_times() const { return signinTimes_; }
    void set_signin_times(std::int32_t v) { signinTimes_ = v; }
    const std::string& award_list() const { return awardList_; }
    void set_award_list(std::string v) { awardList_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t signinTimes_ = 0;
    std::string awardList_;
};

// Nested row (held by ConfSignins.accumulate_award_config).
class ConfAccumulateAward : public ConfRecord {
    ZT_CONF_RECORD(ConfAccumulateAward, ConfRecord)
public:
    const std::vector<ConfMonthAccumulateAward>& accumulate_award() const { return accumulateAward_; }
    std::vector<ConfMonthAccumulateAward>* mutable_accumulate_award() { return &accumulateAward_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfMonthAccumulateAward> accumulateAward_;
};

// Nested row, one slot of the wheel.
class ConfSlot : public ConfRecord {
    ZT_CONF_RECORD(ConfSlot, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& award() const { return award_; }
    void set_award(std::string v) { award_ = std::move(v); }
    // Neither this row nor Confwheel keeps a total of the weights, so code that needs one must add
    // them up over slot() and allow for a sum of 0.
    std::int32_t weight() const { return weight_; }
    void set_weight(std::int32_t v) { weight_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string award_;
    std::int32_t weight_ = 0;
};

// Nested row, the slots of the wheel.
class Confwheel : public ConfRecord {
    ZT_CONF_RECORD(Confwheel, ConfRecord)
public:
    const std::vector<ConfSlot>& slot() const { return slot_; }
    // The position in this vector and ConfSlot::id() are separate: the slot at position 0 may have
    // id 7, so the two must not be swapped when looking up a slot.
    std::vector<ConfSlot>* mutable_slot() { return &slot_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfSlot> slot_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfOnLineWheel : public PBEntityXml {
    ZT_CONF_RECORD(ConfOnLineWheel, PBEntityXml)
public:
    // Null when the row carries none.
    const Confwheel* wheel() const { return wheel_ ? &*wheel_ : nullptr; }
    bool has_wheel() const { return wheel_.has_value(); }
    Confwheel* mutable_wheel() {
        // Creates the wheel alone and leaves draw_ as it is. A row can thus hold either part
        // without the other, and each pointer needs its own null test.
        if (!wheel_) wheel_.emplace();
        return &*wheel_;
    }
    // Null when the row carries none.
    const ConfDraw* draw() const { return draw_ ? &*draw_ : nullptr; }
    bool has_draw() const { return draw_.has_value(); }
    ConfDraw* mutable_draw() {
        if (!draw_) draw_.emplace();
        return &*draw_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<Confwheel> wheel_;
    std::optional<ConfDraw> draw_;
};

// Nested row, the price of one make-up sign-in.
class ConfReplenishCostItem : public ConfRecord {
    ZT_CONF_RECORD(ConfReplenishCostItem, ConfRecord)
public:
    std::int32_t times() const { return times_; }
    void set_times(std::int32_t v) { times_ = v; }
    // Kept as a single unparsed string; an empty one is stored without complaint and is also the
    // default.
    const std::string& consume_list() const { return consumeList_; }
    void set_consume_list(std::string v) { consumeList_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t times_ = 0;
    std::string consumeList_;
};

// Nested row, the prices of make-up sign-ins.
class ConfReplenishCost : public ConfRecord {
    ZT_CONF_RECORD(ConfReplenishCost, ConfRecord)
public:
    const std::vector<ConfReplenishCostItem>& replenish_cost() const { return replenishCost_; }
    // The times value of an entry is not derived from its position, so appending an entry does not
    // number it.
    std::vector<ConfReplenishCostItem>* mutable_replenish_cost() { return &replenishCost_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfReplenishCostItem> replenishCost_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfSignins : public PBEntityXml {
    ZT_CONF_RECORD(ConfSignins, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfReplenishCost* replenish_cost_config() const { return replenishCostConfig_ ? &*replenishCostConfig_ : nullptr; }
    bool has_replenish_cost_config() const { return replenishCostConfig_.has_value(); }
    ConfReplenishCost* mutable_replenish_cost_config() {
        if (!replenishCostConfig_) replenishCostConfig_.emplace();
        return &*replenishCostConfig_;
    }
    // A plain list with no has_ function, so no months at all simply shows as an empty vector.
    const std::vector<ConfMonth>& month_config() const { return monthConfig_; }
    std::vector<ConfMonth>* mutable_month_config() { return &monthConfig_; }
    // Null when the row carries none.
    const ConfAccumulateAward* accumulate_award_config() const { return accumulateAwardConfig_ ? &*accumulateAwardConfig_ : nullptr; }
    bool has_accumulate_award_config() const { return accumulateAwardConfig_.has_value(); }
    ConfAccumulateAward* mutable_accumulate_award_config() {
        // Independent of the replenish cost block: creating one leaves the other absent. Repeated
        // calls return the same object with its rows kept.
        if (!accumulateAwardConfig_) accumulateAwardConfig_.emplace();
        return &*accumulateAwardConfig_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfReplenishCost> replenishCostConfig_;
    std::vector<ConfMonth> monthConfig_;
    std::optional<ConfAccumulateAward> accumulateAwardConfig_;
};

// Nested row, one daily opening period of an activity; ConfActivityInfo holds the periods in its list time_space.
class ConfTimeSpace : public ConfRecord {
    ZT_CONF_RECORD(ConfTimeSpace, ConfRecord)
public:
    // Both ends are plain numbers, and neither setter compares them. A period whose end lies
    // before its begin is stored as it is, and a default row has both at 0.
    std::int32_t begin_time() const { return beginTime_; }
    void set_begin_time(std::int32_t v) { beginTime_ = v; }
    std::int32_t end_time() const { return endTime_; }
    void set_end_time(std::int32_t v) { endTime_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t beginTime_ = 0;
    std::int32_t endTime_ = 0;
};

}  // namespace zt
