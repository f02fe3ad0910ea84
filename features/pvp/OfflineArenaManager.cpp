/*
 * Holds what the server last sent about the offline arena and tells the panels by events when a
 * list has been replaced. A fight summary takes a longer path: it marks the opponent list as
 * outdated, shows a prompt at once and opens the result window after a delay, unless Clear or a
 * return to login comes first. The rest are look-ups in the lazily loaded configuration, result
 * and rank texts, and the purchase of further challenges, which is confirmed in a dialog before
 * anything is sent.
 */
#include "features/pvp/OfflineArenaManager.h"

#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "features/activities/ActivityManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/pvp/UICommonKillPromptPanel.h"
#include "platform/engine/Debug.h"
#include "platform/timer/vp_Timer.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(OfflineArenaManager::TextGroup, key); }

void Push(int id) { ClientEventManager::GetInstance()->PushEvent(id, true, 0.0f); }

}  // namespace

// A failed load leaves the pointer null, so the next call tries again.
const ConfOfflineArenaConfig* OfflineArenaManager::offlineArenaConfig() {
    if (!config_)
        config_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfOfflineArenaConfig>(ConfigName, "OfflineArenaManager");
    return config_;
}

std::int32_t OfflineArenaManager::ruleId() {
    const ConfOfflineArenaConfig* conf = offlineArenaConfig();
    return conf ? conf->rule_id() : 0;
}

// The result points into the configuration object and is not a copy.
const std::vector<ConfRankAwardItem>* OfflineArenaManager::offlineReward() {
    const ConfOfflineArenaConfig* conf = offlineArenaConfig();
    if (!conf || !conf->rank_reward()) return nullptr;
    return &conf->rank_reward()->reward();
}

std::optional<std::vector<ConsumeInfo>> OfflineArenaManager::GetRewardByRank(std::int32_t rank) {
    const std::vector<ConfRankAwardItem>* tiers = offlineReward();
    if (!tiers) return std::nullopt;
    // Both bounds are inclusive. With tiers 1 to 1 and 2 to 5, rank 3 gets the second tier's
    // reward and rank 6 gets none. Where tiers overlap, the earlier one wins.
    for (const ConfRankAwardItem& tier : *tiers)
        if (tier.min_rank() <= rank && rank <= tier.max_rank()) return ConsumeManager::GetConsumeInfoList(tier.reward());
    return std::nullopt;
}

void OfflineArenaManager::OnChallengeRoleList(std::shared_ptr<const pb::PBMsgLXJJRoleNode> roleNode,
                                              std::shared_ptr<const NodeList> list) {
    // The flag records that an answer came, even one with a null list. It is set, like the node
    // and list, before the event, so listeners see all three together. Rows still holding the
    // previous shared list keep it alive.
    hasChallengeList_ = true;
    selfRoleInfo_ = std::move(roleNode);
    challengeRoleList_ = std::move(list);
    Push(ChallengeListEvent);
}

void OfflineArenaManager::OnChallengeRankList(std::shared_ptr<const NodeList> list) {
    challengeRankList_ = std::move(list);
    Push(RankListEvent);
}

void OfflineArenaManager::OnChallengeHistoryList(std::shared_ptr<const HistoryList> list) {
    challengeHistoryList_ = std::move(list);
    Push(HistoryEvent);
}

void OfflineArenaManager::OnLXJJSummary(const std::shared_ptr<pb::PBMsgS2CLXJJSummaryNotify>& notify) {
    // A summary without a result changes nothing, not even the opponent list's flag.
    if (!notify || !notify->has_result()) return;
    // The list itself stays readable; the cleared flag says that it dates from before this fight.
    hasChallengeList_ = false;
    const pb::PBMsgLXJJHistory& result = notify->result();
    if (result.win()) {
        const pb::PBMsgLXJJRankNode* against = result.has_against() ? &result.against() : nullptr;
        std::int32_t face = 0;
        // A node with role data gives the player's face; otherwise the NPC template id is passed
        // in its place.
        if (against) face = against->has_role_data() ? against->role_data().role_face() : against->data().npc_tpl();
        UICommonKillPromptPanel::ShowCommonKillPrompt(2, GetChallengeRoleName(against), face, {});
    } else if (const UserEntity* own = Singleton<EntityManager>::GetInstance()->get_userEntity()) {
        const pb::PBPlayerMainData* data = own->get_PlayerData();
        UICommonKillPromptPanel::ShowCommonKillPrompt(1, own->get_Name(), data ? data->role_face() : 0, {});
    }
    // A second summary within the delay replaces the first. The timer that fires first takes the
    // newest one, and a later timer finds the slot empty and does nothing.
    pendingSummary_ = notify;
    vp_Timer::In(ResultDelay, vp_Timer::Callback(this, &OfflineArenaManager::OpenResultWindow));
}

// The lists and the own node are kept; just the flag and the waiting summary go. The timer is
// found by the same object and method it was started with.
void OfflineArenaManager::Clear() {
    hasChallengeList_ = false;
    vp_Timer::CancelAll(vp_Timer::Callback(this, &OfflineArenaManager::OpenResultWindow));
    pendingSummary_.reset();
}

void OfflineArenaManager::OpenResultWindow() {
    // Moving the pointer out empties the slot, so a summary is used up here even when the window
    // is not shown.
    std::shared_ptr<pb::PBMsgS2CLXJJSummaryNotify> notify = std::move(pendingSummary_);
    // Gone back to login while the delay ran (the managers' Clear comes once
    // the login level has loaded): the fight's window is not shown.
    if (!notify || !Singleton<EntityManager>::GetInstance()->get_userEntity()) return;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(FinalPanelName, true, "", {runtime::Box(notify)});
}

std::string OfflineArenaManager::GetChallengeRoleName(const pb::PBMsgLXJJRankNode* node) {
    if (!node || !node->has_data()) return {};
    // The node's type decides which name counts: a role node without role data yields an empty
    // name and does not fall back to the NPC name.
    if (node->data().type() == pb::ELIXIANJINGJI_ROLE) return node->has_role_data() ? node->role_data().name() : std::string();
    return node->data().npc_name();
}

void OfflineArenaManager::BuyActTimes() {
    std::int32_t price = 0;
    const ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(ActivityId);
    const auto costs = activity ? activity->get_buyComsumes() : std::nullopt;
    // The dialog text has room for one price, so anything but a single cost logs a warning and
    // shows 0; the purchase can still be confirmed.
    if (costs && costs->size() == 1) {
        price = costs->front().count;
    } else {
        engine::Debug::LogWarning("OfflineArenaManager: activity " + std::to_string(ActivityId) +
                                  " has not exactly one purchase cost; the purchase shows the price 0");
    }
    // The price is for display and is not part of the request. Cancelling has no callback, so
    // nothing is sent then.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, FormatConfigText(Text(BuyMessageKey), price), Text(BuyTitleKey), {},
        DialogBoxManager::ParamDelegate([](const runtime::Box&) { SendBuyTimes(); }));
}

void OfflineArenaManager::SendBuyTimes() { ActivityMsgHandler::SendActivityBuyTimesRequest(ActivityId, 1); }

std::string OfflineArenaManager::GetResultStaticString(bool win) { return Text(win ? WinKey : LoseKey); }

// A smaller number is a better place: from 20 to 12 gives the up text with 12, from 12 to 20 the
// down text with 20.
std::string OfflineArenaManager::GetRankStaticString(std::int32_t beforeRank, std::int32_t afterRank) {
    if (beforeRank == afterRank) return Text(RankSameKey);
    return FormatConfigText(Text(afterRank < beforeRank ? RankUpKey : RankDownKey), afterRank);
}

}  // namespace zt
