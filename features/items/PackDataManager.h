#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "features/items/AwardTipData.h"
#include "features/items/PackBase.h"

namespace zt {

namespace pb {
class PBMsgS2CItemPackInit;
class PBMsgS2CItemPackUpdate;
class PBItemUpdate;
}  // namespace pb
class ConfCommitItem;
struct PresentGiftInfo;

using HandleItemFilter = std::function<bool(const PackItem&)>;

// The single owner of the player's packs: builds them from the bag's first
// message, applies every update, collects what was gained for the award
// notices and the new-item marks, and answers every feature's item questions.
class PackDataManager : public Singleton<PackDataManager> {
public:
    static constexpr int BagChangedEvent = 41;
    static constexpr int RedPointEvent = 54;
    static constexpr int AwardEvent = 28;
    static constexpr int AwardTipItem = 3;
    static constexpr int ShowTypeUnShow = 1, ShowTypeNormal = 2, ShowTypeSpecial = 3;

    void OnInit() override;
    // Back to login: the packs and everything gathered from them start over.
    void Clear() override;

    PackBase* GetPackData(std::int32_t packType) const;
    pb::EPackType get_CurPackType() const { return curPackType_; }
    void set_CurPackType(pb::EPackType type) { curPackType_ = type; }
    PackBase* GetCurPack() const { return GetPackData(curPackType_); }
    bool RolePackIsFull() const;
    // A new, empty pack of the class that holds `packType`, or none.
    static std::unique_ptr<PackBase> GetPackType(std::int32_t packType, std::int32_t capacity);

    std::int32_t GetItemsCountByTplId(std::int32_t tplId) const;
    std::int32_t GetPackItemsCountByTplId(std::int32_t packType, std::int32_t tplId) const;
    const PackItemList* GetAllPackItems() const;
    PackItemPtr GetPackItem(std::int32_t packType, std::int32_t position) const;
    bool CheckItemExist(std::int32_t tplId, std::int32_t packType, std::int32_t stage) const;
    // The list queries fill and return the manager's one result list: the
    // next query overwrites it, so a caller that keeps it copies it.
    const PackItemList& GetItemsByFamily(std::int32_t family);
    const PackItemList& GetPackEquipsByEquipType(std::int32_t slot);
    const PackItemList& GetItemsByTplId(std::int32_t tplId, const HandleItemFilter& filter = nullptr);
    const PackItemList& GetItemsByChildType(std::int32_t childType, const HandleItemFilter& filter = nullptr);
    const PackItemList& GetPackItemsByTplId(std::int32_t packType, std::int32_t tplId);
    const PackItemList& GetItemsByPackTypeAndFamily(std::int32_t packType, std::int32_t family);
    bool HasPackItems(std::int32_t childType, const HandleItemFilter& filter = nullptr) const;
    // The main bag's positions in bag order, once per unit; none without it.
    std::optional<std::vector<std::int32_t>> GetItemPosList() const;

    // The configured gifts in their order with the goods that sell each; a
    // new list, empty without the gift configuration.
    static std::vector<PresentGiftInfo> GetPresentInfoList();
    static constexpr const char* PresentGiftsName = "ConfPresentGiftsRoot";

    bool CanCommitItem(const ConfCommitItem* requirement);
    const PackItemList* GetCommitItems(const ConfCommitItem* requirement);

    bool IsNew(std::int32_t position) const;
    void RemoveNewItemList(std::int32_t position);
    void ClearNewItemList() { newItemPosList_.clear(); }
    bool IsShowRedpoint() const { return !newItemPosList_.empty(); }
    const std::vector<std::int32_t>& newItemPosList() const { return newItemPosList_; }
    std::vector<std::int32_t>& shortCutPosList() { return shortCutPosList_; }
    std::vector<std::int32_t>& newEquipPosList() { return newEquipPosList_; }
    const AwardTipListPtr& awardTipList() const { return awardTipList_; }

    void OnItemPackInit(const std::shared_ptr<const pb::PBMsgS2CItemPackInit>& message);
    void OnItemPackUpdate(const std::shared_ptr<const pb::PBMsgS2CItemPackUpdate>& message);

    static bool NeedShowAwardTips(std::int32_t reason) { return reason != 58 && reason != 59; }
    static void DisplayProp(const pb::PBItemUpdate& entry);
    static void CheckFreshIndicator(std::int32_t reason, std::int32_t notifyType, std::int32_t templateId);
    void PlayAwardTips(int showType);

    // Counts other modules' tests set by hand; added to what the packs hold.
    void SetItemCount(std::int32_t tplId, std::int32_t count) { handCounts_[tplId] = count; }

private:
    // Packs in the order their types first arrived.
    std::vector<std::pair<std::int32_t, std::unique_ptr<PackBase>>> packDict_;
    PackItemList result_;
    AwardTipListPtr awardTipList_;
    std::vector<std::int32_t> newItemPosList_, shortCutPosList_, newEquipPosList_;
    pb::EPackType curPackType_ = pb::E_PACK_NULL;
    std::unordered_map<std::int32_t, std::int32_t> handCounts_;
};

}  // namespace zt
