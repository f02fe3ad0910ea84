/*
 * Runs the tangled fight's match window and the award and click helpers declared with it. OnShow
 * draws the activity's data and the match state, empties the player icons and starts a repeating
 * refresh of them; events from ActivityManager and TangledFightManager redraw the matching parts
 * in between. The match state, counts, remaining time and player list live in TangledFightManager,
 * and this window only reads them. The match button sends a request, and its text changes when the
 * state is next drawn. Both timers are found again by object and method, and StopTimers ends them
 * on close and removal.
 */
#include "features/pvp/UItangledfight_main_panel.h"

#include <string>

#include "core/TimeManager.h"
#include "features/activities/ActivityManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pvp/TangledFightManager.h"
#include "features/social/PortraitToAdd.h"
#include "features/social/UIPlayerHead.h"
#include "features/team/TeamManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/timer/vp_Timer.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UItangledfight_main_panel, UIPanelBase) {}

namespace {

TangledFightManager* Melee() { return Singleton<TangledFightManager>::GetInstance(); }

std::string Text(const char* key) {
    return StaticStringMgr::GetInstance()->GetStaticString(TangledFightManager::TextGroup, key);
}

void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (UILabel* shown = label.get()) shown->set_text(text);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

}  // namespace

// The handler is moved into the button's delegate, and it is assigned, not added, so a later call
// for the same button replaces it. Handlers that capture a panel need that panel to live as long
// as the button can be clicked.
void OnTangledFightClick(engine::GameObject* button, std::function<void()> handler) {
    if (!button) return;
    ZtUIEventListener::Get(button)->onClick =
        ZtUIEventListener::VoidDelegate([handler = std::move(handler)](engine::GameObject*) { handler(); });
}

void ShowTangledFightAwards(const std::vector<engine::Ref<UIItemNormalScr>>& slots,
                            const std::optional<std::vector<ConsumeInfo>>& list) {
    // A missing list and an empty one differ: the missing one leaves the slots as they are, the
    // empty one hides them all. With four slots and two entries, slots 0 and 1 are filled and 2
    // and 3 hidden; with six entries the last two are not drawn.
    if (!list) return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        UIItemNormalScr* slot = slots[i].get();
        if (!slot) continue;
        if (i >= list->size()) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        // An earlier, shorter list may have hidden this slot, so it is switched on again before it
        // is filled.
        slot->gameObject()->SetActive(true);
        const ConsumeInfo& entry = (*list)[i];
        PackItemHelpFunction::FreshUIPackNormalItem(slot, entry.itemId, entry.count, entry.itemId);
    }
}

std::vector<ConsumeInfo> TangledFightPropsToAwards(const pb::PBPropsList& props) {
    std::vector<ConsumeInfo> awards;
    // The order of the props is kept and repeated item ids stay separate entries, so each takes
    // its own award slot.
    for (const pb::PBPropsInfo& item : props.props_list())
        awards.push_back({.itemId = item.tpl_id(), .tag = std::nullopt, .count = static_cast<std::int32_t>(item.item_num())});
    return awards;
}

void UItangledfight_main_panel::OnStart() {
    engine::GameObject* root = gameObject();
    countDownGroup = ObjectCommon::GetChild(root, CountDownPath);
    progressSprite = ObjectCommon::GetChildUISprite(root, ProgressPath);
    timeLabel = ObjectCommon::GetChildUILabel(root, TimeLabelPath);
    matchLabel = ObjectCommon::GetChildUILabel(root, MatchLabelPath);
    timeDescLabel = ObjectCommon::GetChildUILabel(root, TimeDescPath);
    avatar = ObjectCommon::GetChildComponent<ZtUIAvatar>(root, AvatarPath);
    matcherGroup = ObjectCommon::GetChild(root, MatcherPath);
    matcherLabel = ObjectCommon::GetChildUILabel(root, MatcherLabelPath);
    joinCountLabel = ObjectCommon::GetChildUILabel(root, JoinCountPath);
    // Emptied first so that a repeated OnStart doesn't append a second set. Object names count
    // from 1 and the vector from 0, so index 0 holds Slot1; each lookup adds an entry, which keeps
    // the indexes aligned, and users check the reference before use.
    awardSlots.clear();
    for (int i = 1; i <= 4; ++i)
        awardSlots.emplace_back(ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(AwardPathFormat, i)));
    playerIcons.clear();
    for (int i = 1; i <= IconCount; ++i)
        playerIcons.emplace_back(ObjectCommon::GetChildComponent<UIPlayerIcon>(root, runtime::Format(PlayerPathFormat, i)));
    OnTangledFightClick(ObjectCommon::GetChild(root, ExitPath), [this] { OnExitBtnClick(); });
    OnTangledFightClick(ObjectCommon::GetChild(root, MatchPath), [this] { OnMatchBtnClick(); });
    OnTangledFightClick(ObjectCommon::GetChild(root, RulePath), [this] { OnRuleBtnClick(); });
}

void UItangledfight_main_panel::OnRegisterEvent() {
    // A change of match type redraws the button text, count and countdown. A change of match data
    // leaves the button text alone but also redraws the player icons.
    RegisterEvent(2, ActivityManager::MatchTypeEvent, ZT_DELEGATE(this, &UItangledfight_main_panel::OnMatchTypeChange));
    RegisterEvent(2, TangledFightManager::MatchPlayerEvent,
                  ZT_DELEGATE(this, &UItangledfight_main_panel::OnMatchDataChange));
}

void UItangledfight_main_panel::OnShow() {
    ShowTangledFight();
    ShowMatchInfo();
    // The icons start empty and fill at the first refresh, 3 seconds after showing, then every 5
    // seconds, or sooner if match data arrives.
    ClearPlayer();
    const vp_Timer::Callback refresh(this, &UItangledfight_main_panel::ShowMatchPlayer);
    // No handle is kept, so the old refresh is found by an equal callback; without this, a second
    // show would leave two refreshes running.
    vp_Timer::CancelAll(refresh);
    vp_Timer::In(RefreshDelay, refresh, 0, RefreshPeriod);
}

void UItangledfight_main_panel::OnClose() { StopTimers(); }

void UItangledfight_main_panel::StopTimers() {
    vp_Timer::CancelAll(vp_Timer::Callback(this, &UItangledfight_main_panel::ShowMatchPlayer));
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &UItangledfight_main_panel::OnCountdownTick));
}

void UItangledfight_main_panel::ShowTangledFight() {
    if (ZtUIAvatar* view = avatar.get()) view->ShowAvatarByUser(OnLoadUIEntity());
    const ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(ActivityId);
    // The model above is drawn even without activity data; the join count, time text and awards
    // then keep their last content.
    if (!activity) return;
    SetText(joinCountLabel,
            runtime::Format(TangledFightManager::TwoNumberFormat, activity->get_canJoinNum(), activity->get_maxJoinNum()));
    SetText(timeDescLabel, activity->get_timeDetail());
    ShowTangledFightAwards(awardSlots, activity->get_awards());
}

void UItangledfight_main_panel::ShowMatchInfo() {
    const bool matching = Melee()->matchState();
    ShowMatchState(matching);
    ShowMatchNum(matching);
    ShowMatchTime(matching);
}

void UItangledfight_main_panel::OnMatchDataChange(const ClientEvent&) {
    const bool matching = Melee()->matchState();
    ShowMatchNum(matching);
    ShowMatchTime(matching);
    ShowMatchPlayer();
}

void UItangledfight_main_panel::ShowMatchState(bool matching) { SetText(matchLabel, Text(matching ? MatchingKey : IdleKey)); }

void UItangledfight_main_panel::ShowMatchNum(bool matching) {
    SetShown(matcherGroup, matching);
    // When not matching, the count's old text can stay, because its group has just been hidden.
    if (matching)
        SetText(matcherLabel,
                runtime::Format(TangledFightManager::TwoNumberFormat, Melee()->CurMatcherCount, Melee()->maxMatcherCount));
}

void UItangledfight_main_panel::ShowMatchTime(bool matching) {
    SetShown(countDownGroup, matching);
    const vp_Timer::TickCallback tick(this, &UItangledfight_main_panel::OnCountdownTick);
    // Each match data event comes through here, so the old countdown is dropped before a new one
    // starts from the manager's current remaining time. Otherwise the ticks would pile up.
    vp_Timer::CancelAll(tick);
    if (!matching) return;
    // With no time left the group stays visible, but no countdown is started.
    if (Melee()->leafMatchTime <= 0) return;
    vp_Timer::In(0.0f, tick, vp_Timer::Callback(this, &UItangledfight_main_panel::OnCountdownEnd),
                 Melee()->leafMatchTime, 1.0f);
}

// The manager counts the time down; this view only shows it.
void UItangledfight_main_panel::OnCountdownTick(float) {
    const std::int32_t left = Melee()->leafMatchTime;
    SetText(timeLabel, TimeManager::GetResidueTimeFormat(left));
    // The bar fills as time runs out: 300 seconds left gives 0, 75 left gives 225 / 300 = 0.75.
    // The cast to float matters, since integer division would stay at 0 until the very end.
    if (UISprite* progress = progressSprite.get())
        progress->set_fillAmount(static_cast<float>(FullProgressSeconds - left) / FullProgressSeconds);
}

void UItangledfight_main_panel::OnCountdownEnd() {
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &UItangledfight_main_panel::OnCountdownTick));
}

void UItangledfight_main_panel::ShowMatchPlayer() { UpdateAllPlayer(Melee()->playerRoleList); }

void UItangledfight_main_panel::UpdateAllPlayer(const std::vector<pb::PBMatchRoleInfo>& players) {
    // UpdatePlayer takes only empty icons, so the old players must go first. Places are drawn anew
    // on each update, so a player may move to another icon.
    ClearPlayer();
    for (std::size_t i = 0; i < players.size(); ++i) UpdatePlayer(static_cast<int>(i), players[i]);
}

void UItangledfight_main_panel::UpdatePlayer(int position, const pb::PBMatchRoleInfo& player) {
    // Even positions draw from the lower part of the icons and odd ones from the upper part, which
    // spreads the players over both. Position 3, for example, draws with the bounds 11 and 20.
    const int low = position % 2 == 0 ? 0 : 11;
    const int high = position % 2 == 0 ? 10 : 20;
    auto freeIcon = [this](int slot) -> UIPlayerIcon* {
        // The bounds check keeps a drawn number outside the list from indexing it, and makes every
        // lookup fail harmlessly while the list is still empty.
        if (slot < 0 || slot >= static_cast<int>(playerIcons.size())) return nullptr;
        UIPlayerIcon* icon = playerIcons[slot].get();
        return icon && icon->get_isEmpty() ? icon : nullptr;
    };
    UIPlayerIcon* taken = nullptr;
    // Random tries may keep hitting taken icons, so they stop after PlaceTries. The scan after
    // them goes through all icons in order and finds a free one in either half if there is one;
    // with all twenty taken, the player is not shown.
    for (int attempt = 0; attempt < PlaceTries && !taken; ++attempt) taken = freeIcon(engine::Random::Range(low, high));
    for (int slot = 0; slot < IconCount && !taken; ++slot) taken = freeIcon(slot);
    if (taken) taken->SetPlayerIcon(player);
}

void UItangledfight_main_panel::ClearPlayer() {
    for (const engine::Ref<UIPlayerIcon>& icon : playerIcons)
        if (UIPlayerIcon* shown = icon.get()) shown->Clear();
}

void UItangledfight_main_panel::OnExitBtnClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TangledFightManager::MatchPanelName, false);
}

void UItangledfight_main_panel::OnRuleBtnClick() {
    Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(Melee()->ruleId());
}

void UItangledfight_main_panel::OnMatchBtnClick() {
    // Cancelling is decided first, so it asks nothing and works without activity data; starting a
    // match needs the activity.
    if (Melee()->matchState()) {
        ActivityMsgHandler::SendTangledFightMatchCancelRequest();
        return;
    }
    const ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(ActivityId);
    if (!activity) return;
    // In this state the player has to confirm first. Confirming leads to Join, which may ask a
    // second question if the player is in a team.
    if (activity->get_state() == 3) {
        Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
            1, Text(FinishedKey), std::string(), {}, DialogBoxManager::ParamDelegate([](const runtime::Box&) { Join(); }));
        return;
    }
    Join();
}

// Being static, it uses no window state, so the dialog callbacks that lead here capture nothing
// and can run after the window has closed. A player in a team sends the request only by
// confirming; one without a team sends it at once.
void UItangledfight_main_panel::Join() {
    if (!Singleton<TeamManager>::GetInstance()->CheckInTeam()) {
        ActivityMsgHandler::SendTangledFightMatchRequest();
        return;
    }
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, Text(InTeamKey), Text(InTeamTitleKey), {},
        DialogBoxManager::ParamDelegate([](const runtime::Box&) { ActivityMsgHandler::SendTangledFightMatchRequest(); }));
}

}  // namespace zt
