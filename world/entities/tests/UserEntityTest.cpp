/*
 * Drives the player's own entity through its real inputs and checks the results on the entity, in
 * the UI and at a loopback game server. SetUp writes the config sheets, registers the message
 * handlers, connects, and builds a camera and rig; a test then adds the user and feeds it stick
 * calls, client events or taps. Time moves on as the tests step `frames`, so most effects are read
 * after a step. Move reports are read from what the server received, which needs a round trip
 * before they can be counted.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/effects/ShadowRender.h"
#include "combat/effects/ShadowExt.h"
#include "combat/skills/TargetManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "features/social/MarryManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/widgets/UICamera.h"
#include "protocol/ids/scene.pb.h"
#include "resources/update/HotfixManager.h"
#include "testing/BlockMapGenerator.h"
#include "testing/CameraRig.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "ui/hud/UIJoystickContorlPanel.h"
#include "world/CustomManager.h"
#include "world/avatar/ActorInstance.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/CharacterFixtures.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/movement/UserController.h"
#include "world/pathfinding/SimpleWorld.h"
#include "world/scene/ZtSceneManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/states/BaseStateCommand.h"
#include "world/states/tests/StateFixtures.h"

namespace zt {
namespace {

using engine::Vector3;
using testing::RowMessage;

// Home and Far are the ids that get a row in the scene sheet. An id such as 999 therefore names no
// scene, which the walk request cases depend on.
constexpr int UserId = 1, Home = 100, Far = 200;
// 4 units a second at 8 frames a second: half a unit a frame, exactly.
constexpr float Speed = 4.0f, Frame = 0.125f;

EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }

// Return codes shown as notices, and two scenes.
void WriteConfig() {
    testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet("ConfMsgCodeEx");
    // The shown text holds the code's own number, so a test can tell which notice appeared by
    // searching the text for those digits.
    for (int code : {UserEntity::BeingCarriedCode, UserEntity::PassingPowerCode})
        sheets.Row(code, "ConfMsgCodeEx",
                   RowMessage().Int32(1, code).String(11, "notice").String(15, "code " + std::to_string(code)).bytes());
    sheets.IdSheet(ZtSceneManager::SceneSheetName);
    for (int id : {Home, Far}) sheets.Row(id, "ConfScene", RowMessage().Int32(1, id).bytes());
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    // Opening the sheets comes after WriteTo, because Init has to find the container just written
    // at the config path.
    XmlSheetConfigManager::GetInstance()->Init();
}

// The raw pointers belong to the engine's objects and are not deleted here. TearDown runs before
// the members are destroyed, so the connection is closed while `server` and `handler` still exist.
class UserEntityTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        WriteConfig();
        SingleBase<CustomManager>::GetInstance()->Init();
        // Registered before the connection opens, so that a message arriving at once already has
        // its handler.
        handler.RegisterMessageHandler();
        bool connected = false;
        net()->Connect(server.host(), server.port(), ConnectCallback([&](bool ok) { connected = ok; }));
        // Both ends are waited for: the client can see its connection succeed before the server
        // has counted it, and a test that sent too early would race with that.
        ASSERT_TRUE(testing::PumpUntil(frames.frames, [&] { return connected; }));
        ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 1; }));
        // Keeps the first event parameter of each notice in order of arrival. The list is not
        // cleared between the drags of a test, so counts taken from it are totals.
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            MsgCodeManager::NoticeEvent,
            EventDelegate([this](const ClientEvent& e) { notices.push_back(e.GetParameter<std::string>(0)); }));
        camera = MakeMainCamera(0);
        rig = testing::MakeCameraRig();
    }
    void TearDown() override { engine::Object::DestroyImmediate(net()->gameObject()); }
    static NetManager* net() { return MonoBehaviourSingle<NetManager>::GetInstance(); }

    // The view the drags are turned by, yawed by `yaw` degrees.
    static engine::Camera* MakeMainCamera(float yaw) {
        auto* view = engine::GameObject::Create("MainView");
        view->SetTag("MainCamera");
        // The yaw is in degrees: 0 looks along +z and 90 along +x, which is what the expected
        // directions of the drag cases are built on.
        view->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        return view->AddComponent<engine::Camera>();
    }

    // Returns null when the entity is not created as a UserEntity, so callers assert on the result
    // before using it.
    UserEntity* AddUser(float x = 10, float z = 10) {
        pb::PBEntity record = testing::UserRecord(UserId, 77, x, z);
        auto* user = dynamic_cast<UserEntity*>(Entities()->AddEntity(UserId, 0, record));
        if (!user) return nullptr;
        // The property store holds thousandths: 4 units a second is written as 4000. Run and walk
        // get the same value, so a step is half a unit whichever of the two the move uses. Both
        // are set after AddEntity, so the placement from the record happens before them.
        user->get_Attributes()->get_PropertyMgr()->GetProperty(pb::PROPERTY_RUN_SPEED)->UpdateValue(Speed * 1000);
        user->get_Attributes()->get_PropertyMgr()->GetProperty(pb::PROPERTY_WALK_SPEED)->UpdateValue(Speed * 1000);
        return user;
    }

    // One frame of a drag as the stick delivers it: the vector, then the frame.
    void Drag(const Vector3& vector, int count = 1) {
        // The stick has to call again for each frame, since one call is good for one step. Drag(v,
        // 4) thus walks 4 x 0.5 = 2 units.
        for (int i = 0; i < count; ++i) {
            UIJoystickContorlPanel::MoveHandler(vector);
            frames.Step(Frame);
        }
    }
    void BeginDrag() { UIJoystickContorlPanel::MoveStartHandler(); }
    // The extra frame gives the entity a chance to act on the release before the test looks at it.
    void EndDrag() {
        UIJoystickContorlPanel::MoveEndHandler();
        frames.Step(Frame);
    }

    // Holds what has arrived since the connection opened, in order, so indexes and sizes in the
    // tests keep growing from one check to the next.
    std::vector<pb::PBMSGC2SMoveRequest> Reports() const {
        return server.ReceivedAs<pb::PBMSGC2SMoveRequest>(pb::ID_CORE_ENTITY_MOVE_REQUEST);
    }
    // Every report sent before a marker request has arrived once the marker has.
    std::vector<pb::PBMSGC2SMoveRequest> ReportsSoFar() {
        // Earlier calls left their own markers at the server, so this waits for one more than were
        // there before; waiting for just any marker would return at once on the second call.
        const size_t markers = server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).size();
        EntityMsgHandler::SendChangeSceneRequest(Home, 1);
        EXPECT_TRUE(testing::PumpUntil(frames.frames, [&] {
            return server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).size() > markers;
        }));
        return Reports();
    }

    // Declared before `frames` and `handler`, so it is destroyed after them.
    testing::FakeGameServer server;
    testing::CharacterFrames frames;
    EntityMsgHandler handler;
    std::vector<std::string> notices;
    engine::Camera* camera = nullptr;
    TPCamera* rig = nullptr;
};

// The cases pin the rounding down. 0.57 becomes 0.5 and -0.57 becomes -0.5, so digits are cut
// toward zero; rounding to nearest would give 0.6, and rounding down would give -0.6. The drag
// (30, 0, 40) has length 50 and comes out as (0.6, 0, 0.8), so long drags are scaled to unit
// length.
TEST_F(UserEntityTest, ADragIsQuantisedAndTurnedByTheCameraYawOnly) {
    UserEntity* user = AddUser();
    ASSERT_NE(user, nullptr);
    UserController* controller = user->get_userController();
    ASSERT_NE(controller, nullptr);
    struct Case {
        float yaw;
        Vector3 drag, direction;
    } cases[] = {
        {0, {0.57f, 0, 0.82f}, {0.5f, 0, 0.8f}},
        {0, {-0.57f, 0, -0.82f}, {-0.5f, 0, -0.8f}},
        {0, {30, 0, 40}, {0.6f, 0, 0.8f}},
        // "Up" on the stick is the camera's forward on the ground.
        {90, {0, 0, 1}, {1, 0, 0}},
        {180, {0, 0, 1}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.drag) + " yaw " + std::to_string(c.yaw));
        camera->transform()->SetRotation(engine::Quaternion::Euler(0, c.yaw, 0));
        Vector3 got;
        // Assigning onMove replaces the handler that was there, so the direction is caught here.
        // `got` lives for one pass of the loop, which is why the handler is set anew for each case
        // before the stick is called.
        controller->onMove = [&](const Vector3& dir) { got = dir; };
        UIJoystickContorlPanel::MoveHandler(c.drag);
        EXPECT_NEAR(got.x, c.direction.x, 1e-5f);
        EXPECT_EQ(got.y, 0.0f);
        EXPECT_NEAR(got.z, c.direction.z, 1e-5f);
    }
}

TEST_F(UserEntityTest, TheCameraFollowsThePivotAboveTheBodyAndADragWalksAFramesDistancePerStep) {
    // With the view turned to 90 degrees, pushing the stick up must walk along +x. A drag that
    // ignored the camera would move z instead and fail the checks below.
    camera->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    UserEntity* user = AddUser(10, 10);
    ASSERT_NE(user, nullptr);
    frames.Step(Frame);
    engine::Transform* pivot = user->get_userController()->get_pivotTran();
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(rig->target.get(), pivot) << "the camera follows the pivot, not the body";
    EXPECT_EQ(pivot->parent(), user->get_tran());
    EXPECT_FLOAT_EQ(pivot->localPosition().y, UserEntity::PivotHeight);

    BeginDrag();
    // Four frames at half a unit take x from 10 to 12, while z stays at 10.
    Drag({0, 0, 1}, 4);
    EXPECT_NEAR(user->get_position().x, 10 + 4 * Speed * Frame, 1e-4f) << "along the camera's ground forward";
    EXPECT_NEAR(user->get_position().z, 10, 1e-4f);
    EXPECT_EQ(user->get_tran()->position(), user->get_position()) << "the body moves with the entity";

    // Once the stick stops calling, the steps stop at once.
    frames.Step(Frame);
    // Taken after one frame without a stick call, and the next such frame must leave it unchanged.
    // The stick has not been released yet, so it is the missing calls that stop the walk, not the
    // end of the drag.
    const Vector3 stoppedAt = user->get_position();
    frames.Step(Frame);
    EXPECT_EQ(user->get_position(), stoppedAt);
    EndDrag();
    EXPECT_FALSE(user->get_MoveAbility()->IsClientMoving());

    user->SetPivotTran(engine::GameObject::Create("vehicle")->transform(), 2.0f);
    EXPECT_FLOAT_EQ(pivot->localPosition().y, 2.0f) << "another parent takes the height as given";
}

TEST_F(UserEntityTest, AStepIntoAWallSlidesAlongItAndAStepWithNoWayOnIsDropped) {
    // Row 12 (z 12..13) is a wall; the player walks diagonally into it.
    std::vector<std::string> rows(20, std::string(20, '.'));
    // Rows are indexed by z and characters by x, each cell being one unit wide. The two extra
    // blocks fill x 9..10 for z 10..12, to the left of where the player stands.
    rows[12] = std::string(20, '#');
    rows[11][9] = '#';
    rows[10][9] = '#';
    auto map = testing::BlockMapGenerator::FromRows(rows);
    ASSERT_TRUE(SingletonBase<SimpleWorld>::GetInstance()->LoadBlockDate(map.File()));
    UserEntity* user = AddUser(10.5f, 11.5f);
    ASSERT_NE(user, nullptr);
    frames.Step(Frame);

    const Vector3 diagonal = Vector3(1, 0, 1).normalized();
    // The target is about (11.21, 12.21), inside the wall row. The call still returns true,
    // because the x part of the step is free and is taken alone.
    EXPECT_TRUE(user->MoveToPosition(user->get_position() + diagonal, diagonal, Speed));
    frames.Step(Frame);
    EXPECT_GT(user->get_position().x, 10.5f) << "slid along the wall";
    EXPECT_LT(user->get_position().z, 12.0f) << "but not into it";

    // Walled in on the left and above: nothing to slide to.
    user->get_MoveAbility()->Stand();
    // From (10.1, 11.9) a half unit up and left ends near (9.75, 12.25), in the wall. Keeping only
    // x gives (9.75, 11.9), which is the block in row 11, and keeping only z gives (10.1, 12.25),
    // the wall again, so no part of the step is left.
    user->SetPosition(Vector3(10.1f, 0, 11.9f));
    const Vector3 corner = user->get_position();
    const Vector3 upLeft = Vector3(-1, 0, 1).normalized();
    EXPECT_FALSE(user->MoveToPosition(corner + upLeft * 0.5f, upLeft, Speed));
    EXPECT_FALSE(user->get_MoveAbility()->IsClientMoving()) << "no move was started";
    frames.Step(Frame);
    EXPECT_EQ(user->get_position(), corner);
}

TEST_F(UserEntityTest, ACarriedPlayerIsToldOncePerDragAndDoesNotMove) {
    UserEntity* user = AddUser();
    auto* carrier = dynamic_cast<CharacterEntity*>(Entities()->AddEntity(2002, 1, testing::EntityRecord(2002, 1, 10, 10)));
    ASSERT_NE(user, nullptr);
    ASSERT_NE(carrier, nullptr);
    // The carrier stands on the same spot as the user, so being carried does not need to bring the
    // user to a new place first.
    user->ChangeHugState(carrier, pb::HOLD_STATE_BE_HOLD);
    ASSERT_TRUE(user->IsBeHug());
    frames.Step(Frame);
    const Vector3 at = user->get_position();
    // The number is looked for inside the notice text, which WriteConfig made as "code " and the
    // code.
    const std::string carried = std::to_string(UserEntity::BeingCarriedCode);

    // Five stick calls in one drag must add one notice, not five. The expected total equals the
    // drag number because the list carries over: 1 after the first drag, 2 after the second, which
    // shows that a new drag may tell the player again.
    for (int drag = 1; drag <= 2; ++drag) {
        BeginDrag();
        Drag({1, 0, 0}, 5);
        EndDrag();
        EXPECT_EQ(std::count_if(notices.begin(), notices.end(),
                                [&](const std::string& text) { return text.find(carried) != std::string::npos; }),
                  drag)
            << "drag " << drag;
    }
    EXPECT_EQ(user->get_position(), at);
}

TEST_F(UserEntityTest, MoveReportsComeAtStartStopTurnsAndEveryTwoUnits) {
    UserEntity* user = AddUser(10, 10);
    ASSERT_NE(user, nullptr);
    camera->transform()->SetRotation(engine::Quaternion::identity());
    // Eight frames of standing. They let the report of the first stand go out and show that no
    // more follow it.
    frames.Run(1.0f, Frame);
    auto reports = ReportsSoFar();
    ASSERT_EQ(reports.size(), 1u) << "one for the first stand, then a standing player sends nothing";
    EXPECT_EQ(reports[0].speed(), 0.0f);

    BeginDrag();
    // The steps end at 10.5, 11, 11.5 and so on up to 14.5. The first is reported as the start,
    // then 12.5 and 14.5, each 2.0 units after the report before it; with the stand that makes
    // four.
    Drag({1, 0, 0}, 9);  // 4.5 units along x
    reports = ReportsSoFar();
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_FLOAT_EQ(reports[1].speed(), Speed) << "the start";
    EXPECT_NEAR(reports[1].position().x(), 10.5f, 1e-4f);
    EXPECT_NEAR(reports[1].angle(), 0.0f, 1e-4f);
    EXPECT_NEAR(reports[2].position().x(), 12.5f, 1e-4f) << "2.0 units on";
    EXPECT_NEAR(reports[3].position().x(), 14.5f, 1e-4f);

    // The angle is in radians from +x toward +z, so walking along +z reads as half of pi. Only
    // half a unit was walked since the last report, so distance alone would not have sent this
    // one.
    Drag({0, 0, 1}, 1);  // a quarter turn, half a unit
    reports = ReportsSoFar();
    ASSERT_EQ(reports.size(), 5u) << "a turn is told at once";
    EXPECT_NEAR(reports[4].angle(), static_cast<float>(M_PI / 2), 1e-4f);

    // Along a diagonal the distance is |dx| + |dz|: 0.35 + 0.35 a frame.
    Drag({1, 0, 1}, 3);
    reports = ReportsSoFar();
    ASSERT_EQ(reports.size(), 6u) << "the turn to the diagonal";
    // The first frame here brings the sum to 2.12 and sends a report. The count then starts over,
    // and the remaining two frames reach just 1.41, so the total grows by one.
    Drag({1, 0, 1}, 3);
    EXPECT_EQ(ReportsSoFar().size(), 7u) << "2.12 units of |dx| + |dz| after the turn";

    EndDrag();
    frames.Run(1.0f, Frame);
    reports = ReportsSoFar();
    ASSERT_EQ(reports.size(), 8u) << "one for the stop, then nothing";
    EXPECT_EQ(reports[7].speed(), 0.0f);
    EXPECT_EQ(reports[7].entity_id(), UserId);
}

// The placement from the record is the move report's first step, which takes
// the moving speed from the property store.
TEST_F(UserEntityTest, PlacingTheUserFromItsRecordReadsNoPropertyBeforeTheStoreIsSetUp) {
    // Made before AddUser, because the placement it watches happens while the entity is being
    // added.
    testing::LogRecorder log;
    ASSERT_NE(AddUser(10, 10), nullptr);
    EXPECT_EQ(log.Errors("read before it was set up"), 0);
}

TEST_F(UserEntityTest, AWalkRequestFromOutsideTextIsCheckedAgainstTheSceneTableAndTheMap) {
    // The grid is 50 by 40 and belongs to scene 100, set as the current one below. That is why x =
    // 60 is refused for scene 100 while 400 is accepted for scene 200.
    auto map = testing::BlockMapGenerator::Open(50, 40);
    ASSERT_TRUE(SingletonBase<SimpleWorld>::GetInstance()->LoadBlockDate(map.File()));
    Singleton<ZtSceneManager>::GetInstance()->set_scene_id(Home);
    UserEntity* user = AddUser();
    ASSERT_NE(user, nullptr);
    testing::LogRecorder log;
    // The list holds the scene id followed by x, y and z as text. The results are read straight
    // after the push with no frame stepped, so the listener has to run within the call.
    auto raise = [](std::vector<std::string> list) {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UserEntity::EventUserMoveAction, true, 0.0f,
                                                                         list);
    };
    struct Case {
        std::vector<std::string> list;
        bool walks;
        Vector3 to;
    } cases[] = {
        {{"100", "12.5", "0", "30"}, true, {12.5f, 0, 30}},
        {{"200", "400", "0", "400"}, true, {400, 0, 400}},  // another map: its grid is not here to bound it
        {{"100", "x", "0", "y"}, true, {0, 0, 0}},          // what does not parse is 0
        {{"100", "1", "2"}, false, {}},                    // too short
        {{"999", "1", "0", "1"}, false, {}},               // not a scene
        {{"100", "60", "0", "10"}, false, {}},             // off this map
        {{"100", "-1", "0", "10"}, false, {}},
        {{"200", "nan", "0", "1"}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.list));
        const auto& walks = user->get_AIController()->walks;
        // Earlier cases leave their walks and warnings behind, so both are counted before the
        // request and compared as differences.
        const size_t before = walks.size();
        const int warnings = log.Count(engine::LogType::Warning);
        raise(c.list);
        if (c.walks) {
            ASSERT_EQ(walks.size(), before + 1);
            EXPECT_EQ(walks.back().args.front(), std::stoi(c.list[0]));
            EXPECT_EQ(walks.back().position, c.to);
        } else {
            EXPECT_EQ(walks.size(), before);
            // A refused request of four entries logs one warning. One that is too short is dropped
            // without any, hence the test on the size.
            EXPECT_EQ(log.Count(engine::LogType::Warning), warnings + (c.list.size() > 3 ? 1 : 0));
        }
    }
}

TEST_F(UserEntityTest, EveryDeathOpensTheRevivePanelNotOnlyTheFirst) {
    UserEntity* user = AddUser();
    ASSERT_NE(user, nullptr);
    // The state command is given the address of this table, so it is kept in the test's scope,
    // where it outlasts both rounds.
    const ConfFSMInfo fsm = testing::MakeFsm({{24}, {25}, {28}, {5}});
    BaseStateCommand* command = user->get_StatesCommand();
    command->InitStateInfo(&fsm);
    ZtUIManager* panels = SingleBase<ZtUIManager>::GetInstance();
    for (int death = 1; death <= 2; ++death) {
        SCOPED_TRACE(death);
        // Hides the panel left open by the round before. Without this the second death would pass
        // on the first one's panel.
        panels->ShowPanel(UserEntity::RevivePanelName, false);
        // The killer is set by this call and read back before the state changes, since the revive
        // panel needs it at the moment it is opened.
        user->SetDeath(true, 3003);
        EXPECT_EQ(command->killerId, 3003) << "the revive panel is opened with the killer";
        command->SetState(28, true, 0, false, 0);
        frames.Run(0.5f, Frame);
        EXPECT_TRUE(panels->IsPanelShown(UserEntity::RevivePanelName));
        // Brings the user back so that the second round starts from a living one. The two seconds
        // that follow are 16 frames, time for the state to be entered and the killer id cleared.
        command->SetState(24, true, 3, false, 0);
        frames.Run(2.0f, Frame);
        EXPECT_EQ(command->killerId, 0) << "forgotten once alive again";
    }
}

TEST_F(UserEntityTest, ChangedMarriageDataIsCopiedOntoTheUsersRecord) {
    UserEntity* user = AddUser();
    ASSERT_NE(user, nullptr);
    pb::PBRoleMarryBase& marriage = MarryManager::GetInstance()->marryBase;
    marriage.set_partner_id(5);
    marriage.set_partner_name("Ash");
    // The event is pushed without any marriage data, so the user has to fetch the values from the
    // manager's record.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(10223, true, 0.0f);
    const pb::PBRoleMarryBase* copied = user->GetMarryBase();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->partner_id(), 5);
    EXPECT_EQ(copied->partner_name(), "Ash");
    // The manager is a singleton and outlives this test, so its record is emptied again for
    // whoever uses it next.
    marriage.Clear();
}

TEST_F(UserEntityTest, ATapPicksTheNearestCharacterUnderThePointer) {
    UserEntity* user = AddUser(0, 0);
    ASSERT_NE(user, nullptr);
    // The view looks along +z at the height of two players standing in its line.
    camera->transform()->SetPosition(Vector3(0, 1, -10));
    camera->transform()->SetRotation(engine::Quaternion::identity());
    // The box is centred one unit above the feet, at the height of the view, so a ray through the
    // screen's middle meets it. A player at z = 5 has its front face at 4.5, 14.5 units from the
    // camera.
    auto addPlayer = [&](int id, float z) {
        auto* player = dynamic_cast<CharacterEntity*>(Entities()->AddEntity(id, 1, testing::EntityRecord(id, 1, 0, z)));
        engine::GameObject* body = player->get_curInstance()->gameObject();
        auto* box = body->AddComponent<engine::BoxCollider>();
        box->size = Vector3(1, 2, 1);
        box->center = Vector3(0, 1, 0);
        return player;
    };
    // The farther player is added first, so picking by order of creation would give 2008 and fail.
    addPlayer(2008, 8);
    addPlayer(2005, 5);
    frames.Step(Frame);
    const Vector3 middle(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, 0);
    engine::Input::SetMousePosition(middle);

    // The button is down just for the ray cast, and both inputs are put back, so one tap cannot
    // affect the next.
    auto tap = [&](bool overUI) {
        UICamera::SetOverUI(overUI);
        engine::Input::SetMouseButton(0, true);
        user->get_userController()->Raycast();
        engine::Input::SetMouseButton(0, false);
        UICamera::SetOverUI(false);
    };
    // Comes first, while no target is set: the 0 read here also shows that the later 2005 is the
    // second tap's doing.
    tap(true);
    EXPECT_EQ(user->get_StatesCommand()->get_TargetId(), 0) << "a tap on the interface does nothing";
    tap(false);
    EXPECT_EQ(user->get_StatesCommand()->get_TargetId(), 2005);
}

TEST_F(UserEntityTest, AboveZeroTheShadowSettingCentresTheRigsRealTimeShadowOnTheBody) {
    // The renderer is placed under the rig before the user exists, so it is already there to be
    // found when the setting changes.
    auto* child = engine::GameObject::Create("ShadowRender");
    child->transform()->SetParent(rig->transform());
    ShadowRender* shadow = child->AddComponent<ShadowRender>();
    UserEntity* user = AddUser();
    ASSERT_NE(user, nullptr);
    EXPECT_NE(user->get_shadowExt(), nullptr) << "the body's own shadow by default";
    EXPECT_EQ(shadow->get_centerTarget(), nullptr);

    // No frame is stepped between the setter and the checks, so the switch has to happen inside
    // the setter, for the user that already exists.
    Entities()->set_ShowRuntimeShadow(1);
    EXPECT_EQ(user->get_shadowExt(), nullptr) << "the body's own shadow goes";
    EXPECT_EQ(shadow->get_centerTarget(), user->get_tran());
    EXPECT_EQ(shadow->get_viewDistance(), 1) << "on foot";

    Entities()->set_ShowRuntimeShadow(0);
    EXPECT_NE(user->get_shadowExt(), nullptr);
}

TEST_F(UserEntityTest, AnAutomaticWalkSkipsAFrameWhoseStepIsLongerThanFiveUnitsAndGoesOnAfter) {
    ASSERT_TRUE(SingletonBase<SimpleWorld>::GetInstance()->LoadBlockDate(testing::BlockMapGenerator::Open(60, 20).File()));
    Singleton<ZtSceneManager>::GetInstance()->set_scene_id(Home);
    UserEntity* user = AddUser(10.5f, 10.5f);
    ASSERT_NE(user, nullptr);
    frames.Step(Frame);
    const auto& ai = user->get_AIController();
    // The target is 40 units away, far more than the test walks, so the walk cannot end by
    // arriving while the frames are being compared.
    ASSERT_TRUE(ai->DoMove(Home, Vector3(50.5f, 0, 10.5f), false, 0));
    // The limit of 100 frames, 12.5 seconds, keeps a walk that never starts from looping forever;
    // the assertion after the loop then reports it.
    for (int i = 0; i < 100 && user->get_position().x <= 12; ++i) frames.Step(Frame);
    ASSERT_GT(user->get_position().x, 12) << "the walk is under way";

    // 4 units a second over 1.5 s: the 6-unit step is not asked for; only the step
    // asked the frame before is finished.
    const float before = user->get_position().x;
    frames.Step(1.5f);
    // The bound is one normal step, 0.5, with a little room for rounding. Taking the long step
    // would move x by 6.
    EXPECT_LE(user->get_position().x - before, Speed * Frame + 1e-3f);
    EXPECT_LE(user->get_MoveAbility()->curClientWantPos.x - before, Speed * Frame + 1e-3f) << "no longer step asked";
    const float after = user->get_position().x;
    // Eight frames could cover 4 units. Asking for more than 2 leaves room for a few frames spent
    // on picking the walk up again.
    frames.Run(1.0f, Frame);
    EXPECT_GT(user->get_position().x, after + 2.0f) << "the next frames walk on";
}

}  // namespace
}  // namespace zt
