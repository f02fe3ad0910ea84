/*
 * Shows and drives a list whose rows, selection and mode all live in TeamManager. The panel
 * empties and refills its UIListView from GetTeamTipsList, and a row object then reads its boxed
 * TeamTipsItemInfo, together with the manager's show type and child tab, to draw itself. Ticks go
 * back through OnSelectTeamTipsPlayer, while tab and apply clicks are forwarded to the manager.
 * Two TeamManager events bring a full refill or a plain redraw. Both classes look up their child
 * objects once, through a guarded FindParts that several entry points call.
 */
#include "features/team/CTeamTipsPanel.h"

#include "features/guild/GuildController.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/PortraitToAdd.h"
#include "features/social/UIPlayerHead.h"
#include "features/team/TeamManager.h"
#include "features/team/TeamTipsItemInfo.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(CTeamTipsItem, UIListItem) {}
ZT_SCRIPT(CTeamTipsPanel, UIPanelBase) {
    t.Method("OnClickNearByTab", &CTeamTipsPanel::OnClickNearByTab);
    t.Method("OnClickGroupTab", &CTeamTipsPanel::OnClickGroupTab);
    t.Method("OnClickFriendTab", &CTeamTipsPanel::OnClickFriendTab);
    t.Method("OnClickHelpTab", &CTeamTipsPanel::OnClickHelpTab);
    t.Method("OnClickApplyBtn", &CTeamTipsPanel::OnClickApplyBtn);
    t.Method("OnClosePanel", &CTeamTipsPanel::OnClosePanel);
}

namespace {

TeamManager* Team() { return Singleton<TeamManager>::GetInstance(); }

void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// Assigns the listener instead of adding to it, so binding the same path again replaces the
// handler. A path with no object binds nothing.
void OnClick(engine::GameObject* root, const char* path, std::function<void()> action) {
    if (engine::GameObject* go = ObjectCommon::GetChild(root, path))
        ZtUIEventListener::Get(go)->onClick =
            ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

}  // namespace

// --- CTeamTipsItem ---------------------------------------------------------------------------

void CTeamTipsItem::FindParts() {
    // Awake and every OnInitItem come through here. The guard keeps the toggle callback from being
    // added again on each draw.
    if (partsFound_) return;
    partsFound_ = true;
    engine::GameObject* go = gameObject();
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(go, NamePath);
    descLabel = ObjectCommon::GetChildComponent<UILabel>(go, DescPath);
    desc2Label = ObjectCommon::GetChildComponent<UILabel>(go, Desc2Path);
    extraLabel = ObjectCommon::GetChildComponent<UILabel>(go, ExtraPath);
    onlineLabel = ObjectCommon::GetChildComponent<UILabel>(go, OnlinePath);
    selectToggle = ObjectCommon::GetChildComponent<UIToggle>(go, TogglePath);
    head = ObjectCommon::GetChildComponent<UIPlayerHead>(go, HeadPath);
    icon = ObjectCommon::GetChildComponent<UISprite>(go, IconPath);
    if (UIToggle* toggle = selectToggle.get())
        kit::EventDelegate::Add(toggle->onChange, kit::EventDelegate::Callback([this] { OnClickSelectToggle(); }));
}

void CTeamTipsItem::Awake() {
    FindParts();
    if (UIPlayerHead* portrait = head.get())
        ZtUIEventListener::Get(portrait->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnShowPlayerHeadDialog(); });
}

// Hands out the record the manager listed, not a copy of it, so writing to the result changes that
// shared row. Null means the item holds no row yet, and callers have to check for it.
std::shared_ptr<TeamTipsItemInfo> CTeamTipsItem::Row() const {
    const auto* row = get_data().Get<std::shared_ptr<TeamTipsItemInfo>>();
    return row ? *row : nullptr;
}

void CTeamTipsItem::OnInitItem() {
    // Repeated here so that drawing does not depend on Awake having run first.
    FindParts();
    const std::shared_ptr<TeamTipsItemInfo> row = Row();
    if (!row) return;
    const TeamManager* team = Team();
    // Show type and tab pick the description label. Type 0 puts the description in desc2Label,
    // type 2 puts it in descLabel, and type 1 writes relationText to descLabel on child tab 0 and
    // leaves both empty on tabs 1 to 3.
    const int showType = team->get_TeamTipsShowType();
    const int tab = team->get_TeamTipsChildTabType();

    // Only a kind 2 row in the match target list has its name built from its id and dungeonId;
    // other rows show the name they carry.
    SetText(nameLabel.get(),
            showType == 2 && row->kind == 2 ? TeamManager::GetMatchTeamName(row->id, row->dungeonId) : row->name);
    // Setting the toggle can fire onChange, which leads to OnClickSelectToggle. Without drawing_,
    // a row object going from a ticked player to an unticked one while scrolling would tell the
    // manager that the new player was just deselected.
    if (UIToggle* toggle = selectToggle.get(); toggle && toggle->value() != row->selected) {
        drawing_ = true;
        toggle->set_value(row->selected);
        drawing_ = false;
    }
    // Rows are reused across show types: the description label a type does
    // not write is emptied, so no earlier row's text stays on it.
    if (showType == 2)
        SetText(descLabel.get(), row->description);
    else if (showType == 1)
        SetText(descLabel.get(), tab == 0 ? row->relationText : std::string());
    else
        SetText(descLabel.get(), std::string());
    SetText(desc2Label.get(), showType == 0 ? row->description : std::string());
    if (UIPlayerHead* portrait = head.get()) {
        // Switched both ways on each draw, because a reused row object may have been hidden or
        // shown by its previous row.
        portrait->gameObject()->SetActive(showType != 2);
        if (showType != 2) {
            UIPlayerHeadInfo info;
            // Player data is optional. A row without it passes null but still hands over its
            // member state.
            info.SetData(row->playerData ? &*row->playerData : nullptr, row->memberState);
            portrait->SetData(&info);
        }
    }
    if (UISprite* sprite = icon.get()) {
        // An empty icon name hides the sprite, so the icon of the row drawn here before does not
        // remain.
        sprite->gameObject()->SetActive(!row->icon.empty());
        if (!row->icon.empty()) sprite->set_spriteName(row->icon);
    }
    SetText(extraLabel.get(), row->extra);
    if (UILabel* online = onlineLabel.get()) {
        online->gameObject()->SetActive(showType == 1);
        // Any member state other than StatusOnline is shown with the offline text.
        if (showType == 1)
            online->set_text(row->memberState == UIPlayerHeadInfo::StatusOnline
                                 ? TeamManager::TeamText(ETeamStaticStringType::TeamOnline)
                                 : Singleton<StaticStringMgr>::GetInstance()->GetStaticString(EStaticStringType::Team,
                                                                                  OfflineKey));
    }
}

void CTeamTipsItem::OnClickSelectToggle() {
    if (drawing_) return;
    const std::shared_ptr<TeamTipsItemInfo> row = Row();
    const UIToggle* toggle = selectToggle.get();
    if (!row || !toggle) return;
    // The row keeps saying whether it is selected, so a row drawn again (the
    // list reuses rows while scrolling) shows the tick it was given.
    row->selected = toggle->value();
    // Told only after the row is updated, so a redraw set off by this call already reads the new
    // tick.
    Team()->OnSelectTeamTipsPlayer(row, toggle->value());
}

void CTeamTipsItem::OnShowPlayerHeadDialog() {
    const std::shared_ptr<TeamTipsItemInfo> row = Row();
    // The interaction menu needs a player, so a tap on a row without player data does nothing.
    if (!row || !row->playerData) return;
    Singleton<CommonInteractManager>::GetInstance()->ShowPanel(*row->playerData, CommonInteractManager::World);
}

// --- CTeamTipsPanel --------------------------------------------------------------------------

void CTeamTipsPanel::FindParts() {
    // OnStart, OnShow and ResetList all call this, and whichever comes first does the work.
    // Running it twice would add the tab callbacks again.
    if (partsFound_) return;
    partsFound_ = true;
    engine::GameObject* go = gameObject();
    // References that are already set are kept; the path lookup only fills the empty ones.
    if (!nearbyPart) nearbyPart = ObjectCommon::GetChild(go, NearbyPartPath);
    if (!tabGroup) tabGroup = ObjectCommon::GetChildComponent<UITabGroup>(go, TabGroupPath);
    if (!title) title = ObjectCommon::GetChildComponent<UILabel>(go, TitlePath);
    if (!list) list = ObjectCommon::GetChildComponent<UIListView>(go, ListPath);
    if (UIListView* view = list.get()) {
        // The row placed in the layout serves as the template. It is switched off so that it does
        // not appear as an extra line, and a template already set on the list takes precedence.
        if (engine::GameObject* row = ObjectCommon::GetChild(go, RowPath); row && !view->itemTemplate) {
            row->SetActive(false);
            view->itemTemplate = row;
        }
        if (engine::GameObject* rows = ObjectCommon::GetChild(go, RowsPath); rows && !view->itemParent)
            view->itemParent = rows->transform();
    }
    for (std::size_t i = 0; i < TabPaths.size(); ++i)
        if (!tabs[i]) tabs[i] = ObjectCommon::GetChildComponent<UITab>(go, TabPaths[i]);
    // The order must match TabPaths, which follows the manager's child tab index. Index 2, for
    // example, pairs "Tabs/Guild" with OnClickGroupTab.
    void (CTeamTipsPanel::*const tabClicks[])() = {&CTeamTipsPanel::OnClickFriendTab, &CTeamTipsPanel::OnClickHelpTab,
                                                   &CTeamTipsPanel::OnClickGroupTab, &CTeamTipsPanel::OnClickNearByTab};
    // The handler is copied into the callback, since the local array and the loop index are gone
    // when a click arrives.
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (UITab* tab = tabs[i].get())
            kit::EventDelegate::Add(tab->onClick,
                                    kit::EventDelegate::Callback([this, click = tabClicks[i]] { (this->*click)(); }));
    OnClick(go, ApplyPath, [this] { OnClickApplyBtn(); });
    OnClick(go, ClosePath, [this] { OnClosePanel(); });
}

void CTeamTipsPanel::OnStart() { FindParts(); }

// EventTipsList rebuilds the rows from the manager; EventTipsRows only redraws the ones already in
// the list.
void CTeamTipsPanel::OnRegisterEvent() {
    RegisterEvent(2, TeamManager::EventTipsList, ZT_DELEGATE(this, &CTeamTipsPanel::HandleEvent));
    RegisterEvent(2, TeamManager::EventTipsRows, ZT_DELEGATE(this, &CTeamTipsPanel::RefreshRows));
}

void CTeamTipsPanel::OnShow() {
    FindParts();
    if (Singleton<GuildController>::GetInstance()->GetGuild()) GuildMsgHandler::SendGuildMemberRequest();
    TeamManager* team = Team();
    const int tabIndex = team->get_TeamTipsChildTabType();
    // A child tab outside 0 to 3, or one whose object was not found, leaves the tab group
    // untouched.
    if (tabIndex >= 0 && tabIndex < static_cast<int>(tabs.size()))
        if (UITab* tab = tabs[static_cast<std::size_t>(tabIndex)].get(); tab && tabGroup) {
            tabGroup->OnTabClick(tab);
            tab->set_selected(true);
        }
    // The selection is settled before ResetList asks the manager for rows and draws their ticks.
    if (team->get_TeamTipsShowType() == 2) {
        team->InitSelectDungeonList();
    } else {
        // Opening selects nothing: the selection is what confirming sends as
        // team or role ids, and the team's target id is neither.
        team->ClearSelectPlayerList();
    }
    ResetList();
}

void CTeamTipsPanel::HandleEvent(const ClientEvent&) { ResetList(); }

void CTeamTipsPanel::RefreshRows(const ClientEvent&) { ReFreshList(); }

// Title and mode parts are updated even when there is no list view to fill.
void CTeamTipsPanel::ResetList() {
    FindParts();
    TeamManager* team = Team();
    const int showType = team->get_TeamTipsShowType();
    ObjectCommon::SetObjActive(nearbyPart.get(), showType == 0);
    if (UITabGroup* group = tabGroup.get()) group->gameObject()->SetActive(showType == 1);
    const ETeamStaticStringType titleKey = showType == 2   ? ETeamStaticStringType::TeamMatchTargetTitle
                                           : showType == 0 ? ETeamStaticStringType::TeamNearbyTitle
                                                           : ETeamStaticStringType::TeamInviteTitle;
    SetText(title.get(), TeamManager::TeamText(titleKey));
    UIListView* view = list.get();
    if (!view) return;
    // Old items go first, or the new rows would be appended after them.
    view->Clear();
    // Row() unboxes exactly this shared pointer type, so the boxed type here and the one read
    // there have to change together.
    for (const std::shared_ptr<TeamTipsItemInfo>& row : team->GetTeamTipsList())
        view->AddDataItem<CTeamTipsItem>(runtime::Box(row));
    view->ChangeAllItem();
}

// Keeps the data items, so the ticks stored in the rows survive. Before the list has been found
// this does nothing.
void CTeamTipsPanel::ReFreshList() {
    if (UIListView* view = list.get()) view->ChangeAllItem();
}

// The four tab handlers only inform the manager. They refill nothing themselves; ResetList runs
// when EventTipsList arrives.
void CTeamTipsPanel::OnClickNearByTab() { Team()->OnClickNearByTab(); }
void CTeamTipsPanel::OnClickGroupTab() { Team()->OnClickGroupTab(); }
void CTeamTipsPanel::OnClickFriendTab() { Team()->OnClickFriendTab(); }
void CTeamTipsPanel::OnClickHelpTab() { Team()->OnClickHelpTab(); }

void CTeamTipsPanel::OnClickApplyBtn() {
    // Confirms before hiding and, unlike OnClosePanel, does not clear the selection here.
    Team()->OnClickTeamTipsBtn();
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TeamManager::TipsPanelName, false);
}

void CTeamTipsPanel::OnClosePanel() {
    // Closing without confirming drops the ticks, so they are not left in the manager's selection.
    Team()->ClearSelectPlayerList();
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TeamManager::TipsPanelName, false);
}

}  // namespace zt
