/*
 * Fills the team HUD, team panel and team matching records from tagged wire fields and turns them
 * into labelled text. Each MergeField handles its own tags and hands the rest to the base class,
 * while each AppendFields writes the base's fields first and then its own. Two top-level records
 * own the nested ones: one holds three lists of HUD and panel entries, the other a list of match
 * items. Enum-like numbers stay int32 in the records and are turned into names during printing.
 */
#include "config/ConfTeamHudFuncList.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

// Numbering starts at 1 here, so a record whose func_type was never set holds 0 and prints "0".
// That differs from Undefine, which is the stored value 6.
std::string eTeamHudFuncTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "CreateTeam";
    case 2: return "NearbyTeam";
    case 3: return "IsMatchingTeam";
    case 4: return "PlayerInfo";
    case 5: return "AddPlayer";
    case 6: return "Undefine";
    default: return std::to_string(value);
    }
}

// Here 0 is a real member, so a button whose type was never set prints as "TeamFollow", the same
// as one that stores 0. A value past the table, such as 12, prints "12".
std::string eTeamHudButtonTypeName(std::int32_t value) {
    switch (value) {
    case 0: return "TeamFollow";
    case 1: return "SendPosition";
    case 2: return "LeaveTeam";
    case 3: return "InviteFollow";
    case 4: return "GotoSomePlace";
    case 5: return "ChangeCaptain";
    case 6: return "CheckPlayerInfo";
    case 7: return "KickoutPlayer";
    case 8: return "FollowCaptain";
    case 9: return "CancelAllFollow";
    case 10: return "CancelFollow";
    case 11: return "ChangeFriend";
    default: return std::to_string(value);
    }
}

// Numbered separately from the HUD buttons: 2 is LeaveTeam in both tables, but 5 is StartMatch
// here and ChangeCaptain there. Passing a value to the wrong function still gives a believable
// name.
std::string eTeamPanelButtonTypeName(std::int32_t value) {
    switch (value) {
    case 0: return "InviteTeam";
    case 1: return "Refresh";
    case 2: return "LeaveTeam";
    case 3: return "TeamApply";
    case 4: return "ExitTarget";
    case 5: return "StartMatch";
    case 6: return "CancelMatch";
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfTeamHudButtonInfo, "ConfTeamHudButtonInfo")

bool ConfTeamHudButtonInfo::MergeField(const WireField& f) {
    // The tag number alone decides which member is written. Tags 1 to 3 are all strings, so
    // swapping two of them would still read without a type mismatch and put the text in the wrong
    // member.
    switch (f.number) {
    case 1: return f.ReadString(buttonLabel_);
    case 2: return f.ReadString(clickFuncName_);
    case 3: return f.ReadString(checkShowFuncName_);
    case 4: return f.ReadInt32(buttonType_);
    default: return Super::MergeField(f);
    }
}

void ConfTeamHudButtonInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Prints the resolved text, not the raw key. This counts as a read of button_label(), so a
    // successful lookup during printing fixes the text for later readers too.
    AppendField(out, "button_label", button_label());
    AppendField(out, "click_func_name", clickFuncName_);
    AppendField(out, "check_show_func_name", checkShowFuncName_);
    AppendField(out, "button_type", eTeamHudButtonTypeName(buttonType_));
}

ZT_CONF_RECORD_CLASS(ConfTeamHudFuncInfo, "ConfTeamHudFuncInfo")

bool ConfTeamHudFuncInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(templateName_);
    case 2: return f.ReadString(clickFuncName_);
    case 3: return f.ReadString(checkShowFuncName_);
    // Stores the raw label key; the text is looked up later, when hud_func_label() is called.
    case 4: return f.ReadString(hudFuncLabel_);
    case 5: return f.ReadInt32(funcType_);
    case 6: return f.ReadString(typeName_);
    default: return Super::MergeField(f);
    }
}

void ConfTeamHudFuncInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "template_name", templateName_);
    AppendField(out, "click_func_name", clickFuncName_);
    AppendField(out, "check_show_func_name", checkShowFuncName_);
    // Goes through the localized getter, so the output shows the resolved label and can differ
    // from the key read from tag 4.
    AppendField(out, "hud_func_label", hud_func_label());
    AppendField(out, "func_type", eTeamHudFuncTypeName(funcType_));
    AppendField(out, "type_name", typeName_);
}

ZT_CONF_RECORD_CLASS(ConfTeamPanelButtonInfo, "ConfTeamPanelButtonInfo")

bool ConfTeamPanelButtonInfo::MergeField(const WireField& f) {
    // The two function names sit in the opposite order from ConfTeamHudButtonInfo: the show check
    // is tag 3 and the click is tag 4, where the HUD button has click at 2 and the check at 3.
    // Don't copy cases between the two.
    switch (f.number) {
    case 1: return f.ReadString(buttonLabel_);
    case 2: return f.ReadString(buttonSpr_);
    case 3: return f.ReadString(checkShowFuncName_);
    case 4: return f.ReadString(clickFuncName_);
    case 5: return f.ReadString(checkShowRedPoint_);
    case 6: return f.ReadInt32(mButtonType_);
    default: return Super::MergeField(f);
    }
}

void ConfTeamPanelButtonInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "button_label", button_label());
    AppendField(out, "button_spr", buttonSpr_);
    AppendField(out, "check_show_func_name", checkShowFuncName_);
    AppendField(out, "click_func_name", clickFuncName_);
    AppendField(out, "check_show_red_point", checkShowRedPoint_);
    AppendField(out, "m_buttonType", eTeamPanelButtonTypeName(mButtonType_));
}

// The extra arguments are the classes of the records held in the three lists; a new nested record
// type belongs here as well as in MergeField and AppendFields.
ZT_CONF_RECORD_CLASS(ConfTeamHudFuncList, "ConfTeamHudFuncList", &ConfTeamHudFuncInfo::StaticClass(), &ConfTeamHudButtonInfo::StaticClass(), &ConfTeamPanelButtonInfo::StaticClass())

bool ConfTeamHudFuncList::MergeField(const WireField& f) {
    // Own tags start at 11, so lower ones, including the name at tag 1, fall through to
    // PBEntityXml.
    switch (f.number) {
    case 11: return f.AppendMessage(hudFuncList_);
    case 12: return f.AppendMessage(hudButtonList_);
    case 13: return f.AppendMessage(teamPanelList_);
    default: return Super::MergeField(f);
    }
}

void ConfTeamHudFuncList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Each entry supplies its own text through ToString, so a field added to an entry class needs
    // no change here.
    AppendField(out, "hud_func_list", list2string(hudFuncList_, [](const ConfTeamHudFuncInfo& e) { return e.ToString(); }));
    AppendField(out, "hud_button_list", list2string(hudButtonList_, [](const ConfTeamHudButtonInfo& e) { return e.ToString(); }));
    AppendField(out, "team_panel_list", list2string(teamPanelList_, [](const ConfTeamPanelButtonInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfTeamMatchItem, "ConfTeamMatchItem")

bool ConfTeamMatchItem::MergeField(const WireField& f) {
    switch (f.number) {
    // An int32 that is not merged keeps its initial 0, so a missing level limit looks the same as
    // a stored 0.
    case 1: return f.ReadInt32(activityId_);
    case 2: return f.ReadInt32(dungeonId_);
    case 3: return f.ReadInt32(limitMinLevel_);
    case 4: return f.ReadInt32(limitMaxLevel_);
    default: return Super::MergeField(f);
    }
}

void ConfTeamMatchItem::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "activity_id", std::to_string(activityId_));
    AppendField(out, "dungeon_id", std::to_string(dungeonId_));
    AppendField(out, "limit_min_level", std::to_string(limitMinLevel_));
    AppendField(out, "limit_max_level", std::to_string(limitMaxLevel_));
}

ZT_CONF_RECORD_CLASS(ConfTeamMatchInfo, "ConfTeamMatchInfo", &ConfTeamMatchItem::StaticClass())

bool ConfTeamMatchInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // The default levels are kept beside the items. Reading them does not fill in the limits of
    // any ConfTeamMatchItem.
    case 11: return f.ReadInt32(defaultMinLevel_);
    case 12: return f.ReadInt32(defaultMaxLevel_);
    case 13: return f.AppendMessage(teamMatchList_);
    default: return Super::MergeField(f);
    }
}

void ConfTeamMatchInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "default_min_level", std::to_string(defaultMinLevel_));
    AppendField(out, "default_max_level", std::to_string(defaultMaxLevel_));
    AppendField(out, "team_match_list", list2string(teamMatchList_, [](const ConfTeamMatchItem& e) { return e.ToString(); }));
}

}  // namespace zt
