/*
 * Defines the offline arena configuration as three nested value types: a config that may hold one
 * award record, which holds a list of rank rows. Readers start at the config, test rank_reward()
 * for null and then walk reward(). Setters and mutable_ pointers change the same members that
 * MergeField fills.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Offline arena records.
namespace zt {

// Nested row (element of reward of ConfOfflineArenaAward).
class ConfRankAwardItem : public ConfRecord {
    ZT_CONF_RECORD(ConfRankAwardItem, ConfRecord)
public:
    const std::string& _desc() const { return desc_; }
    void set__desc(std::string v) { desc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string desc() const { return descText_.Get(desc_); }
    // Writes the raw key, exactly as set__desc does. Call it before desc() first succeeds, or
    // desc() keeps the earlier text.
    void set_desc(std::string v) { desc_ = std::move(v); }
    std::int32_t min_rank() const { return minRank_; }
    void set_min_rank(std::int32_t v) { minRank_ = v; }
    // Stored apart from min_rank and not compared with it.
    std::int32_t max_rank() const { return maxRank_; }
    void set_max_rank(std::int32_t v) { maxRank_ = v; }
    const std::string& reward() const { return reward_; }
    void set_reward(std::string v) { reward_ = std::move(v); }
    bool use_art() const { return useArt_; }
    void set_use_art(bool v) { useArt_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string desc_;
    LocalizedText descText_;
    std::int32_t minRank_ = 0;
    std::int32_t maxRank_ = 0;
    std::string reward_;
    bool useArt_ = false;
};

// Nested row (held by rank_reward of ConfOfflineArenaConfig).
class ConfOfflineArenaAward : public ConfRecord {
    ZT_CONF_RECORD(ConfOfflineArenaAward, ConfRecord)
public:
    const std::vector<ConfRankAwardItem>& reward() const { return reward_; }
    // Rows keep the order in which they are added; nothing here sorts them by rank.
    std::vector<ConfRankAwardItem>* mutable_reward() { return &reward_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfRankAwardItem> reward_;
};

// XML group entity (base PBEntityXml, tag 1 name in the base).
class ConfOfflineArenaConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfOfflineArenaConfig, PBEntityXml)
public:
    std::int32_t activity_id() const { return activityId_; }
    void set_activity_id(std::int32_t v) { activityId_ = v; }
    // Null when the row carries none.
    const ConfOfflineArenaAward* rank_reward() const { return rankReward_ ? &*rankReward_ : nullptr; }
    // Tells an absent award from a present one with no rows; in the second case this is true and
    // reward() is empty.
    bool has_rank_reward() const { return rankReward_.has_value(); }
    ConfOfflineArenaAward* mutable_rank_reward() {
        // Without the check, a repeated call would replace the award and lose the rows already
        // added.
        if (!rankReward_) rankReward_.emplace();
        return &*rankReward_;
    }
    std::int32_t rule_id() const { return ruleId_; }
    void set_rule_id(std::int32_t v) { ruleId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t activityId_ = 0;
    // Held in place, so pointers from rank_reward() end with this config.
    std::optional<ConfOfflineArenaAward> rankReward_;
    std::int32_t ruleId_ = 0;
};

}  // namespace zt
