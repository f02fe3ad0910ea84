#pragma once

#include "config/ConfCommonTips.h"
#include "core/ClientEventManager.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class GuildActivityPanel;
class GuildBuildingPanel;
class GuildInfoPanel;
class GuildMemberPanel;
class UITab;

// The guild window of a player in a guild: four pages behind four tabs
// (information, members, buildings, activities) and three red dots for
// pending work. Opened with a FunctionBtnType it starts on that page;
// without one it shows the page it showed last.
class UIGuildPanel : public UIPanelBase {
public:
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr const char* CurrencyPath = "Currency";
    static constexpr const char* InfoTabPath = "Tabs/Info";
    static constexpr const char* MemberTabPath = "Tabs/Member";
    static constexpr const char* BuildTabPath = "Tabs/Build";
    static constexpr const char* ActivityTabPath = "Tabs/Activity";
    static constexpr const char* DonateRedPath = "Tabs/Info/Red";
    static constexpr const char* MemberRedPath = "Tabs/Member/Red";
    static constexpr const char* ChallengeRedPath = "Tabs/Activity/Red";
    static constexpr const char* InfoPagePath = "InfoPage";
    static constexpr const char* MemberPagePath = "MemberPage";
    static constexpr const char* BuildPagePath = "BuildPage";
    static constexpr const char* ActivityPagePath = "ActivityPage";
    // An activity row asks the window to show another page [FunctionBtnType].
    static constexpr int EventSwitchTab = 6937;
    // A member row was clicked [row index].
    static constexpr int EventMemberSelect = 6905;

    void OnStart() override { Initialization(); }
    void OnShow() override;
    void OnRegisterEvent() override;

    void Initialization();
    void ShowPanel(FunctionBtnType page);
    void OnTabInfoClicked();
    void OnTabMemberClicked();
    void OnTabBuildClicked();
    void OnTabActivityClicked();
    void ShowRedReminder();
    void OnCloseButtonClicked();

    void OnRefreshGuildInfo(const ClientEvent&);
    void OnMemverSelectEvent(const ClientEvent& event);
    void OnRefreshMember(const ClientEvent&);
    void OnGuildShowHome(const ClientEvent&);
    void OnSwitchGuildTab(const ClientEvent& event);
    void OnReminder(const ClientEvent&) { ShowRedReminder(); }

    FunctionBtnType currentPage() const { return currentPage_; }
    GuildInfoPanel* infoPage() const;
    GuildMemberPanel* memberPage() const;
    GuildBuildingPanel* buildingPage() const;
    GuildActivityPanel* activityPage() const;
    UITab* tab(FunctionBtnType page) const;
    engine::GameObject* donateMarker() const { return donateRed_.get(); }
    engine::GameObject* memberMarker() const { return memberRed_.get(); }
    engine::GameObject* challengeMarker() const { return challengeRed_.get(); }

private:
    // Stores the page and selects its tab; the tab's own click handler does
    // not run the page's work a second time while the window selects it.
    void SelectTab(FunctionBtnType page);
    void BindTab(UITab* tab, engine::Component* page, void (UIGuildPanel::*operation)());

    FunctionBtnType currentPage_ = FunctionBtnType::panel_guild_info;
    engine::Ref<GuildInfoPanel> info_;
    engine::Ref<GuildMemberPanel> member_;
    engine::Ref<GuildBuildingPanel> building_;
    engine::Ref<GuildActivityPanel> activity_;
    engine::Ref<UITab> infoTab_, memberTab_, buildTab_, activityTab_;
    engine::Ref<engine::GameObject> donateRed_, memberRed_, challengeRed_;
    bool selecting_ = false;
};

}  // namespace zt
