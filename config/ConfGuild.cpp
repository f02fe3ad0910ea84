/*
 * Loads guild settings from numbered wire fields and renders them as text. ConfGuild is the root:
 * it holds eight sections, each of which may be absent, and some of these hold further records or
 * lists, down to single rows such as a boss or a title. Merging descends through ReadMessage for a
 * single nested record and AppendMessage for a list, while printing descends through ToString. In
 * each class the MergeField switch and the AppendFields list must be kept in step, since one
 * decides what is loaded and the other what is shown. Numbers that a class doesn't claim go to its
 * base.
 */
#include "config/ConfGuild.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// Turns a stored title number into its protobuf enum name for printing. The number itself is the
// fallback, so an unknown title remains visible in the dump.
std::string EGuildTitleName(std::int32_t value) {
    // The check has to come first: protobuf's generated Name function gives an empty string for a
    // number outside the enum, which would lose the value.
    if (!pb::EGuildTitle_IsValid(value)) return std::to_string(value);
    return pb::EGuildTitle_Name(static_cast<pb::EGuildTitle>(value));
}

}  // namespace

ZT_CONF_RECORD_CLASS(ConfGuildBase, "ConfGuildBase")

bool ConfGuildBase::MergeField(const WireField& f) {
    switch (f.number) {
    // The three consume settings and adCostItem_ are kept as the text received; this class neither
    // splits nor converts them, so their format matters only to the code that reads them.
    case 1: return f.ReadString(guildCreateConsume_);
    case 2: return f.ReadString(guildRenameConsume_);
    case 3: return f.ReadString(guildImageConsume_);
    case 4: return f.ReadInt32(applyValidTime_);
    case 5: return f.ReadInt32(inviteValidTime_);
    case 6: return f.ReadInt32(autoImpeachTime_);
    case 7: return f.ReadInt32(adCdTime_);
    case 8: return f.ReadString(adCostItem_);
    case 9: return f.ReadInt32(autoDissolveDay_);
    case 10: return f.ReadInt32(livenessFloor_);
    case 11: return f.ReadInt32(livenessDissolveDay_);
    case 12: return f.ReadInt32(guildSceneId_);
    case 13: return f.ReadInt32(livenessRuleId_);
    case 14: return f.ReadInt32(guildJoinCd_);
    // The reader's result is returned directly for a known number, and the base's result for any
    // other, so a failed read is not masked by this switch.
    default: return Super::MergeField(f);
    }
}

void ConfGuildBase::AppendFields(std::string& out) const {
    // Base fields are written first, so they precede this record's own in the output. Moving this
    // call would reorder the text without changing what is loaded.
    Super::AppendFields(out);
    AppendField(out, "guild_create_consume", guildCreateConsume_);
    AppendField(out, "guild_rename_consume", guildRenameConsume_);
    AppendField(out, "guild_image_consume", guildImageConsume_);
    AppendField(out, "apply_valid_time", std::to_string(applyValidTime_));
    AppendField(out, "invite_valid_time", std::to_string(inviteValidTime_));
    AppendField(out, "auto_impeach_time", std::to_string(autoImpeachTime_));
    AppendField(out, "ad_cd_time", std::to_string(adCdTime_));
    AppendField(out, "ad_cost_item", adCostItem_);
    AppendField(out, "auto_dissolve_day", std::to_string(autoDissolveDay_));
    AppendField(out, "liveness_floor", std::to_string(livenessFloor_));
    AppendField(out, "liveness_dissolve_day", std::to_string(livenessDissolveDay_));
    AppendField(out, "guild_scene_id", std::to_string(guildSceneId_));
    AppendField(out, "liveness_rule_id", std::to_string(livenessRuleId_));
    AppendField(out, "guild_join_cd", std::to_string(guildJoinCd_));
}

ZT_CONF_RECORD_CLASS(ConfGuildBossData, "ConfGuildBossData")

bool ConfGuildBossData::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(guildLevel_);
    case 2: return f.ReadString(openConsume_);
    case 3: return f.ReadInt32(bossId_);
    case 4: return f.ReadString(bossDes_);
    // Matching uses the number 5 alone. The spelling of the member and of its printed key
    // "drop_awrad" plays no part in loading, but changing the key would alter the dump for whoever
    // searches it.
    case 5: return f.ReadString(dropAwrad_);
    case 6: return f.ReadInt32(awardId_);
    case 7: return f.ReadString(dropAwradDes_);
    case 8: return f.ReadInt32(joinMemberNum_);
    case 9: return f.ReadString(bossNameTexture_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildBossData::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "guild_level", std::to_string(guildLevel_));
    AppendField(out, "open_consume", openConsume_);
    AppendField(out, "boss_id", std::to_string(bossId_));
    // Printed through the boss_des() accessor, unlike the neighbouring strings, which are taken
    // straight from their members. Using bossDes_ here would show the value merged from field 4
    // and bypass whatever the accessor does with it.
    AppendField(out, "boss_des", boss_des());
    AppendField(out, "drop_awrad", dropAwrad_);
    AppendField(out, "award_id", std::to_string(awardId_));
    AppendField(out, "drop_awrad_des", dropAwradDes_);
    AppendField(out, "join_member_num", std::to_string(joinMemberNum_));
    AppendField(out, "boss_name_texture", bossNameTexture_);
}

// Lists ConfGuildBossData because bossData_ holds records of that class. The other members are
// plain integers and need no entry.
ZT_CONF_RECORD_CLASS(ConfGuildBossInfo, "ConfGuildBossInfo", &ConfGuildBossData::StaticClass())

bool ConfGuildBossInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(openLevel_);
    case 2: return f.ReadInt32(openTimes_);
    case 3: return f.ReadInt32(openFreeTimes_);
    case 4: return f.ReadInt32(openRightMask_);
    case 5: return f.ReadInt32(openDelay_);
    case 6: return f.ReadInt32(escapeTime_);
    case 7: return f.ReadInt32(distributeRightMask_);
    case 8: return f.ReadInt32(activityId_);
    // The one list in this record: bosses are appended to bossData_, while the other cases each
    // fill a single value that applies to the record as a whole.
    case 9: return f.AppendMessage(bossData_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildBossInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "open_level", std::to_string(openLevel_));
    AppendField(out, "open_times", std::to_string(openTimes_));
    AppendField(out, "open_free_times", std::to_string(openFreeTimes_));
    // Both right masks are printed in decimal, so their bits must be worked out by the reader: a
    // value with bits 0 and 2 set is 1 + 4 and shows as "5".
    AppendField(out, "open_right_mask", std::to_string(openRightMask_));
    AppendField(out, "open_delay", std::to_string(openDelay_));
    AppendField(out, "escape_time", std::to_string(escapeTime_));
    AppendField(out, "distribute_right_mask", std::to_string(distributeRightMask_));
    AppendField(out, "activity_id", std::to_string(activityId_));
    // Each boss contributes its own ToString text, so the nested rows appear inside this one field
    // and not as separate fields of the outer record.
    AppendField(out, "boss_data", list2string(bossData_, [](const ConfGuildBossData& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfChallengeTime, "ConfChallengeTime")

bool ConfChallengeTime::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(weekDay_);
    // One weekDay_ goes with a list of time strings, so several times on the same day fit in one
    // record. They stay text and are not converted to a time value here.
    case 2: return f.AppendString(hh24miss_);
    default: return Super::MergeField(f);
    }
}

void ConfChallengeTime::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "week_day", std::to_string(weekDay_));
    // The elements are already strings, so the lambda returns them unchanged; it is there because
    // list2string takes a function that turns an element into text.
    AppendField(out, "hh24miss", list2string(hh24miss_, [](const std::string& e) { return e; }));
}

ZT_CONF_RECORD_CLASS(ConfGuildChallenge, "ConfGuildChallenge", &ConfChallengeTime::StaticClass())

bool ConfGuildChallenge::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(dateConsume_);
    case 2: return f.ReadInt32(maxCompetitionCount_);
    case 3: return f.ReadInt32(maxAttackerCount_);
    case 4: return f.ReadInt32(maxDefenderCount_);
    // Challenge times form a list of ConfChallengeTime records, each with its own day and times. A
    // schedule over two days with different times therefore takes two records.
    case 5: return f.AppendMessage(challengeTime_);
    case 6: return f.ReadFloat(holdDistance_);
    case 7: return f.ReadInt32(activityId_);
    case 8: return f.ReadInt32(bookItemId_);
    case 9: return f.ReadInt32(assetItemId_);
    case 10: return f.ReadInt32(charmItemId_);
    case 11: return f.ReadInt32(finalShowTime_);
    case 12: return f.ReadInt32(babyShowTime_);
    case 13: return f.ReadInt32(redGuardId_);
    case 14: return f.ReadInt32(blueGuardId_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildChallenge::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "date_consume", dateConsume_);
    AppendField(out, "max_competition_count", std::to_string(maxCompetitionCount_));
    AppendField(out, "max_attacker_count", std::to_string(maxAttackerCount_));
    AppendField(out, "max_defender_count", std::to_string(maxDefenderCount_));
    AppendField(out, "challenge_time", list2string(challengeTime_, [](const ConfChallengeTime& e) { return e.ToString(); }));
    // The only floating-point value in this record, hence fmt in place of std::to_string, which
    // always writes six decimals: 2.5 prints as "2.5" and not "2.500000".
    AppendField(out, "hold_distance", fmt::format("{}", holdDistance_));
    AppendField(out, "activity_id", std::to_string(activityId_));
    AppendField(out, "book_item_id", std::to_string(bookItemId_));
    AppendField(out, "asset_item_id", std::to_string(assetItemId_));
    AppendField(out, "charm_item_id", std::to_string(charmItemId_));
    AppendField(out, "final_show_time", std::to_string(finalShowTime_));
    AppendField(out, "baby_show_time", std::to_string(babyShowTime_));
    AppendField(out, "red_guard_id", std::to_string(redGuardId_));
    AppendField(out, "blue_guard_id", std::to_string(blueGuardId_));
}

ZT_CONF_RECORD_CLASS(ConfGuildJoinLevel, "ConfGuildJoinLevel")

bool ConfGuildJoinLevel::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.ReadString(desc_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildJoinLevel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "desc", desc_);
}

// A wrapper whose only own field is the list of levels. ConfGuild can thus read the whole list as
// one nested message, with the rows merged one level further down.
ZT_CONF_RECORD_CLASS(ConfGuildJoinLevelList, "ConfGuildJoinLevelList", &ConfGuildJoinLevel::StaticClass())

bool ConfGuildJoinLevelList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(joinLevel_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildJoinLevelList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "join_level", list2string(joinLevel_, [](const ConfGuildJoinLevel& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfLivenessInfo, "ConfLivenessInfo")

bool ConfLivenessInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // The same three numbers serve every kind of liveness source; which source an instance
    // describes is known only from the ConfLiveness member that holds it.
    case 1: return f.ReadInt32(add_);
    case 2: return f.ReadInt32(preLimit_);
    case 3: return f.ReadInt32(totalLimit_);
    default: return Super::MergeField(f);
    }
}

void ConfLivenessInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "add", std::to_string(add_));
    AppendField(out, "pre_limit", std::to_string(preLimit_));
    AppendField(out, "total_limit", std::to_string(totalLimit_));
}

// ConfLivenessInfo is listed once although nine members use it, as the argument names a record
// class and not a field.
ZT_CONF_RECORD_CLASS(ConfLiveness, "ConfLiveness", &ConfLivenessInfo::StaticClass())

bool ConfLiveness::MergeField(const WireField& f) {
    switch (f.number) {
    // Fields 1 to 9 share one type, so only the number ties a message to its source. Swapping two
    // of these numbers would still compile and would load one source's limits into another.
    case 1: return f.ReadMessage(chairmanOnline_);
    case 2: return f.ReadMessage(memberOnline_);
    case 3: return f.ReadMessage(donate_);
    case 4: return f.ReadMessage(dotask_);
    case 5: return f.ReadMessage(openHotPot_);
    case 6: return f.ReadMessage(eatHotPot_);
    case 7: return f.ReadMessage(openBoss_);
    case 8: return f.ReadMessage(killBoss_);
    case 9: return f.ReadMessage(enterGuildBattle_);
    case 10: return f.ReadString(unfinishedStyle_);
    case 11: return f.ReadString(finishedStyle_);
    default: return Super::MergeField(f);
    }
}

void ConfLiveness::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Each source may be missing, so it is tested before ToString is called through it. A missing
    // one is passed on as an empty string, which keeps it apart from a present record whose values
    // are all zero.
    AppendField(out, "chairman_online", chairmanOnline_ ? chairmanOnline_->ToString() : std::string());
    AppendField(out, "member_online", memberOnline_ ? memberOnline_->ToString() : std::string());
    AppendField(out, "donate", donate_ ? donate_->ToString() : std::string());
    AppendField(out, "dotask", dotask_ ? dotask_->ToString() : std::string());
    AppendField(out, "open_hot_pot", openHotPot_ ? openHotPot_->ToString() : std::string());
    AppendField(out, "eat_hot_pot", eatHotPot_ ? eatHotPot_->ToString() : std::string());
    AppendField(out, "open_boss", openBoss_ ? openBoss_->ToString() : std::string());
    AppendField(out, "kill_boss", killBoss_ ? killBoss_->ToString() : std::string());
    AppendField(out, "enter_guild_battle", enterGuildBattle_ ? enterGuildBattle_->ToString() : std::string());
    AppendField(out, "unfinished_style", unfinishedStyle_);
    AppendField(out, "finished_style", finishedStyle_);
}

// Only the direct child class is named. ConfLivenessInfo sits one level deeper and is named by
// ConfLiveness itself.
ZT_CONF_RECORD_CLASS(ConfGuildLiveness, "ConfGuildLiveness", &ConfLiveness::StaticClass())

bool ConfGuildLiveness::MergeField(const WireField& f) {
    switch (f.number) {
    // This level adds a single nested record, so a liveness limit is reached in three steps: this
    // record, then the source inside ConfLiveness, then the number.
    case 1: return f.ReadMessage(addLiveness_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildLiveness::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "add_liveness", addLiveness_ ? addLiveness_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfGuildRuqin, "ConfGuildRuqin")

bool ConfGuildRuqin::MergeField(const WireField& f) {
    switch (f.number) {
    // The target is a flat list of floats with no count check here, so code that indexes it has to
    // test the size first.
    case 1: return f.AppendFloats(target_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildRuqin::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "_target", list2string(target_, [](float e) { return fmt::format("{}", e); }));
}

ZT_CONF_RECORD_CLASS(ConfGuildTitle, "ConfGuildTitle")

bool ConfGuildTitle::MergeField(const WireField& f) {
    switch (f.number) {
    // Stored as an integer even though it stands for an enum, so a title number unknown to the
    // enum is still loaded and can be printed.
    case 1: return f.ReadInt32(title_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadInt32(maxNum_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildTitle::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The number goes through EGuildTitleName, giving an enum name where one exists. The "name"
    // field below is separate: it is the configured string and isn't derived from the title.
    AppendField(out, "title", EGuildTitleName(title_));
    AppendField(out, "name", name_);
    AppendField(out, "max_num", std::to_string(maxNum_));
}

ZT_CONF_RECORD_CLASS(ConfGuildTitleList, "ConfGuildTitleList", &ConfGuildTitle::StaticClass())

bool ConfGuildTitleList::MergeField(const WireField& f) {
    switch (f.number) {
    // This title_ is a list of ConfGuildTitle records, whereas the title_ inside each of them is a
    // number. Both print under the key "title", so the dump shows that key at two depths.
    case 1: return f.AppendMessage(title_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildTitleList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "title", list2string(title_, [](const ConfGuildTitle& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfHotpotData, "ConfHotpotData")

bool ConfHotpotData::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(activityId_);
    case 2: return f.ReadInt32(areaId_);
    case 3: return f.ReadInt32(eatTimes_);
    case 4: return f.ReadInt32(feedCount_);
    case 5: return f.ReadFloat(countingTime_);
    // The two ends of the progress time are separate fields, merged independently and in whatever
    // order they arrive, so one can be set while the other keeps its earlier value.
    case 6: return f.ReadFloat(progressTimeMin_);
    case 7: return f.ReadFloat(progressTimeMax_);
    case 8: return f.AppendFloats(teleportPos_);
    case 9: return f.ReadInt32(hotpotSound_);
    case 10: return f.ReadInt32(takeoutSound_);
    default: return Super::MergeField(f);
    }
}

void ConfHotpotData::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "activity_id", std::to_string(activityId_));
    AppendField(out, "area_id", std::to_string(areaId_));
    AppendField(out, "eat_times", std::to_string(eatTimes_));
    AppendField(out, "feed_count", std::to_string(feedCount_));
    // The three times are floats and keep their fractions, while the counts and ids around them
    // are integers.
    AppendField(out, "counting_time", fmt::format("{}", countingTime_));
    AppendField(out, "progress_time_min", fmt::format("{}", progressTimeMin_));
    AppendField(out, "progress_time_max", fmt::format("{}", progressTimeMax_));
    AppendField(out, "_teleport_pos", list2string(teleportPos_, [](float e) { return fmt::format("{}", e); }));
    AppendField(out, "hotpot_sound", std::to_string(hotpotSound_));
    AppendField(out, "takeout_sound", std::to_string(takeoutSound_));
}

// One class is named for each section, in the order of fields 11 to 18. Classes nested deeper,
// such as ConfGuildBossData, are named by the section that contains them.
ZT_CONF_RECORD_CLASS(ConfGuild, "ConfGuild", &ConfGuildBase::StaticClass(), &ConfGuildTitleList::StaticClass(), &ConfGuildJoinLevelList::StaticClass(), &ConfGuildBossInfo::StaticClass(), &ConfHotpotData::StaticClass(), &ConfGuildChallenge::StaticClass(), &ConfGuildLiveness::StaticClass(), &ConfGuildRuqin::StaticClass())

bool ConfGuild::MergeField(const WireField& f) {
    // Own numbers start at 11, so 1 to 10 fall through to the base. A further section needs a
    // number not yet used here or in the base, a class entry above and a line in AppendFields.
    switch (f.number) {
    case 11: return f.ReadMessage(guildBase_);
    case 12: return f.ReadMessage(guildTitleList_);
    case 13: return f.ReadMessage(joinLevelList_);
    case 14: return f.ReadMessage(guildBoss_);
    case 15: return f.ReadMessage(guildHotPot_);
    case 16: return f.ReadMessage(guildChallenge_);
    case 17: return f.ReadMessage(guildLiveness_);
    case 18: return f.ReadMessage(guildRuqin_);
    default: return Super::MergeField(f);
    }
}

void ConfGuild::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Sections are tested one by one, so a configuration with only some of them still prints. With
    // guildBase_ alone present, its full text appears here and the other seven get empty strings.
    AppendField(out, "guild_base", guildBase_ ? guildBase_->ToString() : std::string());
    AppendField(out, "guild_title_list", guildTitleList_ ? guildTitleList_->ToString() : std::string());
    AppendField(out, "join_level_list", joinLevelList_ ? joinLevelList_->ToString() : std::string());
    AppendField(out, "guild_boss", guildBoss_ ? guildBoss_->ToString() : std::string());
    AppendField(out, "guild_hot_pot", guildHotPot_ ? guildHotPot_->ToString() : std::string());
    AppendField(out, "guild_challenge", guildChallenge_ ? guildChallenge_->ToString() : std::string());
    AppendField(out, "guild_liveness", guildLiveness_ ? guildLiveness_->ToString() : std::string());
    AppendField(out, "guild_ruqin", guildRuqin_ ? guildRuqin_->ToString() : std::string());
}

}  // namespace zt
