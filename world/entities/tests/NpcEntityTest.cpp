/*
 * Checks how an NPCEntity takes its logic type, icon, gather data, name and body from its
 * character sheet row and its server record, and how a dying boss slows the game. SheetRow
 * describes a row, Row encodes it, and WriteSheets stores the rows with a race relation table and
 * loads both. Sheets must be written before entities are added through Npc or the entity manager,
 * and the user must be present where the relation matters. Time scale is global state, so the boss
 * tests follow it through scaled frames until it is back at 1.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/CountDownManager.h"
#include "core/LayerUtils.h"
#include "platform/engine/CharacterController.h"
#include "platform/engine/Time.h"
#include "protocol/messages/scene_world.pb.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/tests/CharacterFixtures.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/states/NpcStatesManager.h"

namespace zt {
namespace {

using testing::EntityRecord;
using testing::RowMessage;

// The relation a creature gets from the user (race 1): neutral when it
// cannot be attacked, otherwise by its race (2 enemy, 3 friend).
enum class Side { Neutral, Enemy, Friend };

// Tests name only the fields they care about. The defaults give an attackable creature of kind 1
// with client information but without gather data, icons, control or a static effect.
struct SheetRow {
    int id = 0;
    int creature = 1;
    int monsterType = 0;
    int species = 0;
    bool attackable = true;
    std::string prefab = "npc_body";
    std::string showName = "Sheet name";
    // When false, the whole nested client message is left out, and with it the name, title,
    // prefab, scale, icons, control, death expression and effect, whatever those fields say here.
    bool clientInfo = true;
    // Counted in units of 0.0001 s, so 20000 stands for 2 s. Zero leaves the field out of the row.
    float deathExpression = 0;
    bool gather = false;
    bool icons = false;
    bool control = false;
    int attachFx = 0;
};

// The field numbers must match the sheet's protobuf layout, because the row is written as raw
// message bytes. The optional parts are added only on request, so that a test can tell an absent
// part from one holding zeros.
RowMessage Row(const SheetRow& r) {
    RowMessage row;
    row.Int32(1, r.id).Int32(24, r.creature).Int32(25, r.monsterType).Int32(26, r.species).Bool(31, r.attackable);
    // These are the same for each row: 3.5 comes back as the interview distance and 0.8 as the
    // controller's radius.
    row.Float(29, 3.5f).Float(30, 0.8f).Int32(40, 1);
    if (r.clientInfo) {
        RowMessage info;
        // The 1.5 is the scale the finished body is expected to have.
        info.String(1, r.showName).String(2, "Title").Float(10, 1.5f).String(23, r.prefab).Int32(11, r.attachFx);
        if (r.deathExpression > 0) info.Float(13, r.deathExpression);
        // The 2.2 becomes both the controller's height and the head height.
        if (r.control) info.Message(12, RowMessage().Float(2, 2.2f).PackedFloats(3, {0, 1, 0}));
        if (r.icons) info.Message(30, RowMessage().Int32(1, 70).Int32(2, 71).Int32(3, 72));
        row.Message(102, info);
    }
    if (r.gather) row.Message(41, RowMessage().Float(2, 1.5f).Int32(3, 400).String(5, "1:2").String(6, "Herbs"));
    return row;
}

// Writes two containers, one with the character rows and one with the race relations, and
// initialises the manager of each only after its file is in place. Calling it again in another
// test replaces the rows under the same file names.
void WriteSheets(const std::vector<SheetRow>& rows) {
    testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet("ConfCharacterSheet");
    for (const SheetRow& r : rows) sheets.Row(r.id, "ConfCharacterSheet", Row(r).bytes());
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    XmlSheetConfigManager::GetInstance()->Init();
    // A relation reads as race a, race b, value. Value 2 for the pair 1 and 2 makes race 2 an
    // enemy of the user, and value 0 for the pair 1 and 3 makes race 3 a friend.
    auto race = [](int a, int b, int relation) { return RowMessage().Int32(1, a).Int32(2, b).Int32(3, relation); };
    testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    objects.Add(EntityManager::RaceRelationConfigName, "ConfRuntime.PBRaceRelationList",
                RowMessage().Message(11, race(1, 2, 2)).Message(11, race(1, 3, 0)).bytes());
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();
}

class NpcEntityTest : public testing::DataRootTest {
protected:
    static EntityManager* entities() { return Singleton<EntityManager>::GetInstance(); }
    // The relation is worked out against the user, so this has to run before logic types that
    // depend on the side are checked. Entity id 1 is taken by it.
    static void AddUser() {
        pb::PBEntity user = testing::UserRecord(1, 77);
        user.set_race_id(1);
        entities()->AddEntity(1, 0, user);
    }
    // The side only chooses the record's race: 2 for Enemy, 3 for Friend, 0 for Neutral. Whether
    // the creature can be attacked comes from the row, so a case that wants a truly neutral
    // relation must also set attackable to false there. The result is null if the manager did not
    // produce an NPCEntity.
    static NPCEntity* Npc(int id, int sheet, Side side = Side::Neutral, int camp = 0) {
        pb::PBEntity record = EntityRecord(id, 2, 1, 1, sheet);
        record.set_race_id(side == Side::Enemy ? 2 : side == Side::Friend ? 3 : 0);
        record.set_camp_id(camp);
        return dynamic_cast<NPCEntity*>(entities()->AddEntity(id, 2, record));
    }
    // Frames until `seconds` of game time (scaled) have passed, with the
    // delayed calls the shell runs.
    void Run(float seconds) {
        // The end is measured in game time, which runs slower under slow motion: at a scale of 0.2
        // a frame of 0.05 s adds 0.01 s, so 1.8 s takes about 180 frames. The cap of 10000 frames
        // ends the loop if game time stands still.
        const float end = engine::Time::time() + seconds;
        for (int i = 0; i < 10000 && engine::Time::time() < end; ++i) {
            frames.Step(0.05f);
            SingleBase<CountDownManager>::GetInstance()->DoUpdate(0.05f);
        }
    }

    testing::CharacterFrames frames;
};

TEST_F(NpcEntityTest, TheLogicTypeFollowsTheCreatureTableAndTheRelation) {
    // The creature kind chooses the group, and monster type, species and side refine it. For
    // creature 2 with monster type 2, species 1 gives 51 to a friend and 52 otherwise, species 2
    // and 3 give 53 and 54, and species 9 falls back to 52 even for a friend. Kinds 0 and 16, and
    // creature 2 with monster type 3, yield 0.
    struct Case {
        int creature, monsterType, species;
        Side side;
        bool attackable;
        int logic;
    } cases[] = {
        {1, 0, 0, Side::Neutral, false, 34}, {1, 0, 0, Side::Enemy, true, 39},  {1, 0, 0, Side::Friend, true, 38},
        {2, 1, 3, Side::Enemy, true, 43},    {2, 1, 5, Side::Enemy, true, 41},  {2, 1, 0, Side::Enemy, true, 41},
        {2, 2, 1, Side::Friend, true, 51},   {2, 2, 1, Side::Neutral, false, 52}, {2, 2, 1, Side::Enemy, true, 52},
        {2, 2, 2, Side::Enemy, true, 53},    {2, 2, 3, Side::Enemy, true, 54},  {2, 2, 9, Side::Friend, true, 52},
        {2, 3, 0, Side::Enemy, true, 0},     {3, 1, 0, Side::Enemy, true, 80},  {3, 3, 0, Side::Enemy, true, 82},
        {3, 2, 0, Side::Friend, true, 85},   {3, 1, 0, Side::Neutral, false, 84}, {3, 4, 0, Side::Enemy, true, 85},
        {3, 0, 0, Side::Friend, true, 85},   {5, 1, 0, Side::Neutral, false, 30}, {5, 2, 0, Side::Neutral, false, 33},
        {6, 0, 0, Side::Neutral, false, 35}, {7, 0, 0, Side::Neutral, false, 60}, {9, 2, 0, Side::Neutral, false, 71},
        {9, 1, 0, Side::Neutral, false, 70}, {10, 0, 0, Side::Neutral, false, 37}, {14, 0, 0, Side::Neutral, false, 83},
        {15, 0, 0, Side::Neutral, false, 87}, {0, 0, 0, Side::Neutral, false, 0}, {16, 0, 0, Side::Neutral, false, 0},
    };
    std::vector<SheetRow> rows;
    // Each case gets a row of its own, numbered from 9000 in table order. The counter is reset
    // before the second loop, which must walk the cases in the same order to meet the right rows.
    int sheet = 9000;
    for (const Case& c : cases)
        rows.push_back({.id = sheet++, .creature = c.creature, .monsterType = c.monsterType, .species = c.species,
                        .attackable = c.attackable});
    WriteSheets(rows);
    AddUser();
    sheet = 9000;
    // Starts at 100 to keep clear of the user's entity id 1.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE("creature " + std::to_string(c.creature) + ", monster type " + std::to_string(c.monsterType) +
                     ", species " + std::to_string(c.species) + ", side " + std::to_string(static_cast<int>(c.side)));
        NPCEntity* npc = Npc(id++, sheet++, c.side);
        ASSERT_NE(npc, nullptr);
        EXPECT_EQ(npc->get_EntityLogicType(), c.logic);
    }
}

TEST_F(NpcEntityTest, IconsFollowTheCampAndGatherQueriesTheRow) {
    WriteSheets({{.id = 9100, .icons = true}, {.id = 9101}, {.id = 9102, .gather = true}});
    // Camps 1 and 2 have an icon of their own, 71 and 72. Any other value tried, negative and zero
    // included, gets the general icon 70.
    struct Case {
        int camp, icon;
    } cases[] = {{1, 71}, {2, 72}, {-1, 70}, {0, 70}, {5, 70}};
    int id = 10;
    for (const Case& c : cases) EXPECT_EQ(Npc(id++, 9100, Side::Neutral, c.camp)->GetIconId(), c.icon) << c.camp;
    // Camp 1 would select 71 if the row had icons, so the 0 comes from the row and not from the
    // camp.
    NPCEntity* plain = Npc(20, 9101, Side::Neutral, 1);
    EXPECT_EQ(plain->GetIconId(), 0) << "no icons";
    EXPECT_EQ(plain->GetGatherDesc(), "");
    EXPECT_EQ(plain->GetGatherTaskId(), 0);
    EXPECT_EQ(plain->GetGatherTime(), 0);

    // The gather getters read the optional gather part, while the interview distance comes from
    // the row itself and would be there without it.
    NPCEntity* herbs = Npc(21, 9102);
    EXPECT_EQ(herbs->GetGatherDesc(), "Herbs");
    EXPECT_EQ(herbs->GetGatherConsume(), "1:2");
    EXPECT_FLOAT_EQ(herbs->GetGatherTime(), 1.5f);
    EXPECT_EQ(herbs->GetGatherTaskId(), 400);
    EXPECT_FLOAT_EQ(herbs->GetInterviewDis(), 3.5f);
    EXPECT_EQ(herbs->get_CreatureAttackType(), 1);
    EXPECT_EQ(herbs->GetSheetId(), 9102);
}

TEST_F(NpcEntityTest, BuildsItsBodyAndNameFromTheRow) {
    WriteSheets({{.id = 9200, .control = true, .attachFx = 11},
                 {.id = 9201, .creature = 5, .monsterType = 1, .attachFx = 11},
                 {.id = 9202, .clientInfo = false}});
    // Position 4, 6 and sheet 9200; the x coordinate is checked on the body further down.
    pb::PBEntity named = EntityRecord(30, 2, 4, 6, 9200);
    // A name in the main data takes precedence over the row's "Sheet name", while the title still
    // comes from the row.
    named.mutable_player_main_data()->set_name("Given name");
    auto* npc = dynamic_cast<NPCEntity*>(entities()->AddEntity(30, 2, named));
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->entityName, "Given name");
    EXPECT_EQ(npc->entityShowTitle, "Title");
    EXPECT_NE(dynamic_cast<NpcStatesManager*>(npc->get_StatesManager()), nullptr);
    auto* body = dynamic_cast<CharacterInstance*>(npc->get_Display()->get_ActorInstance());
    ASSERT_NE(body, nullptr);
    // The game object is named after the entity id, not after the prefab or the shown name.
    EXPECT_EQ(body->gameObject()->name(), "30");
    EXPECT_EQ(body->gameObject()->layer(), LayerUtils::NpcLayer());
    EXPECT_EQ(body->get_entityId(), 30);
    EXPECT_FLOAT_EQ(body->get_scale(), 1.5f);
    EXPECT_FLOAT_EQ(body->get_Controller()->radius, 0.8f);
    EXPECT_FLOAT_EQ(body->get_Controller()->height, 2.2f);
    EXPECT_FLOAT_EQ(npc->get_Attributes()->get_HeadHeight(), 2.2f);
    EXPECT_FLOAT_EQ(body->get_tran()->position().x, 4);
    EXPECT_TRUE(npc->attachFxTable.contains(11)) << "the static effect";

    pb::PBEntity unnamed = EntityRecord(31, 2, 0, 0, 9200);
    unnamed.mutable_player_main_data()->set_name("");
    EXPECT_EQ(entities()->AddEntity(31, 2, unnamed)->entityName, "Sheet name") << "an empty main-data name";

    // Row 9201 carries the same effect 11 as row 9200, so it is the gather point's creature kind
    // that keeps the effect away, not an absent value.
    EXPECT_FALSE(Npc(32, 9201)->attachFxTable.contains(11)) << "a gather point has no static effect";
    NPCEntity* bare = Npc(33, 9202);
    EXPECT_TRUE(bare->get_Display()->get_IsReady()) << "no client information: the stand-in body";
    EXPECT_EQ(bare->entityShowTitle, "") << "and nothing from the row";
}

// A boss of species 1 that is not friendly slows the game to 0.2 for its
// death expression time x 0.0001 s of game time; a friendly one (51) and
// one arriving dead do not.
TEST_F(NpcEntityTest, ADyingBossSlowsTimeUntilItsDelayRunsOut) {
    WriteSheets({{.id = 9300, .creature = 2, .monsterType = 2, .species = 1, .deathExpression = 20000}});
    AddUser();
    // With Side::Enemy the row yields logic type 52. The same row with Side::Friend yields 51
    // below, so the relation alone decides whether time slows.
    NPCEntity* boss = Npc(40, 9300, Side::Enemy);
    ASSERT_EQ(boss->get_EntityLogicType(), 52);
    boss->SetDeath(false, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), NPCEntity::BossDeathTimeScale);
    Run(1.8f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), NPCEntity::BossDeathTimeScale) << "2 s of game time not yet passed";
    // Together with the 1.8 s above this makes 2.2 s of game time, past the 2 s that 20000 x
    // 0.0001 gives.
    Run(0.4f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    NPCEntity* friendly = Npc(41, 9300, Side::Friend);
    ASSERT_EQ(friendly->get_EntityLogicType(), 51);
    friendly->SetDeath(false, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Race 2 makes this one hostile like the first boss; only the state in its record, set before
    // it is added, tells them apart.
    pb::PBEntity dead = EntityRecord(42, 2, 0, 0, 9300);
    dead.set_race_id(2);
    dead.set_state(1);
    entities()->AddEntity(42, 2, dead);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "seen dead: no slow motion";
}

// The slow motion must not outlive the boss: leaving the view, a scene
// change and a return to the login all restore the time scale at once.
TEST_F(NpcEntityTest, TheSlowMotionEndsWithTheBossLeavingOrTheSceneChanging) {
    WriteSheets({{.id = 9300, .creature = 2, .monsterType = 2, .species = 1, .deathExpression = 20000}});
    EntityMsgHandler handler;
    struct Case {
        const char* how;
        // A plain function pointer accepts only lambdas without captures, which is why the handler
        // is passed in as an argument.
        void (*leave)(EntityMsgHandler&);
    } cases[] = {
        {"out of view", [](EntityMsgHandler&) { entities()->RemoveEntity(40); }},
        {"scene change", [](EntityMsgHandler& h) {
             auto change = std::make_shared<pb::PBMsgS2CChangeScene>();
             change->set_scene_id(2);
             h.OnEntityChangeScene(0, change);
         }},
        {"back to the login", [](EntityMsgHandler&) { entities()->RemoveAllEntity(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // User and boss are added afresh for each case, so it starts the same whatever the
        // previous way of leaving removed.
        AddUser();
        NPCEntity* boss = Npc(40, 9300, Side::Enemy);
        ASSERT_NE(boss, nullptr);
        boss->SetDeath(false, 0);
        // Makes sure the slow motion has really begun; otherwise the check for 1.0 after leaving
        // would pass without proving anything.
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), NPCEntity::BossDeathTimeScale);
        c.leave(handler);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        // Steps a little game time with the entities gone, so that due delayed calls can run
        // before the next boss dies.
        Run(0.1f);
    }
}

}  // namespace
}  // namespace zt
