/*
 * Fills a window that shows activity categories, the activities of the selected one and reward
 * boxes along a liveness bar. When the window is shown, the panel builds the category rows and
 * selects one. The selected row pushes event 6504, and the panel's handler stores the category id
 * and builds the activity rows, so OnShow reaches that list through the event, not by a direct
 * call. Events 6502 and 6503 redraw the activity rows and the liveness part. Widgets are looked up
 * by path before anything is drawn, and the text and sprite helpers skip one that was not found.
 */
#include "features/activities/UIactivities_panel.h"

#include "core/ClientEventManager.h"
#include "core/IntText.h"
#include "features/activities/ActivityManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/items/ConsumeManager.h"
#include "features/items/ItemTipsManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

// Each entry repeats the base class declared in the header, so a change of base there has to be
// made here as well.
ZT_SCRIPT(UIBoxAward, engine::MonoBehaviour) {}
ZT_SCRIPT(UICategoryItem, UIListItem) {}
ZT_SCRIPT(UIActivityItem, UIListItem) {}
ZT_SCRIPT(UIactivities_panel, UIPanelBase) {}

// Empty until the first row with a time label runs Awake; that row's colour is then kept for all
// later rows.
std::optional<engine::Color> UIActivityItem::prefabTimeColor;

namespace {
ActivityManager* Activities() { return Singleton<ActivityManager>::GetInstance(); }
ZtUIManager* Panels() { return SingleBase<ZtUIManager>::GetInstance(); }

// Assigns the handler instead of adding one, so wiring the same object again replaces the earlier
// action. A null target is skipped, which lets callers pass a lookup result directly.
void WireClick(engine::GameObject* target, std::function<void()> action) {
    if (target)
        ZtUIEventListener::Get(target)->onClick =
            ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

void SetSprite(UISprite* sprite, const std::string& name) {
    if (sprite) sprite->set_spriteName(name);
}

// An argument text as a number; one that does not read counts as 0.
int ArgumentNumber(const runtime::BoxArray& args, std::size_t at) {
    // A missing argument reads as 0 as well, so a caller may ask for a slot that was not passed.
    if (at >= args.size()) return 0;
    // Only boxed strings are read: "12" gives 12, while a boxed int 12 gives a null pointer here
    // and ends up as 0.
    if (const std::string* text = args[at].Get<std::string>()) return ParseIntText(*text).value_or(0);
    return 0;
}

// The id travels as decimal text, the same form in which this window takes its own arguments.
void OpenDetail(int activityId) {
    Panels()->ShowPanel(ActivityManager::ActivityDetailPanelName, true, {}, runtime::MakeBoxArray(std::to_string(activityId)));
}
}  // namespace

// --- UIBoxAward ------------------------------------------------------------------------------

void UIBoxAward::Awake() {
    // The setters call Awake themselves, so it can run before the engine's own call. The flag
    // keeps the second run from looking up and wiring everything again.
    if (awake_) return;
    awake_ = true;
    engine::GameObject* root = gameObject();
    label_ = ObjectCommon::GetChildUILabel(root, LabelPath);
    normal_ = ObjectCommon::GetChild(root, NormalPath);
    claimed_ = ObjectCommon::GetChild(root, ClaimedPath);
    effect_ = ObjectCommon::GetChildComponent<UIParticleController>(root, EffectPath);
    WireClick(root, [this] { OnBoxBtnClick(); });
}

// Wakes the box first, because the label is not known until Awake has run. The state is left as it
// was, so SetState has to follow when the new id calls for another look.
void UIBoxAward::SetBoxInfo(int id, const std::vector<pb::PBPropsInfo>& list) {
    Awake();
    boxId = id;
    awards = list;
    SetText(label_.get(), std::to_string(id));
}

void UIBoxAward::SetBoxInfo(int id, const std::string& consume) {
    std::vector<pb::PBPropsInfo> list;
    // Text that yields no list leaves the vector empty, and the call below then clears the awards
    // of the previous id instead of keeping them.
    if (const auto props = ConsumeManager::GetPBPropLists(consume))
        list.assign(props->props_list().begin(), props->props_list().end());
    SetBoxInfo(id, list);
}

void UIBoxAward::SetState(int value) {
    Awake();
    state = value;
    // Another value is stored but changes no look, and OnBoxBtnClick has no branch for it, so a
    // tap then does nothing.
    if (value != Claimed && value != Locked && value != Claimable) return;
    // Locked and Claimable share the normal look; only the effect tells them apart.
    ObjectCommon::SetActive(normal_.get(), value != Claimed);
    ObjectCommon::SetActive(claimed_.get(), value == Claimed);
    if (!effect_) return;
    if (value == Claimable)
        effect_->Play();
    else
        effect_->Stop();
}

// A tap never changes the state itself. In this window a claim is sent through onClaim, and the
// box gets its new look when event 6503 makes ShowLiveness call SetState again.
void UIBoxAward::OnBoxBtnClick() {
    if (state == Claimable) {
        if (onClaim) onClaim(boxId);
    } else if (state == Claimed) {
        if (onClaimed) onClaimed(boxId);
    } else if (state == Locked) {
        // The tips call takes a shared message, so the awards are copied into a new one and the
        // box keeps its own list.
        auto contents = std::make_shared<pb::PBPropsList>();
        for (const pb::PBPropsInfo& award : awards) *contents->add_props_list() = award;
        Singleton<ItemTipsManager>::GetInstance()->ShowBoxTipsPanel(contents, transform()->position());
    }
}

// --- UICategoryItem --------------------------------------------------------------------------

void UICategoryItem::Awake() {
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    default_ = ObjectCommon::GetChildUISprite(root, DefaultPath);
    select_ = ObjectCommon::GetChildUISprite(root, SelectPath);
    redPoint_ = ObjectCommon::GetChild(root, RedPointPath);
    selected_ = ObjectCommon::GetChild(root, SelectedPath);
    WireClick(root, [this] { OnClick(); });
}

void UICategoryItem::OnInitItem() {
    // Get returns a pointer to the boxed pointer, or null when the data has another type. The type
    // must match what ShowCategories boxes, including the const.
    const ConfActivityCategory* const* bound = get_data().Get<const ConfActivityCategory*>();
    record = bound ? *bound : nullptr;
    if (!record) return;
    SetText(name_.get(), record->name());
    SetSprite(default_.get(), record->default_sprite());
    SetSprite(select_.get(), record->select_sprite());
    ObjectCommon::SetActive(redPoint_.get(), Activities()->HasCategoryIndicator(&record->activity_id()));
}

// The mark follows every call, but the event goes out only when the row becomes selected and has a
// record. Deselecting the old row therefore does not trigger a rebuild of the activities.
void UICategoryItem::SetSelect(bool selected) {
    ObjectCommon::SetActive(selected_.get(), selected);
    if (selected && record)
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(CategoryEvent, true, 0.0f, record->id());
}

void UICategoryItem::OnClick() {
    // Goes through the list by index instead of calling SetSelect here, so that the list knows
    // which row is current.
    if (listView) listView->SetSelectByIndex(index);
}

// --- UIActivityItem --------------------------------------------------------------------------

void UIActivityItem::Awake() {
    engine::GameObject* root = gameObject();
    icon_ = ObjectCommon::GetChildUISprite(root, IconPath);
    corner_ = ObjectCommon::GetChildUISprite(root, CornerPath);
    anchored_ = ObjectCommon::GetChildComponent<UIWidget>(root, AnchoredPath);
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    tag_ = ObjectCommon::GetChildUILabel(root, TagPath);
    liveness_ = ObjectCommon::GetChildUILabel(root, LivenessPath);
    join_ = ObjectCommon::GetChildUILabel(root, JoinPath);
    product_ = ObjectCommon::GetChildUILabel(root, ProductPath);
    time_ = ObjectCommon::GetChildUILabel(root, TimePath);
    level_ = ObjectCommon::GetChildUILabel(root, LevelPath);
    open_ = ObjectCommon::GetChild(root, OpenPath);
    notOpen_ = ObjectCommon::GetChild(root, NotOpenPath);
    redPoint_ = ObjectCommon::GetChild(root, RedPointPath);
    finished_ = ObjectCommon::GetChild(root, FinishedPath);
    go_ = ObjectCommon::GetChild(root, GoBtnPath);
    // OnInitItem can paint a label red only after Awake has found it, so the first colour taken
    // here is always an unpainted one. Reading it later could store red as the normal colour.
    if (time_ && !prefabTimeColor) prefabTimeColor = time_->color();
    // The go button has its own listener: it starts the activity, while a tap on the row opens the
    // detail panel.
    WireClick(go_.get(), [this] { OnGoClick(); });
    WireClick(root, [this] { OnClick(); });
}

void UIActivityItem::OnInitItem() {
    const ActivityInfoPtr* bound = get_data().Get<ActivityInfoPtr>();
    info = bound ? *bound : nullptr;
    // Without an activity the widgets keep what they showed, and both click handlers ignore taps
    // because info is null.
    if (!info) return;
    SetSprite(icon_.get(), info->get_iconSpr());
    SetText(name_.get(), info->get_name());
    SetText(tag_.get(), info->get_tag());
    SetSprite(corner_.get(), info->get_cornerSpr());
    // Its targets were resized just now; waiting for its own update would
    // leave it a frame behind them.
    if (anchored_) {
        anchored_->ResetAnchors();
        anchored_->UpdateAnchors();
    }
    SetText(liveness_.get(), runtime::Format(TwoNumberFormat, info->get_curLivenessVal(), info->get_maxLivenessVal()));
    SetText(join_.get(), runtime::Format(TwoNumberFormat, info->get_canJoinNum(), info->get_maxJoinNum()));
    SetText(product_.get(), info->get_product());
    // Two separate checks are at work: get_openState picks the open or not-open side, and within
    // the open side state decides the time colour and whether go or finished is shown.
    const bool open = info->get_openState();
    ObjectCommon::SetActive(open_.get(), open);
    ObjectCommon::SetActive(notOpen_.get(), !open);
    if (open) {
        if (time_) {
            time_->set_text(info->get_timeBrief());
            // The colour is set on both outcomes, so a row that was red before gets the prefab
            // colour back when it is drawn again.
            time_->set_color(info->state == ActivityInfo::StateNotOpen ? engine::Color::red()
                                                                       : prefabTimeColor.value_or(time_->color()));
        }
        ObjectCommon::SetActive(redPoint_.get(), info->hasNewData);
        ObjectCommon::SetActive(go_.get(), info->state != ActivityInfo::StateFinished);
        ObjectCommon::SetActive(finished_.get(), info->state == ActivityInfo::StateFinished);
    } else {
        // The red point and go button are not children of the open object, so hiding that object
        // does not hide them.
        ObjectCommon::SetActive(redPoint_.get(), false);
        ObjectCommon::SetActive(go_.get(), false);
        SetText(level_.get(), runtime::Format(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(LevelTextGroup, LevelTextKey),
                                              info->get_openLevel()));
    }
}

void UIActivityItem::OnGoClick() {
    if (info) info->ExcuteActivity();
}

void UIActivityItem::OnClick() {
    if (info) OpenDetail(info->get_id());
}

// --- UIactivities_panel ----------------------------------------------------------------------

void UIactivities_panel::OnStart() {
    engine::GameObject* root = gameObject();
    WireClick(ObjectCommon::GetChild(root, CalendarBtnPath), [this] { OnCalendarClick(); });
    WireClick(ObjectCommon::GetChild(root, ExitBtnPath), [this] { OnExitClick(); });
    for (int i = 0; i < BoxCount; ++i) {
        thresholds_[i] = ObjectCommon::GetChildUILabel(root, runtime::Format(ThresholdPathFormat, i));
        engine::GameObject* boxObject = ObjectCommon::GetChild(root, runtime::Format(BoxPathFormat, i));
        // A missing box leaves its slot empty, and ShowLiveness skips it; the threshold label of
        // the same index was already stored above and is still filled.
        if (!boxObject) continue;
        UIBoxAward* box = ObjectCommon::GetComponentAddIfNotExist<UIBoxAward>(boxObject);
        // The callback receives boxId, which ShowLiveness sets to the reward's threshold, so the
        // threshold itself is what the request carries.
        box->onClaim = [](int threshold) { ActivityMsgHandler::SendHuoyueduRewardRequest(threshold); };
        box->onClaimed = [](int) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(ClaimedCode, runtime::BoxArray()); };
        boxes_[i] = box;
    }
    total_ = ObjectCommon::GetChildUILabel(root, TotalPath);
    bar_ = ObjectCommon::GetChildComponent<UIProgressBar>(root, BarPath);
    categories_ = ObjectCommon::GetChildUIListView(root, CategoryListPath);
    activities_ = ObjectCommon::GetChildUIListView(root, ActivityListPath);
}

// The 6504 handler must be in place when the event from the first selection is delivered;
// otherwise the activity list stays unfilled after opening.
void UIactivities_panel::OnRegisterEvent() {
    RegisterEvent(2, ActivityDataEvent, ZT_DELEGATE(this, &UIactivities_panel::OnActivityDataChange));
    RegisterEvent(2, LivenessEvent, ZT_DELEGATE(this, &UIactivities_panel::OnLivenessRewardChange));
    RegisterEvent(2, CategoryEvent, ZT_DELEGATE(this, &UIactivities_panel::OnActivityCategoryChange));
}

void UIactivities_panel::OnShow() {
    if (!args.empty()) {
        const int activityId = ArgumentNumber(args, 0);
        // The check keeps a missing or unreadable id, which reads as 0, from opening a detail
        // panel unless such an activity exists. The window behind is filled either way.
        if (Activities()->HasActivity(activityId)) OpenDetail(activityId);
    }
    ShowCategories(args.size() >= 2 ? ArgumentNumber(args, 1) : 0);
    ShowLiveness();
}

void UIactivities_panel::GetRollbackData(runtime::BoxArray& data) {
    // Slot 0 is taken so that the category lands in slot 1, where OnShow reads it when the window
    // is reopened.
    data = runtime::MakeBoxArray(std::string(), std::to_string(categoryId));
}

void UIactivities_panel::ShowCategories(int requested) {
    if (!categories_) return;
    categories_->Clear();
    const ConfActivitiesConfig* config = Activities()->get_activityConfig();
    if (!config) return;
    // Selection works by row position, not id: with ids 3, 5, 8 and a request for 5, select
    // becomes 1. An id that matches no row leaves 0, the first row.
    int select = 0, row = 0;
    for (const ConfActivityCategory& category : config->category()) {
        if (category.id() == requested) select = row;
        // The row keeps this address, so the loop variable must stay a reference into the config;
        // a copy would leave the pointer dangling.
        categories_->AddDataItem<UICategoryItem>(runtime::Box(&category));
        ++row;
    }
    // Runs after the loop because the index refers to rows already added. This selection is what
    // starts the filling of the activity list.
    categories_->SetSelectByIndex(select);
}

void UIactivities_panel::OnActivityCategoryChange(const ClientEvent& event) {
    // Stored so that a later 6502 event redraws the same category and GetRollbackData can return
    // it.
    categoryId = event.GetParameter<int>(0);
    ShowActivities(categoryId);
}

void UIactivities_panel::ShowActivities(int id) {
    if (!activities_) return;
    activities_->Clear();
    const std::vector<ActivityInfoPtr>* list = Activities()->GetCategoryActivityById(id);
    if (!list) return;
    // The manager refills the same list on its next call: rows keep their own pointers.
    const std::vector<ActivityInfoPtr> shown = *list;
    for (const ActivityInfoPtr& info : shown)
        if (info) activities_->AddDataItem<UIActivityItem>(runtime::Box(info));
}

void UIactivities_panel::ShowLiveness() {
    ActivityManager* activities = Activities();
    const int total = activities->get_totalLiveness();
    SetText(total_.get(), std::to_string(total));
    const int max = activities->get_maxLiveness();
    // The casts avoid integer division: 60 of 100 gives 0.6 instead of 0. A maximum of 0 gives an
    // empty bar and no division.
    if (bar_) bar_->set_value(max == 0 ? 0.0f : static_cast<float>(total) / static_cast<float>(max));
    const ConfActivitiesConfig* config = activities->get_activityConfig();
    if (!config) return;
    const auto& rewards = config->huoyuedu();
    // Stops at the shorter of the two: a sixth reward has no box, and with three rewards the last
    // two boxes stay untouched.
    for (int i = 0; i < static_cast<int>(rewards.size()) && i < BoxCount; ++i) {
        const ConfLivenessReward& reward = rewards[i];
        SetText(thresholds_[i].get(), std::to_string(reward.value()));
        UIBoxAward* box = boxes_[i].get();
        if (!box) continue;
        box->SetBoxInfo(reward.value(), reward.reward());
        // The received check comes first because a claimed threshold is normally reached too. With
        // a total of 60, a received 20 is Claimed, an unreceived 40 is Claimable and 80 is Locked.
        box->SetState(activities->IsReveivedReward(reward.value()) ? UIBoxAward::Claimed
                      : total >= reward.value()                    ? UIBoxAward::Claimable
                                                                   : UIBoxAward::Locked);
    }
}

void UIactivities_panel::OnCalendarClick() { Panels()->ShowPanel(CalendarPanelName, true); }

// The window is named to the manager by its game object's name, so renaming the object changes
// what is asked to close.
void UIactivities_panel::OnExitClick() { Panels()->CloseWindowToRollback(gameObject()->name()); }

}  // namespace zt
