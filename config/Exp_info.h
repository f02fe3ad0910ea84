/*
 * Declares small configuration records as private members with getters and setters. Data arrives
 * through the protected MergeField overrides, one wire field at a time, and AppendFields lists it
 * again. A member whose field does not occur in the data keeps its default, 0 or an empty string,
 * so a stored zero can't be told from a missing field.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Friendship level, guild donation and guild battle records.
namespace zt {

// Nested row, one friendship level.
class Exp_info : public ConfRecord {
    // Goes together with ZT_CONF_RECORD_CLASS in the .cpp file, which repeats the class name as a
    // string; a new record needs both.
    ZT_CONF_RECORD(Exp_info, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    std::int32_t need_exp() const { return needExp_; }
    void set_need_exp(std::int32_t v) { needExp_ = v; }

protected:
    // Protected, because loading starts from the base class, as with MergeFromBytes in
    // GameConfigManager::ReadRecordXml. A new member needs a line in both overrides, or it is not
    // loaded or not listed.
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::int32_t needExp_ = 0;
};

// Nested row, one kind of donation to the treasure tree.
class JubaoDonate : public ConfRecord {
    ZT_CONF_RECORD(JubaoDonate, ConfRecord)
public:
    std::int32_t max_count() const { return maxCount_; }
    void set_max_count(std::int32_t v) { maxCount_ = v; }
    // The reference points into the record, so copy the string if it must outlive the record or a
    // later set_consume_list.
    const std::string& consume_list() const { return consumeList_; }
    // Taken by value and moved, so a temporary passed in is not copied.
    void set_consume_list(std::string v) { consumeList_ = std::move(v); }
    const std::string& drop_list() const { return dropList_; }
    void set_drop_list(std::string v) { dropList_ = std::move(v); }
    const std::string& get_guild_exp() const { return getGuildExp_; }
    void set_get_guild_exp(std::string v) { getGuildExp_ = std::move(v); }
    const std::string& get_guild_assets() const { return getGuildAssets_; }
    void set_get_guild_assets(std::string v) { getGuildAssets_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // A number, whereas the four members below hold unparsed text, even those whose names suggest
    // amounts.
    std::int32_t maxCount_ = 0;
    std::string consumeList_;
    std::string dropList_;
    std::string getGuildExp_;
    std::string getGuildAssets_;
};

// Nested row, the guild battle's winning score.
class ConfWinPointData : public ConfRecord {
    ZT_CONF_RECORD(ConfWinPointData, ConfRecord)
public:
    std::int32_t win_point() const { return winPoint_; }
    void set_win_point(std::int32_t v) { winPoint_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t winPoint_ = 0;
};

// Nested row, one resource point of the guild battle map.
class ConfResPointData : public ConfRecord {
    ZT_CONF_RECORD(ConfResPointData, ConfRecord)
public:
    std::int32_t point_id() const { return pointId_; }
    void set_point_id(std::int32_t v) { pointId_ = v; }
    std::int32_t distance() const { return distance_; }
    void set_distance(std::int32_t v) { distance_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t pointId_ = 0;
    std::int32_t distance_ = 0;
};

// Nested row, the awards of one match result (win, loss or draw).
class ConfSingleMatchAward : public ConfRecord {
    ZT_CONF_RECORD(ConfSingleMatchAward, ConfRecord)
public:
    const std::string& award() const { return award_; }
    void set_award(std::string v) { award_ = std::move(v); }
    const std::string& guild_award() const { return guildAward_; }
    void set_guild_award(std::string v) { guildAward_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string award_;
    std::string guildAward_;
};

// Nested row, the season award of one rank bracket.
class ConfSeasonRankAward : public ConfRecord {
    ZT_CONF_RECORD(ConfSeasonRankAward, ConfRecord)
public:
    // The raw language key as stored, while desc() returns the text found for it.
    const std::string& _desc() const { return desc_; }
    void set__desc(std::string v) { desc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string desc() const { return descText_.Get(desc_); }
    // Writes the same key as set__desc. After set_desc("a"), a successful desc() and
    // set_desc("b"), _desc() returns "b" while desc() still returns the text of "a".
    void set_desc(std::string v) { desc_ = std::move(v); }
    std::int32_t rank() const { return rank_; }
    void set_rank(std::int32_t v) { rank_ = v; }
    const std::string& award() const { return award_; }
    void set_award(std::string v) { award_ = std::move(v); }
    const std::string& guild_award() const { return guildAward_; }
    void set_guild_award(std::string v) { guildAward_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string desc_;
    // Holds the text once it is resolved, apart from the key in desc_. The const getter goes
    // through it, so reading a record can fill it.
    LocalizedText descText_;
    std::int32_t rank_ = 0;
    std::string award_;
    std::string guildAward_;
};

}  // namespace zt
