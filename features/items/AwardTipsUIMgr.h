#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/Singleton.h"
#include "features/items/AwardTipData.h"

namespace zt {

// Sorts every gain announced by event 28 into the queues the notice panels
// empty at their own pace: normal (amounts, titles, everyday items), better
// (ordinary items), excellent (valuable items, one entry per template) and
// special (lists sent to be shown whole). Some currency gains also go to the
// screen prompt as one line (event 10080).
class AwardTipsUIMgr : public Singleton<AwardTipsUIMgr> {
public:
    static constexpr int AwardEvent = 28;
    static constexpr int QueuedEvent = 108;
    static constexpr int PromptLineEvent = 10080;
    static constexpr int ShowTypeUnShow = 1, ShowTypeNormal = 2, ShowTypeSpecial = 3;
    static constexpr int KindItem = 3, KindTitle = 11;
    static constexpr int FamilyOther = 6;
    // Static text of group 0: {0} the currency's name, {1} the amount.
    static constexpr const char* MoneyLineKey = "AwardMoneyLine";
    // The prompt style the currency line is shown in.
    static constexpr const char* MoneyLineStyle = "AwardMoney";

    void OnInit() override;
    // Back at the login state nothing of the last session is announced, the
    // special list included (it would otherwise grow for the whole run).
    void Clear() override;

    void CacheEvent(const ClientEvent& event);

    static const AwardTipData* GetFirstData(const std::vector<AwardTipData>& queue);
    static void RemoveFirstData(std::vector<AwardTipData>& queue);
    const AwardTipData* GetFirstNormalData() const { return GetFirstData(normalDataList_); }
    void RomoveFirstNormalData() { RemoveFirstData(normalDataList_); }
    const AwardTipData* GetFirstBetterData() const { return GetFirstData(betterDataList_); }
    void RomoveFirstBetterData() { RemoveFirstData(betterDataList_); }
    std::vector<AwardTipData>& get_ExcelletDataList() { return excellentDataList_; }
    std::vector<AwardTipData>& get_SpecialDataList() { return SpecialDataList; }
    void CleardExcelletDataList() { excellentDataList_.clear(); }
    const std::vector<AwardTipData>& normalDataList() const { return normalDataList_; }
    const std::vector<AwardTipData>& betterDataList() const { return betterDataList_; }

    // False for the gain reasons whose silver is not announced as a notice.
    static bool IsShowSliver(std::int32_t reason);
    // The currency line of a gain; nothing without the kind's template or row.
    static void AddMoneyTips(std::int32_t kind, std::int32_t amount);

    // The special awards' view takes its entries out of this list.
    std::vector<AwardTipData> SpecialDataList;

private:
    static void Queued(int showType);
    void CacheItems(int showType, const AwardTipListPtr& list);

    std::vector<AwardTipData> normalDataList_;
    std::vector<AwardTipData> betterDataList_;
    std::vector<AwardTipData> excellentDataList_;
};

}  // namespace zt
