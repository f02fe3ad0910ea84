/*
 * Checks how the manager sorts tapped characters into kinds, decides whether a tap needs the
 * pop-up, picks the bar sprite and name colour of a player, places the pop-up and announces it.
 * The fixture writes a small character sheet, loads it and adds the user; the tests then add the
 * characters they need. Manager, entities and settings are reached through singletons, so state
 * carries over between the cases of a test. That is why the hit list is cleared before it is
 * filled and why the order of some loops matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/widgets/UICamera.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/hud/ShortcutOptionManager.h"

namespace zt {
namespace {

using engine::Color;
using engine::Vector3;

constexpr int TaskNpcSheet = 801, ClientNpcSheet = 806, MonsterSheet = 814;
// Colour words that read the same from either end, opaque.
constexpr std::int32_t Rose = static_cast<std::int32_t>(0xFF8080FF), Moss = static_cast<std::int32_t>(0xFF2020FF);

// Entities are added with kind 0 for the user, 1 for players and 2 for NPCs, and the records built
// for players and NPCs repeat that kind.
class ShortcutOptionManagerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // The three rows differ only in their id and in field 24 (1, 6 or 14), so with equal logic
        // types it is the sheet row that tells the characters apart.
        testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        sheets.IdSheet("ConfCharacterSheet");
        for (auto [id, creature] : {std::pair{TaskNpcSheet, 1}, {ClientNpcSheet, 6}, {MonsterSheet, 14}})
            sheets.Row(id, "ConfCharacterSheet", testing::RowMessage().Int32(1, id).Int32(24, creature).bytes());
        // The container has to be on disk before Init runs, and both have to come before a test
        // adds NPCs that refer to these rows.
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        XmlSheetConfigManager::GetInstance()->Init();
        entities->AddEntity(0, 0, testing::UserRecord(1, 7));
    }
    // The warning settings with every player colour and bar set.
    static void WriteWarning() {
        // The four sprite names all differ, so a mixed-up relation shows in the name even where
        // two relations share a colour.
        testing::RowMessage warning;
        warning.String(9, "bar_friend").String(10, "bar_enemy").String(11, "bar_team").String(12, "bar_slaughter");
        warning.Int32(13, Rose).Int32(14, Moss).Int32(15, Rose).Int32(16, Moss);
        testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        objects.Add("FightSetting", "ConfRuntime.PBFightSettingConfig", testing::RowMessage().Message(11, warning).bytes());
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        XmlConfigManager::GetInstance()->Init();
    }
    // Gives null if the added entity is no NPCEntity. The logic type is set after adding, because
    // the record built here does not carry it.
    NPCEntity* Npc(int id, int sheet, int logicType = 34) {
        auto* npc = dynamic_cast<NPCEntity*>(entities->AddEntity(0, 2, testing::EntityRecord(id, 2, 1, 1, sheet)));
        if (npc) npc->logicType = logicType;
        return npc;
    }
    // AddEntity's result is used only for its id; the second lookup returns the same entity as a
    // CharacterEntity, which the manager's calls take.
    CharacterEntity* Player(int id) { return entities->GetEntity<CharacterEntity>(entities->AddEntity(0, 1, testing::EntityRecord(id, 1))->get_entityId()); }
    void Hit(const std::vector<CharacterEntity*>& hits) {
        // The list lives in the singleton, so without this the hits of the case before would count
        // towards the next one.
        Options()->ClearList();
        for (CharacterEntity* hit : hits) Options()->AddList(hit);
    }
    static ShortcutOptionManager* Options() { return Singleton<ShortcutOptionManager>::GetInstance(); }

    EntityManager* entities = Singleton<EntityManager>::GetInstance();
};

TEST_F(ShortcutOptionManagerTest, TheKindsOfATappedCharacter) {
    NPCEntity* taskNpc = Npc(20, TaskNpcSheet);
    NPCEntity* clientNpc = Npc(21, ClientNpcSheet);
    NPCEntity* monster = Npc(22, MonsterSheet, 41);
    // Sheet id 999 has no row in the container, which covers a character whose sheet lookup finds
    // nothing.
    NPCEntity* unlisted = Npc(23, 999);
    CharacterEntity* player = Player(30);
    CharacterEntity* user = entities->get_userEntity();
    struct Case {
        const char* what;
        CharacterEntity* entity;
        bool taskNpc, targetPlayer;
    } cases[] = {
        {"task NPC", taskNpc, true, false},       {"client NPC", clientNpc, true, false},
        {"monster", monster, false, false},       {"NPC without sheet row", unlisted, false, false},
        {"player", player, false, true},          {"the user", user, false, false},
        {"nobody", nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Options()->IsTaskNpc(c.entity), c.taskNpc);
        EXPECT_EQ(Options()->IsTargetPlayer(c.entity), c.targetPlayer);
    }
    EXPECT_TRUE(Options()->IsShowTargetView(player));
    EXPECT_FALSE(Options()->IsShowTargetView(monster)) << "a plain monster gets no target view";
    EXPECT_FALSE(Options()->IsShowTargetView(nullptr));
}

TEST_F(ShortcutOptionManagerTest, ThePopUpIsForSeveralHitsOrOneThatIsNotTheTarget) {
    NPCEntity* npc = Npc(20, TaskNpcSheet);
    CharacterEntity* player = Player(30);
    CharacterEntity* other = Player(31);
    struct Case {
        const char* what;
        std::vector<CharacterEntity*> hits;
        // Id that IfShowPanel compares with a single hit. With player 30 as the one hit, 30 gives
        // no pop-up and 31 gives one.
        int touchedId;
        bool panel;
        // False only where the NPC shares the list with another hit: the tap then has to wait for
        // a choice in the pop-up.
        bool npcHandled;
    } cases[] = {
        {"nothing hit", {}, -1, false, true},
        {"only the current target", {player}, 30, false, true},
        {"one other than the target", {player}, 31, true, true},
        {"one task NPC", {npc}, 20, false, true},
        {"a task NPC and a player", {npc, player}, 20, true, false},
        {"two players", {player, other}, 30, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hit(c.hits);
        EXPECT_EQ(Options()->IfShowPanel(c.touchedId), c.panel);
        EXPECT_EQ(Options()->IsHanderTarget(npc), c.npcHandled);
        EXPECT_TRUE(Options()->IsHanderTarget(player)) << "only task NPCs wait for the pop-up";
    }
    // Going by ids alone, the single hit 31 differs from 30 and would open the pop-up. The
    // expected false shows that the hit must still exist as an entity.
    Hit({other});
    entities->RemoveEntity(31);
    EXPECT_FALSE(Options()->IfShowPanel(30)) << "the one hit has left view";
}

TEST_F(ShortcutOptionManagerTest, PlayerColoursAndBarsFollowTheRelation) {
    struct Case {
        int logicType;
        const char* sprite;
        Color configured, fallback;
    };
    // The bytes FF 80 80 FF and FF 20 20 FF give the same colour whichever end the stored word is
    // read from, so these values hold for either channel order.
    const Color rose = engine::Color32(0xFF, 0x80, 0x80, 0xFF), moss = engine::Color32(0xFF, 0x20, 0x20, 0xFF);
    const Case cases[] = {
        {13, "bar_team", rose, Color::blue()},
        {12, "bar_enemy", moss, Color::green()},
        {11, "bar_friend", rose, Color::green()},
        {14, "bar_slaughter", moss, Color::red()},
    };
    // Equal to none of the configured or fallback colours, so a label that was wrongly recoloured,
    // or wrongly left alone, is noticed.
    const Color untouched(0.25f, 0.5f, 0.75f, 1);
    // The fallback pass has to come first: once WriteWarning has loaded the settings, nothing in
    // this test takes them out again.
    for (bool configured : {false, true}) {
        if (configured) WriteWarning();
        // Each pass gets its own id range. The four relations use 100 to 103, or 200 to 203, and
        // the NPC after the loop takes the next one, 104 or 204.
        int id = configured ? 200 : 100;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.logicType) + (configured ? " configured" : " fallback"));
            NPCEntity* someone = Npc(id++, MonsterSheet, c.logicType);
            UILabel* label = engine::GameObject::Create("name")->AddComponent<UILabel>();
            label->set_color(untouched);
            EXPECT_EQ(Options()->GetShowPlayerHPSpriteNameAndSetNameColor(someone, label), configured ? c.sprite : "");
            EXPECT_EQ(label->color(), configured ? c.configured : c.fallback);
            // The sprite name is the return value and the colour a side effect, so a null label
            // must still yield the same name.
            EXPECT_EQ(Options()->GetShowPlayerHPSpriteNameAndSetNameColor(someone, nullptr), configured ? c.sprite : "")
                << "no label to colour";
        }
        UILabel* label = engine::GameObject::Create("name")->AddComponent<UILabel>();
        label->set_color(untouched);
        EXPECT_EQ(Options()->GetShowPlayerHPSpriteNameAndSetNameColor(Npc(id, MonsterSheet, 41), label), "");
        EXPECT_EQ(label->color(), untouched) << "no player: the label is left alone";
    }
}

TEST_F(ShortcutOptionManagerTest, ThePanelGoesNearTheTouchWithTheEdgeRules) {
    // The 600 pixels of height match 720 interface units, so one pixel is 1.2 units, and the touch
    // (500, 300) is the origin.
    engine::Screen::SetResolution(1000, 600);
    engine::GameObject* ui = engine::GameObject::Create("ui camera");
    engine::Camera* camera = ui->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    ui->AddComponent<UICamera>();
    testing::FrameStepper frames;
    // The interface camera shows 2 world units of height, 720 interface units.
    struct Case {
        const char* what;
        // Touch in screen pixels; the box size and the expected position below are in interface
        // units.
        float x, y;
        int width, height;
        Vector3 expected;
    } cases[] = {
        {"middle", 500, 300, 200, 100, Vector3(0, 0, 0)},
        {"near the left edge", 20, 300, 200, 100, Vector3(100, 0, 0)},
        {"near the right edge", 980, 300, 200, 100, Vector3(-100, 0, 0)},
        {"near the bottom", 500, 10, 200, 100, Vector3(0, -50, 0)},
        {"near the top", 500, 590, 200, 100, Vector3(0, 50, 0)},
        {"a little off the middle", 600, 350, 200, 100, Vector3(0.2f * 600, 60, 0)},
    };
    // Away from the edges the result is the touch itself: (600, 350) lies 100 and 50 pixels off
    // the middle, which gives (120, 60). Near an edge that axis gives half the box size instead:
    // at x = 20 the touch is 24 units from the edge, less than half the width of 200, and the
    // result is 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Touch touch;
        touch.position = engine::Vector2(c.x, c.y);
        engine::Input::SetTouches({touch});
        // The touch reaches UICamera only when a frame runs. The assertion after it makes sure
        // that Position works from this case's touch and not from the one before.
        frames.Step();
        ASSERT_EQ(UICamera::lastTouchPosition(), engine::Vector2(c.x, c.y));
        const Vector3 at = Options()->Position(c.width, c.height);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
    }
    // Input is shared state, so the last touch would otherwise still be down for whatever runs
    // next.
    engine::Input::SetTouches({});
}

TEST_F(ShortcutOptionManagerTest, ShowingThePopUpSaysSoAtOnce) {
    std::vector<bool> said;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        ShortcutOptionManager::EventPanelShown,
        EventDelegate([&](const ClientEvent& event) { said.push_back(event.GetParameter<bool>(0)); }));
    // No frame is stepped before the check, so the event has to arrive during the call. Comparing
    // the whole vector also proves that it came exactly once, carrying false.
    Options()->ShowPanel();
    EXPECT_EQ(said, std::vector<bool>{false});
}

}  // namespace
}  // namespace zt
