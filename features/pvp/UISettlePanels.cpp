/*
 * Drives the windows that follow a dungeon: the victory screen with its bonus tags, the full award
 * list and the failure screen. The panels read the result from SettleMgr when shown, so it must be
 * filled in before they open. Both result screens start a countdown stamped with the current
 * GameSession; its ticks and its end compare that stamp, so a countdown from an ended session
 * closes its window and sends no leave request. Otherwise running out leaves the dungeon, except
 * in Jianmen before the last stage, where the window just closes. Scene changes, entity removal
 * and panel removal also stop the timers.
 */
#include "features/pvp/UISettlePanels.h"

#include <cmath>
#include <string>

#include "core/ConfigTextFormat.h"
#include "core/GameSession.h"
#include "features/activities/ActivityManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/items/CPackagePanel.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/items/UITrophy.h"
#include "features/pvp/SettleMgr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "platform/timer/vp_Timer.h"
#include "platform/widgets/UIGrid.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/WidgetOps.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UIvictory_single_panel, UIPanelBase) {}
ZT_SCRIPT(ExpAddTagItem, UIListItem) {}
ZT_SCRIPT(UIcheckallaward_panel, UIPanelBase) {}
ZT_SCRIPT(UIMessionFailedPanel, UIPanelBase) {}

namespace {

using widgets::SetActive;
using widgets::SetText;
using Victory = UIvictory_single_panel;

SettleMgr* Settle() { return Singleton<SettleMgr>::GetInstance(); }
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
void Close(const char* panel) { UI()->ShowPanel(panel, false); }
std::string Text(const std::string& key) { return StaticStringMgr::GetInstance()->GetStaticString(Victory::TextGroup, key); }

// The label shows whole seconds: 15 seconds with 3.02 elapsed leaves 11.98, which rounds to 12.
// Rounding hides the small drift of a tick that comes a little late.
std::string LeaveText(float seconds, float elapsed) {
    return FormatConfigText(Text(Victory::LeaveCountdownKey), engine::Mathf::RoundToInt(seconds - elapsed));
}

engine::Ref<UILabel> ButtonLabel(const engine::Ref<engine::GameObject>& button) {
    return button ? ObjectCommon::GetChildUILabel(button.get(), Victory::ButtonLabelPath) : nullptr;
}

using Tick = void (Victory::*)(float);
// Starting and cancelling both build the callback here, so CancelAll gets the same panel and
// method that In was given. No timer handle is kept, so this pair is what identifies a countdown.
vp_Timer::TickCallback TickOf(Victory* panel, Tick tick) { return vp_Timer::TickCallback(panel, tick); }

}  // namespace

// --- the victory screen ------------------------------------------------------------------------

void UIvictory_single_panel::OnStart() { InitComponents(); }

void UIvictory_single_panel::InitComponents() {
    engine::GameObject* root = gameObject();
    auto child = [root](const char* path) { return engine::Ref<engine::GameObject>(ObjectCommon::GetChild(root, path)); };
    showAllBtn = child(ShowAllPath);
    itemGrid = ObjectCommon::GetChildComponent<UIGrid>(root, GridPath);
    awardNode = child(GridPath);
    noAwardNode = child(NoAwardPath);
    itemSlots.clear();
    // Slots are numbered from 1 in the layout but from 0 in the vector, so itemSlots[0] is
    // Award/Grid/Item1. A slot that is not found still takes its place as an empty reference,
    // which keeps the later indices aligned.
    for (int i = 1; i <= SlotCount; ++i)
        itemSlots.emplace_back(ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(SlotPathFormat, i)));
    expLabel = ObjectCommon::GetChildUILabel(root, ExpLabelPath);
    coinLabel = ObjectCommon::GetChildUILabel(root, CoinLabelPath);
    expAddList = ObjectCommon::GetChildUIListView(root, ExpAddListPath);
    commonNode = child(CommonNodePath);
    leaveBtn = child(LeaveBtnPath);
    jianmenNode = child(JianmenNodePath);
    jianmenTipLabel = ObjectCommon::GetChildUILabel(root, JianmenTipPath);
    jianmenStateBtn = child(JianmenStateBtnPath);
    ruqinNode = child(RuqinNodePath);
    ruqinTipLabel = ObjectCommon::GetChildUILabel(root, RuqinTipPath);
    ruqinStateBtn = child(RuqinStateBtnPath);
    xinmoNode = child(XinmoNodePath);
    xinmoLeaveBtn = child(XinmoLeaveBtnPath);
    xinmoNextBtn = child(XinmoNextBtnPath);
    widgets::OnClick(root, ShowAllPath, this, &Victory::OnShowAllBtnClick);
    widgets::OnClick(root, LeaveBtnPath, this, &Victory::OnLeaveBtnClick);
    widgets::OnClick(root, JianmenStateBtnPath, this, &Victory::OnJianmenStateClick);
    widgets::OnClick(root, RuqinStateBtnPath, this, &Victory::OnRuqinStateClick);
    widgets::OnClick(root, XinmoLeaveBtnPath, this, &Victory::OnXinmoLeaveBtnClick);
    widgets::OnClick(root, XinmoNextBtnPath, this, &Victory::OnXinmoNextBtnClick);
}

void UIvictory_single_panel::OnRegisterEvent() {
    RegisterEvent(2, ZtSceneManager::EventSceneChangeStart, ZT_DELEGATE(this, &Victory::OnChangeSceneStartEvent));
    // For the panel's lifetime: a countdown goes on after an in-game close.
    RegisterEvent(1, EntityManager::EventAllRemoved, ZT_DELEGATE(this, &Victory::OnAllEntityRemoved));
}

void UIvictory_single_panel::OnShow() { ShowSettleInfo(); }

void UIvictory_single_panel::OnClose() {
    // The award list is a panel of its own, opened from here, so closing this window has to close
    // it too.
    if (UI()->IsPanelVisible(SettleMgr::AllAwardPanelName)) Close(SettleMgr::AllAwardPanelName);
}

// The countdowns name this window; a removed window must not be reached.
void UIvictory_single_panel::OnRemove() {
    StopCommon();
    StopJianmen();
    StopRuqin();
    StopXinmo();
    itemSlots.clear();
}

// Fills the window afresh from SettleMgr on each showing: items, amounts, then the part that
// belongs to the settlement kind with its countdown. Opening the window again restarts the
// countdown at its full length.
void UIvictory_single_panel::ShowSettleInfo() {
    SettleMgr* settle = Settle();
    const std::vector<pb::PBPropsInfo> trophies = settle->GetUserTrophy();
    SetActive(awardNode, !trophies.empty());
    SetActive(noAwardNode, trophies.empty());
    if (!trophies.empty()) {
        for (size_t k = 0; k < itemSlots.size(); ++k) {
            UIItemNormalScr* slot = itemSlots[k].get();
            if (!slot) continue;
            // With two trophies the first two slots are filled and the other two hidden; with six,
            // the first four trophies show and the rest are left to the award list.
            if (k < trophies.size()) {
                PackItemHelpFunction::FreshUIPackNormalItem(slot, trophies[k].tpl_id(), trophies[k].item_num(), trophies[k].tpl_id());
                slot->gameObject()->SetActive(true);
            } else {
                slot->gameObject()->SetActive(false);
            }
        }
        // Runs after the slots have been switched on or off, so the layout is worked out from the
        // final set.
        if (UIGrid* grid = itemGrid.get()) grid->Reposition();
    }
    SetActive(showAllBtn, trophies.size() > static_cast<size_t>(SlotCount));
    SetText(expLabel, FormatConfigText(Text(AmountKey), settle->GetExp()));
    SetText(coinLabel, FormatConfigText(Text(AmountKey), settle->GetSC()));

    const int kind = settle->get_settleType();
    // Has to be set before a timer starts, since the first tick compares it with the current
    // session and would close the window on an old value.
    countdownSession_ = GameSession::Current();
    SetActive(commonNode, kind == SettleMgr::Common);
    SetActive(jianmenNode, kind == SettleMgr::Jianmen);
    SetActive(ruqinNode, kind == SettleMgr::Ruqin);
    // The Xinmo part is the fallback for any other kind, whereas the switch below starts a
    // countdown only for the four named kinds.
    SetActive(xinmoNode, kind != SettleMgr::Common && kind != SettleMgr::Jianmen && kind != SettleMgr::Ruqin);
    switch (kind) {
        case SettleMgr::Common:
            // Closing the window in game can leave its countdown running, so a new showing must
            // cancel that one or two would run side by side. The other kinds do the same with
            // their own tick.
            StopCommon();
            vp_Timer::In(0.0f, TickOf(this, &Victory::OnCommonTick), 1.0f, CommonSeconds, ZT_DELEGATE(this, &Victory::OnLeaveDungeon));
            ShowExpAddTags(settle->GetExpAddCommomInfos());
            break;
        case SettleMgr::Jianmen:
            SetText(jianmenTipLabel, settle->get_jianmenTips());
            StopJianmen();
            // This countdown ends in OnJianmenState and not in OnLeaveDungeon, because running out
            // may mean staying for the next stage.
            vp_Timer::In(0.0f, TickOf(this, &Victory::OnJianmenTick), 1.0f, JianmenSeconds, ZT_DELEGATE(this, &Victory::OnJianmenState));
            ShowExpAddTags(settle->GetExpAddJianMenInfos());
            break;
        case SettleMgr::Xinmo:
            StopXinmo();
            vp_Timer::In(0.0f, TickOf(this, &Victory::OnXinmoTick), 1.0f, XinmoSeconds, ZT_DELEGATE(this, &Victory::OnLeaveDungeon));
            break;
        case SettleMgr::Ruqin:
            SetText(ruqinTipLabel, settle->get_ruqinTips());
            StopRuqin();
            vp_Timer::In(0.0f, TickOf(this, &Victory::OnRuqinTick), 1.0f, RuqinSeconds, ZT_DELEGATE(this, &Victory::OnLeaveDungeon));
            ShowExpAddTags(settle->GetExpAddCommomInfos());
            break;
        default:
            break;
    }
}

void UIvictory_single_panel::ShowExpAddTags(const std::vector<ExpAddItemSort>& tags) {
    UIListView* list = expAddList.get();
    if (!list) return;
    // Clearing first keeps the tags of an earlier showing out. Each row then gets a boxed
    // addition, which ExpAddTagItem unpacks in OnInitItem.
    list->Clear();
    for (const ExpAddItemSort& tag : tags) list->AddDataItem<ExpAddTagItem>(runtime::Box(tag.additionInfo));
    list->ChangeAllItem();
}

void UIvictory_single_panel::OnCommonTick(float elapsed) {
    if (SessionOver()) return;
    SetText(ButtonLabel(leaveBtn), LeaveText(CommonSeconds, elapsed));
}

void UIvictory_single_panel::OnRuqinTick(float elapsed) {
    if (SessionOver()) return;
    SetText(ButtonLabel(ruqinStateBtn), LeaveText(RuqinSeconds, elapsed));
}

void UIvictory_single_panel::OnXinmoTick(float elapsed) {
    if (SessionOver()) return;
    SetText(ButtonLabel(xinmoLeaveBtn), LeaveText(XinmoSeconds, elapsed));
}

void UIvictory_single_panel::OnJianmenTick(float elapsed) {
    if (SessionOver()) return;
    // A non-zero final result stands for the last stage, the same test OnJianmenState uses, so the
    // button's text matches what a press will do. With 4 seconds left the label is that text
    // followed by (4).
    const std::string state = Text(Settle()->get_finalResult() != 0 ? JianmenLeaveKey : JianmenContinueKey);
    SetText(ButtonLabel(jianmenStateBtn),
            FormatConfigText(JianmenButtonFormat, state, engine::Mathf::RoundToInt(JianmenSeconds - elapsed)));
}

void UIvictory_single_panel::StopCommon() { vp_Timer::CancelAll(TickOf(this, &Victory::OnCommonTick)); }
void UIvictory_single_panel::StopJianmen() { vp_Timer::CancelAll(TickOf(this, &Victory::OnJianmenTick)); }
void UIvictory_single_panel::StopRuqin() { vp_Timer::CancelAll(TickOf(this, &Victory::OnRuqinTick)); }
void UIvictory_single_panel::StopXinmo() { vp_Timer::CancelAll(TickOf(this, &Victory::OnXinmoTick)); }

// The way back to login left the dungeon with the session: a countdown of
// it must neither leave a dungeon of the next session nor stay on screen.
bool UIvictory_single_panel::SessionOver() {
    if (countdownSession_ == GameSession::Current()) return false;
    EndWithTheSession();
    return true;
}

void UIvictory_single_panel::EndWithTheSession() {
    // Which form is running is not recorded, so all four are stopped.
    StopCommon();
    StopJianmen();
    StopRuqin();
    StopXinmo();
    if (UI()->IsPanelShown(SettleMgr::AllAwardPanelName)) Close(SettleMgr::AllAwardPanelName);
    Close(SettleMgr::VictoryPanelName);
}

void UIvictory_single_panel::OnAllEntityRemoved(const ClientEvent&) { EndWithTheSession(); }

void UIvictory_single_panel::OnShowAllBtnClick() { UI()->ShowPanel(SettleMgr::AllAwardPanelName, true); }

// Shared end of the leave buttons and of the countdowns that run out. The window closes first,
// then the leave request goes out; an ended session closes the window without any request.
void UIvictory_single_panel::OnLeaveDungeon() {
    if (SessionOver()) return;
    Close(SettleMgr::VictoryPanelName);
    EntityMsgHandler::SendLevelDungeonRequest();
}

void UIvictory_single_panel::OnLeaveBtnClick() {
    // Stopped by hand because closing the window does not end its countdown; left alone, it would
    // run out later and send a second leave request.
    StopCommon();
    OnLeaveDungeon();
}

void UIvictory_single_panel::OnJianmenStateClick() {
    OnJianmenState();
    // Also needed when the window merely closes before the last stage: the countdown would
    // otherwise go on ticking and call OnJianmenState again.
    StopJianmen();
}

// Before the last stage the player stays for the next one.
void UIvictory_single_panel::OnJianmenState() {
    if (SessionOver()) return;
    if (Settle()->get_finalResult() != 0)
        OnLeaveDungeon();
    else
        Close(SettleMgr::VictoryPanelName);
}

void UIvictory_single_panel::OnRuqinStateClick() {
    StopRuqin();
    OnLeaveDungeon();
}

void UIvictory_single_panel::OnXinmoLeaveBtnClick() {
    StopXinmo();
    OnLeaveDungeon();
}

void UIvictory_single_panel::OnXinmoNextBtnClick() {
    // Without this the countdown would still run out and leave the dungeon while the Xinmo panel
    // is open. This window is not closed here.
    StopXinmo();
    UI()->ShowPanel(ActivityManager::XinmoPanelName, true);
}

void UIvictory_single_panel::OnChangeSceneStartEvent(const ClientEvent&) {
    StopXinmo();
    StopJianmen();
    StopCommon();
    StopRuqin();
    Close(SettleMgr::VictoryPanelName);
}

// --- a bonus tag -------------------------------------------------------------------------------

void ExpAddTagItem::Awake() {
    activeLabel = ObjectCommon::GetChildUILabel(gameObject(), ActiveLabelPath);
    inactiveLabel = ObjectCommon::GetChildUILabel(gameObject(), InactiveLabelPath);
}

// Binds one row: an addition above zero shows the active label, one of zero or less the inactive
// text from SettleMgr if there is one. A row without an addition drops the stored copy and leaves
// the labels as they are.
void ExpAddTagItem::OnInitItem() {
    const pb::PBAddition* addition = get_data().Get<pb::PBAddition>();
    if (!addition) {
        boundAddition.reset();
        return;
    }
    boundAddition = *addition;
    if (!activeLabel || !inactiveLabel) return;
    additionValue = static_cast<float>(addition->addition());
    if (addition->addition() > 0) {
        SetLableParent(activeLabel, inactiveLabel);
        const std::string format = Settle()->GetExpAddString(addition->add_type()).value_or(std::string());
        // The value is divided by 100 for the text, so an addition of 250 reaches the format as
        // 2.5 while additionValue keeps 250. A type without a text falls back to an empty format.
        SetText(activeLabel, FormatConfigText(format, additionValue / 100.0f));
        return;
    }
    const std::optional<std::string> inactive = Settle()->GetUnactiveDes(*addition);
    if (!inactive) return;
    SetLableParent(inactiveLabel, activeLabel);
    SetText(inactiveLabel, *inactive);
}

// The labels' parents are switched rather than the labels, so whatever else sits under each parent
// goes with it.
void ExpAddTagItem::SetLableParent(const engine::Ref<UILabel>& shown, const engine::Ref<UILabel>& hidden) {
    if (!shown || !hidden) return;
    if (engine::Transform* parent = shown->gameObject()->transform()->parent()) parent->gameObject()->SetActive(true);
    if (engine::Transform* parent = hidden->gameObject()->transform()->parent()) parent->gameObject()->SetActive(false);
}

// --- all awards --------------------------------------------------------------------------------

void UIcheckallaward_panel::OnStart() {
    widgets::OnClick(gameObject(), ExitPath, this, &UIcheckallaward_panel::OnExitBtnClick);
    trophyList = ObjectCommon::GetChildUIListView(gameObject(), ListPath);
}

void UIcheckallaward_panel::OnShow() { ShowAllTrophy(); }

void UIcheckallaward_panel::OnRemove() {
    if (UIListView* list = trophyList.get()) list->Clear();
}

void UIcheckallaward_panel::ShowAllTrophy() {
    UIListView* list = trophyList.get();
    if (!list) return;
    list->Clear();
    for (const pb::PBPropsInfo& item : Settle()->GetItems()) list->AddDataItem<UITrophy>(runtime::Box(item));
}

void UIcheckallaward_panel::OnExitBtnClick() { Close(SettleMgr::AllAwardPanelName); }

// --- the failure screen ------------------------------------------------------------------------

void UIMessionFailedPanel::OnStart() {
    engine::GameObject* root = gameObject();
    reasonLabel = ObjectCommon::GetChildUILabel(root, ReasonPath);
    countdownLabel = ObjectCommon::GetChildUILabel(root, CountdownPath);
    textLabels.clear();
    // As with the item slots, a label that is not found still takes its place, so textLabels[i]
    // goes on matching TextKeys[i].
    for (const char* path : TextPaths) textLabels.emplace_back(ObjectCommon::GetChildUILabel(root, path));
    decorations.clear();
    for (const char* path : DecorationPaths) decorations.emplace_back(ObjectCommon::GetChild(root, path));
    widgets::OnClick(root, LeavePath, this, &UIMessionFailedPanel::OnLeaveBtnClick);
    widgets::OnClick(root, OptionPaths[0], this, &UIMessionFailedPanel::OnOption1Click);
    widgets::OnClick(root, OptionPaths[1], this, &UIMessionFailedPanel::OnOption2Click);
    widgets::OnClick(root, OptionPaths[2], this, &UIMessionFailedPanel::OnOption3Click);
    widgets::OnClick(root, OptionPaths[3], this, &UIMessionFailedPanel::OnOption4Click);
}

// A countdown left running into the next scene would leave that one.
void UIMessionFailedPanel::OnRegisterEvent() {
    RegisterEvent(2, ZtSceneManager::EventSceneChangeStart, ZT_DELEGATE(this, &UIMessionFailedPanel::OnChangeSceneStartEvent));
    // For the panel's lifetime: the countdown goes on after an in-game close.
    RegisterEvent(1, EntityManager::EventAllRemoved, ZT_DELEGATE(this, &UIMessionFailedPanel::OnAllEntityRemoved));
}

void UIMessionFailedPanel::OnShow() { ShowFailedInfo(); }

void UIMessionFailedPanel::OnClose() { Clear(); }

void UIMessionFailedPanel::OnRemove() { StopCountdown(); }

void UIMessionFailedPanel::ShowFailedInfo() {
    // The number of the lose reason is itself the text key: reason 3 reads the text with key 3 in
    // group 10.
    SetText(reasonLabel, Text(std::to_string(Settle()->get_loseReason())));
    StopCountdown();
    countdownSession_ = GameSession::Current();
    // The timer ends in OnLeaveBtnClick, so letting it run out equals pressing leave. Delay,
    // interval and length all come from SettleMgr.
    vp_Timer::In(Settle()->get_DelayTime(), vp_Timer::TickCallback(this, &UIMessionFailedPanel::OnCountdownTick),
                 Settle()->get_TimeInterval(), static_cast<float>(SettleMgr::GetCountdown(0)),
                 ZT_DELEGATE(this, &UIMessionFailedPanel::OnLeaveBtnClick));
    for (size_t i = 0; i < textLabels.size(); ++i) SetText(textLabels[i], Text(TextKeys[i]));
}

void UIMessionFailedPanel::OnCountdownTick(float) {
    if (SessionOver()) return;
    // Counts ticks and ignores the elapsed time: with a countdown of 10, the first tick shows 10,
    // the tenth shows 1 and any later one clears the label. Leaving itself depends on the timer's
    // length, not on this number.
    const int left = SettleMgr::GetCountdown(0) - tickCount;
    if (left > 0) {
        SetText(countdownLabel, FormatConfigText(Text(Victory::LeaveCountdownKey), left));
        ++tickCount;
    } else {
        SetText(countdownLabel, std::string());
    }
}

void UIMessionFailedPanel::StopCountdown() {
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &UIMessionFailedPanel::OnCountdownTick));
}

void UIMessionFailedPanel::Clear() {
    SetText(reasonLabel, std::string());
    SetText(countdownLabel, std::string());
    for (const auto& label : textLabels) SetText(label, std::string());
    for (const auto& decoration : decorations) SetActive(decoration, false);
    // The next showing counts from the full number again; ShowFailedInfo does not reset this
    // itself.
    tickCount = 0;
}

void UIMessionFailedPanel::OnLeaveBtnClick() {
    if (SessionOver()) return;
    CloseMessionFailedPanel();
}

bool UIMessionFailedPanel::SessionOver() {
    if (countdownSession_ == GameSession::Current()) return false;
    EndWithTheSession();
    return true;
}

void UIMessionFailedPanel::EndWithTheSession() {
    StopCountdown();
    Close(SettleMgr::FailedPanelName);
}

void UIMessionFailedPanel::OnAllEntityRemoved(const ClientEvent&) { EndWithTheSession(); }

void UIMessionFailedPanel::CloseMessionFailedPanel() {
    // Stopped before the window closes, so the timer cannot run out later and send the leave
    // request a second time.
    StopCountdown();
    Close(SettleMgr::FailedPanelName);
    EntityMsgHandler::SendLevelDungeonRequest();
}

void UIMessionFailedPanel::OnOption1Click() {
    // The leave request goes out before the strengthen panel opens; option 4 does the same ahead
    // of the evolution panel.
    CloseMessionFailedPanel();
    SingleBase<EquipPromoteController>::GetInstance()->OpenStrengthenPanel(1, 0, std::string());
}

// Options 2 and 3 just hand OptionCode to the message code manager; nothing here closes the window
// or stops its countdown.
void UIMessionFailedPanel::OnOption2Click() { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(OptionCode, runtime::BoxArray()); }

void UIMessionFailedPanel::OnOption3Click() { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(OptionCode, runtime::BoxArray()); }

void UIMessionFailedPanel::OnOption4Click() {
    CloseMessionFailedPanel();
    UI()->ShowPanel(CPackagePanel::EvolutionPanelName, true);
}

void UIMessionFailedPanel::OnChangeSceneStartEvent(const ClientEvent&) {
    StopCountdown();
    Close(SettleMgr::FailedPanelName);
}

}  // namespace zt
