/*
 * Holds the guild configuration as a tree of rows, with ConfGuild at the root owning eight
 * optional sections by value and the sections owning further rows in optionals and vectors.
 * Loading code fills a row through MergeField, the setters or the mutable_ accessors, and
 * AppendFields adds the row's fields to a string. Readers walk down from ConfGuild through const
 * getters, and the references and pointers these hand out lead into the tree itself, so the root
 * has to outlive them. Optional sections can be told apart from missing ones, while plain numbers
 * and strings fall back to zero or empty. The accessors check no values and take no lock, so range
 * checks and thread coordination belong to the callers.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "protocol/enums/guild_team.pb.h"

// Guild records.
namespace zt {

// Nested row (held by ConfGuild.guild_base).
class ConfGuildBase : public ConfRecord {
    // The macro receives the class and its direct base, and both arguments have to follow the
    // class line above if either is renamed. A public: label comes right after it, so the
    // accessors do not depend on the access level the macro ends with. Numbers in this row carry
    // no presence flag: apply_valid_time() gives 0 both when nothing was set and when 0 was
    // stored.
    ZT_CONF_RECORD(ConfGuildBase, ConfRecord)
public:
    // Returned by reference to save a copy. The reference follows the member, so a later
    // set_guild_create_consume() changes what the holder sees, and it ends with the row; copy the
    // string to keep a value. The text is handed out as stored, without being parsed.
    const std::string& guild_create_consume() const { return guildCreateConsume_; }
    // Taking the string by value and moving it in lets a caller give up a temporary without a deep
    // copy, while a caller that passes a named string keeps its own.
    void set_guild_create_consume(std::string v) { guildCreateConsume_ = std::move(v); }
    const std::string& guild_rename_consume() const { return guildRenameConsume_; }
    void set_guild_rename_consume(std::string v) { guildRenameConsume_ = std::move(v); }
    const std::string& guild_image_consume() const { return guildImageConsume_; }
    void set_guild_image_consume(std::string v) { guildImageConsume_ = std::move(v); }
    // A bare signed number: the type states no unit and the setter stores zero or a negative
    // unchanged. Look at the code that uses the value before changing its scale, and do the same
    // for the other time and day fields of this row.
    std::int32_t apply_valid_time() const { return applyValidTime_; }
    void set_apply_valid_time(std::int32_t v) { applyValidTime_ = v; }
    std::int32_t invite_valid_time() const { return inviteValidTime_; }
    void set_invite_valid_time(std::int32_t v) { inviteValidTime_ = v; }
    std::int32_t auto_impeach_time() const { return autoImpeachTime_; }
    void set_auto_impeach_time(std::int32_t v) { autoImpeachTime_ = v; }
    std::int32_t ad_cd_time() const { return adCdTime_; }
    void set_ad_cd_time(std::int32_t v) { adCdTime_ = v; }
    const std::string& ad_cost_item() const { return adCostItem_; }
    void set_ad_cost_item(std::string v) { adCostItem_ = std::move(v); }
    std::int32_t auto_dissolve_day() const { return autoDissolveDay_; }
    void set_auto_dissolve_day(std::int32_t v) { autoDissolveDay_ = v; }
    std::int32_t liveness_floor() const { return livenessFloor_; }
    void set_liveness_floor(std::int32_t v) { livenessFloor_ = v; }
    std::int32_t liveness_dissolve_day() const { return livenessDissolveDay_; }
    void set_liveness_dissolve_day(std::int32_t v) { livenessDissolveDay_ = v; }
    std::int32_t guild_scene_id() const { return guildSceneId_; }
    void set_guild_scene_id(std::int32_t v) { guildSceneId_ = v; }
    std::int32_t liveness_rule_id() const { return livenessRuleId_; }
    void set_liveness_rule_id(std::int32_t v) { livenessRuleId_ = v; }
    std::int32_t guild_join_cd() const { return guildJoinCd_; }
    void set_guild_join_cd(std::int32_t v) { guildJoinCd_ = v; }

protected:
    // Protected, so ordinary callers cannot feed single wire fields into a row. They go through
    // the base class or use the setters.
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // Strings start empty by themselves, but the integers need their = 0: without it a fresh row
    // could hold indeterminate values for the fields that no one sets.
    std::string guildCreateConsume_;
    std::string guildRenameConsume_;
    std::string guildImageConsume_;
    std::int32_t applyValidTime_ = 0;
    std::int32_t inviteValidTime_ = 0;
    std::int32_t autoImpeachTime_ = 0;
    std::int32_t adCdTime_ = 0;
    std::string adCostItem_;
    std::int32_t autoDissolveDay_ = 0;
    std::int32_t livenessFloor_ = 0;
    std::int32_t livenessDissolveDay_ = 0;
    std::int32_t guildSceneId_ = 0;
    std::int32_t livenessRuleId_ = 0;
    std::int32_t guildJoinCd_ = 0;
};

// Nested row (element of ConfGuildBossInfo.boss_data).
class ConfGuildBossData : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildBossData, ConfRecord)
public:
    // Plain data that is not tied to the row's position in boss_data(). Rows for guild levels 3
    // and 5 may sit at indexes 0 and 1, so indexing with 3 would run past the end; search by
    // comparing guild_level() and allow for no match.
    std::int32_t guild_level() const { return guildLevel_; }
    void set_guild_level(std::int32_t v) { guildLevel_ = v; }
    const std::string& open_consume() const { return openConsume_; }
    void set_open_consume(std::string v) { openConsume_ = std::move(v); }
    std::int32_t boss_id() const { return bossId_; }
    void set_boss_id(std::int32_t v) { bossId_ = v; }
    // The raw key exactly as stored, with no lookup. The leading underscore is all that separates
    // it from boss_des(), which hands out the resolved text, so check which of the two a caller
    // needs.
    const std::string& _boss_des() const { return bossDes_; }
    // Writes the same member as set_boss_des(), so the two setters are interchangeable and neither
    // one touches bossDesText_.
    void set__boss_des(std::string v) { bossDes_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string boss_des() const { return bossDesText_.Get(bossDes_); }
    // Expects the key and not finished text, because boss_des() passes bossDes_ on to be resolved.
    // Set it before the first boss_des() call: once key A has been resolved, storing key B makes
    // _boss_des() return B while boss_des() goes on returning the text of A.
    void set_boss_des(std::string v) { bossDes_ = std::move(v); }
    const std::string& drop_awrad() const { return dropAwrad_; }
    void set_drop_awrad(std::string v) { dropAwrad_ = std::move(v); }
    std::int32_t award_id() const { return awardId_; }
    void set_award_id(std::int32_t v) { awardId_ = v; }
    const std::string& drop_awrad_des() const { return dropAwradDes_; }
    void set_drop_awrad_des(std::string v) { dropAwradDes_ = std::move(v); }
    std::int32_t join_member_num() const { return joinMemberNum_; }
    void set_join_member_num(std::int32_t v) { joinMemberNum_ = v; }
    const std::string& boss_name_texture() const { return bossNameTexture_; }
    void set_boss_name_texture(std::string v) { bossNameTexture_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t guildLevel_ = 0;
    std::string openConsume_;
    std::int32_t bossId_ = 0;
    std::string bossDes_;
    // Derived state kept beside its key. The lookup waits until boss_des() is called, so filling a
    // row through the setters resolves no text, and bossDes_ remains the value to compare or to
    // carry over to another row.
    LocalizedText bossDesText_;
    std::string dropAwrad_;
    std::int32_t awardId_ = 0;
    std::string dropAwradDes_;
    std::int32_t joinMemberNum_ = 0;
    std::string bossNameTexture_;
};

// Nested row (held by ConfGuild.guild_boss).
class ConfGuildBossInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildBossInfo, ConfRecord)
public:
    std::int32_t open_level() const { return openLevel_; }
    void set_open_level(std::int32_t v) { openLevel_ = v; }
    std::int32_t open_times() const { return openTimes_; }
    void set_open_times(std::int32_t v) { openTimes_ = v; }
    std::int32_t open_free_times() const { return openFreeTimes_; }
    void set_open_free_times(std::int32_t v) { openFreeTimes_ = v; }
    // Stored signed, so a value that uses bit 31 reads as negative. A bit test therefore has to
    // compare the masked result with != 0 and not with > 0.
    std::int32_t open_right_mask() const { return openRightMask_; }
    void set_open_right_mask(std::int32_t v) { openRightMask_ = v; }
    std::int32_t open_delay() const { return openDelay_; }
    void set_open_delay(std::int32_t v) { openDelay_ = v; }
    std::int32_t escape_time() const { return escapeTime_; }
    void set_escape_time(std::int32_t v) { escapeTime_ = v; }
    std::int32_t distribute_right_mask() const { return distributeRightMask_; }
    void set_distribute_right_mask(std::int32_t v) { distributeRightMask_ = v; }
    std::int32_t activity_id() const { return activityId_; }
    void set_activity_id(std::int32_t v) { activityId_ = v; }
    // Keeps the rows in the order they were appended; nothing here sorts them by guild_level() or
    // drops repeats. Having no rows means an empty vector, so a loop over it needs no null check.
    const std::vector<ConfGuildBossData>& boss_data() const { return bossData_; }
    // Gives direct access to the stored vector, for appending as well as for editing. An append
    // may reallocate, which invalidates references and iterators taken earlier from boss_data(),
    // so fetch them again after the vector has grown.
    std::vector<ConfGuildBossData>* mutable_boss_data() { return &bossData_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t openLevel_ = 0;
    std::int32_t openTimes_ = 0;
    std::int32_t openFreeTimes_ = 0;
    std::int32_t openRightMask_ = 0;
    std::int32_t openDelay_ = 0;
    std::int32_t escapeTime_ = 0;
    std::int32_t distributeRightMask_ = 0;
    std::int32_t activityId_ = 0;
    std::vector<ConfGuildBossData> bossData_;
};

// Nested row (element of ConfGuildChallenge.challenge_time).
class ConfChallengeTime : public ConfRecord {
    ZT_CONF_RECORD(ConfChallengeTime, ConfRecord)
public:
    // One day value covers the whole hh24miss() list of this row. No range is enforced and nothing
    // here says which number the week starts with, so take that from the code that compares it.
    std::int32_t week_day() const { return weekDay_; }
    void set_week_day(std::int32_t v) { weekDay_ = v; }
    // Times are kept as text and not parsed, so an empty or malformed string reaches the reader
    // unchanged. Several entries fit in one row, while a different day needs a row of its own in
    // challenge_time().
    const std::vector<std::string>& hh24miss() const { return hh24miss_; }
    std::vector<std::string>* mutable_hh24miss() { return &hh24miss_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t weekDay_ = 0;
    std::vector<std::string> hh24miss_;
};

// Nested row (held by ConfGuild.guild_challenge).
class ConfGuildChallenge : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildChallenge, ConfRecord)
public:
    const std::string& date_consume() const { return dateConsume_; }
    void set_date_consume(std::string v) { dateConsume_ = std::move(v); }
    // This count and the attacker and defender counts are independent numbers with no cross-check,
    // so raising one leaves the others as they were. Zero is both the default and a value that can
    // be stored; its meaning is settled by the reading code.
    std::int32_t max_competition_count() const { return maxCompetitionCount_; }
    void set_max_competition_count(std::int32_t v) { maxCompetitionCount_ = v; }
    std::int32_t max_attacker_count() const { return maxAttackerCount_; }
    void set_max_attacker_count(std::int32_t v) { maxAttackerCount_ = v; }
    std::int32_t max_defender_count() const { return maxDefenderCount_; }
    void set_max_defender_count(std::int32_t v) { maxDefenderCount_ = v; }
    const std::vector<ConfChallengeTime>& challenge_time() const { return challengeTime_; }
    std::vector<ConfChallengeTime>* mutable_challenge_time() { return &challengeTime_; }
    // Single precision, unlike the integers around it, so a distance of 2.5 is kept where an int32
    // would cut it to 2. Avoid testing it for exact equality after arithmetic.
    float hold_distance() const { return holdDistance_; }
    void set_hold_distance(float v) { holdDistance_ = v; }
    // ConfGuildBossInfo and ConfHotpotData have a field of the same name, but each section stores
    // its own number, and changing this one leaves theirs alone.
    std::int32_t activity_id() const { return activityId_; }
    void set_activity_id(std::int32_t v) { activityId_ = v; }
    std::int32_t book_item_id() const { return bookItemId_; }
    void set_book_item_id(std::int32_t v) { bookItemId_ = v; }
    std::int32_t asset_item_id() const { return assetItemId_; }
    void set_asset_item_id(std::int32_t v) { assetItemId_ = v; }
    std::int32_t charm_item_id() const { return charmItemId_; }
    void set_charm_item_id(std::int32_t v) { charmItemId_ = v; }
    std::int32_t final_show_time() const { return finalShowTime_; }
    void set_final_show_time(std::int32_t v) { finalShowTime_ = v; }
    std::int32_t baby_show_time() const { return babyShowTime_; }
    void set_baby_show_time(std::int32_t v) { babyShowTime_ = v; }
    std::int32_t red_guard_id() const { return redGuardId_; }
    void set_red_guard_id(std::int32_t v) { redGuardId_ = v; }
    std::int32_t blue_guard_id() const { return blueGuardId_; }
    void set_blue_guard_id(std::int32_t v) { blueGuardId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string dateConsume_;
    std::int32_t maxCompetitionCount_ = 0;
    std::int32_t maxAttackerCount_ = 0;
    std::int32_t maxDefenderCount_ = 0;
    std::vector<ConfChallengeTime> challengeTime_;
    float holdDistance_ = 0;
    std::int32_t activityId_ = 0;
    std::int32_t bookItemId_ = 0;
    std::int32_t assetItemId_ = 0;
    std::int32_t charmItemId_ = 0;
    std::int32_t finalShowTime_ = 0;
    std::int32_t babyShowTime_ = 0;
    std::int32_t redGuardId_ = 0;
    std::int32_t blueGuardId_ = 0;
};

// Nested row (element of ConfGuildJoinLevelList.join_level).
class ConfGuildJoinLevel : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildJoinLevel, ConfRecord)
public:
    std::int32_t level() const { return level_; }
    void set_level(std::int32_t v) { level_ = v; }
    // Returned as stored, without the lookup that ConfGuildBossData does for boss_des(), so
    // whatever text was put in the row is what a reader gets.
    const std::string& desc() const { return desc_; }
    void set_desc(std::string v) { desc_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t level_ = 0;
    std::string desc_;
};

// Nested row (held by ConfGuild.join_level_list).
class ConfGuildJoinLevelList : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildJoinLevelList, ConfRecord)
public:
    // Because the list is a record of its own, a missing list (join_level_list() is null) differs
    // from a list that is present with no rows (an empty vector). Handle both cases before taking
    // a first or last element.
    const std::vector<ConfGuildJoinLevel>& join_level() const { return joinLevel_; }
    std::vector<ConfGuildJoinLevel>* mutable_join_level() { return &joinLevel_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfGuildJoinLevel> joinLevel_;
};

// Nested row (held by the source fields of ConfLiveness).
class ConfLivenessInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfLivenessInfo, ConfRecord)
public:
    // The setters do not compare add, pre_limit and total_limit with one another. A row with add
    // 50 and total_limit 10 is stored just like that, so any capping has to be done by the code
    // that reads it.
    std::int32_t add() const { return add_; }
    void set_add(std::int32_t v) { add_ = v; }
    std::int32_t pre_limit() const { return preLimit_; }
    void set_pre_limit(std::int32_t v) { preLimit_ = v; }
    std::int32_t total_limit() const { return totalLimit_; }
    void set_total_limit(std::int32_t v) { totalLimit_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t add_ = 0;
    std::int32_t preLimit_ = 0;
    std::int32_t totalLimit_ = 0;
};

// Nested row (held by ConfGuildLiveness.add_liveness). GuildController::GetTotalLivenessByType numbers the sources 1 to 9 in the order of tags 1 to 9 and returns the source's total_limit (0 when the source is absent).
class ConfLiveness : public ConfRecord {
    // The nine sources share the type ConfLivenessInfo, so swapping two of them by mistake still
    // compiles. Since GuildController numbers them by tag order, renumbering a tag would shift
    // which source a given type number selects.
    ZT_CONF_RECORD(ConfLiveness, ConfRecord)
public:
    // Null when the row carries none.
    const ConfLivenessInfo* chairman_online() const { return chairmanOnline_ ? &*chairmanOnline_ : nullptr; }
    // Tells that an entry exists, not that its numbers are useful: a freshly created entry holds
    // zeros and still counts as present. The flag matters because a total_limit of 0 looks the
    // same for an absent source and a present one when asked through GetTotalLivenessByType.
    bool has_chairman_online() const { return chairmanOnline_.has_value(); }
    // Creates the entry on first use, so the result is never null. That changes presence: after a
    // single call has_chairman_online() is true even if nothing was written, so use the const
    // getter when just looking.
    ConfLivenessInfo* mutable_chairman_online() {
        // The test protects existing data. Calling emplace() on a filled optional destroys the
        // held value and builds a new one, so without the test a second call would reset add,
        // pre_limit and total_limit to 0.
        if (!chairmanOnline_) chairmanOnline_.emplace();
        return &*chairmanOnline_;
    }
    // Null when the row carries none.
    const ConfLivenessInfo* member_online() const { return memberOnline_ ? &*memberOnline_ : nullptr; }
    bool has_member_online() const { return memberOnline_.has_value(); }
    ConfLivenessInfo* mutable_member_online() {
        if (!memberOnline_) memberOnline_.emplace();
        return &*memberOnline_;
    }
    // Null when the row carries none.
    const ConfLivenessInfo* donate() const { return donate_ ? &*donate_ : nullptr; }
    bool has_donate() const { return donate_.has_value(); }
    ConfLivenessInfo* mutable_donate() {
        if (!donate_) donate_.emplace();
        return &*donate_;
    }
    // Null when the row carries none.
    const ConfLivenessInfo* dotask() const { return dotask_ ? &*dotask_ : nullptr; }
    bool has_dotask() const { return dotask_.has_value(); }
    ConfLivenessInfo* mutable_dotask() {
        if (!dotask_) dotask_.emplace();
        return &*dotask_;
    }
    // Null when the row carries none.
    const ConfLivenessInfo* open_hot_pot() const { return openHotPot_ ? &*openHotPot_ : nullptr; }
    bool has_open_hot_pot() const { return openHotPot_.has_value(); }
    ConfLivenessInfo* mutable_open_hot_pot() {
        if (!openHotPot_) openHotPot_.emplace();
        return &*openHotPot_;
    }
    // Null when the row carries none.
    const ConfLivenessInfo* eat_hot_pot() const { return eatHotPot_ ? &*eatHotPot_ : nullptr; }
    bool has_eat_hot_pot() const { return eatHotPot_.has_value(); }
    ConfLivenessInfo* mutable_eat_hot_pot() {
        if (!eatHotPot_) eatHotPot_.emplace();
        return &*eatHotPot_;
    }
    // Null when the row carries none.
    const ConfLivenessInfo* open_boss() const { return openBoss_ ? &*openBoss_ : nullptr; }
    bool has_open_boss() const { return openBoss_.has_value(); }
    ConfLivenessInfo* mutable_open_boss() {
        if (!openBoss_) openBoss_.emplace();
        return &*openBoss_;
    }
    // Null when the row carries none.
    const ConfLivenessInfo* kill_boss() const { return killBoss_ ? &*killBoss_ : nullptr; }
    bool has_kill_boss() const { return killBoss_.has_value(); }
    ConfLivenessInfo* mutable_kill_boss() {
        if (!killBoss_) killBoss_.emplace();
        return &*killBoss_;
    }
    // Null when the row carries none.
    const ConfLivenessInfo* enter_guild_battle() const { return enterGuildBattle_ ? &*enterGuildBattle_ : nullptr; }
    bool has_enter_guild_battle() const { return enterGuildBattle_.has_value(); }
    ConfLivenessInfo* mutable_enter_guild_battle() {
        if (!enterGuildBattle_) enterGuildBattle_.emplace();
        return &*enterGuildBattle_;
    }
    // Belongs to the row as a whole and not to one source. It is held directly and not in an
    // optional, so an unset style simply reads as an empty string.
    const std::string& unfinished_style() const { return unfinishedStyle_; }
    void set_unfinished_style(std::string v) { unfinishedStyle_ = std::move(v); }
    const std::string& finished_style() const { return finishedStyle_; }
    void set_finished_style(std::string v) { finishedStyle_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // An optional stores its value inside the row and not on the heap. The pointer from
    // chairman_online() is therefore an address within this ConfLiveness and ends with it, and a
    // copied row would hold entries of its own at other addresses.
    std::optional<ConfLivenessInfo> chairmanOnline_;
    std::optional<ConfLivenessInfo> memberOnline_;
    std::optional<ConfLivenessInfo> donate_;
    std::optional<ConfLivenessInfo> dotask_;
    std::optional<ConfLivenessInfo> openHotPot_;
    std::optional<ConfLivenessInfo> eatHotPot_;
    std::optional<ConfLivenessInfo> openBoss_;
    std::optional<ConfLivenessInfo> killBoss_;
    std::optional<ConfLivenessInfo> enterGuildBattle_;
    std::string unfinishedStyle_;
    std::string finishedStyle_;
};

// Nested row (held by ConfGuild.guild_liveness).
class ConfGuildLiveness : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildLiveness, ConfRecord)
public:
    // Null when the row carries none.
    const ConfLiveness* add_liveness() const { return addLiveness_ ? &*addLiveness_ : nullptr; }
    // Absence can occur at several levels. Reading
    // guild_liveness()->add_liveness()->kill_boss()->total_limit() from a ConfGuild takes three
    // null checks, one for each pointer on the way, before the number can be used.
    bool has_add_liveness() const { return addLiveness_.has_value(); }
    // Chained mutable calls build missing levels from the top down. On an empty ConfGuild,
    // mutable_guild_liveness()->mutable_add_liveness()->mutable_donate() creates three rows and
    // returns the innermost, with its numbers at 0.
    ConfLiveness* mutable_add_liveness() {
        if (!addLiveness_) addLiveness_.emplace();
        return &*addLiveness_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfLiveness> addLiveness_;
};

// Nested row (held by ConfGuild.guild_ruqin).
class ConfGuildRuqin : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildRuqin, ConfRecord)
public:
    // Bare floats in stored order with no fixed count. An unset target is an empty vector, so
    // compare size() with the number of components needed before indexing.
    const std::vector<float>& _target() const { return target_; }
    std::vector<float>* mutable__target() { return &target_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<float> target_;
};

// Nested row (element of ConfGuildTitleList.title).
class ConfGuildTitle : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildTitle, ConfRecord)
public:
    std::int32_t title() const { return title_; }
    // Accepts numbers outside EGuildTitle as well. Since the member is an int32, an unlisted
    // number is kept and title_enum() casts it without a check, so a switch over the enum needs a
    // default branch.
    void set_title(std::int32_t v) { title_ = v; }
    // Typed view; the stored number may name no member.
    pb::EGuildTitle title_enum() const { return static_cast<pb::EGuildTitle>(title_); }
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t max_num() const { return maxNum_; }
    void set_max_num(std::int32_t v) { maxNum_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t title_ = 0;
    std::string name_;
    std::int32_t maxNum_ = 0;
};

// Nested row (held by ConfGuild.guild_title_list).
class ConfGuildTitleList : public ConfRecord {
    ZT_CONF_RECORD(ConfGuildTitleList, ConfRecord)
public:
    // The name is used at two levels: here it is the list, while ConfGuildTitle::title() is a
    // number, so title()[0].title() is the number held by the first row. The index is not the
    // title number; find a row by comparing, and expect that none may match.
    const std::vector<ConfGuildTitle>& title() const { return title_; }
    std::vector<ConfGuildTitle>* mutable_title() { return &title_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfGuildTitle> title_;
};

// Nested row (held by ConfGuild.guild_hot_pot).
class ConfHotpotData : public ConfRecord {
    ZT_CONF_RECORD(ConfHotpotData, ConfRecord)
public:
    std::int32_t activity_id() const { return activityId_; }
    void set_activity_id(std::int32_t v) { activityId_ = v; }
    std::int32_t area_id() const { return areaId_; }
    void set_area_id(std::int32_t v) { areaId_ = v; }
    std::int32_t eat_times() const { return eatTimes_; }
    void set_eat_times(std::int32_t v) { eatTimes_ = v; }
    std::int32_t feed_count() const { return feedCount_; }
    void set_feed_count(std::int32_t v) { feedCount_ = v; }
    float counting_time() const { return countingTime_; }
    void set_counting_time(float v) { countingTime_ = v; }
    // The two ends are set separately and not compared, so a minimum of 5 with a maximum of 3 is
    // stored as given. Code that picks a time between them has to cope with equal or reversed
    // ends.
    float progress_time_min() const { return progressTimeMin_; }
    void set_progress_time_min(float v) { progressTimeMin_ = v; }
    float progress_time_max() const { return progressTimeMax_; }
    void set_progress_time_max(float v) { progressTimeMax_ = v; }
    // A flat float list like _target() in ConfGuildRuqin, again without a guaranteed length. Check
    // the count before turning it into a position, because a row without one gives an empty list
    // and not a zero point.
    const std::vector<float>& _teleport_pos() const { return teleportPos_; }
    std::vector<float>* mutable__teleport_pos() { return &teleportPos_; }
    std::int32_t hotpot_sound() const { return hotpotSound_; }
    void set_hotpot_sound(std::int32_t v) { hotpotSound_ = v; }
    std::int32_t takeout_sound() const { return takeoutSound_; }
    void set_takeout_sound(std::int32_t v) { takeoutSound_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t activityId_ = 0;
    std::int32_t areaId_ = 0;
    std::int32_t eatTimes_ = 0;
    std::int32_t feedCount_ = 0;
    float countingTime_ = 0;
    float progressTimeMin_ = 0;
    float progressTimeMax_ = 0;
    std::vector<float> teleportPos_;
    std::int32_t hotpotSound_ = 0;
    std::int32_t takeoutSound_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfGuild : public PBEntityXml {
    // Tag 1 already belongs to the name held by the base, so a new section needs another number.
    // Handling 1 in this class as well would take the field before the base could see it.
    ZT_CONF_RECORD(ConfGuild, PBEntityXml)
public:
    // Null when the row carries none.
    const ConfGuildBase* guild_base() const { return guildBase_ ? &*guildBase_ : nullptr; }
    bool has_guild_base() const { return guildBase_.has_value(); }
    // Edits the section in place and not a copy, so code that reads the same ConfGuild afterwards
    // sees the change.
    ConfGuildBase* mutable_guild_base() {
        if (!guildBase_) guildBase_.emplace();
        return &*guildBase_;
    }
    // Null when the row carries none.
    const ConfGuildTitleList* guild_title_list() const { return guildTitleList_ ? &*guildTitleList_ : nullptr; }
    bool has_guild_title_list() const { return guildTitleList_.has_value(); }
    ConfGuildTitleList* mutable_guild_title_list() {
        if (!guildTitleList_) guildTitleList_.emplace();
        return &*guildTitleList_;
    }
    // Null when the row carries none.
    const ConfGuildJoinLevelList* join_level_list() const { return joinLevelList_ ? &*joinLevelList_ : nullptr; }
    bool has_join_level_list() const { return joinLevelList_.has_value(); }
    ConfGuildJoinLevelList* mutable_join_level_list() {
        if (!joinLevelList_) joinLevelList_.emplace();
        return &*joinLevelList_;
    }
    // Null when the row carries none.
    const ConfGuildBossInfo* guild_boss() const { return guildBoss_ ? &*guildBoss_ : nullptr; }
    bool has_guild_boss() const { return guildBoss_.has_value(); }
    ConfGuildBossInfo* mutable_guild_boss() {
        if (!guildBoss_) guildBoss_.emplace();
        return &*guildBoss_;
    }
    // Null when the row carries none.
    const ConfHotpotData* guild_hot_pot() const { return guildHotPot_ ? &*guildHotPot_ : nullptr; }
    bool has_guild_hot_pot() const { return guildHotPot_.has_value(); }
    ConfHotpotData* mutable_guild_hot_pot() {
        if (!guildHotPot_) guildHotPot_.emplace();
        return &*guildHotPot_;
    }
    // Null when the row carries none.
    const ConfGuildChallenge* guild_challenge() const { return guildChallenge_ ? &*guildChallenge_ : nullptr; }
    bool has_guild_challenge() const { return guildChallenge_.has_value(); }
    ConfGuildChallenge* mutable_guild_challenge() {
        if (!guildChallenge_) guildChallenge_.emplace();
        return &*guildChallenge_;
    }
    // Null when the row carries none.
    const ConfGuildLiveness* guild_liveness() const { return guildLiveness_ ? &*guildLiveness_ : nullptr; }
    bool has_guild_liveness() const { return guildLiveness_.has_value(); }
    ConfGuildLiveness* mutable_guild_liveness() {
        if (!guildLiveness_) guildLiveness_.emplace();
        return &*guildLiveness_;
    }
    // Null when the row carries none.
    const ConfGuildRuqin* guild_ruqin() const { return guildRuqin_ ? &*guildRuqin_ : nullptr; }
    // A present section still does not promise a target: check for the section first, and then for
    // an empty _target().
    bool has_guild_ruqin() const { return guildRuqin_.has_value(); }
    ConfGuildRuqin* mutable_guild_ruqin() {
        if (!guildRuqin_) guildRuqin_.emplace();
        return &*guildRuqin_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    // std::optional needs a complete type, which is why the section classes are defined above
    // ConfGuild; moving one below it breaks the build. Held by value, the sections are destroyed
    // together with the ConfGuild and need no cleanup code.
    std::optional<ConfGuildBase> guildBase_;
    std::optional<ConfGuildTitleList> guildTitleList_;
    std::optional<ConfGuildJoinLevelList> joinLevelList_;
    std::optional<ConfGuildBossInfo> guildBoss_;
    std::optional<ConfHotpotData> guildHotPot_;
    std::optional<ConfGuildChallenge> guildChallenge_;
    std::optional<ConfGuildLiveness> guildLiveness_;
    std::optional<ConfGuildRuqin> guildRuqin_;
};

}  // namespace zt
