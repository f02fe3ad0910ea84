/*
 * Fills the offline arena records from numbered wire fields and renders them as labelled text.
 * MergeField picks a member by field number and hands unknown numbers to the base class;
 * AppendFields writes the base fields first and then its own. The config holds an optional award
 * record, which in turn holds the rank rows.
 */
#include "config/ConfOfflineArenaConfig.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfRankAwardItem, "ConfRankAwardItem")

bool ConfRankAwardItem::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(desc_);
    case 2: return f.ReadInt32(minRank_);
    case 3: return f.ReadInt32(maxRank_);
    case 4: return f.ReadString(reward_);
    case 5: return f.ReadBool(useArt_);
    // Numbers not listed above go to the base, whose result is returned unchanged.
    default: return Super::MergeField(f);
    }
}

void ConfRankAwardItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Uses the resolved text, not the raw key. A dump therefore counts as a read and can fix the
    // text for later calls.
    AppendField(out, "desc", desc());
    AppendField(out, "min_rank", std::to_string(minRank_));
    AppendField(out, "max_rank", std::to_string(maxRank_));
    AppendField(out, "reward", reward_);
    AppendField(out, "use_art", useArt_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfOfflineArenaAward, "ConfOfflineArenaAward", &ConfRankAwardItem::StaticClass())

bool ConfOfflineArenaAward::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(reward_);
    default: return Super::MergeField(f);
    }
}

void ConfOfflineArenaAward::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "reward", list2string(reward_, [](const ConfRankAwardItem& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfOfflineArenaConfig, "ConfOfflineArenaConfig", &ConfOfflineArenaAward::StaticClass())

bool ConfOfflineArenaConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // Numbers here start at 11; lower ones, such as the base's name at 1, fall through to the
    // default branch.
    case 11: return f.ReadInt32(activityId_);
    case 12: return f.ReadMessage(rankReward_);
    case 13: return f.ReadInt32(ruleId_);
    default: return Super::MergeField(f);
    }
}

void ConfOfflineArenaConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "activity_id", std::to_string(activityId_));
    // An absent award prints as an empty string, since the optional must not be dereferenced when
    // empty.
    AppendField(out, "rank_reward", rankReward_ ? rankReward_->ToString() : std::string());
    AppendField(out, "rule_id", std::to_string(ruleId_));
}

}  // namespace zt
