#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfFlyAnimationFxSet.h"
#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Skill learning, rune and transformer records.
namespace zt {

// Nested row of ConfSkillIdList.
class ConfSkillIDInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfSkillIDInfo, ConfRecord)
public:
    std::int32_t skill_group_id() const { return skillGroupId_; }
    void set_skill_group_id(std::int32_t v) { skillGroupId_ = v; }
    std::int32_t skill_id() const { return skillId_; }
    void set_skill_id(std::int32_t v) { skillId_ = v; }
    std::int32_t layer() const { return layer_; }
    void set_layer(std::int32_t v) { layer_ = v; }
    std::int32_t min_lvl() const { return minLvl_; }
    void set_min_lvl(std::int32_t v) { minLvl_ = v; }
    std::int32_t max_lvl() const { return maxLvl_; }
    void set_max_lvl(std::int32_t v) { maxLvl_ = v; }
    std::int32_t rune_id() const { return runeId_; }
    void set_rune_id(std::int32_t v) { runeId_ = v; }
    std::int32_t rune_level() const { return runeLevel_; }
    void set_rune_level(std::int32_t v) { runeLevel_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t skillGroupId_ = 0;
    std::int32_t skillId_ = 0;
    std::int32_t layer_ = 0;
    std::int32_t minLvl_ = 0;
    std::int32_t maxLvl_ = 0;
    std::int32_t runeId_ = 0;
    std::int32_t runeLevel_ = 0;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfSkillIdList : public PBEntityXml {
    ZT_CONF_RECORD(ConfSkillIdList, PBEntityXml)
public:
    const std::vector<ConfSkillIDInfo>& skill_id_list() const { return skillIdList_; }
    std::vector<ConfSkillIDInfo>* mutable_skill_id_list() { return &skillIdList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfSkillIDInfo> skillIdList_;
};

// Nested row of ConfSkillLearnList.
class ConfSkillLevelUp : public ConfRecord {
    ZT_CONF_RECORD(ConfSkillLevelUp, ConfRecord)
public:
    std::int32_t skill_level() const { return skillLevel_; }
    void set_skill_level(std::int32_t v) { skillLevel_ = v; }
    std::int32_t require_level() const { return requireLevel_; }
    void set_require_level(std::int32_t v) { requireLevel_ = v; }
    const std::string& consume() const { return consume_; }
    void set_consume(std::string v) { consume_ = std::move(v); }
    const std::string& skillname() const { return skillName_; }
    void set_skillname(std::string v) { skillName_ = std::move(v); }
    const std::string& skillmark() const { return skillMark_; }
    void set_skillmark(std::string v) { skillMark_ = std::move(v); }
    const std::string& skilldes() const { return skillDes_; }
    void set_skilldes(std::string v) { skillDes_ = std::move(v); }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    const std::string& fightparam() const { return fightParam_; }
    void set_fightparam(std::string v) { fightParam_ = std::move(v); }
    const std::string& replace_consume() const { return replaceConsume_; }
    void set_replace_consume(std::string v) { replaceConsume_ = std::move(v); }
    std::int32_t power() const { return power_; }
    void set_power(std::int32_t v) { power_ = v; }
    std::int32_t book_fragment_num() const { return bookFragmentNum_; }
    void set_book_fragment_num(std::int32_t v) { bookFragmentNum_ = v; }
    const std::string& rate() const { return rate_; }
    void set_rate(std::string v) { rate_ = std::move(v); }
    const std::string& rateclient() const { return rateclient_; }
    void set_rateclient(std::string v) { rateclient_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t skillLevel_ = 0;
    std::int32_t requireLevel_ = 0;
    std::string consume_;
    std::string skillName_;
    std::string skillMark_;
    std::string skillDes_;
    std::string icon_;
    std::string fightParam_;
    std::string replaceConsume_;
    std::int32_t power_ = 0;
    std::int32_t bookFragmentNum_ = 0;
    std::string rate_;
    std::string rateclient_;
};

// Sheet row (base PBIEntitySheet, tags 1 and 2 in the base).
class ConfSkillLearnList : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfSkillLearnList, PBIEntitySheet)
public:
    std::int32_t skill_id() const { return skillId_; }
    void set_skill_id(std::int32_t v) { skillId_ = v; }
    const std::vector<ConfSkillLevelUp>& skill_levelup_list() const { return skillLevelUpList_; }
    std::vector<ConfSkillLevelUp>* mutable_skill_levelup_list() { return &skillLevelUpList_; }
    const std::string& book() const { return book_; }
    void set_book(std::string v) { book_ = std::move(v); }
    const std::string& book_fragment() const { return bookFragment_; }
    void set_book_fragment(std::string v) { bookFragment_ = std::move(v); }
    std::int32_t require_level() const { return requireLevel_; }
    void set_require_level(std::int32_t v) { requireLevel_ = v; }
    std::int32_t power() const { return power_; }
    void set_power(std::int32_t v) { power_ = v; }
    const std::string& consume() const { return consume_; }
    void set_consume(std::string v) { consume_ = std::move(v); }
    const std::string& upgrade_book() const { return upgradeBook_; }
    void set_upgrade_book(std::string v) { upgradeBook_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t skillId_ = 0;
    std::vector<ConfSkillLevelUp> skillLevelUpList_;
    std::string book_;
    std::string bookFragment_;
    std::int32_t requireLevel_ = 0;
    std::int32_t power_ = 0;
    std::string consume_;
    std::string upgradeBook_;
};

// Nested row, one recommended rune of a skill.
class RuneRecommendInfo : public ConfRecord {
    ZT_CONF_RECORD(RuneRecommendInfo, ConfRecord)
public:
    std::int32_t skillid() const { return skillID_; }
    void set_skillid(std::int32_t v) { skillID_ = v; }
    std::int32_t runeid() const { return runeID_; }
    void set_runeid(std::int32_t v) { runeID_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t skillID_ = 0;
    std::int32_t runeID_ = 0;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfRuneRecommend : public PBEntityXml {
    ZT_CONF_RECORD(ConfRuneRecommend, PBEntityXml)
public:
    const std::vector<RuneRecommendInfo>& runerecommendinfo() const { return runeRecommendInfo_; }
    std::vector<RuneRecommendInfo>* mutable_runerecommendinfo() { return &runeRecommendInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<RuneRecommendInfo> runeRecommendInfo_;
};

// Nested row of ConfRuneInfo.
class ConfRuneLevelInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfRuneLevelInfo, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    const std::string& active_condition() const { return activeCondition_; }
    void set_active_condition(std::string v) { activeCondition_ = std::move(v); }
    const std::string& _des() const { return des_; }
    void set__des(std::string v) { des_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string des() const { return desText_.Get(des_); }
    void set_des(std::string v) { des_ = std::move(v); }
    const std::string& _active_condition_des() const { return activeConditionDes_; }
    void set__active_condition_des(std::string v) { activeConditionDes_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string active_condition_Des() const { return activeConditionDesText_.Get(activeConditionDes_); }
    void set_active_condition_Des(std::string v) { activeConditionDes_ = std::move(v); }
    const std::string& active_consume() const { return activeConsume_; }
    void set_active_consume(std::string v) { activeConsume_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::string activeCondition_;
    std::string des_;
    LocalizedText desText_;
    std::string activeConditionDes_;
    LocalizedText activeConditionDesText_;
    std::string activeConsume_;
};

// Sheet row (base PBIEntitySheet, tags 1 and 2 in the base; the row id is the rune id).
class ConfRuneInfo : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfRuneInfo, PBIEntitySheet)
public:
    std::int32_t skill_id() const { return skillId_; }
    void set_skill_id(std::int32_t v) { skillId_ = v; }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    const std::string& icon_unequiped() const { return iconUnequiped_; }
    void set_icon_unequiped(std::string v) { iconUnequiped_ = std::move(v); }
    const std::string& _runename() const { return runeName_; }
    void set__runename(std::string v) { runeName_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string runeName() const { return runeNameText_.Get(runeName_); }
    void set_runeName(std::string v) { runeName_ = std::move(v); }
    const std::string& _active_condition() const { return activeCondition_; }
    void set__active_condition(std::string v) { activeCondition_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string active_condition() const { return activeConditionText_.Get(activeCondition_); }
    void set_active_condition(std::string v) { activeCondition_ = std::move(v); }
    const std::string& _active_condition_des() const { return activeConditionDes_; }
    void set__active_condition_des(std::string v) { activeConditionDes_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string active_condition_Des() const { return activeConditionDesText_.Get(activeConditionDes_); }
    void set_active_condition_Des(std::string v) { activeConditionDes_ = std::move(v); }
    const std::string& rune_element() const { return runeElement_; }
    void set_rune_element(std::string v) { runeElement_ = std::move(v); }
    std::int32_t max_level() const { return maxLevel_; }
    void set_max_level(std::int32_t v) { maxLevel_ = v; }
    const std::vector<ConfRuneLevelInfo>& rune_level() const { return runeLevel_; }
    std::vector<ConfRuneLevelInfo>* mutable_rune_level() { return &runeLevel_; }
    const std::string& active_consume() const { return activeConsume_; }
    void set_active_consume(std::string v) { activeConsume_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t skillId_ = 0;
    std::string icon_;
    std::string iconUnequiped_;
    std::string runeName_;
    LocalizedText runeNameText_;
    std::string activeCondition_;
    LocalizedText activeConditionText_;
    std::string activeConditionDes_;
    LocalizedText activeConditionDesText_;
    std::string runeElement_;
    std::int32_t maxLevel_ = 0;
    std::vector<ConfRuneLevelInfo> runeLevel_;
    std::string activeConsume_;
};

// Sheet row (base PBIEntitySheet, tags 1 and 2 in the base).
class ConfTransformer : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfTransformer, PBIEntitySheet)
public:
    std::int32_t transformer_type() const { return transformerType_; }
    void set_transformer_type(std::int32_t v) { transformerType_ = v; }
    // Null when the row carries none.
    const ConfClientTransformInfo* client_info() const { return clientInfo_ ? &*clientInfo_ : nullptr; }
    bool has_client_info() const { return clientInfo_.has_value(); }
    ConfClientTransformInfo* mutable_client_info() {
        if (!clientInfo_) clientInfo_.emplace();
        return &*clientInfo_;
    }
    // Null when the row carries none.
    const ConfBuffSkillList* skill_list() const { return skillList_ ? &*skillList_ : nullptr; }
    bool has_skill_list() const { return skillList_.has_value(); }
    ConfBuffSkillList* mutable_skill_list() {
        if (!skillList_) skillList_.emplace();
        return &*skillList_;
    }
    bool add_skill() const { return addSkill_; }
    void set_add_skill(bool v) { addSkill_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t transformerType_ = 0;
    std::optional<ConfClientTransformInfo> clientInfo_;
    std::optional<ConfBuffSkillList> skillList_;
    bool addSkill_ = false;
};

}  // namespace zt
