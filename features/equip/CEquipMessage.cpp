/*
 * Copies prepared item data into labels and sprites and stacks the property blocks under an
 * anchor. Awake finds the children, Start records the anchor position, and Show does the drawing,
 * so Start has to run before the first Show for the blocks to land under the anchor. Within Show,
 * each block first gets its labels, and Compose then adds the lines of the block above to height_
 * and places the next block from that sum. Gem slots are laid out later, by a coroutine at the end
 * of the frame.
 */
#include "features/equip/CEquipMessage.h"

#include "config/ConfCommonTips.h"
#include "config/ConfItemBase.h"
#include "config/XmlConfigManager.h"
#include "config/ConfItemDigit.h"
#include "features/equip/CEquipAttributePanel.h"
#include "features/equip/EquipPromotePredefine.h"
#include "features/equip/rules/ConfEquipPromoteDataEx.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "protocol/records/bag.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

ZT_SCRIPT(CEquipMessage, engine::MonoBehaviour) {}

namespace {
// Does nothing for a child the prefab lacks, which lets Show fill its fields without checking each
// one.
void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
// The paths stand in the order of the Block values, and BlockCount itself is not a valid argument.
// A change to the enum needs the same change here.
const char* GridPath(CEquipMessage::Block block) {
    static constexpr const char* Paths[] = {"Base", "Extra/Grid", "Engrave/Grid", "Resonate/Grid", "Gem/Grid"};
    return Paths[block];
}
}  // namespace

void CEquipMessage::Awake() {
    engine::GameObject* go = gameObject();
    scroll_ = ObjectCommon::GetChildComponent<UIScrollView>(go, "Scroll");
    name_ = ObjectCommon::GetChildComponent<UILabel>(go, "Name");
    level_ = ObjectCommon::GetChildComponent<UILabel>(go, "Level");
    bind_ = ObjectCommon::GetChildComponent<UILabel>(go, "Bind");
    power_ = ObjectCommon::GetChildComponent<UILabel>(go, "Power");
    occupation_ = ObjectCommon::GetChildComponent<UILabel>(go, "Occupation");
    slot_ = ObjectCommon::GetChildComponent<UILabel>(go, "Slot");
    stage_ = ObjectCommon::GetChildComponent<UILabel>(go, "Stage");
    resonateTitle_ = ObjectCommon::GetChildComponent<UILabel>(go, "Resonate/Title");
    bindTag_ = ObjectCommon::GetChildComponent<UILabel>(go, "BindTag");
    worn_ = ObjectCommon::GetChild(go, "Worn");
    anchor_ = ObjectCommon::GetChild(go, "Anchor");
    noExtra_ = ObjectCommon::GetChild(go, "NoExtra");
    // The sprites are kept in child order, which SetEquipStar relies on when it lights them by
    // index.
    stars_.clear();
    if (engine::GameObject* row = ObjectCommon::GetChild(go, "Stars"))
        for (engine::Transform* child : row->transform()->children())
            if (UISprite* star = child->gameObject()->GetComponent<UISprite>()) stars_.emplace_back(star);
    better_ = ObjectCommon::GetChildComponent<UISprite>(go, "Better");
    worse_ = ObjectCommon::GetChildComponent<UISprite>(go, "Worse");
    baseQuality_ = ObjectCommon::GetChildComponent<UISprite>(go, "BaseQuality");
    extraQuality_ = ObjectCommon::GetChildComponent<UISprite>(go, "ExtraQuality");
    item_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Item");
    lineTemplate_ = ObjectCommon::GetChildComponent<UILabel>(go, "LineTemplate");
    for (int b = 0; b < BlockCount; ++b) grids_[b] = ObjectCommon::GetChild(go, GridPath(static_cast<Block>(b)));
    // The base block has no parent object of its own, so its grid doubles as the block; the other
    // four have a parent around their grid.
    blocks_[BaseBlock] = grids_[BaseBlock];
    blocks_[ExtraBlock] = ObjectCommon::GetChild(go, "Extra");
    blocks_[EngraveBlock] = ObjectCommon::GetChild(go, "Engrave");
    blocks_[ResonateBlock] = ObjectCommon::GetChild(go, "Resonate");
    blocks_[GemBlock] = ObjectCommon::GetChild(go, "Gem");
    gemSlots_ = ObjectCommon::GetChild(go, "Gem/Slots");
    gemTemplate_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Gem/Slots/Template");
    nameColor_ = ObjectCommon::GetChildComponent<UIWidget>(go, "NameColor");
}

// Every block is placed relative to this position, so moving the anchor afterwards does not move
// them.
void CEquipMessage::Start() {
    if (anchor_) origin_ = anchor_->transform()->localPosition();
}

engine::GameObject* CEquipMessage::blockObject(Block block) const { return blocks_[block].get(); }

void CEquipMessage::Show(const CEquipMessagePanelData* data) {
    if (!data) return;
    if (scroll_) scroll_->ResetPosition();
    SetText(name_.get(), data->nameText);
    SetText(stage_.get(), data->stageText);
    SetText(level_.get(), data->levelText);
    SetText(bind_.get(), data->bindText);
    SetText(power_.get(), data->powerText);
    SetText(occupation_.get(), data->occupationText);
    SetText(slot_.get(), data->slotText);
    SetActive(worn_.get(), data->isWorn);
    // Scales channels of 0 to 255 down to 0 to 1, so 51 becomes 0.2. The float divisor keeps the
    // fraction even for whole-number channels.
    if (nameColor_)
        nameColor_->set_color(
            engine::Color(data->nameColorR / 255.0f, data->nameColorG / 255.0f, data->nameColorB / 255.0f, 1.0f));
    SetText(bindTag_.get(), data->bindTag);
    SetAdditionPropertyQulity(data->item);
    SetArrow(data->compareResult);

    // The labels of both blocks are made before Compose, which needs their number.
    SetPropsAttributes(labels_[BaseBlock], data->baseProps, grids_[BaseBlock].get());
    SetPropsAttributes(labels_[ExtraBlock], data->extraProps, grids_[ExtraBlock].get());
    // Compose adds to this field, so without the reset a second Show would push the blocks further
    // down.
    height_ = 0;
    SetActive(blocks_[ExtraBlock].get(), data->canStamp);
    // Places the extra block under the base lines: four lines in cells 25 high put it 100 below
    // the anchor.
    Compose(grids_[BaseBlock].get(), static_cast<int>(labels_[BaseBlock].size()), blocks_[ExtraBlock].get(), 0);
    // The quality sprite and the "NoExtra" object are opposites: one of them is on, depending on
    // whether there are extra lines.
    if (extraQuality_) extraQuality_->gameObject()->SetActive(!data->extraProps.empty());
    SetActive(noExtra_.get(), data->extraProps.empty());

    if (Singleton<ItemTipsManager>::GetInstance()->isShowAllProperty) {
        // `last` is the lowest block filled so far, whose lines Compose has yet to add, and `next`
        // picks the offset. An empty block changes neither, so with no engrave lines the resonate
        // block goes straight under the extra block with offset 1.
        Block last = ExtraBlock;
        int next = 1;
        if (data->engraveProps.empty()) {
            SetActive(blocks_[EngraveBlock].get(), false);
        } else {
            SetPropsAttributes(labels_[EngraveBlock], data->engraveProps, grids_[EngraveBlock].get());
            SetActive(blocks_[EngraveBlock].get(), true);
            Compose(grids_[last].get(), static_cast<int>(labels_[last].size()), blocks_[EngraveBlock].get(),
                    GetPositionOffset(1));
            last = EngraveBlock;
            next = 2;
        }
        if (data->engraveResonateProps.empty()) {
            SetActive(blocks_[ResonateBlock].get(), false);
        } else {
            SetPropsAttributes(labels_[ResonateBlock], data->engraveResonateProps, grids_[ResonateBlock].get());
            SetActive(blocks_[ResonateBlock].get(), true);
            SetText(resonateTitle_.get(), data->engraveResonateText);
            // Adds the lines of `last` alone, since those of the blocks above it are already in
            // height_.
            Compose(grids_[last].get(), static_cast<int>(labels_[last].size()), blocks_[ResonateBlock].get(),
                    GetPositionOffset(next));
            last = ResonateBlock;
            ++next;
        }
        if (data->gemResonateProps.empty()) {
            SetActive(blocks_[GemBlock].get(), false);
        } else {
            SetPropsAttributes(labels_[GemBlock], data->gemResonateProps, grids_[GemBlock].get());
            SetActive(blocks_[GemBlock].get(), true);
            Compose(grids_[last].get(), static_cast<int>(labels_[last].size()), blocks_[GemBlock].get(),
                    GetPositionOffset(next));
            // Gem slots are made just for a gem block that is shown, so gems without resonate
            // lines get none.
            CreateGemList(data->gems);
        }
    } else {
        // With the switch off these blocks must be hidden explicitly, as an earlier Show may have
        // left them on.
        SetActive(blocks_[EngraveBlock].get(), false);
        SetActive(blocks_[ResonateBlock].get(), false);
        SetActive(blocks_[GemBlock].get(), false);
    }
    // Without an item the icon keeps what it showed before.
    if (data->item && item_) {
        PackItemHelpFunction::FreshUIPackNormalItem(item_.get(), data->item, data->item->get_Position(), false);
        item_->SetScrMemberInfo(10, data->notUsable, {}, false);
    }
}

// Result 1 shows the better arrow and 2 the worse one; any other value hides both. If either
// sprite is missing, neither is touched.
void CEquipMessage::SetArrow(int result) {
    if (!better_ || !worse_) return;
    better_->gameObject()->SetActive(result == 1);
    worse_->gameObject()->SetActive(result == 2);
    better_->UpdateAnchors();
    worse_->UpdateAnchors();
}

// Works out a stamp level from the item's level and class, the refine mask and the number of extra
// attributes, then picks the sprite by that level. Without rebuild data the mask and the count go
// in as 0.
void CEquipMessage::SetAdditionPropertyQulity(const PackItemPtr& item) {
    if (!extraQuality_ || !item) return;
    std::int32_t mask = 0, count = 0;
    if (const pb::PBEquipRebuildData* rebuild = item->get_EquipRebuildData()) {
        if (rebuild->has_refine()) mask = rebuild->refine().attr_multi();
        count = rebuild->attr().attr_list_size();
    }
    const std::int32_t level = ConfEquipPromoteDataEx::GetStampLevelInfo(item->Lv(), item->ItemClass(), mask, count);
    const auto& sprites = EquipPromotePredefine::stampQualitySprites();
    const auto it = sprites.find(level);
    // A level without an entry clears the sprite name, so the sprite of the previous item does not
    // stay.
    extraQuality_->set_spriteName(it == sprites.end() ? std::string() : it->second);
}

void CEquipMessage::SetBasePropertyQulity(int star) {
    if (!baseQuality_) return;
    const auto* tips = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfEquipTips>(EquipTipsName, "CEquipMessage");
    std::string sprite;
    // The first icon with this star count wins. If the tips or their icon list are missing, the
    // name stays empty and the sprite is cleared.
    if (tips && tips->propertyicon())
        for (const ConfIconItem& icon : tips->propertyicon()->iconitem())
            if (icon.star() == star) {
                sprite = icon.iconname();
                break;
            }
    baseQuality_->set_spriteName(sprite);
}

// The count is in half stars, rounded up to sprites: 5 shows three with the third one half, 4
// shows two full ones, and 0 hides them all.
void CEquipMessage::SetEquipStar(int count) {
    const int shown = count / 2 + (count % 2 != 0 ? 1 : 0);
    auto* texts = StaticStringMgr::GetInstance();
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        UISprite* star = stars_[i].get();
        if (!star) continue;
        const bool visible = static_cast<int>(i) < shown;
        star->gameObject()->SetActive(visible);
        if (!visible) continue;
        // Just the last visible star can be half, and that takes an odd count.
        const bool half = count % 2 != 0 && static_cast<int>(i) == shown - 1;
        star->set_spriteName(texts->GetStaticString(
            2, ePackStaticKeyName(half ? ePackStaticKey::HalfStar : ePackStaticKey::FullStar)));
    }
}

void CEquipMessage::SetPropsAttributes(std::vector<engine::Ref<UILabel>>& labels, const std::vector<std::string>& lines,
                                       engine::GameObject* grid) {
    // A window shown again while open redraws its blocks: the earlier lines go.
    CEquipAttributePanel::ReplaceLineLabels(labels, lines, grid, lineTemplate_.get());
}

// An index outside the table gives 0 instead of reading past its end.
float CEquipMessage::GetPositionOffset(int index) const {
    return index >= 0 && index < static_cast<int>(BlockOffsets.size()) ? BlockOffsets[static_cast<std::size_t>(index)]
                                                                       : 0.0f;
}

// Takes the grid and line count of the block above and moves `block` below it. The offset pulls
// the block up and is not kept in height_: at a running height of 150 and offset 20 it sits 130
// below the anchor, while the next call still starts from 150.
void CEquipMessage::Compose(engine::GameObject* grid, int lineCount, engine::GameObject* block, float offset) {
    UIGrid* layout = grid ? grid->GetComponent<UIGrid>() : nullptr;
    // A grid without a UIGrid has no cell height, so nothing is added and the block stays where it
    // was.
    if (!layout) return;
    height_ += static_cast<float>(lineCount) * layout->cellHeight;
    if (block) block->transform()->SetLocalPosition(origin_ - engine::Vector3(0, height_ - offset, 0));
}

// Spares the template, which CreateGemList still has to copy. The slots go away later in the
// frame, not during this loop.
void CEquipMessage::ClearGrid() {
    if (!gemSlots_) return;
    for (engine::Transform* child : gemSlots_->transform()->children())
        if (!gemTemplate_ || child->gameObject() != gemTemplate_->gameObject())
            engine::Object::Destroy(child->gameObject());
}

void CEquipMessage::CreateGemList(const std::vector<const ConfItemBase*>& gems) {
    if (!gemTemplate_ || !gemSlots_) return;
    // Hidden so that the template itself does not show up as an extra slot; each copy is switched
    // on separately.
    gemTemplate_->gameObject()->SetActive(false);
    ClearGrid();
    for (const ConfItemBase* row : gems) {
        engine::GameObject* made = NGUITools::AddChild(gemSlots_.get(), gemTemplate_->gameObject());
        UIItemNormalScr* slot = made ? made->GetComponent<UIItemNormalScr>() : nullptr;
        if (!slot) continue;
        made->SetActive(true);
        UILabel* label = ObjectCommon::GetChildComponent<UILabel>(made, "Label");
        // A null row still gets a slot, marked with the placeholder text, so a gem without a
        // template stays visible as a gap in the list.
        if (!row) {
            SetText(label, MissingGemText);
            continue;
        }
        PackItemHelpFunction::FreshUIPackNormalItem(slot, row->id(), 0);
        // Built as colour code, name, a space and the first property, for example a name followed
        // by "Attack+12". Each part is left out when its data is missing, and further properties
        // are not shown.
        std::string text;
        if (row->item_basiscs()) text += PackPredefine::GetClassColorCode(row->item_basiscs()->item_class());
        if (row->item_client()) text += row->item_client()->ui_name() + GemNameSeparator;
        if (const auto* gem = dynamic_cast<const ConfItemGem*>(row); gem && gem->item_gem() &&
                                                                      !gem->item_gem()->properties().empty())
            text += GetPropertyString(gem->item_gem()->properties().front());
        SetText(label, text);
    }
    // Laying out now would still count the old slots that ClearGrid has marked for destruction.
    StartCoroutine(DelayReposition());
}

std::string CEquipMessage::GetPropertyString(const ConfBasicProperty& property) {
    return runtime::Format(GemPropertyFormat, PackPredefine::GetEquipPropStrByType(property.property_type()),
                           property.property_value());
}

engine::IEnumerator CEquipMessage::DelayReposition() {
    co_yield engine::WaitForEndOfFrame{};
    // Checked again after the wait, because the slots object may have been destroyed in the
    // meantime.
    if (UIGrid* layout = gemSlots_ ? gemSlots_->GetComponent<UIGrid>() : nullptr) {
        layout->repositionNow = true;
        layout->Reposition();
    }
}

// Removes the line labels of all five blocks and empties the lists, so labels() reports none and a
// later Show has no old labels to replace.
void CEquipMessage::Destroy() {
    height_ = 0;
    for (auto& list : labels_) {
        for (engine::Ref<UILabel>& label : list)
            if (label) engine::Object::Destroy(label->gameObject());
        list.clear();
    }
}

}  // namespace zt
