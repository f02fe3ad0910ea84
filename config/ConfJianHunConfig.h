/*
 * Holds decoded configuration rows in memory as a tree of small records. A record is filled one
 * wire field at a time through MergeField and written out as text through AppendFields; callers
 * otherwise use plain getters and setters. Children are stored by value, repeated ones in a vector
 * and ones that may be absent in an optional, so a parent owns everything below it and pointers
 * handed out by the mutable getters point into that parent. Three classes derive from PBEntityXml,
 * while the nested rows derive from ConfRecord. Localized text is the one lazy part: it is looked
 * up from a stored key when read.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "protocol/enums/item.pb.h"

// Sword soul, line switch, default settings, task condition and title node records; Sword soul, line switching, setting and tangled-fight records.
namespace zt {

// Nested row of Jianhun_base.
class Jianhun : public ConfRecord {
    // All three fields are text, even the two named as ids. A caller that needs a number has to
    // parse it and cope with the empty string, which is what the member holds until something is
    // stored.
    ZT_CONF_RECORD(Jianhun, ConfRecord)
public:
    const std::string& task_id() const { return taskId_; }
    // The argument is taken by value and moved into the member, so a temporary is handed over
    // without copying its characters, while a named string passed in stays intact. The other
    // string setters here work the same way.
    void set_task_id(std::string v) { taskId_ = std::move(v); }
    const std::string& jianhun_step() const { return jianhunStep_; }
    void set_jianhun_step(std::string v) { jianhunStep_ = std::move(v); }
    const std::string& icon_id() const { return iconId_; }
    void set_icon_id(std::string v) { iconId_ = std::move(v); }

protected:
    // Handles a single wire field per call, so a record is built up over several calls. A member
    // whose field does not arrive keeps its initial value.
    bool MergeField(const WireField& f) override;
    // Adds to the caller's string instead of returning a new one, which lets a base class and its
    // derived class write into the same buffer in turn.
    void AppendFields(std::string& out) const override;

private:
    std::string taskId_;
    std::string jianhunStep_;
    std::string iconId_;
};

// Nested row of ConfJianHunConfig.
class Jianhun_base : public ConfRecord {
    ZT_CONF_RECORD(Jianhun_base, ConfRecord)
public:
    const std::vector<Jianhun>& jianhun() const { return jianhun_; }
    // Gives direct access to the stored vector. Adding rows may reallocate it, which invalidates
    // references and pointers to rows taken earlier, so fetch those again after growing the list.
    std::vector<Jianhun>* mutable_jianhun() { return &jianhun_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<Jianhun> jianhun_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfJianHunConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfJianHunConfig, PBEntityXml)
public:
    // Null when the row carries none.
    const Jianhun_base* jianhun_base() const { return jianhunBase_ ? &*jianhunBase_ : nullptr; }
    // Tests for the child without creating it. A child that exists but has an empty list still
    // counts as present.
    bool has_jianhun_base() const { return jianhunBase_.has_value(); }
    // Creates the child on first use, so the result is never null. The call alone turns
    // has_jianhun_base() true even if nothing is written afterwards; code that only wants to look
    // should use the const getter.
    Jianhun_base* mutable_jianhun_base() {
        // The test is needed because emplace on a filled optional destroys the current child and
        // builds an empty one, which would drop rows already merged.
        if (!jianhunBase_) jianhunBase_.emplace();
        // The child lives inside this object, not in a heap block of its own. The pointer
        // therefore holds only while this record exists at the same place and its optional is not
        // reset.
        return &*jianhunBase_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // An optional keeps "no child" apart from "child with no rows", a difference that a plain
    // member could not express.
    std::optional<Jianhun_base> jianhunBase_;
};

// Nested row (element of field CanNotSwitchItem of ConfCanNotSwitchList).
class ConfCanNotSwitchItem : public ConfRecord {
    ZT_CONF_RECORD(ConfCanNotSwitchItem, ConfRecord)
public:
    std::int32_t sceneid() const { return sceneID_; }
    void set_sceneid(std::int32_t v) { sceneID_ = v; }
    std::int32_t codeid() const { return codeID_; }
    void set_codeid(std::int32_t v) { codeID_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Zero is the starting value of both numbers, so the getters cannot tell an omitted field from
    // one stored as 0.
    std::int32_t sceneID_ = 0;
    std::int32_t codeID_ = 0;
};

// Nested row (held by field CanNotSwitchList of ConfSwitchLine).
class ConfCanNotSwitchList : public ConfRecord {
    ZT_CONF_RECORD(ConfCanNotSwitchList, ConfRecord)
public:
    // No lookup is offered, so a caller checks a scene and code pair by walking the list; with an
    // empty list nothing matches. Repeated pairs are neither rejected nor merged by this type.
    const std::vector<ConfCanNotSwitchItem>& cannotswitchitem() const { return canNotSwitchItem_; }
    std::vector<ConfCanNotSwitchItem>* mutable_cannotswitchitem() { return &canNotSwitchItem_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfCanNotSwitchItem> canNotSwitchItem_;
};

// Nested row (held by field commit_item of ConfTaskInfo).
class ConfCommitItem : public ConfRecord {
    ZT_CONF_RECORD(ConfCommitItem, ConfRecord)
public:
    std::int32_t method() const { return method_; }
    void set_method(std::int32_t v) { method_ = v; }
    std::int32_t item_id() const { return itemId_; }
    void set_item_id(std::int32_t v) { itemId_ = v; }
    std::int32_t item_count() const { return itemCount_; }
    void set_item_count(std::int32_t v) { itemCount_ = v; }
    std::int32_t item_class() const { return itemClass_; }
    void set_item_class(std::int32_t v) { itemClass_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemColor item_class_enum() const { return static_cast<pb::EItemColor>(itemClass_); }
    std::int32_t item_type() const { return itemType_; }
    void set_item_type(std::int32_t v) { itemType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemChildType item_type_enum() const { return static_cast<pb::EItemChildType>(itemType_); }
    std::int32_t equip_type() const { return equipType_; }
    void set_equip_type(std::int32_t v) { equipType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EEquipType equip_type_enum() const { return static_cast<pb::EEquipType>(equipType_); }
    // The two bounds are stored independently and never compared here. Setting 50 as the minimum
    // and 10 as the maximum is accepted, and both come back as given, so a caller that needs an
    // ordered range must check it.
    std::int32_t min_lv() const { return minLv_; }
    void set_min_lv(std::int32_t v) { minLv_ = v; }
    std::int32_t max_lv() const { return maxLv_; }
    void set_max_lv(std::int32_t v) { maxLv_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t method_ = 0;
    std::int32_t itemId_ = 0;
    std::int32_t itemCount_ = 0;
    // This number and the next two are kept as plain integers so that a value the enum does not
    // know survives unchanged. The typed getters only cast, so a switch over their result needs a
    // default branch.
    std::int32_t itemClass_ = 0;
    std::int32_t itemType_ = 0;
    std::int32_t equipType_ = 0;
    std::int32_t minLv_ = 0;
    std::int32_t maxLv_ = 0;
};

// Nested row (element of field complete_cond of ConfTaskInfo).
class ConfCompleteCond : public ConfRecord {
    ZT_CONF_RECORD(ConfCompleteCond, ConfRecord)
public:
    // The condition is kept as raw text; this class neither parses nor validates it. An empty
    // string is what a caller sees when none was stored.
    const std::string& cond() const { return cond_; }
    void set_cond(std::string v) { cond_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string cond_;
};

// Nested row (element of field title_node of ConfChildTitleItem).
class ConfChildTitleNode : public ConfRecord {
    ZT_CONF_RECORD(ConfChildTitleNode, ConfRecord)
public:
    std::int32_t title_node_id() const { return titleNodeId_; }
    void set_title_node_id(std::int32_t v) { titleNodeId_ = v; }
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    // This is a separate number from title_node_id, and neither setter touches the other. The
    // class only stores it and does not resolve it to a record.
    std::int32_t conftitle_id() const { return conftitleId_; }
    void set_conftitle_id(std::int32_t v) { conftitleId_ = v; }
    std::int32_t buff_id() const { return buffId_; }
    void set_buff_id(std::int32_t v) { buffId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t titleNodeId_ = 0;
    std::string name_;
    std::int32_t conftitleId_ = 0;
    std::int32_t buffId_ = 0;
};

// Nested row (held by field title_item of ConfTitle).
class ConfChildTitleItem : public ConfRecord {
    ZT_CONF_RECORD(ConfChildTitleItem, ConfRecord)
public:
    // Nodes are reached by position, not by id. To find one by title_node_id a caller has to scan
    // the list and decide what a missing or repeated id means.
    const std::vector<ConfChildTitleNode>& title_node() const { return titleNode_; }
    std::vector<ConfChildTitleNode>* mutable_title_node() { return &titleNode_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfChildTitleNode> titleNode_;
};

// Nested row (element of field attr_node of ConfChildAttrItem). Its tags are 2 and 3; there is no tag 1.
class ConfChildAttrNode : public ConfRecord {
    ZT_CONF_RECORD(ConfChildAttrNode, ConfRecord)
public:
    const std::string& property_key() const { return propertyKey_; }
    void set_property_key(std::string v) { propertyKey_ = std::move(v); }
    // The value is text like the key, so arithmetic needs a conversion first, and the empty
    // initial value must not be taken for a number.
    const std::string& value() const { return value_; }
    void set_value(std::string v) { value_ = std::move(v); }

protected:
    // The tags are part of the encoded layout and must stay 2 and 3. If they were renumbered to 1
    // and 2, the key in existing rows, sent under tag 2, would be read as the value, and the real
    // value under tag 3 would no longer match.
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string propertyKey_;
    std::string value_;
};

// Nested row (held by field attr_item of ConfTitle).
class ConfChildAttrItem : public ConfRecord {
    ZT_CONF_RECORD(ConfChildAttrItem, ConfRecord)
public:
    // This is a list and not a map, so the same property key may occur twice. Whether repeated
    // entries add up or replace each other is left to the reader of the list.
    const std::vector<ConfChildAttrNode>& attr_node() const { return attrNode_; }
    std::vector<ConfChildAttrNode>* mutable_attr_node() { return &attrNode_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfChildAttrNode> attrNode_;
};

// Nested row of ConfSwitchLineList.
class ConfSwitchLineItem : public ConfRecord {
    ZT_CONF_RECORD(ConfSwitchLineItem, ConfRecord)
public:
    // Nothing here says whether the limits are inclusive. With neighbouring items of 0 to 0.5 and
    // 0.5 to 1, the value 0.5 touches both, so the calling code must pick one end as open or take
    // the first match.
    double minvalue() const { return minvalue_; }
    void set_minvalue(double v) { minvalue_ = v; }
    double maxvalue() const { return maxvalue_; }
    void set_maxvalue(double v) { maxvalue_ = v; }
    const std::string& color_symbol() const { return colorSymbol_; }
    void set_color_symbol(std::string v) { colorSymbol_ = std::move(v); }
    const std::string& des() const { return des_; }
    void set_des(std::string v) { des_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    double minvalue_ = 0;
    double maxvalue_ = 0;
    std::string colorSymbol_;
    std::string des_;
};

// Nested row of ConfSwitchLine.
class ConfSwitchLineList : public ConfRecord {
    ZT_CONF_RECORD(ConfSwitchLineList, ConfRecord)
public:
    // A stored number, not one derived from the vector: adding three items through
    // mutable_switchlineitem() leaves it unchanged until set_itemcount() is called. Loops over the
    // items should use the vector's own size.
    std::int32_t itemcount() const { return itemcount_; }
    void set_itemcount(std::int32_t v) { itemcount_ = v; }
    const std::vector<ConfSwitchLineItem>& switchlineitem() const { return switchLineItem_; }
    std::vector<ConfSwitchLineItem>* mutable_switchlineitem() { return &switchLineItem_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t itemcount_ = 0;
    std::vector<ConfSwitchLineItem> switchLineItem_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfSwitchLine : public PBEntityXml {
    ZT_CONF_RECORD(ConfSwitchLine, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfSwitchLineList* switchlinelist() const { return switchLineList_ ? &*switchLineList_ : nullptr; }
    bool has_switchlinelist() const { return switchLineList_.has_value(); }
    ConfSwitchLineList* mutable_switchlinelist() {
        if (!switchLineList_) switchLineList_.emplace();
        return &*switchLineList_;
    }
    // Null when the row carries none.
    const ConfCanNotSwitchList* cannotswitchlist() const { return canNotSwitchList_ ? &*canNotSwitchList_ : nullptr; }
    bool has_cannotswitchlist() const { return canNotSwitchList_.has_value(); }
    ConfCanNotSwitchList* mutable_cannotswitchlist() {
        if (!canNotSwitchList_) canNotSwitchList_.emplace();
        return &*canNotSwitchList_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // The two children are independent. Asking for a mutable switch list does not create the other
    // list, so each needs its own presence check.
    std::optional<ConfSwitchLineList> switchLineList_;
    std::optional<ConfCanNotSwitchList> canNotSwitchList_;
};

// Nested row of ConfTangledFightConfig.
class ConfTangledFightSkill : public ConfRecord {
    ZT_CONF_RECORD(ConfTangledFightSkill, ConfRecord)
public:
    std::int32_t skill_id() const { return skillId_; }
    void set_skill_id(std::int32_t v) { skillId_ = v; }
    // The getter with the leading underscore returns the stored key itself, by reference. The one
    // without it passes that key to the text cache and returns the resulting string by value.
    const std::string& _skill_desc() const { return skillDesc_; }
    void set__skill_desc(std::string v) { skillDesc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string skill_desc() const { return skillDescText_.Get(skillDesc_); }
    // Writes the same member as set__skill_desc(), so the argument must be a text key and not
    // finished display text. The pair of setters for the name behaves alike.
    void set_skill_desc(std::string v) { skillDesc_ = std::move(v); }
    const std::string& skill_icon() const { return skillIcon_; }
    void set_skill_icon(std::string v) { skillIcon_ = std::move(v); }
    std::int32_t cd_time() const { return cdTime_; }
    void set_cd_time(std::int32_t v) { cdTime_ = v; }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t skillId_ = 0;
    std::string skillDesc_;
    // Each key has its own cache, so description and name are resolved separately and reading one
    // does not trigger the lookup of the other. The cache fills inside a const getter, so a read
    // can change the object's internal state.
    LocalizedText skillDescText_;
    std::string skillIcon_;
    std::int32_t cdTime_ = 0;
    std::string name_;
    LocalizedText nameText_;
};

// XML group entity (base PBEntityXml, tag 1 in the base). Tags 11 to 24 follow without a gap.
class ConfTangledFightConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfTangledFightConfig, PBEntityXml)
public:
    const std::vector<ConfTangledFightSkill>& skill_list() const { return skillList_; }
    std::vector<ConfTangledFightSkill>* mutable_skill_list() { return &skillList_; }
    std::int32_t rule_id() const { return ruleId_; }
    void set_rule_id(std::int32_t v) { ruleId_ = v; }
    std::int32_t revive_time() const { return reviveTime_; }
    void set_revive_time(std::int32_t v) { reviveTime_ = v; }
    std::int32_t wait_time() const { return waitTime_; }
    void set_wait_time(std::int32_t v) { waitTime_ = v; }
    // The four levels are separate fields, not a list, so picking one by a runtime level needs a
    // switch or table in the caller. The res_level_resid getters use the same suffixes 1 to 4, but
    // nothing here enforces that the two groups agree.
    std::int32_t res_level_1() const { return resLevel1_; }
    void set_res_level_1(std::int32_t v) { resLevel1_ = v; }
    std::int32_t res_level_2() const { return resLevel2_; }
    void set_res_level_2(std::int32_t v) { resLevel2_ = v; }
    std::int32_t res_level_3() const { return resLevel3_; }
    void set_res_level_3(std::int32_t v) { resLevel3_ = v; }
    std::int32_t res_level_4() const { return resLevel4_; }
    void set_res_level_4(std::int32_t v) { resLevel4_ = v; }
    std::int32_t res_level_resid_1() const { return resLevelResId1_; }
    void set_res_level_resid_1(std::int32_t v) { resLevelResId1_ = v; }
    std::int32_t res_level_resid_2() const { return resLevelResId2_; }
    void set_res_level_resid_2(std::int32_t v) { resLevelResId2_ = v; }
    std::int32_t res_level_resid_3() const { return resLevelResId3_; }
    void set_res_level_resid_3(std::int32_t v) { resLevelResId3_ = v; }
    std::int32_t res_level_resid_4() const { return resLevelResId4_; }
    void set_res_level_resid_4(std::int32_t v) { resLevelResId4_ = v; }
    std::int32_t res_our_map_boss_id() const { return resOurMapBossId_; }
    void set_res_our_map_boss_id(std::int32_t v) { resOurMapBossId_ = v; }
    std::int32_t res_other_map_boss_id() const { return resOtherMapBossId_; }
    void set_res_other_map_boss_id(std::int32_t v) { resOtherMapBossId_ = v; }

protected:
    // A further field needs a tag of 25 or above. Reusing a number from 11 to 24 would give a new
    // meaning to data already encoded under it.
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfTangledFightSkill> skillList_;
    std::int32_t ruleId_ = 0;
    std::int32_t reviveTime_ = 0;
    std::int32_t waitTime_ = 0;
    std::int32_t resLevel1_ = 0;
    std::int32_t resLevel2_ = 0;
    std::int32_t resLevel3_ = 0;
    std::int32_t resLevel4_ = 0;
    std::int32_t resLevelResId1_ = 0;
    std::int32_t resLevelResId2_ = 0;
    std::int32_t resLevelResId3_ = 0;
    std::int32_t resLevelResId4_ = 0;
    std::int32_t resOurMapBossId_ = 0;
    std::int32_t resOtherMapBossId_ = 0;
};

}  // namespace zt
