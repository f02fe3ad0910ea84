/*
 * Fills one list row by reading a property type and value from the bound data and formatting them
 * into the label with a configured text.
 */
#include "features/pets/MountProInfo.h"

#include <string>

#include "config/ConfEquip.h"
#include "config/ConfExpAdd.h"
#include "core/ConfigTextFormat.h"
#include "features/items/PackPredefine.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(MountProInfo, UIListItem) {}

void MountProInfo::Awake() { proLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), LabelPath); }

void MountProInfo::OnInitItem() {
    int type = 0, value = 0;
    const runtime::Box& data = get_data();
    // The box is tried as each type in turn; if neither matches, both numbers keep their initial
    // 0.
    if (const auto* equip = data.Get<ConfEquipBaseProperty>()) {
        type = equip->property_type();
        value = equip->property_value();
    } else if (const auto* basic = data.Get<ConfBasicProperty>()) {
        type = basic->property_type();
        value = basic->property_value();
    }
    // A row may be bound before it first wakes.
    if (!proLabel) Awake();
    // Without a label child there is nothing to write to, so the row is left as it is.
    if (!proLabel) return;
    const std::string row = Singleton<StaticStringMgr>::GetInstance()->GetStaticString(EStaticStringType::Common, RowKey);
    proLabel->set_text(FormatConfigText(row, PackPredefine::GetEquipPropStrByType(type), value));
}

}  // namespace zt
