#pragma once

#include <memory>
#include <vector>

#include "features/equip/EquipItem.h"
#include "features/equip/GemManager.h"
#include "features/equip/GemMsgHandler.h"
#include "features/equip/tests/EquipTestSupport.h"

namespace zt::gemtest {

using namespace equiptest;

// Attack gems (type 1) of levels 1 to 4 and defence gems (type 2) of levels
// 1 to 3, chained level by level; weapons (slot 1) take attack gems in holes
// opened at player levels 1, 1 and 35, helmets (slot 2) defence gems in one
// hole. Gem levels 1 and 2 compound from player level 1, level 3 from 20,
// level 4 from 50. Silver is template 2, bound yuanbao template 4.
constexpr int Attack1 = 5001, Attack2 = 5002, Attack3 = 5003, Attack4 = 5004;
constexpr int Defence1 = 5011, Defence2 = 5012, Defence3 = 5013;
constexpr int Silver = 2, YuanBaoBind = 4;
constexpr int AttackType = 1, DefenceType = 2;
constexpr int AttackProperty = 3, DefenceProperty = 5;

inline testing::GemConfigSpec GemConfig() {
    testing::GemConfigSpec spec;
    spec.holes = {{.equipType = 1, .gemType = AttackType, .holeLevels = {1, 1, 35}, .typeName = "Weapon",
                   .gemTypeName = "GemAttack", .resonant = {{1, 3, 1}, {2, 3, 2}, {3, 3, 3}}},
                  {.equipType = 2, .gemType = DefenceType, .holeLevels = {1}, .typeName = "Helmet",
                   .gemTypeName = "GemDefence"}};
    spec.levels = {{1, 1}, {2, 1}, {3, 20}, {4, 50}};
    spec.chain = {{AttackType, 0, Attack1}, {AttackType, 1, Attack2}, {AttackType, 2, Attack3},
                  {AttackType, 3, Attack4}, {DefenceType, 0, Defence1}, {DefenceType, 1, Defence2},
                  {DefenceType, 2, Defence3}};
    spec.lv1Price = "4,5";
    spec.upgrade = {{1, "2,10"}, {2, "2,20"}, {3, "2,30"}};
    return spec;
}

inline testing::ItemFixtureBuilder GemItems() {
    testing::ItemFixtureBuilder items = EquipItems();
    const int attack[] = {Attack1, Attack2, Attack3, Attack4};
    for (int level = 1; level <= 4; ++level)
        items.Item({.id = attack[level - 1], .family = 5, .type = 501, .itemClass = level, .name = "Attack",
                    .gem = true, .gemType = AttackType, .gemLevel = level,
                    .gemProperties = {{AttackProperty, 10 * level}}});
    const int defence[] = {Defence1, Defence2, Defence3};
    for (int level = 1; level <= 3; ++level)
        items.Item({.id = defence[level - 1], .family = 5, .type = 501, .itemClass = level, .name = "Defence",
                    .gem = true, .gemType = DefenceType, .gemLevel = level,
                    .gemProperties = {{DefenceProperty, 7 * level}, {AttackProperty, level}}});
    items.Item({.id = Silver, .family = 2, .type = 206, .name = "Silver"})
        .Item({.id = YuanBaoBind, .family = 2, .type = 207, .name = "YuanBaoBind"})
        .MsgCode(-51051, "no hole");
    return items;
}

// A connected client with the gem configuration, the player at a level and
// the gem manager pointed at a worn slot's shared gem record.
class GemTest : public ConnectedEquip {
protected:
    void SetUp() override {
        testing::EquipConfigBuilder config;
        config.Gems(GemConfig());
        Install(config, GemItems());
        user = Player(30);
    }
    // Worn slots and bag gems; the manager shows `shown` (its hub record).
    void Bag(const std::vector<testing::EquipSlotSpec>& slots, const std::vector<testing::GridSpec>& main,
             int shown = 1) {
        SendBag(testing::MakeEquipStorage(slots), main);
        Show(shown);
    }
    void Show(int slot) {
        auto item = std::make_shared<EquipItem>();
        item->SetData(Worn()->GetEquipItem(slot), EquipItem::WornPlace, slot, 0, slot);
        Gems()->set_item(item);
        Gems()->set_data(Hub()->GetSlotGemByEquipType(slot));
        Gems()->InitData();
    }
    static GemManager* Gems() { return GemManager::GetInstance(); }
    // Whether no frame `id` went out before now: a resonance request sent
    // after it arrives after anything sent earlier on the one connection.
    bool NothingSent(int id) {
        const std::size_t marks = server.ReceivedWithId(pb::ID_GEM_RESONANT_REQUEST).size();
        GemMsgHandler::SendGemResonantRequest(0);
        Sent(pb::ID_GEM_RESONANT_REQUEST, marks + 1);
        return server.ReceivedWithId(id).empty();
    }
    UserEntity* user = nullptr;
};

}  // namespace zt::gemtest
