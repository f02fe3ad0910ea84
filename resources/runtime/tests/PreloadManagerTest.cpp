/*
 * Tests what the preload manager loads at game start, on entering the game, on task events and on
 * a notice, and what Clear takes back. SetUp installs a small configuration, and each test then
 * sets the player level or the task list it depends on before triggering the manager. Results are
 * read from the particle manager's kept kinds, the resource explorer, the cutscene manager's
 * loading tasks and the manager's own list of NPC models.
 */
#include "resources/runtime/PreloadManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/effects/ParticleManager.h"
#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "features/cutscene/CutsceneResMgr.h"
#include "features/cutscene/tests/CutsceneTestSupport.h"
#include "features/tasks/TaskInfo.h"
#include "features/tasks/TaskManager.h"
#include "core/ComponentPool.h"
#include "platform/engine/GameObject.h"
#include "testing/NpcConfigBuilder.h"
#include "world/avatar/ActorInstance.h"
#include "protocol/records/entity.pb.h"
#include "resources/loading/ResourceExplorer.h"
#include "world/entities/EntityManager.h"

namespace zt {
namespace {

using testing::RowMessage;

constexpr int TaskA = 300, TaskB = 301, CutsceneA = 40, NpcSheet = 501;

// An entry that applies from level min to level max; the key is an effect name or an NPC sheet id
// written as text.
RowMessage Ranged(const std::string& key, int min, int max) {
    return RowMessage().String(1, key).Int32(2, min).Int32(3, max);
}
RowMessage TaskStatus(int status, const std::string& fx, int cutscene) {
    RowMessage row = RowMessage().Int32(1, status).String(2, fx);
    // A cutscene of 0 leaves the field out of the row altogether.
    if (cutscene) row.Int32(3, cutscene);
    return row;
}

// The preload configuration: a start effect, a level-ranged enter effect and
// NPC key that is no number, and task lists for two tasks (task A twice).
class PreloadManagerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::CutsceneConfigBuilder cinema;
        cinema.Cutscene({.id = CutsceneA, .actions = {{.type = 3, .resName = "tl_task"}}});
        RowMessage config;
        // The level ranges are chosen to be told apart: fx_level covers 10 to 20, npc_x 0 to 100
        // and the real NPC sheet 50 to 100. Task A has two separate entries for status 2, so a
        // lookup that stops at the first one would miss fx_a2_more.
        config.String(11, "fx_start")
            .Int32(13, NpcSheet)
            .Message(14, Ranged("fx_level", 10, 20))
            .Message(16, Ranged("npc_x", 0, 100))
            .Message(16, Ranged(std::to_string(NpcSheet), 50, 100))
            .Message(17, RowMessage().Int32(1, TaskA).Message(2, TaskStatus(2, "fx_a2", CutsceneA))
                                                    .Message(2, TaskStatus(3, "fx_a3", 0)))
            .Message(17, RowMessage().Int32(1, TaskA).Message(2, TaskStatus(2, "fx_a2_more", 0)))
            .Message(17, RowMessage().Int32(1, TaskB).Message(2, TaskStatus(1, "fx_b1", 0)));
        testing::NpcConfigBuilder npcs;
        npcs.Sheet({.id = NpcSheet, .showName = "Guard"});
        cutscenetest::Install(cinema, [&](testing::ObjectContainerBuilder& objects, testing::SheetContainerBuilder& sheets) {
            objects.Add(PreloadManager::ConfigName, "ConfPreload", config.bytes());
            sheets.IdSheet("ConfCharacterSheet");
            npcs.AddTo(objects, sheets);
        });
    }
    static PreloadManager* Preloads() { return Singleton<PreloadManager>::GetInstance(); }
    static ParticleManager* Particles() { return Singleton<ParticleManager>::GetInstance(); }
    // The effect's kept preload kind, or -1.
    static int KeptKind(const std::string& name) {
        const auto& infos = Particles()->get_preloadInfos();
        auto it = infos.find(name);
        return it == infos.end() ? -1 : it->second.preloadType;
    }
    static bool Requested(const std::string& effect) {
        ResourceExplorer* explorer = ResourceExplorer::GetInstance();
        // An effect counts as requested when the explorer holds a resource for its path.
        return explorer->GetResource(explorer->GetPath(effect, 0)) != nullptr;
    }
    static void SetPlayerLevel(int level) {
        pb::PBEntity record;
        record.set_entity_id(1);
        record.set_entity_type(0);
        record.mutable_position();
        record.mutable_player_main_data()->set_role_level(level);
        // The old entity is removed first, so a test can call this repeatedly and each call adds
        // the player afresh with the new level.
        Singleton<EntityManager>::GetInstance()->RemoveEntity(1);
        Singleton<EntityManager>::GetInstance()->AddEntity(1, 0, record);
    }
    static void AddTask(int id, int status) {
        pb::PBTask task;
        task.set_task_id(id);
        task.set_task_status(status);
        // Added at the end of the list, which lets a test take the latest task off again with
        // pop_back.
        Singleton<TaskManager>::GetInstance()->AllTaskList.push_back(std::make_shared<TaskInfo>(task));
    }
};

TEST_F(PreloadManagerTest, StartEffectsArePreloadedOncePerRunAndOutliveClear) {
    Preloads()->StartGamePreloadRes();
    EXPECT_EQ(KeptKind("fx_start"), PreloadManager::StartKind);
    // Level 15 lies within fx_level and npc_x but below the 50 needed for the real NPC sheet. The
    // empty NPC list therefore comes down to the key npc_x.
    SetPlayerLevel(15);
    Preloads()->EnterGamePreloadRes();
    EXPECT_EQ(KeptKind("fx_level"), PreloadManager::EnterKind);
    EXPECT_TRUE(Preloads()->preloadedNpcs.empty()) << "a key that is no number preloads no NPC";

    // Clear must tell the two kinds apart: the enter effect goes, while the start effect and the
    // flag that it was preloaded remain.
    Preloads()->Clear();
    EXPECT_EQ(KeptKind("fx_start"), PreloadManager::StartKind) << "kind 0 stays";
    EXPECT_EQ(KeptKind("fx_level"), -1);
    EXPECT_TRUE(Preloads()->startPreloaded);
    Preloads()->StartGamePreloadRes();
    EXPECT_TRUE(Preloads()->startPreloaded);
}

// Kept from the original: the start-of-game models stay in the scene,
// inactive and untracked; only the enter-game ones go back to the pool.
TEST_F(PreloadManagerTest, OnlyTheEnterGameNpcModelsAreGivenBackByClear) {
    Preloads()->StartGamePreloadRes();
    engine::Ref<engine::GameObject> started;
    // Found by its instance name among all objects, because the start model is not listed in
    // preloadedNpcs.
    for (engine::GameObject* go : engine::AllGameObjects())
        if (go->name() == PreloadManager::NpcInstanceName) started = go;
    ASSERT_NE(started, nullptr);
    EXPECT_FALSE(started->activeSelf());
    EXPECT_TRUE(Preloads()->preloadedNpcs.empty());

    // Level 60 is inside the ranges of both NPC entries, but only the numeric key names a sheet,
    // so exactly one model is expected.
    SetPlayerLevel(60);
    Preloads()->EnterGamePreloadRes();
    ASSERT_EQ(Preloads()->preloadedNpcs.size(), 1u);
    engine::Ref<ActorInstance> kept = Preloads()->preloadedNpcs[0];
    EXPECT_NE(kept->gameObject(), started.get());
    EXPECT_EQ(kept->gameObject()->name(), PreloadManager::NpcInstanceName);
    EXPECT_FALSE(kept->gameObject()->activeSelf());

    // Taken before Clear, so that a rise of exactly one shows that the enter model went to the
    // pool and the start model did not.
    const std::size_t pooled = SingleBase<ComponentPool>::GetInstance()->PendingCount();
    Preloads()->Clear();
    EXPECT_TRUE(Preloads()->preloadedNpcs.empty());
    EXPECT_EQ(SingleBase<ComponentPool>::GetInstance()->PendingCount(), pooled + 1) << "the kept model only";
    EXPECT_NE(started, nullptr);
}

TEST_F(PreloadManagerTest, EnterGameLevelRangesAreInclusive) {
    // Both bounds, 10 and 20, and the levels just outside them, 9 and 21.
    struct Case {
        int level;
        bool preloaded;
    } cases[] = {{9, false}, {10, true}, {20, true}, {21, false}};
    for (const Case& c : cases) {
        SetPlayerLevel(c.level);
        Preloads()->EnterGamePreloadRes();
        EXPECT_EQ(KeptKind("fx_level") == PreloadManager::EnterKind, c.preloaded) << "level " << c.level;
        // Without this the effect kept at level 20 would still be there at level 21, and the last
        // case would fail.
        Preloads()->Clear();
    }
}

TEST_F(PreloadManagerTest, TaskEventsPreloadTheEffectsAndCutscenesOfEachTaskStatus) {
    // Status 2 matches fx_a2, with its cutscene, and fx_a2_more. The entry for status 3 belongs to
    // the same task and must stay unused.
    AddTask(TaskA, 2);
    AddTask(TaskB, 0);  // status 0: nothing
    ClientEventManager* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    Preloads();  // registers its events
    events->PushEvent(PreloadManager::TaskListInitEvent, true, 0.0f);
    EXPECT_TRUE(Requested("fx_a2"));
    EXPECT_TRUE(Requested("fx_a2_more")) << "every matching entry applies";
    EXPECT_FALSE(Requested("fx_a3"));
    EXPECT_FALSE(Requested("fx_b1"));
    EXPECT_TRUE(MonoBehaviourSingle<CutsceneResMgr>::GetInstance()->HasLoadingTask("tl_task"));
    EXPECT_EQ(KeptKind("fx_a2"), -1) << "kind 2 only warms the cache";

    // Replaces task B at status 0 with the same task at status 1, so the update event now finds
    // the entry for fx_b1.
    Singleton<TaskManager>::GetInstance()->AllTaskList.pop_back();
    AddTask(TaskB, 1);
    events->PushEvent(PreloadManager::TaskUpdateEvent, true, 0.0f, TaskB);
    EXPECT_TRUE(Requested("fx_b1"));
    // Nothing is checked afterwards; the event only has to pass without an error for an id that is
    // not in the task list.
    events->PushEvent(PreloadManager::TaskUpdateEvent, true, 0.0f, 999);  // no such task
}

TEST_F(PreloadManagerTest, ANoticePreloadsEveryEffectOfItsListAndItsCutscene) {
    // The double semicolon leaves an empty name in the middle, which must not keep fx_n2 from
    // being requested.
    Preloads()->OnPreloadNotify(CutsceneA, "fx_n1;;fx_n2");
    EXPECT_TRUE(Requested("fx_n1"));
    EXPECT_TRUE(Requested("fx_n2"));
    EXPECT_TRUE(MonoBehaviourSingle<CutsceneResMgr>::GetInstance()->HasLoadingTask("tl_task"));
}

}  // namespace
}  // namespace zt
