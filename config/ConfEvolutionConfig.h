#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "protocol/enums/task.pb.h"

// Evolution records.
namespace zt {

// Nested row (element of ConfEvolutionGroup.item). Items are shown with those the player's level reaches first; among reached items, custom items in ascending progress and the others in descending stars; unreached items in ascending min_lv; remaining ties in ascending weight.
class ConfEvolutionItem : public ConfRecord {
    ZT_CONF_RECORD(ConfEvolutionItem, ConfRecord)
public:
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    const std::string& _desc() const { return desc_; }
    void set__desc(std::string v) { desc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string desc() const { return descText_.Get(desc_); }
    void set_desc(std::string v) { desc_ = std::move(v); }
    std::int32_t stars() const { return stars_; }
    void set_stars(std::int32_t v) { stars_ = v; }
    bool custom() const { return custom_; }
    void set_custom(bool v) { custom_ = v; }
    std::int32_t evolution_id() const { return evolutionId_; }
    void set_evolution_id(std::int32_t v) { evolutionId_ = v; }
    std::int32_t min_lv() const { return minLv_; }
    void set_min_lv(std::int32_t v) { minLv_ = v; }
    std::int32_t max_lv() const { return maxLv_; }
    void set_max_lv(std::int32_t v) { maxLv_ = v; }
    const std::string& events() const { return events_; }
    void set_events(std::string v) { events_ = std::move(v); }
    std::int32_t weight() const { return weight_; }
    void set_weight(std::int32_t v) { weight_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string icon_;
    std::string desc_;
    LocalizedText descText_;
    std::int32_t stars_ = 0;
    bool custom_ = false;
    std::int32_t evolutionId_ = 0;
    std::int32_t minLv_ = 0;
    std::int32_t maxLv_ = 0;
    std::string events_;
    std::int32_t weight_ = 0;
};

// Nested row (element of ConfEvolutionConfig.group). Groups are shown with those the player's level reaches (min_lv ≤ level) first, in ascending group_id, then the others in ascending min_lv.
class ConfEvolutionGroup : public ConfRecord {
    ZT_CONF_RECORD(ConfEvolutionGroup, ConfRecord)
public:
    std::int32_t group_id() const { return groupId_; }
    void set_group_id(std::int32_t v) { groupId_ = v; }
    const std::string& _group_name() const { return groupName_; }
    void set__group_name(std::string v) { groupName_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string group_name() const { return groupNameText_.Get(groupName_); }
    void set_group_name(std::string v) { groupName_ = std::move(v); }
    const std::vector<ConfEvolutionItem>& item() const { return item_; }
    std::vector<ConfEvolutionItem>* mutable_item() { return &item_; }
    bool suggest() const { return suggest_; }
    void set_suggest(bool v) { suggest_ = v; }
    std::int32_t min_lv() const { return minLv_; }
    void set_min_lv(std::int32_t v) { minLv_ = v; }
    std::int32_t max_lv() const { return maxLv_; }
    void set_max_lv(std::int32_t v) { maxLv_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t groupId_ = 0;
    std::string groupName_;
    LocalizedText groupNameText_;
    std::vector<ConfEvolutionItem> item_;
    bool suggest_ = false;
    std::int32_t minLv_ = 0;
    std::int32_t maxLv_ = 0;
};

// Nested row (element of ConfEvolutionConfig.level).
class ConfEvolutionLevel : public ConfRecord {
    ZT_CONF_RECORD(ConfEvolutionLevel, ConfRecord)
public:
    std::int32_t target_lv() const { return targetLv_; }
    void set_target_lv(std::int32_t v) { targetLv_ = v; }
    std::int32_t target_power() const { return targetPower_; }
    void set_target_power(std::int32_t v) { targetPower_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t targetLv_ = 0;
    std::int32_t targetPower_ = 0;
};

// Nested row (element of ConfEvolutionConfig.score).
class ConfEvolutionScore : public ConfRecord {
    ZT_CONF_RECORD(ConfEvolutionScore, ConfRecord)
public:
    std::int32_t percent() const { return percent_; }
    void set_percent(std::int32_t v) { percent_ = v; }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t percent_ = 0;
    std::string icon_;
};

// Nested row (element of ConfEvolutionConfig.tag).
class ConfEvolutionTag : public ConfRecord {
    ZT_CONF_RECORD(ConfEvolutionTag, ConfRecord)
public:
    std::int32_t percent() const { return percent_; }
    void set_percent(std::int32_t v) { percent_ = v; }
    const std::string& _tag_desc() const { return tagDesc_; }
    void set__tag_desc(std::string v) { tagDesc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string tag_desc() const { return tagDescText_.Get(tagDesc_); }
    void set_tag_desc(std::string v) { tagDesc_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t percent_ = 0;
    std::string tagDesc_;
    LocalizedText tagDescText_;
};

// Nested row (element of ConfEvolutionTarget.evolution_item).
class ConfEvolutionTargetItem : public ConfRecord {
    ZT_CONF_RECORD(ConfEvolutionTargetItem, ConfRecord)
public:
    std::int32_t lv() const { return lv_; }
    void set_lv(std::int32_t v) { lv_ = v; }
    float target_value() const { return targetValue_; }
    void set_target_value(float v) { targetValue_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t lv_ = 0;
    float targetValue_ = 0;
};

// Nested row (element of ConfEvolutionConfig.target); looked up by evolution_id.
class ConfEvolutionTarget : public ConfRecord {
    ZT_CONF_RECORD(ConfEvolutionTarget, ConfRecord)
public:
    std::int32_t evolution_id() const { return evolutionId_; }
    void set_evolution_id(std::int32_t v) { evolutionId_ = v; }
    std::int32_t evolution_type() const { return evolutionType_; }
    void set_evolution_type(std::int32_t v) { evolutionType_ = v; }
    // Typed view; the stored number may name no member.
    pb::EWoYaoBianQiangType evolution_type_enum() const { return static_cast<pb::EWoYaoBianQiangType>(evolutionType_); }
    const std::vector<ConfEvolutionTargetItem>& evolution_item() const { return evolutionItem_; }
    std::vector<ConfEvolutionTargetItem>* mutable_evolution_item() { return &evolutionItem_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t evolutionId_ = 0;
    std::int32_t evolutionType_ = 0;
    std::vector<ConfEvolutionTargetItem> evolutionItem_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfEvolutionConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfEvolutionConfig, PBEntityXml)
public:
    const std::vector<ConfEvolutionTag>& tag() const { return tag_; }
    std::vector<ConfEvolutionTag>* mutable_tag() { return &tag_; }
    const std::vector<ConfEvolutionScore>& score() const { return score_; }
    std::vector<ConfEvolutionScore>* mutable_score() { return &score_; }
    const std::vector<ConfEvolutionLevel>& level() const { return level_; }
    std::vector<ConfEvolutionLevel>* mutable_level() { return &level_; }
    const std::vector<ConfEvolutionGroup>& group() const { return group_; }
    std::vector<ConfEvolutionGroup>* mutable_group() { return &group_; }
    const std::vector<ConfEvolutionTarget>& target() const { return target_; }
    std::vector<ConfEvolutionTarget>* mutable_target() { return &target_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfEvolutionTag> tag_;
    std::vector<ConfEvolutionScore> score_;
    std::vector<ConfEvolutionLevel> level_;
    std::vector<ConfEvolutionGroup> group_;
    std::vector<ConfEvolutionTarget> target_;
};

}  // namespace zt
