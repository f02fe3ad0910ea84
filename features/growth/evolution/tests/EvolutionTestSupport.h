/*
 * Builds the configuration and the player that the guide's tests share. A test describes groups,
 * items and targets as plain structs, Config turns them into a protobuf record, and ConfigBytes
 * gives the named bytes that the item fixture installs. AddPlayer and Guide then supply the player
 * entity and the shared manager that the tests work on.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "config/records/evolution_config.pb.h"
#include "config/records/open_function_config.pb.h"
#include "features/growth/evolution/EvolutionManager.h"
#include "features/tasks/OpenFunctionManager.h"
#include "protocol/records/entity.pb.h"
#include "testing/ConfigContainerWriter.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt::evolutiontest {

// Zero and empty defaults let a test name just the fields it needs. evolutionId has to match the
// id of a TargetSpec for the item to have progress; without a match the progress is 0.
struct ItemSpec {
    int minLv = 0;
    int stars = 0;
    bool custom = false;
    int evolutionId = 0;
    int weight = 0;
    std::string events{};
    std::string desc{};
};

// Designated initializers must follow the order of declaration, so a test writes suggest after
// items.
struct GroupSpec {
    int id = 0;
    int minLv = 0;
    std::vector<ItemSpec> items{};
    bool suggest = false;
};

// (evolution id, evolution type, [(lv, target value)])
struct TargetSpec {
    int id = 0;
    int type = 0;
    // Written to the record in the order given; Config does not sort the levels.
    std::vector<std::pair<int, float>> items{};
};

// The guide's configuration: bands at levels 1, 30 and 60 (target powers
// 500, 4000 and 9000), grades at 0, 25 and 50 percent ("s0",
// "s25", "s50") and tags at 0 and 100 percent ("low", "full"), with the
// groups and targets given.
inline cfg::ConfEvolutionConfig Config(std::vector<GroupSpec> groups, std::vector<TargetSpec> targets = {}) {
    cfg::ConfEvolutionConfig record;
    // The element type is deduced from the first pair, and the bare braces after it convert to
    // that type.
    for (auto [lv, power] : {std::pair{1, 500}, {30, 4000}, {60, 9000}}) {
        cfg::ConfEvolutionLevel* band = record.add_level();
        band->set_target_lv(lv);
        band->set_target_power(power);
    }
    for (int percent : {0, 25, 50}) {
        cfg::ConfEvolutionScore* score = record.add_score();
        score->set_percent(percent);
        std::string icon = "s";
        icon += std::to_string(percent);
        score->set_icon(icon);
    }
    for (auto [percent, text] : {std::pair{0, "low"}, {100, "full"}}) {
        cfg::ConfEvolutionTag* tag = record.add_tag();
        tag->set_percent(percent);
        tag->set__tag_desc(text);
    }
    // Groups and items keep the caller's order, so a test can pass them unsorted and check the
    // order the manager makes.
    for (const GroupSpec& g : groups) {
        cfg::ConfEvolutionGroup* group = record.add_group();
        group->set_group_id(g.id);
        group->set_min_lv(g.minLv);
        group->set_suggest(g.suggest);
        group->set__group_name("group " + std::to_string(g.id));
        for (const ItemSpec& i : g.items) {
            cfg::ConfEvolutionItem* item = group->add_item();
            item->set_min_lv(i.minLv);
            item->set_stars(i.stars);
            item->set_custom(i.custom);
            item->set_evolution_id(i.evolutionId);
            item->set_weight(i.weight);
            item->set_events(i.events);
            item->set__desc(i.desc);
        }
    }
    for (const TargetSpec& t : targets) {
        cfg::ConfEvolutionTarget* target = record.add_target();
        target->set_evolution_id(t.id);
        target->set_evolution_type(t.type);
        for (auto [lv, value] : t.items) {
            cfg::ConfEvolutionTargetItem* item = target->add_evolution_item();
            item->set_lv(lv);
            item->set_target_value(value);
        }
    }
    return record;
}

// Puts the name in front as field 1 and appends the record's own encoding. Protobuf reads
// encodings placed one after the other as a single message.
inline std::string ObjectBytes(const std::string& name, const google::protobuf::Message& record) {
    return testing::RowMessage().String(1, name).bytes() + record.SerializeAsString();
}

inline std::string ConfigBytes(const cfg::ConfEvolutionConfig& record) {
    return ObjectBytes(EvolutionManager::ConfigName, record);
}

// Open functions by (id, name, success event text).
inline std::string OpenFunctionBytes(const std::vector<std::tuple<int, std::string, std::string>>& functions) {
    cfg::ConfOpenFunctionConfig record;
    for (const auto& [id, name, success] : functions) {
        cfg::ConfOpenFunction* function = record.add_function();
        function->set_id(id);
        function->set__name(name);
        function->set_success(success);
    }
    return ObjectBytes(OpenFunctionManager::ConfigName, record);
}

// The player (entity 1) at a level with a fighting power.
inline UserEntity* AddPlayer(int level, int power) {
    pb::PBEntity record;
    record.set_entity_id(1);
    // Calling the mutable accessor is enough to make the position present in the record, with
    // default values.
    record.mutable_position();
    auto* entities = Singleton<EntityManager>::GetInstance();
    entities->AddEntity(0, 0, record);
    UserEntity* user = entities->get_userEntity();
    // A null result goes back to the caller, so that a test can assert on it before it uses the
    // player.
    if (!user) return nullptr;
    // The record carries only the id and a position, so level and power are set on the entity once
    // it exists.
    user->get_Attributes()->set_level(level);
    user->get_Attributes()->get_PropertyMgr()->set_currentPower(power);
    return user;
}

inline EvolutionManager* Guide() { return SingleBase<EvolutionManager>::GetInstance(); }

}  // namespace zt::evolutiontest
