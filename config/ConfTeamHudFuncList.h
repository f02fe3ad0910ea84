#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Team HUD, team panel and team matching configuration records.
namespace zt {

// configuration enumeration (type of ConfTeamHudFuncInfo::func_type). Fields of this type are stored as int32 so any stored value survives.
enum class eTeamHudFuncType : std::int32_t {
    CreateTeam = 1,
    NearbyTeam = 2,
    IsMatchingTeam = 3,
    PlayerInfo = 4,
    AddPlayer = 5,
    Undefine = 6,
};
// Member name, or the number for a value without a member.
std::string eTeamHudFuncTypeName(std::int32_t value);

// configuration enumeration (type of ConfTeamHudButtonInfo::button_type). Fields of this type are stored as int32 so any stored value survives.
enum class eTeamHudButtonType : std::int32_t {
    TeamFollow = 0,
    SendPosition = 1,
    LeaveTeam = 2,
    InviteFollow = 3,
    GotoSomePlace = 4,
    ChangeCaptain = 5,
    CheckPlayerInfo = 6,
    KickoutPlayer = 7,
    FollowCaptain = 8,
    CancelAllFollow = 9,
    CancelFollow = 10,
    ChangeFriend = 11,
};
// Member name, or the number for a value without a member.
std::string eTeamHudButtonTypeName(std::int32_t value);

// configuration enumeration (type of ConfTeamPanelButtonInfo::m_buttonType). Fields of this type are stored as int32 so any stored value survives.
enum class eTeamPanelButtonType : std::int32_t {
    InviteTeam = 0,
    Refresh = 1,
    LeaveTeam = 2,
    TeamApply = 3,
    ExitTarget = 4,
    StartMatch = 5,
    CancelMatch = 6,
};
// Member name, or the number for a value without a member.
std::string eTeamPanelButtonTypeName(std::int32_t value);

// Nested record (an entry of hud_button_list). TeamShortcutMenuPanel walks the entries in order; an entry whose check_show_func_name is empty is skipped; otherwise the named operation is called on the TeamQuickActionManager instance and the entry gets a button only when it returns true.
class ConfTeamHudButtonInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfTeamHudButtonInfo, ConfRecord)
public:
    const std::string& _button_label() const { return buttonLabel_; }
    void set__button_label(std::string v) { buttonLabel_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string button_label() const { return buttonLabelText_.Get(buttonLabel_); }
    void set_button_label(std::string v) { buttonLabel_ = std::move(v); }
    const std::string& click_func_name() const { return clickFuncName_; }
    void set_click_func_name(std::string v) { clickFuncName_ = std::move(v); }
    const std::string& check_show_func_name() const { return checkShowFuncName_; }
    void set_check_show_func_name(std::string v) { checkShowFuncName_ = std::move(v); }
    std::int32_t button_type() const { return buttonType_; }
    void set_button_type(std::int32_t v) { buttonType_ = v; }
    // Typed view; the stored number may name no member.
    eTeamHudButtonType button_type_enum() const { return static_cast<eTeamHudButtonType>(buttonType_); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string buttonLabel_;
    LocalizedText buttonLabelText_;
    std::string clickFuncName_;
    std::string checkShowFuncName_;
    std::int32_t buttonType_ = 0;
};

// Nested record (an entry of hud_func_list). CTeamHudPanel walks the entries in order and shows an entry only when all of these hold: check_show_func_name is not empty; it names an instance operation of TeamManager (public or not); that operation, called on the TeamManager instance, returns true; and the panel has a template whose object name equals template_name. Otherwise the entry is skipped and the walk goes on with the next one.
class ConfTeamHudFuncInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfTeamHudFuncInfo, ConfRecord)
public:
    const std::string& template_name() const { return templateName_; }
    void set_template_name(std::string v) { templateName_ = std::move(v); }
    const std::string& click_func_name() const { return clickFuncName_; }
    void set_click_func_name(std::string v) { clickFuncName_ = std::move(v); }
    const std::string& check_show_func_name() const { return checkShowFuncName_; }
    void set_check_show_func_name(std::string v) { checkShowFuncName_ = std::move(v); }
    const std::string& _hud_func_label() const { return hudFuncLabel_; }
    void set__hud_func_label(std::string v) { hudFuncLabel_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string hud_func_label() const { return hudFuncLabelText_.Get(hudFuncLabel_); }
    void set_hud_func_label(std::string v) { hudFuncLabel_ = std::move(v); }
    std::int32_t func_type() const { return funcType_; }
    void set_func_type(std::int32_t v) { funcType_ = v; }
    // Typed view; the stored number may name no member.
    eTeamHudFuncType func_type_enum() const { return static_cast<eTeamHudFuncType>(funcType_); }
    const std::string& type_name() const { return typeName_; }
    void set_type_name(std::string v) { typeName_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string templateName_;
    std::string clickFuncName_;
    std::string checkShowFuncName_;
    std::string hudFuncLabel_;
    LocalizedText hudFuncLabelText_;
    std::int32_t funcType_ = 0;
    std::string typeName_;
};

// Nested record (an entry of team_panel_list). CTeamBottomPanel keeps the entries, in order, whose check_show_func_name is not empty and names a non-public, parameterless instance operation of CTeamBottomPanel that returns true when called on the panel itself; an entry with an empty name, or with a name that names no such operation, is left out. Each kept entry gets one UIHudButton.
class ConfTeamPanelButtonInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfTeamPanelButtonInfo, ConfRecord)
public:
    const std::string& _button_label() const { return buttonLabel_; }
    void set__button_label(std::string v) { buttonLabel_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string button_label() const { return buttonLabelText_.Get(buttonLabel_); }
    void set_button_label(std::string v) { buttonLabel_ = std::move(v); }
    const std::string& button_spr() const { return buttonSpr_; }
    void set_button_spr(std::string v) { buttonSpr_ = std::move(v); }
    const std::string& check_show_func_name() const { return checkShowFuncName_; }
    void set_check_show_func_name(std::string v) { checkShowFuncName_ = std::move(v); }
    const std::string& click_func_name() const { return clickFuncName_; }
    void set_click_func_name(std::string v) { clickFuncName_ = std::move(v); }
    const std::string& check_show_red_point() const { return checkShowRedPoint_; }
    void set_check_show_red_point(std::string v) { checkShowRedPoint_ = std::move(v); }
    std::int32_t m_buttontype() const { return mButtonType_; }
    void set_m_buttontype(std::int32_t v) { mButtonType_ = v; }
    // Typed view; the stored number may name no member.
    eTeamPanelButtonType m_buttontype_enum() const { return static_cast<eTeamPanelButtonType>(mButtonType_); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string buttonLabel_;
    LocalizedText buttonLabelText_;
    std::string buttonSpr_;
    std::string checkShowFuncName_;
    std::string clickFuncName_;
    std::string checkShowRedPoint_;
    std::int32_t mButtonType_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfTeamHudFuncList : public PBEntityXml {
    ZT_CONF_RECORD(ConfTeamHudFuncList, PBEntityXml)
public:
    const std::vector<ConfTeamHudFuncInfo>& hud_func_list() const { return hudFuncList_; }
    std::vector<ConfTeamHudFuncInfo>* mutable_hud_func_list() { return &hudFuncList_; }
    const std::vector<ConfTeamHudButtonInfo>& hud_button_list() const { return hudButtonList_; }
    std::vector<ConfTeamHudButtonInfo>* mutable_hud_button_list() { return &hudButtonList_; }
    const std::vector<ConfTeamPanelButtonInfo>& team_panel_list() const { return teamPanelList_; }
    std::vector<ConfTeamPanelButtonInfo>* mutable_team_panel_list() { return &teamPanelList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfTeamHudFuncInfo> hudFuncList_;
    std::vector<ConfTeamHudButtonInfo> hudButtonList_;
    std::vector<ConfTeamPanelButtonInfo> teamPanelList_;
};

// Nested record (an entry of team_match_list).
class ConfTeamMatchItem : public ConfRecord {
    ZT_CONF_RECORD(ConfTeamMatchItem, ConfRecord)
public:
    std::int32_t activity_id() const { return activityId_; }
    void set_activity_id(std::int32_t v) { activityId_ = v; }
    std::int32_t dungeon_id() const { return dungeonId_; }
    void set_dungeon_id(std::int32_t v) { dungeonId_ = v; }
    std::int32_t limit_min_level() const { return limitMinLevel_; }
    void set_limit_min_level(std::int32_t v) { limitMinLevel_ = v; }
    std::int32_t limit_max_level() const { return limitMaxLevel_; }
    void set_limit_max_level(std::int32_t v) { limitMaxLevel_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t activityId_ = 0;
    std::int32_t dungeonId_ = 0;
    std::int32_t limitMinLevel_ = 0;
    std::int32_t limitMaxLevel_ = 0;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfTeamMatchInfo : public PBEntityXml {
    ZT_CONF_RECORD(ConfTeamMatchInfo, PBEntityXml)
public:
    std::int32_t default_min_level() const { return defaultMinLevel_; }
    void set_default_min_level(std::int32_t v) { defaultMinLevel_ = v; }
    std::int32_t default_max_level() const { return defaultMaxLevel_; }
    void set_default_max_level(std::int32_t v) { defaultMaxLevel_ = v; }
    const std::vector<ConfTeamMatchItem>& team_match_list() const { return teamMatchList_; }
    std::vector<ConfTeamMatchItem>* mutable_team_match_list() { return &teamMatchList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t defaultMinLevel_ = 0;
    std::int32_t defaultMaxLevel_ = 0;
    std::vector<ConfTeamMatchItem> teamMatchList_;
};

}  // namespace zt
