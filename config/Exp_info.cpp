/*
 * Loads six kinds of configuration record from wire fields and lists their values as named text.
 * Each MergeField picks the member by field number and passes unknown numbers to its base class;
 * each AppendFields lets the base write first and then adds its own fields in number order. The
 * numbers are part of the data format: changing one would load existing data into another member.
 */
#include "config/Exp_info.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(Exp_info, "Exp_info")

bool Exp_info::MergeField(const WireField& f) {
    switch (f.number) {
    // The result of the read goes straight back to the caller; the base class is not asked about a
    // number handled here.
    case 1: return f.ReadInt32(level_);
    case 2: return f.ReadInt32(needExp_);
    default: return Super::MergeField(f);
    }
}

void Exp_info::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Numbers are listed in decimal, so a level of 3 appears as "3", and a field still at its
    // default is listed as well.
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "need_exp", std::to_string(needExp_));
}

ZT_CONF_RECORD_CLASS(JubaoDonate, "JubaoDonate")

bool JubaoDonate::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(maxCount_);
    // The lists are stored as the text they arrive in; splitting them is left to whoever uses the
    // record.
    case 2: return f.ReadString(consumeList_);
    case 3: return f.ReadString(dropList_);
    case 4: return f.ReadString(getGuildExp_);
    case 5: return f.ReadString(getGuildAssets_);
    default: return Super::MergeField(f);
    }
}

void JubaoDonate::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "max_count", std::to_string(maxCount_));
    AppendField(out, "consume_list", consumeList_);
    AppendField(out, "drop_list", dropList_);
    AppendField(out, "get_guild_exp", getGuildExp_);
    AppendField(out, "get_guild_assets", getGuildAssets_);
}

ZT_CONF_RECORD_CLASS(ConfWinPointData, "ConfWinPointData")

bool ConfWinPointData::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(winPoint_);
    default: return Super::MergeField(f);
    }
}

void ConfWinPointData::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "win_point", std::to_string(winPoint_));
}

ZT_CONF_RECORD_CLASS(ConfResPointData, "ConfResPointData")

bool ConfResPointData::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(pointId_);
    case 2: return f.ReadInt32(distance_);
    default: return Super::MergeField(f);
    }
}

void ConfResPointData::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "point_id", std::to_string(pointId_));
    AppendField(out, "distance", std::to_string(distance_));
}

ZT_CONF_RECORD_CLASS(ConfSingleMatchAward, "ConfSingleMatchAward")

bool ConfSingleMatchAward::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(award_);
    case 2: return f.ReadString(guildAward_);
    default: return Super::MergeField(f);
    }
}

void ConfSingleMatchAward::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "award", award_);
    AppendField(out, "guild_award", guildAward_);
}

ZT_CONF_RECORD_CLASS(ConfSeasonRankAward, "ConfSeasonRankAward")

bool ConfSeasonRankAward::MergeField(const WireField& f) {
    switch (f.number) {
    // Stores the raw language key; the text for it is looked up later, when desc() is called.
    case 1: return f.ReadString(desc_);
    case 2: return f.ReadInt32(rank_);
    case 3: return f.ReadString(award_);
    case 4: return f.ReadString(guildAward_);
    default: return Super::MergeField(f);
    }
}

void ConfSeasonRankAward::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Lists the resolved text and not the key, unlike the other strings here, so this call can be
    // the one that triggers the lookup.
    AppendField(out, "desc", desc());
    AppendField(out, "rank", std::to_string(rank_));
    AppendField(out, "award", award_);
    AppendField(out, "guild_award", guildAward_);
}

}  // namespace zt
