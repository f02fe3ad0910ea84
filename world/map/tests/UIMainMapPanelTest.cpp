/*
 * Drives the minimap panel through scene loads, entity changes, pushed events and stepped frames,
 * then reads its dots directly. The fixture writes map data and loads a scene, a test adds
 * entities, and Show builds the panel over them. From then on, changes reach the panel through
 * events or its update timer, and each test checks which dots exist, how they look and where they
 * stand. Entity dots are looked up by entity id, while team and DaMoWang dots are looked up by
 * role id.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "features/pvp/TangledFightManager.h"
#include "features/team/TeamManager.h"
#include "testing/TeamFixture.h"
#include "ui/widgets/UITextureController.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/BattleRelationExt.h"
#include "world/map/UIMainMapPanel.h"
#include "world/map/tests/MapFixtures.h"

namespace zt {
namespace {

using namespace maptest;
using engine::Vector3;

class UIMainMapPanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        WriteMapData();
        ASSERT_TRUE(Singleton<ZtSceneManager>::GetInstance()->LoadScene(kScene));
    }
    // The minimap as the HUD holds it, shown and started.
    void Show() {
        // The tree stays inactive until the labels, click area, dot template and panel component
        // are all in place, so the panel first becomes active with its children present. Entities
        // added before this call are expected to have dots once it returns.
        root = engine::GameObject::Create("MainMap");
        root->SetActive(false);
        Child(root, UIMainMapPanel::SceneNamePath)->AddComponent<UILabel>();
        Child(root, UIMainMapPanel::PositionPath)->AddComponent<UILabel>();
        Child(root, UIMainMapPanel::ClickAreaPath);
        MakeDotTemplate(Child(root, UIMainMapPanel::TexturePath)->transform());
        panel = root->AddComponent<UIMainMapPanel>();
        root->SetActive(true);
        frames.Tick();
        // The tick above may have advanced the timer. Starting from zero lets the tests count
        // exact frame times.
        panel->updateTimer = 0;
    }
    // Keys come out in the map's iteration order, which lets a test notice a dot that was removed
    // and added again, since it moves to the end.
    std::vector<int> Keys(const DotMap& dots) const {
        std::vector<int> keys;
        for (const auto& [id, dot] : dots) keys.push_back(id);
        return keys;
    }
    // Gives null when the entity has no dot, so a test that expects one to be absent or replaced
    // can ask without failing first.
    UIDotItem* DotOf(int entityId) {
        DotRef* dot = panel->entityDots.Find(entityId);
        return dot ? dot->get() : nullptr;
    }
    static void Push(int id, int argument) { Events()->PushEvent(id, true, 0.0f, argument); }

    engine::GameObject* root = nullptr;
    UIMainMapPanel* panel = nullptr;
    MapFrames frames;
};

TEST_F(UIMainMapPanelTest, ShowingDrawsTheSceneAndEveryEntityInViewIntoTheHudFrame) {
    AddUser(100, 0);
    AddNpc(10, kStranger, 41, 50, 50);
    AddNpc(11, kStranger, 34, 60, 60);  // a plain NPC has no dot
    AddPlayer(12, 12, 41, 200, 200);
    Show();
    EXPECT_EQ(panel->sceneNameLabel->text(), "Meadow");
    EXPECT_EQ(panel->mapTexture->textureName, "meadow");
    EXPECT_EQ(panel->mapTexture->texturePath, UIMainMapPanel::TextureGroup);
    EXPECT_EQ(MapUtilTool::get_mapSize(), 200.0f);
    // The user's dot is made again when its build announces its fight mode (7002), so it may come last.
    EXPECT_THAT(Keys(panel->entityDots), ::testing::UnorderedElementsAre(1, 10, 12));
    EXPECT_EQ(LookOf(DotOf(1)), HudLook(99));
    EXPECT_EQ(LookOf(DotOf(10)), HudLook(kMonsterIcon));
    EXPECT_EQ(LookOf(DotOf(12)), HudLook(10));
    // (200 + 200) * 70 / 200 = 140 across and 70 + (200 - 200) * 70 / 200 = 70 down.
    EXPECT_EQ(DotOf(12)->transform()->localPosition(), Vector3(140, 70, 0));
    EXPECT_EQ(panel->DotCount(), 3u);
}

TEST_F(UIMainMapPanelTest, DotsMoveOnTheFirstFrameAfterMoreThanHalfASecond) {
    // Both coordinates end in a half on purpose: 2.5 goes to 2 and 3.5 goes to 4, whereas rounding
    // halves up would show 3,4.
    UserEntity* user = AddUser(2.5f, 3.5f);
    NPCEntity* wolf = AddNpc(10, kStranger, 41, 50, 50);
    Show();
    wolf->SetPosition({200, 0, 0});
    // Two frames of 0.25 s add up to exactly 0.5 without rounding error, which tests the strict
    // comparison. The third frame reaches 0.75 and triggers the update.
    frames.Tick(0.25f);
    frames.Tick(0.25f);
    EXPECT_EQ(DotOf(10)->transform()->localPosition(), MapUtilTool::SpaceToHUDMapPoint({50, 0, 50})) << "0.5 s is not more";
    EXPECT_EQ(panel->positionLabel->text(), "");
    frames.Tick(0.25f);
    EXPECT_EQ(DotOf(10)->transform()->localPosition(), Vector3(70, 0, 0));
    EXPECT_EQ(panel->positionLabel->text(), "2,4") << "x then z, rounded half to even";
    user->SetPosition({0, 0, 0});
    frames.Tick(0.25f);
    EXPECT_EQ(panel->positionLabel->text(), "2,4") << "the timer starts again";
}

TEST_F(UIMainMapPanelTest, EntityEventsChangeTheDotsWhileShown) {
    AddUser();
    Show();
    AddNpc(10, kStranger, 41, 50, 50);
    AddPlayer(11, 12, 41, 20, 20);
    frames.Tick();
    ASSERT_EQ(Keys(panel->entityDots), (std::vector<int>{1, 10, 11}));

    // The old dot goes back to the pool and is taken out again for the same entity, so the pool
    // ends empty and id 10 moves behind 11.
    Push(BattleRelationExt::AttackChangedEvent, 10);
    EXPECT_EQ(Keys(panel->entityDots), (std::vector<int>{1, 11, 10})) << "made again";
    EXPECT_TRUE(panel->dotPool.empty()) << "from the pool";

    // The minimap does not follow hp: its bar stays as full as it was made.
    NPCEntity* wolf = Entities()->GetEntity<NPCEntity>(10);
    wolf->get_Attributes()->get_PropertyMgr()->set_maxHp(200);
    wolf->get_Attributes()->get_PropertyMgr()->set_currentHp(50);
    Push(AttributeAbility::EventHpChanged, 10);
    EXPECT_EQ(DotOf(10)->hpBar->value(), 1.0f);

    // A monster's row keeps its dot at death, with the destroy sprite; a player's does not.
    Push(AttributeAbility::EventDied, 10);
    Push(AttributeAbility::EventDied, 11);
    EXPECT_THAT(Keys(panel->entityDots), ::testing::UnorderedElementsAre(1, 10));
    EXPECT_EQ(DotOf(10)->iconSprite->spriteName(), "icon14_dead");
    Push(AttributeAbility::EventRevived, 10);
    EXPECT_EQ(DotOf(10)->iconSprite->spriteName(), "icon14_dead") << "the dot still exists: nothing is added";

    Entities()->RemoveEntity(10);
    frames.Tick();
    EXPECT_EQ(Keys(panel->entityDots), (std::vector<int>{1}));
    // One dot came back when player 11 died and the other when entity 10 was removed.
    EXPECT_EQ(panel->dotPool.size(), 2u);
    EXPECT_FALSE(panel->dotPool[0]->gameObject()->activeSelf());
    Events()->PushEvent(EntityManager::EventAllRemoved, true, 0.0f);
    EXPECT_TRUE(panel->entityDots.empty());
}

TEST_F(UIMainMapPanelTest, WhileHiddenOnlyASceneChangeReachesTheMinimap) {
    AddUser();
    AddNpc(10, kStranger, 41, 50, 50);
    Show();
    root->SetActive(false);
    // The hidden panel misses both this removal and the addition below, so its dots still describe
    // the scene as it was when last shown.
    Entities()->RemoveEntity(10);
    AddNpc(11, kStranger, 41, 10, 10);
    frames.Tick();
    EXPECT_THAT(Keys(panel->entityDots), ::testing::UnorderedElementsAre(1, 10)) << "the departed keeps its dot";

    panel->mapTexture->ClearTexture();
    // The scene load rebuilds the dots from the entities present now, although the panel is still
    // hidden: 10 goes and 11 appears.
    ASSERT_TRUE(Singleton<ZtSceneManager>::GetInstance()->LoadScene(kSizelessScene));
    EXPECT_EQ(Keys(panel->entityDots), (std::vector<int>{1, 11}));
    EXPECT_EQ(panel->sceneNameLabel->text(), "Void");
    EXPECT_EQ(MapUtilTool::get_mapSize(), 200.0f) << "a scene without a size keeps the last scales";
}

TEST_F(UIMainMapPanelTest, HandInNpcsGetTaskDotsThatGoOrTurnIntoTheFunctionIconOnTheHandIn) {
    // The number beside each task is its state. In these steps the porter has no dot at 2, gets
    // one at 3, and at 4 the task dot is taken away or replaced.
    SetTasks({{kErrand, 2}, {kElderErrand, 3}}, true);
    AddUser();
    AddNpc(30, kPorter, 34);
    AddNpc(31, kPorter, 34);
    AddNpc(32, kElder, 35);
    Show();
    EXPECT_THAT(Keys(panel->entityDots), ::testing::UnorderedElementsAre(1, 32)) << "the porter has nothing to take yet";
    EXPECT_EQ(LookOf(DotOf(32)), HudLook(2));

    SetTasks({{kErrand, 3}});
    EXPECT_THAT(Keys(panel->entityDots), ::testing::UnorderedElementsAre(1, 32, 30, 31));
    EXPECT_EQ(DotOf(30)->taskId, kErrand);

    // Porters 30 and 31 share this task. Only 30 loses its dot, because the search ends at its
    // first match, so 31 keeps one.
    SetTasks({{kErrand, 4}});
    EXPECT_THAT(Keys(panel->entityDots), ::testing::UnorderedElementsAre(1, 32, 31)) << "the walk stops at the first dot of the task";

    // Unlike the porters, the elder has an icon of its own to fall back on, so the same dot entry
    // stays and its task id is cleared to 0.
    SetTasks({{kElderErrand, 4}});
    ASSERT_NE(DotOf(32), nullptr) << "a function NPC keeps its dot";
    EXPECT_EQ(LookOf(DotOf(32)), (DotLook{2, "icon3", 3, 4})) << "icon 3 at the minimap's own size";
    EXPECT_EQ(DotOf(32)->taskId, 0);
}

TEST_F(UIMainMapPanelTest, TeamDotsFollowTheMembersUntilTheyLeave) {
    AddUser();
    // The own role is in the member list but gets no team dot. Member 32 gets one although no
    // entity with that role was added here.
    Singleton<TeamManager>::GetInstance()->InitTeam(std::make_shared<pb::PBMsgS2CTeamInit>(
        testing::TeamInit(5, 31, {{.roleId = 31}, {.roleId = kOwnRole}, {.roleId = 32}})));
    PlayerEntity* captain = AddPlayer(20, 13, 31, 50, 50);
    Show();
    EXPECT_EQ(Keys(panel->teamDots), (std::vector<int>{31, 32}));
    UIDotItem* captainDot = panel->teamDots.Find(31)->get();
    EXPECT_EQ(LookOf(captainDot), HudLook(8));
    EXPECT_EQ(LookOf(panel->teamDots.Find(32)->get()), HudLook(9));

    captain->SetPosition({200, 0, 0});
    // A single frame of 0.6 s exceeds the half second, so one tick is enough to move the team dot.
    frames.Tick(0.6f);
    EXPECT_EQ(captainDot->transform()->localPosition(), Vector3(70, 0, 0));

    Push(TeamManager::EventMemberLeft, 32);
    EXPECT_EQ(Keys(panel->teamDots), (std::vector<int>{31}));
    Events()->PushEvent(TeamManager::EventLeftTeam, true, 0.0f);
    EXPECT_TRUE(panel->teamDots.empty());
}

TEST_F(UIMainMapPanelTest, TheDaMoWangMarkerStandsForItsPlayerAndANewOneAddsASecond) {
    auto score = std::make_shared<pb::PBMsgS2CDaluandouScoreNotify>();
    // Every call changes the same score message and hands it to the manager again, so only the
    // role and x differ between updates.
    auto crown = [&](int roleId, float x) {
        score->mutable_damowang()->mutable_role_data()->set_role_id(roleId);
        score->mutable_damowang()->mutable_role_pos()->set_x(x);
        Singleton<TangledFightManager>::GetInstance()->OnFightDataUpdate(score);
    };
    crown(55, 100);
    AddUser();
    AddPlayer(11, 12, 55);
    Show();
    ASSERT_EQ(Keys(panel->daMoWangDots), (std::vector<int>{55}));
    UIDotItem* marker = panel->daMoWangDots.Find(55)->get();
    EXPECT_EQ(LookOf(marker), HudLook(43));
    EXPECT_EQ(marker->roleId, 55);
    // The player's ordinary dot still exists but is switched off, so the marker does not share its
    // place with a second icon.
    EXPECT_FALSE(DotOf(11)->gameObject()->activeSelf());

    crown(55, 200);
    // The event makes the panel read the score again. The marker held since before the event
    // moves, which shows that the dot for role 55 is updated in place: 200 * 70 / 200 = 70 across
    // and 70 - 70 = 0 down.
    Events()->PushEvent(MapDotPanel::MeleeScoreEvent, true, 0.0f);
    EXPECT_EQ(marker->transform()->localPosition(), Vector3(70, 0, 0));
    crown(56, 0);
    Events()->PushEvent(MapDotPanel::MeleeScoreEvent, true, 0.0f);
    // A new role adds its own entry and does not clear the previous one.
    EXPECT_EQ(Keys(panel->daMoWangDots), (std::vector<int>{55, 56}));
}

}  // namespace
}  // namespace zt
