/*
 * Drives the guild window by joining four page components to four tabs and passing client events
 * on to the pages. A tab click, an opening argument and the switch event all end in the same
 * OnTab...Clicked methods, which select the tab, start that page's work and, as a rule, refresh
 * the red dots. The information and activity pages are filled at once, while the member and
 * building tabs only send a request and their pages are filled when the matching event arrives.
 * The selecting_ flag keeps a selection made by code from running that work twice.
 */
#include "features/guild/panels/UIGuildPanel.h"

#include "features/guild/GuildChallengeManager.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/guild/panels/GuildActivityPanel.h"
#include "features/guild/panels/GuildBuildingPanel.h"
#include "features/guild/panels/GuildInfoPanel.h"
#include "features/guild/panels/GuildMemberPanel.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/items/CCurrencyTopPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/controls/UITab.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIGuildPanel, UIPanelBase) {}

using namespace guildpanel;

void UIGuildPanel::Initialization() {
    engine::GameObject* root = gameObject();
    if (engine::GameObject* currency = ObjectCommon::GetChild(root, CurrencyPath))
        ObjectCommon::GetComponentAddIfNotExist<MoneyPanelToAdd>(currency);
    info_ = ObjectCommon::AddChildComponent<GuildInfoPanel>(root, InfoPagePath);
    member_ = ObjectCommon::AddChildComponent<GuildMemberPanel>(root, MemberPagePath);
    building_ = ObjectCommon::AddChildComponent<GuildBuildingPanel>(root, BuildPagePath);
    activity_ = ObjectCommon::AddChildComponent<GuildActivityPanel>(root, ActivityPagePath);
    if (info_) info_->Initialization();
    // All four pages start hidden. Nothing else in this class activates a page: BindTab hands each
    // page's object to its tab as activeObj, and showing it is left to the tab.
    for (engine::Component* page : std::initializer_list<engine::Component*>{info_.get(), member_.get(),
                                                                               building_.get(), activity_.get()})
        if (page) page->gameObject()->SetActive(false);

    infoTab_ = ObjectCommon::GetChildComponent<UITab>(root, InfoTabPath);
    memberTab_ = ObjectCommon::GetChildComponent<UITab>(root, MemberTabPath);
    buildTab_ = ObjectCommon::GetChildComponent<UITab>(root, BuildTabPath);
    activityTab_ = ObjectCommon::GetChildComponent<UITab>(root, ActivityTabPath);
    // Must follow the creation of the pages, because BindTab reads the page pointer once and does
    // not look again.
    BindTab(infoTab_.get(), info_.get(), &UIGuildPanel::OnTabInfoClicked);
    BindTab(memberTab_.get(), member_.get(), &UIGuildPanel::OnTabMemberClicked);
    BindTab(buildTab_.get(), building_.get(), &UIGuildPanel::OnTabBuildClicked);
    BindTab(activityTab_.get(), activity_.get(), &UIGuildPanel::OnTabActivityClicked);

    donateRed_ = ObjectCommon::GetChild(root, DonateRedPath);
    memberRed_ = ObjectCommon::GetChild(root, MemberRedPath);
    challengeRed_ = ObjectCommon::GetChild(root, ChallengeRedPath);
    OnClick(ObjectCommon::GetChild(root, ClosePath), [this] { OnCloseButtonClicked(); });
}

// Ties a tab to its page object and to the method that does the page's work. A missing tab is
// skipped, and a missing page still gets a working click. The method comes as a member pointer so
// that the four tabs can share one guarded callback.
void UIGuildPanel::BindTab(UITab* tab, engine::Component* page, void (UIGuildPanel::*operation)()) {
    if (!tab) return;
    if (page) tab->activeObj = page->gameObject();
    tab->onClick.emplace_back(kit::EventDelegate::Callback([this, operation] {
        if (!selecting_) (this->*operation)();
    }));
}

void UIGuildPanel::OnRegisterEvent() {
    RegisterEvent(2, GuildController::EventGuildInfo, ZT_DELEGATE(this, &UIGuildPanel::OnRefreshGuildInfo));
    RegisterEvent(2, EventMemberSelect, ZT_DELEGATE(this, &UIGuildPanel::OnMemverSelectEvent));
    RegisterEvent(2, GuildController::EventMembers, ZT_DELEGATE(this, &UIGuildPanel::OnRefreshMember));
    RegisterEvent(2, GuildController::EventBuildingLevels, ZT_DELEGATE(this, &UIGuildPanel::OnGuildShowHome));
    RegisterEvent(2, GuildController::EventReminder, ZT_DELEGATE(this, &UIGuildPanel::OnReminder));
    RegisterEvent(2, EventSwitchTab, ZT_DELEGATE(this, &UIGuildPanel::OnSwitchGuildTab));
}

void UIGuildPanel::OnShow() {
    if (!args.empty()) {
        // The page may come as the enum or as a plain int. With no argument, or one of another
        // type, currentPage_ stays as it was, so the last page is shown again.
        if (const auto* page = args[0].Get<FunctionBtnType>()) currentPage_ = *page;
        else if (const auto* number = args[0].Get<int>()) currentPage_ = static_cast<FunctionBtnType>(*number);
    }
    ShowPanel(currentPage_);
    // Repeated here because the tab method may not have run or may have returned early, as
    // OnTabActivityClicked does without its page.
    ShowRedReminder();
}

GuildInfoPanel* UIGuildPanel::infoPage() const { return info_.get(); }
GuildMemberPanel* UIGuildPanel::memberPage() const { return member_.get(); }
GuildBuildingPanel* UIGuildPanel::buildingPage() const { return building_.get(); }
GuildActivityPanel* UIGuildPanel::activityPage() const { return activity_.get(); }

UITab* UIGuildPanel::tab(FunctionBtnType page) const {
    switch (page) {
        case FunctionBtnType::panel_guild_info: return infoTab_.get();
        case FunctionBtnType::panel_guild_member: return memberTab_.get();
        case FunctionBtnType::panel_guild_build: return buildTab_.get();
        case FunctionBtnType::panel_guild_activity: return activityTab_.get();
        default: return nullptr;
    }
}

void UIGuildPanel::ShowPanel(FunctionBtnType page) {
    switch (page) {
        case FunctionBtnType::panel_guild_info: OnTabInfoClicked(); break;
        case FunctionBtnType::panel_guild_member: OnTabMemberClicked(); break;
        case FunctionBtnType::panel_guild_build: OnTabBuildClicked(); break;
        case FunctionBtnType::panel_guild_activity: OnTabActivityClicked(); break;
        default: break;
    }
}

void UIGuildPanel::SelectTab(FunctionBtnType page) {
    // Stored before the tab is looked up, so the page is remembered even when its tab widget is
    // missing.
    currentPage_ = page;
    UITab* chosen = tab(page);
    if (!chosen) return;
    // Selecting a tab can fire its onClick, which would call back into the method that is running
    // now. For example, ShowPanel with the member page calls OnTabMemberClicked, then SelectTab;
    // the callback sees the flag set and does nothing, so one member request goes out instead of a
    // second round. The flag must be cleared straight after, or later clicks by the player would
    // be ignored.
    selecting_ = true;
    chosen->set_selected(true);
    selecting_ = false;
}

void UIGuildPanel::OnTabInfoClicked() {
    SelectTab(FunctionBtnType::panel_guild_info);
    if (info_) info_->RefreshUI();
    ShowRedReminder();
}

void UIGuildPanel::OnTabMemberClicked() {
    SelectTab(FunctionBtnType::panel_guild_member);
    // The page is not refreshed here; OnRefreshMember does that when EventMembers arrives, so
    // until then it shows what it had.
    GuildMsgHandler::SendGuildMemberRequest();
    ShowRedReminder();
}

void UIGuildPanel::OnTabBuildClicked() {
    SelectTab(FunctionBtnType::panel_guild_build);
    // Works like the member tab: OnGuildShowHome sets up the building page once
    // EventBuildingLevels arrives.
    Guilds()->SendShowHomeRequest();
    ShowRedReminder();
}

void UIGuildPanel::OnTabActivityClicked() {
    SelectTab(FunctionBtnType::panel_guild_activity);
    if (!activity_) return;
    activity_->Init();
    ShowRedReminder();
}

void UIGuildPanel::ShowRedReminder() {
    GuildController* guilds = Guilds();
    // The member dot needs both conditions: the applications are not marked as dealt with, and the
    // controller reports something to show. Either one alone leaves it off.
    SetActive(memberRed_.get(), !guilds->get_IsDealApplyRedReminder() && guilds->IsShowMemberRedReminder());
    SetActive(challengeRed_.get(), SingleBase<GuildChallengeManager>::GetInstance()->hasNewChallenge);
    SetActive(donateRed_.get(), guilds->get_IsDonateRedMinder());
}

void UIGuildPanel::OnCloseButtonClicked() { guildpanel::ShowPanel(GuildController::GuildPanelName, false); }

void UIGuildPanel::OnRefreshGuildInfo(const ClientEvent&) {
    if (info_) info_->RefreshUI();
}

void UIGuildPanel::OnMemverSelectEvent(const ClientEvent& event) {
    int index = 0;
    // An event without a readable int parameter is dropped, so the initial 0 never selects the
    // first row by accident.
    if (member_ && event.GetParameter(0, index)) member_->OnMemberSelect(index);
}

void UIGuildPanel::OnRefreshMember(const ClientEvent&) {
    if (member_) member_->RefreshUI();
}

void UIGuildPanel::OnGuildShowHome(const ClientEvent&) {
    if (building_) building_->Init();
}

void UIGuildPanel::OnSwitchGuildTab(const ClientEvent& event) {
    FunctionBtnType page = FunctionBtnType::None;
    // None is only the starting value. ShowPanel ignores it and other values outside the four
    // pages, so such an event leaves the window as it is.
    if (event.GetParameter(0, page)) ShowPanel(page);
}

}  // namespace zt
