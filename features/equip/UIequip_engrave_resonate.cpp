/*
 * Fills a window with one row per engrave resonance threshold of the selected piece's equip type,
 * and a description that quotes the thresholds' counts. The window's OnShow adds a boxed position
 * per threshold to the list view; a row then uses its own index to fetch the same threshold from
 * the config again. Window and rows share no data directly: both ask the hub for the selected
 * piece, so the selection must still be the same one when a row is drawn.
 */
#include "features/equip/UIequip_engrave_resonate.h"

#include <string>

#include "config/ConfEquipEngraveData.h"
#include "core/services/GameHost.h"
#include "features/equip/EquipItem.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/rules/ConfEquipEngraveDataEx.h"
#include "features/items/PackPredefine.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIequip_engrave_resonate, UIPanelBase) {}
ZT_SCRIPT(UIEngraveResonateItem, UIListItem) {}

namespace {
EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }
std::string Text(EStaticStringType type, std::string_view key) {
    return StaticStringMgr::GetInstance()->GetStaticString(type, key);
}
// Every occurrence is replaced: the description may name a threshold twice.
std::string ReplaceAll(std::string text, const std::string& placeholder, const std::string& value) {
    // The search resumes behind the inserted value, so inserted text is not scanned again. With
    // "{0} of {0}" and the value 3 the first hit is at 0, the search goes on from 1 and finds the
    // second at 5. The placeholder must not be empty, since an empty one is found at every
    // position and the loop would not end.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}
}  // namespace

// Row ----------------------------------------------------------------------------

void UIEngraveResonateItem::Awake() {
    engine::GameObject* go = gameObject();
    titleLabel_ = ObjectCommon::GetChildComponent<UILabel>(go, "Title");
    lineGrid_ = ObjectCommon::GetChildComponent<UIGrid>(go, "Lines");
    separator_ = ObjectCommon::GetChild(go, "Separator");
    lineTemplate_ = ObjectCommon::GetChildComponent<UILabel>(go, "Lines/Template");
    // The template serves for copying alone; left visible it would show as an extra line among the
    // properties.
    if (lineTemplate_) lineTemplate_->gameObject()->SetActive(false);
    activeMark_ = ObjectCommon::GetChild(go, "Active");
    lines_.clear();
}

void UIEngraveResonateItem::OnInitItem() {
    lines_.clear();
    const EquipItemPtr row = Hub()->GetSelectEquipItem();
    if (!row || !ConfEquipEngraveDataEx::get_EngraveData()) return;
    const std::int32_t type = row->get_EquipType();
    const ConfEquipEngraveInfo* info = ConfEquipEngraveDataEx::GetEngraveInfoByEquipType(type);
    if (!info) return;
    std::int32_t level = 0;
    // A level of 0 counts as no threshold reached, which is why the mark below tests for it
    // separately.
    Hub()->CheckEngraveResonateActive(type, Hub()->GetSlotEngraveByEquipType(type), level);
    const auto& rows = info->resonate();
    // The index is signed, so a negative one has to be turned away before the cast to size_t makes
    // it huge.
    if (index < 0 || index >= static_cast<std::int32_t>(rows.size())) return;
    const ConfEngraveResonate& threshold = rows[static_cast<std::size_t>(index)];

    // The mark needs an exact match, so lower thresholds stay unmarked: with counts 3, 6 and 9 and
    // a level of 6, the second row alone is lit.
    if (activeMark_) activeMark_->SetActive(level != 0 && level == threshold.count());
    if (titleLabel_) {
        const ConfEquipEngraveResonateInfo* kind = ConfEquipEngraveDataEx::GetEngraveResonateInfo(info->resonate_type());
        // Colour codes start at 2 for the first row, 3 for the second and so on. Without a
        // resonance record the title is still written, with an empty name.
        titleLabel_->set_text(PackPredefine::GetClassColorCode(index + 2) +
                              runtime::Format(Text(EStaticStringType::EquipStar, TitleKey), TitleFixedText,
                                              kind ? kind->resonate_name() : std::string()));
    }
    if (lineTemplate_ && lineGrid_) {
        for (const ConfBasicProperty& property : threshold.property()) {
            engine::GameObject* copy = NGUITools::AddChild(lineGrid_->gameObject(), lineTemplate_->gameObject());
            UILabel* line = copy ? copy->GetComponent<UILabel>() : nullptr;
            if (!line) continue;
            // The copy comes from the template that Awake switched off, so it has to be switched
            // on itself.
            copy->SetActive(true);
            // The property's number becomes its enumerator name, and that name is the key into the
            // Growth texts.
            const std::string name = Text(EStaticStringType::Growth,
                                          pb::EPropertyType_Name(static_cast<pb::EPropertyType>(property.property_type())));
            line->set_text(runtime::Format(LineNamePattern, name));
            // The value label is optional; a value of 120 reads "+120".
            if (UILabel* value = ObjectCommon::GetChildComponent<UILabel>(copy, "Value"))
                value->set_text(runtime::Format(LineValuePattern, property.property_value()));
            lines_.push_back(line);
        }
        lineGrid_->repositionNow = true;
        lineGrid_->Reposition();
    }
    // The last row has nothing below it to separate: of three rows, index 2 gives 3 against 3 and
    // hides the line.
    if (separator_) separator_->SetActive(static_cast<std::int32_t>(rows.size()) != index + 1);
}

void UIEngraveResonateItem::OnDisable() {
    if (!services::GameHost().running()) return;
    // Only copies are listed in lines_, so the template survives for the next drawing.
    for (UILabel* line : lines_)
        if (line) engine::Object::Destroy(line->gameObject());
}

void UIEngraveResonateItem::OnDestroy() {
    if (services::GameHost().running()) lines_.clear();
}

// Window -------------------------------------------------------------------------

void UIequip_engrave_resonate::OnStart() {
    engine::GameObject* go = gameObject();
    rowListView_ = ObjectCommon::GetChildComponent<UIListView>(go, "Rows");
    if (engine::GameObject* row = ObjectCommon::GetChild(go, "Rows/Row")) {
        // The template gets its row script before the list view receives it, and is hidden so that
        // it does not appear as a row of its own.
        ObjectCommon::GetComponentAddIfNotExist<UIEngraveResonateItem>(row);
        row->SetActive(false);
        if (rowListView_) rowListView_->itemTemplate = row;
    }
    descLabel_ = ObjectCommon::GetChildComponent<UILabel>(go, "Desc");
    for (const char* path : {"CloseBtn", "Mask"})
        if (engine::GameObject* button = ObjectCommon::GetChild(go, path))
            UIEventListener::Get(button)->onClick =
                UIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickCloseBtn(); });
}

void UIequip_engrave_resonate::OnShow() {
    const EquipItemPtr row = Hub()->GetSelectEquipItem();
    if (!rowListView_ || !row) return;
    const std::vector<ConfEngraveResonate>* rows =
        ConfEquipEngraveDataEx::GetEngraveResonateInfoByEquipType(row->get_EquipType());
    // The checks come before Clear, so without a piece or thresholds the list and the description
    // are left untouched.
    if (!rows || rows->empty()) return;
    rowListView_->Clear();
    for (std::size_t i = 0; i < rows->size(); ++i)
        rowListView_->AddDataItem<UIEngraveResonateItem>(runtime::Box(static_cast<std::int32_t>(i)));
    if (descLabel_) {
        std::string text = Text(EStaticStringType::EquipStar, DescKey);
        // Placeholder {i} takes the count of threshold i: with counts 3 and 6, "{0} or {1}"
        // becomes "3 or 6". A threshold that the text does not mention changes nothing.
        for (std::size_t i = 0; i < rows->size(); ++i) {
            std::string mark = "{";  // appended: GCC 12 warns falsely on "lit" + to_string here
            mark += std::to_string(i);
            mark += '}';
            text = ReplaceAll(std::move(text), mark, std::to_string((*rows)[i].count()));
        }
        descLabel_->set_text(text);
    }
}

void UIequip_engrave_resonate::OnClickCloseBtn() {
    ZtUIManager::GetInstance()->ShowPanel(EquipPromoteController::EngraveResonatePanelName, false);
}

}  // namespace zt
