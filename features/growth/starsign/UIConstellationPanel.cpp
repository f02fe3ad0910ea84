/*
 * Hosts four tabs, each of which opens a separate panel registered with the UI manager. OnShow
 * turns the caller's function type into a tab and selects it, and the tab handler then shows the
 * matching sub-panel and hides the others. Red points are refreshed on opening and again whenever
 * the manager's tab event names a tab. Tab numbers index the sub-panels and the red points alike,
 * so both must keep the same order.
 */
#include "features/growth/starsign/UIConstellationPanel.h"

#include "features/growth/soulstar/SoulStarManager.h"
#include "features/growth/starsign/ConstellationManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"

namespace zt {

ZT_SCRIPT(UIConstellationPanel, UIPanelBase) {}
ZT_SCRIPT(UIConstellationSpeedDatingPanel, UIPanelBase) {}

namespace {

ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }
ConstellationManager* Stars() { return Singleton<ConstellationManager>::GetInstance(); }

}  // namespace

// A type without a case lands on tab 0; the change view is such a type and is told apart by a flag
// in OnShow.
int UIConstellationPanel::TabOf(int functionBtnType) {
    switch (functionBtnType) {
        case PanelConstellationLucky: return 1;
        case PanelConstellationSoulStar: return 2;
        case PanelConstellationSpeedDating: return 3;
        default: return 0;
    }
}

// The order matters: the tabs join the group first, and the red points are then found through the
// group's own list.
void UIConstellationPanel::InitUI() {
    engine::GameObject* root = gameObject();
    if (auto* close = ObjectCommon::GetChildComponent<UIButton>(root, ClosePath))
        close->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnClickCloseBtn(); }));
    if (engine::GameObject* tabs = ObjectCommon::GetChild(root, TabGroupPath)) {
        tabGroup_ = ObjectCommon::GetComponentAddIfNotExist<UITabGroup>(tabs);
        // The tabs join their group when they start; the window may select one before.
        for (int i = 0; i < tabs->transform()->childCount(); ++i)
            if (UITab* tab = tabs->transform()->GetChild(i)->gameObject()->GetComponent<UITab>()) tab->set_tabGroup(tabGroup_);
        tabGroup_->onTabSelected = UITabGroup::TabDelegate([this](int tab) { OnClickConstellationFuncTab(tab); });
        // Bounded by both counts. A tab the prefab lacks leaves an empty red point, which
        // ShowRedPoint skips.
        for (int i = 0; i < TabCount && i < tabGroup_->Count(); ++i)
            if (UITab* tab = tabGroup_->tabList[static_cast<std::size_t>(i)].get())
                tabRedPoints_[static_cast<std::size_t>(i)] =
                    engine::Ref<engine::GameObject>(ObjectCommon::GetChild(tab->gameObject(), RedPointName));
    }
}

void UIConstellationPanel::OnRegisterEvent() {
    RegisterEvent(2, ConstellationManager::TabFlagEvent, ZT_DELEGATE(this, &UIConstellationPanel::OnRefreshRedReminder));
}

// The first argument may carry the function type; with none, or one that is not an int, the
// own-sign tab opens.
void UIConstellationPanel::OnShow() {
    for (int tab = 0; tab < TabCount; ++tab) ShowRedPoint(tab);
    openChangeView_ = false;
    const int* type = args.empty() ? nullptr : args[0].Get<int>();
    const int functionType = type ? *type : PanelConstellationSelf;
    const int tab = TabOf(functionType);
    // Raised before the selection so the tab handler can pass it on, and lowered afterwards so a
    // later tap by the player opens the plain view. For the change type, tab 0 is selected and its
    // panel receives true.
    openChangeView_ = functionType == PanelConstellationChange;
    if (tabGroup_ && tab < tabGroup_->Count())
        if (UITab* chosen = tabGroup_->tabList[static_cast<std::size_t>(tab)].get()) chosen->set_selected(true);
    openChangeView_ = false;
}

// Numbers outside 1 to 3 count as 0.
void UIConstellationPanel::OnClickConstellationFuncTab(int tab) {
    const int chosen = tab >= 1 && tab <= 3 ? tab : 0;
    if (chosen == 2) {
        SoulStarManager* soulStars = Singleton<SoulStarManager>::GetInstance();
        if (soulStars->showSoulStaTabRedReminder) {
            // Cleared before the refresh is requested, so a reminder computed from it sees the tab
            // as visited.
            soulStars->showSoulStaTabRedReminder = false;
            Stars()->RefreshConstellationRedReminder(2);
        }
    }
    for (int i = 0; i < TabCount; ++i) {
        const bool wanted = i == chosen;
        // Touches only panels whose state differs: going from tab 0 to 2 hides the first, shows
        // the third and skips the rest. A panel already visible is not shown again and so gets no
        // new arguments.
        if (wanted == Ui()->IsPanelVisible(SubPanels[i])) continue;
        Ui()->ShowPanel(SubPanels[i], wanted, {}, i == 0 && wanted ? runtime::MakeBoxArray(openChangeView_) : runtime::BoxArray());
    }
}

// The sub-panels are known to the manager by name and are not closed as children of this one, so
// each visible one is hidden here.
void UIConstellationPanel::OnClose() {
    for (const char* name : SubPanels)
        if (Ui()->IsPanelVisible(name)) Ui()->ShowPanel(name, false);
}

void UIConstellationPanel::OnClickCloseBtn() { Ui()->ShowPanel(PanelName, false); }

// An event without an int as its first argument is ignored.
void UIConstellationPanel::OnRefreshRedReminder(const ClientEvent& event) {
    const int* tab = event.arms().empty() ? nullptr : event.arms()[0].Get<int>();
    if (tab) ShowRedPoint(*tab);
}

void UIConstellationPanel::ShowRedPoint(int tab) {
    // The number can come straight from an event, so it is checked before it indexes the array.
    if (tab < 0 || tab >= TabCount) return;
    if (engine::GameObject* point = tabRedPoints_[static_cast<std::size_t>(tab)].get())
        point->SetActive(Stars()->GetConstellationFuncIndicator(tab));
}

}  // namespace zt
