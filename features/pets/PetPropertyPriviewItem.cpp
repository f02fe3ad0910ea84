/*
 * Fills one preview row with a property's name, its value and the sum of value and change. The
 * SetValue overloads turn a property type into its enum member name, and FlushLabel uses that name
 * as the key into static text group 1 before passing the numbers to SetAddNum. Initialization has
 * to run first, because the widget pointers start null and a missing widget is skipped silently.
 */
#include "features/pets/PetPropertyPriviewItem.h"

#include <cstdint>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(PetPropertyPriviewItem, engine::MonoBehaviour) {}

void PetPropertyPriviewItem::Initialization() {
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), NameLabelPath);
    valueLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), ValueLabelPath);
    addLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), AddLabelPath);
    background = ObjectCommon::GetChildComponent<UISprite>(gameObject(), BackgroundPath);
    arrow = ObjectCommon::GetChildComponent<UISprite>(gameObject(), ArrowPath);
}

void PetPropertyPriviewItem::ShowBackground(bool show) {
    if (background) background->gameObject()->SetActive(show);
}

void PetPropertyPriviewItem::SetValue(int type, int value, int add) {
    // The number is checked before the cast, so one outside the enum never reaches the name lookup
    // as a member.
    FlushLabel(pb::EPropertyType_IsValid(type) ? pb::EPropertyType_Name(static_cast<pb::EPropertyType>(type))
                                               : std::string(),
               value, add);
}

void PetPropertyPriviewItem::SetValue(pb::PBEntityProp type, int value, int add) {
    FlushLabel(pb::PBEntityProp_IsValid(type) ? pb::PBEntityProp_Name(type) : std::string(), value, add);
}

// Only the type is taken from cur. With 0 passed as the value, the sum in the add label is next's
// state itself: a state of 120 shows as 120 in green.
void PetPropertyPriviewItem::SetValue(const pb::PBEntityPropInfo* cur, const pb::PBEntityPropInfo* next) {
    if (!cur || !next) return;
    SetValue(cur->type(), 0, next->state());
}

void PetPropertyPriviewItem::FlushLabel(const std::string& key, int value, int add) {
    if (nameLabel) nameLabel->set_text(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(1, key));
    // Only a value above 0 is printed as a number.
    if (valueLabel) valueLabel->set_text(value > 0 ? runtime::Format(ValueFormat, value) : runtime::Format(ValueFormat, ""));
    SetAddNum(value, add);
}

// The label shows the result, not the difference: value 100 with add 20 gives 120 in green, and
// 100 with -30 gives 70 in red.
void PetPropertyPriviewItem::SetAddNum(int value, int add) {
    if (!addLabel) return;
    // Summed in 64 bits: a value and change near the int limits must not wrap.
    addLabel->set_text(runtime::Format(ValueFormat, static_cast<std::int64_t>(value) + add));
    if (add > 0)
        addLabel->set_color(engine::Color::green());
    else if (add < 0)
        addLabel->set_color(engine::Color::red());
}

void PetPropertyPriviewItem::SetFullRank() {
    if (nameLabel)
        nameLabel->set_text(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(FullRankGroup, FullRankKey));
    if (valueLabel) valueLabel->gameObject()->SetActive(false);
    if (arrow) arrow->gameObject()->SetActive(false);
    if (addLabel) addLabel->gameObject()->SetActive(false);
}

}  // namespace zt
