/*
 * Holds configuration rows as trees of value records, with the leaf types declared first and the
 * top-level rows, derived from PBEntityXml, after the rows they contain. Data enters through the
 * setters, the mutable_ pointers or the MergeField overrides, and is read back through the const
 * accessors. Repeated children sit in vectors, while the three branches of ConfSevenDayTask are
 * optional and may be absent. Some texts are stored as a raw key beside a LocalizedText that keeps
 * the resolved string, so such a key has to be in place before its text is first read.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// New-server event, seven-day chapter and local notification records; Seven-day task records.
namespace zt {

// Nested row (element of field detail_items of ConfNewServerDetail).
class ConfNewServerDetailItem : public ConfRecord {
    // The second argument repeats the base from the class head; keep the two the same when the
    // base changes.
    ZT_CONF_RECORD(ConfNewServerDetailItem, ConfRecord)
public:
    std::int32_t item_type() const { return itemType_; }
    // The number is stored as given, with no range check, so a reader needs a branch for values it
    // does not know.
    void set_item_type(std::int32_t v) { itemType_ = v; }
    // Gives the raw key, not the display text. The reference points into this record, so it lasts
    // only as long as the record and shows the new key after a later set.
    const std::string& _tab() const { return tab_; }
    // Does the same as set_tab: both write the raw key and neither touches the resolved text.
    void set__tab(std::string v) { tab_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string tab() const { return tabText_.Get(tab_); }
    // Takes a key, although tab() returns a text. After set_tab("A"), a successful tab() and then
    // set_tab("B"), _tab() gives "B" while tab() still gives the text found for "A".
    void set_tab(std::string v) { tab_ = std::move(v); }
    const std::string& _top_tip() const { return topTip_; }
    void set__top_tip(std::string v) { topTip_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string top_tip() const { return topTipText_.Get(topTip_); }
    // Set this before the first successful top_tip(), or the new key shows up in _top_tip() only.
    void set_top_tip(std::string v) { topTip_ = std::move(v); }
    const std::string& _my_rank() const { return myRank_; }
    void set__my_rank(std::string v) { myRank_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string my_rank() const { return myRankText_.Get(myRank_); }
    void set_my_rank(std::string v) { myRank_ = std::move(v); }
    const std::string& _my_value() const { return myValue_; }
    void set__my_value(std::string v) { myValue_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string my_value() const { return myValueText_.Get(myValue_); }
    void set_my_value(std::string v) { myValue_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // A row without this field reads as 0, which cannot be told from a stored 0.
    std::int32_t itemType_ = 0;
    std::string tab_;
    // Paired with tab_. Each of the four keys has its own LocalizedText, so resolving one text
    // does not fix the other three.
    LocalizedText tabText_;
    std::string topTip_;
    LocalizedText topTipText_;
    std::string myRank_;
    LocalizedText myRankText_;
    std::string myValue_;
    LocalizedText myValueText_;
};

// Nested row (element of field NewServerDetail of ConfNewServer).
class ConfNewServerDetail : public ConfRecord {
    ZT_CONF_RECORD(ConfNewServerDetail, ConfRecord)
public:
    std::int32_t index() const { return index_; }
    // The index is plain data and is not tied to the position in newserverdetail(); reordering
    // that vector leaves it unchanged.
    void set_index(std::int32_t v) { index_ = v; }
    const std::string& _tab() const { return tab_; }
    void set__tab(std::string v) { tab_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string tab() const { return tabText_.Get(tab_); }
    // This key belongs to the detail row itself. The items below carry their own tab keys, which
    // this call does not change.
    void set_tab(std::string v) { tab_ = std::move(v); }
    // Starts as false, so a row that does not carry the field reads as not open.
    bool isopen() const { return isopen_; }
    void set_isopen(bool v) { isopen_ = v; }
    std::int32_t weight() const { return weight_; }
    // Changing the weight does not move the row within its parent's vector; code that wants an
    // order by weight has to sort.
    void set_weight(std::int32_t v) { weight_ = v; }
    const std::string& btn_type() const { return btnType_; }
    void set_btn_type(std::string v) { btnType_ = std::move(v); }
    const std::vector<ConfNewServerDetailItem>& detail_items() const { return detailItems_; }
    // Points at the member vector and is not null. Growing the vector may move its elements, so a
    // pointer to element 0 taken before a push_back must be fetched again afterwards.
    std::vector<ConfNewServerDetailItem>* mutable_detail_items() { return &detailItems_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t index_ = 0;
    std::string tab_;
    LocalizedText tabText_;
    bool isopen_ = false;
    std::int32_t weight_ = 0;
    std::string btnType_;
    // Items are held by value, so copying a detail row copies its items too, and an edit to the
    // copy does not reach the original.
    std::vector<ConfNewServerDetailItem> detailItems_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfNewServer : public PBEntityXml {
    ZT_CONF_RECORD(ConfNewServer, PBEntityXml)
public:
    const std::vector<ConfNewServerDetail>& newserverdetail() const { return newServerDetail_; }
    // Lets a caller add, drop or reorder detail rows in place. References obtained earlier through
    // newserverdetail() see the same vector, so do not change its size while looping over it.
    std::vector<ConfNewServerDetail>* mutable_newserverdetail() { return &newServerDetail_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfNewServerDetail> newServerDetail_;
};

// Nested row (element of field rank_award of ConfNewServerRankItem); no feature reads it.
class ConfNewServerAward : public ConfRecord {
    ZT_CONF_RECORD(ConfNewServerAward, ConfRecord)
public:
    std::int32_t min_rank() const { return minRank_; }
    // The two rank bounds are stored independently, and neither setter compares them or swaps
    // them.
    void set_min_rank(std::int32_t v) { minRank_ = v; }
    std::int32_t max_rank() const { return maxRank_; }
    void set_max_rank(std::int32_t v) { maxRank_ = v; }
    // Handed out as the stored text, without parsing. It is a string here, unlike the integer
    // drop_id of Confaward.
    const std::string& drop_list() const { return dropList_; }
    void set_drop_list(std::string v) { dropList_ = std::move(v); }
    std::int32_t title_id() const { return titleId_; }
    void set_title_id(std::int32_t v) { titleId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t minRank_ = 0;
    std::int32_t maxRank_ = 0;
    std::string dropList_;
    std::int32_t titleId_ = 0;
};

// Nested row (element of field ConfRank of ConfNewServerRank); no feature reads it.
class ConfNewServerRankItem : public ConfRecord {
    ZT_CONF_RECORD(ConfNewServerRankItem, ConfRecord)
public:
    std::int32_t rank_type() const { return rankType_; }
    void set_rank_type(std::int32_t v) { rankType_ = v; }
    std::int32_t bg_tm() const { return bgTm_; }
    // bg_tm and ed_tm are kept as bare int32 values; the record enforces neither a unit nor an
    // order between them.
    void set_bg_tm(std::int32_t v) { bgTm_ = v; }
    std::int32_t ed_tm() const { return edTm_; }
    void set_ed_tm(std::int32_t v) { edTm_ = v; }
    const std::vector<ConfNewServerAward>& rank_award() const { return rankAward_; }
    // Award rows may be appended in any order and may overlap in rank, since the vector neither
    // sorts nor rejects them.
    std::vector<ConfNewServerAward>* mutable_rank_award() { return &rankAward_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t rankType_ = 0;
    std::int32_t bgTm_ = 0;
    std::int32_t edTm_ = 0;
    std::vector<ConfNewServerAward> rankAward_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfNewServerRank : public PBEntityXml {
    ZT_CONF_RECORD(ConfNewServerRank, PBEntityXml)
public:
    const std::vector<ConfNewServerRankItem>& confrank() const { return confRank_; }
    std::vector<ConfNewServerRankItem>* mutable_confrank() { return &confRank_; }
    // Applies to the table as a whole, not to a single ConfNewServerRankItem, and changing the
    // items does not update it.
    std::int32_t update_time() const { return updateTime_; }
    void set_update_time(std::int32_t v) { updateTime_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfNewServerRankItem> confRank_;
    std::int32_t updateTime_ = 0;
};

// Nested row (element of task of Confdaytask).
class ConfSevendayTaskList : public ConfRecord {
    ZT_CONF_RECORD(ConfSevendayTaskList, ConfRecord)
public:
    // The number is wrapped in a record, so a task list is read as task()[0].task_id() rather than
    // as a list of integers.
    std::int32_t task_id() const { return taskId_; }
    void set_task_id(std::int32_t v) { taskId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t taskId_ = 0;
};

// Nested row (element of field daytask of ConfTaskListStruct).
class Confdaytask : public ConfRecord {
    ZT_CONF_RECORD(Confdaytask, ConfRecord)
public:
    // Find a day by comparing this value, not by position: the first element of daytask() may
    // carry any index, and two elements may carry the same one.
    std::int32_t day_index() const { return dayIndex_; }
    void set_day_index(std::int32_t v) { dayIndex_ = v; }
    const std::string& chaptername() const { return chapterName_; }
    // Chapter name and description have no LocalizedText beside them, so a new value is visible at
    // the next read, unlike the localized keys of the new-server rows.
    void set_chaptername(std::string v) { chapterName_ = std::move(v); }
    const std::string& chapterdes() const { return chapterDes_; }
    void set_chapterdes(std::string v) { chapterDes_ = std::move(v); }
    const std::vector<ConfSevendayTaskList>& task() const { return task_; }
    // An empty list is valid: a day row without tasks gives an empty vector, so check the size
    // before taking an element.
    std::vector<ConfSevendayTaskList>* mutable_task() { return &task_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t dayIndex_ = 0;
    std::string chapterName_;
    std::string chapterDes_;
    std::vector<ConfSevendayTaskList> task_;
};

// Nested row (element of field award of ConfTaskAwardStruct).
class Confaward : public ConfRecord {
    ZT_CONF_RECORD(Confaward, ConfRecord)
public:
    // Has the same name as the index in Confdaytask but lives in a separate list. Nothing here
    // keeps the two lists in step, so a day may have tasks without an award, or the reverse.
    std::int32_t day_index() const { return dayIndex_; }
    void set_day_index(std::int32_t v) { dayIndex_ = v; }
    std::int32_t drop_id() const { return dropId_; }
    void set_drop_id(std::int32_t v) { dropId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t dayIndex_ = 0;
    std::int32_t dropId_ = 0;
};

// Nested row (element of field notification_info of ConfLocalNotificationConfig).
class ConfNotificationInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfNotificationInfo, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    // The schedule values from here to minute() are plain integers that start at 0 and are not
    // range-checked. An hour of 0 can therefore mean a stored 0 or a missing field, and the
    // accessors give no way to tell which.
    std::int32_t repeatinterval() const { return repeatInterval_; }
    void set_repeatinterval(std::int32_t v) { repeatInterval_ = v; }
    std::int32_t day() const { return day_; }
    void set_day(std::int32_t v) { day_ = v; }
    std::int32_t week() const { return week_; }
    void set_week(std::int32_t v) { week_ = v; }
    std::int32_t hour() const { return hour_; }
    void set_hour(std::int32_t v) { hour_ = v; }
    std::int32_t minute() const { return minute_; }
    void set_minute(std::int32_t v) { minute_ = v; }
    std::int32_t msg_type() const { return msgType_; }
    void set_msg_type(std::int32_t v) { msgType_ = v; }
    const std::string& text() const { return text_; }
    // Stored and returned as is, with no key lookup.
    void set_text(std::string v) { text_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::int32_t type_ = 0;
    std::int32_t repeatInterval_ = 0;
    std::int32_t day_ = 0;
    std::int32_t week_ = 0;
    std::int32_t hour_ = 0;
    std::int32_t minute_ = 0;
    std::int32_t msgType_ = 0;
    std::string text_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfLocalNotificationConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfLocalNotificationConfig, PBEntityXml)
public:
    const std::vector<ConfNotificationInfo>& notification_info() const { return notificationInfo_; }
    // The vector does not check ids, so two entries with the same id can stand side by side.
    std::vector<ConfNotificationInfo>* mutable_notification_info() { return &notificationInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfNotificationInfo> notificationInfo_;
};

// Nested row (element of ShowIconItem of ConfShowIcon).
class ConfShowIconItem : public ConfRecord {
    ZT_CONF_RECORD(ConfShowIconItem, ConfRecord)
public:
    // Used as plain data in a vector, not as a map key: a search has to walk the list, and it must
    // cope with no match or with several.
    std::int32_t occ() const { return occ_; }
    void set_occ(std::int32_t v) { occ_ = v; }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t occ_ = 0;
    std::string icon_;
};

// Nested row (held by ShowIcon of ConfSevenDayTask).
class ConfShowIcon : public ConfRecord {
    ZT_CONF_RECORD(ConfShowIcon, ConfRecord)
public:
    // May be empty even when the parent's has_showicon() is true, so presence of the record does
    // not promise an icon.
    const std::vector<ConfShowIconItem>& showiconitem() const { return showIconItem_; }
    std::vector<ConfShowIconItem>* mutable_showiconitem() { return &showIconItem_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfShowIconItem> showIconItem_;
};

// Nested row (held by ConfTaskAward of ConfSevenDayTask).
class ConfTaskAwardStruct : public ConfRecord {
    ZT_CONF_RECORD(ConfTaskAwardStruct, ConfRecord)
public:
    const std::vector<Confaward>& award() const { return award_; }
    // The reference given by award() shows changes made through this pointer at once, because both
    // refer to the same vector.
    std::vector<Confaward>* mutable_award() { return &award_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<Confaward> award_;
};

// Nested row (held by ConfTaskList of ConfSevenDayTask).
class ConfTaskListStruct : public ConfRecord {
    ZT_CONF_RECORD(ConfTaskListStruct, ConfRecord)
public:
    // This name belongs to the nested list and is separate from the entity name that
    // ConfSevenDayTask gets from its base.
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t day() const { return day_; }
    void set_day(std::int32_t v) { day_ = v; }
    // Stored separately from the rows: maxnum() is not computed from daytask(), so adding a day or
    // a task leaves it as it was.
    std::int32_t maxnum() const { return maxNum_; }
    void set_maxnum(std::int32_t v) { maxNum_ = v; }
    const std::vector<Confdaytask>& daytask() const { return daytask_; }
    std::vector<Confdaytask>* mutable_daytask() { return &daytask_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
    std::int32_t day_ = 0;
    std::int32_t maxNum_ = 0;
    std::vector<Confdaytask> daytask_;
};

// XML group entity (base PBEntityXml, tag 1 name in the base).
class ConfSevenDayTask : public PBEntityXml {
    ZT_CONF_RECORD(ConfSevenDayTask, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfTaskListStruct* conftasklist() const { return confTaskList_ ? &*confTaskList_ : nullptr; }
    // Turns true as soon as mutable_conftasklist() has been called, even if no field was written
    // after that.
    bool has_conftasklist() const { return confTaskList_.has_value(); }
    // Creates an empty list on the first call and returns the same object on later ones. To test
    // for presence use conftasklist() or has_conftasklist(), since this call itself makes the
    // branch present.
    ConfTaskListStruct* mutable_conftasklist() {
        // The check protects existing data: emplace() on a filled optional destroys the old value
        // first, so without it a second call would wipe the name and days already set.
        if (!confTaskList_) confTaskList_.emplace();
        return &*confTaskList_;
    }
    // Null when the row carries none.
    const ConfTaskAwardStruct* conftaskaward() const { return confTaskAward_ ? &*confTaskAward_ : nullptr; }
    bool has_conftaskaward() const { return confTaskAward_.has_value(); }
    // Works like mutable_conftasklist(), but for the award branch alone; the other two branches
    // stay as they are.
    ConfTaskAwardStruct* mutable_conftaskaward() {
        if (!confTaskAward_) confTaskAward_.emplace();
        return &*confTaskAward_;
    }
    // Null when the row carries none.
    const ConfShowIcon* showicon() const { return showIcon_ ? &*showIcon_ : nullptr; }
    bool has_showicon() const { return showIcon_.has_value(); }
    ConfShowIcon* mutable_showicon() {
        // Creates the record only when absent, so icons added through an earlier call are kept.
        if (!showIcon_) showIcon_.emplace();
        return &*showIcon_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The struct is stored inside this object, so a pointer from the accessors must not outlive
    // the row, and copying the row copies the branch. An optional needs its complete type, which
    // is why the three structs are declared above this class.
    std::optional<ConfTaskListStruct> confTaskList_;
    std::optional<ConfTaskAwardStruct> confTaskAward_;
    std::optional<ConfShowIcon> showIcon_;
};

}  // namespace zt
