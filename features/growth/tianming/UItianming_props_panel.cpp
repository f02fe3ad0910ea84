/*
 * Lists the attribute totals in a grid and places two lower blocks beneath it, the second holding
 * the skill rows. OnStart finds the widgets and records where the lower blocks begin; OnShow fills
 * the rows, moves the blocks by the grid's height and hands each skill row its branch's list.
 * OnStart must come first, because the layout is computed from the recorded positions.
 */
#include "features/growth/tianming/UItianming_props_panel.h"

#include <cmath>

#include "core/ConfigTextFormat.h"
#include "features/equip/EquipPromoteController.h"
#include "features/growth/tianming/TianMingController.h"
#include "features/growth/tianming/UITianMingSkillInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UItianming_props_panel, UIPanelBase) {}

void UItianming_props_panel::OnStart() {
    engine::GameObject* root = gameObject();
    grid = ObjectCommon::GetChildComponentAddIfNotExist<UIGrid>(root, GridPath);
    rowTemplate = ObjectCommon::GetChildComponent<UILabel>(root, RowTemplatePath);
    if (UILabel* row = rowTemplate.get()) row->gameObject()->SetActive(false);
    lowerFirst = ObjectCommon::GetChild(root, LowerFirstPath);
    lowerSecond = ObjectCommon::GetChild(root, LowerSecondPath);
    // Recorded once, before OnShow moves the blocks. Reading the positions at each showing would
    // add the offset again and push the blocks further down every time.
    if (engine::GameObject* first = lowerFirst.get()) lowerFirstStart = first->transform()->localPosition().y;
    if (engine::GameObject* second = lowerSecond.get()) {
        lowerSecondStart = second->transform()->localPosition().y;
        for (std::size_t i = 0; i < skillRows.size(); ++i) skillRows[i] = GetSkillInfo(SkillRowPaths[i]);
    }
    if (UIButton* close = ObjectCommon::GetChildComponent<UIButton>(root, CloseBtnPath))
        close->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnClosePanel(); }));
}

UITianMingSkillInfo* UItianming_props_panel::GetSkillInfo(const char* childName) {
    return ObjectCommon::GetChildComponentAddIfNotExist<UITianMingSkillInfo>(gameObject(), childName);
}

void UItianming_props_panel::OnShow() {
    TianMingController* controller = SingleBase<TianMingController>::GetInstance();
    const auto& attr = controller->Attr();
    UIGrid* table = grid.get();
    if (!table) return;
    std::int32_t n = 0;
    if (attr) {
        n = attr->attr_list_size();
        EquipPromoteController::InitUIEquipPropertyInfo<UILabel>(&rows, n, rowTemplate.get(), table->gameObject(),
                                                                 table);
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        const std::string format = strings->GetStaticString(TianMingController::StringGroup, RowFormatKey);
        // Bounded by both the row count and n, so neither a longer nor a shorter rows vector leads
        // to an index out of range.
        for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(n); ++i) {
            const auto& entry = attr->attr_list(static_cast<int>(i));
            // The enum constant's name serves as the text key, so renaming a constant in the
            // protocol also needs a matching key in group 1.
            const std::string name = strings->GetStaticString(1, pb::EPropertyType_Name(entry.property_type()));
            rows[i]->set_text(FormatConfigText(format, name, entry.property_value()));
            rows[i]->set_color(engine::Color::white());
        }
    }
    // Rounds up to two attributes per line: 5 give 3 lines, 4 give 2 (2.5 cut down) and 0 give 0.
    const std::int32_t lines = static_cast<std::int32_t>((n + 1) * 0.5);
    // The height the blocks move down. With 3 lines, a cell height of 30 and the grid at y -100, h
    // is 90 + 100 = 190, so a first block starting at -100 lands at -290.
    const float h = static_cast<float>(lines) * table->cellHeight - table->transform()->localPosition().y;
    if (engine::GameObject* first = lowerFirst.get())
        first->transform()->SetLocalPosition(engine::Vector3(-32.6f, lowerFirstStart - h, 0.0f));
    if (engine::GameObject* second = lowerSecond.get())
        second->transform()->SetLocalPosition(engine::Vector3(0.0f, (lowerSecondStart - lowerFirstStart) - h + 30.0f, 0.0f));

    std::size_t i = 0;
    for (std::int32_t type : controller->SkillTypes()) {
        if (i >= skillRows.size()) break;
        if (UITianMingSkillInfo* row = skillRows[i].get()) row->Show(controller->GetSkillList(type));
        // Advances even when a row is missing, which keeps later types on their own rows.
        ++i;
    }
}

void UItianming_props_panel::OnClosePanel() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
