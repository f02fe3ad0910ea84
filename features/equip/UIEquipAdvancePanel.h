#pragma once

#include <cstdint>

#include "core/ClientEventManager.h"
#include "features/equip/UIEquipPromotePanelBase.h"
#include "features/items/PackItem.h"

namespace zt {

class ConfAdvanceProperty;
class ConfItemBase;
class NewUIRichLabel;
class UIButton;
class UIEquipPropertyGrid;
class UIItemNormalScr;
class UILabel;
namespace pb {
class PBEquipObj;
}

// The advance tab of the promotion window: the selected piece and its stage,
// the attributes of this stage and the next, the piece after the advance,
// the power now and after, and the cost: items or currencies and one more
// piece of the same equipment at the required stage, which the player picks
// in the common selection panel. The advance sends the hub's up-stage
// request; its answer redraws the window.
// Children: "Content", "Nothing", "Text"; under "Content": "Name", "Piece",
// "Result", "Cost" with "Piece", "Item" and "Currency", "Attr" with
// "Current" and "Next" ("Grid", "Stage", "Top"), "Buttons" with "Advance",
// "CompareBtn" and "SuitBtn" (each with "Mark"), "RuleBtn", and "Power" with
// "CurCaption", "NextCaption", "Cur", "Next".
class UIEquipAdvancePanel : public UIEquipPromotePanelBase {
public:
    static constexpr int StageMember = 3, NoPickMember = 20, NoPickHintMember = 16;
    static constexpr int TextType = 15;
    static constexpr const char* StageKey = "equip_promote_stage";
    static constexpr const char* PowerCaptionKey = "equip_advance_power";
    static constexpr const char* SuitPanelName = "UIEquipSuitPanel";
    static constexpr int NotEnoughCode = -50504;
    static constexpr int SelectionConfirmedEvent = 10090;
    static constexpr std::int32_t WornPack = 6;

    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    void Update() override {}

    void Show() override;
    void PlayParticle(std::int32_t) override {}
    void FlushCostItem(const ClientEvent* event) override;

    void SetEquipUIShow(bool shown);
    void FlushAttributeList();
    void FlushFightPower();
    static void SetFightPower(UILabel* caption, UILabel* value, std::int32_t power);
    void FlushCostPackItem();
    void FlushByClientEvent(const ClientEvent&);
    void OnClickAdvanceBtn();
    void OnCostEquipItemClick();
    void OnItemClick();
    void OnResultItemClick();
    void OnCompareEquip();
    void OnClickEquipSuit();
    void OnIntroductionBtnClick();

    const PackItemPtr& piece() const { return piece_; }
    bool isTopStage() const { return topStage_; }
    engine::GameObject* content() const { return content_; }
    engine::GameObject* nothing() const { return nothing_; }
    engine::GameObject* costObject() const { return cost_; }
    engine::GameObject* buttonArea() const { return buttons_; }
    engine::GameObject* topGroup() const { return topGroup_; }
    engine::GameObject* nextGroup() const { return nextGroup_; }
    engine::GameObject* suitMark() const { return suitMark_; }
    UIItemNormalScr* resultSlot() const { return result_; }
    UIItemNormalScr* costPieceSlot() const { return costPiece_; }
    UIItemNormalScr* costItemSlot() const { return costItem_; }
    UILabel* nextPowerLabel() const { return nextPower_; }
    UIEquipPropertyGrid* currentGrid() const { return currentGrid_; }
    UIEquipPropertyGrid* nextGrid() const { return nextGrid_; }

private:
    PackItemPtr piece_;
    const ConfItemBase* conf_ = nullptr;
    const pb::PBEquipObj* equipObj_ = nullptr;
    const ConfAdvanceProperty* current_ = nullptr;
    bool topStage_ = false;

    engine::GameObject* content_ = nullptr;
    engine::GameObject* nothing_ = nullptr;
    UILabel* text_ = nullptr;
    UILabel* name_ = nullptr;
    UIItemNormalScr* pieceSlot_ = nullptr;
    UIItemNormalScr* result_ = nullptr;
    engine::GameObject* cost_ = nullptr;
    UIItemNormalScr* costPiece_ = nullptr;
    UIItemNormalScr* costItem_ = nullptr;
    NewUIRichLabel* costCurrency_ = nullptr;
    UIEquipPropertyGrid* currentGrid_ = nullptr;
    UIEquipPropertyGrid* nextGrid_ = nullptr;
    engine::GameObject* nextGroup_ = nullptr;
    engine::GameObject* topGroup_ = nullptr;
    engine::GameObject* buttons_ = nullptr;
    UIButton* advanceButton_ = nullptr;
    engine::GameObject* compare_ = nullptr;
    engine::GameObject* compareMark_ = nullptr;
    engine::GameObject* suitMark_ = nullptr;
    UILabel* curCaption_ = nullptr;
    UILabel* nextCaption_ = nullptr;
    UILabel* curPower_ = nullptr;
    UILabel* nextPower_ = nullptr;
};

}  // namespace zt
