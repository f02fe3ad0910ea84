#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/Singleton.h"
#include "features/equip/RecommendEquipData.h"
#include "features/items/PackItem.h"

namespace zt {

class ConfButtonDetail;

namespace pb {
class PBItemUpdate;
class PBMsgS2CItemUseRespone;
class PBMsgS2CItemSellResonse;
}  // namespace pb

// Every use, sale and wear the player starts on a bag item passes here,
// after the client's own checks decide whether a request leaves at all. It
// keeps the bag window's selection, the sale list, the new-item marks and
// the queue of the quick-use panel.
class PackHandleManager : public Singleton<PackHandleManager> {
public:
    static constexpr int TaskUseItemEvent = 1002;
    static constexpr int LevelUpEvent = 8001;
    static constexpr int QuickUseEvent = 7021;
    static constexpr int TipEvent = 107;
    static constexpr int CodeInCooldown = -50506, CodeOccupation = -50502, CodeLevel = -50503,
                         CodeNotHeld = -50501, CodeNotSaleable = -50507;
    static constexpr int LoudspeakerType = 607;
    static constexpr const char* PackagePanelName = "UIpackage_panel";
    static constexpr const char* DigTreasurePanelName = "UIdig_treasure_panel";
    static constexpr const char* ShortcutShopPanelName = "UIShortcutShopPanel";
    static constexpr const char* FashionColourPanelName = "UIFashionColourPanel";
    static constexpr const char* ItemTipsPanelName = "UIItemTipsPanel";
    static constexpr int FashionTipsTab = 3;

    // The `type` texts of the tips buttons (`ConfButtonDetail` rows); a type
    // containing `ShopMarker` opens the shop its `param1` names.
    struct ButtonType {
        static constexpr const char* CommonUse = "CommonUse";
        static constexpr const char* Sell = "Sell";
        static constexpr const char* Gem = "GemUse";
        static constexpr const char* Box = "BoxUse";
        static constexpr const char* TreasureMap = "CangbaotuUse";
        static constexpr const char* WarBook = "WarbookUse";
        static constexpr const char* Colouring = "FashionColour";
        static constexpr const char* Fashion = "Fashion";
        static constexpr const char* Task = "TaskUse";
        static constexpr const char* FunctionPanel = "FunctionPanel";
        static constexpr const char* Advance = "EquipAdvance";
        static constexpr const char* ShopMarker = "Shop";
    };

    void OnInit() override;
    void Clear() override;

    std::int32_t Position = 0;
    std::int32_t EquipType = 0;
    std::int32_t ShowPlace = 0;
    bool SellMode = false;
    bool ShowMiniItemPanel() const { return showMiniItemPanel_; }

    void ClickPackageItem(std::int32_t position);
    PackItemPtr GetShowEquipMessageData(PackItemPtr& compare) const;

    bool UseItemByPosition(const PackItemPtr& item, std::int32_t count);
    bool UseItem(std::int32_t templateId, std::int32_t count, bool startCooldown = true);
    bool OnUseFuncItem(const PackItemPtr& item);
    // A tips button's action; from the quick-use panel an item without the
    // shortcut flag is used at once instead.
    void ShortCutUse(const PackItemPtr& item, const ConfButtonDetail* detail, std::int32_t templateId,
                     std::int32_t packType, std::int32_t position, bool fromQuickUse);
    void CommonUse(std::int32_t templateId);
    void CommonSell();
    void GemUse(std::int32_t templateId);
    void BoxUse(std::int32_t packType, std::int32_t position);
    void CangbaotuUse(std::int32_t packType, std::int32_t position);
    void UseWarbook(const ConfButtonDetail& detail);
    void TaskUse(std::int32_t packType, std::int32_t position);
    void ShopUse(const ConfButtonDetail& detail);
    void ShowPanel(const ConfButtonDetail& detail, std::int32_t functionType);
    void OnItemUse(const pb::PBMsgS2CItemUseRespone& answer);
    static void SetItemStartCD(std::int32_t packType, std::int32_t position);

    void EquipItem(const PackItemPtr& item);
    // Fits occupation k when the mask's character k from the right is '1';
    // none when the mask is too short.
    static std::optional<bool> FitsOccupation(const std::string& mask, std::int32_t occupation);

    void AddSellList(std::int32_t position);
    void DelSellList(std::int32_t position);
    bool SellListContainsPosition(std::int32_t position) const;
    const std::vector<std::int32_t>& GetSellList() const { return sellList_; }
    void ClearSellList() { sellList_.clear(); }
    std::int32_t GetSellCount() const;
    void SellItem();
    void Sell();
    void SellFromTips();
    void OnSubmitFunc();
    void OnCancelFunc();
    void OnItemSell(const pb::PBMsgS2CItemSellResonse& answer);

    void AddNewList(std::int32_t position);
    void DelNewList(std::int32_t position);
    bool NewListContainsPosition(std::int32_t position) const;
    const std::vector<std::int32_t>& GetNewList() const { return newList_; }
    void ClearNewList() { newList_.clear(); }
    // Reads the pack as it was before the entry is applied.
    void AddNewItemList(const pb::PBItemUpdate& entry);

    void ShowMiniUseItemPanel(const PackItemPtr& item, bool card);
    PackItemPtr NeedUseItem();
    std::int32_t GetEquipQueueCount() const { return static_cast<std::int32_t>(needUseQueue_.size()); }
    // Offers the shortcut items of the main bag at those positions; empties the list.
    void CheckShortCutItem(std::vector<std::int32_t>* positions);
    static bool IsShortCutItem(const PackItemPtr& item);
    void OnTriggerTaskUseItemArea(const ClientEvent& event);

    static constexpr int ObtainPathsEvent = 8570;

    // Offers the strongest wearable bag piece of every slot that beats the
    // worn one (or fills an empty slot) to the quick-use panel; with onlyNew
    // only the pieces the last update brought. Empties the new-equipment list.
    void ChecksPackBetterEquip(bool onlyNew);
    // Whether the candidate is wearable now and beats `compare` (or, without
    // it, the slot's best so far): by power, then level, then quality; a full
    // tie is not better.
    bool CheckNeedShowMiniUseItemPanel(const PackItemPtr& candidate, PackItemPtr compare) const;
    // The fighting-power line with the player's current power; unreplaced
    // without the player or its properties.
    static std::string GetEntityFightAbilityStr();
    void OnCheckBetterEquip(const ClientEvent& event);
    // The recommendation list of an equipment slot: a suit piece to obtain,
    // the worn piece, stronger bag pieces, in that order and by power. Valid
    // until the next call, which takes its records back into the pool.
    using RecommendEquipList = std::vector<std::unique_ptr<RecommendEquipData>>;
    const RecommendEquipList* GetRecommendDataList(std::int32_t equipType);
    // The first pooled record (out of the pool), or a new one.
    std::unique_ptr<RecommendEquipData> GetRecommendEquipData();
    // Returns every record of the active list to the pool, in order.
    void ClearActiveDataList();
    const RecommendEquipList& get_activeDataList() const { return activeDataList; }
    const std::deque<std::unique_ptr<RecommendEquipData>>& get_dataPool() const { return dataPool; }
    static bool CheckIsRecommendEquip(std::int32_t slot, std::int32_t& minQuality, std::int32_t& level);
    static bool RecommendSuitEquip(std::int32_t slot, std::int32_t minQuality, std::int32_t level,
                                   const PackItemPtr& worn, bool& needObtain);
    static int SortRecommendEquipList(const RecommendEquipData& a, const RecommendEquipData& b);
    void OnEquipRecommendBtnClick(std::int32_t type, std::int32_t target);

private:
    std::vector<std::int32_t> sellList_, newList_;
    void AddSuitRecommend(std::int32_t slot);
    void AddBagRecommend(const PackItemPtr& item);

    // Best candidate per slot during one check, in the order slots were first found.
    std::vector<std::pair<std::uint8_t, PackItemPtr>> betterEquipDict_;
    RecommendEquipList activeDataList;
    std::deque<std::unique_ptr<RecommendEquipData>> dataPool;
    // Items stay alive here after their pack dropped them; they are checked
    // against the bag when reached.
    std::deque<PackItemPtr> needUseQueue_;
    std::int32_t curNeedUsePos_ = 0;
    bool showMiniItemPanel_ = false;
};

}  // namespace zt
