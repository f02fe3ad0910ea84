/*
 * Declares the value types for several unrelated configuration tables, most of them an entity with
 * a list of nested rows. A consumer takes the entity, walks its vectors and reads the rows through
 * const accessors; loaders and tools write through setters, mutable_ pointers or MergeField.
 * Localized members come in pairs of raw key and LocalizedText, where the first successful read
 * decides the text. Two members are stored in a looser form than they are read: a condition type
 * is an int32 with an enum view, and a boss position is a float list with a vector view.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfGMList.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "platform/engine/Vector3.h"

// Function opening, property show, resonance, rule, wild boss and star-sign conflict records.
namespace zt {

// configuration enumeration (Part 8. Fields of this type are stored as int32 so any stored value survives.
enum class EConditionType : std::int32_t {
    // The numbers match the stored data and the cases in EConditionTypeName, so do not renumber
    // members. 0 is not a member, although it is the initial value of ConfOpenCondition.
    Guild = 1,
    Camp = 2,
    Level = 3,
};
// Member name, or the number for a value without a member.
std::string EConditionTypeName(std::int32_t value);

// Nested row.
class ConfOpenCondition : public ConfRecord {
    ZT_CONF_RECORD(ConfOpenCondition, ConfRecord)
public:
    std::int32_t type() const { return type_; }
    // Accepts any number, including one without an enum member. The raw value is kept, so type()
    // returns exactly what was set.
    void set_type(std::int32_t v) { type_ = v; }
    // Typed view; the stored number may name no member.
    EConditionType type_enum() const { return static_cast<EConditionType>(type_); }
    // Comes after the typed view on purpose of no conversion: the code is returned as the stored
    // integer.
    std::int32_t msg_code() const { return msgCode_; }
    void set_msg_code(std::int32_t v) { msgCode_ = v; }
    // Returns the stored flag, not whether the field is present. The has_ accessors of optional
    // members in other records do test presence, so do not confuse the two.
    bool has_guild() const { return hasGuild_; }
    void set_has_guild(bool v) { hasGuild_ = v; }
    bool has_camp() const { return hasCamp_; }
    void set_has_camp(bool v) { hasCamp_ = v; }
    // Can be read whatever the type is. The record does not tie level to EConditionType::Level, so
    // a reader has to look at type() first.
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Starts at 0, which matches no EConditionType member, so a switch on type_enum() needs a
    // default branch.
    std::int32_t type_ = 0;
    std::int32_t msgCode_ = 0;
    bool hasGuild_ = false;
    bool hasCamp_ = false;
    std::int32_t level_ = 0;
};

// Nested row.
class ConfOpenFunction : public ConfRecord {
    ZT_CONF_RECORD(ConfOpenFunction, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    // Writes the key only. Once name() has succeeded, it goes on returning the earlier text while
    // _name() shows the new key.
    void set_name(std::string v) { name_ = std::move(v); }
    const std::vector<ConfOpenCondition>& condition() const { return condition_; }
    // The list may be empty, and its order is the order of insertion. How several conditions
    // combine is not expressed in this record.
    std::vector<ConfOpenCondition>* mutable_condition() { return &condition_; }
    const std::string& success() const { return success_; }
    void set_success(std::string v) { success_ = std::move(v); }
    // Spelled this way in the accessors, the member and the dump label alike; renaming one of them
    // means changing the others too.
    const std::string& faild() const { return faild_; }
    void set_faild(std::string v) { faild_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string name_;
    // Belongs to name_ alone. It is filled by reading name(), not by setting the key.
    LocalizedText nameText_;
    std::vector<ConfOpenCondition> condition_;
    std::string success_;
    std::string faild_;
};

// XML group entity (base PBEntityXml).
class ConfOpenFunctionConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfOpenFunctionConfig, PBEntityXml)
public:
    const std::vector<ConfOpenFunction>& function() const { return function_; }
    // Functions are found by walking the vector, since ids are not indexed and duplicates are not
    // rejected.
    std::vector<ConfOpenFunction>* mutable_function() { return &function_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfOpenFunction> function_;
};

// Nested row.
class ConfPropShowInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfPropShowInfo, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    // Set the key before the first successful name(); desc has its own resolved text and is not
    // affected.
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& _desc() const { return desc_; }
    void set__desc(std::string v) { desc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string desc() const { return descText_.Get(desc_); }
    void set_desc(std::string v) { desc_ = std::move(v); }
    // Icon and effect are plain strings returned as stored, so a change is visible at once, unlike
    // name and desc.
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    const std::string& effect() const { return effect_; }
    void set_effect(std::string v) { effect_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string name_;
    LocalizedText nameText_;
    std::string desc_;
    LocalizedText descText_;
    std::string icon_;
    std::string effect_;
};

// XML group entity (base PBEntityXml).
class ConfPropShowData : public PBEntityXml {
    ZT_CONF_RECORD(ConfPropShowData, PBEntityXml)
public:
    const std::vector<ConfPropShowInfo>& prop_list() const { return propList_; }
    std::vector<ConfPropShowInfo>* mutable_prop_list() { return &propList_; }
    // One value for the entire list; the individual ConfPropShowInfo rows carry no time of their
    // own.
    float show_time() const { return showTime_; }
    void set_show_time(float v) { showTime_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfPropShowInfo> propList_;
    float showTime_ = 0;
};

// Nested row.
class ConfResonantFullInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfResonantFullInfo, ConfRecord)
public:
    // A stored number, not the size of attr(); changing the attribute list leaves it alone.
    std::int32_t full_value_count() const { return fullValueCount_; }
    void set_full_value_count(std::int32_t v) { fullValueCount_ = v; }
    const std::vector<ConfAttrInfo>& attr() const { return attr_; }
    std::vector<ConfAttrInfo>* mutable_attr() { return &attr_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t fullValueCount_ = 0;
    std::vector<ConfAttrInfo> attr_;
};

// Nested row.
class ConfResonantInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfResonantInfo, ConfRecord)
public:
    // Level and power are stored side by side, and the record does not say which of them decides
    // or check that they agree.
    std::int32_t equip_level() const { return equipLevel_; }
    void set_equip_level(std::int32_t v) { equipLevel_ = v; }
    std::int32_t equip_power() const { return equipPower_; }
    void set_equip_power(std::int32_t v) { equipPower_ = v; }
    const std::vector<ConfAttrInfo>& attr() const { return attr_; }
    // Edits the attributes of this row only. The vector is held by value, so rows do not share
    // attributes even when their contents are equal.
    std::vector<ConfAttrInfo>* mutable_attr() { return &attr_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t equipLevel_ = 0;
    std::int32_t equipPower_ = 0;
    std::vector<ConfAttrInfo> attr_;
};

// XML group entity (base PBEntityXml).
class ConfResonant : public PBEntityXml {
    ZT_CONF_RECORD(ConfResonant, PBEntityXml)
public:
    // The two reward lists are independent and can differ in length, so do not use an index from
    // one in the other.
    const std::vector<ConfResonantInfo>& strengthen_level_rewards() const { return strengthenLevelRewards_; }
    std::vector<ConfResonantInfo>* mutable_strengthen_level_rewards() { return &strengthenLevelRewards_; }
    const std::vector<ConfResonantFullInfo>& strengthen_value_rewards() const { return strengthenValueRewards_; }
    std::vector<ConfResonantFullInfo>* mutable_strengthen_value_rewards() { return &strengthenValueRewards_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfResonantInfo> strengthenLevelRewards_;
    std::vector<ConfResonantFullInfo> strengthenValueRewards_;
};

// Nested row.
class ConfRuleItem : public ConfRecord {
    ZT_CONF_RECORD(ConfRuleItem, ConfRecord)
public:
    const std::string& _title() const { return title_; }
    void set__title(std::string v) { title_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string title() const { return titleText_.Get(title_); }
    // Changes the key of this item only. The enclosing ConfRuleInfo has a title of its own with a
    // separate resolved text.
    void set_title(std::string v) { title_ = std::move(v); }
    const std::string& _content() const { return content_; }
    void set__content(std::string v) { content_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string content() const { return contentText_.Get(content_); }
    // Content resolves separately from title: after reading title() alone, a new content key still
    // takes effect.
    void set_content(std::string v) { content_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string title_;
    LocalizedText titleText_;
    std::string content_;
    LocalizedText contentText_;
};

// Sheet row (base PBIEntitySheet, id = rule id).
class ConfRuleInfo : public PBIEntitySheet {
    // The base is PBIEntitySheet, not PBEntityXml as for the other top-level entities here, so
    // this row is identified by its id.
    ZT_CONF_RECORD(ConfRuleInfo, PBIEntitySheet)
public:
    const std::string& _title() const { return title_; }
    void set__title(std::string v) { title_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string title() const { return titleText_.Get(title_); }
    // Takes a key, not a finished text. A set after the first successful title() does not change
    // what title() returns.
    void set_title(std::string v) { title_ = std::move(v); }
    const std::vector<ConfRuleItem>& rule_item() const { return ruleItem_; }
    // Items keep their insertion order, which is also the order in the dump.
    std::vector<ConfRuleItem>* mutable_rule_item() { return &ruleItem_; }
    const std::string& image() const { return image_; }
    void set_image(std::string v) { image_ = std::move(v); }
    // A row without this field reads as 0, so a reader cannot tell a missing limit from a stored
    // 0.
    std::int32_t limit_times() const { return limitTimes_; }
    void set_limit_times(std::int32_t v) { limitTimes_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string title_;
    LocalizedText titleText_;
    std::vector<ConfRuleItem> ruleItem_;
    std::string image_;
    std::int32_t limitTimes_ = 0;
};

// Nested row.
class ConfWildBossItem : public ConfRecord {
    ZT_CONF_RECORD(ConfWildBossItem, ConfRecord)
public:
    std::int32_t scene_id() const { return sceneId_; }
    void set_scene_id(std::int32_t v) { sceneId_ = v; }
    std::int32_t boss_id() const { return bossId_; }
    void set_boss_id(std::int32_t v) { bossId_ = v; }
    // Gives the raw floats, whatever their number. Use it to see why position() returned the zero
    // vector, since a real zero position has three elements here.
    const std::vector<float>& _position() const { return position_; }
    // Edits through this pointer can leave a count other than three. After pushing a fourth value,
    // for example, position() drops to the zero vector although the first three values are still
    // stored.
    std::vector<float>* mutable__position() { return &position_; }
    // Exactly 3 stored values give the vector; any other count the zero vector.
    engine::Vector3 position() const { return position_.size() == 3 ? engine::Vector3{position_[0], position_[1], position_[2]} : engine::Vector3{}; }
    // Replaces the entire list with three values, so a following position() returns the same
    // vector whatever was stored before.
    void set_position(const engine::Vector3& v) { position_ = {v.x, v.y, v.z}; }
    const std::string& _flush_time() const { return flushTime_; }
    void set__flush_time(std::string v) { flushTime_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string flush_time() const { return flushTimeText_.Get(flushTime_); }
    // Sets a text key, not a time. As with the other localized keys, it has to be set before the
    // first successful flush_time().
    void set_flush_time(std::string v) { flushTime_ = std::move(v); }
    const std::string& _boss_desc() const { return bossDesc_; }
    void set__boss_desc(std::string v) { bossDesc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string boss_desc() const { return bossDescText_.Get(bossDesc_); }
    void set_boss_desc(std::string v) { bossDesc_ = std::move(v); }
    const std::string& boss_icon() const { return bossIcon_; }
    void set_boss_icon(std::string v) { bossIcon_ = std::move(v); }
    std::int32_t weight() const { return weight_; }
    // Leaves the boss where it is in wild_boss(); the list is not kept in weight order.
    void set_weight(std::int32_t v) { weight_ = v; }
    const std::string& style() const { return style_; }
    void set_style(std::string v) { style_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t sceneId_ = 0;
    std::int32_t bossId_ = 0;
    // Kept as a list so that an incomplete position can be stored as it arrived; the check for
    // three values is made on each read.
    std::vector<float> position_;
    std::string flushTime_;
    LocalizedText flushTimeText_;
    std::string bossDesc_;
    LocalizedText bossDescText_;
    std::string bossIcon_;
    std::int32_t weight_ = 0;
    std::string style_;
};

// XML group entity (base PBEntityXml). The declaration order differs from the tag order.
class ConfWildBossConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfWildBossConfig, PBEntityXml)
public:
    std::int32_t activity_id() const { return activityId_; }
    void set_activity_id(std::int32_t v) { activityId_ = v; }
    // Declared second but read from field 14, so take field numbers from MergeField and not from
    // the order of members.
    std::int32_t rule_id() const { return ruleId_; }
    void set_rule_id(std::int32_t v) { ruleId_ = v; }
    const std::vector<ConfWildBossItem>& wild_boss() const { return wildBoss_; }
    std::vector<ConfWildBossItem>* mutable_wild_boss() { return &wildBoss_; }
    // One distance for the config as a whole, shared by the bosses in the list; it starts at 0
    // when the field is absent.
    float distance() const { return distance_; }
    void set_distance(float v) { distance_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t activityId_ = 0;
    std::int32_t ruleId_ = 0;
    std::vector<ConfWildBossItem> wildBoss_;
    float distance_ = 0;
};

// Nested row, the conflicts of one star sign.
class XingzuoConflct : public ConfRecord {
    ZT_CONF_RECORD(XingzuoConflct, ConfRecord)
public:
    // A stored number that need not equal the position in xingzuoconflictdetail(), so look rows up
    // by value.
    std::int32_t index() const { return index_; }
    void set_index(std::int32_t v) { index_ = v; }
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    // Held as text and returned without parsing; this record has no numeric form of it.
    const std::string& time() const { return time_; }
    void set_time(std::string v) { time_ = std::move(v); }
    const std::string& shuxing() const { return shuxing_; }
    void set_shuxing(std::string v) { shuxing_ = std::move(v); }
    const std::string& des() const { return des_; }
    // None of the strings in this record has a LocalizedText, so each setter takes effect at the
    // next read.
    void set_des(std::string v) { des_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t index_ = 0;
    std::string name_;
    std::string time_;
    std::string shuxing_;
    std::string des_;
};

// XML group entity (base PBEntityXml).
class ConfXingzuoConflict : public PBEntityXml {
    ZT_CONF_RECORD(ConfXingzuoConflict, PBEntityXml)
public:
    const std::vector<XingzuoConflct>& xingzuoconflictdetail() const { return xingzuoConflictDetail_; }
    // Rows can be added or removed in place. Take fresh references after the size changes, since
    // the vector may have moved its elements.
    std::vector<XingzuoConflct>* mutable_xingzuoconflictdetail() { return &xingzuoConflictDetail_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The entity owns its rows by value, so they are copied and destroyed together with it.
    std::vector<XingzuoConflct> xingzuoConflictDetail_;
};

}  // namespace zt
