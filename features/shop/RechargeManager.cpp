/*
 * Keeps the recharge activities sent by the server and works out from them which rewards wait to
 * be claimed. The list is requested once the user entity is built; OnActiveRechargeNotify merges
 * the answer by kind, rebuilds the per-kind item lists, updates the reward flags and then tells
 * the views. The views' queries read those lists and flags, so they reflect the last answer
 * processed. The reward check depends on the sort order that CompareTo defines, and flag setters
 * push red point events only when a value changes.
 */
#include "features/shop/RechargeManager.h"

#include <algorithm>

#include "config/ConfExpAdd.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/shop/RechargeMsgHandler.h"
#include "protocol/messages/charge_activity.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
}  // namespace

// The activity list is not requested here but on the event, so each newly built user entity causes
// a fresh request.
void RechargeManager::OnInit() {
    Events()->RegisterEvent(UserEntity::EventUserBuilt, ZT_DELEGATE(this, &RechargeManager::OnUserBuilt));
}

void RechargeManager::OnUserBuilt(const ClientEvent&) { SendToGetActiveListRequest(); }

void RechargeManager::Clear() {
    activeList.clear();
    // Written directly and not through the setter, so no red point event goes out while clearing.
    firstRechargeFirstTipState_ = true;
}

void RechargeManager::SendToGetActiveListRequest() { RechargeMsgHandler::GetActivityListFromServer(); }

void RechargeManager::SendToGetActiveAwardGetRequest(std::int32_t kind, std::int32_t activeId) {
    RechargeMsgHandler::SendToGetActiveAwardGetRequest(kind, activeId);
}

// The pointer is kept after the first successful load. A failed load leaves it null, so the next
// call tries again.
const ConfRecharge* RechargeManager::GetConfRecharge() {
    if (!confRecharge_)
        confRecharge_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfRecharge>(ConfigName, "RechargeManager");
    return confRecharge_;
}

// All activities are merged before anything is derived from them, and the views are told last. An
// answer may hold only some kinds; those it does not mention keep their earlier data.
void RechargeManager::OnActiveRechargeNotify(const pb::PBMsgChargeActiveResponse& response) {
    for (const pb::PBChargeActive& active : response.charge_active()) AddActiveList(active);
    SetRechargeItemInfo();
    FlushThreePanel();
}

// Replaces the entry of the same kind, so the list keeps one entry per kind and an update does not
// move it.
void RechargeManager::AddActiveList(const pb::PBChargeActive& active) {
    for (pb::PBChargeActive& held : activeList)
        if (held.charge_active_type() == active.charge_active_type()) {
            held = active;
            return;
        }
    activeList.push_back(active);
}

// Only the first charge of an activity is read. No value means the kind is not held or has no
// charge; a charge without items gives an empty list. The result is a copy, so sorting it later
// leaves activeList as received.
std::optional<RechargeManager::ItemList> RechargeManager::GetRechargeItemsInfoByType(std::int32_t kind) const {
    std::optional<ItemList> found;
    for (const pb::PBChargeActive& active : activeList)
        if (active.charge_active_type() == kind && active.charge_size() > 0)
            found = ItemList(active.charge(0).item().begin(), active.charge(0).item().end());
    return found;
}

// The three lists are refreshed first because the checks below read them.
void RechargeManager::SetRechargeItemInfo() {
    everydayRechargeInfo_ = GetRechargeItemsInfoByType(EverydayKind);
    firstRechargeItemInfo_ = GetRechargeItemsInfoByType(FirstRechargeKind);
    rechargeAwardItemInfo_ = GetRechargeItemsInfoByType(RechargeAwardKind);
    // Called for its side effect, not its result: once all first recharge awards are claimed, it
    // switches off the first tip.
    RechargeAllAwardGet(SortedFirstRechargeItemInfo());
    const bool first = CheckNewReward(SortedFirstRechargeItemInfo());
    if (first != firstRechargeHasNewReward()) SetFirstRechargeHasNewReward(first);
    const bool award = CheckNewReward(SortedRechargeAwardItemInfo());
    if (award != rechargeAwardHasNewReward()) SetRechargeAwardHasNewReward(award);
}

// The events carry no data, so listeners have to read this manager, whose lists and flags must be
// up to date by now.
void RechargeManager::FlushThreePanel() {
    for (int id : {WindowEvent, FirstRechargePageEvent, EverydayPageEvent, RechargeAwardPageEvent})
        Events()->PushEvent(id, true, 0.0f);
}

void RechargeManager::FushFlushRedPoint() {
    Events()->PushEvent(RedPointEvent, true, 0.0f);
    Events()->PushEvent(WindowEvent, true, 0.0f);
}

bool RechargeManager::IsContainsActivity(std::int32_t kind) const {
    return std::ranges::any_of(activeList, [&](const pb::PBChargeActive& a) { return a.charge_active_type() == kind; });
}

// Asking about the first recharge kind can also switch off its tip and push events, through
// RechargeAllAwardGet.
bool RechargeManager::IsShowLeftTag(std::int32_t kind) {
    if (!IsContainsActivity(kind)) return false;
    if (kind == RechargeAwardKind) return true;
    if (kind == FirstRechargeKind) return !RechargeAllAwardGet(SortedFirstRechargeItemInfo());
    return false;
}

// A missing list counts as fully claimed, and so does an empty one, as no item in it is open.
bool RechargeManager::RechargeAllAwardGet(const ItemList* list) {
    ItemList* first = SortedFirstRechargeItemInfo();
    if (!list || !first) return true;
    for (const pb::PBChargeActiveInfo& item : *list)
        if (!CurrentItemAwardIsGet(&item)) return false;
    // Compares addresses, not contents, so only the first recharge list itself can end the tip; a
    // copy of it would not.
    if (list == first && firstRechargeFirstTipState_) SetFirstRechargeFirstTipState(false);
    return true;
}

bool RechargeManager::CurrentItemAwardIsGet(const pb::PBChargeActiveInfo* item) {
    if (!item) return true;
    // Widened to 64 bits so the subtraction cannot overflow. With 2 claims allowed and 1 made, 1
    // is left and the award is open; at 1 and 1 it counts as claimed.
    return static_cast<std::int64_t>(item->can_get_awards_times()) - item->get_awards_times() <= 0;
}

// The first item whose target is reached decides, so the list must be sorted with unclaimed items
// in front. With progress 60 and targets 10 (claimed), 50 and 100, the order is 50, 100, 10, and
// 50 reports a reward. Unsorted, the claimed 10 would answer first and hide it.
bool RechargeManager::CheckNewReward(const ItemList* list) const {
    if (!list) return false;
    for (const pb::PBChargeActiveInfo& item : *list) {
        const auto progress = GetCurrentAndTargetRechargeValue(&item);
        if (progress && (*progress)[0] >= (*progress)[1]) return !CurrentItemAwardIsGet(&item);
    }
    return false;
}

// Gives the current value at index 0 and the target at index 1, from the first condition only. No
// value means there is nothing to measure, and CheckNewReward skips such an item.
std::optional<std::array<std::int32_t, 2>> RechargeManager::GetCurrentAndTargetRechargeValue(
    const pb::PBChargeActiveInfo* item) {
    if (!item || !item->has_cond_check_list() || item->cond_check_list().cond_check_size() == 0) return std::nullopt;
    const pb::PBCondCheck& check = item->cond_check_list().cond_check(0);
    if (!check.has_cond()) return std::nullopt;
    return std::array<std::int32_t, 2>{check.check_value(), check.cond().value()};
}

std::int32_t RechargeManager::CompareTo(const pb::PBChargeActiveInfo* a, const pb::PBChargeActiveInfo* b) {
    // Null sorts last: a null first argument against a real item gives 1 - 0 = 1, and two nulls
    // give 0.
    if (!a || !b) return (a ? 0 : 1) - (b ? 0 : 1);
    // A single claim is enough to move an item behind the unclaimed ones, even if more claims are
    // allowed.
    const bool aClaimed = a->get_awards_times() > 0, bClaimed = b->get_awards_times() > 0;
    if (aClaimed != bClaimed) return aClaimed ? 1 : -1;
    // An item without a condition has no target; it compares as 0 so the order stays strict.
    const auto aProgress = GetCurrentAndTargetRechargeValue(a), bProgress = GetCurrentAndTargetRechargeValue(b);
    const std::int32_t aTarget = aProgress ? (*aProgress)[1] : 0, bTarget = bProgress ? (*bProgress)[1] : 0;
    return aTarget < bTarget ? -1 : (aTarget > bTarget ? 1 : 0);
}

// Sorts in place on every call, and items that compare equal keep their order. The returned
// pointer leads into the optional itself, so repeated calls on the same list give the same
// address, which RechargeAllAwardGet relies on.
RechargeManager::ItemList* RechargeManager::Sorted(std::optional<ItemList>& list) {
    if (!list) return nullptr;
    std::stable_sort(list->begin(), list->end(), [](const pb::PBChargeActiveInfo& a, const pb::PBChargeActiveInfo& b) {
        return CompareTo(&a, &b) < 0;
    });
    return &*list;
}

const pb::PBPropsList* RechargeManager::GetRechargeItemAwardByActiveId(const pb::PBChargeActiveInfo* item) {
    return item && item->has_award_props() ? &item->award_props() : nullptr;
}

// No value means the configuration or the item is missing. Without a selected tag, or without a
// matching entry, the result is an empty vector. Each match adds its first text, and its second
// only if that is not empty.
std::optional<std::vector<std::string>> RechargeManager::GetItemDes(const pb::PBChargeActiveInfo* item) {
    const ConfRecharge* conf = GetConfRecharge();
    if (!conf || conf->panel_tag().empty() || !item) return std::nullopt;
    std::vector<std::string> texts;
    if (!selectedTag) return texts;
    for (const ConfRechargePanelTagList& tag : conf->panel_tag()) {
        if (tag.index() != selectedTag->index()) continue;
        for (const ConfItemInfo& info : tag.item_info()) {
            if (info.active_id() != item->active_id()) continue;
            texts.push_back(info.des());
            if (!info.des1().empty()) texts.push_back(info.des1());
        }
    }
    return texts;
}

// A waiting reward counts only if the configuration has a panel tag for its kind;
// GetIsShowRedPointByIndex reads the flags without that condition.
bool RechargeManager::CheckRedPoint() {
    const ConfRecharge* conf = GetConfRecharge();
    if (!conf) return false;
    for (const ConfRechargePanelTagList& tag : conf->panel_tag()) {
        if (tag.index() == RechargeAwardKind && rechargeAwardHasNewReward()) return true;
        if (tag.index() == FirstRechargeKind && firstRechargeHasNewReward()) return true;
    }
    return false;
}

bool RechargeManager::GetIsShowRedPointByIndex(std::int32_t index) const {
    if (index == RechargeAwardKind) return rechargeAwardHasNewReward();
    if (index == FirstRechargeKind) return firstRechargeHasNewReward();
    return false;
}

// Looks at the front item after sorting, which is the unclaimed one with the lowest target if
// there is one. Any progress above 0 selects the recharged text, even when the target is not yet
// reached.
std::optional<std::string> RechargeManager::ShowRechargeHudButtonName() {
    const ItemList* first = SortedFirstRechargeItemInfo();
    if (!first || first->empty()) return std::nullopt;
    const pb::PBChargeActiveInfo& item = first->front();
    if (!item.has_cond_check_list() || item.cond_check_list().cond_check_size() == 0) return std::nullopt;
    const bool recharged = item.cond_check_list().cond_check(0).check_value() > 0;
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, recharged ? RechargedKey : NotRechargedKey);
}

void RechargeManager::SetFirstRechargeFirstTipState(bool value) {
    if (value == firstRechargeFirstTipState_) return;
    firstRechargeFirstTipState_ = false;
    FushFlushRedPoint();
}

void RechargeManager::SetEverydayRechargeFirstTipState(bool value) {
    if (value == everydayRechargeFirstTipState_) return;
    everydayRechargeFirstTipState_ = false;
    FushFlushRedPoint();
}

// The field is written before the events go out, so a listener that reads the flag back sees the
// new value. An unchanged value returns early and pushes nothing.
void RechargeManager::SetFirstRechargeHasNewReward(bool value) {
    if (value == firstRechargeHasNewReward_) return;
    firstRechargeHasNewReward_ = value;
    FushFlushRedPoint();
}

void RechargeManager::SetRechargeAwardHasNewReward(bool value) {
    if (value == rechargeAwardHasNewReward_) return;
    rechargeAwardHasNewReward_ = value;
    FushFlushRedPoint();
}

}  // namespace zt
