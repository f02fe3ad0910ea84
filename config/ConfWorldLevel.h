#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"

// World level configuration records.
namespace zt {

// Nested record (an entry of ConfWorldLevelExpAddition::item).
class ConfWorldLevelExpAdditionItem : public ConfRecord {
    ZT_CONF_RECORD(ConfWorldLevelExpAdditionItem, ConfRecord)
public:
    std::int32_t lower_level() const { return lowerLevel_; }
    void set_lower_level(std::int32_t v) { lowerLevel_ = v; }
    std::int32_t upper_level() const { return upperLevel_; }
    void set_upper_level(std::int32_t v) { upperLevel_ = v; }
    float rate() const { return rate_; }
    void set_rate(float v) { rate_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t lowerLevel_ = 0;
    std::int32_t upperLevel_ = 0;
    float rate_ = 0;
};

// Nested record (the value of ConfWorldLevel::exp_addition).
class ConfWorldLevelExpAddition : public ConfRecord {
    ZT_CONF_RECORD(ConfWorldLevelExpAddition, ConfRecord)
public:
    const std::vector<ConfWorldLevelExpAdditionItem>& item() const { return item_; }
    std::vector<ConfWorldLevelExpAdditionItem>* mutable_item() { return &item_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfWorldLevelExpAdditionItem> item_;
};

// Nested record (an entry of ConfWorldLevelExpAttenuation::item).
class ConfWorldLevelExpAttenuationItem : public ConfRecord {
    ZT_CONF_RECORD(ConfWorldLevelExpAttenuationItem, ConfRecord)
public:
    std::int32_t lower_level() const { return lowerLevel_; }
    void set_lower_level(std::int32_t v) { lowerLevel_ = v; }
    std::int32_t upper_level() const { return upperLevel_; }
    void set_upper_level(std::int32_t v) { upperLevel_ = v; }
    float rate() const { return rate_; }
    void set_rate(float v) { rate_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t lowerLevel_ = 0;
    std::int32_t upperLevel_ = 0;
    float rate_ = 0;
};

// Nested record (the value of ConfWorldLevel::exp_attenuation).
class ConfWorldLevelExpAttenuation : public ConfRecord {
    ZT_CONF_RECORD(ConfWorldLevelExpAttenuation, ConfRecord)
public:
    const std::vector<ConfWorldLevelExpAttenuationItem>& item() const { return item_; }
    std::vector<ConfWorldLevelExpAttenuationItem>* mutable_item() { return &item_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfWorldLevelExpAttenuationItem> item_;
};

// Nested record (an entry of ConfWorldLevelRankItem::rank_item).
class ConfWorldLevelRankRewardItem : public ConfRecord {
    ZT_CONF_RECORD(ConfWorldLevelRankRewardItem, ConfRecord)
public:
    std::int32_t rank_id() const { return rankId_; }
    void set_rank_id(std::int32_t v) { rankId_ = v; }
    const std::string& award() const { return award_; }
    void set_award(std::string v) { award_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t rankId_ = 0;
    std::string award_;
};

// Nested record (a tier: an entry of ConfWorldRankLevel::item).
class ConfWorldLevelRankItem : public ConfRecord {
    ZT_CONF_RECORD(ConfWorldLevelRankItem, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    std::int32_t task_id() const { return taskId_; }
    void set_task_id(std::int32_t v) { taskId_ = v; }
    std::int32_t instance_id() const { return instanceId_; }
    void set_instance_id(std::int32_t v) { instanceId_ = v; }
    std::int32_t break_role_count() const { return breakRoleCount_; }
    void set_break_role_count(std::int32_t v) { breakRoleCount_ = v; }
    std::int32_t break_day_count() const { return breakDayCount_; }
    void set_break_day_count(std::int32_t v) { breakDayCount_ = v; }
    bool isopen() const { return isOpen_; }
    void set_isopen(bool v) { isOpen_ = v; }
    const std::vector<ConfWorldLevelRankRewardItem>& rank_item() const { return rankItem_; }
    std::vector<ConfWorldLevelRankRewardItem>* mutable_rank_item() { return &rankItem_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::int32_t taskId_ = 0;
    std::int32_t instanceId_ = 0;
    std::int32_t breakRoleCount_ = 0;
    std::int32_t breakDayCount_ = 0;
    bool isOpen_ = false;
    std::vector<ConfWorldLevelRankRewardItem> rankItem_;
};

// Nested record (the value of ConfWorldLevel::level).
class ConfWorldRankLevel : public ConfRecord {
    ZT_CONF_RECORD(ConfWorldRankLevel, ConfRecord)
public:
    std::int32_t init_level() const { return initLevel_; }
    void set_init_level(std::int32_t v) { initLevel_ = v; }
    std::int32_t rank_count() const { return rankCount_; }
    void set_rank_count(std::int32_t v) { rankCount_ = v; }
    const std::string& rank_blank_tips() const { return rankBlankTips_; }
    void set_rank_blank_tips(std::string v) { rankBlankTips_ = std::move(v); }
    std::int32_t introduceid() const { return introduceId_; }
    void set_introduceid(std::int32_t v) { introduceId_ = v; }
    std::int32_t openlevel() const { return openLevel_; }
    void set_openlevel(std::int32_t v) { openLevel_ = v; }
    const std::vector<ConfWorldLevelRankItem>& item() const { return item_; }
    std::vector<ConfWorldLevelRankItem>* mutable_item() { return &item_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t initLevel_ = 0;
    std::int32_t rankCount_ = 0;
    std::string rankBlankTips_;
    std::int32_t introduceId_ = 0;
    std::int32_t openLevel_ = 0;
    std::vector<ConfWorldLevelRankItem> item_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfWorldLevel : public PBEntityXml {
    ZT_CONF_RECORD(ConfWorldLevel, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfWorldRankLevel* level() const { return level_ ? &*level_ : nullptr; }
    bool has_level() const { return level_.has_value(); }
    ConfWorldRankLevel* mutable_level() {
        if (!level_) level_.emplace();
        return &*level_;
    }
    // Null when the row carries none.
    const ConfWorldLevelExpAttenuation* exp_attenuation() const { return expAttenuation_ ? &*expAttenuation_ : nullptr; }
    bool has_exp_attenuation() const { return expAttenuation_.has_value(); }
    ConfWorldLevelExpAttenuation* mutable_exp_attenuation() {
        if (!expAttenuation_) expAttenuation_.emplace();
        return &*expAttenuation_;
    }
    // Null when the row carries none.
    const ConfWorldLevelExpAddition* exp_addition() const { return expAddition_ ? &*expAddition_ : nullptr; }
    bool has_exp_addition() const { return expAddition_.has_value(); }
    ConfWorldLevelExpAddition* mutable_exp_addition() {
        if (!expAddition_) expAddition_.emplace();
        return &*expAddition_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfWorldRankLevel> level_;
    std::optional<ConfWorldLevelExpAttenuation> expAttenuation_;
    std::optional<ConfWorldLevelExpAddition> expAddition_;
};

}  // namespace zt
