/*
 * Builds test data for gem resonance: a configuration record serialized to bytes for the item
 * fixture, and two object trees that carry labels and list views. Both trees go through the same
 * label and list helpers and differ only in their names and paths.
 */
#include "testing/ResonanceFixture.h"

#include "config/records/equip_gem.pb.h"
#include "features/equip/GemManager.h"
#include "platform/engine/GameObject.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ObjectTree.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UILabel.h"

namespace zt::testing {

namespace {

void Labels(engine::GameObject* root, std::initializer_list<const char*> paths) {
    for (const char* path : paths) EnsureChild(root, path)->AddComponent<UILabel>();
}

// Paths are relative to the group, so the left and right sides each get a list, grid and row of
// their own.
void LabelList(engine::GameObject* group) {
    EnsureChild(group, "List")->AddComponent<UIListView>();
    EnsureChild(group, "List/Grid");
    EnsureChild(group, "List/Row/Label")->AddComponent<UILabel>();
}

}  // namespace

void AddGemResonanceConfig(ItemFixtureBuilder& items, std::int32_t equipType,
                           const std::vector<GemResonanceEntrySpec>& entries) {
    cfg::ConfEquipGem record;
    cfg::EquipSlot* slot = record.mutable_gem_hole()->add_equip_slot();
    slot->set_slot_type(equipType);
    for (const GemResonanceEntrySpec& e : entries) {
        // The resonance table is first touched here, so without entries the slot carries its type
        // and no gem_resonant at all.
        cfg::GemResonant* r = slot->mutable_gem_resonant()->add_resonant();
        r->set_level(e.level);
        r->set_gem_num(e.gemNum);
        r->set_gem_level(e.gemLevel);
        for (const auto& [type, value] : e.attrs) {
            cfg::ConfBasicProperty* p = r->add_attr();
            p->set_property_type(type);
            p->set_property_value(value);
        }
    }
    // Serialized protobuf messages can be joined: a parser merges the fields of both parts, so the
    // name written as field 1 and the record after it read back as one message.
    items.Object(GemManager::ConfigName, "ConfEquipGem",
                 RowMessage().String(1, GemManager::ConfigName).bytes() + record.SerializeAsString());
}

engine::GameObject* ResonantFramePrefab() {
    engine::GameObject* root = engine::GameObject::Create("UIResonantFrame");
    EnsureChild(root, "CloseBtn");
    Labels(root, {"Left/Title", "Left/Need", "Right/Title", "Right/Need", "Right/Progress"});
    LabelList(EnsureChild(root, "Left"));
    LabelList(EnsureChild(root, "Right"));
    return root;
}

engine::GameObject* CommonResonancePrefab() {
    engine::GameObject* root = engine::GameObject::Create("UICommonResonancePanel");
    EnsureChild(root, "CloseBtn");
    EnsureChild(root, "Left/Extra");
    Labels(root, {"Left/Title", "Left/Cond", "Right/Title", "Right/Cond", "Right/Progress"});
    LabelList(EnsureChild(root, "Left"));
    LabelList(EnsureChild(root, "Right"));
    return root;
}

}  // namespace zt::testing
