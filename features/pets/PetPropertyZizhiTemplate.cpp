/*
 * Shows one aptitude as a named bar. Initialization finds the widgets and sets the name from
 * static text group 1, so it has to come before SetValue, which skips any widget not found.
 */
#include "features/pets/PetPropertyZizhiTemplate.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIProgressBar.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(PetPropertyZizhiTemplate, engine::MonoBehaviour) {}

void PetPropertyZizhiTemplate::Initialization(int type) {
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), NameLabelPath);
    valueLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), ValueLabelPath);
    bar = gameObject()->GetComponent<UIProgressBar>();
    const std::string key =
        pb::EPropertyType_IsValid(type) ? pb::EPropertyType_Name(static_cast<pb::EPropertyType>(type)) : std::string();
    if (nameLabel) nameLabel->set_text(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(1, key));
}

// The bar takes a fraction: cur 30 of max 120 sets 0.25. The text still gets both numbers when max
// is 0.
void PetPropertyZizhiTemplate::SetValue(float cur, float max) {
    if (bar) bar->set_value(max != 0.0f ? cur / max : 0.0f);
    if (valueLabel) valueLabel->set_text(runtime::Format(ValueFormat, cur, max));
}

}  // namespace zt
