#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "protocol/records/recharge.pb.h"

namespace zt::pb {
class PBMsgChargeActiveResponse;
class PBPropsList;
}  // namespace zt::pb

namespace zt {

class ClientEvent;
class ConfRecharge;
class ConfRechargePanelTagList;

// The recharge activities as the server last sent them: the first-recharge,
// everyday and recharge-award items, the red points of the HUD and the
// recharge window's tabs, and the HUD recharge button's caption.
class RechargeManager : public Singleton<RechargeManager> {
public:
    using ItemList = std::vector<pb::PBChargeActiveInfo>;

    static constexpr const char* ConfigName = "ConfRecharge";
    // Kinds of activity, alike in the protocol and in the tabs' index.
    static constexpr int FirstRechargeKind = 1, EverydayKind = 2, RechargeAwardKind = 3;
    static constexpr int RedPointEvent = 54, WindowEvent = 1901, FirstRechargePageEvent = 1092,
                         EverydayPageEvent = 1093, RechargeAwardPageEvent = 1094;
    // Static texts of group 0: the HUD caption before and after the first recharge.
    static constexpr const char* NotRechargedKey = "RechargeHudNotRecharged";
    static constexpr const char* RechargedKey = "RechargeHudRecharged";

    void OnInit() override;
    // Back at login: the lists go and the first-recharge tip shows again.
    void Clear() override;

    void SendToGetActiveListRequest();
    static void SendToGetActiveAwardGetRequest(std::int32_t kind, std::int32_t activeId);

    void OnActiveRechargeNotify(const pb::PBMsgChargeActiveResponse& response);
    void AddActiveList(const pb::PBChargeActive& active);
    void SetRechargeItemInfo();
    std::optional<ItemList> GetRechargeItemsInfoByType(std::int32_t kind) const;
    void FlushThreePanel();
    void FushFlushRedPoint();

    bool IsContainsActivity(std::int32_t kind) const;
    bool IsShowLeftTag(std::int32_t kind);
    // Also lowers the first-recharge tip once every first-recharge award is claimed.
    bool RechargeAllAwardGet(const ItemList* list);
    static bool CurrentItemAwardIsGet(const pb::PBChargeActiveInfo* item);
    // Answers from the first reached item in the list's order.
    bool CheckNewReward(const ItemList* list) const;
    // [current, target], or none without a first condition.
    static std::optional<std::array<std::int32_t, 2>> GetCurrentAndTargetRechargeValue(const pb::PBChargeActiveInfo* item);
    // Missing items last, then unclaimed before claimed, then by ascending target.
    static std::int32_t CompareTo(const pb::PBChargeActiveInfo* a, const pb::PBChargeActiveInfo* b);
    static const pb::PBPropsList* GetRechargeItemAwardByActiveId(const pb::PBChargeActiveInfo* item);
    std::optional<std::vector<std::string>> GetItemDes(const pb::PBChargeActiveInfo* item);

    bool CheckRedPoint();
    bool GetIsShowRedPointByIndex(std::int32_t index) const;
    // None keeps the HUD button's caption as it was.
    std::optional<std::string> ShowRechargeHudButtonName();

    const std::vector<pb::PBChargeActive>& GetAllActivity() const { return activeList; }
    static bool GetRechargeAwardState(std::int32_t n) { return n > 0; }

    // The item lists of the three kinds, each sorted in place by CompareTo
    // when read; null when none was received.
    ItemList* SortedFirstRechargeItemInfo() { return Sorted(firstRechargeItemInfo_); }
    ItemList* SortedEverydayRechargeInfo() { return Sorted(everydayRechargeInfo_); }
    ItemList* SortedRechargeAwardItemInfo() { return Sorted(rechargeAwardItemInfo_); }

    // The configuration, read on first use and kept (read again while missing).
    const ConfRecharge* GetConfRecharge();

    // Tip flags: only ever lowered, each change refreshing the red points.
    bool firstRechargeFirstTipState() const { return firstRechargeFirstTipState_; }
    void SetFirstRechargeFirstTipState(bool value);
    bool everydayRechargeFirstTipState() const { return everydayRechargeFirstTipState_; }
    void SetEverydayRechargeFirstTipState(bool value);
    // While the first-recharge tip is unseen this reads as set.
    bool firstRechargeHasNewReward() const { return firstRechargeFirstTipState_ || firstRechargeHasNewReward_; }
    void SetFirstRechargeHasNewReward(bool value);
    bool rechargeAwardHasNewReward() const { return rechargeAwardHasNewReward_; }
    void SetRechargeAwardHasNewReward(bool value);

    // The tab the recharge window has selected; the configuration owns it.
    const ConfRechargePanelTagList* selectedTag = nullptr;

private:
    static ItemList* Sorted(std::optional<ItemList>& list);
    void OnUserBuilt(const ClientEvent& event);

    std::vector<pb::PBChargeActive> activeList;
    std::optional<ItemList> firstRechargeItemInfo_, everydayRechargeInfo_, rechargeAwardItemInfo_;
    const ConfRecharge* confRecharge_ = nullptr;
    bool firstRechargeFirstTipState_ = true;
    bool firstRechargeHasNewReward_ = false;
    bool everydayRechargeFirstTipState_ = true;
    bool rechargeAwardHasNewReward_ = false;
};

}  // namespace zt
