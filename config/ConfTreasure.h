#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfExpAdd.h"
#include "config/RecordBases.h"

// Treasure configuration records.
namespace zt {

// Nested record (an entry of ConfTreasure::conf_level).
class ConfTreasureLevel : public ConfRecord {
    ZT_CONF_RECORD(ConfTreasureLevel, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& upgrade_consume() const { return upgradeConsume_; }
    void set_upgrade_consume(std::string v) { upgradeConsume_ = std::move(v); }
    const std::string& quality() const { return quality_; }
    void set_quality(std::string v) { quality_ = std::move(v); }
    std::int32_t effect_id() const { return effectId_; }
    void set_effect_id(std::int32_t v) { effectId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::string name_;
    std::string upgradeConsume_;
    std::string quality_;
    std::int32_t effectId_ = 0;
};

// Sheet row (base PBIEntitySheet, tags 1-2 in the base; the row id is the treasure id). Tag 11 is not used: the first stored field has tag 12.
class ConfTreasure : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfTreasure, PBIEntitySheet)
public:
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t max_level() const { return maxLevel_; }
    void set_max_level(std::int32_t v) { maxLevel_ = v; }
    const std::string& unlock_consume() const { return unlockConsume_; }
    void set_unlock_consume(std::string v) { unlockConsume_ = std::move(v); }
    const std::string& unlock_cond() const { return unlockCond_; }
    void set_unlock_cond(std::string v) { unlockCond_ = std::move(v); }
    const std::string& image_id() const { return imageId_; }
    void set_image_id(std::string v) { imageId_ = std::move(v); }
    const std::string& desc_1() const { return desc1_; }
    void set_desc_1(std::string v) { desc1_ = std::move(v); }
    const std::string& desc_2() const { return desc2_; }
    void set_desc_2(std::string v) { desc2_ = std::move(v); }
    const std::string& story() const { return story_; }
    void set_story(std::string v) { story_ = std::move(v); }
    std::int32_t consume_energy() const { return consumeEnergy_; }
    void set_consume_energy(std::int32_t v) { consumeEnergy_ = v; }
    std::int32_t is_top() const { return isTop_; }
    void set_is_top(std::int32_t v) { isTop_ = v; }
    const std::vector<ConfTreasureLevel>& conf_level() const { return confLevel_; }
    std::vector<ConfTreasureLevel>* mutable_conf_level() { return &confLevel_; }
    std::int32_t skill_id() const { return skillId_; }
    void set_skill_id(std::int32_t v) { skillId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
    std::int32_t maxLevel_ = 0;
    std::string unlockConsume_;
    std::string unlockCond_;
    std::string imageId_;
    std::string desc1_;
    std::string desc2_;
    std::string story_;
    std::int32_t consumeEnergy_ = 0;
    std::int32_t isTop_ = 0;
    std::vector<ConfTreasureLevel> confLevel_;
    std::int32_t skillId_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfTreasureGroup : public PBEntityXml {
    ZT_CONF_RECORD(ConfTreasureGroup, PBEntityXml)
public:
    const std::vector<std::int32_t>& treasure_id() const { return treasureId_; }
    std::vector<std::int32_t>* mutable_treasure_id() { return &treasureId_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<std::int32_t> treasureId_;
};

// Nested record (an entry of ConfTreasureResonance::conf_level).
class ConfTreasureResonanceLevel : public ConfRecord {
    ZT_CONF_RECORD(ConfTreasureResonanceLevel, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    std::int32_t need_count() const { return needCount_; }
    void set_need_count(std::int32_t v) { needCount_ = v; }
    const std::string& background_sprite() const { return backgroundSprite_; }
    void set_background_sprite(std::string v) { backgroundSprite_ = std::move(v); }
    const std::vector<ConfBasicProperty>& attr_up() const { return attrUp_; }
    std::vector<ConfBasicProperty>* mutable_attr_up() { return &attrUp_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::int32_t needCount_ = 0;
    std::string backgroundSprite_;
    std::vector<ConfBasicProperty> attrUp_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfTreasureResonance : public PBEntityXml {
    ZT_CONF_RECORD(ConfTreasureResonance, PBEntityXml)
public:
    const std::vector<ConfTreasureResonanceLevel>& conf_level() const { return confLevel_; }
    std::vector<ConfTreasureResonanceLevel>* mutable_conf_level() { return &confLevel_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfTreasureResonanceLevel> confLevel_;
};

}  // namespace zt
