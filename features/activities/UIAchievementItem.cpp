/*
 * Fills one list row from an achievement record and grows or shrinks it with scale tweens. Awake
 * looks up the widgets, then OnInitItem binds the row by the manager's CurrentView: by index into
 * the filtered list in view 2, or from the row's own boxed data in view 1. A click in view 2
 * stores the record as the manager's current one and pushes SelectEvent, on which the other rows
 * collapse while the clicked one toggles. While a tween runs, Update keeps writing the measured
 * height into the record, and the panel's static reposition flag asks for a new layout of the
 * list.
 */
#include "features/activities/UIAchievementItem.h"

#include "config/ConfAchievement.h"
#include "config/ConfTaskInfo.h"
#include "core/ClientEventManager.h"
#include "features/activities/AchievementMgr.h"
#include "features/activities/UIAchievementPanel.h"
#include "features/chat/NewChatManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIAchievementItem, UIListItem) {}

namespace {

AchievementMgr* Manager() { return Singleton<AchievementMgr>::GetInstance(); }
// Keys are looked up in the Activity group, so the header's Achievement_ texts have to live there.
std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Activity, key); }

TweenScale* ScaleTween(engine::GameObject* root, const char* path) {
    return ObjectCommon::GetChildComponent<TweenScale>(root, path);
}

// Adds to the button's handler list instead of replacing it, so a second call for the same path
// would run both actions on one click. A path without a button is skipped without notice.
void OnClick(engine::GameObject* root, const char* path, std::function<void()> action) {
    if (UIButton* button = ObjectCommon::GetChildComponent<UIButton>(root, path))
        button->onClick.emplace_back(kit::EventDelegate::Callback(std::move(action)));
}

// Conditions in rows of four: one row of them expands to the bar.
int ConditionRows(const AchievementInfo& record) { return record.TaskConditionCount() / 4 + 1; }

}  // namespace

// A lookup may come back empty when the prefab lacks a path, so the methods below test the widgets
// they need and return early.
void UIAchievementItem::Awake() {
    engine::GameObject* root = gameObject();
    mainTween_ = ScaleTween(root, BackgroundPath);
    background_ = ObjectCommon::GetChildComponent<UISprite>(root, BackgroundPath);
    progressTween_ = ScaleTween(root, ProgressBlockPath);
    compositionTween_ = ScaleTween(root, CompositionPath);
    bar_ = ObjectCommon::GetChildComponent<UIProgressBar>(root, ProgressBarPath);
    compositionGrid_ = ObjectCommon::GetChildComponent<UIGrid>(root, CompositionGridPath);
    compositionTemplate_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, CompositionTemplatePath);
    // Templates stay hidden and serve as a source for Instantiate; copies inherit the inactive
    // state, which is why FlushGridAch and FlushRewards switch each copy on.
    if (compositionTemplate_) compositionTemplate_->gameObject()->SetActive(false);
    rewardGrid_ = ObjectCommon::GetChildComponent<UIGrid>(root, RewardGridPath);
    rewardTemplate_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, RewardTemplatePath);
    if (rewardTemplate_) rewardTemplate_->gameObject()->SetActive(false);
    mileStoneMark_ = ObjectCommon::GetChild(root, MileStoneMarkPath);
    claimed_ = ObjectCommon::GetChild(root, ClaimedPath);
    claimable_ = ObjectCommon::GetChild(root, ClaimablePath);
    takeButton_ = ObjectCommon::GetChildComponent<UIButton>(root, TakeButtonPath);
    shareButton_ = ObjectCommon::GetChildComponent<UIButton>(root, ShareButtonPath);
    // Texts and icons are written through this component by element number, so it is added when
    // the row's object has none.
    slot_ = GetComponent<UIItemNormalScr>();
    if (!slot_) slot_ = root->AddComponent<UIItemNormalScr>();
    // The final height is measured too: the tween may end after this row's update.
    if (TweenScale* main = mainTween_.get()) main->SetOnFinished([this] {
        // Cleared first, so Update stops measuring and the panel's Update no longer counts this
        // row as moving; the call below then stores the height the row ends with.
        animating_ = false;
        GetWidthOrHeight();
    });
    // A new row starts collapsed, matching expanded_ being false. The finish callback is already
    // in place, so the height is also measured when this first reverse run ends.
    for (TweenScale* tween : {mainTween_.get(), progressTween_.get(), compositionTween_.get()})
        if (tween) tween->PlayReverse();
    // The listener's onClick is assigned, which replaces an earlier handler, unlike the buttons'
    // lists below.
    if (engine::GameObject* click = ObjectCommon::GetChild(root, ClickPath))
        ZtUIEventListener::Get(click)->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject* go) { OnClickSelf(go); });
    OnClick(root, TakeButtonPath, [this] { OnClickBtnTake(); });
    OnClick(root, ShareButtonPath, [this] { OnClickBtnShare(); });
    // A row grows in place: the list must see its new record in the same frame.
    refreshAtOnce = true;
    // Rows hear of a selection through this event, not from each other: OnSelectEvent runs
    // FlushSelect, which compares the row's record with the manager's current one.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        AchievementMgr::SelectEvent, ZT_DELEGATE(this, &UIAchievementItem::OnSelectEvent));
}

// The background's scale changes from frame to frame during a tween, so the height is taken again
// on every update until the finish callback clears animating_. The returned value is dropped; what
// counts is the Height stored in the record.
void UIAchievementItem::Update() {
    UIListItem::Update();
    if (animating_) GetWidthOrHeight();
}

// The same row class serves the panel's pages and the level window, so CurrentView must already be
// set when a row is bound. In view 0 nothing is bound here.
void UIAchievementItem::OnInitItem() {
    if (Manager()->CurrentView == 2)
        BindList();
    else if (Manager()->CurrentView == 1)
        BindMileStone();
}

// The row has only its index, so the filtered list must match the count given to the list view;
// FlushAchiveList rebuilds it before adding rows. An index outside the list, or a record without
// its config rows, returns before record_ changes. record_ is set ahead of the Flush methods
// because they read it, and the height is measured last.
void UIAchievementItem::BindList() {
    const auto& list = Manager()->FiltedAchiveList;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    AchievementInfoPtr record = list[static_cast<std::size_t>(index)];
    if (!record || !record->AchievementInfoConf() || !record->TaskInfoConfig()) return;
    record_ = record;
    const ConfAchievementInfo* row = record->AchievementInfoConf();
    if (UIItemNormalScr* slot = slot_.get()) {
        slot->SetScrMemberInfo(1, true, row->icon(), false);
        slot->SetScrMemberInfo(14, true, record->Name, false);
        slot->SetScrMemberInfo(2, true, record->ClassSprName(), false);
        if (engine::GameObject* mark = mileStoneMark_.get()) {
            // Goes off and on again even for a mark already showing, so a milestone record's mark
            // is activated afresh on each bind.
            mark->SetActive(false);
            mark->SetActive(record->IsMileStone);
        }
        FlushTimeOrProgress();
        FlushDesc();
        if (TaskInfoPtr task = record->Task())
            slot->SetScrMemberInfo(4, true, runtime::Format(Text(LevelKey), task->level()), false);
        slot->SetScrMemberInfo(19, true, std::to_string(row->drop_point()), false);
        FlushSelect();
    }
    // These stand outside the slot check since they use their own widgets and not slot_.
    FlushBtnTake();
    FlushRewards();
    GetWidthOrHeight();
}

// The record comes from the data the list was given, so the type asked for here has to match the
// AchievementInfoPtr the panels box. Without data record_ becomes null, and later clicks on the
// row do nothing.
void UIAchievementItem::BindMileStone() {
    const AchievementInfoPtr* data = get_data().Get<AchievementInfoPtr>();
    record_ = data ? *data : nullptr;
    if (!record_) return;
    const ConfAchievementInfo* row = record_->AchievementInfoConf();
    UIItemNormalScr* slot = slot_.get();
    if (!row || !record_->TaskInfoConfig() || !slot) return;
    // Icon and background stay grey until the stage is complete or committed.
    const bool grey = !record_->IsCompleteOrCommited();
    slot->SetScrMemberInfo(1, true, row->mile_stone_icon(), grey);
    slot->SetScrMemberInfo(23, true, row->mile_stone_bg(), grey);
    slot->SetScrMemberInfo(14, true, row->name(), false);
    slot->SetScrMemberInfo(7, true, runtime::Format(Text(LevelKey), row->lv()), false);
}

// Element 7 holds the finish time once the record is complete or committed, and the progress pair
// until then. Milestone rows use the same element for the level instead.
void UIAchievementItem::FlushTimeOrProgress() {
    UIItemNormalScr* slot = slot_.get();
    if (!slot || !record_) return;
    if (record_->IsCompleteOrCommited()) {
        slot->SetScrMemberInfo(7, true, runtime::Format(Text(TimeKey), record_->CompleteTime, Text(TimeCaptionKey)), false);
    } else {
        const auto [x, y] = record_->CompleteProgress();
        slot->SetScrMemberInfo(7, true, runtime::Format(Text(ProgressKey), x, y), false);
    }
}

// DescFormat puts the colour before the text and closes it before the points: a finished task "Win
// a match" becomes "[00ff00]Win a match[-] " followed by the points text, so only the description
// is tinted.
void UIAchievementItem::FlushDesc() {
    UIItemNormalScr* slot = slot_.get();
    const ConfTaskInfo* task = record_ ? record_->TaskInfoConfig() : nullptr;
    if (!slot || !task || !record_->AchievementInfoConf() || !task->base_property()) return;
    const std::string points = runtime::Format(Text(PointsKey), record_->AchievementInfoConf()->drop_point());
    slot->SetScrMemberInfo(
        13, true,
        runtime::Format(DescFormat, task->base_property()->task_desc(),
                        std::string(record_->IsCompleteOrCommited() ? DoneColour : OpenColour), points),
        false);
}

// Makes two comparisons. The mark, element 6, is hidden first and shown again only if the task ids
// agree. The collapse goes by Id: a row with another Id than the current record sets expanded_ to
// false and tweens back, while the clicked row is left for ToggleTween to flip. With no current
// record nothing collapses.
void UIAchievementItem::FlushSelect() {
    UIItemNormalScr* slot = slot_.get();
    const AchievementInfoPtr& current = Manager()->CurrentAchivementInfo;
    if (slot) {
        slot->SetScrMemberInfo(6, false, {}, false);
        if (current && record_ && current->AchievementInfoConf() && record_->AchievementInfoConf() &&
            current->AchievementInfoConf()->task_id() == record_->AchievementInfoConf()->task_id())
            slot->SetScrMemberInfo(6, true, {}, false);
    }
    if (current && record_ && current->Id != record_->Id) {
        expanded_ = false;
        RescaleTween();
    }
}

// Button, both marks and record are needed together, so nothing changes if one is missing. A
// committed record hides the button and shows the claimed mark; otherwise the button stays visible
// but is enabled only when the record is complete.
void UIAchievementItem::FlushBtnTake() {
    UIButton* take = takeButton_.get();
    engine::GameObject* claimed = claimed_.get();
    engine::GameObject* claimable = claimable_.get();
    if (!take || !claimed || !claimable || !record_) return;
    if (record_->IsCommited()) {
        take->gameObject()->SetActive(false);
        claimed->SetActive(true);
        return;
    }
    take->gameObject()->SetActive(true);
    take->set_isEnabled(record_->IsComplete());
    claimed->SetActive(false);
    claimable->SetActive(record_->IsComplete());
}

// Old copies are destroyed before new ones are made, or a reused row would pile up rewards. The
// template has to sit outside the grid, else it would go with them. A record without a task or
// awards leaves the grid empty.
void UIAchievementItem::FlushRewards() {
    UIGrid* grid = rewardGrid_.get();
    if (!grid) return;
    ObjectCommon::DestoryChildren(grid->gameObject());
    TaskInfoPtr task = record_ ? record_->Task() : nullptr;
    const pb::PBPropsList* awards = task ? task->awards() : nullptr;
    if (awards && rewardTemplate_)
        for (const pb::PBPropsInfo& award : awards->props_list()) {
            engine::GameObject* copy = engine::Instantiate(rewardTemplate_->gameObject(), grid->transform());
            copy->SetActive(true);
            PackItemHelpFunction::FreshUIPackNormalItem(copy->GetComponent<UIItemNormalScr>(), award.tpl_id(), award.item_num());
        }
    // Asks the grid to lay itself out on its next update rather than at once.
    grid->repositionNow = true;
}

// The height is the background's scaled height plus 5, cut to a whole number: a background of 100
// gives 105 at scale 1 and 155 at scale 1.5. Without the tween or the background it returns 0 and
// leaves the record's Height as it was.
int UIAchievementItem::GetWidthOrHeight() {
    TweenScale* main = mainTween_.get();
    UISprite* background = background_.get();
    if (!main || !background) return 0;
    const int height = static_cast<int>(main->value().y * static_cast<float>(background->height()) + 5.0f);
    if (record_) record_->Height = height;
    return height;
}

void UIAchievementItem::ToggleTween() {
    TweenScale* main = mainTween_.get();
    if (!main || !record_) return;
    // The open size grows with the condition rows: 3 conditions give 3 / 4 + 1 = 1 row and a scale
    // of 1.65, 4 give 2 rows and 2.3. It is set before RescaleTween, whose PlayForward runs toward
    // it.
    main->to = engine::Vector3(1.0f, static_cast<float>(ConditionRows(*record_)) * 0.65f + 1.0f, 1.0f);
    expanded_ = !expanded_;
    RescaleTween();
}

// Plays the three tweens to match expanded_. animating_ and the panel's flag go up together: the
// first keeps the height measured, the second keeps the list laid out until the row stands still.
// If one tween is missing nothing starts, so neither is raised.
void UIAchievementItem::RescaleTween() {
    TweenScale* main = mainTween_.get();
    TweenScale* progress = progressTween_.get();
    TweenScale* composition = compositionTween_.get();
    if (!main || !progress || !composition) return;
    animating_ = true;
    UIAchievementPanel::SetNeedReposition(true);
    if (!expanded_) {
        main->PlayReverse();
        progress->PlayReverse();
        composition->PlayReverse();
        return;
    }
    main->PlayForward();
    // One block runs back while the other opens: 0 to 3 conditions show the bar, 4 or more the
    // grid of parts.
    if (record_ && ConditionRows(*record_) > 1) {
        composition->PlayForward();
        progress->PlayReverse();
        FlushGridAch();
    } else {
        composition->PlayReverse();
        progress->PlayForward();
        // Without a record the pair falls back to zeros.
        const auto [x, y] = record_ ? record_->CompleteProgress() : std::pair<float, float>();
        AchievementMgr::FlushProgressBar(bar_.get(), static_cast<int>(x), static_cast<int>(y), Text(BarCaptionKey));
    }
}

// Rebuilds the grid of parts from the record's sub-records. An entry with the row's own task id is
// skipped, so the achievement is not listed as a part of itself.
void UIAchievementItem::FlushGridAch() {
    UIGrid* grid = compositionGrid_.get();
    if (!grid) return;
    ObjectCommon::DestoryChildren(grid->gameObject());
    const std::int32_t own = record_ && record_->AchievementInfoConf() ? record_->AchievementInfoConf()->task_id() : 0;
    if (compositionTemplate_ && record_)
        for (const AchievementInfoPtr& part : record_->SubTaskList()) {
            const ConfAchievementInfo* row = part->AchievementInfoConf();
            if (!row || row->task_id() == own) continue;
            engine::GameObject* copy = engine::Instantiate(compositionTemplate_->gameObject(), grid->transform());
            copy->SetActive(true);
            auto* slot = copy->GetComponent<UIItemNormalScr>();
            slot->SetScrMemberInfo(1, true, row->icon(), false);
            slot->SetScrMemberInfo(14, true, part->Name, false);
            // Copied out because the callback runs after this loop has moved on; a click then
            // opens view 2 for this part's task id.
            const std::int32_t id = row->task_id();
            slot->SetScrButtonCallBack([id](std::int32_t) { Manager()->ShowPanel(2, id, true); });
        }
    grid->repositionNow = true;
}

void UIAchievementItem::OnClickSelf(engine::GameObject* clicked) {
    if (!record_) return;
    AchievementMgr* mgr = Manager();
    if (mgr->CurrentView == 2) {
        // Stored before the event goes out, since FlushSelect reads the current record from the
        // manager. ToggleTween then flips just this row, so a second click on it closes it again.
        mgr->CurrentAchivementInfo = record_;
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AchievementMgr::SelectEvent, true, 0.0f);
        ToggleTween();
    } else if (mgr->CurrentView == 1) {
        ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
        // The level window uses these same rows. A click while it is hidden opens it with mode 1
        // and the record as arguments; a click while it is visible asks for the tips box, with the
        // record as parameter 0 and the clicked object as parameter 1.
        if (ui->IsPanelVisible(AchievementMgr::LevelPanelName))
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AchievementMgr::LevelTipsEvent, true, 0.0f,
                                                                               record_, clicked);
        else
            ui->ShowPanel(AchievementMgr::LevelPanelName, true, gameObject()->name(),
                          runtime::BoxArray{runtime::Box(1), runtime::Box(record_)});
    }
}

// A task is found only through record_, so record_ needs no second test below. A record still in
// progress commits nothing and raises the InProgressCode message instead.
void UIAchievementItem::OnClickBtnTake() {
    TaskInfoPtr task = record_ ? record_->Task() : nullptr;
    if (!task) return;
    if (record_->IsCompleteOrCommited())
        task->CommitTask(0);
    else
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(InProgressCode, runtime::BoxArray());
}

void UIAchievementItem::OnClickBtnShare() {
    const ConfAchievementInfo* row = record_ ? record_->AchievementInfoConf() : nullptr;
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!row || !user) return;
    // The casts below keep the text to whole numbers: 2 of 5 is sent as "(2, 5)".
    const auto [x, y] = record_->CompleteProgress();
    // The pair as one piece "(x, y)": the link splits it at its comma.
    const std::string progress = runtime::Format("({0}, {1})", static_cast<int>(x), static_cast<int>(y));
    // The boxed values carry no names, so their order matters: task id, progress, finish time,
    // player name.
    Singleton<NewChatManager>::GetInstance()->ChatToURL(
        AchievementMgr::ChatTab, runtime::Format(Text(ShareLinkKey), row->name()), AchievementMgr::ShareLinkEvent,
        runtime::BoxArray{runtime::Box(row->task_id()), runtime::Box(progress), runtime::Box(record_->CompleteTimeSimple()),
                          runtime::Box(user->get_Name())});
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(AchievementMgr::PanelName, false);
}

}  // namespace zt
