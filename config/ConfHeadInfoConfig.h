#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"

// Head-bar and HUD records; HUD panel records.
namespace zt {

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class eHudButtonType : std::int32_t {
    FirstCharge = 1,
    Strength = 2,
    Deal = 3,
    Welfare = 4,
    Activity = 5,
    Package = 6,
    Store = 7,
    Creation = 8,
    Skill = 9,
    TianMing = 10,
    FlySword = 11,
    Rank = 12,
    Friend = 13,
    Faction = 14,
    TaskGuide = 15,
    SevenDay = 16,
    Property = 17,
    Title = 18,
    Achievement = 19,
    Zone = 20,
    Share = 21,
    Mount = 22,
    NewServer = 23,
    Constellation = 24,
    Marry = 25,
    AllButtons = 26,
};
// Member name, or the number for a value without a member.
std::string eHudButtonTypeName(std::int32_t value);

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class EHudTriggerShowType : std::int32_t {
    Hide = 1,
    Show = 2,
    Lock = 3,
};
// Member name, or the number for a value without a member.
std::string EHudTriggerShowTypeName(std::int32_t value);

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class EHudTriggerType : std::int32_t {
    Invalid = 1,
    TaskComplete = 2,
    Level = 3,
    Copy = 4,
    Guide = 5,
    Activity = 6,
};
// Member name, or the number for a value without a member.
std::string EHudTriggerTypeName(std::int32_t value);

// configuration enumeration. Fields of this type are stored as int32 so any stored value survives.
enum class ETriggerShowType : std::int32_t {
    Nothing = 1,
    ShowUINoAnim = 2,
    UIAndAnim = 3,
    OnlyAnim = 4,
};
// Member name, or the number for a value without a member.
std::string ETriggerShowTypeName(std::int32_t value);

// configuration enumeration, the kind of map for the HUD. Fields of this type are stored as int32 so any stored value survives.
enum class EHudType : std::int32_t {
    None = 0,
    City = 1,
    Newbie = 2,
    Dungeon = 3,
    PVP = 4,
    MultiPvP = 5,
    GuildBoss = 6,
    Kick = 7,
    TangledFight = 8,
    GuildBattle = 9,
    PVE = 10,
    MultiPVE = 11,
    Guild = 12,
    CampBattle = 13,
};
// Member name, or the number for a value without a member.
std::string EHudTypeName(std::int32_t value);

// Nested row (element of ConfHeadInfoConfig.headInfo). HeadInfoMgr::GetHeadInfo takes the first entry whose name equals the member name of the requested head-bar kind (EFloatType), builds the head-bar data from it once and keeps it per kind.
class ConfHeadInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfHeadInfo, ConfRecord)
public:
    const std::string& name() const { return name_; }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& style() const { return style_; }
    void set_style(std::string v) { style_ = std::move(v); }
    bool followuser() const { return followUser_; }
    void set_followuser(bool v) { followUser_ = v; }
    const std::string& anim() const { return anim_; }
    void set_anim(std::string v) { anim_ = std::move(v); }
    const std::string& icon() const { return icon_; }
    void set_icon(std::string v) { icon_ = std::move(v); }
    bool use2dcamera() const { return use2DCamera_; }
    void set_use2dcamera(bool v) { use2DCamera_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
    std::string style_;
    bool followUser_ = false;
    std::string anim_;
    std::string icon_;
    bool use2DCamera_ = false;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfHeadInfoConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfHeadInfoConfig, PBEntityXml)
public:
    const std::vector<ConfHeadInfo>& headinfo() const { return headInfo_; }
    std::vector<ConfHeadInfo>* mutable_headinfo() { return &headInfo_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfHeadInfo> headInfo_;
};

// Nested row (element of ConfHudButtonsPanel.menu_panel; also of ConfRolePanelButtons.buttons).
class ConfHudButtonInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfHudButtonInfo, ConfRecord)
public:
    std::int32_t button_type() const { return buttonType_; }
    void set_button_type(std::int32_t v) { buttonType_ = v; }
    // Typed view; the stored number may name no member.
    eHudButtonType button_type_enum() const { return static_cast<eHudButtonType>(buttonType_); }
    const std::string& _button_content() const { return buttonContent_; }
    void set__button_content(std::string v) { buttonContent_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string button_content() const { return buttonContentText_.Get(buttonContent_); }
    void set_button_content(std::string v) { buttonContent_ = std::move(v); }
    const std::string& button_icon() const { return buttonIcon_; }
    void set_button_icon(std::string v) { buttonIcon_ = std::move(v); }
    const std::string& click_func_name() const { return clickFuncName_; }
    void set_click_func_name(std::string v) { clickFuncName_ = std::move(v); }
    const std::string& check_show_func_name() const { return checkShowFuncName_; }
    void set_check_show_func_name(std::string v) { checkShowFuncName_ = std::move(v); }
    const std::string& fresh_func() const { return freshFunc_; }
    void set_fresh_func(std::string v) { freshFunc_ = std::move(v); }
    const std::string& open_func() const { return openFunc_; }
    void set_open_func(std::string v) { openFunc_ = std::move(v); }
    const std::string& sort_key() const { return sortKey_; }
    void set_sort_key(std::string v) { sortKey_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t buttonType_ = 0;
    std::string buttonContent_;
    LocalizedText buttonContentText_;
    std::string buttonIcon_;
    std::string clickFuncName_;
    std::string checkShowFuncName_;
    std::string freshFunc_;
    std::string openFunc_;
    std::string sortKey_;
};

// Nested row (element of ConfHudButtonOrderTypeInfo.buttons).
class ConfHudButtonsPanel : public ConfRecord {
    ZT_CONF_RECORD(ConfHudButtonsPanel, ConfRecord)
public:
    const std::vector<ConfHudButtonInfo>& menu_panel() const { return menuPanel_; }
    std::vector<ConfHudButtonInfo>* mutable_menu_panel() { return &menuPanel_; }
    const std::vector<std::int32_t>& every_grid_counts() const { return everyGridCounts_; }
    std::vector<std::int32_t>* mutable_every_grid_counts() { return &everyGridCounts_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfHudButtonInfo> menuPanel_;
    std::vector<std::int32_t> everyGridCounts_;
};

// Nested row (element of ConfHudButtonOrders.menu_panels); looked up by hud_type.
class ConfHudButtonOrderTypeInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfHudButtonOrderTypeInfo, ConfRecord)
public:
    std::int32_t hud_type() const { return hudType_; }
    void set_hud_type(std::int32_t v) { hudType_ = v; }
    // Typed view; the stored number may name no member.
    EHudType hud_type_enum() const { return static_cast<EHudType>(hudType_); }
    const std::vector<ConfHudButtonsPanel>& buttons() const { return buttons_; }
    std::vector<ConfHudButtonsPanel>* mutable_buttons() { return &buttons_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t hudType_ = 0;
    std::vector<ConfHudButtonsPanel> buttons_;
};

// Nested row, the buttons of the role panel in display order.
class ConfRolePanelButtons : public ConfRecord {
    ZT_CONF_RECORD(ConfRolePanelButtons, ConfRecord)
public:
    const std::vector<ConfHudButtonInfo>& buttons() const { return buttons_; }
    std::vector<ConfHudButtonInfo>* mutable_buttons() { return &buttons_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfHudButtonInfo> buttons_;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfHudButtonOrders : public PBEntityXml {
    ZT_CONF_RECORD(ConfHudButtonOrders, PBEntityXml)
public:
    const std::vector<ConfHudButtonOrderTypeInfo>& menu_panels() const { return menuPanels_; }
    std::vector<ConfHudButtonOrderTypeInfo>* mutable_menu_panels() { return &menuPanels_; }
    // Null when the row carries none.
    const ConfRolePanelButtons* role_panel_button() const { return rolePanelButton_ ? &*rolePanelButton_ : nullptr; }
    bool has_role_panel_button() const { return rolePanelButton_.has_value(); }
    ConfRolePanelButtons* mutable_role_panel_button() {
        if (!rolePanelButton_) rolePanelButton_.emplace();
        return &*rolePanelButton_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfHudButtonOrderTypeInfo> menuPanels_;
    std::optional<ConfRolePanelButtons> rolePanelButton_;
};

// Nested row (element of ConfHudTriggerData.trigger_list).
class ConfHudTriggerInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfHudTriggerInfo, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& _des() const { return des_; }
    void set__des(std::string v) { des_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string des() const { return desText_.Get(des_); }
    void set_des(std::string v) { des_ = std::move(v); }
    const std::string& trigger_ui() const { return triggerUi_; }
    void set_trigger_ui(std::string v) { triggerUi_ = std::move(v); }
    std::int32_t trigger_show() const { return triggerShow_; }
    void set_trigger_show(std::int32_t v) { triggerShow_ = v; }
    // Typed view; the stored number may name no member.
    EHudTriggerShowType trigger_show_enum() const { return static_cast<EHudTriggerShowType>(triggerShow_); }
    std::int32_t trigger_type() const { return triggerType_; }
    void set_trigger_type(std::int32_t v) { triggerType_ = v; }
    // Typed view; the stored number may name no member.
    EHudTriggerType trigger_type_enum() const { return static_cast<EHudTriggerType>(triggerType_); }
    const std::string& trigger_value() const { return triggerValue_; }
    void set_trigger_value(std::string v) { triggerValue_ = std::move(v); }
    const std::string& show_effect() const { return showEffect_; }
    void set_show_effect(std::string v) { showEffect_ = std::move(v); }
    const std::vector<float>& _effect_offset() const { return effectOffset_; }
    std::vector<float>* mutable__effect_offset() { return &effectOffset_; }
    const std::string& _show_unlock_text() const { return showUnlockText_; }
    void set__show_unlock_text(std::string v) { showUnlockText_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string show_unlock_text() const { return showUnlockTextText_.Get(showUnlockText_); }
    void set_show_unlock_text(std::string v) { showUnlockText_ = std::move(v); }
    const std::string& title() const { return title_; }
    void set_title(std::string v) { title_ = std::move(v); }
    const std::string& icon_name() const { return iconName_; }
    void set_icon_name(std::string v) { iconName_ = std::move(v); }
    const std::string& function_des() const { return functionDes_; }
    void set_function_des(std::string v) { functionDes_ = std::move(v); }
    const std::string& icon_des() const { return iconDes_; }
    void set_icon_des(std::string v) { iconDes_ = std::move(v); }
    std::int32_t show_type() const { return showType_; }
    void set_show_type(std::int32_t v) { showType_ = v; }
    // Typed view; the stored number may name no member.
    ETriggerShowType show_type_enum() const { return static_cast<ETriggerShowType>(showType_); }
    bool target_show() const { return targetShow_; }
    void set_target_show(bool v) { targetShow_ = v; }
    const std::string& bg_name() const { return bgName_; }
    void set_bg_name(std::string v) { bgName_ = std::move(v); }
    std::int32_t auto_trigger_level() const { return autoTriggerLevel_; }
    void set_auto_trigger_level(std::int32_t v) { autoTriggerLevel_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string des_;
    LocalizedText desText_;
    std::string triggerUi_;
    std::int32_t triggerShow_ = 0;
    std::int32_t triggerType_ = 0;
    std::string triggerValue_;
    std::string showEffect_;
    std::vector<float> effectOffset_;
    std::string showUnlockText_;
    LocalizedText showUnlockTextText_;
    std::string title_;
    std::string iconName_;
    std::string functionDes_;
    std::string iconDes_;
    std::int32_t showType_ = 0;
    bool targetShow_ = false;
    std::string bgName_;
    std::int32_t autoTriggerLevel_ = 2147483647;
};

// XML entity (base PBEntityXml, tag 1 name in the base).
class ConfHudTriggerData : public PBEntityXml {
    ZT_CONF_RECORD(ConfHudTriggerData, PBEntityXml)
public:
    const std::vector<ConfHudTriggerInfo>& trigger_list() const { return triggerList_; }
    std::vector<ConfHudTriggerInfo>* mutable_trigger_list() { return &triggerList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfHudTriggerInfo> triggerList_;
};

// Nested row, one HUD panel.
class ConfPanelHudName : public ConfRecord {
    ZT_CONF_RECORD(ConfPanelHudName, ConfRecord)
public:
    const std::string& panel_name() const { return panelName_; }
    void set_panel_name(std::string v) { panelName_ = std::move(v); }
    std::int32_t group_id() const { return groupId_; }
    void set_group_id(std::int32_t v) { groupId_ = v; }
    bool start_state() const { return startState_; }
    void set_start_state(bool v) { startState_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string panelName_;
    std::int32_t groupId_ = 0;
    bool startState_ = false;
};

// Nested row, the HUD panels of one kind of map.
class ConfPanelHudTypeInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfPanelHudTypeInfo, ConfRecord)
public:
    std::int32_t hud_type() const { return hudType_; }
    void set_hud_type(std::int32_t v) { hudType_ = v; }
    // Typed view; the stored number may name no member.
    EHudType hud_type_enum() const { return static_cast<EHudType>(hudType_); }
    const std::vector<ConfPanelHudName>& panel_names() const { return panelNames_; }
    std::vector<ConfPanelHudName>* mutable_panel_names() { return &panelNames_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t hudType_ = 0;
    std::vector<ConfPanelHudName> panelNames_;
};

// XML group entity (base PBEntityXml, tag 1 in the base).
class ConfPanelHudData : public PBEntityXml {
    ZT_CONF_RECORD(ConfPanelHudData, PBEntityXml)
public:
    const std::vector<ConfPanelHudName>& normal_hud_names() const { return normalHudNames_; }
    std::vector<ConfPanelHudName>* mutable_normal_hud_names() { return &normalHudNames_; }
    const std::vector<ConfPanelHudTypeInfo>& hud_type_infos() const { return hudTypeInfos_; }
    std::vector<ConfPanelHudTypeInfo>* mutable_hud_type_infos() { return &hudTypeInfos_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfPanelHudName> normalHudNames_;
    std::vector<ConfPanelHudTypeInfo> hudTypeInfos_;
};

}  // namespace zt
