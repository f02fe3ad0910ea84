#include "features/equip/UIEquipPropertyGrid.h"

#include "features/equip/EquipPromoteController.h"
#include "features/equip/rules/ConfEquipPromoteDataEx.h"
#include "features/items/PackPredefine.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/records/bag.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

namespace {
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
    SetText(name_, PackPredefine::GetEquipPropStrByType(attr->property_type()));
    // As a 32-bit int multiplies.
    SetText(value_, std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(multiplier) *
                                                             static_cast<std::uint32_t>(attr->property_value()))));
    if (fill_) fill_->set_spriteName(multiplier == 1 ? PlainFillSprite : MultiFillSprite);
}

void UIEquipPropertyInfo::SetProgress(const pb::PBRefineAttr* refineAttr) {
    if (!progress_ || !refineAttr || !refineAttr->has_attr()) return;
    progress_->gameObject()->SetActive(true);
    progress_->set_value(refineAttr->attr_max() == 0
                             ? 1.0f
                             : static_cast<float>(refineAttr->attr().property_value()) /
                                   static_cast<float>(refineAttr->attr_max()));
}

void UIEquipPropertyGrid::Awake() {
    grid_ = gameObject()->GetComponent<UIGrid>();
    template_ = ObjectCommon::GetChildComponent<UIEquipPropertyInfo>(gameObject(), "Template");
    if (template_) template_->gameObject()->SetActive(false);
}

void UIEquipPropertyGrid::SetStampRefineData(std::int32_t multipliedMask,
                                             const std::vector<const pb::PBRefineAttr*>* refineAttrs,
                                             std::int32_t mode,
                                             const std::vector<const pb::PBBasicProperty*>* extraProps) {
    if (!template_ || !refineAttrs) return;
    const std::int32_t k = ConfEquipPromoteDataEx::GetPromoteMulitVal();
    const std::size_t refineCount = refineAttrs->size();
    const std::size_t total = refineCount + (extraProps ? extraProps->size() : 0);
    EquipPromoteController::InitUIEquipPropertyInfo<UIEquipPropertyInfo>(
        &rows_, static_cast<std::int32_t>(total), template_, gameObject(), grid_);
    for (std::size_t i = 0; i < rows_.size() && i < total; ++i) {
        UIEquipPropertyInfo* row = rows_[i];
        const std::int32_t multiplier =
            ConfEquipPromoteDataEx::IsMultiBit(multipliedMask, static_cast<std::int32_t>(i)) ? k : 1;
        if (i < refineCount) {
            const pb::PBRefineAttr* attr = (*refineAttrs)[i];
            if (attr) row->SetStampData(attr->has_attr() ? &attr->attr() : nullptr, multiplier);
            if (mode == 2) row->SetProgress(attr);
        } else {
            row->SetStampData((*extraProps)[i - refineCount], multiplier);
        }
    }
}

}  // namespace zt
