/*
 * Fills rows of equipment attributes for stamp and refine results, engrave places and advance
 * stages. For each fill the grid asks EquipPromoteController::InitUIEquipPropertyInfo for the
 * wanted number of rows, then writes every row through the UIEquipPropertyInfo setter for that
 * kind of data. Rows outlive a fill, so a setter has to switch off what an earlier one may have
 * left on. Awake must run first on both classes, as it finds the template, the grid and the row's
 * widgets. Engrave rows also depend on the controller's selected item.
 */
#include "features/equip/UIEquipPropertyGrid.h"

#include "config/ConfEquip.h"
#include "config/ConfEquipEngraveData.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/rules/ConfEquipEngraveDataEx.h"
#include "features/equip/rules/ConfEquipPromoteDataEx.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "features/items/PackPredefine.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/records/bag.pb.h"
#include "protocol/records/equip_slot.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIEquipPropertyInfo, engine::MonoBehaviour) {}
ZT_SCRIPT(UIEquipPropertyGrid, engine::MonoBehaviour) {}
ZT_SCRIPT(UIEquipPropertyPanel, engine::MonoBehaviour) {}

namespace {
// These helpers skip missing widgets, so a row whose prefab lacks a part still shows the others.
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
template <class W>
void Show(W* widget, bool active) {
    if (widget) widget->gameObject()->SetActive(active);
}
void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}
}  // namespace

void UIEquipPropertyInfo::Awake() {
    engine::GameObject* go = gameObject();
    // The name and number labels lie under this group. Hiding it hides both, which is why the
    // setters can return early for an empty place without clearing their text.
    valueGroup_ = ObjectCommon::GetChild(go, "Value");
    emptyGroup_ = ObjectCommon::GetChild(go, "Empty");
    bg_ = ObjectCommon::GetChild(go, "Bg");
    tag_ = ObjectCommon::GetChildComponent<UILabel>(go, "Tag");
    name_ = ObjectCommon::GetChildComponent<UILabel>(go, "Value/Name");
    value_ = ObjectCommon::GetChildComponent<UILabel>(go, "Value/Num");
    hint_ = ObjectCommon::GetChildComponent<UILabel>(go, "Hint");
    progress_ = ObjectCommon::GetChildComponent<UIProgressBar>(go, "Progress");
    fill_ = ObjectCommon::GetChildComponent<UISprite>(go, "Progress/Fill");
}

// A null attr makes the row an empty place, but the background and tag still follow the
// multiplier, so a multiplied place stays marked while it has no value.
void UIEquipPropertyInfo::SetStampData(const pb::PBBasicProperty* attr, std::int32_t multiplier) {
    gameObject()->SetActive(true);
    SetActive(valueGroup_, attr != nullptr);
    SetActive(emptyGroup_, attr == nullptr);
    Show(progress_, false);
    SetActive(bg_, multiplier != 1);
    if (tag_) {
        const std::string tag = multiplier == 1 ? std::string()
                                                : StaticStringMgr::GetInstance()->GetStaticString(
                                                      EStaticStringType::EquipStar, MultiTagKey);
        tag_->set_text(tag);
        tag_->gameObject()->SetActive(!tag.empty());
    }
    SetText(hint_, "");
    if (!attr) return;
    // The product below is taken unsigned because signed overflow is undefined, while unsigned
    // wraps; the cast back restores the sign. A value of 120 with multiplier 3 shows 360, and -5
    // with multiplier 2 shows -10.
    SetText(name_, PackPredefine::GetEquipPropStrByType(attr->property_type()));
    // As a 32-bit int multiplies.
    SetText(value_, std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(multiplier) *
                                                             static_cast<std::uint32_t>(attr->property_value()))));
    // Chosen although the bar was hidden above, because SetProgress may show it next and does not
    // know the multiplier.
    if (fill_) fill_->set_spriteName(multiplier == 1 ? PlainFillSprite : MultiFillSprite);
}

// Measures the unmultiplied value: 30 with a maximum of 120 gives 0.25, even if the row displays
// 60. The test for a zero maximum avoids a division by zero. An entry without an attribute leaves
// the bar as SetStampData set it, hidden.
void UIEquipPropertyInfo::SetProgress(const pb::PBRefineAttr* refineAttr) {
    if (!progress_ || !refineAttr || !refineAttr->has_attr()) return;
    progress_->gameObject()->SetActive(true);
    progress_->set_value(refineAttr->attr_max() == 0
                             ? 1.0f
                             : static_cast<float>(refineAttr->attr().property_value()) /
                                   static_cast<float>(refineAttr->attr_max()));
}

void UIEquipPropertyInfo::SetEngraveData(const pb::PBSlotEngraveAttr* attr, bool changed, bool isCurrent) {
    const EquipItemPtr selected = SingleBase<EquipPromoteController>::GetInstance()->GetSelectEquipItem();
    // Without a selected item the row stays exactly as it was. Without engrave info for the item's
    // type, only the background sprite below has changed.
    if (!selected) return;
    UISprite* bgSprite = bg_ ? bg_->GetComponent<UISprite>() : nullptr;
    // This plain sprite is the default for an empty place, which returns before GetSpecialBg is
    // asked for a more specific one.
    if (bgSprite) {
        bgSprite->SetEnabled(true);
        bgSprite->set_spriteName(isCurrent ? CurrentBg : CandidateBg);
    }
    const ConfEquipEngraveInfo* info = ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(selected->get_EquipType());
    if (!info) return;
    SetActive(valueGroup_, attr != nullptr);
    SetActive(emptyGroup_, attr == nullptr);
    Show(progress_, false);
    SetActive(bg_, true);
    if (!attr) {
        SetText(hint_, StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::EquipStar, EmptyEngraveKey));
        return;
    }
    if (const ConfEquipEngraveResonateInfo* resonate = ConfEquipEngraveDataEx::GetEngraveResonateInfo(attr->bg_type())) {
        if (tag_) {
            tag_->set_text(resonate->resonate_name());
            tag_->gameObject()->SetActive(!resonate->resonate_name().empty());
        }
        if (attr->has_attr()) {
            SetText(name_, PackPredefine::GetEquipPropStrByType(attr->attr().property_type()));
            SetText(value_, std::to_string(attr->attr().property_value()));
        }
    }
    // Matching means that the engraving's bg_type equals the resonate type configured for the
    // selected item's equipment type.
    if (bgSprite) {
        bgSprite->SetEnabled(true);
        bgSprite->set_spriteName(GetSpecialBg(changed, isCurrent, attr->bg_type() == info->resonate_type()));
    }
}

// Changed is tested first, so a changed candidate is highlighted whether or not it matches. An
// unchanged matching candidate gets the same highlight, and only an unchanged one without a match
// keeps the plain candidate background. The grid never passes changed for a current engraving.
const char* UIEquipPropertyInfo::GetSpecialBg(bool changed, bool isCurrent, bool matching) {
    if (changed) return HighlightBg;
    if (isCurrent) return matching ? CurrentMatchingBg : CurrentBg;
    return matching ? HighlightBg : CandidateBg;
}

void UIEquipPropertyInfo::SetAdvanceData(const ConfEquipBaseProperty* property) {
    // A null property hides the whole row, so the next filled one has to switch the object on
    // again.
    if (!property) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    SetActive(valueGroup_, true);
    SetActive(emptyGroup_, false);
    Show(progress_, false);
    SetActive(bg_, false);
    Show(tag_, false);
    SetText(name_, PackPredefine::GetEquipPropStrByType(property->property_type()));
    SetText(value_, std::to_string(property->property_value()));
}

// Takes half the sprite's width to each side of its position, which gives its ends for a centred
// pivot. At x 50 with width 200 the ends are -50 and 150; ancestors at x 10, 20 and 30 add 60,
// giving 10 and 210. Scale and rotation of the ancestors are ignored. Without a path sprite
// neither output is written.
void UIEquipPropertyInfo::GetTweenPosition(engine::Vector3& from, engine::Vector3& to) const {
    const UISprite* path = ObjectCommon::GetChildComponent<UISprite>(gameObject(), PathName);
    if (!path) return;
    const engine::Transform* at = path->transform();
    const engine::Vector3 half(static_cast<float>(path->width()) / 2.0f, 0.0f, 0.0f);
    from = at->localPosition() - half;
    to = at->localPosition() + half;
    // Up to the great-grandparent, by position only.
    const engine::Transform* up = at->parent();
    // The three steps are parent, grandparent and great-grandparent; a shallower hierarchy ends
    // the walk early.
    for (int level = 0; level < 3 && up; ++level, up = up->parent()) {
        from = from + up->localPosition();
        to = to + up->localPosition();
    }
}

void UIEquipPropertyGrid::Awake() {
    grid_ = gameObject()->GetComponent<UIGrid>();
    template_ = ObjectCommon::GetChildComponent<UIEquipPropertyInfo>(gameObject(), "Template");
    // The template only serves as the source for rows, so it must not show up as a row itself.
    if (template_) template_->gameObject()->SetActive(false);
}

void UIEquipPropertyGrid::SetStampRefineData(std::int32_t multipliedMask,
                                             const std::vector<const pb::PBRefineAttr*>* refineAttrs,
                                             std::int32_t mode,
                                             const std::vector<const pb::PBBasicProperty*>* extraProps) {
    if (!template_ || !refineAttrs) return;
    const std::int32_t k = ConfEquipPromoteDataEx::GetPromoteMulitVal();
    const std::size_t refineCount = refineAttrs->size();
    // One index runs through both lists, and the mask bits go on with it. With 3 refine attributes
    // and 2 extra ones, bits 0 to 2 belong to the former and bits 3 and 4 to the latter. A null
    // extraProps counts as empty.
    const std::size_t total = refineCount + (extraProps ? extraProps->size() : 0);
    EquipPromoteController::InitUIEquipPropertyInfo<UIEquipPropertyInfo>(
        &rows_, static_cast<std::int32_t>(total), template_, gameObject(), grid_);
    // Stops at the shorter of rows and data, so neither is read past its end whatever number of
    // rows was made.
    for (std::size_t i = 0; i < rows_.size() && i < total; ++i) {
        UIEquipPropertyInfo* row = rows_[i];
        const std::int32_t multiplier =
            ConfEquipPromoteDataEx::IsMultiBit(multipliedMask, static_cast<std::int32_t>(i)) ? k : 1;
        if (i < refineCount) {
            const pb::PBRefineAttr* attr = (*refineAttrs)[i];
            // An entry without an attribute becomes an empty place, while a null entry leaves its
            // row untouched.
            if (attr) row->SetStampData(attr->has_attr() ? &attr->attr() : nullptr, multiplier);
            // Has to come after SetStampData, which hides the bar that this call shows.
            if (mode == 2) row->SetProgress(attr);
        } else {
            row->SetStampData((*extraProps)[i - refineCount], multiplier);
        }
    }
}

void UIEquipPropertyGrid::SetEngraveData(const EngraveAttrList* attrs, const EngraveAttrList* compareAttrs,
                                         std::int32_t rowCount, bool isCurrent) {
    if (!attrs) return;
    EquipPromoteController::InitUIEquipPropertyInfo<UIEquipPropertyInfo>(&rows_, rowCount, template_, gameObject(),
                                                                          grid_);
    for (std::int32_t i = 0; i < rowCount && i < static_cast<std::int32_t>(rows_.size()); ++i) {
        const pb::PBSlotEngraveAttr* attr = nullptr;
        // Entries are found by pos and not by their order in the list: with entries at 0 and 2 and
        // a rowCount of 3, row 1 is shown empty. If two entries share a place, the first one wins.
        for (const pb::PBSlotEngraveAttr& each : *attrs)
            if (each.pos() == i) {
                attr = &each;
                break;
            }
        bool changed = false;
        if (attr && !isCurrent) {
            // A candidate without anything to compare with is new.
            changed = true;
            // Background type, property type and value must all agree for a place to count as
            // unchanged. The same property at 45 against a current 40 is changed, and so is a
            // candidate for a place that the current list lacks.
            if (compareAttrs && !compareAttrs->empty()) {
                bool met = false, differs = false;
                for (const pb::PBSlotEngraveAttr& now : *compareAttrs) {
                    if (now.pos() != i) continue;
                    met = true;
                    if (now.bg_type() != attr->bg_type() || now.attr().property_type() != attr->attr().property_type() ||
                        now.attr().property_value() != attr->attr().property_value()) {
                        differs = true;
                        break;
                    }
                }
                changed = differs || !met;
            }
        }
        rows_[static_cast<std::size_t>(i)]->SetEngraveData(attr, changed, isCurrent);
    }
}

// The caller should set from and to beforehand, because a bad index, a null row or a row without a
// path sprite leaves them unwritten.
void UIEquipPropertyGrid::GetEngraveParticleTweenPosition(std::int32_t index, engine::Vector3& from,
                                                          engine::Vector3& to) const {
    if (index < 0 || index >= static_cast<std::int32_t>(rows_.size()) || !rows_[static_cast<std::size_t>(index)])
        return;
    rows_[static_cast<std::size_t>(index)]->GetTweenPosition(from, to);
}

void UIEquipPropertyGrid::SetAdvancePropertyList(const std::vector<ConfEquipBaseProperty>* properties) {
    if (!template_ || !properties) return;
    const auto count = static_cast<std::int32_t>(properties->size());
    EquipPromoteController::InitUIEquipPropertyInfo<UIEquipPropertyInfo>(&rows_, count, template_, gameObject(), grid_);
    // The rows copy what they show during the call and keep no pointer into properties, so the
    // caller may discard the list afterwards.
    for (std::size_t i = 0; i < rows_.size() && i < properties->size(); ++i) rows_[i]->SetAdvanceData(&(*properties)[i]);
}

}  // namespace zt
