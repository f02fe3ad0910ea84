/*
 * Walks the user's collider into and out of portals and checks what each kind does: ask the server
 * for a teleport, open the dungeon entry panel, or ask to leave the dungeon. Portal creates an
 * entity from one of the touch rows written in SetUp, and WalkTo moves the collider and lets
 * frames pass so that the portal notices it. Results are read from the frames the loopback server
 * received, from the UI manager and from the list of opened functions.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/LayerUtils.h"
#include "features/tasks/OpenFunctionManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/SettleSends.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "testing/TempDataRoot.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/entities/tests/TouchEntityTestSupport.h"
#include "world/scene/TeleportEntity.h"

namespace zt {
namespace {

using engine::Vector3;

constexpr int kTeleport = 9600, kDungeon = 9601, kLeave = 9602;

class TeleportEntityTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // The second argument, 4, 8 or 11, is what sets the three portals apart. The last one of
        // the teleport row, 105, is the function opened on entry; the dungeon row has 0 there and
        // opens none.
        testing::WriteTouchSheets(std::vector<std::pair<int, testing::RowMessage>>{
            {kTeleport, testing::TouchRow(kTeleport, 4, true, 2001, 105)},
            {kDungeon, testing::TouchRow(kDungeon, 8, true, 3001, 0)},
            {kLeave, testing::TouchRow(kLeave, 11)}});
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        walker = testing::UserCollider();
        // Parked at z -50, away from the portals, which stand at z 0, so nothing is entered before
        // a test walks.
        walker->transform()->SetPosition(Vector3(0, 0, -50));
    }
    void TearDown() override { testing::DestroyNetManager(); }

    // `sheet` picks the touch row, and so the kind of portal. The result is null when no entity
    // was made or it is of another class, so the tests check it first.
    static TeleportEntity* Portal(int id, int sheet, float x) {
        return dynamic_cast<TeleportEntity*>(
            Singleton<EntityManager>::GetInstance()->AddEntity(id, 2, testing::EntityRecord(id, 2, x, 0, sheet)));
    }
    // Enter and exit are noticed while frames run, so two are stepped before the caller looks at
    // the outcome.
    void WalkTo(Vector3 at) {
        walker->transform()->SetPosition(at);
        frames.StepFrames(2);
    }
    static bool EntryPanelShown() {
        return SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(TeleportEntity::DungeonEntryPanelName);
    }
    static const std::vector<int>& OpenedFunctions() { return OpenFunctionManager::GetInstance()->openedFunctions(); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    engine::GameObject* walker = nullptr;
};

TEST_F(TeleportEntityTest, ATeleportAsksTheServerAndOpensItsFunctionOnEntryOnly) {
    TeleportEntity* portal = Portal(80, kTeleport, 10);
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->get_EntityLogicType(), 32);
    EXPECT_EQ(portal->get_Display()->get_ActorInstance()->gameObject()->layer(), LayerUtils::TeleportLayer());
    WalkTo(Vector3(10, 0, 0));
    // The request travels over the connection, so the test waits for it. Its id is the entity's,
    // 80, not that of the sheet row.
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_SCENE_TELEPORT_REQUEST).size() == 1; }));
    pb::PBMsgC2STeleportRequest request;
    ASSERT_TRUE(request.ParseFromString(server.ReceivedWithId(pb::ID_SCENE_TELEPORT_REQUEST)[0].body));
    EXPECT_EQ(request.teleport_id(), 80);
    EXPECT_EQ(OpenedFunctions(), std::vector<int>{105});

    // The panel is opened by hand, so that leaving the teleport has something it could close.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TeleportEntity::DungeonEntryPanelName, true);
    WalkTo(Vector3(0, 0, -50));
    EXPECT_TRUE(EntryPanelShown()) << "leaving a teleport closes nothing";
}

// Takes both portals in one session, one at x 10 and one at x -10, with a walk back to the start
// between them.
TEST_F(TeleportEntityTest, DungeonPortalsOpenTheEntryPanelOrAskToLeaveAndCloseThePanelOnExit) {
    ASSERT_NE(Portal(81, kDungeon, 10), nullptr);
    TeleportEntity* leave = Portal(82, kLeave, -10);
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(leave->get_EntityLogicType(), 36);

    WalkTo(Vector3(10, 0, 0));
    EXPECT_TRUE(EntryPanelShown());
    WalkTo(Vector3(0, 0, -50));
    EXPECT_FALSE(EntryPanelShown());

    WalkTo(Vector3(-10, 0, 0));
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).size() == 1; }));
    EXPECT_FALSE(EntryPanelShown()) << "entering a way out opens nothing";
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TeleportEntity::DungeonEntryPanelName, true);
    WalkTo(Vector3(0, 0, -50));
    EXPECT_FALSE(EntryPanelShown()) << "leaving a way out closes the entry panel although it did not open it";
    // The sends must have settled before the empty lists below can show that neither portal asked
    // for a teleport.
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_SCENE_TELEPORT_REQUEST).empty());
    EXPECT_TRUE(OpenedFunctions().empty());
}

TEST_F(TeleportEntityTest, APortalLeavingTheViewTakesItsHandlersOffItsBody) {
    TeleportEntity* portal = Portal(83, kTeleport, 10);
    ASSERT_NE(portal, nullptr);
    // The body is fetched while the portal exists and is read again after its removal; the portal
    // pointer must not be used by then.
    ActorInstance* body = portal->get_Display()->get_ActorInstance();
    EXPECT_EQ(body->onTriggerEnter.Count(), 1u);
    Singleton<EntityManager>::GetInstance()->RemoveEntity(83);
    EXPECT_TRUE(body->onTriggerEnter.IsEmpty());
    EXPECT_TRUE(body->onTriggerExit.IsEmpty());
}

}  // namespace
}  // namespace zt
