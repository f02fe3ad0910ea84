/*
 * Shows the offline arena's main window with its list of opponents, and holds the reward, model
 * and menu helpers that the arena's windows share. On opening, a stored challenge list is drawn at
 * once; otherwise it is requested, and the challenge list event later leads to the same
 * ShowArenaInfo. That method reads everything afresh from the managers, so the panel keeps no copy
 * of the arena's data. Each row receives a pointer that shares ownership of the stored list, and a
 * click on its challenge button either offers more attempts or sends the request.
 */
#include "features/pvp/UIofflinearena_main_panel.h"

#include <string>

#include "features/activities/ActivityManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pvp/OfflineArenaManager.h"
#include "features/social/CommonInteractManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PropertyManager.h"
#include "world/entities/UserEntity.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UIofflinearena_main_panel, UIPanelBase) {}
ZT_SCRIPT(UIArenaRoleItem, UIListItem) {}

namespace {

OfflineArenaManager* Arena() { return Singleton<OfflineArenaManager>::GetInstance(); }
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (UILabel* shown = label.get()) shown->set_text(text);
}

// Wires a button by its path and quietly skips a path that is not in the layout. The owner is held
// as a raw pointer, so it must outlive the clicks.
template <class Owner>
void OnClick(engine::GameObject* root, const char* path, Owner* owner, void (Owner::*handler)()) {
    engine::GameObject* button = ObjectCommon::GetChild(root, path);
    if (!button) return;
    ZtUIEventListener::Get(button)->onClick =
        ZtUIEventListener::VoidDelegate([owner, handler](engine::GameObject*) { (owner->*handler)(); });
}

}  // namespace

// Matches slots and entries by index: with three slots and two entries, the first two are filled
// and the third is hidden. Entries past the last slot are not shown. No list at all leaves the
// slots as they are, whereas an empty list hides them all.
void ShowArenaAwards(const std::vector<engine::Ref<UIItemNormalScr>>& slots,
                     const std::optional<std::vector<ConsumeInfo>>& list) {
    if (!list) return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        UIItemNormalScr* slot = slots[i].get();
        if (!slot) continue;
        if (i >= list->size()) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        // Each slot has its own try block, so an entry that fails to load is logged with its index
        // and the slots after it are still filled.
        try {
            slot->gameObject()->SetActive(true);
            PackItemHelpFunction::FreshUIPackNormalItem(slot, (*list)[i].itemId, (*list)[i].count);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("arena reward slot ") + std::to_string(i) + ": " + error.what());
        }
    }
}

void ShowArenaModel(ZtUIAvatar* avatar, const pb::PBMsgLXJJRankNode& node) {
    if (!avatar) return;
    if (node.data().type() == pb::ELIXIANJINGJI_ROLE) {
        // A role node may come without its role data; the avatar then keeps what it showed, as
        // there is no occupation or gender to build a model from.
        if (node.has_role_data()) avatar->ShowModelAvatarByInfo(node.role_data().occupation(), node.role_data().gender());
        return;
    }
    avatar->ShowAvatarByNpcId(node.data().npc_tpl());
}

void OpenArenaRoleMenu(const pb::PBMsgLXJJRankNode* node) {
    // Accepts null, so a row without a node can pass its pointer straight in. The menu needs the
    // role data, so a role node lacking it opens nothing either.
    if (!node || node->data().type() != pb::ELIXIANJINGJI_ROLE || !node->has_role_data()) return;
    Singleton<CommonInteractManager>::GetInstance()->ShowPanel(node->role_data(), 4);
}

// --- the main window ----------------------------------------------------------------------------

void UIofflinearena_main_panel::InitComponents() {
    engine::GameObject* root = gameObject();
    OnClick(root, ExitPath, this, &UIofflinearena_main_panel::OnExitBtnClick);
    OnClick(root, AddPath, this, &UIofflinearena_main_panel::OnAddBtnClick);
    OnClick(root, RulePath, this, &UIofflinearena_main_panel::OnRuleBtnClick);
    OnClick(root, AwardPath, this, &UIofflinearena_main_panel::OnAwardBtnClick);
    OnClick(root, TopPath, this, &UIofflinearena_main_panel::OnTopBtnClick);
    OnClick(root, HistoryPath, this, &UIofflinearena_main_panel::OnHistoryBtnClick);
    OnClick(root, RankPath, this, &UIofflinearena_main_panel::OnRankBtnClick);
    OnClick(root, RefreshPath, this, &UIofflinearena_main_panel::OnFlushBtnClick);
    rankLabel = ObjectCommon::GetChildUILabel(root, RankLabelPath);
    bestRankLabel = ObjectCommon::GetChildUILabel(root, BestRankLabelPath);
    powerLabel = ObjectCommon::GetChildUILabel(root, PowerLabelPath);
    timesLabel = ObjectCommon::GetChildUILabel(root, TimesLabelPath);
    streakLabel = ObjectCommon::GetChildUILabel(root, StreakLabelPath);
    // Cleared first so that a second run does not add three more slots. The paths run from
    // "Reward/Slot0" to "Reward/Slot2", and a slot that is not found still takes its place in the
    // vector, which keeps slot i paired with entry i.
    rewardSlots.clear();
    for (int i = 0; i < 3; ++i)
        rewardSlots.emplace_back(ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(SlotPathFormat, i)));
    roleList = ObjectCommon::GetChildUIListView(root, ListPath);
}

// The list event redraws the whole window, the activity event only the count of challenges.
void UIofflinearena_main_panel::OnRegisterEvent() {
    RegisterEvent(2, OfflineArenaManager::ChallengeListEvent, ZT_DELEGATE(this, &UIofflinearena_main_panel::OnFlushRoleList));
    RegisterEvent(2, ActivityDataEvent, ZT_DELEGATE(this, &UIofflinearena_main_panel::OnActivityDataUpdate));
}

void UIofflinearena_main_panel::OnShow() {
    // With a stored list the window is filled without asking the server again; a fresh list is
    // then fetched only through the refresh button. Without one, the labels are filled when the
    // challenge list event arrives.
    if (Arena()->hasChallengeList())
        ShowArenaInfo();
    else
        ActivityMsgHandler::SendGetLXJJChallegeListRequest();
}

void UIofflinearena_main_panel::OnRemove() { rewardSlots.clear(); }

// The parts are independent: without the own arena record, the place, best place, streak and
// reward keep what they showed, while power, challenge count and opponents are still updated.
void UIofflinearena_main_panel::ShowArenaInfo() {
    const pb::PBMsgLXJJRoleNode* self = Arena()->selfRoleInfo();
    if (self) {
        SetText(rankLabel, std::to_string(self->rank()));
        SetText(bestRankLabel, std::to_string(self->best_rank()));
        SetText(streakLabel, std::to_string(self->multi_kill()));
    }
    const UserEntity* own = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // The power comes from the live entity and not from the arena record, so it is current even if
    // the record is older. Without an entity or its properties the label shows "--".
    const PropertyManager* properties = own ? own->get_Attributes()->get_PropertyMgr() : nullptr;
    SetText(powerLabel, properties ? std::to_string(properties->get_currentPower()) : NoDataText);
    if (self) ShowAwards(Arena()->GetRewardByRank(self->rank()));
    SetActivityTimes();
    ShowChallengeList();
}

void UIofflinearena_main_panel::ShowAwards(const std::optional<std::vector<ConsumeInfo>>& list) {
    ShowArenaAwards(rewardSlots, list);
}

void UIofflinearena_main_panel::SetActivityTimes() {
    const ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(OfflineArenaManager::ActivityId);
    // Despite its name, canJoinNum is used here as the number already used: 3 with a maxJoinNum of
    // 10 reads "3/10".
    SetText(timesLabel, activity ? runtime::Format(TimesFormat, activity->canJoinNum, activity->maxJoinNum) : NoDataText);
}

void UIofflinearena_main_panel::ShowChallengeList() {
    UIListView* list = roleList.get();
    if (!list) return;
    // The old rows go before the new list is looked at, so a missing list leaves an empty view and
    // not outdated opponents.
    list->Clear();
    std::shared_ptr<const OfflineArenaManager::NodeList> nodes = Arena()->challengeRoleListShared();
    if (!nodes) return;
    // The pointer given to a row points at one node but shares ownership of the whole list, so the
    // node stays valid even if the manager replaces its list. The boxed type must stay exactly the
    // one that UIArenaRoleItem::OnInitItem asks for, or the row finds no data.
    for (const pb::PBMsgLXJJRankNode& node : *nodes)
        list->AddDataItem<UIArenaRoleItem>(runtime::Box(std::shared_ptr<const pb::PBMsgLXJJRankNode>(nodes, &node)));
}

void UIofflinearena_main_panel::OnExitBtnClick() { UI()->ShowPanel(OfflineArenaManager::MainPanelName, false); }
void UIofflinearena_main_panel::OnAddBtnClick() { Arena()->BuyActTimes(); }
void UIofflinearena_main_panel::OnRuleBtnClick() { Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(Arena()->ruleId()); }
void UIofflinearena_main_panel::OnAwardBtnClick() { UI()->ShowPanel(OfflineArenaManager::AwardPanelName, true); }
void UIofflinearena_main_panel::OnTopBtnClick() {
    UI()->ShowPanel(OfflineArenaManager::TopPanelName, true, OfflineArenaManager::MainPanelName);
}
void UIofflinearena_main_panel::OnHistoryBtnClick() { UI()->ShowPanel(OfflineArenaManager::HistoryPanelName, true); }
void UIofflinearena_main_panel::OnRankBtnClick() {
    UI()->ShowPanel(RankPanelName, true, OfflineArenaManager::MainPanelName, {runtime::Box(RankMainKey), runtime::Box(RankChildKey)});
}
void UIofflinearena_main_panel::OnFlushBtnClick() { ActivityMsgHandler::SendGetLXJJChallegeListRequest(); }
void UIofflinearena_main_panel::OnFlushRoleList(const ClientEvent&) { ShowArenaInfo(); }
void UIofflinearena_main_panel::OnActivityDataUpdate(const ClientEvent&) { SetActivityTimes(); }

// --- an opponent ------------------------------------------------------------------------------

void UIArenaRoleItem::Awake() {
    // The buttons are wired once to the row itself. Their handlers read arenaNode at the time of
    // the click, so they follow whatever node OnInitItem stored last.
    engine::GameObject* root = gameObject();
    nameLabel = ObjectCommon::GetChildUILabel(root, NamePath);
    rankLabel = ObjectCommon::GetChildUILabel(root, RankPath);
    powerLabel = ObjectCommon::GetChildUILabel(root, PowerPath);
    avatar = ObjectCommon::GetChildComponent<ZtUIAvatar>(root, AvatarPath);
    OnClick(root, RoleButtonPath, this, &UIArenaRoleItem::OnRoleBtnClick);
    OnClick(root, ChallengeButtonPath, this, &UIArenaRoleItem::OnChallengeBtnClick);
}

void UIArenaRoleItem::OnInitItem() {
    const auto* node = get_data().Get<std::shared_ptr<const pb::PBMsgLXJJRankNode>>();
    // Covers both a box of another type and an empty pointer. Dropping the old node makes the
    // row's two buttons do nothing.
    if (!node || !*node) {
        arenaNode = nullptr;
        return;
    }
    arenaNode = *node;
    SetText(nameLabel, OfflineArenaManager::GetChallengeRoleName(arenaNode.get()));
    // The name is set before this check because GetChallengeRoleName takes the whole node; place,
    // power and model all need the data part.
    if (!arenaNode->has_data()) return;
    SetText(rankLabel, std::to_string(arenaNode->data().rank()));
    SetText(powerLabel, std::to_string(arenaNode->data().power()));
    ShowArenaModel(avatar.get(), *arenaNode);
}

void UIArenaRoleItem::OnRoleBtnClick() { OpenArenaRoleMenu(arenaNode.get()); }

void UIArenaRoleItem::OnChallengeBtnClick() {
    if (!arenaNode || !arenaNode->has_data()) return;
    const ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(OfflineArenaManager::ActivityId);
    // Used-up challenges lead to a message and the purchase only while purchases remain. With 5 of
    // 5 used and 1 of 3 bought, no request is sent; with 4 of 5 used, or with all 3 bought, the
    // request goes out. It also goes out when the activity is unknown.
    if (activity && activity->canJoinNum >= activity->maxJoinNum && activity->buyNum < activity->maxBuyNum) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(ChallengesUsedUpCode, runtime::BoxArray());
        Arena()->BuyActTimes();
        return;
    }
    const pb::PBMsgLXJJData& data = arenaNode->data();
    // The opponent's rank is sent as this row shows it, along with the type and both ids, so one
    // call serves roles and NPCs alike.
    ActivityMsgHandler::SendLXJJChallegeRequest(data.type(), data.role_id(), data.npc_id(), data.rank());
}

}  // namespace zt
