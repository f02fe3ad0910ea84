/*
 * Runs the achievement window: tabs on the left and one of three pages, the overview, a milestone
 * page or the filtered list. What to show is kept in AchievementMgr, and ShowSubPanel redraws from
 * its CurrentView. OnStart must have found the widgets before OnShow builds the tabs. On the list
 * page rows change height while they animate, so they raise a shared static flag and Update lays
 * the list out again until no row moves.
 */
#include "features/activities/UIAchievementPanel.h"

#include "config/ConfAchievement.h"
#include "features/activities/AchievementMgr.h"
#include "features/activities/UIAchievementItem.h"
#include "features/activities/UIAchievementT1Item.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UIToggle.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

ZT_SCRIPT(UIAchievementPanel, UIPanelBase) {}

namespace {

AchievementMgr* Manager() { return Singleton<AchievementMgr>::GetInstance(); }
std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Activity, key); }

// One flag shared by the whole process, made on first use. The initialiser also registers, once, a
// reset hook that sets it back to false. The hook calls RepositionFlag itself, so it must run only
// after this initialiser has finished; re-entering a static that is still being initialised is
// undefined.
bool& RepositionFlag() {
    static bool flag = [] {
        engine::StaticState::AddResetHook([] { RepositionFlag() = false; });
        return false;
    }();
    return flag;
}

// Appends the action, so calling it twice for one path gives two handlers on one click.
void OnButton(engine::GameObject* root, const char* path, std::function<void()> action) {
    if (UIButton* button = ObjectCommon::GetChildComponent<UIButton>(root, path))
        button->onClick.emplace_back(kit::EventDelegate::Callback(std::move(action)));
}

}  // namespace

bool UIAchievementPanel::NeedReposition() { return RepositionFlag(); }
// Static, so a row can ask for a new layout without knowing the panel it sits in.
void UIAchievementPanel::SetNeedReposition(bool value) { RepositionFlag() = value; }

void UIAchievementPanel::OnStart() {
    engine::GameObject* root = gameObject();
    overviewSelect_ = ObjectCommon::GetChild(root, OverviewSelectPath);
    table_ = ObjectCommon::GetChildComponent<UITable>(root, TablePath);
    tabTemplate_ = ObjectCommon::GetChild(root, TabTemplatePath);
    // Hidden source for the tabs; InitLeftTabs activates its copies.
    if (tabTemplate_) tabTemplate_->SetActive(false);
    overviewPage_ = ObjectCommon::GetChild(root, OverviewPagePath);
    mileStonePage_ = ObjectCommon::GetChild(root, MileStonePagePath);
    listPage_ = ObjectCommon::GetChild(root, ListPagePath);
    levelItem_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, LevelItemPath);
    totalLabel_ = ObjectCommon::GetChildComponent<UILabel>(root, TotalLabelPath);
    overallBar_ = ObjectCommon::GetChildComponent<UIProgressBar>(root, OverallBarPath);
    barGrid_ = ObjectCommon::GetChildComponent<UIGrid>(root, BarGridPath);
    effect_ = ObjectCommon::GetChildComponent<UIParticleController>(root, EffectPath);
    mileStoneTitle_ = ObjectCommon::GetChildComponent<UILabel>(root, MileStoneTitlePath);
    mileStoneBar_ = ObjectCommon::GetChildComponent<UIProgressBar>(root, MileStoneBarPath);
    mileStoneList_ = ObjectCommon::GetChildUIListView(root, MileStoneListPath);
    achieveList_ = ObjectCommon::GetChildUIListView(root, AchieveListPath);
    allToggle_ = ObjectCommon::GetChildComponent<UIToggle>(root, AllTogglePath);
    notGotToggle_ = ObjectCommon::GetChildComponent<UIToggle>(root, NotGotTogglePath);

    OnButton(root, CloseButtonPath, [this] { OnClickBtnClose(); });
    OnButton(root, OverviewButtonPath, [this] { OnClickBtnOverview(); });
    if (UIItemNormalScr* level = levelItem_.get())
        ZtUIEventListener::Get(level->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickAchieveLevel(); });
    if (UIToggle* toggle = allToggle_.get())
        toggle->onChange.emplace_back(kit::EventDelegate::Callback([this] { OnClickTglAll(); }));
    if (UIToggle* toggle = notGotToggle_.get())
        toggle->onChange.emplace_back(kit::EventDelegate::Callback([this] { OnClickTglNotGot(); }));

    // One copy of the overall bar per first-level node.
    UIGrid* grid = barGrid_.get();
    UIProgressBar* bar = overallBar_.get();
    if (grid && bar)
        if (const auto* firsts = Manager()->ConfAchievement1TypeList()) {
            // FlushOverview pairs bar i with first-level node i, so the copies rely on the config
            // list keeping its order and length. They are made once here and only refilled later.
            for (std::size_t i = 0; i < firsts->size(); ++i) engine::Instantiate(bar->gameObject(), grid->transform())->SetActive(true);
            grid->Reposition();
        }
    // Open and closed rows differ in height, so the list gets each row's size by index instead of
    // a fixed one.
    if (UIListView* list = achieveList_.get()) list->itemSizeDelegate = [this](int index) { return GetItemSize(index); };
}

// PanelFlushEvent redraws the tabs and the current page; TaskChangedEvent refreshes just the
// achievement list, whichever page is showing.
void UIAchievementPanel::OnRegisterEvent() {
    RegisterEvent(2, AchievementMgr::PanelFlushEvent, EventDelegate([this](const ClientEvent&) { ShowSubPanel(); }));
    RegisterEvent(2, AchievementMgr::TaskChangedEvent, EventDelegate([this](const ClientEvent&) { FlushAchiveList(); }));
}

// InitLeftTabs must come first, as FlushLeftTabs walks the tabs it creates.
void UIAchievementPanel::OnShow() {
    InitLeftTabs();
    FlushLeftTabs();
    ShowSubPanel();
}

// Runs on every show, so the old tabs are destroyed first; otherwise reopening the window would
// double them.
void UIAchievementPanel::InitLeftTabs() {
    UITable* table = table_.get();
    if (!table || !tabTemplate_) return;
    ObjectCommon::DestoryChildren(table->gameObject());
    if (const auto* firsts = Manager()->ConfAchievement1TypeList())
        for (const ConfAchievement1Type& type1 : *firsts) {
            engine::GameObject* tab = engine::Instantiate(tabTemplate_.get(), table->transform());
            tab->SetActive(true);
            auto* item = tab->GetComponent<UIAchievementT1Item>();
            if (!item) item = tab->AddComponent<UIAchievementT1Item>();
            // Hands over the address of the manager's own element, not of a loop copy, so it does
            // not dangle when the loop moves on.
            item->Flush(&type1);
        }
    table->Reposition();
}

// Child i belongs to first-level node i. The counter goes up even for a child without a tab
// script, which keeps later tabs paired with the right node, and the loop stops at surplus
// children.
void UIAchievementPanel::FlushLeftTabs() {
    if (engine::GameObject* select = overviewSelect_.get()) select->SetActive(Manager()->CurrentView == 0);
    UITable* table = table_.get();
    const auto* firsts = Manager()->ConfAchievement1TypeList();
    if (!table || !firsts) return;
    std::size_t i = 0;
    for (engine::Transform* child : table->GetChildList()) {
        if (i >= firsts->size()) break;
        if (auto* tab = child->gameObject()->GetComponent<UIAchievementT1Item>()) {
            tab->Flush(&(*firsts)[i]);
            tab->PlayTween();
        }
        ++i;
    }
}

void UIAchievementPanel::ShowSubPanel() {
    FlushLeftTabs();
    engine::GameObject* pages[] = {overviewPage_.get(), mileStonePage_.get(), listPage_.get()};
    // With a page missing nothing is switched, so the cases below can use the pages without
    // testing them again.
    for (engine::GameObject* page : pages)
        if (!page) return;
    // Turning them off first leaves exactly one page on for views 0 to 2, and none for another
    // value.
    for (engine::GameObject* page : pages) page->SetActive(false);
    switch (Manager()->CurrentView) {
        case 2: listPage_->SetActive(true); FlushAchiveList(); break;
        case 1: mileStonePage_->SetActive(true); FlushMileStone(); break;
        case 0: overviewPage_->SetActive(true); FlushOverview(); break;
        default: break;
    }
}

void UIAchievementPanel::FlushOverview() {
    AchievementMgr* mgr = Manager();
    // The effect runs only while the current level has a config row; without one it is stopped.
    if (const ConfAchievementLevel* row = mgr->GetConfAchievementLevelByLevel(mgr->CurrentAchievementLevel)) {
        if (UIItemNormalScr* level = levelItem_.get()) {
            level->SetScrMemberInfo(1, true, row->icon(), false);
            level->SetScrMemberInfo(14, true, row->name(), false);
        }
        if (UIParticleController* effect = effect_.get()) effect->Play();
    } else if (UIParticleController* effect = effect_.get()) {
        effect->Stop();
    }
    if (UILabel* label = totalLabel_.get()) label->set_text(runtime::Format(Text(PointsKey), mgr->CurrentAchievementPoint));
    int total = 0;
    // GetCompleteCount writes total through its reference, so it is called in a statement of its
    // own. As an argument beside total, the order of evaluation would not be fixed and the bar
    // could get 0 as its total.
    const int done = mgr->GetCompleteCount(total);
    AchievementMgr::FlushProgressBar(overallBar_.get(), done, total, Text(OverallCaptionKey));
    UIGrid* grid = barGrid_.get();
    const auto* firsts = mgr->ConfAchievement1TypeList();
    if (!grid || !firsts) return;
    const auto bars = grid->GetChildList();
    // Bounded by the shorter of the two lists, so neither a node without a bar nor a bar without a
    // node is touched.
    for (std::size_t i = 0; i < firsts->size() && i < bars.size(); ++i) {
        int nodeTotal = 0;
        const int nodeDone = mgr->GetCompleteCount(&(*firsts)[i], nodeTotal);
        AchievementMgr::FlushProgressBar(bars[i]->gameObject()->GetComponent<UIProgressBar>(), nodeDone, nodeTotal,
                                         (*firsts)[i].name());
    }
    grid->Reposition();
}

// A null CurrentType1 gives an empty title, and the same null is passed on to the manager for the
// count and the list.
void UIAchievementPanel::FlushMileStone() {
    AchievementMgr* mgr = Manager();
    const ConfAchievement1Type* node = mgr->CurrentType1;
    if (UILabel* title = mileStoneTitle_.get())
        title->set_text(node ? runtime::Format(Text(MileStoneTitleKey), node->name()) : std::string());
    int total = 0;
    const int done = mgr->GetCompleteCount(node, total);
    AchievementMgr::FlushProgressBar(mileStoneBar_.get(), done, total, Text(MileStoneCaptionKey));
    UIListView* list = mileStoneList_.get();
    if (!list) return;
    list->Clear();
    // Rows here get their record as boxed data, because BindMileStone reads it from there and not
    // by index as the list page does.
    for (const AchievementInfoPtr& record : mgr->GetMileStoneListByType1(node))
        list->AddDataItem<UIAchievementItem>(runtime::Box(record));
}

void UIAchievementPanel::FlushAchiveList() {
    AchievementMgr* mgr = Manager();
    // The toggles mirror one setting: with IsShowAll true the first is on and the second off.
    if (UIToggle* toggle = allToggle_.get()) toggle->set_value(mgr->IsShowAll);
    if (UIToggle* toggle = notGotToggle_.get()) toggle->set_value(!mgr->IsShowAll);
    UIListView* list = achieveList_.get();
    if (!list) return;
    list->Clear();
    // Must come before AddItem, whose count and row indices refer to the refreshed list; BindList
    // looks its record up there by index.
    mgr->UpdateFiltedAchiveList();
    list->AddItem<UIAchievementItem>(static_cast<int>(mgr->FiltedAchiveList.size()), false);
    // Rows measure their height while binding, so a layout pass is due afterwards; Update makes
    // it.
    SetNeedReposition(true);
}

// Serves as the list's itemSizeDelegate and gives 0 when there is no list.
int UIAchievementPanel::GetItemSize(int index) const {
    return achieveList_ ? Manager()->GetHeightByIndex(index) : 0;
}

// Works only while the flag is up, and leaves it up if the list is missing. Each pass lays the
// list out anew, so the rows below an opening one move along with it.
void UIAchievementPanel::Update() {
    UIListView* list = achieveList_.get();
    if (!NeedReposition() || !list) return;
    bool moving = false;
    for (UIAchievementItem* row : list->GetInstanceList<UIAchievementItem>())
        if (row && row->isAnimating()) moving = true;
    // The flag drops once no row moves, but the layout below still runs in that same frame. That
    // last pass is needed: a row's finish callback clears isAnimating and stores the final height
    // together, so the list may not have been laid out with that height yet.
    if (!moving) SetNeedReposition(false);
    list->RepositionAll();
}

void UIAchievementPanel::OnClickBtnClose() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(AchievementMgr::PanelName, false); }
// Goes through the manager, which holds the current view; view 0 is the overview.
void UIAchievementPanel::OnClickBtnOverview() { Manager()->ShowPanel(0, 0, false); }
// Passes no arguments, so the level window falls back to its level list.
void UIAchievementPanel::OnClickAchieveLevel() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(AchievementMgr::LevelPanelName, true); }

// Both toggle handlers write the one IsShowAll and then rebuild the list from it.
void UIAchievementPanel::OnClickTglAll() {
    if (UIToggle* toggle = allToggle_.get()) Manager()->IsShowAll = toggle->value();
    FlushAchiveList();
}

// This toggle being on means IsShowAll is false, hence the negation.
void UIAchievementPanel::OnClickTglNotGot() {
    if (UIToggle* toggle = notGotToggle_.get()) Manager()->IsShowAll = !toggle->value();
    FlushAchiveList();
}

}  // namespace zt
