/*
 * Checks the scene manager against a small set of written scene data: its properties with and
 * without a scene, lookups by scene id, the current map, the dungeon countdown, fog and auto
 * fighting. SetUp writes the data, and LoadScene then makes one of its scenes current. Lookups
 * that take a scene id are static and work without a current scene. Codes raised on the way are
 * collected in `codes`, so tests clear it between steps when they compare it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/RenderSettings.h"
#include "protocol/messages/scene_world.pb.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/BaseStateCommand.h"
#include "world/scene/tests/SceneFixtures.h"

namespace zt {
namespace {

using engine::Vector3;

// The manager and the entity manager are singletons reached through the two helpers; the fixture
// itself holds only the log of codes and the frame stepper.
class ZtSceneManagerTest : public testing::DataRootTest {
protected:
    void SetUp() override { testing::WriteSceneData(); }
    static ZtSceneManager* scenes() { return Singleton<ZtSceneManager>::GetInstance(); }
    static EntityManager* entities() { return Singleton<EntityManager>::GetInstance(); }
    testing::ShownCodes codes;
    testing::FrameStepper frames;
};

// The defaults do not all point the same way: without a scene, mounting and drugs are denied,
// while auto fighting and reviving are allowed.
TEST_F(ZtSceneManagerTest, WithoutASceneEveryPropertyHasItsDefault) {
    ZtSceneManager* s = scenes();
    EXPECT_EQ(s->get_scene_id(), 0);
    EXPECT_EQ(s->get_scene_type(), 0);
    EXPECT_EQ(s->get_scene_name(), "");
    EXPECT_EQ(s->get_cinema_id(), 0);
    EXPECT_FALSE(s->get_canMount());
    EXPECT_FALSE(s->get_canUseDrug());
    EXPECT_TRUE(s->get_canAutoFight());
    EXPECT_TRUE(s->get_canRevive());
    EXPECT_TRUE(s->get_ruqinDungeon());
    EXPECT_TRUE(s->freshman_protec());
    EXPECT_EQ(s->GetMapRelation(), 0);
    EXPECT_FALSE(s->get_attackPlayerMode());
    EXPECT_EQ(s->get_markInfo(), nullptr);
    EXPECT_EQ(s->get_preloadFxResList(), nullptr);
    EXPECT_FALSE(s->IsCity());
    EXPECT_FALSE(s->InDungeon());
    EXPECT_EQ(s->GetCurConfMap(), nullptr);
    EXPECT_EQ(s->GetMarkIcon(7), -1);
    EXPECT_EQ(s->GetMapAreaInfo(7), nullptr);
    // Checked before the way points are read, because that is the one getter here that reports a
    // missing scene.
    EXPECT_TRUE(codes.texts.empty());
    EXPECT_EQ(s->get_waypoints(), nullptr);
    EXPECT_EQ(codes.texts, std::vector<std::string>{"-50301 0"}) << "the way points of scene 0";
}

TEST_F(ZtSceneManagerTest, SceneTypePredicates) {
    // The expected answer of each predicate for one scene type. Several may hold at once, as for
    // type 4, which is a dungeon and a PvP dungeon.
    struct Case {
        int type;
        bool city, dungeon, pvp, teamFollow, saveAutoFight;
    };
    // Types 2 to 12 count as dungeons, and type 1 is the only city. Types 0, 13 and 14 are nothing
    // at all.
    const Case cases[] = {
        {0, false, false, false, false, false}, {1, true, false, false, true, false},
        {2, false, true, false, false, false},  {3, false, true, false, false, true},
        {4, false, true, true, false, false},   {5, false, true, true, false, false},
        {6, false, true, false, true, false},   {7, false, true, true, false, false},
        {8, false, true, false, false, false},  {9, false, true, true, false, false},
        {10, false, true, true, false, false},  {11, false, true, false, false, true},
        {12, false, true, false, false, true},  {13, false, false, false, false, false},
        {14, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The scene data has one scene per type, at 2000 plus the type. The load is asserted
        // because the checks below would otherwise look at the scene before it.
        ASSERT_TRUE(scenes()->LoadScene(2000 + c.type));
        EXPECT_EQ(scenes()->get_scene_type(), c.type);
        EXPECT_EQ(scenes()->IsCity(), c.city);
        EXPECT_EQ(scenes()->InDungeon(), c.dungeon);
        EXPECT_EQ(scenes()->IsPVPDungeon(), c.pvp);
        EXPECT_EQ(scenes()->IsTeamFollowTransform(), c.teamFollow);
        // The static form judges by scene id alone and must agree with the one that looks at the
        // current scene.
        EXPECT_EQ(ZtSceneManager::IsSceneCanFollowTransform(2000 + c.type), c.teamFollow);
        EXPECT_EQ(scenes()->IsNeedSaveAutoFightFlag(), c.saveAutoFight);
    }
    EXPECT_FALSE(ZtSceneManager::IsSceneCanFollowTransform(1004)) << "no client record";
    EXPECT_FALSE(ZtSceneManager::IsSceneCanFollowTransform(4242));
}

TEST_F(ZtSceneManagerTest, WayPointsAndTrackPositionsBySceneId) {
    const std::vector<ConfPointInfo>* points = ZtSceneManager::GetWayPoints(1001);
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->size(), 2u);
    EXPECT_EQ((*points)[1].x(), 3.0f);
    EXPECT_EQ((*points)[1].z(), 4.0f);
    // Three ways to have no points. Scene 1002 names map 99, which has no row, so the code carries
    // 99. For 4242 and 1003 the code carries the scene id.
    EXPECT_EQ(ZtSceneManager::GetWayPoints(1002), nullptr);
    EXPECT_EQ(ZtSceneManager::GetWayPoints(4242), nullptr);
    EXPECT_EQ(ZtSceneManager::GetWayPoints(1003), nullptr);
    EXPECT_EQ(codes.texts, (std::vector<std::string>{"-50301 99", "-50301 4242", "-50301 1003"}))
        << "the map id when only the map row is missing";
    codes.texts.clear();

    // A null `code` means that nothing may be reported. The zero vector is the answer both for a
    // creature without a position and for a missing map; only the code tells them apart.
    struct Case {
        int scene, templateId;
        Vector3 at;
        const char* code;
    };
    const Case cases[] = {
        {1001, 501, Vector3(10, 0, 20), nullptr},  // born position
        {1001, 502, Vector3::zero(), nullptr},     // listed without a born position
        {1001, 777, Vector3::zero(), nullptr},     // not on the map: no code
        {1002, 501, Vector3::zero(), "-50301 99"},
        {4242, 501, Vector3::zero(), "-50301 4242"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + "/" + std::to_string(c.templateId));
        EXPECT_EQ(ZtSceneManager::GetTrackPosition(c.scene, c.templateId), c.at);
        EXPECT_EQ(codes.texts, c.code ? std::vector<std::string>{c.code} : std::vector<std::string>{});
        // Cleared after each case, since the comparison above covers the whole list.
        codes.texts.clear();
    }

    // In view, the creature nearest the player counts, whatever the map says.
    entities()->AddEntity(1, 0, testing::UserRecord(1, 77, 0, 0));
    // The user stands at the origin. This creature is about 42 away and the next one, at 5 and 6,
    // about 8, so the second is chosen although it was added later.
    entities()->AddEntity(2, 2, testing::EntityRecord(2, 2, 30, 30, 501));
    entities()->AddEntity(3, 2, testing::EntityRecord(3, 2, 5, 6, 501));
    // Scene 1002 has no map row and would report code -50301, yet nothing is reported: a creature
    // in view is found first.
    EXPECT_EQ(ZtSceneManager::GetTrackPosition(1002, 501), Vector3(5, 0, 6));
    EXPECT_TRUE(codes.texts.empty());
}

TEST_F(ZtSceneManagerTest, TheCurrentMapAndMarks) {
    ASSERT_TRUE(scenes()->LoadScene(1001));
    const ConfMap* map = scenes()->GetCurConfMap();
    ASSERT_NE(map, nullptr);
    // The second call must return the very same object, not just an equal one.
    EXPECT_EQ(scenes()->GetCurConfMap(), map);
    ASSERT_NE(scenes()->GetMapAreaInfo(8), nullptr);
    EXPECT_EQ(scenes()->GetMapAreaInfo(8)->area_race_id(), 5);
    EXPECT_EQ(scenes()->GetMapAreaInfo(9), nullptr);
    EXPECT_EQ(scenes()->GetMarkIcon(7), 3);
    EXPECT_EQ(scenes()->GetMarkIcon(8), -1);
    // Levels are looked up by their own id and do not depend on the current scene.
    ASSERT_NE(scenes()->GetLevel(999), nullptr);
    EXPECT_EQ(scenes()->GetLevel(999)->scene_res(), "Login");
    EXPECT_EQ(scenes()->GetLevel(3), nullptr);

    ASSERT_TRUE(scenes()->LoadScene(1002));
    EXPECT_EQ(scenes()->GetCurConfMap(), nullptr) << "dropped on the change; map 99 has no row";
    ASSERT_TRUE(scenes()->LoadScene(1003));
    EXPECT_EQ(scenes()->GetCurConfMap(), nullptr);
}

TEST_F(ZtSceneManagerTest, TheDungeonCountdownAndFog) {
    testing::EventLog events({ZtSceneManager::EventDungeonTime});
    ZtSceneManager* s = scenes();
    // A missing message is ignored: no event is raised.
    s->OnDungeonEndTime(nullptr);
    EXPECT_TRUE(events.seen.empty());
    pb::PBMsgS2CSendTimer timer;
    // The time arrives in milliseconds: 90500 is 90 whole seconds, and after 10 seconds spent 80
    // are left. The 3 set below shows that a new timer starts the spent time again at 0.
    timer.set_left_time(90500);
    s->set_costTime(3);
    s->OnDungeonEndTime(&timer);
    EXPECT_EQ(s->get_costTime(), 0);
    s->set_costTime(10);
    EXPECT_EQ(s->get_leafTime(), 80);
    // One event for the one real message; setting the spent time raises none.
    EXPECT_EQ(events.Count(ZtSceneManager::EventDungeonTime), 1);

    // The mode is set to one that no later step uses, to show what InitFogSetting remembers: the
    // two distances, but not the mode.
    engine::RenderSettings::fogMode = engine::FogMode::ExponentialSquared;
    engine::RenderSettings::fogStartDistance = 20;
    engine::RenderSettings::fogEndDistance = 300;
    s->InitFogSetting();
    EXPECT_EQ(s->get_fogDistance(), engine::Vector2(20, 300));
    // Without a mode argument the change switches to linear fog; the longer form takes the mode
    // given.
    s->ChangeFogSetting(5, 50);
    EXPECT_EQ(engine::RenderSettings::fogMode, engine::FogMode::Linear);
    EXPECT_EQ(engine::RenderSettings::fogEndDistance, 50.0f);
    s->ChangeFogSetting(engine::FogMode::Exponential, 1, 2);
    EXPECT_EQ(engine::RenderSettings::fogMode, engine::FogMode::Exponential);
    // Brings back the distances 20 and 300 kept by InitFogSetting, in linear mode whatever was set
    // in between.
    s->RecoverFogSetting();
    EXPECT_EQ(engine::RenderSettings::fogMode, engine::FogMode::Linear);
    EXPECT_EQ(engine::RenderSettings::fogStartDistance, 20.0f);
    EXPECT_EQ(engine::RenderSettings::fogEndDistance, 300.0f);
}

TEST_F(ZtSceneManagerTest, ClearForgetsOnlyTheScene) {
    ZtSceneManager* s = scenes();
    ASSERT_TRUE(s->LoadScene(1001));
    // The level must be fully up before Clear, because the second load below counts on finding it
    // there.
    ASSERT_TRUE(frames.StepUntil([&] { return !s->get_loadingState(); }));
    engine::RenderSettings::fogStartDistance = 7;
    s->InitFogSetting();
    s->set_UserPosition(Vector3(1, 2, 3));
    s->Clear();
    EXPECT_EQ(s->get_scene_id(), 0);
    // The level id, the fog distances and the user's position outlive Clear; only the scene id
    // goes back to 0.
    EXPECT_EQ(s->get_curLevelId(), 1);
    EXPECT_EQ(s->get_fogDistance().x, 7.0f);
    EXPECT_EQ(s->get_UserPosition(), Vector3(1, 2, 3));

    // The same scene again is not ignored, and its level is still up.
    codes.texts.clear();
    // Clear has reset the scene id, so 1001 counts as a new scene and is accepted. As its level is
    // still loaded, no loading starts and the code is shown right away.
    EXPECT_TRUE(s->LoadScene(1001));
    EXPECT_EQ(codes.texts, std::vector<std::string>{"50006"});
    EXPECT_FALSE(s->get_loadingState());
    EXPECT_FALSE(s->LoadScene(1001)) << "now it is the current scene";
}

// The answer depends on two things, a dungeon as the current scene and way points on the user's
// board, and each is missing once.
TEST_F(ZtSceneManagerTest, AloneAutoFightingNeedsPatrolPointsOnThePlayersBoard) {
    ASSERT_TRUE(scenes()->LoadScene(2002));  // a dungeon without a map
    EXPECT_FALSE(scenes()->IsAloneAutoFightScene()) << "no character";
    entities()->AddEntity(1, 0, testing::UserRecord(1, 77));
    BaseStateCommand* board = entities()->get_userEntity()->get_StatesCommand();
    ASSERT_NE(board, nullptr);
    // Takes the way points of the current scene onto the board. Scene 2002 has no map, so the
    // board ends up with none.
    board->InitWayPointsInfo();
    EXPECT_EQ(board->wayPoints, nullptr);
    EXPECT_FALSE(scenes()->IsAloneAutoFightScene());

    ASSERT_TRUE(scenes()->LoadScene(1005));  // a dungeon on map 1, which has two points
    EXPECT_FALSE(scenes()->IsAloneAutoFightScene()) << "until the board takes the points";
    // Set to a value other than -1, so that the reset done by InitWayPointsInfo can be seen.
    board->wayPointIndex = 1;
    board->InitWayPointsInfo();
    ASSERT_NE(board->wayPoints, nullptr);
    EXPECT_EQ(board->wayPoints->size(), 2u);
    EXPECT_EQ(board->wayPointIndex, -1);
    EXPECT_TRUE(scenes()->IsAloneAutoFightScene());

    // The board gets the same two points again, so it is the city alone that makes the answer
    // false.
    ASSERT_TRUE(scenes()->LoadScene(1001));  // a city on the same map
    board->InitWayPointsInfo();
    EXPECT_FALSE(scenes()->IsAloneAutoFightScene());
}

}  // namespace
}  // namespace zt
