/*
 * Draws the tab that raises one equipment piece by a stage, and sends the request for it. Show
 * takes the hub's selected item into piece_ and conf_, then runs FlushAttributeList before
 * FlushCostItem, because the first sets current_ and topStage_ and the second reads them to decide
 * whether a cost is shown. The piece to be consumed is not kept here: it is the selectedItem of
 * CommonSelectManager, which Show clears, the selection event redraws and the advance button
 * reads. Sending the request changes nothing on the panel itself.
 */
#include "features/equip/UIEquipAdvancePanel.h"

#include "config/ConfEquip.h"
#include "config/XmlSheetConfigManager.h"
#include "core/services/GameHost.h"
#include "features/equip/ConfEquipHelper.h"
#include "features/equip/EquipAdvanceManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/EquipPromoteMsgHandler.h"
#include "features/equip/UIEquipPropertyGrid.h"
#include "features/items/ConsumeManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIEventListener.h"
#include "richtext/NewUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/CommonSelectManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIEquipAdvancePanel, engine::MonoBehaviour) {}

namespace {
EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }
CommonSelectManager* Selection() { return CommonSelectManager::instance(); }

// Children are looked up by path and may be missing, so a null object is skipped and a layout
// without some part still works.
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Assigns the listener's onClick instead of adding to it, so wiring the same object again replaces
// the earlier action.
void OnClick(engine::GameObject* go, std::function<void()> action) {
    if (go)
        UIEventListener::Get(go)->onClick =
            UIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

std::string StageText(std::int32_t stage) {
    return runtime::Format(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(
                               UIEquipAdvancePanel::TextType, UIEquipAdvancePanel::StageKey),
                           stage);
}

// The sheet lookup takes a 32-bit id, so the wider id is narrowed first. The cast yields null for
// a missing row and for an item that is not equipment, so callers have to test the result.
const ConfEquip* EquipRow(std::int64_t id) {
    return dynamic_cast<const ConfEquip*>(
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(static_cast<std::int32_t>(id), true));
}
}  // namespace

void UIEquipAdvancePanel::Awake() {
    engine::GameObject* go = gameObject();
    content_ = ObjectCommon::GetChild(go, "Content");
    nothing_ = ObjectCommon::GetChild(go, "Nothing");
    text_ = ObjectCommon::GetChildComponent<UILabel>(go, "Text");
    name_ = ObjectCommon::GetChildComponent<UILabel>(go, "Content/Name");
    pieceSlot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Content/Piece");
    result_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Content/Result");
    cost_ = ObjectCommon::GetChild(go, "Content/Cost");
    costPiece_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Content/Cost/Piece");
    costItem_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Content/Cost/Item");
    costCurrency_ = ObjectCommon::GetChildComponent<NewUIRichLabel>(go, "Content/Cost/Currency");
    currentGrid_ = ObjectCommon::GetChildComponent<UIEquipPropertyGrid>(go, "Content/Attr/Current");
    nextGrid_ = ObjectCommon::GetChildComponent<UIEquipPropertyGrid>(go, "Content/Attr/Next/Grid");
    nextGroup_ = ObjectCommon::GetChild(go, "Content/Attr/Next/Stage");
    topGroup_ = ObjectCommon::GetChild(go, "Content/Attr/Next/Top");
    buttons_ = ObjectCommon::GetChild(go, "Content/Buttons");
    advanceButton_ = ObjectCommon::GetChildComponent<UIButton>(go, "Content/Buttons/Advance");
    compare_ = ObjectCommon::GetChild(go, "Content/CompareBtn");
    compareMark_ = ObjectCommon::GetChild(go, "Content/CompareBtn/Mark");
    suitMark_ = ObjectCommon::GetChild(go, "Content/SuitBtn/Mark");
    curCaption_ = ObjectCommon::GetChildComponent<UILabel>(go, "Content/Power/CurCaption");
    nextCaption_ = ObjectCommon::GetChildComponent<UILabel>(go, "Content/Power/NextCaption");
    curPower_ = ObjectCommon::GetChildComponent<UILabel>(go, "Content/Power/Cur");
    nextPower_ = ObjectCommon::GetChildComponent<UILabel>(go, "Content/Power/Next");
    OnClick(ObjectCommon::GetChild(go, "Content/RuleBtn"), [this] { OnIntroductionBtnClick(); });
    if (costPiece_) OnClick(costPiece_->gameObject(), [this] { OnCostEquipItemClick(); });
    OnClick(compare_, [this] { OnCompareEquip(); });
    OnClick(ObjectCommon::GetChild(go, "Content/SuitBtn"), [this] { OnClickEquipSuit(); });
    if (advanceButton_) {
        // The list is emptied first, so a click runs OnClickAdvanceBtn alone and one press sends
        // one request.
        advanceButton_->onClick.clear();
        kit::EventDelegate::Add(advanceButton_->onClick, kit::EventDelegate::Callback([this] { OnClickAdvanceBtn(); }));
    }
    // Registration lasts from Awake to OnDestroy, not from enable to disable, so a confirmed
    // selection reaches the panel even while its object is inactive. OnDestroy has to name the
    // same event and method to remove it.
    ClientEventManager::GetInstance()->RegisterEvent(SelectionConfirmedEvent,
                                                     ZT_DELEGATE(this, &UIEquipAdvancePanel::FlushByClientEvent));
}

void UIEquipAdvancePanel::OnDestroy() {
    // Once the host has stopped running, the event manager is left alone instead of being fetched
    // during shutdown.
    if (services::GameHost().running())
        ClientEventManager::GetInstance()->UnRegisterEvent(SelectionConfirmedEvent,
                                                           ZT_DELEGATE(this, &UIEquipAdvancePanel::FlushByClientEvent));
}

// Leaving the tab resets the hub's suitChanged, so the next Show lights suitMark_ only if the flag
// has been set again in between. As in OnDestroy, no manager is touched once the host has stopped.
void UIEquipAdvancePanel::OnDisable() {
    if (!services::GameHost().running()) return;
    EquipAdvanceManager::GetInstance()->SetHasEquipAdvanceRedPoint(true);
    Hub()->suitChanged = false;
}

void UIEquipAdvancePanel::SetEquipUIShow(bool shown) {
    SetActive(content_, shown);
    SetActive(nothing_, !shown);
}

void UIEquipAdvancePanel::Show() {
    // The earlier pick is dropped before anything is drawn and before the early return. Otherwise
    // FlushCostItem below would show a piece chosen for another item, and the button would send
    // its position.
    Selection()->selectedItem = nullptr;
    const EquipItemPtr sel = Hub()->GetSelectEquipItem();
    // Each link from the selection down to its server data may be null; if one is, only the
    // "Nothing" side is shown and no content is drawn.
    if (!sel || !sel->get_PackItem() || !sel->get_PackItem()->get_PBItem()) {
        SetEquipUIShow(false);
        return;
    }
    SetEquipUIShow(true);
    piece_ = sel->get_PackItem();
    conf_ = piece_->GetConfItemData();
    equipObj_ = piece_->GetPBEquipObj();
    if (name_) name_->set_text(PackItemHelpFunction::GetPackItemName(piece_));
    if (pieceSlot_) {
        PackItemHelpFunction::FreshUINormalItemByEquipItem(pieceSlot_, sel.get(), -1, false, false);
        pieceSlot_->SetScrMemberInfo(StageMember, true, StageText(piece_->GetCurAdvanceStage()), false);
        pieceSlot_->SetScrButtonCallBack([this](std::int32_t) { OnItemClick(); });
    }
    SetActive(compare_, false);
    SetActive(compareMark_, Hub()->CheckShowBetterEquip());
    FlushAttributeList();
    FlushCostItem(nullptr);
    if (text_) text_->set_text("");
    if (Hub()->suitChanged) SetActive(suitMark_, true);
}

// Sets current_ and topStage_ from the piece's stage. A null next row is what marks the top: a
// piece at stage 3 with a following row for stage 4 gets both grids and a result slot captioned 4,
// while without such a row topStage_ becomes true, the result slot is hidden and the top group
// replaces the next one.
void UIEquipAdvancePanel::FlushAttributeList() {
    if (!piece_) return;
    const std::int32_t stage = piece_->GetCurAdvanceStage();
    current_ = ConfEquipHelper::GetAdvanceProperty(conf_, stage);
    const ConfAdvanceProperty* next = ConfEquipHelper::GetNextAdvanceProperty(conf_, stage);
    topStage_ = next == nullptr;
    if (currentGrid_ && current_) currentGrid_->SetAdvancePropertyList(&current_->equip_properties());
    SetActive(topGroup_, topStage_);
    SetActive(nextGroup_, !topStage_);
    if (topStage_) {
        if (result_) result_->gameObject()->SetActive(false);
    } else {
        if (nextGrid_) nextGrid_->SetAdvancePropertyList(&next->equip_properties());
        if (result_) {
            result_->gameObject()->SetActive(true);
            // No pack item exists yet for the advanced piece, so the slot is drawn from the config
            // row of the same item id, and only the stage caption sets it apart from the current
            // piece.
            if (conf_) PackItemHelpFunction::FreshConfItem(result_, conf_->id(), false, false);
            result_->SetScrMemberInfo(StageMember, true, StageText(next->stage()), false);
            result_->SetScrButtonCallBack([this](std::int32_t) { OnResultItemClick(); });
        }
    }
    FlushFightPower();
}

// Both figures come ready from the pack item and nothing is computed here. piece_ must be set;
// FlushAttributeList calls this only after its own null check.
void UIEquipAdvancePanel::FlushFightPower() {
    SetFightPower(curCaption_, curPower_, piece_->get_CombatPower());
    SetFightPower(nextCaption_, nextPower_, piece_->get_NextCombatPower());
}

// Caption and value are handled as a pair: if either label is missing, neither is written. Both
// objects are switched on when inactive, so a label hidden in the layout still appears.
void UIEquipAdvancePanel::SetFightPower(UILabel* caption, UILabel* value, std::int32_t power) {
    if (!caption || !value) return;
    if (!caption->gameObject()->activeSelf()) caption->gameObject()->SetActive(true);
    if (!value->gameObject()->activeSelf()) value->gameObject()->SetActive(true);
    caption->set_text(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(TextType, PowerCaptionKey));
    value->set_text(std::to_string(power));
}

// Cost area and buttons appear together or not at all. They need a further stage, a row for the
// current one and a non-empty consume list; the list comes from the current stage's row, since
// that row holds the price of leaving it. The event is ignored, so Show can pass null.
void UIEquipAdvancePanel::FlushCostItem(const ClientEvent*) {
    if (!cost_ || !buttons_) return;
    if (!topStage_ && current_) {
        const auto infos = ConsumeManager::GetConsumeInfoList(current_->stageup_consume());
        if (infos && !infos->empty()) {
            buttons_->SetActive(true);
            cost_->SetActive(true);
            Hub()->SetConsumes(costCurrency_, costItem_, &*infos);
            FlushCostPackItem();
            return;
        }
    }
    cost_->SetActive(false);
    buttons_->SetActive(false);
}

// Draws the slot in one of two states. With a pick it shows that pack item and its stage; without
// one it shows the required item id, hides the stage caption and turns on both no-pick members,
// which therefore always change together.
void UIEquipAdvancePanel::FlushCostPackItem() {
    if (!costPiece_ || !current_) return;
    const PackItemPtr& chosen = Selection()->selectedItem;
    if (chosen) {
        PackItemHelpFunction::FreshUIPackNormalItem(costPiece_, chosen, -1, false);
        costPiece_->SetScrMemberInfo(StageMember, true, StageText(chosen->GetCurAdvanceStage()), false);
    } else {
        PackItemHelpFunction::FreshUIPackNormalItem(costPiece_, static_cast<std::int32_t>(current_->stageup_equip_id()),
                                                    0);
        costPiece_->SetScrMemberInfo(StageMember, false, "", false);
    }
    costPiece_->SetScrMemberInfo(NoPickMember, !chosen, "", false);
    costPiece_->SetScrMemberInfo(NoPickHintMember, !chosen, "", false);
}

// One event serves two kinds of selection. With hasStageMatch set, the pick is the piece to
// consume and only its slot is redrawn; otherwise the pick becomes the hub's new selected
// equipment.
void UIEquipAdvancePanel::FlushByClientEvent(const ClientEvent&) {
    CommonSelectManager* selection = Selection();
    if (selection->hasStageMatch) {
        FlushCostPackItem();
        return;
    }
    const PackItemPtr chosen = selection->selectedItem;
    if (!chosen) return;
    const ConfEquip* row = dynamic_cast<const ConfEquip*>(chosen->GetConfItemData());
    // Slot 11 is used when the item has no equipment row or the row has no basics. For a piece of
    // slot 4 at position 2 of pack 6, worn is true, ShowPlace becomes 0 and the hub gets (1, 4, 6,
    // 2); from another pack, ShowPlace is 1 and the first argument 0.
    const std::int32_t slot = row && row->equip_basics() ? row->equip_basics()->equipment_slot() : 11;
    const bool worn = chosen->get_PackType() == WornPack;
    PackHandleManager::GetInstance()->ShowPlace = worn ? 0 : 1;
    Hub()->SelectEquipItem(worn ? 1 : 0, slot, chosen->get_PackType(), chosen->get_Position());
}

// The pick is optional at this point: without one the request still goes out, with 0 as the cost
// position.
void UIEquipAdvancePanel::OnClickAdvanceBtn() {
    if (!piece_) return;
    const PackItemPtr& cost = Selection()->selectedItem;
    // The server checks the cost and answers with its code.
    EquipPromoteMsgHandler::SendAdvanceRequest(piece_->get_PackType(), piece_->get_Position(),
                                               cost ? cost->get_Position() : 0);
}

// Asks the selection panel for pieces of the same slot and id at the stage the current row
// demands. Only when that call returns false does the player get the item's tips and the
// not-enough message, which carries the item id as its argument.
void UIEquipAdvancePanel::OnCostEquipItemClick() {
    if (!current_) return;
    const std::int32_t id = static_cast<std::int32_t>(current_->stageup_equip_id());
    const ConfEquip* equip = EquipRow(id);
    if (!equip || !equip->equip_basics()) return;
    if (Selection()->OpenAdvanceSelectPanel(equip->equip_basics()->equipment_slot(), id,
                                            current_->stageup_equip_stage()))
        return;
    ItemTipsManager::GetInstance()->ShowItemTipsPanel(id, false, true, false, false);
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NotEnoughCode, runtime::MakeBoxArray(id));
}

// ShowPlace is set before the hub is called, with the values FlushByClientEvent uses: 0 for worn
// equipment, 1 otherwise.
void UIEquipAdvancePanel::OnItemClick() {
    PackHandleManager::GetInstance()->ShowPlace = Hub()->refineOnEquip ? 0 : 1;
    Hub()->OnShowEquipMessage(piece_);
}

// The result slot has no pack item behind it, so the message panel receives the current piece_.
void UIEquipAdvancePanel::OnResultItemClick() {
    ItemTipsManager::GetInstance()->ShowEquipMessagePanel(true, piece_, nullptr, false, false, false, false, true);
}

void UIEquipAdvancePanel::OnCompareEquip() { Hub()->OnCompareEquipBtn(); }

void UIEquipAdvancePanel::OnClickEquipSuit() { ZtUIManager::GetInstance()->ShowPanel(SuitPanelName, true); }

// A rule id of 0 means there is no rule to show, and the click does nothing.
void UIEquipAdvancePanel::OnIntroductionBtnClick() {
    if (const std::int32_t id = Hub()->GetRuleId()) CommonRuleManager::GetInstance()->ShowCommonRule(id);
}

}  // namespace zt
