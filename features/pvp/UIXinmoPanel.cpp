/*
 * Runs the window of boss groups, from the rows in its list to the drawer of a picked boss.
 * Showing the panel sends a data request, and the list is built when the data event arrives, with
 * one boxed group to a row and the row handing its bosses to its portraits. A tap on a portrait
 * goes out as an event, which the panel answers by sliding the drawer in and filling it. The
 * buttons for challenge, sweep and chest only send requests. `drawerOpen` and `panelReady` tie the
 * slide to the panel: the first gives its direction, the second is false while it runs.
 */
#include "features/pvp/UIXinmoPanel.h"

#include <string>

#include "core/ConfigTextFormat.h"
#include "features/activities/ActivityInfo.h"
#include "features/activities/ActivityManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/activities/UIactivities_panel.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pvp/XinmoManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIProgressBar.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UITextureController.h"
#include "ui/widgets/WidgetOps.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UIXinmoBoss, engine::MonoBehaviour) {}
ZT_SCRIPT(UIXinmoBossGroup, UIListItem) {}
ZT_SCRIPT(UIXinmoPanel, UIPanelBase) {}

namespace {

using widgets::OnClick;
using widgets::SetActive;
using widgets::SetText;

XinmoManager* Xinmo() { return SingleBase<XinmoManager>::GetInstance(); }

// Reads the event's first argument as an int. An event without arguments, or whose first one is of
// another type, reads as 0.
int FirstInt(const ClientEvent& event) {
    const runtime::BoxArray& args = event.arms();
    const auto* value = args.empty() ? nullptr : args[0].Get<int>();
    return value ? *value : 0;
}

}  // namespace

// --- UIXinmoBoss ---------------------------------------------------------------------------------

void UIXinmoBoss::Awake() {
    engine::GameObject* root = gameObject();
    bossBtn = ObjectCommon::GetChild(root, BtnPath);
    bossTexture = ObjectCommon::GetChildComponent<UITextureController>(root, BtnPath);
    lockMark = ObjectCommon::GetChild(root, LockPath);
    passMark = ObjectCommon::GetChild(root, PassPath);
    OnClick(root, BtnPath, this, &UIXinmoBoss::OnBossBtnClick);
}

void UIXinmoBoss::SetActive(bool shown) { gameObject()->SetActive(shown); }

// A locked group outranks everything else: a defeated boss in a locked group still ends as Locked.
// In an unlocked group the defeated flag gives Beaten, and only an undefeated boss is looked up in
// the manager. The result is kept in `bossState`, which the tap handler reads later.
void UIXinmoBoss::SetBoss(std::int32_t id, bool defeated, bool groupUnlocked) {
    bossId = id;
    const ConfXinmoBoss* conf = Xinmo()->GetConfXinmoBossById(id);
    if (UITextureController* texture = bossTexture.get(); texture && conf) texture->SetTextureRes(TextureFolder, conf->boss_icon());
    bossState = !groupUnlocked ? Locked : defeated ? Beaten : Xinmo()->GetBossState(id);
    SetBossState(bossState);
}

// Changes the marks alone and leaves `bossState` as it is. Open hides both marks, and a value
// outside the three states leaves them unchanged.
void UIXinmoBoss::SetBossState(int state) {
    if (state != Locked && state != Open && state != Beaten) return;
    // The qualifier is needed: inside this class a plain `SetActive` finds the member taking a
    // bool, which hides the helper of the same name.
    widgets::SetActive(lockMark, state == Locked);
    widgets::SetActive(passMark, state == Beaten);
}

// The boss id travels as the event's first argument, which is where the panel's
// `OnSelectBossNotify` looks for it. The portrait knows nothing of the panel, so the same class
// serves both the rows and the drawer.
void UIXinmoBoss::OnBossBtnClick() {
    if (bossState != Locked)
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(XinmoManager::SelectBossEvent, true, 0.0f, bossId);
    else
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(LockedCode);
}

// --- UIXinmoBossGroup ----------------------------------------------------------------------------

void UIXinmoBossGroup::Awake() {
    engine::GameObject* root = gameObject();
    groupNameLabel = ObjectCommon::GetChildUILabel(root, NamePath);
    levelLabel = ObjectCommon::GetChildUILabel(root, LevelPath);
    passMark = ObjectCommon::GetChild(root, PassPath);
    lockMark = ObjectCommon::GetChild(root, LockPath);
    awardBox = ObjectCommon::GetChildComponent<UIBoxAward>(root, BoxPath);
    // The portrait script is added to the children here, at the paths Boss0 to Boss3.
    for (int i = 0; i < BossCells; ++i)
        bossCells[i] = ObjectCommon::AddChildComponent<UIXinmoBoss>(root, runtime::Format(BossPathFormat, i));
    // The callback captures nothing, so it holds no pointer to this row. The box id is all that a
    // claim needs.
    if (UIBoxAward* box = awardBox.get()) box->onClaim = [](int boxId) { OnXinmoBoxClick(boxId); };
}

// Data of another kind leaves the row as it was. `groupId` is stored because `OnChangeBoxState`
// later finds the row by it.
void UIXinmoBossGroup::OnInitItem() {
    const auto* group = get_data().Get<pb::PBXinmoGroup>();
    if (!group) return;
    groupId = group->group_id();
    const ConfXinmoBossGroup* conf = Xinmo()->GetConfXinmoBossGroupById(groupId);
    SetText(groupNameLabel, conf ? conf->group_name() : std::string());
    SetActive(passMark, Xinmo()->IsPassGroup(groupId));
    SetActive(lockMark, !group->unlocked());
    if (!group->unlocked() && conf) {
        const std::string format = StaticStringMgr::GetInstance()->GetStaticString(14, LevelNeedKey);
        SetText(levelLabel, FormatConfigText(format, conf->level_need()));
    }
    ShowBoss(group->boss_list(), group->unlocked());
    ShowGroupAward(*group);
}

// Cells without a boss are hidden and bosses beyond the fourth are not shown. With three bosses,
// cells 0 to 2 are filled and cell 3 is switched off.
void UIXinmoBossGroup::ShowBoss(const google::protobuf::RepeatedPtrField<pb::PBXinmoBoss>& bosses, bool unlocked) {
    for (int k = 0; k < BossCells; ++k) {
        UIXinmoBoss* cell = bossCells[k].get();
        if (!cell) continue;
        if (k < bosses.size()) {
            cell->SetActive(true);
            cell->SetBoss(bosses[k].boss_id(), bosses[k].defeated(), unlocked);
        } else {
            cell->SetActive(false);
        }
    }
}

// The group's id doubles as the box id. The props are copied into a vector of their own for the
// box.
void UIXinmoBossGroup::ShowGroupAward(const pb::PBXinmoGroup& group) {
    UIBoxAward* box = awardBox.get();
    if (!box) return;
    box->SetBoxInfo(group.group_id(), std::vector<pb::PBPropsInfo>(group.award().props_list().begin(),
                                                                   group.award().props_list().end()));
    SetBoxState(group.award_state());
}

// Used for the first fill and again when a claim is reported. A state outside the three known ones
// keeps the chest's present look.
void UIXinmoBossGroup::SetBoxState(pb::EXinmoAwardState state) {
    UIBoxAward* box = awardBox.get();
    if (!box) return;
    switch (state) {
        case pb::AWARD_NOT_RECEIVE: box->SetState(UIBoxAward::Locked); break;
        case pb::AWARD_CAN_RECEIVE: box->SetState(UIBoxAward::Claimable); break;
        case pb::AWARD_RECEIVED: box->SetState(UIBoxAward::Claimed); break;
        default: break;
    }
}

void UIXinmoBossGroup::OnXinmoBoxClick(int boxId) { ActivityMsgHandler::SendXinmoReceiveAwardRequest(boxId); }

// --- UIXinmoPanel --------------------------------------------------------------------------------

void UIXinmoPanel::OnStart() {
    engine::GameObject* root = gameObject();
    currencyBar = ObjectCommon::GetChildComponent<CCurrencyTopPanel>(root, CurrencyPath);
    groupList = ObjectCommon::GetChildComponent<UIListView>(root, ListPath);
    timesLabel = ObjectCommon::GetChildUILabel(root, TimesPath);
    drawerTween = ObjectCommon::GetChildComponent<TweenPosition>(root, DrawerPath);
    hideBtn = ObjectCommon::GetChild(root, HideBtnPath);
    wipeBtn = ObjectCommon::GetChild(root, WipeBtnPath);
    selectedBoss = ObjectCommon::AddChildComponent<UIXinmoBoss>(root, BossPath);
    bossNameLabel = ObjectCommon::GetChildUILabel(root, BossNamePath);
    styleLabel = ObjectCommon::GetChildUILabel(root, StylePath);
    // Emptied first so that a second start can't double the slots. A slot whose child isn't found
    // still takes its place as an empty reference, which keeps the index equal to the number in
    // the path.
    itemSlots.clear();
    for (int i = 0; i < Slots; ++i)
        itemSlots.emplace_back(ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(SlotPathFormat, i)));
    OnClick(root, ExitBtnPath, this, &UIXinmoPanel::OnExitBtnClick);
    OnClick(root, ChallengeBtnPath, this, &UIXinmoPanel::OnChallengeBtnClick);
    OnClick(root, WipeBtnPath, this, &UIXinmoPanel::OnWipeBtnClick);
    OnClick(root, HideBtnPath, this, &UIXinmoPanel::OnHideBtnClick);
    // One callback serves both directions of the slide; `drawerOpen` tells it which one has ended.
    if (TweenPosition* tween = drawerTween.get())
        tween->AddOnFinished(kit::EventDelegate::Callback(ZT_DELEGATE(this, &UIXinmoPanel::OnTweenFinished)));
}

void UIXinmoPanel::OnRegisterEvent() {
    RegisterEvent(2, XinmoManager::XinmoDataEvent, EventDelegate(this, &UIXinmoPanel::OnXinmoDataNotify));
    RegisterEvent(2, XinmoManager::SelectBossEvent, EventDelegate(this, &UIXinmoPanel::OnSelectBossNotify));
    RegisterEvent(2, ActivityDataEvent, EventDelegate(this, &UIXinmoPanel::OnActivityDataUpdate));
    RegisterEvent(2, XinmoManager::AwardEvent, EventDelegate(this, &UIXinmoPanel::OnChangeBoxState));
}

// The join count is drawn at once from what is already known, while the groups wait for the data
// event that leads to `ShowXinmo`.
void UIXinmoPanel::OnShow() {
    panelReady = true;
    ShowActTimes();
    ActivityMsgHandler::SendXinmoDataRequest();
}

void UIXinmoPanel::OnRemove() { itemSlots.clear(); }

// Joins of 3 and a maximum of 5 read "3/5"; without the activity the label is emptied.
void UIXinmoPanel::ShowActTimes() {
    const ActivityInfo* activity = Xinmo()->GetActivity();
    SetText(timesLabel, activity ? FormatConfigText(TimesFormat, activity->get_canJoinNum(), activity->get_maxJoinNum())
                                 : std::string());
}

// Later passes overwrite earlier ones, so a gap doesn't stop the search. Of five groups with 0 and
// 3 passed, the target is 4; with all five passed it stays at 4, since no row 5 exists; with none
// passed, or no groups at all, it is 0.
int UIXinmoPanel::ScrollTarget(const std::vector<pb::PBXinmoGroup>& groups) {
    int target = 0;
    const int count = static_cast<int>(groups.size());
    for (int i = 0; i < count; ++i)
        if (Xinmo()->IsPassGroup(groups[i].group_id())) target = i + 1 < count ? i + 1 : i;
    return target;
}

// Clearing first keeps repeated data events from piling up rows, and the scroll comes last because
// its target is an index into the rows just added. Without data the present list stays.
void UIXinmoPanel::ShowXinmo() {
    const std::vector<pb::PBXinmoGroup>* groups = Xinmo()->GetXinmoBossData();
    UIListView* list = groupList.get();
    if (!groups || !list) return;
    list->Clear();
    for (const pb::PBXinmoGroup& group : *groups) list->AddDataItem<UIXinmoBossGroup>(runtime::Box(group));
    list->MoveTo(ScrollTarget(*groups), true);
}

void UIXinmoPanel::OnSelectBossNotify(const ClientEvent& event) {
    selectedBossId = FirstInt(event);
    if (TweenPosition* tween = drawerTween.get()) {
        // Set before the slide starts, since `OnTweenFinished` decides by it. The drawer's object
        // must also be switched on before playing, because the end of the last closing switched it
        // off.
        drawerOpen = true;
        tween->gameObject()->SetActive(true);
        panelReady = false;
        tween->PlayForward();
    }
    ShowBossInfo(selectedBossId);
}

// An unknown boss leaves the drawer's contents alone. The portrait is given an unlocked group
// because a locked portrait doesn't send the select event.
void UIXinmoPanel::ShowBossInfo(std::int32_t bossId) {
    const pb::PBXinmoBoss* boss = Xinmo()->GetPBXinmoBossById(bossId);
    if (!boss) return;
    if (UIXinmoBoss* portrait = selectedBoss.get()) portrait->SetBoss(bossId, boss->defeated(), true);
    const ConfXinmoBoss* conf = Xinmo()->GetConfXinmoBossById(bossId);
    SetText(bossNameLabel, conf ? conf->boss_name() : std::string());
    if (conf) SetText(styleLabel, XinmoManager::GetBattleStyle(conf->basic_battle(), conf->suggest_battle()));
    SetActive(wipeBtn, boss->defeated());
    if (!boss->has_dungeon_award()) return;
    const auto& props = boss->dungeon_award().props_list();
    // Slots past the end of the props are hidden, so a shorter award leaves no items of the boss
    // shown before. Props beyond the last slot are dropped.
    for (int k = 0; k < static_cast<int>(itemSlots.size()); ++k) {
        UIItemNormalScr* slot = itemSlots[k].get();
        if (!slot) continue;
        if (k < props.size()) {
            PackItemHelpFunction::FreshUIPackNormalItem(slot, props[k].tpl_id(), props[k].item_num(), props[k].tpl_id());
            slot->gameObject()->SetActive(true);
        } else {
            slot->gameObject()->SetActive(false);
        }
    }
}

// Also runs when the panel closes. Without a tween it returns before touching `panelReady`, since
// no finish callback would come to set it back to true.
void UIXinmoPanel::OnHideBtnClick() {
    TweenPosition* tween = drawerTween.get();
    if (!tween) return;
    drawerOpen = false;
    tween->PlayReverse();
    panelReady = false;
}

// The hide button appears only once the drawer has fully arrived. The drawer's object is switched
// off here and not at the click, so that the slide out stays visible.
void UIXinmoPanel::OnTweenFinished() {
    panelReady = true;
    SetActive(hideBtn, drawerOpen);
    if (!drawerOpen) {
        if (TweenPosition* tween = drawerTween.get()) tween->gameObject()->SetActive(false);
    }
}

void UIXinmoPanel::OnExitBtnClick() {
    if (Singleton<ZtSceneManager>::GetInstance()->get_scene_type() == DungeonSceneType) EntityMsgHandler::SendLevelDungeonRequest();
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ActivityManager::XinmoPanelName, false);
}

// The question is asked only when the activity is finished and the boss is already defeated. A
// finished activity with an undefeated boss sends the request straight away, as does an unfinished
// one with a defeated boss.
void UIXinmoPanel::OnChallengeBtnClick() {
    const ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(ChallengeActivityId);
    const pb::PBXinmoBoss* boss = Xinmo()->GetPBXinmoBossById(selectedBossId);
    if (!activity || !boss) return;
    // A copy for the dialog's callback: the answer may come after another boss has been picked,
    // and must still challenge the one asked about.
    const std::int32_t bossId = selectedBossId;
    if (activity->get_state() != ActivityInfo::StateFinished || !boss->defeated()) {
        ActivityMsgHandler::SendXinmoChallengeRequest(bossId);
        return;
    }
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, StaticStringMgr::GetInstance()->GetStaticString(14, ChallengeConfirmKey), std::string(), {},
        DialogBoxManager::ParamDelegate([bossId](const runtime::Box&) { ActivityMsgHandler::SendXinmoChallengeRequest(bossId); }));
}

// Makes no check of its own; `ShowBossInfo` shows the button only for a defeated boss.
void UIXinmoPanel::OnWipeBtnClick() { ActivityMsgHandler::SendXinmoWipeRequest(selectedBossId); }

// Only the chest of the row with the event's group id is redrawn. The list isn't rebuilt, so it
// isn't scrolled to its target again.
void UIXinmoPanel::OnChangeBoxState(const ClientEvent& event) {
    UIListView* list = groupList.get();
    if (!list) return;
    const int groupId = FirstInt(event);
    for (UIXinmoBossGroup* row : list->GetInstanceList<UIXinmoBossGroup>())
        if (row && row->groupId == groupId) row->SetBoxState(pb::AWARD_RECEIVED);
}

}  // namespace zt
