/*
 * Supplies soul-star test data in three forms: configuration objects for the item fixture,
 * serialized server messages, and object trees for the two soul-star windows. Plain spec structs
 * go in and are copied field by field into protobuf records, with no check that the values fit
 * together. The star-sign number ties the parts: currency items and numerical updates both derive
 * their type from it as 224 plus the number. The tree builders create nodes by path, and those
 * names are what a window's lookups depend on.
 */
#include "testing/SoulStarFixture.h"

#include "config/records/soul_star_config.pb.h"
#include "features/growth/soulstar/SoulStarManager.h"
#include "protocol/messages/star_sign.pb.h"
#include "protocol/records/player.pb.h"
#include "features/growth/soulstar/UISoulStarPanel.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "richtext/label/NewUIRichLabel.h"
#include "testing/CodeItemSlot.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ObjectTree.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt::testing {

namespace {

// A template because levels, points, resonance entries and the two total lists are different
// record types with the same repeated property field. Pairs are appended in order, and duplicates
// are kept.
template <class Record>
void AddProperties(Record* record, const PropertyPairs& pairs) {
    for (const auto& [type, value] : pairs) {
        cfg::ConfEquipBaseProperty* p = record->add_property();
        p->set_property_type(type);
        p->set_property_value(value);
    }
}

}  // namespace

// Copies the nested spec (stars, then levels, then points) in the order given, then adds the
// result to the items as one named object.
void AddSoulStarConfig(ItemFixtureBuilder& items, const SoulStarConfigSpec& spec) {
    cfg::ConfSoulStarConfig record;
    for (const SoulStarItemSpec& s : spec.stars) {
        cfg::ConfSoulStarItem* item = record.add_soul_star();
        item->set_id(s.id);
        for (const SoulStarLevelSpec& l : s.levels) {
            cfg::ConfSoulStarLevel* level = item->add_soul_star_level();
            level->set_level(l.level);
            level->set_count(l.count);
            level->set_upgrade_consume(l.upgradeConsume);
            level->set_active_effect(l.activeEffect);
            // A level's own properties are separate from those of its points, which are added
            // inside the loop below.
            AddProperties(level, l.properties);
            for (const SoulStarPointSpec& p : l.points) {
                cfg::ConfSoulStarPoint* point = level->add_soul_star_point();
                point->set_index(p.index);
                point->set_max_exp(p.maxExp);
                point->set_train_consume(p.trainConsume);
                point->set_exp_delta(p.expDelta);
                AddProperties(point, p.properties);
            }
        }
    }
    for (const auto& [lvl, props] : spec.resonance) {
        cfg::ConfSoulStarResonance* r = record.add_soul_star_resonance();
        r->set_level(lvl);
        AddProperties(r, props);
    }
    for (const SoulStarMapSpec& m : spec.maps) {
        cfg::ConfSoulStarMap* map = record.add_soul_star_map();
        map->set_id(m.id);
        for (const auto& [index, x, y] : m.points) {
            cfg::ConfSoulStarMapPoint* p = map->add_soul_star_point();
            p->set_index(index);
            p->set_posx(x);
            p->set_posy(y);
        }
        // Line ends are stored as given, without a check against the map's points, so the spec has
        // to keep them consistent.
        for (const auto& [a, b] : m.lines) {
            cfg::ConfSoulStarMapLine* l = map->add_soul_star_line();
            l->set_point1(a);
            l->set_point2(b);
        }
    }
    // Calling the mutable accessor would create the submessage even with nothing to put in it; the
    // test leaves the field absent when the spec has no entries.
    if (!spec.baseProperties.empty()) AddProperties(record.mutable_base_property(), spec.baseProperties);
    if (!spec.resonanceProperties.empty()) AddProperties(record.mutable_resonance_property(), spec.resonanceProperties);
    record.set_train_lucky_exp(spec.trainLuckyExp);
    // Encoded protobuf messages can be joined end to end and parse as one, so this puts the
    // object's name in field 1 ahead of the record's own fields.
    items.Object(SoulStarManager::ConfigName, "ConfSoulStarConfig",
                 RowMessage().String(1, SoulStarManager::ConfigName).bytes() + record.SerializeAsString());
}

// Number 1 gives item 9201 with type and family 225 and icon "soul1"; number 12 gives item 9212
// with 236 and "soul12".
void AddSoulStarCurrencies(ItemFixtureBuilder& items) {
    for (std::int32_t n = 1; n <= 12; ++n)
        items.Item({.id = SoulStarCurrency(n), .family = 224 + n, .type = 224 + n,
                    .name = "soul currency " + std::to_string(n), .icon = "soul" + std::to_string(n),
                    .iconAtlas = "soul" + std::to_string(n)});
}

pb::PBSoulStar MakeSoulStar(const SoulStarSpec& spec) {
    pb::PBSoulStar star;
    star.set_star_sign_id(spec.id);
    star.set_level(spec.level);
    star.set_cur_index(spec.index);
    star.set_cur_exp(spec.exp);
    star.set_power(spec.power);
    for (const auto& [type, value] : spec.properties) {
        pb::PBBasicProperty* p = star.add_properties();
        // Specs hold plain integers while the setter takes the enum, hence the cast; use numbers
        // the enum defines.
        p->set_property_type(static_cast<pb::EPropertyType>(type));
        p->set_property_value(value);
    }
    return star;
}

// The total power is the caller's figure, not a sum over the stars. With no stars the list is
// still present and carries just the power.
std::string SoulStarInitBody(const std::vector<SoulStarSpec>& stars, std::int32_t power) {
    pb::PBMsgS2CSoulStarInitNotify msg;
    msg.mutable_soul_star_list()->set_power(power);
    for (const SoulStarSpec& s : stars) *msg.mutable_soul_star_list()->add_soul_star() = MakeSoulStar(s);
    return msg.SerializeAsString();
}

// The sign id is passed apart from the star's own id, and the star is written whatever the return
// code, so a failure reply has the same shape as a success.
std::string SoulStarTrainBody(std::int32_t ret, std::int32_t starSignId, const SoulStarSpec& star,
                              std::int32_t totalPower) {
    pb::PBMsgS2CSoulStarTrainResponse msg;
    msg.set_ret_code(ret);
    msg.set_star_sign_id(starSignId);
    *msg.mutable_soul_star() = MakeSoulStar(star);
    msg.set_total_power(totalPower);
    return msg.SerializeAsString();
}

// Filled the same way as the train reply, but as a different message type, so the two bodies are
// not interchangeable.
std::string SoulStarUpgradeBody(std::int32_t ret, std::int32_t starSignId, const SoulStarSpec& star,
                                std::int32_t totalPower) {
    pb::PBMsgS2CSoulStarUpgradeResponse msg;
    msg.set_ret_code(ret);
    msg.set_star_sign_id(starSignId);
    *msg.mutable_soul_star() = MakeSoulStar(star);
    msg.set_total_power(totalPower);
    return msg.SerializeAsString();
}

// Builds the tree by slash-separated paths below the root; Map and Info appear only as parts of
// such paths. Names must match what the window looks up.
engine::GameObject* SoulStarInfoPanelPrefab() {
    engine::GameObject* root = engine::GameObject::Create("UISoulStarInfoPanel");
    EnsureChild(root, "Tabs")->AddComponent<UITabGroup>();
    // Tabs are numbered from 1 to 12, like the currencies. The red point is a bare node under its
    // tab, without a component.
    for (int i = 1; i <= 12; ++i) {
        EnsureChild(root, "Tabs/Tab" + std::to_string(i))->AddComponent<UITab>();
        EnsureChild(root, "Tabs/Tab" + std::to_string(i) + "/Red");
    }
    EnsureChild(root, "Map/Point")->AddComponent<UIParticleController>();
    EnsureChild(root, "Map/Line")->AddComponent<UISprite>();
    EnsureChild(root, "Map/Marker")->AddComponent<UISprite>();
    EnsureChild(root, "CloseBtn");
    EnsureChild(root, "Info/Icon")->AddComponent<UISprite>();
    // The last entry is a nested path, so it also brings in the UpBtn node that holds the label.
    for (const char* label : {"Name", "Power", "Desc", "Cur", "Next", "State", "UpBtn/Label"})
        EnsureChild(root, std::string("Info/") + label)->AddComponent<UILabel>();
    EnsureChild(root, "Info/Exp")->AddComponent<UISlider>();
    EnsureChild(root, "Info/UpgradeCost")->AddComponent<UIItemNormalScr>();
    // These areas are plain nodes without a widget of their own.
    for (const char* area : {"TrainCost", "TrainCostBg", "Tip"}) EnsureChild(root, std::string("Info/") + area);
    for (const char* label : {"Currency", "Cost1", "Cost2"})
        EnsureChild(root, std::string("Info/") + label)->AddComponent<NewUIRichLabel>();
    return root;
}

// Star slots count from 1, attribute rows from 0. A row count of 0 leaves the compose component in
// place with an empty list.
engine::GameObject* SoulStarPanelPrefab(int baseRows, int resonanceRows) {
    engine::GameObject* root = engine::GameObject::Create("UISoulStarPanel");
    for (int i = 1; i <= 12; ++i) CodeItemSlot(EnsureChild(root, "Stars/Star" + std::to_string(i)));
    EnsureChild(root, "Power")->AddComponent<UILabel>();
    auto* base = EnsureChild(root, "BaseProperty")->AddComponent<UIPropertyCompose>();
    for (int i = 0; i < baseRows; ++i) {
        engine::GameObject* row = EnsureChild(root, "BaseProperty/Row" + std::to_string(i));
        row->AddComponent<UILabel>();
        // The component refers to its rows through this list, so push order is row order; a row
        // missing from it would exist only in the tree.
        base->propertyObjects.push_back(row);
    }
    auto* resonance = EnsureChild(root, "ResonanceProperty")->AddComponent<UIPropertyCompose>();
    for (int i = 0; i < resonanceRows; ++i) {
        engine::GameObject* row = EnsureChild(root, "ResonanceProperty/Row" + std::to_string(i));
        // Resonance rows keep their label on a child named Value, whereas base rows carry it on
        // the row itself.
        EnsureChild(row, "Value")->AddComponent<UILabel>();
        resonance->propertyObjects.push_back(row);
    }
    EnsureChild(root, "ResonanceBtn");
    return root;
}

pb::PBPlayerNumericalData SoulStarNumericals(const std::vector<std::pair<std::int32_t, std::int64_t>>& amounts) {
    pb::PBPlayerNumericalData data;
    for (const auto& [id, amount] : amounts) {
        pb::PBCurNumerical* entry = data.add_numerical();
        // The same offset as the currency items: sign 3 becomes type 227, the type of item 9203.
        entry->set_numerical_type(224 + id);
        // The message field is 32 bits wide, so amounts must stay within that range.
        entry->set_numerical_value(static_cast<std::int32_t>(amount));
    }
    return data;
}

}  // namespace zt::testing
