/*
 * Turns the start-stage properties of an equipment template into text lines and shows them as
 * labels in a grid. Awake finds the child objects, SetData builds the lines and labels and then
 * moves the addition block below them, and GetHeight measures the result. The height therefore
 * follows the labels of the last SetData that got through to the placement.
 */
#include "features/equip/CEquipAttributePanel.h"

#include <cmath>

#include "config/ConfEquip.h"
#include "features/equip/CEquipMessagePanel.h"
#include "features/equip/ConfEquipHelper.h"
#include "features/equip/EquipPromotePredefine.h"
#include "features/equip/rules/ConfEquipPromoteDataEx.h"
#include "features/items/PackPredefine.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(CEquipAttributePanel, engine::MonoBehaviour) {}

void CEquipAttributePanel::Awake() {
    engine::GameObject* go = gameObject();
    upper_ = ObjectCommon::GetChild(go, "Upper");
    grid_ = ObjectCommon::GetChild(go, "Grid");
    template_ = ObjectCommon::GetChildComponent<UILabel>(go, "LineTemplate");
    addition_ = ObjectCommon::GetChild(go, "Addition");
    count_ = ObjectCommon::GetChildComponent<UILabel>(go, "Addition/Count");
    stars_.clear();
    if (engine::GameObject* row = ObjectCommon::GetChild(go, "Stars"))
        for (engine::Transform* child : row->transform()->children())
            if (UISprite* star = child->gameObject()->GetComponent<UISprite>()) stars_.emplace_back(star);
}

void CEquipAttributePanel::SetData(const ConfItemBase* conf, PackItemPtr item) {
    shownConf = conf;
    shownItem = std::move(item);
    // The cast also fails for a null template, so conf can be used below without a check.
    if (!dynamic_cast<const ConfEquip*>(conf)) return;
    GetPropList(ConfEquipHelper::GetStartAdvancePropertyList(conf));
    // Has to come before the placement below, which counts the labels made here.
    SetPropsAttributes(labels_, lines_, grid_.get());
    if (count_ && conf->item_basiscs()) {
        const std::int32_t max = ConfEquipPromoteDataEx::GetAdditionPropsMaxCount(conf->item_basiscs()->use_min_level(),
                                                                                  conf->item_basiscs()->item_class());
        count_->set_text(runtime::Format(StaticStringMgr::GetInstance()->GetStaticString(15, CountFormatKey), 0, max));
    }
    if (upper_ && addition_) {
        // Local y grows upward, so the offset is subtracted. With a template height of 20 and
        // three labels the block sits 111 below the anchor, and GetHeight then returns 141.
        const float step = template_ ? static_cast<float>(template_->height()) : 0.0f;
        addition_->transform()->SetLocalPosition(
            upper_->transform()->localPosition() -
            engine::Vector3(0, step * static_cast<float>(labels_.size()) + 51.0f, 0));
    }
}

float CEquipAttributePanel::GetHeight() const {
    if (!upper_ || !addition_) return 0;
    return std::fabs(addition_->transform()->localPosition().y - upper_->transform()->localPosition().y) + 30.0f;
}

// Lines and ranges are emptied before the early return, so a template without properties shows
// none instead of the previous ones.
void CEquipAttributePanel::GetPropList(const std::vector<ConfEquipBaseProperty>* props) {
    lines_.clear();
    ranges_.clear();
    if (!props || props->empty()) return;
    const std::string colour = EquipPromotePredefine::GetPropColorHex(1.0f);
    for (const ConfEquipBaseProperty& prop : *props) {
        // A property merged into a range gets no line of its own here; its text waits in ranges_.
        if (SetPropertyRange(prop)) continue;
        const std::string name = PackPredefine::GetEquipPropStrByType(prop.property_type());
        lines_.push_back(colour + CEquipMessagePanel::PropertyLine(name, prop.property_value()));
    }
    // Each insert goes to the front, so the ranges end up above the single lines in reverse order:
    // ranges A, B and single line C give B, A, C.
    for (const auto& [key, line] : ranges_) lines_.insert(lines_.begin(), line);
}

bool CEquipAttributePanel::SetPropertyRange(const ConfEquipBaseProperty& prop) {
    return CEquipMessagePanel::AddRangeBound(ranges_, false, prop.property_type(), prop.property_value()) != 0;
}

void CEquipAttributePanel::SetPropsAttributes(std::vector<engine::Ref<UILabel>>& labels,
                                              const std::vector<std::string>& lines, engine::GameObject* grid) {
    ReplaceLineLabels(labels, lines, grid, template_.get());
}

// Static and given its template by the caller, so CEquipMessage can draw its blocks with it too.
void CEquipAttributePanel::ReplaceLineLabels(std::vector<engine::Ref<UILabel>>& labels,
                                             const std::vector<std::string>& lines, engine::GameObject* grid,
                                             const UILabel* lineTemplate) {
    // Switched off first: the grid lays out again below, before the destruction lands.
    for (engine::Ref<UILabel>& label : labels)
        if (label) {
            label->gameObject()->SetActive(false);
            engine::Object::Destroy(label->gameObject());
        }
    // Emptied before the check below, so a missing grid or template leaves the caller with no
    // labels rather than references to destroyed ones.
    labels.clear();
    if (!lineTemplate || !grid) return;
    for (const std::string& line : lines) {
        engine::GameObject* made = NGUITools::AddChild(grid, lineTemplate->gameObject());
        UILabel* label = made ? made->GetComponent<UILabel>() : nullptr;
        if (!label) continue;
        made->SetActive(true);
        label->set_text(line);
        // Holds the labels really made, so its size, which callers use for spacing, can be smaller
        // than the number of lines.
        labels.emplace_back(label);
    }
    if (UIGrid* layout = grid->GetComponent<UIGrid>()) {
        layout->repositionNow = true;
        layout->Reposition();
    }
}

}  // namespace zt
