#pragma once

#include <string>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ComponentPool.h"
#include "core/MonoBehaviourSingle.h"
#include "platform/engine/Time.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "world/ActorAssembleMgr.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/states/BaseStateCommand.h"

namespace zt::testing {

// Character sheet rows:
//   600 normal monster (creature 2, monster type 0): death effect 77, 3 hp bars, animation speeds 900
//   601 monster type 1 of species 2 (not normal)   602 monster type 1 of species 1 (normal)
//   603 an NPC that cannot be attacked              604 a monster blocking the walk grid
//   605 a vehicle
// Skill expressions with dead-fly values: 700 "3:8"; 701 "3"; 702 "3:8" limit "100:5";
// 703 "3:8" limit "1:2:3"; 704 flight effect set 800. Skill logic 950: cast 1500 ms, shown by 704.
// Animation speeds 900: run 2 then run 4 (the later wins), idle 0.
// Objects: race relations (race 1 to 2 enemy, 1 to 3 friend); player mode with newbies below 10.
inline void WriteCharacterConfig() {
    auto monster = [](int id, int monsterType, int species) {
        return RowMessage().Int32(1, id).Int32(24, 2).Int32(25, monsterType).Int32(26, species).Bool(31, true);
    };
    const RowMessage clientInfo = RowMessage().Int32(17, 77).Int32(19, 3).Int32(15, 900);
    SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet("ConfCharacterSheet")
        .Row(600, "ConfCharacterSheet", RowMessage(monster(600, 0, 0)).Message(102, clientInfo).bytes())
        .Row(601, "ConfCharacterSheet", monster(601, 1, 2).bytes())
        .Row(602, "ConfCharacterSheet", monster(602, 1, 1).bytes())
        .Row(603, "ConfCharacterSheet", RowMessage().Int32(1, 603).Int32(24, 1).Bool(31, false).bytes())
        .Row(604, "ConfCharacterSheet", monster(604, 0, 0).Message(103, RowMessage().Int32(1, 1)).bytes())
        .Row(605, "ConfCharacterSheet", RowMessage().Int32(1, 605).Int32(24, 1).Bool(31, true).bytes());
    sheets.IdSheet("ConfSkillExpress")
        .Row(700, "ConfSkillExpress", RowMessage().Int32(1, 700).String(21, "3:8").bytes())
        .Row(701, "ConfSkillExpress", RowMessage().Int32(1, 701).String(21, "3").bytes())
        .Row(702, "ConfSkillExpress", RowMessage().Int32(1, 702).String(21, "3:8").String(22, "100:5").bytes())
        .Row(703, "ConfSkillExpress", RowMessage().Int32(1, 703).String(21, "3:8").String(22, "1:2:3").bytes())
        .Row(704, "ConfSkillExpress", RowMessage().Int32(1, 704).Int32(16, 800).bytes());
    sheets.IdSheet("ConfSkillLogic")
        .Row(950, "ConfSkillLogic", RowMessage().Int32(1, 950).Int32(25, 1500).Int32(21, 704).bytes());
    sheets.IdSheet("ConfFlyAnimationFxSet").Row(800, "ConfFlyAnimationFxSet", RowMessage().Int32(1, 800).bytes());
    // The death effect set 77 attaches effect 7701.
    sheets.IdSheet("ConfAnimationFxSet").Row(77, "ConfAnimationFxSet", RowMessage().Int32(1, 77).Int32(14, 7701).bytes());
    sheets.IdSheet("ConfEffect")
        .Row(7701, "ConfEffect", RowMessage().Int32(1, 7701).String(11, "fx_death").Int32(15, 0).bytes());
    sheets.IdSheet("ConfTransformation")
        .Row(5, "ConfTransformation", RowMessage().Int32(1, 5).String(11, "shape_bone").String(12, "shape_anim").bytes());
    auto speed = [](const char* name, float value) { return RowMessage().String(1, name).Float(2, value); };
    sheets.IdSheet("ConfAnimationSpeed")
        .Row(900, "ConfAnimationSpeed",
             RowMessage()
                 .Int32(1, 900)
                 .Message(12, speed("run", 2))
                 .Message(12, speed("run", 4))
                 .Message(12, speed("idle", 0))
                 .bytes());
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    XmlSheetConfigManager::GetInstance()->Init();

    auto race = [](int a, int b, int relation) { return RowMessage().Int32(1, a).Int32(2, b).Int32(3, relation); };
    ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    objects.Add(EntityManager::RaceRelationConfigName, "ConfRuntime.PBRaceRelationList",
                RowMessage().Message(11, race(1, 2, 2)).Message(11, race(1, 3, 0)).bytes());
    objects.Add("PBPlayerModeTpl", "ConfRuntime.PBPlayerModeTpl",
                RowMessage().Message(11, RowMessage().Int32(1, 10)).bytes());
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();
}

// The states a character asked its state machine for, in order. A Move
// request without force (every stand makes one) changes nothing and is left out.
inline std::vector<int> States(const CharacterEntity* c) {
    std::vector<int> states;
    for (const auto& request : c->get_StatesCommand()->requests)
        if (request.state != 5 || request.flag) states.push_back(request.state);
    return states;
}

// Frames as the game runs them for characters: the clock, the pool, the
// assembly hand-over, the event queue and the entity walk.
class CharacterFrames {
public:
    void Step(float seconds = FrameStepper::DefaultFrame) {
        frames.Step(seconds);
        SingleBase<ComponentPool>::GetInstance()->DoUpdate(seconds);
        SingleBase<ActorAssembleMgr>::GetInstance()->DoUpdate(seconds);
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->Update();
        Singleton<EntityManager>::GetInstance()->UpdateAllEntity(engine::Time::time(), seconds);
    }
    // Frames until every waiting body is handed over (one per 0.05 s).
    void HandOver() {
        for (int i = 0; i < 100 && SingleBase<ActorAssembleMgr>::GetInstance()->QueuedCount() > 0; ++i) Step();
    }
    void Run(float seconds, float frame = FrameStepper::DefaultFrame) {
        for (float t = 0; t < seconds - 1e-4f; t += frame) Step(frame);
    }
    FrameStepper frames;
};

}  // namespace zt::testing
