/*
 * Fills the level window with either the achievement levels or the stages of one milestone chain,
 * and answers row clicks with a tips box. OnStart finds the widgets; OnShow takes the mode from
 * the panel arguments and Flush rebuilds the list for it. Rows do not call the panel: they push
 * LevelTipsEvent with their data and the clicked object, and OnAchievementLevelTips places and
 * fills the box. Which type that data has follows from the manager's CurrentView, so the view and
 * the mode have to go together.
 */
#include "features/activities/UIAchievementLevelPanel.h"

#include "config/ConfAchievement.h"
#include "config/ConfTaskInfo.h"
#include "core/ClientEventManager.h"
#include "features/activities/AchievementMgr.h"
#include "features/activities/UIAchievementItem.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIAchievementLevelItem, UIListItem) {}
ZT_SCRIPT(UIAchievementLevelPanel, UIPanelBase) {}

namespace {

AchievementMgr* Manager() { return Singleton<AchievementMgr>::GetInstance(); }
std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Activity, key); }

// Assigning onClick replaces the former handler. A missing object is ignored, so callers can pass
// a lookup result directly.
void OnTap(engine::GameObject* go, std::function<void(engine::GameObject*)> action) {
    if (go) ZtUIEventListener::Get(go)->onClick = ZtUIEventListener::VoidDelegate(std::move(action));
}

}  // namespace

void UIAchievementLevelItem::Awake() {
    slot_ = GetComponent<UIItemNormalScr>();
    if (!slot_) slot_ = gameObject()->AddComponent<UIItemNormalScr>();
    OnTap(gameObject(), [this](engine::GameObject* go) { OnClickSelf(go); });
}

// The boxed value is itself a pointer, so Get yields a pointer to it that is dereferenced once
// more for the config row. Without data row_ becomes null and the row's elements stay untouched.
void UIAchievementLevelItem::OnInitItem() {
    const ConfAchievementLevel* const* data = get_data().Get<const ConfAchievementLevel*>();
    row_ = data ? *data : nullptr;
    UIItemNormalScr* slot = slot_.get();
    if (!row_ || !slot) return;
    const bool grey = !Manager()->IsCurrentGEAchievementLevel(row_);
    slot->SetScrMemberInfo(1, true, row_->icon(), grey);
    slot->SetScrMemberInfo(23, true, row_->icon_bg(), grey);
    slot->SetScrMemberInfo(14, true, row_->name(), false);
    slot->SetScrMemberInfo(7, true, runtime::Format(Text(PointsKey), row_->min_point()), false);
}

// The config pointer goes out as parameter 0 and the clicked object as parameter 1, the positions
// the panel reads them from.
void UIAchievementLevelItem::OnClickSelf(engine::GameObject* clicked) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AchievementMgr::LevelTipsEvent, true, 0.0f, row_, clicked);
}

void UIAchievementLevelPanel::OnStart() {
    engine::GameObject* root = gameObject();
    title_ = ObjectCommon::GetChildComponent<UILabel>(root, TitlePath);
    subTitle_ = ObjectCommon::GetChildComponent<UILabel>(root, SubTitlePath);
    share_ = ObjectCommon::GetChildComponent<UIButton>(root, ShareButtonPath);
    list_ = ObjectCommon::GetChildUIListView(root, ListPath);
    tips_ = ObjectCommon::GetChild(root, TipsPath);
    tipsItem_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, TipsItemPath);
    OnTap(ObjectCommon::GetChild(root, CloseSpritePath), [](engine::GameObject*) {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(AchievementMgr::LevelPanelName, false);
    });
    OnTap(ObjectCommon::GetChild(root, TipsBackPath), [this](engine::GameObject*) { OnClickTipsBlack(); });
}

void UIAchievementLevelPanel::OnRegisterEvent() {
    RegisterEvent(2, AchievementMgr::LevelTipsEvent, EventDelegate([this](const ClientEvent& e) { OnAchievementLevelTips(e); }));
}

// Arguments are optional: opened without them, as from the achievement panel's level slot, the
// window shows the level list. A milestone click passes 1 and the record, which FlushStone reads
// from args[1].
void UIAchievementLevelPanel::OnShow() {
    const int* mode = args.empty() ? nullptr : args[0].Get<int>();
    mode_ = mode ? *mode : LevelList;
    Flush();
}

void UIAchievementLevelPanel::Flush() {
    if (mode_ == LevelList)
        FlushLevel();
    else if (mode_ == MileStone)
        FlushStone();
}

void UIAchievementLevelPanel::FlushLevel() {
    if (UILabel* title = title_.get()) title->set_text(Text(LevelTitleKey));
    if (UILabel* subTitle = subTitle_.get()) subTitle->set_text(Text(LevelSubTitleKey));
    if (UIButton* share = share_.get()) share->gameObject()->SetActive(false);
    UIListView* list = list_.get();
    if (!list) return;
    list->Clear();
    // The loop takes each row by reference because its address goes into the list; a copy would
    // leave the items pointing at a dead local. The manager's table has to outlive the items.
    if (const auto* levels = Manager()->ConfAchievementLevelList())
        for (const ConfAchievementLevel& row : *levels) list->AddDataItem<UIAchievementLevelItem>(runtime::Box(&row));
}

// Returns before touching a label if the record or its config is missing. Any stage of a chain
// will do as the argument, since the list is built from its mile_stone id.
void UIAchievementLevelPanel::FlushStone() {
    const AchievementInfoPtr* arg = args.size() > 1 ? args[1].Get<AchievementInfoPtr>() : nullptr;
    const AchievementInfoPtr record = arg ? *arg : nullptr;
    const ConfAchievementInfo* row = record ? record->AchievementInfoConf() : nullptr;
    if (!row) return;
    if (UILabel* title = title_.get()) title->set_text(row->name());
    if (UILabel* subTitle = subTitle_.get()) subTitle->set_text(Text(StoneSubTitleKey));
    if (UIButton* share = share_.get()) share->gameObject()->SetActive(true);
    UIListView* list = list_.get();
    if (!list) return;
    list->Clear();
    // These rows bind through BindMileStone only while CurrentView is 1, and they unbox the
    // AchievementInfoPtr given here.
    for (const AchievementInfoPtr& stage : Manager()->GetMileStoneListByStoneId(row->mile_stone()))
        list->AddDataItem<UIAchievementItem>(runtime::Box(stage));
}

void UIAchievementLevelPanel::OnAchievementLevelTips(const ClientEvent& event) {
    engine::GameObject* tips = tips_.get();
    if (!tips) return;
    tips->SetActive(true);
    engine::GameObject* clicked = nullptr;
    if (event.GetParameter(1, clicked) && clicked) {
        const engine::Vector3 at = clicked->transform()->position();
        // The box opens toward the middle: with the panel at x 0, a row at 0.5 puts it at 0.5 -
        // 0.8 = -0.3, and a row at -0.5 puts it at 0.3. A row exactly at the middle counts as
        // left.
        const bool rightHalf = at.x > transform()->position().x;
        tips->transform()->SetPosition(at + engine::Vector3(rightHalf ? -TipsOffset : TipsOffset, 0.0f, 0.0f));
    }
    UIItemNormalScr* slot = tipsItem_.get();
    if (!slot) return;
    AchievementMgr* mgr = Manager();
    // CurrentView tells what parameter 0 holds, an achievement record in view 1 or a level config
    // pointer in view 0, so each branch asks for its own type and gives up if it is absent.
    if (mgr->CurrentView == 1) {
        AchievementInfoPtr record;
        if (!event.GetParameter(0, record) || !record || !record->AchievementInfoConf()) return;
        slot->SetScrMemberInfo(14, true, record->AchievementInfoConf()->name(), false);
        // Reached means committed here: a complete record that is not yet committed gets the
        // NotReachedKey text.
        const bool reached = record->IsCommited();
        slot->SetScrMemberInfo(6, true, Text(reached ? ReachedKey : NotReachedKey), !reached);
        const ConfTaskInfo* task = record->TaskInfoConfig();
        if (!task || !task->base_property()) return;
        slot->SetScrMemberInfo(13, true, task->base_property()->task_desc(), false);
    } else if (mgr->CurrentView == 0) {
        const ConfAchievementLevel* row = nullptr;
        if (!event.GetParameter(0, row) || !row) return;
        slot->SetScrMemberInfo(14, true, row->name(), false);
        // The same test decides the grey icons in the level list, so box and row agree.
        const bool reached = mgr->IsCurrentGEAchievementLevel(row);
        slot->SetScrMemberInfo(6, true, Text(reached ? ReachedKey : NotReachedKey), !reached);
        slot->SetScrMemberInfo(13, true, row->desc(), false);
    }
}

// Hides the box without clearing it; the next tips event shows it again.
void UIAchievementLevelPanel::OnClickTipsBlack() {
    if (engine::GameObject* tips = tips_.get()) tips->SetActive(false);
}

}  // namespace zt
