/*
 * Shows the wardrobe level, its power, the upgrade cost and one row per property, all read from
 * FashionManager, the currency data and the grade configuration. OnShow is a full redraw and also
 * answers the wardrobe-up event, so it must be repeatable: the old rows are destroyed before new
 * ones are cloned from a hidden template. The upgrade button just calls FashionManager, and the
 * window changes when the event comes back. The rows are tracked in one list, which closing the
 * panel empties as well.
 */
#include "features/fashion/UIfashion_quailty_panel.h"

#include <cstdint>
#include <functional>
#include <string>

#include "config/ConfClientSetting.h"
#include "config/ConfEquipGem.h"
#include "config/ConfExpAdd.h"
#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "core/services/ClientSettings.h"
#include "features/fashion/FashionConfigExtend.h"
#include "features/fashion/FashionManager.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIFashionQualityProp, engine::MonoBehaviour) {}
ZT_SCRIPT(UIfashion_quailty_panel, UIPanelBase) {}

namespace {

std::string Text(int group, std::string_view key) {
    return StaticStringMgr::GetInstance()->GetStaticString(group, key);
}

void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// Skips a missing button, so lookups can be passed in unchecked, and replaces any click handler
// set before.
void Bind(engine::GameObject* button, std::function<void()> action) {
    if (!button) return;
    UIEventListener::Get(button)->onClick =
        UIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

}  // namespace

void UIFashionQualityProp::OnShow(const std::string& name, const std::string& value) {
    // Looked up on first use, so a freshly cloned row can be filled at once without a start step
    // of its own.
    if (!nameLabel) nameLabel = ObjectCommon::GetChildComponentAddIfNotExist<UILabel>(gameObject(), NamePath);
    if (!valueLabel) valueLabel = ObjectCommon::GetChildComponentAddIfNotExist<UILabel>(gameObject(), ValuePath);
    SetText(nameLabel, name);
    SetText(valueLabel, value);
}

void UIfashion_quailty_panel::OnStart() {
    engine::GameObject* go = gameObject();
    upBtn = ObjectCommon::GetChild(go, UpBtnPath);
    topGrade = ObjectCommon::GetChild(go, TopGradePath);
    costLabel = ObjectCommon::GetChildComponent<UILabel>(go, CostPath);
    captionLabel = ObjectCommon::GetChildComponent<UILabel>(go, CaptionPath);
    tipLabel = ObjectCommon::GetChildComponent<UILabel>(go, TipPath);
    levelLabel = ObjectCommon::GetChildComponent<UILabel>(go, LevelPath);
    powerLabel = ObjectCommon::GetChildComponent<UILabel>(go, PowerPath);
    grid = ObjectCommon::GetChildComponent<UIGrid>(go, GridPath);
    if (engine::GameObject* row = ObjectCommon::GetChild(go, RowPath)) {
        // ShowProps clones this component, so it is added if the row lacks it. The row sits inside
        // the grid and is hidden so it does not appear as an entry itself.
        rowTemplate = ObjectCommon::GetComponentAddIfNotExist<UIFashionQualityProp>(row);
        row->SetActive(false);
    }
    props.clear();
    // A click on the mask closes the window just as the close button does.
    for (const char* close : {CloseBtnPath, MaskPath}) Bind(ObjectCommon::GetChild(go, close), [this] { OnCloseBtnClick(); });
    Bind(upBtn, [this] { OnQualityUpBtn(); });
}

void UIfashion_quailty_panel::OnShow() {
    FashionManager* fashions = Singleton<FashionManager>::GetInstance();
    const std::int32_t level = fashions->get_WardrobeLevel();
    // No next grade means the top is reached. The current grade then stands in, so the cost line
    // can still be filled from its consume list.
    const ConfWardrobeGradeInfo* grade = FashionConfigExtend::GetNextGradeInfo(level);
    const bool top = grade == nullptr;
    if (top) grade = FashionConfigExtend::GetGradeInfoByLevel(level);
    if (!grade) {
        SetText(costLabel, "");
    } else if (const auto cost = ConsumeManager::GetConsumeInfoList(grade->consume_list()); cost && !cost->empty()) {
        // The line has room for one item, so just the first entry of the consume list is shown.
        const ConsumeInfo& first = cost->front();
        const ConfItemBase* item =
            XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(first.itemId, true);
        if (item && item->item_client()) {
            // The amount owned is the fashion quality value, not a count of the item. With 30
            // points and 50 needed the line ends in a red 30 followed by /50; with exactly 50 it
            // is green, as the comparison is strict.
            const std::int64_t points = Singleton<CurrencyDataMgr>::GetInstance()->FashionQuality();
            SetText(costLabel, FormatConfigText(CostFormat, item->item_client()->ui_name(),
                                                points < first.count ? LackColour : EnoughColour, points, first.count));
        }
    }
    SetText(captionLabel, Text(13, CaptionKey));
    SetText(tipLabel, Text(13, TipKey));
    // The button and the top-grade mark exclude each other, so exactly one of them is switched on.
    if (upBtn) upBtn->SetActive(!top);
    if (topGrade) topGrade->SetActive(top);
    // No next grade to gain from: the top shows no gain.
    const std::int32_t current = fashions->get_CurFashionPower();
    // The next power is a total, not a difference: 1200 now and 1500 next give a gain of 300.
    const std::int32_t gain = top ? 0 : fashions->get_NextFashionPower() - current;
    SetText(powerLabel, FormatConfigText(Text(13, PowerKey), current, gain));
    SetText(levelLabel, std::to_string(level));
    // Has to run before ShowProps, which just appends; otherwise each redraw would add a second
    // set of rows.
    HideProps();
    ShowProps();
}

void UIfashion_quailty_panel::OnRegisterEvent() {
    // An upgrade changes the level, cost, power and properties together, so the whole window is
    // redrawn.
    RegisterEvent(2, FashionManager::EventWardrobeUp, EventDelegate([this](const ClientEvent&) { OnShow(); }));
}

void UIfashion_quailty_panel::ShowProps() {
    if (!services::ClientSettings().get_fashion_setting()) return;
    const std::int32_t level = Singleton<FashionManager>::GetInstance()->get_WardrobeLevel();
    // Looked up again by level, because the grade in OnShow is normally the next one, while the
    // rows list the current grade's properties.
    const ConfWardrobeGradeInfo* grade = FashionConfigExtend::GetGradeInfoByLevel(level);
    if (!grade) return;
    const ConfWardrobeGradeInfo* next = FashionConfigExtend::GetNextGradeInfo(level);
    const auto& properties = grade->property();
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (!rowTemplate || !grid) continue;
        UIFashionQualityProp* row = ObjectCommon::Instantiate(rowTemplate, grid->gameObject());
        if (!row) continue;
        // The template is inactive and so is its clone, which would stay invisible without this.
        row->gameObject()->SetActive(true);
        const ConfBasicProperty& property = properties[i];
        // The enum name of the property type is its text key, and the number is checked before the
        // cast because it comes from configuration.
        const int type = property.property_type();
        const std::string name =
            Text(1, pb::EPropertyType_IsValid(type) ? pb::EPropertyType_Name(static_cast<pb::EPropertyType>(type)) : "");
        // Appended: GCC 12's optimiser falsely warns of an overlapping copy for literal + string.
        std::string value = ValuePrefix;
        // With 120 now and 150 in the next grade the text becomes +120 (+30). The two are paired
        // by position and not by type, so both grades must list their properties in the same
        // order.
        value += std::to_string(property.property_value());
        // A position the next grade does not list has no rise to show.
        if (next && i < next->property().size())
            value += FormatConfigText(RiseFormat, next->property()[i].property_value() - property.property_value());
        row->OnShow(name, value);
        props.push_back(row);
    }
    if (grid) {
        // The grid does its layout in its own update, which runs while it is enabled, so it is
        // switched on before the request is raised.
        grid->SetEnabled(true);
        grid->repositionNow = true;
    }
}

void UIfashion_quailty_panel::HideProps() {
    if (props.empty()) return;
    for (UIFashionQualityProp* row : props) {
        if (!row) continue;
        // Destroying an object takes effect at the end of the frame, so the row is hidden first;
        // otherwise old and new rows would show together and the grid could lay out both.
        row->gameObject()->SetActive(false);
        engine::Object::Destroy(row->gameObject());
    }
    // Drops the pointers to the destroyed rows, so a second call, such as closing after a redraw,
    // does not touch them again.
    props.clear();
}

void UIfashion_quailty_panel::OnCloseBtnClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(FashionManager::QualityPanelName, false);
}

// Nothing is compared with the cost here; the colour of the points is for display, and the
// decision is left to FashionManager.
void UIfashion_quailty_panel::OnQualityUpBtn() { Singleton<FashionManager>::GetInstance()->OnQualityUpFashion(); }

}  // namespace zt
