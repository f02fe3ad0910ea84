#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "protocol/enums/item.pb.h"
#include "protocol/records/equip_slot.pb.h"

namespace zt {

class ConfEquipGem;
class ConfGem_Price;
class ConfItemGem;
class EquipItem;
class EquipSlot;
class GemLevel;
class GemResonant;
class Slot;
namespace pb {
class PBMsgS2CInlayGemResponse;
class PBMsgS2CUnloadGemResponse;
class PBMsgS2CUpgradeGemResponse;
class PBMsgS2CCreateGemResponse;
class PBMsgS2CGemResonantResponse;
}  // namespace pb

// One usable bag gem level of a listing: the gem, its level and how many
// of that template the bag holds.
struct GemInfo {
    const ConfItemGem* gem = nullptr;
    std::int32_t level = 0;
    std::int32_t num = 0;
};

// 1 upgrades an inlaid gem, 2 makes new gems from bag gems.
enum EGemCompoundShowType : std::int32_t { GemCompoundUpgrade = 1, GemCompoundCreate = 2 };

// What the client knows about gems: the bag's gems sorted best first, the
// gem holes of each equipment type with the player levels that open them,
// the holes of the equipment the gem tab shows, the level chain of each gem
// type, the compound arithmetic (four gems of a level make one of the next,
// so everything counts in level-1 units), the red reminders and the gem
// resonance levels.
class GemManager : public Singleton<GemManager> {
public:
    static constexpr const char* ConfigName = "ConfEquipGem";
    static constexpr std::int32_t GemFamily = 5;
    static constexpr std::int32_t PropertyTextType = 1;
    static constexpr const char* AttrSeparator = " +";
    static constexpr const char* AttrLineEnd = "\n";
    static constexpr const char* EmptyAttrSuffix = " +0";
    static constexpr std::int32_t NoEquipColorClass = 6;
    static constexpr std::int32_t ResonateKeyCount = 11;

    static constexpr std::int32_t CaptionTextType = 0;
    static constexpr const char* LevelCaptionKey = "Gem_LevelCaption";
    // A gem's properties, a line each: name, separator, value, line end.
    static std::string GemPropertyText(const ConfItemGem* gem);
    // The level caption of the compound level rows and the level-up frame.
    static std::string LevelCaption(std::int32_t level);

    // The gem arithmetic's unit: a gem of level L is worth 4^(L-1) level-1
    // gems, as the float power truncated (level 0 gives 0). Levels whose
    // power leaves the int32 range give its largest value.
    static std::int32_t LevelUnits(std::int32_t level);

    void OnInit() override;
    void Clear() override { resonateDic_.clear(); }

    // Bag gems and listings ------------------------------------------------
    // Rebuilds the bag gem list: one entry per bag item of the gem family
    // with a gem record, higher level first, then lower gem type.
    void InitData() { SetGemList(); }
    void SetGemList();
    const std::vector<const ConfItemGem*>& get_GemList() const { return gemList_; }
    const std::vector<GemInfo>& get_GemInfoList() const { return gemInfoList_; }
    // Fetched by name on first use and kept.
    const ConfEquipGem* get_confEquipGem();
    const ConfGem_Price* get_m_ConfGem_Price();
    // The count of the single entry of the level-1 price; 0 otherwise.
    std::int32_t get_Lv1GemPrice();

    // The equipment the gem tab shows and its slot's gem record, the very
    // record the promotion hub keeps, so changes made here are seen there.
    const std::shared_ptr<EquipItem>& get_item() const { return item_; }
    void set_item(std::shared_ptr<EquipItem> item) { item_ = std::move(item); }
    pb::PBGemData* get_data() const { return data_; }
    void set_data(pb::PBGemData* data) { data_ = data; }

    // One row per level of the bag gems of the hole's gem type, highest
    // first; an equipment type without hole data lists nothing.
    const std::vector<GemInfo>& GetCurrentTypeGemList(std::int32_t equipType);
    const std::vector<GemInfo>& GetCurrentTypeGemList(pb::EEquipGemType gemType);
    // One row per (level, gem type) of the bag gems below `level`.
    const std::vector<GemInfo>& GetCanUseGemListByLv(std::int32_t level);
    const GemInfo* GetCurrentTypeGemByIndex(std::int32_t index) const;
    const std::vector<GemLevel>* GetGemLevelList();
    // The bag position of the first bag gem of that template; 0 when none.
    std::int32_t GetGemInPackPos(const ConfItemGem* gem);

    // Holes of the shown equipment ----------------------------------------
    // The hole data of an equipment type (the last match), or none.
    const EquipSlot* GetGemHoleData(std::int32_t equipType);
    std::string GetGemHoleName();
    std::string GetGemTypeName();
    using GridList = google::protobuf::RepeatedPtrField<pb::PBPropsGrid>;
    // The holes of the shown equipment's gem record, or none.
    GridList* GetGemList() const;
    pb::PBPropsGrid* GetPropsGridByPos(std::int32_t pos) const;
    const ConfItemGem* GetEquipSoltSingleGem(std::int32_t pos) const;
    bool IsSlotHaveGem(std::int32_t pos) const { return GetEquipSoltSingleGem(pos) != nullptr; }
    const Slot* GetSlotDataByHoleID(std::int32_t holeId);
    bool SlotIsOpen(std::int32_t holeId);
    std::int32_t GetSlotOpenLvByHoleID(std::int32_t holeId);
    std::string GetTotalAttrText();
    // An empty listed hole, else a hole the level opened that the server
    // does not list yet, else the first hole with a weaker gem; 0 otherwise.
    std::int32_t GetAutoInlayGemPos(std::int32_t gemId);

    // Gem levels -----------------------------------------------------------
    // The gem one level above `level` of a type: GetNextLevelGem(t, L - 1)
    // is the gem of level L.
    const ConfItemGem* GetNextLevelGem(std::int32_t gemType, std::int32_t level);
    bool IsGemMaxLv(const ConfItemGem* gem);
    bool IsGemMaxLvByPos(std::int32_t pos) { return IsGemMaxLv(GetEquipSoltSingleGem(pos)); }
    bool CompoundIsOpen(std::int32_t level);
    std::int32_t GetCompoundOpenLv(std::int32_t level);

    // Compound arithmetic, in level-1 units -------------------------------
    void SetCompoundNeedCount(std::int32_t level, std::int32_t num);
    // How many of `num` bag gems of `level` a row uses, taken from the need.
    std::int32_t GetCostGemNum(std::int32_t level, std::int32_t num);
    // Toggles the template in the selection.
    void SetConsumeGemListID(std::int32_t id);
    void ClearConsumeGemIDList() { consumeGemIdList_.clear(); }
    const std::vector<std::int32_t>& get_consumeGemIdList() const { return consumeGemIdList_; }
    // What the selection still misses; every selected template counts with
    // its whole bag count.
    std::int32_t GemLevelUpLackNum(std::int32_t level, std::int32_t num);
    bool IsGemCanLevelUp(std::int32_t level, std::int32_t num) { return GemLevelUpLackNum(level, num) <= 0; }
    // Whether the gem at the hole reaches the next level with the bag gems
    // of its type up to its level (the selection plays no part).
    bool IsGemCanLevelUp(std::int32_t pos);
    std::int32_t GetCanCompoundMaxNumByLv(std::int32_t level);
    std::int32_t CalculateSliverCost(std::int32_t num);
    std::int32_t GetCostItemID();

    std::int32_t get_sourceLevel() const { return sourceLevel_; }
    void set_sourceLevel(std::int32_t v) { sourceLevel_ = v; }
    std::int32_t get_targetLevel() const { return targetLevel_; }
    void set_targetLevel(std::int32_t v) { targetLevel_ = v; }
    std::int32_t get_compoundNeedCount() const { return compoundNeedCount_; }
    void set_compoundNeedCount(std::int32_t v) { compoundNeedCount_ = v; }
    std::int32_t get_compoundNum() const { return compoundNum_; }
    void set_compoundNum(std::int32_t v) { compoundNum_ = v; }
    std::int32_t get_compoundShowType() const { return compoundShowType_; }
    void set_compoundShowType(std::int32_t v) { compoundShowType_ = v; }

    // Better gems and red reminders ---------------------------------------
    // The best bag gem for the shown equipment's hole type, or none.
    const ConfItemGem* GetMaxLevelGem();
    bool IsHaveNowTypeGem() { return GetMaxLevelGem() != nullptr; }
    bool IsHaveBetterGem(std::int32_t pos);
    // Whether a slot could take a better gem: an empty hole, an inlaid gem
    // below the best bag gem of the hole's type, or a hole the player's level
    // has opened that the server does not list yet.
    bool IsHaveBetterGem(const pb::PBGemData* gemData, std::int32_t equipType);
    bool CurGemIsBetterThanOnSlotGem(std::int32_t gemId);
    // Any of the slots 1 to 10, tried in order.
    bool IsShowRedReminder();

    // Resonance bookkeeping -----------------------------------------------
    void InitResonateDic();
    std::int32_t GetCurResonateLv(std::int32_t equipType) const;
    void AddEquipTypeResonate(std::int32_t equipType, std::int32_t level) { resonateDic_[equipType] = level; }
    const std::map<std::int32_t, std::int32_t>& get_resonateDic() const { return resonateDic_; }
    std::int32_t GetArriveResonateLv(const pb::PBGemData* gemData) const;
    static bool IsALLGemSlotNotNull(const pb::PBGemData* gemData);
    std::int32_t GetCurResonantGemCount(std::int32_t level) const;
    const std::vector<const GemResonant*>& GetGemResonant() const { return gemResonantList_; }
    bool get_isMaxResonate() const { return isMaxResonate_; }

    // Requests and answers ----------------------------------------------
    static constexpr int GemChangedEvent = 91;
    static constexpr int GemUnloadedEvent = 95;
    static constexpr int RedReminderEvent = 96;
    static constexpr int CompoundCentreEvent = 98;
    static constexpr int CompoundListEvent = 99;
    static constexpr int PromoteChangedEvent = 1707;
    static constexpr int GemSound = 508010030;
    static constexpr int NoHoleCode = -51051;
    static constexpr const char* ResonatePanelName = "UIResonantFrame";

    // Hole 0 is refused here with -51051 and nothing is sent.
    void SendInlayGem(std::int32_t equipType, std::int32_t holePos, std::int32_t gemId);
    // The gem tab's inlay of a bag gem: the request carries the gem's bag
    // position, which the game server reads; a gem the bag does not hold
    // sends nothing (position 0 is a real bag slot).
    void SendInlayBagGem(std::int32_t equipType, std::int32_t holePos, const ConfItemGem* gem);
    std::optional<std::int32_t> FindGemInPackPos(const ConfItemGem* gem);
    void SendUnloadGem(std::int32_t equipType, std::int32_t holePos);
    void SendUpgradeGemRequest(std::int32_t equipType, std::int32_t holePos, std::int32_t upGemId);
    // A count below 1 makes nothing and sends nothing.
    void SendCreateGemRequest(std::int32_t gemId, std::int32_t num);
    void SendGemResonantRequest(std::int32_t equipType);

    // Accepted answers change the shown holes and the compound state and
    // raise the panels' events; refusals show their code and change nothing.
    void OnInlayGemResponse(const pb::PBMsgS2CInlayGemResponse* msg);
    void OnUnloadGemResponse(const pb::PBMsgS2CUnloadGemResponse* msg);
    void OnUpgradeGemResponse(const pb::PBMsgS2CUpgradeGemResponse* msg);
    void OnCreateGemResponse(const pb::PBMsgS2CCreateGemResponse* msg);
    void OnGemResonantResponse(const pb::PBMsgS2CGemResonantResponse* msg) {
        if (msg) ShowGemResonate(*msg, 0);
    }
    // The reached resonance entry and the next one, then the resonance
    // frame; a refused answer opens nothing.
    void ShowGemResonate(const pb::PBMsgS2CGemResonantResponse& response, std::int32_t checkType);

private:
    void RaiseLevels();
    const std::vector<GemInfo>& ListRows(const std::vector<const ConfItemGem*>& gems, bool byType);
    const EquipSlot* ItemHoleData();

    std::vector<const ConfItemGem*> gemList_;
    const ConfEquipGem* conf_ = nullptr;
    std::shared_ptr<EquipItem> item_;
    pb::PBGemData* data_ = nullptr;
    std::vector<GemInfo> gemInfoList_;
    std::vector<const GemResonant*> gemResonantList_;
    std::vector<std::int32_t> consumeGemIdList_;
    bool isMaxResonate_ = false;
    std::int32_t sourceLevel_ = 0;
    std::int32_t targetLevel_ = 0;
    std::int32_t compoundNeedCount_ = 0;
    std::int32_t compoundNum_ = 1;
    std::int32_t compoundShowType_ = 0;
    std::map<std::int32_t, std::int32_t> resonateDic_;
};

}  // namespace zt
