#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/InsertionOrderedMap.h"
#include "core/Singleton.h"
#include "platform/engine/Color.h"
#include "protocol/messages/fashion.pb.h"
#include "protocol/records/fashion.pb.h"

namespace zt {

class ConfColorLib;
class ConfFashionColorInfo;
class FashionInfo;
class UserEntity;

// The single owner of the player's fashion state: the catalogue of every
// configured piece (owned or not), what is worn in each position, the
// wardrobe level and power, and the selection of the fashion and colour
// windows with the preview view they show. The windows call its
// operations; it sends the fashion requests, applies the answers and raises
// the fashion events (6005 to 6017) the windows redraw on.
//
// Clear and the other lifetime hooks do nothing on purpose: the next
// initialisation message (5377) replaces everything.
class FashionManager : public Singleton<FashionManager> {
public:
    static constexpr const char* FashionPanelName = "UInew_fashion_panel";
    static constexpr const char* ColourPanelName = "UIFashionColourPanel";
    static constexpr const char* QualityPanelName = "UIfashion_quailty_panel";
    // Static texts (type 13) of the colour questions and prompts.
    static constexpr const char* UnlockSlnAskKey = "FashionUnlockSlnAsk";
    static constexpr const char* SpecialColorAskKey = "FashionSpecialColorAsk";
    static constexpr const char* NoColorPickedKey = "FashionNoColorPicked";
    static constexpr const char* SaveColorAskKey = "FashionSaveColorAsk";
    static constexpr int NotOwnedCode = -13005;

    enum Event : int {
        EventRoleView = 6005,
        EventSelect = 6006,
        EventWorn = 6007,
        EventPreview = 6008,
        EventWardrobeUp = 6009,
        EventWardrobeLevel = 6010,
        EventColourFashion = 6011,
        EventColourSln = 6012,
        EventColourBlock = 6013,
        EventColourPicked = 6014,
        EventPreviewSwitch = 6015,
        EventSlnByIndex = 6016,
        EventWheelAngle = 6017,
        EventPrompt = 107,
    };

    FashionManager();
    ~FashionManager() override;

    // --- catalogue ------------------------------------------------------------------------
    void FashionInit(const pb::PBMsgS2CFashionInit& message);
    static const pb::PBFashion* GetPbFashionById(const google::protobuf::RepeatedPtrField<pb::PBFashion>& list,
                                                 std::int32_t fashionId);
    void InitEquipFashionDic();
    FashionInfo* GetFashionInfoByFashionId(std::int32_t id) const;
    FashionInfo* GetEquipedFashionInfoByFashionPos(std::int32_t position) const;
    // The stored list itself; null when the position has none.
    const std::vector<FashionInfo*>* GetFashionInfoListByFashionPos(std::int32_t position) const;
    // The list queries fill one reused list and return it: read it before
    // the next query.
    const std::vector<FashionInfo*>& GetExceptDefaultFashionInfoListByFashionPos(std::int32_t position);
    const std::vector<FashionInfo*>& GetUnLockFashionListByFashionPos(std::int32_t position);
    const std::vector<FashionInfo*>& GetUnlockFashionList();
    // Worn first, then unlocked, then locked; equal pieces keep catalogue order.
    const std::vector<FashionInfo*>& GetSortFashionList(bool enableColour);
    static std::int32_t GetFashionPos(int index);
    // Only the first born-set entry of a position counts: a later entry for
    // the same position is never the default. False without a born set.
    bool IsDefaultFashion(std::int32_t position, std::int32_t id) const;
    // 0 when the position has no born entry.
    static std::int32_t GetDefaultFashionIdByFashionPos(std::int32_t position);
    // 0 worn in the selected solution, 1 worn in another, 2 another piece
    // worn there, 3 nothing known worn there.
    int GetCurFashionState(const FashionInfo* piece) const;

    // --- wardrobe -------------------------------------------------------------------------
    std::int32_t get_WardrobeLevel() const { return WardrobeLevel; }
    std::int32_t get_CurFashionPower() const { return CurFashionPower; }
    std::int32_t get_NextFashionPower() const { return NextFashionPower; }
    void OnQualityUpFashion();
    static void OnUpFashion();

    // --- fashion window -------------------------------------------------------------------
    void ShowFashionPanel(std::int32_t position);
    void InitData();
    void OnSelectFashionPos(std::int32_t position);
    void OnSelectOneFashion(std::int32_t id, bool select);
    void SelectEquipFashion();
    std::int32_t GetEquipFashion() const;
    void OnResetFashion();
    void OnSwitchFashion();
    void OnUnlockFashion();
    static void OnCloseFashionUI();
    void SetFashionPosToSelectFashionIdDic(std::int32_t position, std::int32_t id);
    std::int32_t get_FashionPos() const { return FashionPos; }
    // Quietly, as the colour window hands the selection back on closing.
    void set_FashionPos(std::int32_t position) { FashionPos = position; }
    std::int32_t get_FashionId() const;
    FashionInfo* get_CurSelectFashionInfo() const;
    // 1 fashion window visible, 2 colour window visible, 3 neither.
    int get_FashionPanelState() const;
    const InsertionOrderedMap<std::uint8_t, std::int32_t>& get_SelectFashionIdByPos() const {
        return SelectFashionIdByPos;
    }

    // --- server answers -------------------------------------------------------------------
    void UnlockFashionResponse(const pb::PBMsgS2CUnlockFashionResponse& message);
    void DressFashionResponse(const pb::PBMsgS2CDressFashionResponse& message);
    void UnDressFashionResponse(const pb::PBMsgS2CUnDressFashionResponse& message);
    void UpgradeWardrobeResponse(const pb::PBMsgS2CUpgradeWardrobeResponse& message);

    // --- red points -----------------------------------------------------------------------
    static bool ShowFashionLevelUpRedPoint();
    bool ShowFashionPosRedPoint() const;
    bool FashionCouldUnlock(std::int32_t id) const;
    bool FashionHasUnlockFashionByPos(std::int32_t position) const;

    // --- colours --------------------------------------------------------------------------
    void OnSelectFashion(std::int32_t id);
    void OnSelectColorSln(const pb::PBColorSolution* record, std::int32_t index);
    void OnSelectColorSln(std::int32_t index);
    void OnSelectBlockIndex(std::int32_t index);
    void OnSelectColorID(std::int32_t colour, bool markDirty);
    void SelectRadnomTab() { IsColorTab = 0; }
    void SelectColorTab() { IsColorTab = 1; }
    void OnPreviewColor();
    void OnRolePlayEnd();
    void OnUnlockColorSln(std::int32_t index);
    void OnSpecialColorFashion();
    void OnRandomColorFashion();
    void OnSaveColorBtn();
    // Copies of the offered solutions, in one reused list.
    const std::vector<pb::PBColorSolution>& GetUnLockColorSolution(
        const google::protobuf::RepeatedPtrField<pb::PBColorSolution>* list, bool& hasLocked);
    static const ConfFashionColorInfo* GetFashionColorInfoById(std::int32_t colourId, std::string& groupName);
    engine::Color GetFashionColorByColorId(std::int32_t colourId) const;
    static engine::Color GetFashionColorByFashionColorInfo(const ConfFashionColorInfo* colour);
    static bool CompareColorGroup(const pb::PBColourGroup* a, const pb::PBColourGroup* b);
    void FreshFashionInfoByFashionId(std::int32_t id, const pb::PBFashion& record, bool refresh);
    void UnlockColorSlnResponse(const pb::PBMsgS2CUnlockColorSlnResponse& message);
    void ColorFashionResponse(const pb::PBMsgS2CColourFashionResponse& message);
    void SaveColorResponse(const pb::PBMsgS2CSaveColourResponse& message);
    void ColorFashionRandomResponse(const pb::PBMsgS2CRandomFashionColorResponse& message);
    void ColorUseSlnResponse(const pb::PBMsgS2CChangeColorSlnResponse& message);

    std::int32_t ColourPanelFashionId = 0;
    // A copy of the selected solution record; none until one is selected.
    std::optional<pb::PBColorSolution> SelectColorSln;
    std::int32_t SlnId = 0;
    std::int32_t ColorId = 0;
    std::int32_t SelectBlockIndex = 0;
    bool PreViewState = false;
    std::vector<std::int32_t> CurColorList;
    std::int32_t IsColorTab = 0;

    // --- views ----------------------------------------------------------------------------
    static pb::PBFashionView PBFashionView(const pb::PBFashionView& view);
    static std::optional<pb::PBRoleFashionView> PBRoleFashionView(const pb::PBRoleFashionView* view);
    static std::int32_t GetCurFashionID(std::int32_t chosen, std::int32_t position);
    static const pb::PBFashionView* GetFashionViewByPos(const google::protobuf::RepeatedPtrField<pb::PBFashionView>* list,
                                                        std::int32_t position);
    bool IsSelectFashion(std::int32_t id) const;
    void SetFashionSetColorGroup();
    void FreshFashionView();
    static void RoleFashionBroadcast(const pb::PBMsgS2CRoleFashionBroadcast& message);
    void RoleFashionView();
    void ChangeFashion();
    const std::unordered_map<std::int32_t, std::vector<std::int32_t>>& get_ColorGroupByFashionId() const {
        return ColorGroupByFashionId;
    }

    std::optional<pb::PBRoleFashionView> RoleViewCopy;
    std::optional<pb::PBRoleFashionView> CurFashionView;
    bool ViewDirty = false;

private:
    void Raise(int eventId);
    static const UserEntity* User();
    static const pb::PBRoleFashionView* UserRoleFashion();
    // The solution at `index` of a piece's record; null out of range.
    static const pb::PBColorSolution* SlnAt(const pb::PBFashion& record, std::int32_t index);

    std::int32_t WardrobeLevel = 0;
    std::int32_t CurFashionPower = 0;
    std::int32_t NextFashionPower = 0;
    // The pieces in insertion order (that of FashionInfoById). Shared, so a
    // worn entry or a result list taken before a rebuild still reads the
    // piece it named (the piece is then never Equiped).
    std::vector<std::shared_ptr<FashionInfo>> pieces_;
    std::vector<std::shared_ptr<FashionInfo>> retiredPieces_;
    std::map<std::uint8_t, std::vector<FashionInfo*>> FashionListByPos;
    std::unordered_map<std::int32_t, std::shared_ptr<FashionInfo>> FashionInfoById;
    std::map<std::uint8_t, std::shared_ptr<FashionInfo>> EquipFashionByPos;
    std::vector<FashionInfo*> ResultFashionList;
    std::optional<std::vector<pb::PBColorSolution>> ResultSlnList;
    std::int32_t FashionPos = 0;
    InsertionOrderedMap<std::uint8_t, std::int32_t> SelectFashionIdByPos;
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> ColorGroupByFashionId;
    std::vector<std::int32_t> TempColorList;
};

}  // namespace zt
