#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ClientTime.h"
#include "features/cutscene/NPCManager.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/NpcConfigBuilder.h"
#include "testing/TaskFixture.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/map/MapUtilTool.h"
#include "world/map/UIDotItem.h"
#include "world/scene/ZtSceneManager.h"

namespace zt::maptest {

// The scene of these tests: 200 × 200, its marks below.
constexpr int kScene = 3001;
// A scene without a size.
constexpr int kSizelessScene = 3002;
constexpr int kOwnRole = 77;
// NPCs of the marks: a function NPC, a plain hand-in NPC, a teleporter, a
// wild boss, one that is none of these, and one hidden while task kGuarded runs.
constexpr int kElder = 801, kPorter = 802, kGate = 803, kBoss = 804, kStranger = 805, kHermit = 806;
// A building whose camp icon is kBuildingIcon, and the function NPC's map mark icon.
constexpr int kTower = 901, kBuildingIcon = 30, kElderMarkIcon = 31;
// Tasks handed in at the porter and at the elder; the hermit hides while kGuarded is accepted.
constexpr int kErrand = 700, kElderErrand = 701, kGuarded = 702;
// Icon 14 (monsters) keeps its dot at death with a destroy sprite and has an hp bar.
constexpr int kMonsterIcon = 14;

inline EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
inline ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// Icon rows: sprite "icon<id>", area size (id + 10, id + 20), HUD size (id, id + 1), depth id.
inline testing::RowMessage IconRow(int id) {
    const float f = static_cast<float>(id);
    testing::RowMessage row;
    row.Int32(1, id)
        .String(11, "icon" + std::to_string(id))
        .PackedFloats(12, {f + 10, f + 20})
        .Int32(13, id)
        .PackedFloats(14, {f, f + 1});
    if (id == kMonsterIcon)
        row.String(15, "icon14_dead")
            .PackedFloats(16, {12, 3})
            .PackedFloats(17, {0, 8, 0})
            .Bool(18, true)
            .Bool(19, false);
    return row;
}

inline testing::RowMessage Mark(int npcId, const std::string& name, float x, float z, int icon, bool visible) {
    return testing::RowMessage()
        .Int32(1, npcId)
        .String(2, name)
        .String(3, "[{0}]")
        .PackedFloats(4, {x, 0, z})
        .Int32(5, icon)
        .Bool(6, visible);
}

// Scenes, icons, the NPCs' sheets, function and behaviour tables and the task rows.
inline void WriteMapData() {
    testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    sheets.IdSheet(ZtSceneManager::SceneSheetName);
    testing::RowMessage client;
    client.String(1, "Meadow").Int32(2, 1).String(6, "meadow").PackedFloats(10, {200, 200});
    testing::RowMessage scene;
    scene.Int32(1, kScene).Message(11, client);
    scene.Message(30, Mark(kElder, "Elder", 50, 50, 20, true))
        .Message(30, Mark(kPorter, "Porter", 100, 20, 21, true))
        .Message(30, Mark(kGate, "Gate", 10, 190, 22, false))
        .Message(30, Mark(kBoss, "Boss", 150, 150, 23, true))
        .Message(30, Mark(kStranger, "Stranger", 20, 20, 24, true))
        .Message(30, Mark(kHermit, "Hermit", 30, 30, 25, true));
    sheets.Row(kScene, "ConfScene", scene.bytes());
    sheets.Row(kSizelessScene, "ConfScene",
               testing::RowMessage().Int32(1, kSizelessScene).Message(11, testing::RowMessage().String(1, "Void")).bytes());

    sheets.IdSheet(UIDotItem::IconSheetName);
    for (int id : {2, 3, 5, 6, 7, 8, 9, 10, 12, 13, 14, 20, 21, 22, 23, 24, 25, kBuildingIcon, kElderMarkIcon, 43, 99})
        sheets.Row(id, "ConfMiniMapIcon", IconRow(id).bytes());

    testing::NpcConfigBuilder npcs;
    npcs.Sheet({.id = kPorter}).Sheet({.id = kGate, .creatureType = 4}).Sheet({.id = kBoss}).Sheet({.id = kStranger});
    npcs.Sheet({.id = kHermit}).Npc({.sheetId = kElder, .functions = {{.id = 1, .name = "Trade"}}});
    npcs.Behaviour(kHermit, {{kGuarded, 2, {{.type = 1, .active = true}, {.type = 1, .active = false}}}});
    sheets.IdSheet("ConfCharacterSheet");
    npcs.AddTo(objects, sheets);
    sheets.Row(kElder, "ConfCharacterSheet",
               testing::RowMessage().Int32(1, kElder).Int32(24, 1).Message(102, testing::RowMessage().Int32(29, kElderMarkIcon)).bytes());
    sheets.Row(kTower, "ConfCharacterSheet",
               testing::RowMessage()
                   .Int32(1, kTower)
                   .Int32(24, 3)
                   .Int32(25, 1)
                   .Message(102, testing::RowMessage().Message(30, testing::RowMessage().Int32(1, kBuildingIcon)))
                   .bytes());
    sheets.IdSheet(BinarySheetConfigManager::DefaultSheet);
    for (auto [task, npc] : {std::pair{kErrand, kPorter}, {kElderErrand, kElder}, {kGuarded, kPorter}})
        sheets.Row(task, "ConfTaskInfo", testing::TaskRowBytes({.id = task, .commitNpc = npc}));

    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
    SingleBase<NPCManager>::GetInstance()->Init();
}

// Sets the tasks' statuses as the server's task messages do.
inline void SetTasks(const std::vector<std::pair<int, int>>& statuses, bool init = false) {
    google::protobuf::RepeatedPtrField<pb::PBTask> tasks;
    for (auto [id, status] : statuses) *tasks.Add() = testing::MakeTask(id, status);
    TaskManager* manager = Singleton<TaskManager>::GetInstance();
    init ? manager->OnTaskInitNotify(tasks) : manager->OnTaskChangeNotify(tasks);
}

// A player entity of a fixed logic type, and the own player as the map code sees it (logic type 1).
class FixedPlayer : public PlayerEntity {
public:
    FixedPlayer(int type, int logic) : PlayerEntity(type), logic(logic) {}
    int get_EntityLogicType() const override { return logic; }
    int logic;
};
class FixedUser : public UserEntity {
public:
    int get_EntityLogicType() const override { return 1; }
};

inline pb::PBEntity PlayerRecord(int id, int type, int roleId, float x, float z) {
    pb::PBEntity record = testing::EntityRecord(id, type, x, z);
    record.mutable_player_main_data()->set_role_id(roleId);
    return record;
}

inline EntityBase* Place(std::shared_ptr<EntityBase> entity, const pb::PBEntity& record) {
    entity->InitEntity();
    return Entities()->PlaceEntity(std::move(entity), std::make_shared<pb::PBEntity>(record));
}
inline UserEntity* AddUser(float x = 0, float z = 0) {
    return static_cast<UserEntity*>(Place(std::make_shared<FixedUser>(), testing::UserRecord(1, kOwnRole, x, z)));
}
inline PlayerEntity* AddPlayer(int id, int logic, int roleId, float x = 0, float z = 0) {
    return static_cast<PlayerEntity*>(Place(std::make_shared<FixedPlayer>(1, logic), PlayerRecord(id, 1, roleId, x, z)));
}
inline NPCEntity* AddNpc(int id, int sheetId, int logic, float x = 0, float z = 0) {
    auto npc = std::make_shared<NPCEntity>();
    npc->logicType = logic;
    return static_cast<NPCEntity*>(Place(npc, testing::EntityRecord(id, 2, x, z, sheetId)));
}

// A template dot as the panels hold it: inactive, with its icon, name and hp bar.
inline UIDotItem* MakeDotTemplate(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("Dot");
    go->transform()->SetParent(parent, false);
    go->SetActive(false);
    auto child = [go](const char* name) {
        auto* c = engine::GameObject::Create(name);
        c->transform()->SetParent(go->transform(), false);
        return c;
    };
    child(UIDotItem::IconPath)->AddComponent<UISprite>();
    child(UIDotItem::NamePath)->AddComponent<UILabel>();
    child(UIDotItem::HpBarPath)->AddComponent<UIProgressBar>();
    return go->AddComponent<UIDotItem>();
}

inline engine::GameObject* Child(engine::GameObject* parent, const std::string& path) {
    auto* go = engine::GameObject::Create(path);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// Frames whose client frame length is `seconds`, as the game's frame loop measures it.
class MapFrames {
public:
    void Tick(float seconds = testing::FrameStepper::DefaultFrame) {
        frames.Stall(seconds);
        Singleton<ClientTime>::GetInstance()->OnUpdateTime();
        frames.Step(0.0f);
    }
    testing::FrameStepper frames;
};

// Icon id, sprite and size of a dot, for comparing tables.
struct DotLook {
    int icon = 0;
    std::string sprite;
    int width = 0, height = 0;
    bool operator==(const DotLook&) const = default;
};
inline DotLook LookOf(const UIDotItem* dot) {
    if (!dot || !dot->iconSprite) return {};
    return {dot->iconId, dot->iconSprite->spriteName(), dot->iconSprite->width(), dot->iconSprite->height()};
}
// What an icon looks like on each map.
inline DotLook AreaLook(int icon) { return {icon, "icon" + std::to_string(icon), icon + 10, icon + 20}; }
inline DotLook HudLook(int icon) { return {icon, "icon" + std::to_string(icon), icon, icon + 1}; }

inline std::ostream& operator<<(std::ostream& os, const DotLook& look) {
    return os << look.icon << " " << look.sprite << " " << look.width << "x" << look.height;
}

}  // namespace zt::maptest
