/*
 * Shows one guild building at a time, chosen by four tabs, with its level, functions and upgrade
 * cost. Show maps the selected tab to a building type, draws the part that differs (an experience
 * bar for the first building, a required level for the others), then marks the tab and draws the
 * common part. Both halves rely on the building type being set first, and the upgrade button later
 * sends that same type. An upgrade event redraws the current tab.
 */
#include "features/guild/panels/UIGuildJunTianDianPanel.h"

#include <string>

#include "core/ConfigTextFormat.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/items/CCurrencyTopPanel.h"
#include "platform/engine/Color.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/controls/UITab.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIGuildJunTianDianPanel, UIPanelBase) {}

namespace {

using guildpanel::SetText;
using guildpanel::Guilds;
using guildpanel::SetActive;

void SetColor(UILabel* label, bool red) {
    if (label) label->set_color(red ? engine::Color::red() : engine::Color::white());
}

}  // namespace

void UIGuildJunTianDianPanel::OnStart() { Initialization(); }

void UIGuildJunTianDianPanel::Initialization() {
    engine::GameObject* root = gameObject();
    guildpanel::OnClick(ObjectCommon::GetChild(root, CloseButtonPath), [this] { OnCloseButtonClicked(); });
    if (engine::GameObject* bar = ObjectCommon::GetChild(root, CurrencyPath))
        ObjectCommon::GetComponentAddIfNotExist<CCurrencyTopPanel>(bar);
    // The handlers are in the same order as TabPaths, since the loop below pairs them by index.
    // Reordering one list alone would make a tab open another building.
    const std::array<void (UIGuildJunTianDianPanel::*)(), 4> clicks{
        &UIGuildJunTianDianPanel::OnJunTianDianTabClicked, &UIGuildJunTianDianPanel::OnJiJianTaiTabClicked,
        &UIGuildJunTianDianPanel::OnQiBaoYuanTabClicked, &UIGuildJunTianDianPanel::OnXuanLingGuanTabClicked};
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i] = ObjectCommon::GetChildComponent<UITab>(root, TabPaths[i]);
        // The handler is captured by value because the local array is gone by the time a click
        // arrives.
        guildpanel::OnClick(ObjectCommon::GetChild(root, TabPaths[i]), [this, click = clicks[i]] { (this->*click)(); });
    }
    icon_ = ObjectCommon::GetChildUISprite(root, IconPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    level_ = ObjectCommon::GetChildUILabel(root, LevelPath);
    description_ = ObjectCommon::GetChildUILabel(root, DescriptionPath);
    curFunction_ = ObjectCommon::GetChildUILabel(root, CurFunctionPath);
    nextFunction_ = ObjectCommon::GetChildUILabel(root, NextFunctionPath);
    expBar_ = ObjectCommon::GetChildComponent<UIProgressBar>(root, ExpBarPath);
    expLabel_ = ObjectCommon::GetChildUILabel(root, ExpLabelPath);
    needGroup_ = ObjectCommon::GetChild(root, NeedGroupPath);
    needLabel_ = ObjectCommon::GetChildUILabel(root, NeedLabelPath);
    upgradeButton_ = ObjectCommon::GetChild(root, UpgradeButtonPath);
    cost_ = ObjectCommon::GetChildUILabel(root, CostLabelPath);
    topLevel_ = ObjectCommon::GetChild(root, TopLevelPath);
    guildpanel::OnClick(upgradeButton_.get(), [this] { OnLvUpClicked(); });
}

void UIGuildJunTianDianPanel::OnShow() {
    // The caller may pass a tab as the first argument. Without one, or if it is not an int, the
    // previously selected tab is kept.
    if (!args.empty() && !args[0].IsNull()) {
        if (const auto* tab = args[0].Get<int>()) selectedTab_ = *tab;
    }
    Show();
}

void UIGuildJunTianDianPanel::OnRegisterEvent() {
    RegisterEvent(2, GuildController::EventBuildingUpgraded, ZT_DELEGATE(this, &UIGuildJunTianDianPanel::Refresh));
}

// Clearing the arguments keeps the tab requested for this showing from being applied again at the
// next one.
void UIGuildJunTianDianPanel::OnClose() { args.clear(); }

void UIGuildJunTianDianPanel::SelectTab(int tab) {
    selectedTab_ = tab;
    Show();
}

void UIGuildJunTianDianPanel::Show() {
    switch (selectedTab_) {
        case TabJunTianDian:
            buildingType_ = 1;
            ShowJunTianDian();
            break;
        case TabJiJianTai:
        case TabQiBaoYuan:
        case TabXuanLingGuan:
            // Building types count from 1 in tab order, so a tab value two above TabJunTianDian
            // gives type 3.
            buildingType_ = selectedTab_ - TabJunTianDian + 1;
            ShowOthers();
            break;
        // An unknown tab leaves the building type as it was, so ShowCommon draws the previous
        // building again and SetTab marks nothing.
        default:
            break;
    }
    SetTab();
    ShowCommon(buildingType_);
}

void UIGuildJunTianDianPanel::SetTab() {
    const int index = selectedTab_ - TabJunTianDian;
    if (index < 0 || index >= static_cast<int>(tabs_.size())) return;
    if (UITab* tab = tabs_[index]) tab->set_selected(true);
}

void UIGuildJunTianDianPanel::ShowJunTianDian() {
    // The bar is switched on again first, since ShowOthers or an earlier zero requirement may have
    // hidden it.
    SetActive(expBar_ ? expBar_->gameObject() : nullptr, true);
    SetActive(needGroup_.get(), false);
    const Guild* guild = Guilds()->GetGuild();
    const int exp = guild ? guild->get_guildExp() : 0;
    const int need = Guilds()->GetGuildBuildingLimitExp(1);
    SetText(expLabel_, std::to_string(exp) + ExpSeparator + std::to_string(need));
    if (!expBar_) return;
    // With 300 experience out of 1200 the bar stands at 0.25. A requirement of 0 hides the bar
    // instead, which also avoids dividing by zero; the label is written in either case.
    if (need != 0) expBar_->set_value(static_cast<float>(exp) / static_cast<float>(need));
    else expBar_->gameObject()->SetActive(false);
}

void UIGuildJunTianDianPanel::ShowOthers() {
    SetActive(needGroup_.get(), true);
    SetActive(expBar_ ? expBar_->gameObject() : nullptr, false);
    const int need = Guilds()->GetGuildBuildingLimitLv(buildingType_);
    SetText(needLabel_, std::to_string(need));
    // The requirement is measured against building 1, not the building shown. If that one is at
    // level 3 and 5 is needed the number is red, and at 5 it turns white.
    SetColor(needLabel_, Guilds()->GetBuildingLv(1) < need);
    // A cost of zero or less means there is no upgrade to show a requirement for, so the group
    // switched on above is hidden again. ShowCommon applies the same test to the upgrade button.
    if (Guilds()->GetGuildBuildingConsume(buildingType_) <= 0) SetActive(needGroup_.get(), false);
}

void UIGuildJunTianDianPanel::ShowCommon(int type) {
    GuildController* guilds = Guilds();
    SetText(name_, guilds->GetGuildBuildingName(type));
    SetText(level_, FormatConfigText(guildpanel::Text(0, LevelKey), guilds->GetBuildingLv(type)));
    SetText(description_, guilds->GetGuildBuildingDes(type));
    SetText(curFunction_, guilds->GetGuildBuildingCurFunction(type));
    SetText(nextFunction_, guilds->GetGuildBuildingNextFunction(type));
    if (icon_) icon_->set_spriteName(guilds->GetGuildBuildingIcon(type));
    const int cost = guilds->GetGuildBuildingConsume(type);
    const Guild* guild = guilds->GetGuild();
    SetText(cost_, std::to_string(cost));
    // Without a guild the assets count as 0, so a positive cost is shown in red. A cost equal to
    // the assets stays white.
    SetColor(cost_, cost > (guild ? guild->get_guildAssets() : 0));
    // The button and the top level mark exclude each other: a positive cost shows the button,
    // otherwise the mark appears. Too few assets only colour the cost and do not hide the button.
    SetActive(upgradeButton_.get(), cost > 0);
    SetActive(topLevel_.get(), cost <= 0);
}

// Sends the type last set by Show, without comparing cost or level here. The display changes once
// EventBuildingUpgraded arrives.
void UIGuildJunTianDianPanel::OnLvUpClicked() { Guilds()->UpgradeRequest(buildingType_); }

void UIGuildJunTianDianPanel::OnCloseButtonClicked() { guildpanel::ShowPanel(PanelName, false); }

}  // namespace zt
