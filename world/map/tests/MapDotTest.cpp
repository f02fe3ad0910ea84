/*
 * Checks which icon, size, position and ids a map dot gets for each kind of entity, and how the
 * dot then changes with hp, death and facing. A dot comes from the map manager, which clones an
 * inactive template or reuses one from the pool, and takes its look from an icon row found by id.
 * The tables, template and own player have to exist before a dot is made, so the fixture's setup
 * builds them first.
 */
#include <gtest/gtest.h>

#include "features/team/TeamManager.h"
#include "testing/TeamFixture.h"
#include "world/map/MapManager.h"
#include "world/map/tests/MapFixtures.h"

namespace zt {
namespace {

using namespace maptest;
using engine::Vector3;

class MapDotTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        WriteMapData();
        MapUtilTool::SetMapSize(200);
        root = engine::GameObject::Create("Map");
        prefab = MakeDotTemplate(root->transform());
        user = AddUser(10, 20);
    }
    static MapManager* Maps() { return Singleton<MapManager>::GetInstance(); }
    UIDotItem* EntityDot(bool area, EntityBase* entity) { return Maps()->CreateEntityDot(area, prefab, entity, &pool); }

    engine::GameObject* root = nullptr;
    UIDotItem* prefab = nullptr;
    UserEntity* user = nullptr;
    DotPool pool;
    MapFrames frames;
};

TEST_F(MapDotTest, EachKindOfEntityGetsItsIconOnEachMap) {
    // Task kErrand is handed in at the porter, and its status 3 is what gives the porter icon 2
    // and a task id on the HUD; the stranger with the same logic type 34 gets no dot.
    SetTasks({{kErrand, 3}}, true);
    Singleton<TeamManager>::GetInstance()->InitTeam(
        std::make_shared<pb::PBMsgS2CTeamInit>(testing::TeamInit(5, 31, {{.roleId = 31}, {.roleId = 32}})));
    struct Case {
        const char* what;
        EntityBase* entity;
        int hud, area;  // 0: no dot
        int roleId;
    };
    int id = 10;
    auto npc = [&](int logic, int sheet = kStranger) { return AddNpc(++id, sheet, logic); };
    auto player = [&](int logic, int roleId) { return AddPlayer(++id, logic, roleId); };
    // The logic type passed to npc or player does much of the choosing: the elder gets its mark
    // icon as type 35 but no dot as 38 or 39. Role id is -1 in the rows without a player's dot.
    const Case cases[] = {
        {"own player", user, 99, 99, kOwnRole},
        {"enemy player", player(12, 41), 10, 10, 41},
        {"slaughter player", player(14, 42), 10, 10, 42},
        {"team captain", player(13, 31), 8, 8, 31},
        {"team member", player(13, 32), 9, 9, 32},
        {"friendly player", player(11, 43), 0, 0, -1},
        {"teleport", npc(32), 7, 7, -1},
        {"dungeon teleport", npc(36), 7, 7, -1},
        {"boss", npc(52), 5, 5, -1},
        {"great boss", npc(53), 6, 6, -1},
        {"greater boss", npc(54), 6, 6, -1},
        {"building", npc(80, kTower), kBuildingIcon, kBuildingIcon, -1},
        {"building without icon", npc(84, kStranger), 0, 0, -1},
        {"monster", npc(41), kMonsterIcon, 0, -1},
        {"elite monster", npc(44), kMonsterIcon, 0, -1},
        {"hand-in NPC", npc(34, kPorter), 2, 0, -1},
        {"function NPC", npc(35, kElder), kElderMarkIcon, 0, -1},
        {"plain NPC", npc(34, kStranger), 0, 0, -1},
        {"friendly boss", npc(51), 0, 0, -1},
        {"gather point", npc(83), 0, 0, -1},
        {"friendly NPC", npc(38, kElder), 0, 0, -1},
        {"hostile NPC", npc(39, kElder), 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.entity, nullptr);
        UIDotItem* hud = EntityDot(false, c.entity);
        UIDotItem* area = EntityDot(true, c.entity);
        // A missing dot yields a default DotLook, so a 0 in the table is compared the same way.
        // Icon 7 is 7 × 8 on the HUD and 17 × 27 on the area map, so mixed-up sizes would show.
        EXPECT_EQ(LookOf(hud), c.hud ? HudLook(c.hud) : DotLook{});
        EXPECT_EQ(LookOf(area), c.area ? AreaLook(c.area) : DotLook{});
        if (hud) {
            EXPECT_EQ(hud->roleId, c.roleId);
            EXPECT_EQ(hud->taskId, c.hud == 2 ? kErrand : 0);
            EXPECT_EQ(hud->transform()->localPosition(), MapUtilTool::SpaceToHUDMapPoint(c.entity->get_position()));
            EXPECT_EQ(hud->transform()->parent(), root->transform()) << "a sibling of the template";
            EXPECT_TRUE(hud->gameObject()->activeSelf());
        }
        if (area) {
            EXPECT_EQ(area->transform()->localPosition(), MapUtilTool::SpaceToMapPoint(c.entity->get_position()));
        }
    }
}

TEST_F(MapDotTest, TeamDotsMarkTheOtherMembersOnly) {
    Singleton<TeamManager>::GetInstance()->InitTeam(std::make_shared<pb::PBMsgS2CTeamInit>(
        testing::TeamInit(5, 31, {{.roleId = 31}, {.roleId = kOwnRole}, {.roleId = 32}})));
    // The own role 77 is a member too, but gets no dot. Roles 31 and 32 have no entity in this
    // test: their dots are made from the role id and the position passed in.
    EXPECT_EQ(Maps()->CreateTeamDot(false, prefab, kOwnRole, &pool, {}), nullptr);
    UIDotItem* captain = Maps()->CreateTeamDot(false, prefab, 31, &pool, {100, 0, 0});
    UIDotItem* member = Maps()->CreateTeamDot(true, prefab, 32, &pool, {100, 0, 0});
    EXPECT_EQ(LookOf(captain), HudLook(8));
    EXPECT_EQ(captain->roleId, 31);
    EXPECT_EQ(LookOf(member), AreaLook(9));
    EXPECT_EQ(member->transform()->localPosition(), MapUtilTool::SpaceToMapPoint({100, 0, 0}));
}

TEST_F(MapDotTest, APooledDotComesBackAsANewDotAndOnlyADaMoWangMarkerOfItsPlayerHidesIt) {
    UIDotItem* marked = Maps()->CreateDotItem(false, prefab, 99, &pool, {}, {});
    // These values are meant to be stale later: after the pool they must read -1 and 0 again. The
    // marker is found by role id, 55, so after the reset none matches and the dot stays visible.
    marked->roleId = 55;
    marked->taskId = 700;
    DotMap markers;
    UIDotItem* marker = Maps()->CreateDotItem(false, prefab, 43, &pool, {}, {});
    marker->roleId = 55;
    markers.Set(55, marker);
    Maps()->CheckDaMoWang(marked, &markers);
    EXPECT_FALSE(marked->gameObject()->activeSelf()) << "the marker stands for its player";

    marked->transform()->SetLocalPosition({5, 5, 0});
    pool.emplace_back(marked);
    UIDotItem* reused = EntityDot(false, AddNpc(20, kStranger, 41, 100, 0));
    ASSERT_EQ(reused, marked) << "the pool's first dot is taken";
    EXPECT_TRUE(pool.empty());
    EXPECT_EQ(reused->roleId, -1);
    EXPECT_EQ(reused->taskId, 0);
    EXPECT_EQ(reused->transform()->localPosition(), MapUtilTool::SpaceToHUDMapPoint({100, 0, 0}));
    Maps()->CheckDaMoWang(reused, &markers);
    EXPECT_TRUE(reused->gameObject()->activeSelf());
}

TEST_F(MapDotTest, ADotKeepsItsLookWithoutAnIconRowAndShowsTheHpBarOnTheHudOnly) {
    UIDotItem* dot = Maps()->CreateDotItem(false, prefab, kMonsterIcon, &pool, "Wolf", {});
    engine::GameObject* bar = dot->hpBar->gameObject();
    EXPECT_TRUE(dot->nameLabel->gameObject()->activeSelf());
    EXPECT_EQ(dot->nameLabel->text(), "Wolf");
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_EQ(dot->hpBar->value(), 1.0f);
    EXPECT_EQ(bar->transform()->localPosition(), Vector3(0, 8, 0));

    dot->SetDotInfo(4242, "", false);
    EXPECT_EQ(dot->iconId, 4242);
    // The new icon id is stored although no row exists for it, while sprite and size remain those
    // of icon 14 on the HUD, 14 × 15.
    EXPECT_EQ(LookOf(dot), (DotLook{4242, "icon14", kMonsterIcon, kMonsterIcon + 1})) << "no row: the look stays";
    EXPECT_FALSE(dot->nameLabel->gameObject()->activeSelf());

    dot->SetDotInfo(kMonsterIcon, "", true);
    EXPECT_EQ(LookOf(dot), AreaLook(kMonsterIcon));
    EXPECT_FALSE(bar->activeSelf()) << "no hp bar on the area map";
}

TEST_F(MapDotTest, DeathRemovesADotUnlessItsRowKeepsItWithTheDestroySprite) {
    UIDotItem* monster = Maps()->CreateDotItem(false, prefab, kMonsterIcon, &pool, {}, {});
    UIDotItem* player = Maps()->CreateDotItem(false, prefab, 10, &pool, {}, {});
    UIDotItem* unknown = Maps()->CreateDotItem(false, prefab, 4242, &pool, {}, {});
    // CanDeathRemove both answers and acts: for a row that keeps its dot it swaps in the destroy
    // sprite and returns false, so the sprite is checked after the call. Icon 10 has no destroy
    // sprite and 4242 has no row at all, and both dots may go.
    EXPECT_FALSE(monster->CanDeathRemove());
    EXPECT_EQ(monster->iconSprite->spriteName(), "icon14_dead");
    EXPECT_TRUE(player->CanDeathRemove());
    EXPECT_EQ(player->iconSprite->spriteName(), "icon10");
    EXPECT_TRUE(unknown->CanDeathRemove());
}

TEST_F(MapDotTest, TheHpBarFollowsTheNpcAndHidesAtZero) {
    NPCEntity* wolf = AddNpc(20, kStranger, 41);
    UIDotItem* dot = EntityDot(false, wolf);
    PropertyManager* hp = wolf->get_Attributes()->get_PropertyMgr();
    hp->set_maxHp(200);
    hp->set_currentHp(50);
    dot->UpdateHp(20);
    // 50 of 200 hp fills 0.25 of the bar. The 20 passed to UpdateHp equals the id the wolf was
    // added under.
    EXPECT_EQ(dot->hpBar->value(), 0.25f);
    hp->set_currentHp(0);
    dot->UpdateHp(20);
    EXPECT_FALSE(dot->hpBar->gameObject()->activeSelf());
    EXPECT_EQ(dot->iconSprite->spriteName(), "icon14_dead");
}

TEST_F(MapDotTest, TheOwnArrowPointsAlongTheFacingTurnedIntoTheMap) {
    UIDotItem* arrow = EntityDot(false, user);
    arrow->UpdateAngle({0, 0, 1});
    EXPECT_NEAR(arrow->transform()->localEulerAngles().z, 315.0f, 1e-3f) << "north is up, less the map's 45°";
    arrow->UpdateAngle({1, 0, 0});
    // East is 90° clockwise from north while a positive z angle turns counterclockwise: 0 - 90 -
    // 45 = -135, which reads as 225 in the range 0 to 360.
    EXPECT_NEAR(arrow->transform()->localEulerAngles().z, 225.0f, 1e-3f);
}

}  // namespace
}  // namespace zt
