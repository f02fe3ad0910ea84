#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SingleManager.h"
#include "features/equip/EquipItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/records/equip_slot.pb.h"

namespace zt {

class ClientEvent;
class NewUIRichLabel;
class UILabel;
class UIItemNormalScr;
struct ConsumeInfo;

namespace pb {
class PBEquipRebuildData;
class PBMsgS2CEquipUpStageResponse;
}  // namespace pb

// Promotion tabs; the window loads one tab panel per value.
enum EPromoteType : std::int32_t {
    PROMOTE_STAMP = 0,
    PROMOTE_STRENGTHEN = 1,
    PROMOTE_REFINE = 2,
    PROMOTE_ENGRAVE = 3,
    PROMOTE_GEM = 4,
    PROMOTE_ADVANCE = 5,
};

// The model behind the promotion window: the active tab, the rows of its
// left column (worn slots, worn pieces or bag equipment), the selection, the
// promotion data of the ten slots, the promotion buttons and the red points.
class EquipPromoteController : public SingleBase<EquipPromoteController> {
public:
    static constexpr const char* PromotePanelName = "UIequip_promote_panel";
    static constexpr const char* EngraveResonatePanelName = "UIEngraveResonatePanel";
    // Openers whose window closes outright instead of falling back to strengthen.
    static constexpr const char* EquipMessageOpener = "CEquipMessagePanel";
    static constexpr const char* ResonantRowOpener = "UIResonantAttr";
    static constexpr const char* PackageOpener = "UIpackage_panel";
    static constexpr std::int32_t EquipSlotCount = 10;
    static constexpr std::int32_t FreshEvent = 1701;
    static constexpr std::int32_t SelectEvent = 1702;
    static constexpr std::int32_t SuitChangedEvent = 10093;
    static constexpr std::int32_t CannotStampCode = -50903;
    static constexpr std::int32_t StageUpCode = 50015;
    static constexpr std::int32_t PromptTextType = 15;
    static constexpr const char* WeakerRefineKey = "equip_refine_weaker_confirm";
    static constexpr const char* ShortageColor = "[ff0000]";
    static constexpr const char* ItemCostPattern = "{0}{1}/{2}";
    static constexpr const char* CurrencyCostPattern = "{0}{1}";
    static constexpr const char* StageUpNamePattern = "{0}{1}[-]";

    // State ---------------------------------------------------------------
    bool refineOnEquip = true;
    std::string openerPanel;
    // 0 the level view, 1 the full-value view of the strengthen resonance panel.
    std::int32_t resonantViewMode = 0;
    bool resonantCurReached = false;
    bool suitChanged = false;

    void Init() override;
    void OnReConnect() override {}
    void Clear() override;

    std::int32_t get_PromoteType() const { return promoteType_; }
    void set_PromoteType(std::int32_t type) { promoteType_ = type; }
    const std::vector<EquipItemPtr>& get_EquipItemList() const { return rows_; }
    bool get_StampEquipPlace() const { return stampEquipPlace_; }
    void set_StampEquipPlace(bool worn) { stampEquipPlace_ = worn; }
    const SelectEquipPromoteData& get_selectData() const { return selectData_; }

    // Slot data (strengthen, engrave, gems) by slot id. The records handed
    // out are the ones kept here, so a change made through them is shared;
    // they stay valid for the run.
    void UpdatePbSlotData(std::int32_t slotId, const pb::PBSlotData* data);
    const std::map<std::int32_t, pb::PBSlotData*>& get_slotDataDic() const { return slotView_; }
    pb::PBSlotData* GetSlotDataByEequipType(std::int32_t equipType) const;
    pb::PBSlotStrengthen* GetSlotStrengthenByEquipType(std::int32_t equipType) const;
    pb::PBSlotEngrave* GetSlotEngraveByEquipType(std::int32_t equipType) const;
    pb::PBGemData* GetSlotGemByEquipType(std::int32_t equipType) const;

    // Opening and switching; every opener ends with FreshUIInfo ------------
    void OpenStrengthenPanel(std::int32_t equipType, std::int32_t unused = 0, const std::string& opener = {});
    void OpenEngravePanel(std::int32_t equipType);
    void OpenGemPanel(std::int32_t equipType, const std::string& opener);
    // From a gem item: the first slot whose gem hole takes that gem type.
    void OpenGemPanel(std::int32_t gemType);
    void OpenRefinePanel();
    void OpenRefinePanelFromEquipPos(std::int32_t unused = 0, const std::string& opener = {});
    void OpenRefinePanelFromPack(std::int32_t unused = 0, const std::string& opener = {});
    void OpenAdvancePanelFromEquipPos(std::int32_t unused = 0, const std::string& opener = {});
    void OpenAdvancePanelFromPack(std::int32_t unused = 0, const std::string& opener = {});
    void OpenAdvancePanel(std::int32_t unused = 0, std::int32_t unused2 = 0);
    void SwitchStampPlace(bool worn, std::int32_t unused = 0);
    void OnReStampBtn();
    void SwitchPromoteType(std::int32_t type, std::int32_t unused = 0);
    // Event 1701 with full while the window is visible, else opens it.
    void FreshUIInfo(bool full, const std::string& opener = {});
    void CloseEquipPromotePanel();

    // Rows --------------------------------------------------------------
    const std::vector<EquipItemPtr>& GetEquipedPosInfo();
    const std::vector<EquipItemPtr>& GetEquipedItems();
    const std::vector<EquipItemPtr>& GetPackItems();
    // Sizes the row list to count, moving row objects to and from the pool.
    void CacheEquipItem(std::int32_t count);
    // Pieces for the player's occupation first, then by slot; rows without a
    // record go last, so the order is total.
    static bool SortPackItem(const EquipItemPtr& a, const EquipItemPtr& b);
    void SortEquipItemList();
    std::size_t pooledRowCount() const { return pool_.size(); }

    // Selection ---------------------------------------------------------
    void SelectEquipItem(std::int32_t equipPlace, std::int32_t equipType, std::int32_t packType,
                         std::int32_t position);
    void SetSelectItem();
    void FreshSelectEquipPromoteData(const std::vector<EquipItemPtr>& rows, std::int32_t equipType);
    // The first slot with a better gem available, else by equipType.
    void FreshSelectEquipPromoteData1(const std::vector<EquipItemPtr>& rows, std::int32_t equipType);
    // The first slot whose gem hole takes gemType, else the first row.
    void FreshSelectEquipPromoteDataByGemType(const std::vector<EquipItemPtr>& rows, std::int32_t gemType);
    EquipItemPtr GetSelectEquipItem() const;
    bool IsSelect(const EquipItem* row) const;

    // Tips and comparison -----------------------------------------------
    EquipItemPtr GetCompareEquipItem(const EquipItem* row) const;
    void OnCompareEquipBtn();
    void OnShowEquipMessage(const PackItemPtr& item);
    bool CheckShowBetterEquip() const;

    // Other operations ---------------------------------------------------
    static void SetEquipPosInfo(UILabel* label, std::int32_t equipType, const std::string& text);
    std::int32_t GetRuleId() const;
    void OnEngraveTipsBtn();

    // Sizes a widget list to count: copies of the template under parent are
    // added, surplus widgets at the end hidden, destroyed and removed; then
    // the grid repositions.
    template <class T>
    static void InitUIEquipPropertyInfo(std::vector<T*>* rows, std::int32_t count, T* prototype,
                                        engine::GameObject* parent, UIGrid* grid) {
        if (!rows || !prototype || !parent) return;
        while (static_cast<std::int32_t>(rows->size()) < count) {
            engine::GameObject* made = NGUITools::AddChild(parent, prototype->gameObject());
            T* widget = made ? made->GetComponent<T>() : nullptr;
            if (!widget) break;
            made->SetActive(true);
            rows->push_back(widget);
        }
        while (static_cast<std::int32_t>(rows->size()) > std::max<std::int32_t>(count, 0)) {
            T* last = rows->back();
            rows->pop_back();
            if (last && last->gameObject()) {
                last->gameObject()->SetActive(false);
                engine::Object::Destroy(last->gameObject());
            }
        }
        if (grid) {
            grid->repositionNow = true;
            grid->Reposition();
        }
    }

    // Promotion buttons, on the current selection ----------------------
    void OnStrengthenBtn();
    void OnReStrengthenBtn(std::int32_t level);
    void OnEngraveBtn();
    void OnReEngraveBtn();
    void OnSaveEngraveBtn();
    void OnFirstStamp();
    void OnReStamp();
    void OnSaveStamp();
    void OnRefineBtn() { OnReRefineBtn(); }
    void OnReRefineBtn();
    void OnSaveRefineBtn();

    // Cost display: a currency entry into the label (in the shortage colour
    // when the player cannot pay it), an item entry into the slot.
    void SetConsumes(NewUIRichLabel* currencyLabel, UIItemNormalScr* itemSlot,
                     const std::vector<ConsumeInfo>* consumes) const;

    // Improvement tests and red points ------------------------------------
    bool CheckCouldStrength(std::int32_t equipType) const;
    bool CheckCouldStrengthOnce(std::int32_t equipType) const;
    bool CheckcCouldIncrease(const PackItemPtr& item) const;
    bool CheckStrengthenPointByEquipType(std::int32_t equipType) const;
    bool CheckStrengthenPoint() const;
    bool CheckEngravePointByEquipType(std::int32_t equipType) const;
    bool CheckEngravePoint() const;
    bool CheckGemPoint() const;
    bool CheckRefinePoint() const { return false; }
    bool CheckAdvancePoint() const;
    // Strengthen, else gem, else engrave, else advance.
    bool CheckShowPoint() const;

    // Resonance ------------------------------------------------------------
    // The lowest strengthen level over the slots with data (100 without any);
    // fullCount: the strengthen steps whose ratio is their level's full roll.
    std::int32_t GetCurStrengthenResonantLev(std::int32_t& fullCount) const;
    std::int32_t GetNextLevelProgress(std::int32_t level) const;
    std::int32_t CheckEngraveResonateActive(std::int32_t equipType, const pb::PBSlotEngrave* engrave,
                                            std::int32_t& reached) const;
    bool CheckReplaceEngraveResonateActive(std::int32_t equipType, const pb::PBSlotEngrave* engrave,
                                           std::int32_t& reached, std::int32_t& matches) const;
    std::int32_t GetResonateIndex(std::int32_t equipType, std::int32_t count) const;
    std::string GetEngraveResonateColor(std::int32_t equipType, std::int32_t count) const;

    // Results -----------------------------------------------------------
    // Remembers which piece a stamp or refine request named, so its answer
    // lands there even when the selection moved meanwhile.
    void NoteRebuildTarget(std::int32_t equipPos, std::int32_t packType, std::int32_t position);
    void ReSetEquipRebuildData(const pb::PBEquipRebuildData& data);
    void ReSetEquipEngraveData(std::int32_t slotId, const pb::PBSlotEngrave* engrave);
    void EquipStageUpResponse(const pb::PBMsgS2CEquipUpStageResponse& msg);

    void OnEquipSuitAfxIdChanged(const ClientEvent& event);

private:
    struct SlotEntry {
        pb::PBSlotData data;
        bool present = false;
    };
    struct RebuildTarget {
        std::int32_t equipPos = 11, packType = 0, position = 0;
    };

    void FillSlotRow(std::size_t index, std::int32_t slot);
    void WriteSelection(const EquipItem& row);
    void ListCurrentPlace();
    PackItemPtr SelectedItem() const;
    PackItemPtr FindRebuildTarget() const;
    bool Affordable(const std::string& consume) const;

    std::int32_t promoteType_ = 0;
    bool stampEquipPlace_ = false;
    SelectEquipPromoteData selectData_{};
    std::vector<EquipItemPtr> rows_;
    std::vector<EquipItemPtr> pool_;
    std::map<std::int32_t, SlotEntry> slots_;
    std::map<std::int32_t, pb::PBSlotData*> slotView_;
    std::optional<RebuildTarget> rebuildTarget_;
};

}  // namespace zt
