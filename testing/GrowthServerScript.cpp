/*
 * Supplies the canned data a fake game server sends for treasures, tianming stars and a level
 * rise, and the prefab of the panel that shows the rise. The frames are built from the demo
 * constants in the header, serialised and returned in sending order; nothing is sent from here.
 * The functions keep no state, so repeated calls give equal frames.
 */
#include "testing/GrowthServerScript.h"

#include "features/growth/attributes/LevelUpPropertyChangePanel.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "protocol/messages/scene_entity.pb.h"
#include "protocol/records/entity.pb.h"
#include "protocol/messages/treasure.pb.h"

namespace zt::testing {

pb::PBUserSkillInfo GrowthServerScript::TreasureSkill() {
    pb::PBUserSkillInfo skill;
    skill.set_secial_id(DemoTreasureSkill);
    skill.set_level(1);
    skill.set_slot(-1);
    return skill;
}

std::vector<std::pair<std::int32_t, std::vector<TianMingStateSpec>>> GrowthServerScript::DemoTianMingStars() {
    // Each inner pair is a star id and its state: 11 and 22 carry state 2, the other stars 1.
    return {{1, {{11, 2}, {12, 1}, {13, 1}}}, {2, {{21, 1}, {22, 2}}}};
}

std::vector<FakeGameServer::OutFrame> GrowthServerScript::EnterFrames() const {
    pb::PBMsgS2CTreasureEnterGameNotify treasures;
    pb::PBMsgTreasure* held = treasures.add_treasure();
    held->set_id(DemoTreasure);
    held->set_level(1);
    treasures.set_fight_treasure_id(DemoTreasure);
    std::vector<FakeGameServer::OutFrame> out{
        {pb::ID_S2C_TREASURE_ENTER_GAME_NOTIFY, treasures.SerializeAsString()},
        {pb::ID_S2C_TIANMING_INIT,
         TianMingInitBody(DemoTianMingStars(), 120)}};
    // Each step becomes a frame of its own, so the client sees the energy go to 20 and then to 30,
    // still short of DemoTreasureCost.
    for (std::int32_t energy : DemoEnergySteps) {
        pb::PBMsgS2CPlayerNumericalData numbers;
        numbers.mutable_num_data()->set_cur_ap(energy);
        out.push_back({pb::ID_PLAYER_NUMERICAL_DATA, numbers.SerializeAsString()});
    }
    return out;
}

std::vector<std::pair<std::int32_t, std::int32_t>> GrowthServerScript::DemoLevelUpProperties() {
    return {{pb::PROPERTY_MAX_HP, 1200}, {pb::PROPERTY_PHYSICAL_ATTACK_MAX, 85}, {pb::PROPERTY_PHYSICAL_DEFENCE, 40}};
}

// Both frames carry the same entity id, so it must be the player's own for the level and the
// properties to reach one entity.
std::vector<FakeGameServer::OutFrame> GrowthServerScript::LevelRiseFrames(std::int32_t userEntityId) {
    pb::PBMsgS2CViewDataBroadcast view;
    view.set_entity_id(userEntityId);
    pb::PBViewData* level = view.add_view_data();
    level->set_data_type(pb::EVIEW_DATA_CUR_LEVEL);
    level->set_data_value(DemoRisenLevel);
    pb::PBS2CMsgEntityPropertyUpdate update;
    update.set_entity_id(userEntityId);
    for (const auto& [type, value] : DemoLevelUpProperties()) {
        pb::PBEntityPropInfo* info = update.add_property();
        // The demo list holds plain integers, hence the cast back to the property enum.
        info->set_type(static_cast<pb::PBEntityProp>(type));
        info->set_state(value);
    }
    return {{pb::ID_SCENE_ENTITY_VIEW_DATA_BROADCAST, view.SerializeAsString()},
            {pb::ID_SCEEN_ENTITY_UPDATE_PROPERTY, update.SerializeAsString()}};
}

std::unique_ptr<PrefabBuilder> GrowthServerScript::LevelUpPanelPrefab() {
    using Panel = LevelUpPropertyChangePanel;
    auto prefab = std::make_unique<PrefabBuilder>(Panel::PanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    root.Child(Panel::RowParentPath);
    // The inactive template is a direct child of the root, next to the node at RowParentPath.
    PrefabNode& row = root.Child("RowTemplate").Active(false);
    row.Add("UIWidget");
    // The handles returned by Add are kept because the item component refers to these widgets, and
    // the panel in turn to the item; each has to exist before it is set as a reference.
    const auto name = row.Child("Name").Add("UILabel");
    const auto value = row.Child("Value").Add("UILabel");
    const auto up = row.Child("Up").Add("UIWidget");
    const auto down = row.Child("Down").Add("UIWidget");
    const auto item = row.Add("PropertyChangeItem")
                          .Set("nameLabel", name)
                          .Set("valueLabel", value)
                          .Set("upArrow", up)
                          .Set("downArrow", down);
    // PanelName serves both as the prefab's name and as the name of the script added here.
    root.Add(Panel::PanelName).Set("item", item);
    return prefab;
}

}  // namespace zt::testing
