#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "protocol/enums/item.pb.h"

// Skill sheet, skill texts, presentation, special effects and the nested rows of the skill logic.
namespace zt {

// A skill group and its stages.
class ConfSkill : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfSkill, PBIEntitySheet)
public:
    std::int32_t skill_id() const { return skillId_; }
    void set_skill_id(std::int32_t v) { skillId_ = v; }
    std::int32_t skill_learn_id() const { return skillLearnId_; }
    void set_skill_learn_id(std::int32_t v) { skillLearnId_ = v; }
    std::int32_t ui_info_id() const { return uiInfoId_; }
    void set_ui_info_id(std::int32_t v) { uiInfoId_ = v; }
    std::int32_t skillcount() const { return skillcount_; }
    void set_skillcount(std::int32_t v) { skillcount_ = v; }
    std::int32_t part1_skill() const { return part1Skill_; }
    void set_part1_skill(std::int32_t v) { part1Skill_ = v; }
    std::int32_t part2_skill() const { return part2Skill_; }
    void set_part2_skill(std::int32_t v) { part2Skill_ = v; }
    std::int32_t part3_skill() const { return part3Skill_; }
    void set_part3_skill(std::int32_t v) { part3Skill_ = v; }
    std::int32_t part4_skill() const { return part4Skill_; }
    void set_part4_skill(std::int32_t v) { part4Skill_ = v; }
    std::int32_t part5_skill() const { return part5Skill_; }
    void set_part5_skill(std::int32_t v) { part5Skill_ = v; }
    std::int32_t role_type() const { return roleType_; }
    void set_role_type(std::int32_t v) { roleType_ = v; }
    std::int32_t skill_type() const { return skillType_; }
    void set_skill_type(std::int32_t v) { skillType_ = v; }
    std::int32_t rank() const { return rank_; }
    void set_rank(std::int32_t v) { rank_ = v; }
    std::int32_t castrank() const { return castRank_; }
    void set_castrank(std::int32_t v) { castRank_ = v; }
    const std::vector<std::int32_t>& runeinfo() const { return runeInfo_; }
    std::vector<std::int32_t>* mutable_runeinfo() { return &runeInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t skillId_ = 0;
    std::int32_t skillLearnId_ = 0;
    std::int32_t uiInfoId_ = 0;
    std::int32_t skillcount_ = 0;
    std::int32_t part1Skill_ = 0;
    std::int32_t part2Skill_ = 0;
    std::int32_t part3Skill_ = 0;
    std::int32_t part4Skill_ = 0;
    std::int32_t part5Skill_ = 0;
    std::int32_t roleType_ = 0;
    std::int32_t skillType_ = 0;
    std::int32_t rank_ = 0;
    std::int32_t castRank_ = 0;
    std::vector<std::int32_t> runeInfo_;
};

// Description parameters of one skill level.
class ConfSkillUILevelUp : public ConfRecord {
    ZT_CONF_RECORD(ConfSkillUILevelUp, ConfRecord)
public:
    std::int32_t skill_level() const { return skillLevel_; }
    void set_skill_level(std::int32_t v) { skillLevel_ = v; }
    const std::string& fight_param() const { return fightParam_; }
    void set_fight_param(std::string v) { fightParam_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t skillLevel_ = 0;
    std::string fightParam_;
};

// Texts and icon of a skill.
class ConfSkillUI : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfSkillUI, PBIEntitySheet)
public:
    const std::string& _skillname() const { return skillName_; }
    void set__skillname(std::string v) { skillName_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string skillName() const { return skillNameText_.Get(skillName_); }
    void set_skillName(std::string v) { skillName_ = std::move(v); }
    const std::string& consume() const { return consume_; }
    void set_consume(std::string v) { consume_ = std::move(v); }
    const std::string& _skill_simple_des() const { return skillSimpleDes_; }
    void set__skill_simple_des(std::string v) { skillSimpleDes_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string skill_simple_des() const { return skillSimpleDesText_.Get(skillSimpleDes_); }
    void set_skill_simple_des(std::string v) { skillSimpleDes_ = std::move(v); }
    const std::string& _skill_des() const { return skillDes_; }
    void set__skill_des(std::string v) { skillDes_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string skill_des() const { return skillDesText_.Get(skillDes_); }
    void set_skill_des(std::string v) { skillDes_ = std::move(v); }
    const std::string& _skill_mark() const { return skillMark_; }
    void set__skill_mark(std::string v) { skillMark_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string skill_mark() const { return skillMarkText_.Get(skillMark_); }
    void set_skill_mark(std::string v) { skillMark_ = std::move(v); }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    const std::string& fight_param() const { return fightParam_; }
    void set_fight_param(std::string v) { fightParam_ = std::move(v); }
    const std::vector<ConfSkillUILevelUp>& skillui_levelup_list() const { return skilluiLevelUpList_; }
    std::vector<ConfSkillUILevelUp>* mutable_skillui_levelup_list() { return &skilluiLevelUpList_; }
    std::int32_t class_type() const { return classType_; }
    void set_class_type(std::int32_t v) { classType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EItemColor class_type_enum() const { return static_cast<pb::EItemColor>(classType_); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string skillName_;
    LocalizedText skillNameText_;
    std::string consume_;
    std::string skillSimpleDes_;
    LocalizedText skillSimpleDesText_;
    std::string skillDes_;
    LocalizedText skillDesText_;
    std::string skillMark_;
    LocalizedText skillMarkText_;
    std::string icon_;
    std::string fightParam_;
    std::vector<ConfSkillUILevelUp> skilluiLevelUpList_;
    std::int32_t classType_ = 0;
};

// Presentation of a skill stage.
class ConfSkillExpress : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfSkillExpress, PBIEntitySheet)
public:
    std::int32_t singid() const { return singID_; }
    void set_singid(std::int32_t v) { singID_ = v; }
    std::int32_t sing_isshowui() const { return singIsShowUI_; }
    void set_sing_isshowui(std::int32_t v) { singIsShowUI_ = v; }
    std::int32_t guideid() const { return guideID_; }
    void set_guideid(std::int32_t v) { guideID_ = v; }
    std::int32_t guid_isshowui() const { return guidIsShowUI_; }
    void set_guid_isshowui(std::int32_t v) { guidIsShowUI_ = v; }
    std::int32_t cast_animationfx() const { return castAnimationFx_; }
    void set_cast_animationfx(std::int32_t v) { castAnimationFx_ = v; }
    std::int32_t fly_animationfx() const { return flyAnimationFx_; }
    void set_fly_animationfx(std::int32_t v) { flyAnimationFx_ = v; }
    std::int32_t hit_animationfx() const { return hitAnimationFx_; }
    void set_hit_animationfx(std::int32_t v) { hitAnimationFx_ = v; }
    std::int32_t is_clientshow() const { return isClientShow_; }
    void set_is_clientshow(std::int32_t v) { isClientShow_ = v; }
    const std::string& hurt_hit_color() const { return hurtHitColor_; }
    void set_hurt_hit_color(std::string v) { hurtHitColor_ = std::move(v); }
    const std::string& heal_hit_color() const { return healHitColor_; }
    void set_heal_hit_color(std::string v) { healHitColor_ = std::move(v); }
    const std::string& dead_fly_speed() const { return deadFlySpeed_; }
    void set_dead_fly_speed(std::string v) { deadFlySpeed_ = std::move(v); }
    const std::string& dead_fly_limit() const { return deadFlyLimit_; }
    void set_dead_fly_limit(std::string v) { deadFlyLimit_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t singID_ = 0;
    std::int32_t singIsShowUI_ = 0;
    std::int32_t guideID_ = 0;
    std::int32_t guidIsShowUI_ = 0;
    std::int32_t castAnimationFx_ = 0;
    std::int32_t flyAnimationFx_ = 0;
    std::int32_t hitAnimationFx_ = 0;
    std::int32_t isClientShow_ = 0;
    std::string hurtHitColor_;
    std::string healHitColor_;
    std::string deadFlySpeed_;
    std::string deadFlyLimit_;
};

// Special effects of a skill.
class ConfSkillSpecial : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfSkillSpecial, PBIEntitySheet)
public:
    const std::string& effect1() const { return effect1_; }
    void set_effect1(std::string v) { effect1_ = std::move(v); }
    const std::string& effect2() const { return effect2_; }
    void set_effect2(std::string v) { effect2_ = std::move(v); }
    const std::string& effect3() const { return effect3_; }
    void set_effect3(std::string v) { effect3_ = std::move(v); }
    const std::string& effect4() const { return effect4_; }
    void set_effect4(std::string v) { effect4_ = std::move(v); }
    const std::string& effect5() const { return effect5_; }
    void set_effect5(std::string v) { effect5_ = std::move(v); }
    const std::string& effect6() const { return effect6_; }
    void set_effect6(std::string v) { effect6_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string effect1_;
    std::string effect2_;
    std::string effect3_;
    std::string effect4_;
    std::string effect5_;
    std::string effect6_;
};

// Target area of one skill action.
class ConfSkillAreaInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfSkillAreaInfo, ConfRecord)
public:
    std::int32_t areatype() const { return areatype_; }
    void set_areatype(std::int32_t v) { areatype_ = v; }
    float areaparam1() const { return areaparam1_; }
    void set_areaparam1(float v) { areaparam1_ = v; }
    float areaparam2() const { return areaparam2_; }
    void set_areaparam2(float v) { areaparam2_ = v; }
    float areaparam3() const { return areaparam3_; }
    void set_areaparam3(float v) { areaparam3_ = v; }
    float areaparam4() const { return areaparam4_; }
    void set_areaparam4(float v) { areaparam4_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t areatype_ = 0;
    float areaparam1_ = 0;
    float areaparam2_ = 0;
    float areaparam3_ = 0;
    float areaparam4_ = 0;
};

// One effect of a skill action.
class ConfSkillActionInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfSkillActionInfo, ConfRecord)
public:
    std::int32_t action_type() const { return actionType_; }
    void set_action_type(std::int32_t v) { actionType_ = v; }
    const std::string& param1() const { return param1_; }
    void set_param1(std::string v) { param1_ = std::move(v); }
    const std::string& param2() const { return param2_; }
    void set_param2(std::string v) { param2_ = std::move(v); }
    const std::string& param3() const { return param3_; }
    void set_param3(std::string v) { param3_ = std::move(v); }
    const std::string& param4() const { return param4_; }
    void set_param4(std::string v) { param4_ = std::move(v); }
    const std::string& param5() const { return param5_; }
    void set_param5(std::string v) { param5_ = std::move(v); }
    const std::string& param6() const { return param6_; }
    void set_param6(std::string v) { param6_ = std::move(v); }
    const std::string& paramex() const { return paramex_; }
    void set_paramex(std::string v) { paramex_ = std::move(v); }
    const std::string& paramey() const { return paramey_; }
    void set_paramey(std::string v) { paramey_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t actionType_ = 0;
    std::string param1_;
    std::string param2_;
    std::string param3_;
    std::string param4_;
    std::string param5_;
    std::string param6_;
    std::string paramex_;
    std::string paramey_;
};

// The effects of a skill action and its skill type.
class ConfSkillActionList : public ConfRecord {
    ZT_CONF_RECORD(ConfSkillActionList, ConfRecord)
public:
    std::int32_t skilltype() const { return skilltype_; }
    void set_skilltype(std::int32_t v) { skilltype_ = v; }
    const std::vector<ConfSkillActionInfo>& action() const { return action_; }
    std::vector<ConfSkillActionInfo>* mutable_action() { return &action_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t skilltype_ = 0;
    std::vector<ConfSkillActionInfo> action_;
};

// One action of a skill stage: its area and effect lists.
class ConfSkillTargetActionInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfSkillTargetActionInfo, ConfRecord)
public:
    // Null when the row carries none.
    const ConfSkillAreaInfo* areainfo() const { return areainfo_ ? &*areainfo_ : nullptr; }
    bool has_areainfo() const { return areainfo_.has_value(); }
    ConfSkillAreaInfo* mutable_areainfo() {
        if (!areainfo_) areainfo_.emplace();
        return &*areainfo_;
    }
    const std::vector<ConfSkillActionList>& actionlist() const { return actionList_; }
    std::vector<ConfSkillActionList>* mutable_actionlist() { return &actionList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfSkillAreaInfo> areainfo_;
    std::vector<ConfSkillActionList> actionList_;
};

// A cooldown a cast starts, with its time in milliseconds.
class ConfTodoCDInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfTodoCDInfo, ConfRecord)
public:
    std::int32_t cd_id() const { return cdId_; }
    void set_cd_id(std::int32_t v) { cdId_ = v; }
    float cd_time() const { return cdTime_; }
    void set_cd_time(float v) { cdTime_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t cdId_ = 0;
    float cdTime_ = 0;
};

}  // namespace zt
