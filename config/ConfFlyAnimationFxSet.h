/*
 * Declares the data records for flying effects, effects, buffs and transformations, each a set of
 * private members with plain getters and setters. Rows keyed by an id derive from PBIEntitySheet,
 * and the nested rows derive from ConfRecord. MergeField fills a record one wire field at a time
 * and AppendFields turns it into text, so a member that no field sets keeps its initial value.
 * Numbers are stored without range checks or enum types, and buff texts are stored as keys that
 * are resolved on read.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Skill presentation, effect, sound, buff and transformation records.
namespace zt {

// Sheet row keyed by the flying effect id (base PBIEntitySheet, tags 1-2 in the base). Its tags are 11, 12, 14 and 17 to 21.
class ConfFlyAnimationFxSet : public PBIEntitySheet {
    // The base given here has to match the one in the class line, as the id and sheet type are
    // held there.
    ZT_CONF_RECORD(ConfFlyAnimationFxSet, PBIEntitySheet)
public:
    std::int32_t flytype() const { return flyType_; }
    void set_flytype(std::int32_t v) { flyType_ = v; }
    std::int32_t onlyplayformaintarget() const { return onlyPlayForMainTarget_; }
    // Kept as an int32 although it reads like a flag, so values other than 0 and 1 are stored and
    // returned as they are.
    void set_onlyplayformaintarget(std::int32_t v) { onlyPlayForMainTarget_ = v; }
    std::int32_t animationfxsetid() const { return animationFxSetID_; }
    void set_animationfxsetid(std::int32_t v) { animationFxSetID_ = v; }
    float speed() const { return speed_; }
    void set_speed(float v) { speed_ = v; }
    std::int32_t targetstickmode() const { return targetStickMode_; }
    void set_targetstickmode(std::int32_t v) { targetStickMode_ = v; }
    std::int32_t targetstickbone() const { return targetStickBone_; }
    void set_targetstickbone(std::int32_t v) { targetStickBone_ = v; }
    // Starts empty and has no fixed length, so check the size before indexing into it as an
    // offset.
    const std::vector<float>& _targetstickoffestpos() const { return targetStickOffestPos_; }
    // Gives direct access to the member, and nothing clears it first. To replace an offset, clear
    // the vector before adding, or the new numbers end up behind the old ones.
    std::vector<float>* mutable__targetstickoffestpos() { return &targetStickOffestPos_; }
    float parabolaheight() const { return parabolaHeight_; }
    void set_parabolaheight(float v) { parabolaHeight_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t flyType_ = 0;
    std::int32_t onlyPlayForMainTarget_ = 0;
    std::int32_t animationFxSetID_ = 0;
    // Zero for a row without tag 17. Code that divides a distance by this speed has to deal with
    // that case.
    float speed_ = 0;
    std::int32_t targetStickMode_ = 0;
    std::int32_t targetStickBone_ = 0;
    std::vector<float> targetStickOffestPos_;
    float parabolaHeight_ = 0;
};

// Sheet row keyed by the effect id (base PBIEntitySheet, tags 1-2 in the base).
class ConfEffect : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfEffect, PBIEntitySheet)
public:
    const std::string& fx_name() const { return fxName_; }
    void set_fx_name(std::string v) { fxName_ = std::move(v); }
    std::int32_t fx_repeatmode() const { return fxRepeatMode_; }
    void set_fx_repeatmode(std::int32_t v) { fxRepeatMode_ = v; }
    float fx_playdelay() const { return fxPlayDelay_; }
    void set_fx_playdelay(float v) { fxPlayDelay_ = v; }
    // An integer and not a bool, printed as a number under the label fx_HideOnLQDevice.
    std::int32_t fx_hideonlqdevice() const { return fxHideOnLQDevice_; }
    void set_fx_hideonlqdevice(std::int32_t v) { fxHideOnLQDevice_ = v; }
    std::int32_t fx_type() const { return fxType_; }
    void set_fx_type(std::int32_t v) { fxType_ = v; }
    std::int32_t fx_stickmode() const { return fxStickMode_; }
    void set_fx_stickmode(std::int32_t v) { fxStickMode_ = v; }
    std::int32_t fx_stickbone() const { return fxStickBone_; }
    void set_fx_stickbone(std::int32_t v) { fxStickBone_ = v; }
    // The reference follows the member, so a change through mutable__fx_stickoffestpos is visible
    // in it, and adding elements may invalidate iterators taken from it.
    const std::vector<float>& _fx_stickoffestpos() const { return fxStickOffestPos_; }
    std::vector<float>* mutable__fx_stickoffestpos() { return &fxStickOffestPos_; }
    float deletedelay() const { return deleteDelay_; }
    void set_deletedelay(float v) { deleteDelay_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string fxName_;
    std::int32_t fxRepeatMode_ = 0;
    // A zero delay and a missing delay look the same, since no presence flag is kept.
    float fxPlayDelay_ = 0;
    std::int32_t fxHideOnLQDevice_ = 0;
    std::int32_t fxType_ = 0;
    std::int32_t fxStickMode_ = 0;
    std::int32_t fxStickBone_ = 0;
    std::vector<float> fxStickOffestPos_;
    float deleteDelay_ = 0;
};

// Sheet row keyed by the buff id (base PBIEntitySheet, tags 1-2 in the base).
class ConfBuff : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfBuff, PBIEntitySheet)
public:
    // Returned as a raw number. Unlike some fashion records, this class offers no typed enum
    // views.
    std::int32_t buff_status() const { return buffStatus_; }
    void set_buff_status(std::int32_t v) { buffStatus_ = v; }
    std::int32_t buff_show_id() const { return buffShowId_; }
    void set_buff_show_id(std::int32_t v) { buffShowId_ = v; }
    std::int32_t end_state() const { return endState_; }
    void set_end_state(std::int32_t v) { endState_ = v; }
    std::int32_t buff_remove_id() const { return buffRemoveId_; }
    void set_buff_remove_id(std::int32_t v) { buffRemoveId_ = v; }
    std::int32_t buff_ui_show() const { return buffUiShow_; }
    void set_buff_ui_show(std::int32_t v) { buffUiShow_ = v; }
    std::int32_t buff_type_ex() const { return buffTypeEx_; }
    void set_buff_type_ex(std::int32_t v) { buffTypeEx_ = v; }
    const std::string& icon_name() const { return iconName_; }
    void set_icon_name(std::string v) { iconName_ = std::move(v); }
    // The raw key, read without any lookup. Use it when the key itself matters, because
    // buff_name() returns a new string with the resolved text.
    const std::string& _buff_name() const { return buffName_; }
    void set__buff_name(std::string v) { buffName_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string buff_name() const { return buffNameText_.Get(buffName_); }
    // Expects a key, exactly like set__buff_name. Example: if key A was already resolved, setting
    // B makes _buff_name() return B while buff_name() keeps the text of A. Set the key before the
    // first read.
    void set_buff_name(std::string v) { buffName_ = std::move(v); }
    const std::string& _buff_des() const { return buffDes_; }
    void set__buff_des(std::string v) { buffDes_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string buff_des() const { return buffDesText_.Get(buffDes_); }
    // Works on the description key alone, and the name and its kept text are not touched.
    void set_buff_des(std::string v) { buffDes_ = std::move(v); }
    std::int32_t transformer_id() const { return transformerId_; }
    void set_transformer_id(std::int32_t v) { transformerId_ = v; }
    std::int32_t accord_remove() const { return accordRemove_; }
    void set_accord_remove(std::int32_t v) { accordRemove_ = v; }
    float change_scale() const { return changeScale_; }
    // Stored as given, including 0 and negative numbers.
    void set_change_scale(float v) { changeScale_ = v; }
    float change_range() const { return changeRange_; }
    void set_change_range(float v) { changeRange_ = v; }
    std::int32_t change_skill_id() const { return changeSkillId_; }
    void set_change_skill_id(std::int32_t v) { changeSkillId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t buffStatus_ = 0;
    std::int32_t buffShowId_ = 0;
    std::int32_t endState_ = 0;
    std::int32_t buffRemoveId_ = 0;
    std::int32_t buffUiShow_ = 0;
    std::int32_t buffTypeEx_ = 0;
    std::string iconName_;
    std::string buffName_;
    // Belongs to buffName_ alone. Sharing one instance with the description would hand the first
    // resolved text to both getters.
    LocalizedText buffNameText_;
    std::string buffDes_;
    LocalizedText buffDesText_;
    std::int32_t transformerId_ = 0;
    std::int32_t accordRemove_ = 0;
    // Starts at 0, not 1, so a row without tag 22 does not read as "unchanged size" if the value
    // is used as a plain factor.
    float changeScale_ = 0;
    float changeRange_ = 0;
    std::int32_t changeSkillId_ = 0;
};

// Nested row; no record field holds it and no feature reads it.
class ConfBuffTargetAction : public ConfRecord {
    ZT_CONF_RECORD(ConfBuffTargetAction, ConfRecord)
public:
    std::int32_t action_type() const { return actionType_; }
    // Changes the type only. The five parameters keep their values, so reusing a record for
    // another type means setting them again.
    void set_action_type(std::int32_t v) { actionType_ = v; }
    std::int32_t param1() const { return param1_; }
    void set_param1(std::int32_t v) { param1_ = v; }
    std::int32_t param2() const { return param2_; }
    void set_param2(std::int32_t v) { param2_ = v; }
    std::int32_t param3() const { return param3_; }
    void set_param3(std::int32_t v) { param3_ = v; }
    std::int32_t param4() const { return param4_; }
    void set_param4(std::int32_t v) { param4_ = v; }
    std::int32_t param5() const { return param5_; }
    void set_param5(std::int32_t v) { param5_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t actionType_ = 0;
    // The parameters are five separate members and not a vector, so an unused one can't be told
    // from one set to 0.
    std::int32_t param1_ = 0;
    std::int32_t param2_ = 0;
    std::int32_t param3_ = 0;
    std::int32_t param4_ = 0;
    std::int32_t param5_ = 0;
};

// Nested row (element of field body_list of ConfClientTransformInfo).
class ConfFashionInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfFashionInfo, ConfRecord)
public:
    std::int32_t conf_fashion_id() const { return confFashionId_; }
    void set_conf_fashion_id(std::int32_t v) { confFashionId_ = v; }
    const std::vector<std::int32_t>& color_id_list() const { return colorIdList_; }
    // The ids are stored without a check for duplicates and keep the order in which they were
    // added.
    std::vector<std::int32_t>* mutable_color_id_list() { return &colorIdList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t confFashionId_ = 0;
    // Empty when the row lists no colours, so callers should be ready for an entry that has a
    // fashion id but no colour ids.
    std::vector<std::int32_t> colorIdList_;
};

// Nested row (held by field client_info of ConfTransformer).
class ConfClientTransformInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfClientTransformInfo, ConfRecord)
public:
    std::int32_t transform_type() const { return transformType_; }
    // Setting the type does not clear the members below it, so a record may carry an npc_id and a
    // body_list at the same time. Nothing in the class makes them exclude each other.
    void set_transform_type(std::int32_t v) { transformType_ = v; }
    std::int32_t npc_id() const { return npcId_; }
    void set_npc_id(std::int32_t v) { npcId_ = v; }
    std::int32_t occ() const { return occ_; }
    void set_occ(std::int32_t v) { occ_ = v; }
    std::int32_t sex() const { return sex_; }
    void set_sex(std::int32_t v) { sex_ = v; }
    const std::vector<ConfFashionInfo>& body_list() const { return bodyList_; }
    // The element pointers and references taken from this vector become invalid once it grows, so
    // finish filling one ConfFashionInfo before adding the next.
    std::vector<ConfFashionInfo>* mutable_body_list() { return &bodyList_; }
    bool has_weapon() const { return hasWeapon_; }
    void set_has_weapon(bool v) { hasWeapon_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t transformType_ = 0;
    std::int32_t npcId_ = 0;
    std::int32_t occ_ = 0;
    std::int32_t sex_ = 0;
    // Held by value, so copying the transformation copies every entry with its colour list, and
    // changing the copy leaves the original alone.
    std::vector<ConfFashionInfo> bodyList_;
    // False both when tag 6 is absent and when it was stored as false.
    bool hasWeapon_ = false;
};

// Nested row (element of field skill of ConfBuffSkillList).
class ConfBuffSkill : public ConfRecord {
    ZT_CONF_RECORD(ConfBuffSkill, ConfRecord)
public:
    std::int32_t skillid() const { return skillid_; }
    // Sets the id without touching the level, and the rune pair works in the same way. Update both
    // halves when one entry is reused for another skill.
    void set_skillid(std::int32_t v) { skillid_ = v; }
    std::int32_t skilllv() const { return skilllv_; }
    void set_skilllv(std::int32_t v) { skilllv_ = v; }
    std::int32_t runeid() const { return runeid_; }
    void set_runeid(std::int32_t v) { runeid_ = v; }
    std::int32_t runelv() const { return runelv_; }
    void set_runelv(std::int32_t v) { runelv_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t skillid_ = 0;
    // Starts at 0, so an entry that gives just a skill id has level 0 and not 1.
    std::int32_t skilllv_ = 0;
    std::int32_t runeid_ = 0;
    std::int32_t runelv_ = 0;
};

// Nested row (held by field skill_list of ConfTransformer).
class ConfBuffSkillList : public ConfRecord {
    ZT_CONF_RECORD(ConfBuffSkillList, ConfRecord)
public:
    const std::vector<ConfBuffSkill>& skill() const { return skill_; }
    // Appending does not merge entries: adding skill 7 at level 1 and again at level 2 leaves two
    // elements in the list.
    std::vector<ConfBuffSkill>* mutable_skill() { return &skill_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // An empty list and an absent one are the same here. Whether the list row itself exists has to
    // be asked of the record that holds it.
    std::vector<ConfBuffSkill> skill_;
};

}  // namespace zt
