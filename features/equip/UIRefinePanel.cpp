/*
 * Draws the refine state of the piece selected in EquipPromoteController and forwards button
 * presses to that controller. Awake binds the widgets and ends with Show, which keeps the piece in
 * selectedItem_ and its slot in equipSlot; the roll buttons later price a roll from both.
 * PlayParticle raises isPlaying, which makes Show return at once, until ShowAfterEffect lowers it
 * and calls Show itself. Disabling or destroying the panel cancels that wait and lowers the flag
 * too.
 */
#include "features/equip/UIRefinePanel.h"

#include <functional>

#include "config/ConfEquip.h"
#include "core/services/GameHost.h"
#include "features/equip/EquipItem.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/EquipPromotePredefine.h"
#include "features/equip/UIEquipPropertyGrid.h"
#include "features/equip/rules/ConfEquipPromoteDataEx.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "protocol/records/bag.pb.h"
#include "richtext/NewUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

ZT_SCRIPT(UIRefinePanel, UIEquipPromotePanelBase) {}

namespace {
EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
// A path that finds no child is skipped, so a layout may lack a button. The action is moved into
// the handler, which owns it from then on.
void OnClick(engine::GameObject* root, const char* path, std::function<void()> action) {
    if (engine::GameObject* go = ObjectCommon::GetChild(root, path))
        UIEventListener::Get(go)->onClick =
            UIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}
std::string Promotion(const char* key) {
    return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::EquipStar, key);
}
// Wraps a number in colour tags: 4 becomes [ffd800]4[-], so the highlight ends with the number.
std::string Highlighted(std::int32_t n) {
    std::string text = UIRefinePanel::HighlightOpen;
    text += std::to_string(n);
    text += UIRefinePanel::HighlightClose;
    return text;
}
// The counts text of a piece: the stamp table's maxima against what it holds.
std::string CountsText(const char* key, const EquipItem& row) {
    // The item is dereferenced unchecked, so callers must pass a row that has one; Show and
    // GetStampInfo test for it first.
    const PackItem& item = *row.get_PackItem();
    const std::int32_t addMax = ConfEquipPromoteDataEx::GetAdditionPropsMaxCount(item.Lv(), item.ItemClass());
    const std::int32_t multiMax = ConfEquipPromoteDataEx::GetMultiPropsMaxCount(item.Lv(), item.ItemClass());
    std::string text = UIRefinePanel::DefaultColor;
    // The text takes six arguments in fixed order: coloured maximum, held count and plain maximum
    // for the additions, then the same three for the multi properties. With a maximum of 4 and 2
    // held, the first three are [ffd800]4[-], 2 and 4.
    text += runtime::Format(Promotion(key), Highlighted(addMax), row.GetCurRefineCount(), addMax,
                            Highlighted(multiMax), row.GetCurMultiRefineCount(), multiMax);
    return text;
}
// The result holds pointers into the refine message, not copies, so it may be used only while that
// message stays alive and unchanged.
std::vector<const pb::PBRefineAttr*> AttrsOf(const pb::PBEquipRefine& refine) {
    std::vector<const pb::PBRefineAttr*> attrs;
    for (const pb::PBRefineAttr& attr : refine.attr_list()) attrs.push_back(&attr);
    return attrs;
}
void ReAnchor(UILabel* label) {
    if (label) label->ResetAnchors();
}
}  // namespace

// Searches under refineRoot_, which must be bound first. If the side's own root is missing, the
// Side keeps its null defaults.
void UIRefinePanel::BindSide(Side& side, const char* path) {
    engine::GameObject* root = ObjectCommon::GetChild(refineRoot_, path);
    if (!root) return;
    side.empty = ObjectCommon::GetChild(root, "Empty");
    side.content = ObjectCommon::GetChild(root, "Content");
    side.power = ObjectCommon::GetChildComponent<UILabel>(root, "Power");
    side.extra = ObjectCommon::GetChildComponent<UILabel>(root, "Extra");
    side.arrow = ObjectCommon::GetChildComponent<UISprite>(root, "Arrow");
    side.grid = ObjectCommon::GetChildComponent<UIEquipPropertyGrid>(root, "Grid");
}

void UIRefinePanel::Awake() {
    isPlaying = false;
    engine::GameObject* go = gameObject();
    emptyRoot_ = ObjectCommon::GetChild(go, "Empty");
    itemRoot_ = ObjectCommon::GetChild(go, "Item");
    if (itemRoot_) {
        nameLabel_ = ObjectCommon::GetChildComponent<UILabel>(itemRoot_, "Name");
        equipIcon_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(itemRoot_, "EquipSlot");
        stampInfoLabel_ = ObjectCommon::GetChildComponent<UILabel>(itemRoot_, "StampInfo");
        stampHintRoot_ = ObjectCommon::GetChild(itemRoot_, "StampHint");
        refineRoot_ = ObjectCommon::GetChild(itemRoot_, "Refine");
        OnClick(itemRoot_, "StampHint/GoStampBtn", [this] { OnShowStampPanel(); });
    }
    // refineRoot_ is searched for only inside the item branch above, so a layout without the item
    // root skips all of this as well.
    if (refineRoot_) {
        refineCountLabel_ = ObjectCommon::GetChildComponent<UILabel>(refineRoot_, "RefineCount");
        qualitySprite_ = ObjectCommon::GetChildComponent<UISprite>(refineRoot_, "Quality");
        costItem_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(refineRoot_, "CostSlot");
        costLabel_ = ObjectCommon::GetChildComponent<NewUIRichLabel>(refineRoot_, "Cost");
        BindSide(current_, "Current");
        BindSide(pending_, "Pending");
        refineGroup_ = ObjectCommon::GetChild(refineRoot_, "RefineGroup");
        reRefineGroup_ = ObjectCommon::GetChild(refineRoot_, "ReRefineGroup");
        reRefineLabel_ = ObjectCommon::GetChildComponent<UILabel>(refineRoot_, "ReRefineGroup/ReRefineBtn/Label");
        saveButton_ = ObjectCommon::GetChildComponent<UIButton>(refineRoot_, "ReRefineGroup/SaveBtn");
        compareButton_ = ObjectCommon::GetChild(refineRoot_, "CompareBtn");
        betterMark_ = ObjectCommon::GetChild(refineRoot_, "CompareBtn/Better");
        refineEffect_ = ObjectCommon::GetChildComponent<UIParticleController>(refineRoot_, "Effect");
        OnClick(refineRoot_, "ReRefineGroup/ReStampBtn", [this] { OnReStampBtn(); });
        OnClick(refineRoot_, "RefineGroup/RefineBtn", [this] { OnRefineBtn(); });
        OnClick(refineRoot_, "ReRefineGroup/SaveBtn", [this] { OnSaveRefineBtn(); });
        OnClick(refineRoot_, "ReRefineGroup/ReRefineBtn", [this] { OnReRefineBtn(); });
        OnClick(refineRoot_, "CompareBtn", [this] { OnCompareEquip(); });
        OnClick(refineRoot_, "RuleBtn", [this] { OnIntroductionBtnClick(); });
    }
    // Comes last because it draws into the widgets bound above.
    Show();
}

// Stopping the coroutine also stops the code that would lower isPlaying, so the flag is cleared
// here; otherwise a panel disabled in mid-effect would refuse each later Show. Nothing is done
// once the host has stopped running.
void UIRefinePanel::StopPlaying() {
    if (!services::GameHost().running()) return;
    StopAllCoroutines();
    isPlaying = false;
}

void UIRefinePanel::OnDisable() { StopPlaying(); }
void UIRefinePanel::OnDestroy() { StopPlaying(); }

void UIRefinePanel::Show() {
    // A refresh during the effect is dropped, not queued; ShowAfterEffect makes up for it with its
    // own call at the end.
    if (isPlaying) return;
    const EquipItemPtr row = Hub()->GetSelectEquipItem();
    const PackItemPtr item = row ? row->get_PackItem() : nullptr;
    // A selection counts only if it has both an item and that item's PB record. The code past the
    // return relies on row and item being non-null.
    const bool none = !item || !item->get_PBItem();
    SetActive(emptyRoot_, none);
    SetActive(itemRoot_, !none);
    if (none) return;

    selectedItem_ = item;
    const std::int32_t level = item->Lv(), itemClass = item->ItemClass();
    if (nameLabel_) nameLabel_->set_text(PackItemHelpFunction::GetPackItemName(item));
    if (equipIcon_) {
        PackItemHelpFunction::FreshUINormalItemByEquipItem(equipIcon_, row.get(), -1);
        equipIcon_->SetScrButtonCallBack([this](std::int32_t) { OnItemClick(); });
    }

    const pb::PBEquipRebuildData* data = item->get_EquipRebuildData();
    // The presence of the refine message marks a stamped piece, even if its attribute list is
    // empty; an empty list only means that no roll is pending.
    const bool stamped = data && data->has_refine();
    SetActive(refineRoot_, stamped);
    SetActive(stampHintRoot_, !stamped);
    if (stampInfoLabel_) stampInfoLabel_->set_text(GetStampInfo(row.get()));
    // The saved list is graded with its own mask: the pending roll's mask
    // belongs to other attributes.
    if (stamped) SetQuality(qualitySprite_, level, itemClass, data->attr().attr_multi(), data->attr().attr_list_size());

    // Reset first, so that a piece with incomplete config ends up with NoSlot instead of the
    // previous piece's slot, which RollAffordable would then price.
    equipSlot = EquipItem::NoSlot;
    if (const ConfEquip* equip = item->GetConfItemData<ConfEquip>();
        equip && equip->item_basiscs() && equip->equip_basics())
        equipSlot = equip->equip_basics()->equipment_slot();
    if (equipSlot != EquipItem::NoSlot) {
        // The pointer passed on refers to this local optional and is valid only within the block;
        // null stands for a missing cost row. This runs before the unstamped return, so the cost
        // is set for unstamped pieces too.
        const auto cost = ConfEquipPromoteDataEx::GetRefineConsume(level, itemClass, equipSlot);
        Hub()->SetConsumes(costLabel_, costItem_, cost ? &*cost : nullptr);
    }
    if (!stamped) return;

    const pb::PBEquipRefine& saved = data->attr();
    const pb::PBEquipRefine& refine = data->refine();
    const auto savedAttrs = AttrsOf(saved);
    const auto pendingAttrs = AttrsOf(refine);
    // The last three arguments are the power to print, then the old and new powers for the arrow.
    // With 100 saved and 120 pending, this side prints 100 and the pending side prints 120, while
    // both calls compare 100 with 120.
    SetPropertiesInfo(current_.empty, current_.content, current_.power, current_.arrow, current_.grid, &savedAttrs,
                      saved.attr_multi(), data->power(), data->power(), refine.power());
    ReAnchor(current_.extra);
    // Only the pending side shows a comparison arrow. Hiding it has to follow SetPropertiesInfo,
    // which has just passed this arrow to SetPowerArrow.
    if (current_.arrow) current_.arrow->gameObject()->SetActive(false);
    SetPropertiesInfo(pending_.empty, pending_.content, pending_.power, pending_.arrow, pending_.grid, &pendingAttrs,
                      refine.attr_multi(), refine.power(), data->power(), refine.power());
    ReAnchor(pending_.extra);

    // One button serves the first roll and later ones, with only its caption changing: 0 pending
    // attributes pick FirstRefineKey, 2 pick ReRefineKey. With nothing pending there is nothing to
    // save, so the save button is greyed.
    const bool pendingRoll = refine.attr_list_size() != 0;
    SetActive(refineGroup_, false);
    SetActive(reRefineGroup_, true);
    if (reRefineLabel_) reRefineLabel_->set_text(Promotion(pendingRoll ? ReRefineKey : FirstRefineKey));
    if (saveButton_) saveButton_->SetGray(!pendingRoll);

    SetActive(compareButton_, false);
    SetActive(betterMark_, Hub()->CheckShowBetterEquip());
    if (refineCountLabel_) refineCountLabel_->set_text(CountsText(RefineCountKey, *row));
}

void UIRefinePanel::PlayParticle(std::int32_t) {
    if (!refineEffect_) return;
    // Stopping first makes the effect start over if it is still running.
    refineEffect_->Stop();
    refineEffect_->Play();
    StartCoroutine(ShowAfterEffect());
    // ShowAfterEffect waits before it touches the flag, so raising it after the coroutine has
    // started is not undone early.
    isPlaying = true;
}

engine::IEnumerator UIRefinePanel::ShowAfterEffect() {
    co_yield engine::WaitForSeconds{EffectSeconds};
    // The flag must drop before Show, which would otherwise return without drawing the new roll.
    isPlaying = false;
    Show();
}

// Redraws the cost alone. It reads the controller's current row instead of selectedItem_, and
// isPlaying does not hold it back, so the cost can change while the effect runs.
void UIRefinePanel::FlushCostItem(const ClientEvent*) {
    const EquipItemPtr row = Hub()->GetSelectEquipItem();
    if (!row || !row->get_PackItem()) return;
    const PackItem& item = *row->get_PackItem();
    const auto cost = ConfEquipPromoteDataEx::GetRefineConsume(item.Lv(), item.ItemClass(), row->get_EquipType());
    Hub()->SetConsumes(costLabel_, costItem_, cost ? &*cost : nullptr);
}

std::string UIRefinePanel::GetStampInfo(const EquipItem* row) {
    if (!row || !row->get_PackItem()) return {};
    return CountsText(StampInfoKey, *row);
}

void UIRefinePanel::SetPropertiesInfo(engine::GameObject* emptyObject, engine::GameObject* contentObject,
                                      UILabel* powerLabel, UISprite* arrow, UIEquipPropertyGrid* grid,
                                      const std::vector<const pb::PBRefineAttr*>* attrs, std::int32_t multiBits,
                                      std::int32_t shownPower, std::int32_t basePower, std::int32_t newPower) {
    // A null list leaves the side as it was, whereas an empty one switches it to its empty object
    // and hides the power label.
    if (!attrs) return;
    const bool any = !attrs->empty();
    SetActive(emptyObject, !any);
    SetActive(contentObject, any);
    if (powerLabel) {
        powerLabel->gameObject()->SetActive(any);
        powerLabel->set_text(std::to_string(shownPower));
    }
    EquipPromotePredefine::SetPowerArrow(arrow, basePower, newPower, any);
    if (arrow) arrow->ResetAnchors();
    if (grid) grid->SetStampRefineData(multiBits, attrs, 2, nullptr);
}

void UIRefinePanel::SetQuality(UISprite* sprite, std::int32_t level, std::int32_t itemClass, std::int32_t multiBits,
                               std::int32_t count) {
    if (!sprite) return;
    const auto& sprites = EquipPromotePredefine::stampQualitySprites();
    const auto found = sprites.find(ConfEquipPromoteDataEx::GetStampLevelInfo(level, itemClass, multiBits, count));
    // A grade without an entry in the sprite table leaves the current sprite in place.
    if (found != sprites.end()) sprite->set_spriteName(found->second);
}

const char* UIRefinePanel::QualityName(std::int32_t quality) {
    switch (quality) {
        case STAMP_QUALITY_MIDDLE: return "STAMP_QUALITY_MIDDLE";
        case STAMP_QUALITY_HIGH: return "STAMP_QUALITY_HIGH";
        // Any other value falls in with the low grade, so the caller gets a usable key for each
        // input.
        default: return "STAMP_QUALITY_LOW";
    }
}

// Grades the saved list, as Show does, not the pending one. Without a refine record the mask and
// count stay 0, and without a selected piece the level and class do too; the grade is then looked
// up from those zeros.
std::string UIRefinePanel::GetStampQuality() const {
    std::int32_t level = 0, itemClass = 0, multiBits = 0, count = 0;
    if (selectedItem_) {
        level = selectedItem_->Lv();
        itemClass = selectedItem_->ItemClass();
        if (const pb::PBEquipRebuildData* data = selectedItem_->get_EquipRebuildData(); data && data->has_refine()) {
            multiBits = data->attr().attr_multi();
            count = data->attr().attr_list_size();
        }
    }
    return Promotion(QualityName(ConfEquipPromoteDataEx::GetStampLevelInfo(level, itemClass, multiBits, count)));
}

void UIRefinePanel::OnItemClick() {
    if (!selectedItem_) return;
    PackHandleManager::GetInstance()->ShowPlace = Hub()->refineOnEquip ? 0 : 1;
    Hub()->OnShowEquipMessage(selectedItem_);
}

// Uses selectedItem_ unchecked, so both callers test it first. The slot is the one stored by the
// last full Show, not one read afresh from the controller.
bool UIRefinePanel::RollAffordable() const {
    // A piece without a slot has no cost row, which counts as affordable:
    // the server checks the refine.
    const auto cost = ConfEquipPromoteDataEx::GetRefineConsumeInfo(selectedItem_->Lv(), selectedItem_->ItemClass(),
                                                                  equipSlot);
    return ItemUtils::IsConsumeEnough(cost.value_or(std::string()), true, true, false);
}

void UIRefinePanel::OnRefineBtn() {
    // The null test has to stand on the left, because RollAffordable dereferences the item.
    if (!selectedItem_ || !RollAffordable()) return;
    Hub()->OnRefineBtn();
}

void UIRefinePanel::OnReRefineBtn() {
    if (!selectedItem_ || !RollAffordable()) return;
    Hub()->OnReRefineBtn();
}

void UIRefinePanel::OnSaveRefineBtn() {
    const pb::PBEquipRebuildData* data = selectedItem_ ? selectedItem_->get_EquipRebuildData() : nullptr;
    // Repeats the condition that greys the save button, so a click that still arrives without a
    // pending attribute sends nothing to the controller.
    if (!data || !data->has_refine() || data->refine().attr_list_size() == 0) return;
    Hub()->OnSaveRefineBtn();
}

void UIRefinePanel::OnReStampBtn() { Hub()->OnReStampBtn(); }

void UIRefinePanel::OnShowStampPanel() {
    const EquipItemPtr row = Hub()->GetSelectEquipItem();
    const PackItemPtr item = row ? row->get_PackItem() : nullptr;
    if (!item) return;
    const ConfEquip* equip = item->GetConfItemData<ConfEquip>();
    if (!equip) return;
    // There are two refusals, each with its own message: a piece whose basics are missing or
    // forbid stamping gets -50903, and one without a first stamp cost gets -50904. Otherwise the
    // window switches to stamping for the row's equip type.
    if (!equip->equip_basics() || !equip->equip_basics()->can_stamp()) {
        MsgCodeManager::GetInstance()->ParseMsg(NotStampableCode, runtime::BoxArray());
        return;
    }
    if (ConfEquipPromoteDataEx::GetStampFirstConsume(item->Lv(), item->ItemClass()))
        Hub()->SwitchPromoteType(PROMOTE_STAMP, row->get_EquipType());
    else
        MsgCodeManager::GetInstance()->ParseMsg(NoStampCostCode, runtime::BoxArray());
}

void UIRefinePanel::OnCompareEquip() { Hub()->OnCompareEquipBtn(); }

void UIRefinePanel::OnIntroductionBtnClick() {
    // An id of 0 means there is no rule to show.
    if (const std::int32_t id = Hub()->GetRuleId(); id != 0) CommonRuleManager::GetInstance()->ShowCommonRule(id);
}

}  // namespace zt
