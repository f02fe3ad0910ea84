/*
 * Turns a configured property key into a row of text, and sorts such rows into three grids.
 * AddSortedRow clones a template, fills the clone through RefreshUI and then moves it to its grid.
 * RefreshUI reads the pet in one of three ways, depending on the marks in the key, and keeps the
 * tip for tipText. Both functions test the basic mark before the pair mark, and that order has to
 * stay the same in both.
 */
#include "features/pets/PetPropertyTabItem.h"

#include <string_view>
#include <vector>

#include "config/ConfPetCommon.h"
#include "config/ConfPetSkill.h"
#include "features/pets/Pet.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIGrid.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(PetPropertyTabItem, engine::MonoBehaviour) {}

namespace {

// Null means either that the name is no PBEntityProp member or that the pet returned no such
// property; callers treat the two alike.
const pb::PBEntityPropInfo* FindEntityProp(const Pet& pet, const std::string& member) {
    pb::PBEntityProp type{};
    if (!pb::PBEntityProp_Parse(member, &type)) return nullptr;
    return pet.GetPetPropertyByType(type);
}

// Keeps empty parts and always returns at least one: "a|b" gives two parts, "a|" gives "a" and an
// empty one, and "a" gives just itself.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

void PetPropertyTabItem::Awake() { FindLabels(); }

void PetPropertyTabItem::FindLabels() {
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), NameLabelPath);
    valueLabel = ObjectCommon::GetChildComponent<UILabel>(gameObject(), ValueLabelPath);
}

PetPropertyTabItem* PetPropertyTabItem::AddSortedRow(UIGrid* const (&grids)[3], const PetPropertyTabItem& rowTemplate,
                                                     const ConfPetShowProperty& entry, const Pet* pet,
                                                     const char* secondGridKey, ZtUIEventListener::BoolDelegate onPress) {
    // The clone starts under the middle grid, which is also where a row without a key remains.
    engine::GameObject* copy = NGUITools::AddChild(grids[1]->gameObject(), rowTemplate.gameObject());
    auto* row = copy->GetComponent<PetPropertyTabItem>();
    ZtUIEventListener::Get(copy)->onPress = std::move(onPress);
    copy->SetActive(true);
    // A clone lacking the row component is still wired, shown and sorted; it is just not filled,
    // and the caller gets null.
    if (row) row->RefreshUI(&entry, pet);
    const std::string& key = entry.key();
    if (key.empty()) return row;
    UIGrid* target = grids[2];
    // The third grid is the default. secondGridKey must not be null, since a key with neither mark
    // is compared with it as a C string.
    if (key.find(BasicMark) != std::string::npos)
        target = grids[0];
    else if (key.find(PairMark) != std::string::npos || key == secondGridKey)
        target = grids[1];
    copy->transform()->SetParent(target->transform(), false);
    return row;
}

void PetPropertyTabItem::RefreshUI(const ConfPetShowProperty* conf, const Pet* pet) {
    // Without a configuration, pet or key the row keeps its earlier texts and tip.
    if (!conf || !pet || conf->key().empty()) return;
    const std::string& key = conf->key();
    // Starts empty, so a key that cannot be resolved clears the value label instead of leaving an
    // old number there.
    std::string text;
    if (key.find(BasicMark) != std::string::npos) {
        pb::EPropertyType type{};
        const auto& basics = pet->get_Property1Dict();
        if (pb::EPropertyType_Parse(key, &type) && basics) {
            for (const pb::PBBasicProperty& entry : *basics)
                if (entry.property_type() == type) {
                    text = std::to_string(entry.property_value());
                    break;
                }
        }
    } else if (key.find(PairMark) != std::string::npos) {
        const std::vector<std::string> parts = Split(key, PairSeparator);
        // Needs exactly two parts and both properties: states 10 and 20 show as "10-20", while a
        // key with two separators shows no value.
        if (parts.size() == 2) {
            const pb::PBEntityPropInfo* first = FindEntityProp(*pet, parts[0]);
            const pb::PBEntityPropInfo* second = FindEntityProp(*pet, parts[1]);
            if (first && second) text = runtime::Format(PairFormat, first->state(), second->state());
        }
    } else if (const pb::PBEntityPropInfo* entry = FindEntityProp(*pet, key)) {
        text = std::to_string(entry->state());
    }
    // A row may be filled before it first wakes.
    if (!nameLabel || !valueLabel) FindLabels();
    if (nameLabel) nameLabel->set_text(conf->value());
    if (valueLabel) valueLabel->set_text(text);
    tipText_ = conf->tip();
}

// A skin property carries its own value, so no pet is needed. The name comes from static text
// group 1 by enum name, and the tip is left alone.
void PetPropertyTabItem::RefreshUI(const ConfPetSkinProperty* conf) {
    if (!conf) return;
    if (!nameLabel || !valueLabel) FindLabels();
    const std::string key = pb::EPropertyType_IsValid(conf->property_type())
                                ? pb::EPropertyType_Name(conf->property_type_enum())
                                : std::string();
    if (nameLabel) nameLabel->set_text(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(1, key));
    if (valueLabel) valueLabel->set_text(std::to_string(conf->property_value()));
}

}  // namespace zt
