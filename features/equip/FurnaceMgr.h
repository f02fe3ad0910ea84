#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "features/items/PackItem.h"

namespace zt {

class ClientEvent;
class ConfEquipRefineInfo;
class ConfFurnace;
struct ConsumeInfo;

// One line of the furnace's merged gains.
class GainItem {
public:
    static constexpr int TextType = 0;
    static constexpr const char* LineKey = "Furnace_GainLine";
    static constexpr const char* UnboundKey = "Furnace_GainUnbound";
    static constexpr int UnboundWordType = 2;
    static constexpr const char* UnboundWordKey = "Unbind";

    static std::shared_ptr<GainItem> Create(const ConsumeInfo* info, bool bind);
    // From the first entry of the text; none when it gives no entry.
    static std::shared_ptr<GainItem> Create(std::string_view consumeText, bool bind);
    // The first gain, grown by the second's count when both name one template.
    static std::shared_ptr<GainItem> op_Addition(const std::shared_ptr<GainItem>& a, const std::shared_ptr<GainItem>& b);
    std::string ToString() const;

    std::int32_t get_TemplateId() const { return templateId; }
    const ConfItemBase* get_ConfItemBase() const { return confItemBase; }
    bool get_BindFlag() const { return bindFlag; }
    std::int64_t get_Count() const { return count; }
    void set_TemplateId(std::int32_t v) { templateId = v; }
    void set_ConfItemBase(const ConfItemBase* v) { confItemBase = v; }
    void set_BindFlag(bool v) { bindFlag = v; }
    void set_Count(std::int64_t v) { count = v; }

    std::int32_t templateId = 0;
    const ConfItemBase* confItemBase = nullptr;
    bool bindFlag = false;
    std::int64_t count = 0;
};

using GainItemPtr = std::shared_ptr<GainItem>;

// The furnace that melts bag equipment: the candidates, six selection slots,
// the merged gains and the cost; also the occupation and better-than-worn
// tests the bag and the equipment windows ask.
class FurnaceMgr : public Singleton<FurnaceMgr> {
public:
    static constexpr int SlotCount = 6;
    // Slot answers and the event parameter for "every slot".
    static constexpr std::uint8_t AllSlots = 6;
    static constexpr int SlotChangedEvent = 7100;
    static constexpr int CandidatesRebuiltEvent = 7101;
    static constexpr int MeltSucceededEvent = 7102;
    static constexpr int BagRefreshEvent = 19;
    static constexpr std::int32_t SilverType = 202;
    static constexpr const char* ConfigName = "ConfFurnace";
    static constexpr const char* PanelName = "UIFurnacePanel";

    using SlotMap = std::array<PackItemPtr, SlotCount>;

    FurnaceMgr();
    void OnInit() override;

    // Candidates and slots.
    const PackItemList& GetSortedEquipItems();
    const PackItemList& get_EquipItemList() const { return EquipItemList; }
    std::optional<PackItemList> GetCanRefinePackItemFromList(const PackItemList* items);
    const std::vector<std::int32_t>& get_EquipClassList() const { return EquipClassList; }
    void set_EquipClassList(std::vector<std::int32_t> classes) { EquipClassList = std::move(classes); }
    const SlotMap& get_SelectedItemDict() const { return SelectedItemDict; }
    void set_SelectedItemDict(const SlotMap& slots);
    PackItemPtr GetEquipItemByPos(std::int32_t pos) const;
    std::optional<PackItemList> SomeClassEquip() const;
    void InitSelectedItemDict();
    std::uint8_t SelectedItemDictAdd(const PackItemPtr& item);
    std::uint8_t SelectedItemDictRemove(const PackItemPtr& item);
    std::uint8_t SelectedItemDictNullCount() const;
    bool SelectedItemDictContains(const PackItemPtr& item) const;

    // Refine rules, cost and gains.
    const ConfFurnace* get_FurnaceConfig();
    const std::vector<ConfEquipRefineInfo>* get__confEquipRefineList();
    bool CanRefine(const PackItemPtr& item);
    std::string GetConsumeOutputStr(const PackItemPtr& item, bool consume);
    std::int64_t GetCost();
    std::int32_t GetConsumeType();
    bool IsCurrencyEnough(bool showMessage, bool showShop);
    void SaveGainItemDict();
    bool GainItemListContains(const GainItemPtr& gain);
    const std::vector<GainItemPtr>& get_GainItemList() const { return GainItemList; }

    // Equipment checks. Unreadable occupation texts are logged and fit nobody.
    static bool EquipOccupationMatchPlayer(const PackItemPtr& item);
    static bool EquipOccupationMatchPlayer(std::int32_t templateId);
    // The piece worn in the slot of the item's equipment row; none without one.
    static PackItemPtr GetEquipedByPackItem(const PackItemPtr& item);
    // 0 when it does not fit the player, 1 when better than the worn piece or
    // nothing is worn, -1 otherwise (equal power is not better).
    static std::int8_t IsBetterThanEquiped(const PackItemPtr& item);
    bool HasBetter() const;

    // Sends the melt of the occupied slots, in slot order. A slot whose piece
    // no longer lies in the bag at its position (sold, moved, replaced) is
    // emptied instead and nothing is sent: its position now holds another
    // item. True when the request went out.
    bool SendEquipFurnace();
    void OnEquipFurnaceResponse();
    void OnPackageUpdate(const ClientEvent& event);

    std::int32_t packType = 1;

private:
    static bool MatchOccupations(std::string_view occupations);
    const ConfEquipRefineInfo* FindRow(const PackItem& item, bool withStage);
    void SlotChanged(std::uint8_t slot);

    PackItemList EquipItemList;
    SlotMap SelectedItemDict;
    // The serial id each slot's piece had when it was put in.
    std::array<std::int32_t, SlotCount> selectedSerials_{};
    std::vector<std::int32_t> EquipClassList;
    const ConfFurnace* FurnaceConfig = nullptr;
    std::vector<GainItemPtr> GainItemList;
};

}  // namespace zt
