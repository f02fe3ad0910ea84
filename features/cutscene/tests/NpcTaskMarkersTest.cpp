/*
 * Drives the NPC manager through task statuses and checks what the player would see: effect
 * markers on NPCs, lit gather points, hidden or shown guards, and client-side escorts.
 * Configuration is written to a temporary data root and loaded first, and only then is the NPC
 * manager initialised. Tests then push task lists through TaskManager and let NPCs enter through
 * the event manager. Results are read back from the singletons that own them, so a marker counts
 * only together with the effect running for it. The first task list goes in as an init notify and
 * later ones as change notifies, because the two lead to different set-up paths.
 */
#include <gtest/gtest.h>

#include "combat/effects/AttachedFxManager.h"
#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "features/cutscene/tests/NpcTestSupport.h"
#include "features/tasks/TaskManager.h"
#include "resources/update/HotfixManager.h"
#include "testing/TaskFixture.h"
#include "world/entities/SimpleServerEntityManager.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {
namespace {

using namespace npctest;

// kEscort gets behaviour rows below but no character sheet row, and is looked up in
// SimpleServerEntityManager. The other four enter as ordinary entities.
constexpr int kGiver = 9201, kReceiver = 9202, kHerbs = 9203, kGuard = 9204, kEscort = 9300;
// The first three are the marker effects for task statuses 1, 2 and 3 in that order. kHerbGlow is
// no marker: it hangs on the herbs' own effect table.
constexpr int kAcceptableFx = 901, kAcceptedFx = 902, kCompletedFx = 903, kHerbGlow = 77;
constexpr int kErrand = 600;  // accepted at the giver, handed in at the receiver

// The task that owns a marker, paired with the configured id of its running effect. The defaulted
// equality lets tests compare whole maps, which also proves that no other NPC carries a marker.
struct Marker {
    int taskId;
    int effectId;
    bool operator==(const Marker&) const = default;
};

class NpcTaskMarkersTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::NpcConfigBuilder tables;
        tables.Sheet({.id = kGiver})
            .Sheet({.id = kReceiver})
            .Sheet({.id = kGuard})
            .Sheet({.id = kHerbs, .creatureType = 5, .attachFxId = kHerbGlow, .gatherTime = 1000, .gatherTaskId = kErrand})
            .TaskMarkers(kAcceptableFx, kAcceptedFx, kCompletedFx)
            // The guard steps aside while the errand runs and speaks once it is done.
            .Behaviour(kGuard, {{kErrand, 2, {{.type = 1, .active = false}}}, {kErrand, 3, {{.type = 1, .active = true}}}})
            // The escort appears with the errand, follows, is moved on completion and leaves at the hand-in.
            .Behaviour(kEscort, {{kErrand, 2, {{.type = 4, .mapId = 5, .x = 1, .z = 2, .angle = 90}, {.type = 5}}},
                                 {kErrand, 3, {{.type = 8, .mapId = 6, .x = 3, .z = 4, .angle = 10}}},
                                 {kErrand, 4, {{.type = 7}}}});
        // Makes 21 tasks, 600 to 620, that all end at the receiver, so that several of them can
        // compete for its single marker.
        for (int id = kErrand; id <= kErrand + 20; ++id) rows.push_back({.id = id, .acceptNpc = kGiver, .commitNpc = kReceiver});
        // Rows are in id order from 600, so index 1 is task 601. This has to happen before
        // Install, which serialises the rows.
        rows[1].acceptNpc = kReceiver;  // 601: acceptable at the receiver
        Install(tables);
        AddUser();
        Npcs()->Init();
    }
    // Writes both config files and then loads them. Rows belong to the sheet opened before them:
    // character rows from AddTo go under ConfCharacterSheet, task rows under the default sheet, so
    // the order of the IdSheet calls matters.
    void Install(const testing::NpcConfigBuilder& tables) {
        testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        sheets.IdSheet("ConfCharacterSheet");
        tables.AddTo(objects, sheets);
        sheets.IdSheet(BinarySheetConfigManager::DefaultSheet);  // where task rows are looked up
        for (const auto& row : rows) sheets.Row(row.id, "ConfTaskInfo", testing::TaskRowBytes(row));
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        XmlConfigManager::GetInstance()->Init();
        XmlSheetConfigManager::GetInstance()->Init();
    }
    // Sends only the listed tasks. With init false the others keep their status, so Set({{601,
    // 1}}) after Set({{602, 2}}, true) leaves 602 accepted.
    static void Set(std::vector<std::pair<int, int>> statuses, bool init = false) {
        google::protobuf::RepeatedPtrField<pb::PBTask> tasks;
        for (auto [id, status] : statuses) *tasks.Add() = testing::MakeTask(id, status);
        TaskManager* manager = Singleton<TaskManager>::GetInstance();
        init ? manager->OnTaskInitNotify(tasks) : manager->OnTaskChangeNotify(tasks);
    }
    // Adds an NPC and delivers its arrival.
    static NPCEntity* Enter(int entityId, int sheetId, int logicType = 34) {
        NPCEntity* npc = AddNpc(entityId, sheetId, 5.0f + static_cast<float>(entityId), logicType);
        // AddNpc has already set logicType and ShowState by now, so handlers of the queued arrival
        // see the values the test asked for.
        Events()->Update();
        return npc;
    }
    // Each marker with the effect really running for it.
    static std::map<int, Marker> Markers() {
        std::map<int, Marker> shown;
        for (const auto& [entityId, marker] : Npcs()->get_taskEffects()) {
            // A table entry alone proves nothing about the screen, so its runtime id is looked up
            // among the active effects. An entry whose effect has gone shows effect id 0 and fails
            // the comparison.
            const AbstractActiveEffect* fx = Singleton<AttachedFxManager>::GetInstance()->FindActive(marker.get_runtimeId());
            shown[entityId] = {marker.taskId, fx && fx->get_conf() ? fx->get_conf()->id() : 0};
        }
        return shown;
    }
    // Counts effects whether or not a marker points at them, which exposes one left running after
    // its marker was replaced.
    static int RunningEffects() { return Singleton<AttachedFxManager>::GetInstance()->ActiveCount(); }
    std::vector<testing::TaskRowSpec> rows;
};

TEST_F(NpcTaskMarkersTest, AMarkerFollowsItsTaskFromGiverToReceiverAndGoesAtTheHandIn) {
    Set({{kErrand, 1}}, true);
    Enter(10, kGiver);
    Enter(11, kReceiver);
    NPCEntity* herbs = Enter(12, kHerbs, 33);
    // With status 1 only the giver is marked. The receiver has entered too, and its absence from
    // the map is part of the check.
    EXPECT_EQ(Markers(), (std::map<int, Marker>{{10, {kErrand, kAcceptableFx}}}));
    EXPECT_FALSE(herbs->attachFxTable.contains(kHerbGlow));

    Set({{kErrand, 2}});
    // Entity 10 is missing here, so the giver lost its marker in the same change that gave the
    // receiver one.
    EXPECT_EQ(Markers(), (std::map<int, Marker>{{11, {kErrand, kAcceptedFx}}}));
    EXPECT_TRUE(herbs->attachFxTable.contains(kHerbGlow)) << "the gather point of an accepted task is lit";

    Set({{kErrand, 3}});
    EXPECT_EQ(Markers(), (std::map<int, Marker>{{11, {kErrand, kCompletedFx}}}));
    EXPECT_EQ(RunningEffects(), 1) << "the accepted look was taken down";
    // The glow belongs to status 2 alone: off at 1, on at 2, off again at 3.
    EXPECT_FALSE(herbs->attachFxTable.contains(kHerbGlow));

    Set({{kErrand, 4}});
    EXPECT_TRUE(Markers().empty());
    EXPECT_EQ(RunningEffects(), 0);
}

TEST_F(NpcTaskMarkersTest, AMarkerYieldsOnlyToAnEqualOrLaterStatusOfWhicheverTaskOwnsIt) {
    Set({{602, 2}}, true);
    Enter(11, kReceiver);
    ASSERT_EQ(Markers(), (std::map<int, Marker>{{11, {602, kAcceptedFx}}}));

    // Task 601 is accepted at the receiver, so it does compete for entity 11, but its status 1 is
    // below the 2 held by task 602.
    Set({{601, 1}});
    EXPECT_EQ(Markers(), (std::map<int, Marker>{{11, {602, kAcceptedFx}}})) << "an acceptable task is lower";

    Set({{603, 3}});
    EXPECT_EQ(Markers(), (std::map<int, Marker>{{11, {603, kCompletedFx}}}));
    EXPECT_EQ(Npcs()->get_taskEffects().at(11).get_status(), 3) << "the new owner's status is kept";

    // Compared with the replaced task's status this would take the marker over.
    Set({{604, 2}});
    // Task 602 had status 2, which an equal 2 could replace. The marker now holds 3 from task 603,
    // so 604 loses.
    EXPECT_EQ(Markers(), (std::map<int, Marker>{{11, {603, kCompletedFx}}}));
    EXPECT_EQ(RunningEffects(), 1);
}

TEST_F(NpcTaskMarkersTest, MarkersGoWithTheirNpcsAndComeBackFromTheTaskList) {
    // Task 600 at status 1 marks the giver, and task 602 at status 3 marks the receiver, so each
    // NPC's marker has a different owner.
    Set({{kErrand, 1}, {602, 3}}, true);
    Enter(10, kGiver);
    Enter(11, kReceiver);
    ASSERT_EQ(Markers().size(), 2u);

    Entities()->RemoveEntity(11);
    EXPECT_EQ(Markers(), (std::map<int, Marker>{{10, {kErrand, kAcceptableFx}}}));
    EXPECT_EQ(RunningEffects(), 1);
    // No task list is sent between removal and re-entry, so the marker has to be rebuilt from the
    // statuses TaskManager already holds.
    Enter(11, kReceiver);
    EXPECT_EQ(Markers(), (std::map<int, Marker>{{10, {kErrand, kAcceptableFx}}, {11, {602, kCompletedFx}}}));

    Events()->PushEvent(EntityManager::EventAllRemoved, true, 0.0f);
    EXPECT_TRUE(Markers().empty());
    EXPECT_EQ(RunningEffects(), 0);

    // The event above announced a removal without taking the entities out, so entity 10 can still
    // be fetched. Asking for its marker again gives Clear one running effect to take down.
    Npcs()->ChangeNPCEffect(Entities()->GetEntity(10));
    ASSERT_EQ(RunningEffects(), 1);
    Npcs()->Clear();
    EXPECT_TRUE(Npcs()->get_taskEffects().empty());
    EXPECT_EQ(RunningEffects(), 0) << "clearing the table takes its effects down";
}

TEST_F(NpcTaskMarkersTest, BehavioursReactToTheExactStatusAndAgainWhenTheirNpcReenters) {
    EventRecorder shown({NPCManager::NpcActiveEvent});
    Set({{kErrand, 1}}, true);
    NPCEntity* guard = Enter(20, kGuard);
    // Count matches event ids, not entity ids. The guard's entity id also happens to be 20, and it
    // is checked separately through the first event argument. Status 1 has no behaviour row, hence
    // no event.
    EXPECT_EQ(shown.Count(20), 0);

    Set({{kErrand, 2}});
    ASSERT_EQ(shown.Count(20), 1);
    EXPECT_EQ(*shown.Last()[0].Get<int>(), 20);
    EXPECT_FALSE(*shown.Last()[1].Get<bool>());
    // ShowState 0 is the hidden state that an action with active false leaves. The later action
    // with active true brings it to 3.
    EXPECT_EQ(guard->ShowState, 0);

    Entities()->RemoveEntity(20);
    // AddNpc starts each NPC with ShowState 3, so finding 0 after re-entry shows that the reaction
    // ran again on the new entity.
    guard = Enter(20, kGuard);
    EXPECT_EQ(shown.Count(20), 2) << "re-entry while accepted hides again";
    EXPECT_EQ(guard->ShowState, 0);

    Set({{kErrand, 3}});
    EXPECT_EQ(guard->ShowState, 3);
    EXPECT_TRUE(*shown.Last()[1].Get<bool>());
    Entities()->RemoveEntity(20);
    guard = Enter(20, kGuard);
    EXPECT_EQ(guard->ShowState, 3) << "the hiding state is no longer the task's";

    // A client-side NPC takes no reactions on entering.
    shown.clear();
    // The 35 replaces the default logic type 34 and is all that sets this guard apart. The count
    // is by event, so it would catch a reaction of entity 21 too.
    Enter(21, kGuard, 35);
    EXPECT_EQ(shown.Count(20), 0);
}

TEST_F(NpcTaskMarkersTest, TheEscortIsCreatedFollowsMovesAndLeavesWithTheTask) {
    auto* simulated = Singleton<SimpleServerEntityManager>::GetInstance();
    Set({{kErrand, 1}}, true);
    // Status 2 runs both actions of its row in turn: type 4 creates the escort and type 5 makes it
    // follow.
    Set({{kErrand, 2}});
    // The pointer is kept across the next status, so the move must change this same object. After
    // the hand-in only IsExist is asked, since the escort is then gone.
    const SimpleServerEntity* escort = simulated->GetSimpleEntity(kEscort);
    ASSERT_NE(escort, nullptr);
    // The action names map 5, but a follower takes the current scene's id instead.
    EXPECT_EQ(escort->get_mapId(), Singleton<ZtSceneManager>::GetInstance()->get_scene_id()) << "a follower goes along";
    EXPECT_FLOAT_EQ(escort->get_position().z, 2);
    EXPECT_FLOAT_EQ(escort->get_angle(), 90);
    EXPECT_TRUE(escort->get_isFollow());

    Set({{kErrand, 3}});
    EXPECT_EQ(escort->get_mapId(), 6);
    EXPECT_FLOAT_EQ(escort->get_position().x, 3);
    // This holds for a live change. When the first task list replays a type 8 action, as in the
    // set-up test below, the NPC ends up not following.
    EXPECT_TRUE(escort->get_isFollow()) << "re-placing leaves the follow flag alone";

    Set({{kErrand, 4}});
    EXPECT_FALSE(simulated->IsExist(kEscort));
}

// At the first task list each client-side NPC is set up from every state
// already reached, later actions overriding earlier ones.
TEST(NpcTaskSetUp, ClientSideNpcsStartFromTheReachedStatesInListOrder) {
    constexpr int kDone = 700, kRunning = 701;  // completed (3) and accepted (2)
    // One NPC per case. List order decides, not status order: with task 700 at 3, a destroy listed
    // for 3 followed by a create listed for 2 leaves the NPC standing. The follows and mapId
    // values go unread when created is false.
    struct Case {
        const char* what;
        std::vector<testing::NpcTaskStateSpec> states;
        bool created;
        bool follows;
        int mapId;
    } cases[] = {
        {"created then destroyed", {{kDone, 2, {{.type = 4, .mapId = 5}}}, {kDone, 3, {{.type = 7}}}}, false, false, 0},
        {"destroyed then created", {{kDone, 3, {{.type = 7}}}, {kDone, 2, {{.type = 4, .mapId = 5}}}}, true, false, 5},
        {"not yet reached", {{kRunning, 3, {{.type = 4, .mapId = 5}}}}, false, false, 0},
        // A follower's map is the player's current one (none here).
        {"following", {{kRunning, 2, {{.type = 4, .mapId = 5}, {.type = 5}}}}, true, true, 0},
        {"moved on, no longer following",
         {{kDone, 1, {{.type = 4, .mapId = 5}, {.type = 5}}}, {kDone, 2, {{.type = 8, .mapId = 7}}}}, true, false, 7},
        {"stopped following", {{kRunning, 1, {{.type = 4, .mapId = 5}, {.type = 5}}}, {kRunning, 2, {{.type = 6, .mapId = 8}}}},
         true, false, 8},
        {"a task not in the list", {{999, 1, {{.type = 4, .mapId = 5}}}}, false, false, 0},
    };
    // A plain TEST has no fixture to provide the data root, so a local one is made before any file
    // is written and lives to the end of the test.
    testing::TempDataRoot root;
    testing::NpcConfigBuilder tables;
    const int firstNpc = 9400;
    int npcId = firstNpc;
    // Ids run from 9400 in case order. The checking loop starts again from firstNpc and relies on
    // the same order.
    for (const Case& c : cases) tables.Behaviour(npcId++, c.states);
    testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet("ConfCharacterSheet");
    tables.AddTo(objects, sheets);
    sheets.IdSheet(BinarySheetConfigManager::DefaultSheet);
    // Task 999 gets no row and is absent from the task list too, so its behaviour must never fire.
    for (int id : {kDone, kRunning}) sheets.Row(id, "ConfTaskInfo", testing::TaskRowBytes({.id = id}));
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
    Npcs()->Init();

    google::protobuf::RepeatedPtrField<pb::PBTask> tasks;
    *tasks.Add() = testing::MakeTask(kDone, 3);
    *tasks.Add() = testing::MakeTask(kRunning, 2);
    // The NPC manager is already initialised, so this single call has to replay every reached
    // state.
    Singleton<TaskManager>::GetInstance()->OnTaskInitNotify(tasks);

    auto* simulated = Singleton<SimpleServerEntityManager>::GetInstance();
    npcId = firstNpc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The id advances here, before the continue below, so cases without an NPC keep the ids in
        // step.
        const SimpleServerEntity* escort = simulated->GetSimpleEntity(npcId++);
        // Stops the test on a mismatch, which also keeps the reads below from using a null
        // pointer.
        ASSERT_EQ(escort != nullptr, c.created);
        if (!c.created) continue;
        EXPECT_EQ(escort->get_isFollow(), c.follows);
        EXPECT_EQ(escort->get_mapId(), c.mapId);
    }
}

}  // namespace
}  // namespace zt
