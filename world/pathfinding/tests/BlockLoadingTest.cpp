/*
 * Follows a block file from its bundle into the walkable grid, first through PathManager alone and
 * then through a scene change sent by a fake server. The PathManager tests use real bundle loading
 * once and otherwise complete loads by hand, which lets them choose failures and the order of
 * arrival. The scene test writes configuration and bundle files, connects a client, and checks
 * that blocking entities are counted on the newly loaded grid. Loads and messages are answered on
 * later frames, so the tests step frames until a condition holds.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TextAsset.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "resources/update/HotfixManager.h"
#include "testing/BlockBundleWriter.h"
#include "testing/BlockMapGenerator.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/ManualResourceLoads.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/pathfinding/DynamicEntityBlockMgr.h"
#include "world/pathfinding/PathManager.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/scene/ZtSceneManager.h"
#include "world/scene/tests/SceneFixtures.h"

namespace zt {
namespace {

// Builds an open square grid as a text asset. The string is made from a byte range because block
// data may hold zero bytes, which would cut a C string short.
std::shared_ptr<engine::TextAsset> BlockText(int side) {
    const std::vector<std::uint8_t> bytes = testing::BlockMapGenerator::Open(side, side).File();
    return std::make_shared<engine::TextAsset>("grid", std::string(bytes.begin(), bytes.end()));
}

// The manager and the world are singletons that outlive a test, so a grid loaded by one test may
// still be there in the next.
class PathManagerTest : public testing::DataRootTest {
protected:
    PathManager* paths = Singleton<PathManager>::GetInstance();
    SimpleWorld* world = SimpleWorld::GetInstance();
    testing::FrameStepper frames;
};

TEST_F(PathManagerTest, TheBlockFileGoesFromItsBundleIntoTheGridThenTheCallbackRuns) {
    testing::WriteBlockBundle("Grid/Town", testing::BlockMapGenerator::Open(12, 9).File());
    int loaded = 0;
    testing::LogRecorder log;
    paths->LoadAStarInfo("Grid/Town", [&] {
        ++loaded;
        EXPECT_EQ(world->GetNumberOfSide_wide(), 12) << "the grid is in place before the callback";
    });
    EXPECT_EQ(loaded, 0) << "the loader answers on a later frame";
    // The step limit turns a load that does not finish into a failure instead of an endless wait.
    ASSERT_TRUE(frames.StepUntil([&] { return loaded > 0; }, 300));
    EXPECT_EQ(world->GetNumberOfSide_hight(), 9);
    EXPECT_EQ(log.Count(engine::LogType::Log, "walkable grid Grid/Town loaded, 12 x 9 cells"), 1);
    // Extra frames would expose a callback that runs a second time.
    frames.StepFrames(3);
    EXPECT_EQ(loaded, 1);
}

TEST_F(PathManagerTest, NothingUsableLoadedLeavesTheGridAndSkipsTheCallback) {
    testing::ManualResourceLoads loads;
    // A known grid 5 cells wide; the checks below look for that width to show that the load left
    // it alone.
    world->LoadBlockDate(testing::BlockMapGenerator::Open(5, 5).File());
    int loaded = 0;
    auto count = [&] { ++loaded; };

    paths->LoadAStarInfo("", count);
    EXPECT_EQ(testing::ManualResourceLoads::ApplyCount(), 0) << "an empty name asks for nothing";

    // The callback depends on getting a text asset, not on its content: the two bytes "xy" cannot
    // replace the grid, yet the caller is told that loading is over.
    struct Case {
        const char* what;
        std::shared_ptr<engine::Object> asset;
        int calls;
    } cases[] = {
        {"a failed read", nullptr, 0},
        {"a first asset that is not text", std::make_shared<engine::Texture2D>(2, 2), 0},
        {"bad block data still calls back", std::make_shared<engine::TextAsset>("grid", "xy"), 1},
    };
    for (const Case& c : cases) {
        // Reset per case, so the expected count is 0 or 1 and not a running total.
        loaded = 0;
        paths->LoadAStarInfo("grid/broken", count);
        // The pending load is addressed by its full bundle path, so the test derives it with the
        // same function as the manager.
        const std::string path = PathManager::GetBlockPaths("grid/broken");
        if (c.asset) {
            ASSERT_TRUE(testing::ManualResourceLoads::Complete(path, c.asset)) << c.what;
        } else {
            ASSERT_TRUE(testing::ManualResourceLoads::Fail(path)) << c.what;
        }
        EXPECT_EQ(loaded, c.calls) << c.what;
        EXPECT_EQ(world->GetNumberOfSide_wide(), 5) << c.what;
    }
}

// The most recent request wins, whatever order the files arrive in. The grids differ in size, so
// the width alone shows which file was taken.
TEST_F(PathManagerTest, AnOvertakenLoadNeitherReplacesTheGridNorRunsTheLaterCallback) {
    testing::ManualResourceLoads loads;
    std::vector<std::string> calls;
    paths->LoadAStarInfo("grid/first", [&] { calls.push_back("first"); });
    paths->LoadAStarInfo("grid/second", [&] { calls.push_back("second"); });

    // The newer file is delivered first, then the older one. Applying files in order of arrival
    // would leave the width at 16.
    testing::ManualResourceLoads::Complete(PathManager::GetBlockPaths("grid/second"), BlockText(8));
    testing::ManualResourceLoads::Complete(PathManager::GetBlockPaths("grid/first"), BlockText(16));
    EXPECT_EQ(world->GetNumberOfSide_wide(), 8) << "the stale file arrived last and was dropped";
    EXPECT_EQ(calls, std::vector<std::string>{"second"});

    // The earlier one arriving first is dropped just the same.
    calls.clear();
    paths->LoadAStarInfo("grid/third", [&] { calls.push_back("third"); });
    paths->LoadAStarInfo("grid/fourth", [&] { calls.push_back("fourth"); });
    testing::ManualResourceLoads::Complete(PathManager::GetBlockPaths("grid/third"), BlockText(20));
    // The width is still 8 from the first half: the file of the overtaken request was dropped
    // although nothing newer had arrived yet.
    EXPECT_EQ(world->GetNumberOfSide_wide(), 8);
    EXPECT_TRUE(calls.empty());
    testing::ManualResourceLoads::Complete(PathManager::GetBlockPaths("grid/fourth"), BlockText(24));
    EXPECT_EQ(world->GetNumberOfSide_wide(), 24);
    EXPECT_EQ(calls, std::vector<std::string>{"fourth"});
}

// The scene change message to the blockers counted on the new scene's grid.
class SceneEntryBlockersTest : public testing::DataRootTest {
protected:
    static constexpr int SceneId = 3001;
    // Three character rows for the entities below: two with blocker settings of different types
    // and one without any.
    static constexpr int GateRow = 710;
    static constexpr int WideRow = 711;
    static constexpr int PlainRow = 712;

    // Works from the files up: the sheets, the level configuration and the block bundle are
    // written before anything reads them, and the connection comes last, when the handlers are in
    // place.
    void SetUp() override {
        testing::SceneRow scene;
        scene.id = SceneId;
        scene.type = 1;
        scene.level = 1;
        scene.grid = "Obstacles/gate_town";
        testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        sheets.IdSheet(ZtSceneManager::SceneSheetName).Row(SceneId, "ConfScene", testing::SceneMessage(scene).bytes());
        sheets.IdSheet("ConfCharacterSheet");
        // Writes a row by field number, with the blocker settings nested in field 103. PlainRow is
        // built without that field and so gives an entity that doesn't block.
        auto blocker = [](int id, int type, int param1, int param2) {
            return testing::RowMessage()
                .Int32(1, id)
                .Int32(24, 14)
                .Message(103, testing::RowMessage().Int32(1, type).Int32(2, param1).Int32(3, param2));
        };
        sheets.Row(GateRow, "ConfCharacterSheet", blocker(GateRow, 2, 2, 2).bytes())
            .Row(WideRow, "ConfCharacterSheet", blocker(WideRow, 1, 2, 2).bytes())
            .Row(PlainRow, "ConfCharacterSheet", testing::RowMessage().Int32(1, PlainRow).Int32(24, 14).bytes());
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        objects.Add(ZtSceneManager::LevelConfigName, "ConfLevelConfig",
                    testing::RowMessage().Message(11, testing::RowMessage().Int32(1, 1).String(2, "Town")).bytes());
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        // The managers read the container files, so both files have to be on disk by now.
        XmlConfigManager::GetInstance()->Init();
        XmlSheetConfigManager::GetInstance()->Init();
        engine::SceneManager::RegisterScene("Town", [] { engine::GameObject::Create("level Town"); });

        grid = testing::BlockMapGenerator::Open(40, 30);
        // The single wall in an otherwise open grid lets the test recognise that this file was
        // loaded.
        grid.At(0, 0) = testing::BlockMapGenerator::kWall;
        testing::WriteBlockBundle(scene.grid, grid.File());

        auto* frameObject = engine::GameObject::Create("entities");
        frameObject->AddComponent<testing::EntityFrame>();
        // The object that drives the entities must survive the scene change that the test
        // triggers.
        engine::Object::DontDestroyOnLoad(frameObject);
        // Registered before connecting, so that no message can arrive without a handler.
        handler.RegisterMessageHandler();
        bool ok = false;
        net()->Connect(server.host(), server.port(), ConnectCallback([&](bool done) { ok = done; }));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return ok; }));
        // The client may see the connection before the server has counted it, and the test sends
        // from the server right away.
        ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 1; }));
    }
    // Destroys the network object at once, while the fixture's server and handler still exist.
    void TearDown() override { engine::Object::DestroyImmediate(net()->gameObject()); }

    static NetManager* net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }

    testing::BlockMapGenerator::Map grid;
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    EntityMsgHandler handler;
};

TEST_F(SceneEntryBlockersTest, TheSceneChangeLoadsTheGridThenCountsEveryBlockerInView) {
    // The user's own entity has to exist before the scene change is sent, so the test waits for
    // it.
    pb::PBMsgS2CEntityInVision vision;
    *vision.add_entity() = testing::UserRecord(1, 77, 5, 5);
    ASSERT_TRUE(server.Send(pb::ID_CORE_ENTITY_IN_VISION, vision.SerializeAsString()));
    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return entities->get_userEntity() != nullptr; }));

    int resets = 0;
    // Subscribed before the message goes out, or the reset could pass uncounted.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        ZtSceneManager::EventBlocksReset, EventDelegate([&](const ClientEvent&) { ++resets; }));
    pb::PBMsgS2CChangeScene change;
    change.set_scene_id(SceneId);
    change.mutable_position()->set_x(5);
    change.mutable_position()->set_z(5);
    *change.add_entity() = testing::EntityRecord(20, 2, 10.5f, 10.5f, GateRow);
    *change.add_entity() = testing::EntityRecord(21, 2, 10.5f, 10.5f, WideRow);
    *change.add_entity() = testing::EntityRecord(22, 2, 30.5f, 20.5f, PlainRow);
    ASSERT_TRUE(server.Send(pb::ID_SCEEN_ENTITY_CHANGE_SCENE, change.SerializeAsString()));
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return resets > 0; }));

    SimpleWorld* world = SimpleWorld::GetInstance();
    EXPECT_EQ(world->GetNumberOfSide_wide(), 40);
    EXPECT_EQ(world->GetNumberOfSide_hight(), 30);
    EXPECT_TRUE(world->IsBlocked(0, 0)) << "the scene's own block file";
    // Lets two more frames run before the counts are read, which also gives a second reset the
    // chance to show up in the last check.
    frames.StepFrames(2);
    DynamicEntityBlockMgr* blocks = Singleton<DynamicEntityBlockMgr>::GetInstance();
    EXPECT_EQ(blocks->cellCount, 40 * 30);
    // Entity 22 is missing because its row has no blocker settings.
    EXPECT_EQ(blocks->entityIds, (std::vector<int>{20, 21}));
    // Cells are numbered column + row * 40, so column 10, row 10 is cell 410. Both blockers stand
    // there and are counted separately, so removing one would leave the cell blocked by the other.
    EXPECT_EQ(blocks->Count(10 + 10 * 40), 2) << "the gate and the wide monster";
    // Cell 492 is two columns and two rows from the gate's own cell, and the other blocker does
    // not reach it.
    EXPECT_EQ(blocks->Count(12 + 12 * 40), 1) << "the gate's far corner";
    EXPECT_FALSE(blocks->IsBlock(engine::Vector3(30.5f, 0.0f, 20.5f)));
    EXPECT_EQ(resets, 1);
}

}  // namespace
}  // namespace zt
