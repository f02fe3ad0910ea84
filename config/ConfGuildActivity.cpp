/*
 * Loads guild activity, building, chuangong, module opening and guild battle rows from numbered
 * wire fields and writes them out as labelled text. MergeField picks a member by field number and
 * leaves unclaimed numbers to Super, while AppendFields lets Super write first and then adds its
 * own members. Nested rows follow the same split: ReadMessage and AppendMessage carry loading
 * downwards, and ToString calls carry printing downwards. Enum names are looked up just for the
 * text, so the loaded numbers stay as they are. The case numbers are tied to the encoded data and
 * cannot be renumbered for tidiness.
 */
#include "config/ConfGuildActivity.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

namespace {

// The validity test comes first because the _Name function generated by protobuf gives an empty
// string for a number the enum lacks. Falling back to the digits keeps such a value visible in the
// text.
std::string EGuildBattleGroupName(std::int32_t value) {
    if (!pb::EGuildBattleGroup_IsValid(value)) return std::to_string(value);
    return pb::EGuildBattleGroup_Name(static_cast<pb::EGuildBattleGroup>(value));
}

// Sits in the unnamed namespace, so a helper with the same name in another source file does not
// clash at link time. An unlisted property type comes out as its digits.
std::string EPropertyTypeName(std::int32_t value) {
    if (!pb::EPropertyType_IsValid(value)) return std::to_string(value);
    return pb::EPropertyType_Name(static_cast<pb::EPropertyType>(value));
}

}  // namespace

// Visible to other source files, unlike the two helpers above. The names are spelled out by hand,
// so a new type needs its own case here; until then it prints as a number. For example, 7 gives
// enGuildChuanGong, 8 gives "8" and -1 gives "-1".
std::string GuildActivityTypeName(std::int32_t value) {
    switch (value) {
    case 0: return "enNone";
    case 1: return "enGuildBoss";
    case 2: return "enGuildXiaoShiMei";
    case 3: return "enGuildHuoGuo";
    case 4: return "enGuildXianMengZhan";
    case 5: return "enGuildTask";
    case 6: return "enGuildRuqin";
    case 7: return "enGuildChuanGong";
    default: return std::to_string(value);
    }
}

// Arguments after the name string list the classes of the record types nested directly in the row,
// and this row has none. Deeper types are listed by the row that holds them, and a type used by
// several fields is listed once.
ZT_CONF_RECORD_CLASS(ConfGuildActivityDetail, "ConfGuildActivityDetail")

bool ConfGuildActivityDetail::MergeField(const WireField& f) {
    // One call handles one field, chosen by number alone, so the fields may arrive in any order
    // and a field that does not arrive leaves its member as it was. The reader's bool goes back to
    // the caller unchanged.
    switch (f.number) {
    case 1: return f.ReadInt32(iD_);
    case 2: return f.ReadInt32(type_);
    // A number without a case is not rejected here. The base gets its turn, which is how inherited
    // fields are loaded, and its result decides the outcome.
    default: return Super::MergeField(f);
    }
}

void ConfGuildActivityDetail::AppendFields(std::string& out) const {
    // The base writes first, so inherited fields lead the text. Moving this call below the others
    // would change the order of the output.
    Super::AppendFields(out);
    AppendField(out, "ID", std::to_string(iD_));
    AppendField(out, "Type", GuildActivityTypeName(type_));
}

ZT_CONF_RECORD_CLASS(ConfGuildActivity, "ConfGuildActivity", &ConfGuildActivityDetail::StaticClass())

bool ConfGuildActivity::MergeField(const WireField& f) {
    switch (f.number) {
    // A repeated field: each occurrence adds one row, so three occurrences of field 11 leave three
    // details in order of arrival. Numbers 1 to 10 have no case here and go on to Super.
    case 11: return f.AppendMessage(guildActivityDetail_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildActivity::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The lambda tells list2string how to render one element, and takes it by const reference so
    // that no detail is copied for printing.
    AppendField(out, "GuildActivityDetail", list2string(guildActivityDetail_, [](const ConfGuildActivityDetail& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfJiJianTaiBaseDetail, "ConfJiJianTaiBaseDetail")

bool ConfJiJianTaiBaseDetail::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(slotId_);
    default: return Super::MergeField(f);
    }
}

void ConfJiJianTaiBaseDetail::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "slot_id", std::to_string(slotId_));
}

ZT_CONF_RECORD_CLASS(ConfJiJianTaiBaseList, "ConfJiJianTaiBaseList", &ConfJiJianTaiBaseDetail::StaticClass())

bool ConfJiJianTaiBaseList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(jijiantaiLevel_);
    case 2: return f.ReadString(des_);
    // Details pile up while the level and description hold one value each, so a single
    // jijiantai_level covers the whole group of slot ids collected here.
    case 3: return f.AppendMessage(baseDetail_);
    default: return Super::MergeField(f);
    }
}

void ConfJiJianTaiBaseList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "jijiantai_level", std::to_string(jijiantaiLevel_));
    AppendField(out, "des", des_);
    AppendField(out, "baseDetail", list2string(baseDetail_, [](const ConfJiJianTaiBaseDetail& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfJiJianTaiBase, "ConfJiJianTaiBase", &ConfJiJianTaiBaseList::StaticClass())

bool ConfJiJianTaiBase::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(jijiantaibase_);
    default: return Super::MergeField(f);
    }
}

void ConfJiJianTaiBase::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Printing recurses through the levels: two lists with three details each give two list
    // strings that contain six detail strings in total.
    AppendField(out, "jijiantaibase", list2string(jijiantaibase_, [](const ConfJiJianTaiBaseList& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfJiJianTaiSlotDetail, "ConfJiJianTaiSlotDetail")

bool ConfJiJianTaiSlotDetail::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadInt32(level_);
    case 3: return f.ReadInt32(propertyType_);
    case 4: return f.ReadInt32(propertyValue_);
    case 5: return f.ReadString(consume_);
    // Loaded apart from property_value, which is not scaled by it. Code that uses the value has to
    // read both fields, since the same number means different things with the flag on and off.
    case 6: return f.ReadBool(isPercent_);
    case 7: return f.ReadInt32(needJjtLevel_);
    case 8: return f.ReadString(icon_);
    default: return Super::MergeField(f);
    }
}

void ConfJiJianTaiSlotDetail::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "property_type", EPropertyTypeName(propertyType_));
    AppendField(out, "property_value", std::to_string(propertyValue_));
    AppendField(out, "consume", consume_);
    // Spelled out as words because std::to_string would promote the bool to int and print 1 or 0.
    AppendField(out, "is_percent", isPercent_ ? "true" : "false");
    AppendField(out, "need_jjt_level", std::to_string(needJjtLevel_));
    AppendField(out, "icon", icon_);
}

ZT_CONF_RECORD_CLASS(ConfJiJianTaiSlotList, "ConfJiJianTaiSlotList", &ConfJiJianTaiSlotDetail::StaticClass())

bool ConfJiJianTaiSlotList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(slot_);
    default: return Super::MergeField(f);
    }
}

void ConfJiJianTaiSlotList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "slot", list2string(slot_, [](const ConfJiJianTaiSlotDetail& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfJiJianTai, "ConfJiJianTai", &ConfJiJianTaiBase::StaticClass(), &ConfJiJianTaiSlotList::StaticClass())

bool ConfJiJianTai::MergeField(const WireField& f) {
    switch (f.number) {
    // The reader call has to suit the member. baselist_ holds at most one section, so it takes
    // ReadMessage, while lists such as slot_ in ConfJiJianTaiSlotList take AppendMessage.
    case 1: return f.ReadMessage(baselist_);
    case 2: return f.ReadMessage(slotlist_);
    default: return Super::MergeField(f);
    }
}

void ConfJiJianTai::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The section may be absent, so it is tested before its ToString() is reached. An absent one
    // is passed on as an empty string, and AppendField is still called with its label.
    AppendField(out, "baselist", baselist_ ? baselist_->ToString() : std::string());
    AppendField(out, "slotlist", slotlist_ ? slotlist_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfCommon, "ConfCommon")

bool ConfCommon::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(maxGuildExp_);
    case 2: return f.ReadInt32(maxGuildAssets_);
    case 3: return f.ReadInt32(recordCount_);
    default: return Super::MergeField(f);
    }
}

void ConfCommon::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "max_guild_exp", std::to_string(maxGuildExp_));
    AppendField(out, "max_guild_assets", std::to_string(maxGuildAssets_));
    AppendField(out, "record_count", std::to_string(recordCount_));
}

// JubaoDonate appears once although two fields below use it, because the list names types and not
// fields.
ZT_CONF_RECORD_CLASS(ConfJuBaoShu, "ConfJuBaoShu", &ConfCommon::StaticClass(), &JubaoDonate::StaticClass())

bool ConfJuBaoShu::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadMessage(common_);
    // Fields 2 and 3 have the same type, so the number alone tells the ordinary donation from the
    // luxury one. Swapping the two cases would still compile and would exchange the values without
    // an error.
    case 2: return f.ReadMessage(ordinaryDonate_);
    case 3: return f.ReadMessage(luxuryDonate_);
    default: return Super::MergeField(f);
    }
}

void ConfJuBaoShu::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "common", common_ ? common_->ToString() : std::string());
    AppendField(out, "ordinary_donate", ordinaryDonate_ ? ordinaryDonate_->ToString() : std::string());
    AppendField(out, "luxury_donate", luxuryDonate_ ? luxuryDonate_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfGuildBuildingDetail, "ConfGuildBuildingDetail")

bool ConfGuildBuildingDetail::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    case 2: return f.ReadInt32(needGuildExp_);
    case 3: return f.ReadInt32(needJtdLevel_);
    // A number here, whereas consume in ConfJiJianTaiSlotDetail is a string, so code written for
    // one does not fit the other.
    case 4: return f.ReadInt32(consume_);
    case 5: return f.ReadString(icon_);
    case 6: return f.ReadString(des_);
    case 7: return f.ReadString(curFuction_);
    case 8: return f.ReadString(nextFuction_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildBuildingDetail::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
    AppendField(out, "need_guild_exp", std::to_string(needGuildExp_));
    AppendField(out, "need_jtd_level", std::to_string(needJtdLevel_));
    AppendField(out, "consume", std::to_string(consume_));
    AppendField(out, "icon", icon_);
    AppendField(out, "des", des_);
    // The label is output text and has no part in loading, which goes by field number 7. Changing
    // its spelling alters the printed row and whatever searches that text, but not the data read.
    AppendField(out, "curFuction", curFuction_);
    AppendField(out, "nextFuction", nextFuction_);
}

ZT_CONF_RECORD_CLASS(ConfGuildBuildingList, "ConfGuildBuildingList", &ConfGuildBuildingDetail::StaticClass())

bool ConfGuildBuildingList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadString(name_);
    case 3: return f.AppendMessage(upgrade_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildBuildingList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Written as a bare number, unlike the type of ConfGuildActivityDetail, which goes through a
    // name table.
    AppendField(out, "type", std::to_string(type_));
    AppendField(out, "name", name_);
    AppendField(out, "upgrade", list2string(upgrade_, [](const ConfGuildBuildingDetail& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfJunTianDian, "ConfJunTianDian", &ConfGuildBuildingList::StaticClass())

bool ConfJunTianDian::MergeField(const WireField& f) {
    switch (f.number) {
    // The one number claimed by this row is 2, so a field numbered 1 goes to Super along with the
    // rest.
    case 2: return f.AppendMessage(building_);
    default: return Super::MergeField(f);
    }
}

void ConfJunTianDian::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "building", list2string(building_, [](const ConfGuildBuildingList& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfGuildBuilding, "ConfGuildBuilding", &ConfJunTianDian::StaticClass(), &ConfJiJianTai::StaticClass(), &ConfJuBaoShu::StaticClass())

bool ConfGuildBuilding::MergeField(const WireField& f) {
    switch (f.number) {
    // A further section takes three matching edits: a case here, a line in AppendFields and its
    // class in the macro list above. The three existing ones are numbered 11 to 13, and lower
    // numbers are left to Super.
    case 11: return f.ReadMessage(juntiandian_);
    case 12: return f.ReadMessage(jijiantai_);
    case 13: return f.ReadMessage(jubaoshu_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildBuilding::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "juntiandian", juntiandian_ ? juntiandian_->ToString() : std::string());
    AppendField(out, "jijiantai", jijiantai_ ? jijiantai_->ToString() : std::string());
    AppendField(out, "jubaoshu", jubaoshu_ ? jubaoshu_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfGuildChuanGongBaseInfo, "ConfGuildChuanGongBaseInfo")

bool ConfGuildChuanGongBaseInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(activityId_);
    case 2: return f.ReadInt32(openLevel_);
    case 3: return f.ReadInt32(diffLevel_);
    case 4: return f.ReadInt32(chuangongCnt_);
    case 5: return f.ReadInt32(beChuangongCnt_);
    case 6: return f.ReadInt32(inviteTimeout_);
    case 7: return f.ReadInt32(chuangongTime_);
    case 8: return f.ReadInt32(mapType_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildChuanGongBaseInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "activity_id", std::to_string(activityId_));
    AppendField(out, "open_level", std::to_string(openLevel_));
    AppendField(out, "diff_level", std::to_string(diffLevel_));
    AppendField(out, "chuangong_cnt", std::to_string(chuangongCnt_));
    AppendField(out, "be_chuangong_cnt", std::to_string(beChuangongCnt_));
    AppendField(out, "invite_timeout", std::to_string(inviteTimeout_));
    AppendField(out, "chuangong_time", std::to_string(chuangongTime_));
    // The name is made for the text alone; mapType_ keeps the number that field 8 delivered.
    AppendField(out, "map_type", EMapTypeName(mapType_));
}

ZT_CONF_RECORD_CLASS(ConfGuildChuangongConfig, "ConfGuildChuangongConfig", &ConfGuildChuanGongBaseInfo::StaticClass())

bool ConfGuildChuangongConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(baseInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildChuangongConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "base_info", baseInfo_ ? baseInfo_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfModuleFashionOpen, "ConfModuleFashionOpen")

bool ConfModuleFashionOpen::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    default: return Super::MergeField(f);
    }
}

void ConfModuleFashionOpen::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
}

// Has the same single field as ConfModuleFashionOpen but is a separate type, so a field added for
// one module does not appear in the other.
ZT_CONF_RECORD_CLASS(ConfModuleGuildOpen, "ConfModuleGuildOpen")

bool ConfModuleGuildOpen::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(level_);
    default: return Super::MergeField(f);
    }
}

void ConfModuleGuildOpen::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", std::to_string(level_));
}

ZT_CONF_RECORD_CLASS(ConfModuleOpen, "ConfModuleOpen", &ConfModuleGuildOpen::StaticClass(), &ConfModuleFashionOpen::StaticClass())

bool ConfModuleOpen::MergeField(const WireField& f) {
    switch (f.number) {
    // The guild and fashion sections load independently. A row may carry just one of them, and the
    // other then prints as an empty string.
    case 11: return f.ReadMessage(guild_);
    case 12: return f.ReadMessage(fashion_);
    default: return Super::MergeField(f);
    }
}

void ConfModuleOpen::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "guild", guild_ ? guild_->ToString() : std::string());
    AppendField(out, "fashion", fashion_ ? fashion_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfGuildBattleConsume, "ConfGuildBattleConsume")

bool ConfGuildBattleConsume::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(jiaConsume_);
    case 2: return f.ReadInt32(yiConsume_);
    case 3: return f.ReadInt32(bingConsume_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildBattleConsume::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "jia_consume", std::to_string(jiaConsume_));
    AppendField(out, "yi_consume", std::to_string(yiConsume_));
    AppendField(out, "bing_consume", std::to_string(bingConsume_));
}

ZT_CONF_RECORD_CLASS(ConfGuildBattleDungeon, "ConfGuildBattleDungeon", &ConfResPointData::StaticClass(), &ConfWinPointData::StaticClass())

bool ConfGuildBattleDungeon::MergeField(const WireField& f) {
    switch (f.number) {
    // The threshold, total and middle value are stored as they come, with no comparison between
    // them, so a mid_value above point_total_value is not rejected here.
    case 1: return f.ReadInt32(pointChangeThreshold_);
    case 2: return f.ReadInt32(pointTotalValue_);
    case 3: return f.ReadInt32(midValue_);
    // Adds one resource point per occurrence, while field 5 fills a single section. An absent list
    // therefore prints through list2string with no elements, and an absent point_cfg prints as an
    // empty string.
    case 4: return f.AppendMessage(resPoint_);
    case 5: return f.ReadMessage(pointCfg_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildBattleDungeon::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "point_change_threshold", std::to_string(pointChangeThreshold_));
    AppendField(out, "point_total_value", std::to_string(pointTotalValue_));
    AppendField(out, "mid_value", std::to_string(midValue_));
    AppendField(out, "res_point", list2string(resPoint_, [](const ConfResPointData& e) { return e.ToString(); }));
    AppendField(out, "point_cfg", pointCfg_ ? pointCfg_->ToString() : std::string());
}

// Two types cover four message fields: the win, lose and ping awards share ConfSingleMatchAward,
// and the season awards are a list of ConfSeasonRankAward.
ZT_CONF_RECORD_CLASS(ConfGuildBattleGroupAward, "ConfGuildBattleGroupAward", &ConfSingleMatchAward::StaticClass(), &ConfSeasonRankAward::StaticClass())

bool ConfGuildBattleGroupAward::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(type_);
    case 2: return f.ReadString(groupDesc_);
    case 3: return f.ReadMessage(winAward_);
    case 4: return f.ReadMessage(loseAward_);
    case 5: return f.ReadMessage(pingAward_);
    case 6: return f.AppendMessage(seasonAward_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildBattleGroupAward::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "type", EGuildBattleGroupName(type_));
    // Goes through the accessor and not through groupDesc_, the member that field 2 fills. The
    // text shown is whatever group_desc() returns, so do not take it for the raw loaded value.
    AppendField(out, "group_desc", group_desc());
    AppendField(out, "win_award", winAward_ ? winAward_->ToString() : std::string());
    AppendField(out, "lose_award", loseAward_ ? loseAward_->ToString() : std::string());
    AppendField(out, "ping_award", pingAward_ ? pingAward_->ToString() : std::string());
    AppendField(out, "season_award", list2string(seasonAward_, [](const ConfSeasonRankAward& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfGuildBattleConfig, "ConfGuildBattleConfig", &ConfGuildBattleConsume::StaticClass(), &ConfGuildBattleDungeon::StaticClass(), &ConfGuildBattleGroupAward::StaticClass())

bool ConfGuildBattleConfig::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadInt32(activityId_);
    case 12: return f.ReadInt32(ruleId_);
    case 13: return f.ReadMessage(signup_);
    case 14: return f.ReadMessage(dungeon_);
    // Numbering jumps from 14 to 30, and fields 15 to 29 fall through to Super. Each occurrence
    // adds one group, and nothing here rejects two groups with the same type, so a search by type
    // should settle which match it takes.
    case 30: return f.AppendMessage(groupAward_);
    default: return Super::MergeField(f);
    }
}

void ConfGuildBattleConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "activity_id", std::to_string(activityId_));
    AppendField(out, "rule_id", std::to_string(ruleId_));
    AppendField(out, "signup", signup_ ? signup_->ToString() : std::string());
    AppendField(out, "dungeon", dungeon_ ? dungeon_->ToString() : std::string());
    // Lists nest here: each group renders its own season awards inside its string, so this last
    // field can be far longer than the plain numbers before it.
    AppendField(out, "group_award", list2string(groupAward_, [](const ConfGuildBattleGroupAward& e) { return e.ToString(); }));
}

}  // namespace zt
