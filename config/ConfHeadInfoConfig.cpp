/*
 * Fills configuration records for head bars, HUD buttons, HUD triggers and HUD panels from tagged
 * wire fields, and prints them as text. Each record has the same two halves: MergeField picks the
 * member for a field's tag number and passes unknown tags to the base class, while AppendFields
 * writes the base class's entries first and then its own as label and value. Container records
 * hold nested records in vectors or an optional, and print them through the nested record's
 * ToString. The enum name functions at the top turn stored numbers into readable words for the
 * printing half.
 */
#include "config/ConfHeadInfoConfig.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

// The cases repeat the numbers of eHudButtonType by hand, so a member added to the enum needs a
// case here too, or it prints as a bare number. No member has the value 0, so a button whose type
// was never set prints "0", and 27 prints "27".
std::string eHudButtonTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "FirstCharge";
    case 2: return "Strength";
    case 3: return "Deal";
    case 4: return "Welfare";
    case 5: return "Activity";
    case 6: return "Package";
    case 7: return "Store";
    case 8: return "Creation";
    case 9: return "Skill";
    case 10: return "TianMing";
    case 11: return "FlySword";
    case 12: return "Rank";
    case 13: return "Friend";
    case 14: return "Faction";
    case 15: return "TaskGuide";
    case 16: return "SevenDay";
    case 17: return "Property";
    case 18: return "Title";
    case 19: return "Achievement";
    case 20: return "Zone";
    case 21: return "Share";
    case 22: return "Mount";
    case 23: return "NewServer";
    case 24: return "Constellation";
    case 25: return "Marry";
    case 26: return "AllButtons";
    default: return std::to_string(value);
    }
}

// Numbering starts at 1, so a trigger that never received this field prints "0" and not "Hide".
std::string EHudTriggerShowTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "Hide";
    case 2: return "Show";
    case 3: return "Lock";
    default: return std::to_string(value);
    }
}

// "Invalid" is the stored value 1. An unset field holds 0 and prints "0", so the two can be told
// apart in the output.
std::string EHudTriggerTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "Invalid";
    case 2: return "TaskComplete";
    case 3: return "Level";
    case 4: return "Copy";
    case 5: return "Guide";
    case 6: return "Activity";
    default: return std::to_string(value);
    }
}

std::string ETriggerShowTypeName(std::int32_t value) {
    switch (value) {
    case 1: return "Nothing";
    case 2: return "ShowUINoAnim";
    case 3: return "UIAndAnim";
    case 4: return "OnlyAnim";
    default: return std::to_string(value);
    }
}

// Unlike the other enums here, this one has a member for 0. An unset hud type therefore prints
// "None", the same as a stored 0, while 14 falls through to the default and prints "14".
std::string EHudTypeName(std::int32_t value) {
    switch (value) {
    case 0: return "None";
    case 1: return "City";
    case 2: return "Newbie";
    case 3: return "Dungeon";
    case 4: return "PVP";
    case 5: return "MultiPvP";
    case 6: return "GuildBoss";
    case 7: return "Kick";
    case 8: return "TangledFight";
    case 9: return "GuildBattle";
    case 10: return "PVE";
    case 11: return "MultiPVE";
    case 12: return "Guild";
    case 13: return "CampBattle";
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfHeadInfo, "ConfHeadInfo")

bool ConfHeadInfo::MergeField(const WireField& f) {
    // The case numbers are the tags of the stored data, not positions in the class. Renumbering a
    // case would put existing data into the wrong member or send it to the base class. A new
    // member needs a tag that neither this switch nor the base uses.
    switch (f.number) {
    case 1: return f.ReadString(name_);
    case 2: return f.ReadString(style_);
    case 3: return f.ReadBool(followUser_);
    case 4: return f.ReadString(anim_);
    case 5: return f.ReadString(icon_);
    case 6: return f.ReadBool(use2DCamera_);
    default: return Super::MergeField(f);
    }
}

void ConfHeadInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name_);
    AppendField(out, "style", style_);
    AppendField(out, "followUser", followUser_ ? "true" : "false");
    AppendField(out, "anim", anim_);
    AppendField(out, "icon", icon_);
    AppendField(out, "use2DCamera", use2DCamera_ ? "true" : "false");
}

// The arguments after the name are the classes of the records nested in this one's fields. Keep
// them in step with the message members handled in MergeField below.
ZT_CONF_RECORD_CLASS(ConfHeadInfoConfig, "ConfHeadInfoConfig", &ConfHeadInfo::StaticClass())

bool ConfHeadInfoConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // The entity's own tags start at 11, because the base class has tags of its own, such as 1 for
    // the name. A case 1 here would catch that field before the base class could read it.
    case 11: return f.AppendMessage(headInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfHeadInfoConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "headInfo", list2string(headInfo_, [](const ConfHeadInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfHudButtonInfo, "ConfHudButtonInfo")

bool ConfHudButtonInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(buttonType_);
    // Stores only the raw key. The display text is looked up later, when button_content() is
    // called.
    case 2: return f.ReadString(buttonContent_);
    case 3: return f.ReadString(buttonIcon_);
    case 4: return f.ReadString(clickFuncName_);
    case 5: return f.ReadString(checkShowFuncName_);
    case 6: return f.ReadString(freshFunc_);
    case 7: return f.ReadString(openFunc_);
    case 8: return f.ReadString(sortKey_);
    default: return Super::MergeField(f);
    }
}

void ConfHudButtonInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "button_type", eHudButtonTypeName(buttonType_));
    // Prints the resolved text and not the raw key. This call can also be the first successful
    // read, which fixes the cached text: after printing a record, a later set_button_content
    // changes the key but not the text that button_content() returns.
    AppendField(out, "button_content", button_content());
    AppendField(out, "button_icon", buttonIcon_);
    AppendField(out, "click_func_name", clickFuncName_);
    AppendField(out, "check_show_func_name", checkShowFuncName_);
    AppendField(out, "fresh_func", freshFunc_);
    AppendField(out, "open_func", openFunc_);
    AppendField(out, "sort_key", sortKey_);
}

ZT_CONF_RECORD_CLASS(ConfHudButtonsPanel, "ConfHudButtonsPanel", &ConfHudButtonInfo::StaticClass())

bool ConfHudButtonsPanel::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(menuPanel_);
    case 2: return f.AppendInt32s(everyGridCounts_);
    default: return Super::MergeField(f);
    }
}

void ConfHudButtonsPanel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "menu_panel", list2string(menuPanel_, [](const ConfHudButtonInfo& e) { return e.ToString(); }));
    AppendField(out, "every_grid_counts", list2string(everyGridCounts_, [](std::int32_t e) { return std::to_string(e); }));
}

ZT_CONF_RECORD_CLASS(ConfHudButtonOrderTypeInfo, "ConfHudButtonOrderTypeInfo", &ConfHudButtonsPanel::StaticClass())

bool ConfHudButtonOrderTypeInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(hudType_);
    case 2: return f.AppendMessage(buttons_);
    default: return Super::MergeField(f);
    }
}

void ConfHudButtonOrderTypeInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Printed by name, so a stored 4 appears as "PVP".
    AppendField(out, "hud_type", EHudTypeName(hudType_));
    AppendField(out, "buttons", list2string(buttons_, [](const ConfHudButtonsPanel& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfRolePanelButtons, "ConfRolePanelButtons", &ConfHudButtonInfo::StaticClass())

bool ConfRolePanelButtons::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(buttons_);
    default: return Super::MergeField(f);
    }
}

void ConfRolePanelButtons::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "buttons", list2string(buttons_, [](const ConfHudButtonInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfHudButtonOrders, "ConfHudButtonOrders", &ConfHudButtonOrderTypeInfo::StaticClass(), &ConfRolePanelButtons::StaticClass())

bool ConfHudButtonOrders::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(menuPanels_);
    // A single optional message, not a list. The optional stays empty until this tag arrives,
    // which is how role_panel_button() comes to return null for a row without one.
    case 12: return f.ReadMessage(rolePanelButton_);
    default: return Super::MergeField(f);
    }
}

void ConfHudButtonOrders::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "menu_panels", list2string(menuPanels_, [](const ConfHudButtonOrderTypeInfo& e) { return e.ToString(); }));
    // The test comes first because dereferencing an empty optional is undefined behaviour. A
    // missing panel prints as an empty value, and its label is still passed on.
    AppendField(out, "role_panel_button", rolePanelButton_ ? rolePanelButton_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfHudTriggerInfo, "ConfHudTriggerInfo")

bool ConfHudTriggerInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(des_);
    case 3: return f.ReadString(triggerUi_);
    case 4: return f.ReadInt32(triggerShow_);
    case 5: return f.ReadInt32(triggerType_);
    case 6: return f.ReadString(triggerValue_);
    case 7: return f.ReadString(showEffect_);
    case 8: return f.AppendFloats(effectOffset_);
    case 9: return f.ReadString(showUnlockText_);
    case 10: return f.ReadString(title_);
    case 11: return f.ReadString(iconName_);
    case 12: return f.ReadString(functionDes_);
    case 13: return f.ReadString(iconDes_);
    case 14: return f.ReadInt32(showType_);
    case 15: return f.ReadBool(targetShow_);
    case 16: return f.ReadString(bgName_);
    // The member starts at 2147483647, the largest int32, and not at 0. A row without this tag
    // therefore keeps a level that no smaller number reaches, and prints that number.
    case 17: return f.ReadInt32(autoTriggerLevel_);
    default: return Super::MergeField(f);
    }
}

void ConfHudTriggerInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    // Goes through the cached lookup, so printing can fix the text for des() just as reading it
    // elsewhere would.
    AppendField(out, "des", des());
    AppendField(out, "trigger_ui", triggerUi_);
    AppendField(out, "trigger_show", EHudTriggerShowTypeName(triggerShow_));
    AppendField(out, "trigger_type", EHudTriggerTypeName(triggerType_));
    AppendField(out, "trigger_value", triggerValue_);
    AppendField(out, "show_effect", showEffect_);
    // The "{}" format gives the shortest text that reads back as the same float: 0.1f prints as
    // "0.1", where std::to_string would give "0.100000".
    AppendField(out, "_effect_offset", list2string(effectOffset_, [](float e) { return fmt::format("{}", e); }));
    AppendField(out, "show_unlock_text", show_unlock_text());
    AppendField(out, "title", title_);
    AppendField(out, "icon_name", iconName_);
    AppendField(out, "function_des", functionDes_);
    AppendField(out, "icon_des", iconDes_);
    // This field uses a different enum from trigger_show above, so the same number reads
    // differently: 2 is "ShowUINoAnim" here and "Show" there. Swapping the two name functions
    // would still compile, since both take an int32.
    AppendField(out, "show_type", ETriggerShowTypeName(showType_));
    AppendField(out, "target_show", targetShow_ ? "true" : "false");
    AppendField(out, "bg_name", bgName_);
    AppendField(out, "auto_trigger_level", std::to_string(autoTriggerLevel_));
}

ZT_CONF_RECORD_CLASS(ConfHudTriggerData, "ConfHudTriggerData", &ConfHudTriggerInfo::StaticClass())

bool ConfHudTriggerData::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(triggerList_);
    default: return Super::MergeField(f);
    }
}

void ConfHudTriggerData::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "trigger_list", list2string(triggerList_, [](const ConfHudTriggerInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPanelHudName, "ConfPanelHudName")

bool ConfPanelHudName::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(panelName_);
    case 2: return f.ReadInt32(groupId_);
    case 3: return f.ReadBool(startState_);
    default: return Super::MergeField(f);
    }
}

void ConfPanelHudName::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "panel_name", panelName_);
    AppendField(out, "group_id", std::to_string(groupId_));
    AppendField(out, "start_state", startState_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfPanelHudTypeInfo, "ConfPanelHudTypeInfo", &ConfPanelHudName::StaticClass())

bool ConfPanelHudTypeInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(hudType_);
    case 2: return f.AppendMessage(panelNames_);
    default: return Super::MergeField(f);
    }
}

void ConfPanelHudTypeInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "hud_type", EHudTypeName(hudType_));
    AppendField(out, "panel_names", list2string(panelNames_, [](const ConfPanelHudName& e) { return e.ToString(); }));
}

// Two nested classes are listed because the record holds panels both directly and inside its
// per-type groups.
ZT_CONF_RECORD_CLASS(ConfPanelHudData, "ConfPanelHudData", &ConfPanelHudName::StaticClass(), &ConfPanelHudTypeInfo::StaticClass())

bool ConfPanelHudData::MergeField(const WireField& f) {
    switch (f.number) {
    // Panels under tag 11 carry no hud type, whereas those under tag 12 arrive grouped, each group
    // with its own hud type.
    case 11: return f.AppendMessage(normalHudNames_);
    case 12: return f.AppendMessage(hudTypeInfos_);
    default: return Super::MergeField(f);
    }
}

void ConfPanelHudData::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "normal_hud_names", list2string(normalHudNames_, [](const ConfPanelHudName& e) { return e.ToString(); }));
    AppendField(out, "hud_type_infos", list2string(hudTypeInfos_, [](const ConfPanelHudTypeInfo& e) { return e.ToString(); }));
}

}  // namespace zt
