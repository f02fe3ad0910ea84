/*
 * Declares the camp settings as plain records: some hold only numbers and strings, others own a
 * list of rows by value. Decoding fills them through the protected MergeField, and code can also
 * fill them through setters and mutable_ pointers. Setters store what they are given without
 * checking it, so range rules belong to the caller. Getters for strings and lists return
 * references into the record, which must outlive their use.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"

// Camp records.
namespace zt {

// Nested row (held by PBCampConfig.change_camp).
class Confchange_camp : public ConfRecord {
    ZT_CONF_RECORD(Confchange_camp, ConfRecord)
public:
    std::int32_t change_level_limit() const { return changeLevelLimit_; }
    void set_change_level_limit(std::int32_t v) { changeLevelLimit_ = v; }
    std::int32_t change_cd() const { return changeCd_; }
    void set_change_cd(std::int32_t v) { changeCd_ = v; }
    // Refers to the member, so copy the string if it has to survive the next set_change_consume or
    // the record itself.
    const std::string& change_consume() const { return changeConsume_; }
    // Takes the string by value and moves it in, so passing a temporary or a std::move'd string
    // avoids a copy.
    void set_change_consume(std::string v) { changeConsume_ = std::move(v); }
    std::int32_t campshopid() const { return campShopID_; }
    // Writes campShopID_, which is decoded from field 4 and printed as campShopID.
    void set_campshopid(std::int32_t v) { campShopID_ = v; }
    std::int32_t ruleid() const { return ruleID_; }
    void set_ruleid(std::int32_t v) { ruleID_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Zero is the value before decoding, and no flag tells it from a decoded 0, so code that needs
    // to know whether the field was present cannot learn it from this member.
    std::int32_t changeLevelLimit_ = 0;
    std::int32_t changeCd_ = 0;
    // Kept as raw text; this record neither splits nor interprets it, so a malformed value shows
    // up only where it is used.
    std::string changeConsume_;
    std::int32_t campShopID_ = 0;
    std::int32_t ruleID_ = 0;
};

// Nested row (element of Confcamplist.campItem).
class ConfcampItem : public ConfRecord {
    ZT_CONF_RECORD(ConfcampItem, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    const std::string& texture() const { return texture_; }
    void set_texture(std::string v) { texture_ = std::move(v); }
    const std::string& head_icon() const { return headIcon_; }
    void set_head_icon(std::string v) { headIcon_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Ordinary data, not an index: nothing here keeps ids unique, so two items with the same id
    // can sit side by side in a list.
    std::int32_t id_ = 0;
    std::string name_;
    std::string icon_;
    std::string texture_;
    std::string headIcon_;
};

// Nested row (held by PBCampConfig.camplist).
class Confcamplist : public ConfRecord {
    ZT_CONF_RECORD(Confcamplist, ConfRecord)
public:
    const std::vector<ConfcampItem>& campitem() const { return campItem_; }
    // Gives direct access to the owned vector. Do not delete the pointer, and do not hold
    // references to items across an insertion, which may reallocate.
    std::vector<ConfcampItem>* mutable_campitem() { return &campItem_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Items are stored by value, so copying this record copies the whole list, and changes to the
    // copy leave the original alone.
    std::vector<ConfcampItem> campItem_;
};

// Nested row (element of Confjunxian_cfg.junxian).
class Confjunxian : public ConfRecord {
    ZT_CONF_RECORD(Confjunxian, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    std::int32_t num() const { return num_; }
    void set_num(std::int32_t v) { num_ = v; }
    // The two titles are separate members rather than a list, so a third would need its own
    // member, accessors, field number and printed line.
    const std::string& camp_1_title() const { return camp1Title_; }
    void set_camp_1_title(std::string v) { camp1Title_ = std::move(v); }
    const std::string& camp_2_title() const { return camp2Title_; }
    void set_camp_2_title(std::string v) { camp2Title_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Does not fix the row's position: a lookup by level has to compare this value, not use it as
    // an index into junxian().
    std::int32_t level_ = 0;
    std::int32_t num_ = 0;
    std::string camp1Title_;
    std::string camp2Title_;
};

// Nested row (held by PBCampConfig.junxian_cfg).
class Confjunxian_cfg : public ConfRecord {
    ZT_CONF_RECORD(Confjunxian_cfg, ConfRecord)
public:
    const std::vector<Confjunxian>& junxian() const { return junxian_; }
    // Rows added here go to the same list that decoding appends to, so decoding into a record that
    // already has rows extends them.
    std::vector<Confjunxian>* mutable_junxian() { return &junxian_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Holds rows in the order they were added; nothing here sorts them or removes duplicates by
    // level.
    std::vector<Confjunxian> junxian_;
};

// Nested row (element of ConfjudianClient.time_tip).
class ConfjudianTimeTip : public ConfRecord {
    ZT_CONF_RECORD(ConfjudianTimeTip, ConfRecord)
public:
    // Returned as stored, with no conversion, so its unit is whatever the data and its readers
    // agree on.
    std::int32_t time() const { return time_; }
    void set_time(std::int32_t v) { time_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t time_ = 0;
};

// Nested row (held by PBCampConfig.judian_client).
class ConfjudianClient : public ConfRecord {
    ZT_CONF_RECORD(ConfjudianClient, ConfRecord)
public:
    std::int32_t in_guild_code() const { return inGuildCode_; }
    void set_in_guild_code(std::int32_t v) { inGuildCode_ = v; }
    std::int32_t no_guild_code() const { return noGuildCode_; }
    void set_no_guild_code(std::int32_t v) { noGuildCode_ = v; }
    const std::vector<ConfjudianTimeTip>& time_tip() const { return timeTip_; }
    // Adding a tip may move the existing ones, so finish filling the list before keeping pointers
    // to its elements.
    std::vector<ConfjudianTimeTip>* mutable_time_tip() { return &timeTip_; }
    std::int32_t rule_id() const { return ruleId_; }
    void set_rule_id(std::int32_t v) { ruleId_ = v; }
    float assists_show_interval() const { return assistsShowInterval_; }
    // Stored as given: zero, negative and NaN values reach the readers, which must cope with them.
    void set_assists_show_interval(float v) { assistsShowInterval_ = v; }
    float assists_show_time() const { return assistsShowTime_; }
    void set_assists_show_time(float v) { assistsShowTime_ = v; }
    std::int32_t exit_scene_id() const { return exitSceneId_; }
    void set_exit_scene_id(std::int32_t v) { exitSceneId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t inGuildCode_ = 0;
    std::int32_t noGuildCode_ = 0;
    std::vector<ConfjudianTimeTip> timeTip_;
    std::int32_t ruleId_ = 0;
    // Starts at zero like the integers, so a reader that divides by the interval or repeats on it
    // must handle 0 for data without this field.
    float assistsShowInterval_ = 0;
    float assistsShowTime_ = 0;
    std::int32_t exitSceneId_ = 0;
};

}  // namespace zt
