/*
 * Leads the player from death to a revival request. OnShow notes the session and the killer, fills
 * the labels from the revive records (1 in place, 2 at the entrance) and starts the countdown on
 * the button. Clicks, finished countdowns and the automatic timer meet in AskRevive, which sends
 * type 1 for in place, 2 for the entrance or 4 for town. The phases share entranceEnabled, which
 * picks the count's length, enables the button and gates the entrance request. Sending a request
 * does not close the panel; Update does that once the character is alive.
 */
#include "world/hud/UIRevivePanel.h"

#include "config/ConfClientSetting.h"
#include "core/services/ClientSettings.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/ReviveMgr.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UIRevivePanel, UIPanelBase) {
    t.Field("titleLabel", &UIRevivePanel::titleLabel);
    t.Field("killerLabel", &UIRevivePanel::killerLabel);
    t.Field("consumeCountLabel", &UIRevivePanel::consumeCountLabel);
    t.Field("yuandiCountLabel", &UIRevivePanel::yuandiCountLabel);
    t.Field("entranceCountLabel", &UIRevivePanel::entranceCountLabel);
    t.Field("singleEntranceCountLabel", &UIRevivePanel::singleEntranceCountLabel);
    t.Field("propStyleRoot", &UIRevivePanel::propStyleRoot);
    t.Field("singleStyleRoot", &UIRevivePanel::singleStyleRoot);
    t.Field("propLastBtn", &UIRevivePanel::propLastBtn);
    t.Field("singleLastBtn", &UIRevivePanel::singleLastBtn);
    t.Field("consumeItem", &UIRevivePanel::consumeItem);
    t.Field("inSituBtn", &UIRevivePanel::inSituBtn);
    t.Field("entranceBtn", &UIRevivePanel::entranceBtn);
    t.Field("townBtn", &UIRevivePanel::townBtn);
    t.Field("getStrongerBtn", &UIRevivePanel::getStrongerBtn);
    t.Field("leaveBtn", &UIRevivePanel::leaveBtn);
    t.Field("countdownDelay", &UIRevivePanel::countdownDelay);
    t.Field("countdownInterval", &UIRevivePanel::countdownInterval);
}

namespace {
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
ReviveMgr* Revive() { return SingleBase<ReviveMgr>::GetInstance(); }
std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(UIRevivePanel::TextKind, key); }
void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (UILabel* shown = label.get()) shown->set_text(text);
}
// Used up: a limited record whose uses are spent, or none at all.
bool Exhausted(const pb::PBReviveInfo* info) {
    // A maximum of -1 means unlimited. With a maximum of 3, a count of 2 is still usable and 3 is
    // spent; with -1, no count is ever spent.
    return !info || (info->cur_revive() >= info->max_revive() && info->max_revive() != -1);
}
// Gives the uses left and the maximum to the text: 1 used of 3 yields 2 and 3. Callers keep
// unlimited records away, as -1 would make the remainder negative.
std::string CountText(const pb::PBReviveInfo& info) {
    // Counted wide: the server's counts may be any ints.
    const std::int64_t left = std::int64_t{info.max_revive()} - info.cur_revive();
    return runtime::Format(Text(UIRevivePanel::CountKey), left, info.max_revive());
}
}  // namespace

void UIRevivePanel::OnStart() {
    // The prefab's plain buttons reach their handlers through listeners.
    BindClick(inSituBtn.get(), &UIRevivePanel::OnReviveInSituClick);
    BindClick(entranceBtn.get(), &UIRevivePanel::OnReviveAtEntranceClick);
    BindClick(townBtn.get(), &UIRevivePanel::OnReviveInTownClick);
    BindClick(getStrongerBtn.get(), &UIRevivePanel::OnGetStrongerClick);
    BindClick(leaveBtn.get(), &UIRevivePanel::OnLeaveBtnClick);
    if (UIButton* button = propLastBtn.get()) BindClick(button->gameObject(), &UIRevivePanel::OnLastBtnClick);
    if (UIButton* button = singleLastBtn.get()) BindClick(button->gameObject(), &UIRevivePanel::OnLastBtnClick);
}

// Assigns onClick, so binding a button again replaces its handler rather than adding a second
// call. The lambda holds a bare this, so the panel must outlive the clicks on its buttons. A
// button missing from the prefab is skipped.
void UIRevivePanel::BindClick(engine::GameObject* button, void (UIRevivePanel::*handler)()) {
    if (!button) return;
    ZtUIEventListener::Get(button)->onClick =
        ZtUIEventListener::VoidDelegate([this, handler](engine::GameObject*) { (this->*handler)(); });
}

void UIRevivePanel::OnShow() {
    session_ = GameSession::Current();
    // Reset on each opening, so a phase reached at an earlier death does not leave the entrance
    // open; SetReviveBtnText then sets it from the records.
    entranceEnabled = false;
    if (!args.empty()) {
        const int* id = args[0].Get<int>();
        // An argument that is not an int counts as entity 0, for which InitMurderName normally
        // falls back to the user's name. With no argument at all, the previous killerName stays.
        InitMurderName(id ? *id : 0);
    }
    ShowReviveInfo();
}

// All three handles have to be cancelled, because their callbacks send requests or restart a
// countdown and would otherwise run on a closed panel.
void UIRevivePanel::OnClose() {
    entranceTextTimer.Cancel();
    townTextTimer.Cancel();
    autoReviveTimer.Cancel();
}

void UIRevivePanel::Update() {
    // Nothing closes the windows on the way back to login: the old session's closes itself.
    if (session_ != GameSession::Current()) {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
        return;
    }
    const float now = engine::Time::time();
    // The alive check runs about twice a second rather than each frame, so the panel may stay up
    // for as much as half a second after the revival.
    if (now < nextAliveCheckTime) return;
    nextAliveCheckTime = now + AliveCheckInterval;
    UserEntity* user = Entities()->get_userEntity();
    // A missing user entity is not taken as alive, so the panel stays open until an entity exists
    // and is not dead.
    if (user && !user->IsDead()) SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

void UIRevivePanel::InitMurderName(int entityId) {
    const CharacterEntity* killer = Entities()->GetEntity<CharacterEntity>(entityId);
    // A killer that cannot be found, for example one already gone from the entity list, is
    // replaced by the user's own name. If the user is missing too, killerName keeps its earlier
    // value.
    if (!killer) {
        if (const UserEntity* user = Entities()->get_userEntity()) killerName = user->get_Name();
        return;
    }
    killerName = killer->IsRedName() ? runtime::Format(Text(RedNameKey), killer->entityName) : killer->entityName;
}

// Needs killerName set beforehand, as OnShow does. The style is chosen before the counts because
// each style has its own count label, and the button text comes after them.
void UIRevivePanel::ShowReviveInfo() {
    SetText(titleLabel, Text(TitleKey));
    SetText(killerLabel, runtime::Format(Text(KillerKey), killerName));
    const bool prop = Revive()->IsPropRevive();
    SetReviveStyle(prop);
    if (prop) {
        SetYuandiReviveInfo();
        SetEntranceReviveInfo();
    } else {
        SetSingleEntranceReviveInfo();
    }
    SetReviveBtnText();
    const pb::PBAutoBattleData* choices = Singleton<AutoBattleDataManager>::GetInstance()->GetAutoBattleData();
    if (choices && choices->isautorevive()) {
        const ConfRoleSetting* role = services::ClientSettings().get_role_setting();
        const float delay = role ? static_cast<float>(role->auto_battle_revive_time()) : 0.0f;
        // Runs beside the button's countdown on a handle of its own, so neither start cancels the
        // other. Without a role setting the delay is 0.
        vp_Timer::In(delay, vp_Timer::Callback(this, &UIRevivePanel::AutoRevive), &autoReviveTimer);
    }
}

void UIRevivePanel::SetReviveStyle(bool prop) {
    engine::GameObject* propRoot = propStyleRoot.get();
    engine::GameObject* singleRoot = singleStyleRoot.get();
    // Both roots are required: switching just one could leave the two styles visible together or
    // none at all.
    if (!propRoot || !singleRoot) return;
    singleRoot->SetActive(!prop);
    propRoot->SetActive(prop);
}

void UIRevivePanel::SetYuandiReviveInfo() {
    const pb::PBReviveInfo* info = Revive()->GetReviveInfo(1);
    if (!info) return;
    ShowReviveConsume();
    // An unlimited record clears the label, so no text from an earlier opening remains.
    SetText(yuandiCountLabel, info->max_revive() == -1 ? std::string() : CountText(*info));
}

void UIRevivePanel::ShowReviveConsume() {
    const pb::PBReviveInfo* info = Revive()->GetReviveInfo(1);
    if (!info || !info->has_consume()) return;
    for (const pb::PBPropsInfo& item : info->consume().props_list()) {
        PackItemHelpFunction::FreshUIPackNormalItem(consumeItem.get(), item.tpl_id(), item.item_num());
        const int held = Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(item.tpl_id());
        if (UILabel* label = consumeCountLabel.get()) {
            // Red marks a shortage: holding 2 of 3 needed shows red, while holding exactly 3 shows
            // white. The label's text gives the needed number, not the held one.
            label->set_color(held < item.item_num() ? engine::Color::red() : engine::Color::white());
            label->set_text(runtime::Format(Text(ConsumeKey), item.item_num()));
        }
    }
}

std::string UIRevivePanel::GetEntranceReviveCount() const {
    const pb::PBReviveInfo* info = Revive()->GetReviveInfo(2);
    // An unlimited record (-1) shows no count either.
    if (!info || info->cur_revive() >= info->max_revive()) return {};
    // Reached with uses left: 2 used of 5 shows 3 left of 5, whereas 5 used of 5 has already
    // returned an empty text.
    return CountText(*info);
}

void UIRevivePanel::SetEntranceReviveInfo() { SetText(entranceCountLabel, GetEntranceReviveCount()); }

void UIRevivePanel::SetSingleEntranceReviveInfo() { SetText(singleEntranceCountLabel, GetEntranceReviveCount()); }

// The count goes to vp_Timer as the number of ticks, with countdownInterval between them. It
// therefore matches seconds while the interval is 1; at 0.5, a count of 10 would be over in about
// 5 seconds. The caller picks the handle, and OnClose must cancel it.
void UIRevivePanel::StartCountdown(int seconds, void (UIRevivePanel::*tick)(float), void (UIRevivePanel::*final)(),
                                   vp_Timer::Handle& handle) {
    vp_Timer::In(countdownDelay, vp_Timer::TickCallback(this, tick), vp_Timer::Callback(this, final), seconds,
                 countdownInterval, &handle);
}

void UIRevivePanel::SetReviveBtnText() {
    const ConfStoryInstanceSetting* setting = Singleton<ZtSceneManager>::GetInstance()->get_StoryInstanceSetting();
    if (!setting) return;
    if (Exhausted(Revive()->GetReviveInfo(2))) {
        // Set although the entrance is spent, because SetLastBtnText enables the button by this
        // flag; false would leave the town button greyed out through its count.
        entranceEnabled = true;
        StartCountdown(setting->town_click(), &UIRevivePanel::SetReviveInTownBtnText,
                       &UIRevivePanel::OnReviveInTownClick, townTextTimer);
    } else {
        // First of two entrance phases: the button shows entrance_enable counting down but stays
        // disabled until EnableReviveAtEntranceBtn opens it.
        entranceEnabled = false;
        StartCountdown(setting->entrance_enable(), &UIRevivePanel::SetReviveAtEntranceBtnText,
                       &UIRevivePanel::EnableReviveAtEntranceBtn, entranceTextTimer);
    }
}

void UIRevivePanel::EnableReviveAtEntranceBtn() {
    // The flag must change before the second countdown starts, since its ticks read it to choose
    // entrance_click as their total and to enable the button. When this count ends, the entrance
    // request goes out without a click.
    entranceEnabled = true;
    const ConfStoryInstanceSetting* setting = Singleton<ZtSceneManager>::GetInstance()->get_StoryInstanceSetting();
    StartCountdown(setting ? setting->entrance_click() : 0, &UIRevivePanel::SetReviveAtEntranceBtnText,
                   &UIRevivePanel::OnReviveAtEntranceClick, entranceTextTimer);
}

void UIRevivePanel::SetReviveAtEntranceBtnText(float elapsed) {
    const ConfStoryInstanceSetting* setting = Singleton<ZtSceneManager>::GetInstance()->get_StoryInstanceSetting();
    if (!setting) return;
    // The same tick serves both phases. With entrance_enable 5 and entrance_click 10, an elapsed
    // time of 3 shows 2 while waiting and 7 once the entrance is open.
    const int total = entranceEnabled ? setting->entrance_click() : setting->entrance_enable();
    SetLastBtnText(Text(EntranceBtnKey), total - engine::Mathf::RoundToInt(elapsed));
}

void UIRevivePanel::SetReviveInTownBtnText(float elapsed) {
    const ConfStoryInstanceSetting* setting = Singleton<ZtSceneManager>::GetInstance()->get_StoryInstanceSetting();
    if (!setting) return;
    SetLastBtnText(Text(TownBtnKey), setting->town_click() - engine::Mathf::RoundToInt(elapsed));
}

void UIRevivePanel::SetLastBtnText(const std::string& format, int value) {
    // An empty text leaves the button as it was, including its enabled state.
    if (format.empty()) return;
    // Each style has its own last button, so the one belonging to the visible style is updated.
    UIButton* button = Revive()->IsPropRevive() ? propLastBtn.get() : singleLastBtn.get();
    if (!button) return;
    button->set_isEnabled(entranceEnabled);
    // Passing true also finds a label whose object is inactive, so its text is current when it is
    // shown.
    if (UILabel* label = button->gameObject()->GetComponentInChildren<UILabel>(true))
        label->set_text(runtime::Format(format, value));
}

// Sends the in-place request once the item checks pass and record 1 lists at least one item. The
// first item held in too small a number, such as 1 where 2 are needed, opens its tips panel and
// ends the click with nothing sent.
void UIRevivePanel::OnReviveInSituClick() {
    if (!ItemUtils::IsConsumeEnough(Revive()->get_consume(), true, true, false)) return;
    const pb::PBReviveInfo* info = Revive()->GetReviveInfo(1);
    if (!info || !info->has_consume() || info->consume().props_list().empty()) return;
    const PackDataManager* bag = Singleton<PackDataManager>::GetInstance();
    for (const pb::PBPropsInfo& item : info->consume().props_list()) {
        if (bag->GetItemsCountByTplId(item.tpl_id()) < item.item_num()) {
            Singleton<ItemTipsManager>::GetInstance()->ShowItemTipsPanel(item.tpl_id(), false, true, false, false);
            return;
        }
    }
    AskRevive(1);
}

void UIRevivePanel::OnLastBtnClick() {
    if (Exhausted(Revive()->GetReviveInfo(1))) {
        AskRevive(4);
    } else if (entranceEnabled) {
        AskRevive(2);
    }
}

void UIRevivePanel::OnReviveAtEntranceClick() {
    // Serves both the click and the end of the second countdown. A click during the waiting phase
    // is dropped here; the countdown's call passes because EnableReviveAtEntranceBtn has already
    // set the flag.
    if (entranceEnabled) AskRevive(2);
}

// Asks for town without a condition, either from the town button or when the town countdown ends.
void UIRevivePanel::OnReviveInTownClick() { AskRevive(4); }

// Kept as the server expects it: no item check here, the server decides
// whether the in-place revival is paid for.
void UIRevivePanel::AutoRevive() { AskRevive(1); }

void UIRevivePanel::AskRevive(int reviveType) {
    // A countdown ending after the way back to login, before the panel has
    // closed itself, asks the old connection for nothing.
    if (session_ != GameSession::Current()) return;
    EntityMsgHandler::SendReviveRequest(reviveType);
}

// Hands a fixed message code to MsgCodeManager with no parameters; the panel stays open and its
// countdowns go on.
void UIRevivePanel::OnGetStrongerClick() {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(GetStrongerCode, runtime::BoxArray());
}

// Leaving is not a revival: the panel is closed first, then the request to leave the dungeon is
// sent instead of one through AskRevive.
void UIRevivePanel::OnLeaveBtnClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
    EntityMsgHandler::SendLevelDungeonRequest();
}

}  // namespace zt
