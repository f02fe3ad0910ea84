/*
 * Runs the new-server window: tabs with foldable sub-tabs on the left, and the page of the chosen
 * tab on the right. Tabs and sub-tabs are clones of hidden templates, filled from config rows. The
 * selection is kept in NewServerMgr, not in the window: a tap reports the tab there, and data
 * events make the panel read the current tab back and show the matching page. Ranks appear in a
 * separate panel, which this window opens and closes. Tabs and sub-tabs each listen for red-point
 * changes from Awake until OnDestroy.
 */
#include "features/activities/UINewServer_panel.h"

#include "config/ConfNewServer.h"
#include "features/activities/AwardMgr.h"
#include "features/activities/NewServerMgr.h"
#include "features/activities/UINSRankListPanel.h"
#include "features/activities/UISevenDay.h"
#include "features/activities/UIsevendayTask.h"
#include "features/items/CCurrencyTopPanel.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UIToggle.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UINewServer_panel, UIPanelBase) {}
ZT_SCRIPT(NewServerTagItem, engine::MonoBehaviour) {}
ZT_SCRIPT(NewServerSubTagItem, engine::MonoBehaviour) {}

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
NewServerMgr* Manager() { return Singleton<NewServerMgr>::GetInstance(); }
ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }
// Ignores a missing button. The action is added to the button's handlers, so attach it once per
// button, as the Awake methods do.
void OnClick(UIButton* button, std::function<void()> action) {
    if (button) kit::EventDelegate::Add(button->onClick, kit::EventDelegate::Callback(std::move(action)));
}
void ShowRankPanel(bool show) {
    // Acts when the visibility really differs. SetObjActive runs on each refresh, and without the
    // comparison every one of them would show the open rank panel again.
    if (Ui()->IsPanelVisible(UINSRankListPanel::PanelName) != show) Ui()->ShowPanel(UINSRankListPanel::PanelName, show);
}
// Children leave the table before they go, so its next layout skips them.
void DestroyChildren(engine::Component* parent) {
    // Works on its own list of the children, because SetParent takes each child out of the
    // parent's list during the loop. The parent must not be null.
    std::vector<engine::Transform*> children = parent->transform()->children();
    for (engine::Transform* child : children) {
        child->SetParent(nullptr);
        engine::Object::Destroy(child->gameObject());
    }
}
}  // namespace

// --- sub-tab row -----------------------------------------------------------------------------

void NewServerSubTagItem::Awake() {
    // Resets the type and blanks the label, so it has to run before Init fills them.
    btnType = NewServerMgr::TabNone;
    engine::GameObject* root = gameObject();
    label = ObjectCommon::GetChildComponent<UILabel>(root, "Label");
    if (label) label->set_text("");
    selectSprite = ObjectCommon::GetChildComponent<UISprite>(root, "Select");
    button = root->GetComponent<UIButton>();
    OnClick(button, [this] { OnChildItemButtonClick(); });
    redPoint = ObjectCommon::GetChild(root, "RedPoint");
    if (redPoint) redPoint->SetActive(false);
    Events()->RegisterEvent(NewServerMgr::RedPointEvent, ZT_DELEGATE(this, &NewServerSubTagItem::ShowReminder));
}

void NewServerSubTagItem::OnDestroy() {
    label = nullptr;
    selectSprite = nullptr;
    button = nullptr;
    redPoint = nullptr;
    btnType = NewServerMgr::TabNone;
    rankType = 0;
    // Pairs with the registration in Awake. Without it the event manager would keep a delegate to
    // a destroyed row.
    Events()->UnRegisterEvent(NewServerMgr::RedPointEvent, ZT_DELEGATE(this, &NewServerSubTagItem::ShowReminder));
}

// ShowReminder comes last because it looks up the red point by the rankType set just above.
// Without a config row the type is 0 and the label keeps its text.
void NewServerSubTagItem::Init(std::int32_t kind, const ConfNewServerDetailItem* row, ClickCallback callback) {
    if (label && row) label->set_text(row->tab());
    btnType = kind;
    onClick = std::move(callback);
    item = row;
    rankType = row ? row->item_type() : 0;
    ShowReminder(ClientEvent());
}

void NewServerSubTagItem::ShowReminder(const ClientEvent&) { SetRedReminder(Manager()->IsShowRankItemRedReminder(rankType)); }

// Switching off just removes the highlight. Switching on also makes this tab and rank kind the
// current ones in the manager, so a caller must not select a row merely for show. The red point is
// cleared after that call, so it ends up hidden.
void NewServerSubTagItem::Select(bool on) {
    if (selectSprite) selectSprite->gameObject()->SetActive(on);
    if (on && item) {
        Manager()->OnClickLeftTab(btnType, item->item_type());
        SetRedReminder(false);
    }
}

void NewServerSubTagItem::SetRedReminder(bool show) {
    if (redPoint && redPoint->activeSelf() != show) redPoint->SetActive(show);
}

// Does not select itself but passes the tap to the owning tab, which checks whether the rank kind
// is open and deselects the other rows.
void NewServerSubTagItem::OnChildItemButtonClick() {
    if (onClick) onClick(this);
}

// --- tab row ---------------------------------------------------------------------------------

void NewServerTagItem::Awake() {
    engine::GameObject* root = gameObject();
    label = ObjectCommon::GetChildComponent<UILabel>(root, "Label");
    button = root->GetComponent<UIButton>();
    toggle = root->GetComponent<UIToggle>();
    redPoint = ObjectCommon::GetChild(root, "RedPoint");
    subGrid = ObjectCommon::GetChildComponent<UIGrid>(root, "SubGrid");
    // Sits on the same object as the grid, so scaling it folds and unfolds all sub-tabs together.
    tween = ObjectCommon::GetChildComponent<TweenScale>(root, "SubGrid");
    subTemplate = ObjectCommon::GetChild(root, "SubTemplate");
    if (subTemplate && !subTemplate->GetComponent<NewServerSubTagItem>()) {
        // Switched off before the component is added, since the template itself is not meant to
        // act as a row.
        subTemplate->SetActive(false);
        subTemplate->AddComponent<NewServerSubTagItem>();
    }
    OnClick(button, [this] { ClickMe(); });
    if (toggle) kit::EventDelegate::Add(toggle->onChange, kit::EventDelegate::Callback([this] { OnToggleChange(); }));
    Events()->RegisterEvent(NewServerMgr::RedPointEvent, ZT_DELEGATE(this, &NewServerTagItem::ShowReminder));
}

// The sub-row pointers are dropped without deleting anything, as they refer to components on child
// objects. The event registration made in Awake is taken back here too.
void NewServerTagItem::OnDestroy() {
    label = nullptr;
    button = nullptr;
    toggle = nullptr;
    redPoint = nullptr;
    subGrid = nullptr;
    tween = nullptr;
    subTemplate = nullptr;
    detail = nullptr;
    firstSubRow = selectedSubRow = nullptr;
    subRows.clear();
    Events()->UnRegisterEvent(NewServerMgr::RedPointEvent, ZT_DELEGATE(this, &NewServerTagItem::ShowReminder));
}

// Worked out from the config text at each call, so it follows `detail` and gives TabNone when
// there is none.
std::int32_t NewServerTagItem::kind() const {
    return detail ? NewServerMgr::GetBtnTypeFromString(detail->btn_type()) : NewServerMgr::TabNone;
}

void NewServerTagItem::OnInitItem(const ConfNewServerDetail* row) {
    detail = row;
    if (!row) return;
    // If this fires OnToggleChange at once, firstSubRow is still null on a fresh row and nothing
    // is selected yet; InitSubItem below makes the selection for the current tab.
    if (kind() == Manager()->curTabType() && toggle) toggle->set_value(true);
    if (label) label->set_text(row->tab());
    ShowReminder(ClientEvent());
    InitSubItem();
}

// Each tab kind has its own source for the red point, and a kind not listed shows none. Before a
// config row is set the point is left alone.
void NewServerTagItem::ShowReminder(const ClientEvent&) {
    if (!detail) return;
    bool show = false;
    switch (kind()) {
        case NewServerMgr::TabSevendayTask: show = Manager()->IsShowSevenDayTaskRedReminder(); break;
        case NewServerMgr::TabRankList: show = Manager()->IsShowInRankListRedReminder(); break;
        case NewServerMgr::TabSevenday: show = Singleton<AwardMgr>::GetInstance()->IsShowSevenDayReminder(); break;
        default: break;
    }
    if (redPoint) redPoint->SetActive(show);
}

void NewServerTagItem::InitSubItem() {
    if (!subGrid || !subTemplate || !detail) return;
    // Removes the copies of an earlier call, so that filling the tab again does not double them.
    DestroyChildren(subGrid);
    if (detail->detail_items().empty()) return;
    subRows.clear();
    firstSubRow = nullptr;
    const auto ordered = Manager()->CompareDetailItem(detail->detail_items());
    for (std::size_t k = 0; k < ordered.size(); ++k) {
        engine::GameObject* copy = ObjectCommon::Instantiate(subTemplate, subGrid->gameObject());
        copy->SetName(std::to_string(k));
        // Activated before Init, because the row's Awake resets its type and label. If it ran
        // after Init, it would wipe what Init had set.
        copy->SetActive(true);
        auto* row = copy->GetComponent<NewServerSubTagItem>();
        // The callback leads every tap back to this tab, the one place that knows all sibling
        // rows.
        row->Init(kind(), ordered[k], [this](NewServerSubTagItem* clicked) { ChangeChildItem(clicked); });
        subRows.push_back(row);
    }
    if (!subRows.empty()) firstSubRow = subRows.front();
    // Just the current tab selects its first sub-row. Selecting reports to the manager, so doing
    // it for each tab would change the current tab while the list is being built.
    if (kind() == Manager()->curTabType()) ChangeChildItem(firstSubRow);
    subGrid->Reposition();
}

// Null is accepted and does nothing. For a rank kind that is not open yet, a message names its
// opening day and the earlier selection stays.
void NewServerTagItem::ChangeChildItem(NewServerSubTagItem* subRow) {
    if (!subRow) return;
    NewServerMgr* manager = Manager();
    if (!manager->IsRankInfoOpen(subRow->rankType)) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NotOpenCode, manager->GetRankOpenDay(subRow->rankType));
        return;
    }
    selectedSubRow = subRow;
    // Passes over all rows so that one highlight remains. Tapping the second of three gives off,
    // on, off, and the manager is told once.
    for (NewServerSubTagItem* row : subRows)
        if (row) row->Select(row == subRow);
}

void NewServerTagItem::PlayTween() {
    if (!tween) return;
    // The current height decides the direction, not a stored flag, so a tap during the animation
    // works too: at a y scale of 0.2 it unfolds, at 0.5 or more it folds.
    if (tween->transform()->localScale().y < 0.5f)
        tween->PlayForward();
    else
        tween->PlayReverse();
}

// Folding happens for every kind, so a tap on the rank-list tab still opens or closes its
// sub-tabs.
void NewServerTagItem::ClickMe() {
    // The rank-list tab selects nothing itself: its rank kinds do.
    if (detail && kind() != NewServerMgr::TabRankList) Manager()->OnClickLeftTab(kind(), 0);
    PlayTween();
}

// Switching on selects the first sub-row and unfolds. For a tab without sub-rows that selection
// does nothing, and ClickMe reports the tab instead. Switching off folds the list and leaves the
// manager's selection alone.
void NewServerTagItem::OnToggleChange() {
    if (!toggle) return;
    if (!toggle->value()) {
        if (tween) tween->PlayReverse();
        ChangeChildItem(nullptr);
    } else {
        ChangeChildItem(firstSubRow);
        if (tween) tween->PlayForward();
    }
}

// --- panel -----------------------------------------------------------------------------------

void UINewServer_panel::Initialization() {
    engine::GameObject* root = gameObject();
    closeButton = ObjectCommon::GetChildComponent<UIButton>(root, "Close");
    OnClick(closeButton, [this] { ClickClose(); });
    currency = ObjectCommon::GetChild(root, "Currency");
    if (currency) ObjectCommon::GetComponentAddIfNotExist<CCurrencyTopPanel>(currency);
    tabTable = ObjectCommon::GetChildComponent<UITable>(root, "Tabs");
    tabTemplate = ObjectCommon::GetChild(root, "TabTemplate");
    if (tabTemplate) {
        // The hidden template gets its row component here, so each copy made in BuildRows already
        // carries one.
        tabTemplate->SetActive(false);
        ObjectCommon::GetComponentAddIfNotExist<NewServerTagItem>(tabTemplate);
    }
    taskPage = ObjectCommon::GetChild(root, "TaskPage");
    awardPage = ObjectCommon::GetChild(root, "AwardPage");
    // Both pages stay hidden until a refresh knows the current tab and picks one.
    if (taskPage) taskPage->SetActive(false);
    if (awardPage) awardPage->SetActive(false);
}

void UINewServer_panel::OnShow() {
    std::int32_t btnType = NewServerMgr::TabNone;
    // The opener may pass the wanted tab kind as the first argument. With no argument, or one that
    // is not an int, it stays TabNone.
    if (!args.empty())
        if (const int* requested = args[0].Get<int>()) btnType = *requested;
    ShowLeftList(btnType);
}

void UINewServer_panel::OnRegisterEvent() {
    RegisterEvent(2, NewServerMgr::SevendayDataEvent, ZT_DELEGATE(this, &UINewServer_panel::OnRefreshRightContent));
    RegisterEvent(2, AwardMgr::SevenDayEvent, ZT_DELEGATE(this, &UINewServer_panel::OnRefreshRightContent));
    RegisterEvent(2, NewServerMgr::RankClosedEvent, ZT_DELEGATE(this, &UINewServer_panel::FreshLeftList));
}

// Checks rows and table before destroying anything, so on false the old tabs are still there.
bool UINewServer_panel::BuildRows(std::int32_t btnType) {
    const auto rows = Manager()->OnGetShowLeftList(btnType);
    if (!rows || !tabTable) return false;
    DestroyChildren(tabTable);
    for (std::size_t k = 0; k < rows->size(); ++k) {
        // Null rows are skipped but still use up a number: if the middle one of three is null, the
        // copies are named "0" and "2".
        if (!(*rows)[k] || !tabTemplate) continue;
        engine::GameObject* copy = ObjectCommon::Instantiate(tabTemplate, tabTable->gameObject());
        copy->SetName(std::to_string(k));
        // Activated first so that Awake has found the label, grid and sub-tab template which
        // OnInitItem goes on to use.
        copy->SetActive(true);
        copy->GetComponent<NewServerTagItem>()->OnInitItem((*rows)[k]);
    }
    return true;
}

void UINewServer_panel::ShowLeftList(std::int32_t btnType) {
    if (!BuildRows(btnType)) return;
    tabTable->repositionNow = true;
    // Asks for the data after the tabs stand. The right side is filled by OnRefreshRightContent
    // when the data events come in.
    Manager()->SendMsgGetData(true);
}

void UINewServer_panel::FreshLeftList(const ClientEvent&) { BuildRows(NewServerMgr::TabNone); }

// Goes by the manager's current tab, not by which event arrived, so seven-day data that comes in
// while the rank tab is open does not bring up its page. The page is activated before its view is
// filled.
void UINewServer_panel::OnRefreshRightContent(const ClientEvent&) {
    switch (Manager()->curTabType()) {
        case NewServerMgr::TabSevendayTask:
            SetObjActive(taskPage);
            OnGetSevendayTaskData();
            break;
        case NewServerMgr::TabSevenday:
            SetObjActive(awardPage);
            OnAwardSevenDayData();
            break;
        case NewServerMgr::TabRankList: SetObjActive(nullptr); break;
        default: break;
    }
}

// Shows the given page and hides the other; null hides both, as the rank tab needs. The rank panel
// follows the manager's current tab and not `page`, so the two have to agree, as they do in
// OnRefreshRightContent.
void UINewServer_panel::SetObjActive(engine::GameObject* page) {
    if (taskPage) taskPage->SetActive(taskPage == page);
    if (awardPage) awardPage->SetActive(awardPage == page);
    switch (Manager()->curTabType()) {
        case NewServerMgr::TabSevendayTask:
        case NewServerMgr::TabSevenday: ShowRankPanel(false); break;
        case NewServerMgr::TabRankList: ShowRankPanel(true); break;
        default: break;
    }
}

void UINewServer_panel::OnGetSevendayTaskData() {
    if (!taskPage) return;
    // The view is added on first use and then kept, while Init runs on each refresh to redraw it.
    if (!taskPageView) taskPageView = ObjectCommon::GetComponentAddIfNotExist<UIsevendayTask>(taskPage);
    taskPageView->Init();
}

void UINewServer_panel::OnAwardSevenDayData() {
    if (!awardPage) return;
    // Handled like the task page: one view for the panel's lifetime, filled anew each time.
    if (!awardPageView) awardPageView = ObjectCommon::GetComponentAddIfNotExist<UISevenDay>(awardPage);
    awardPageView->Init();
}

void UINewServer_panel::ClickClose() {
    Ui()->ShowPanel(PanelName, false);
    // The rank list is a panel of its own and would stay on screen after this window has closed.
    ShowRankPanel(false);
}

// Reads the table's present children instead of a stored list. DestroyChildren detaches old rows
// at once, so after a rebuild they do not turn up here even if their destruction is still pending.
std::vector<NewServerTagItem*> UINewServer_panel::TabRows() const {
    std::vector<NewServerTagItem*> rows;
    if (!tabTable) return rows;
    for (engine::Transform* child : tabTable->transform()->children())
        if (auto* row = child->gameObject()->GetComponent<NewServerTagItem>()) rows.push_back(row);
    return rows;
}

}  // namespace zt
