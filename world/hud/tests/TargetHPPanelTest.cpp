/*
 * Tests the target panel: which view it shows for the kind of target, how its health bars follow
 * the target, and how its list of nearby enemies is filled, sorted, limited and refreshed. The
 * fixture sets up the sheets, the user, a peaceful target and the panel's prefab, and selects the
 * target before any panel opens. Tests add characters around that target, open the panel, and
 * drive it with clicks and events. After a change of target they raise the panel's event with type
 * 1 to have the views chosen again, while bars and row contents need a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/skills/TargetManager.h"
#include "core/ClientEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "testing/FrameStepper.h"
#include "testing/TargetHPPanelBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIProgressBarEx.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/hud/SelectPlayersTagItem.h"
#include "world/hud/UITargetHPPanel.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {
namespace {

using Panel = UITargetHPPanel;
using engine::Vector3;
// Monster and Tower are ids of sheet rows, while UserId and TargetId are ids of entities.
constexpr int UserId = 1, TargetId = 100, Monster = 601, Tower = 602;
const Vector3 TargetAt(10, 0, 10);

// The player far off, its target (a peaceful player, so never listed as an
// enemy itself) at (10, 0, 10), and the target panel's prefab.
class TargetHPPanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        // Both rows have the same fields 24 and 31. Tower adds field 19 with the value 3 inside
        // message 102, which a test below expects as the bar count of the row.
        testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        sheets.IdSheet("ConfCharacterSheet")
            .Row(Monster, "ConfCharacterSheet",
                 testing::RowMessage().Int32(1, Monster).Int32(24, 14).Bool(31, true).bytes())
            .Row(Tower, "ConfCharacterSheet",
                 testing::RowMessage().Int32(1, Tower).Int32(24, 14).Bool(31, true)
                     .Message(102, testing::RowMessage().Int32(19, 3))
                     .bytes());
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        XmlSheetConfigManager::GetInstance()->Init();
        // Players are judged by their fight modes here, not by the map.
        Singleton<ZtSceneManager>::GetInstance()->set_MapRelation(pb::RELATION_NONE);
        // The user stands at (60, 60), about 70 units from the target. Characters a few units from
        // the target can therefore be listed only if the range is measured from the target.
        entities->AddEntity(0, 0, testing::UserRecord(UserId, 7, 60, 60));
        pb::PBEntity target = testing::EntityRecord(TargetId, 1, TargetAt.x, TargetAt.z);
        target.mutable_player_main_data()->set_name("Target");
        target.mutable_player_main_data()->set_role_id(4242);
        entities->AddEntity(0, 1, target);
        // Entry and prefab are given to the fixture before InitManager, so the manager can open
        // the panel by name.
        panels.Panel(Panel::PanelName, 1);
        panels.Prefab(Panel::PanelName, *testing::TargetHPPanelPrefab());
        panels.InitManager();
        // Comes last because the target entity has to exist by then, and before Open, so the panel
        // starts with a target to show.
        Targets()->SetTargetForUserEntity(TargetId);
    }
    static TargetManager* Targets() { return Singleton<TargetManager>::GetInstance(); }
    static ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

    // Gives null if the panel is not visible and started after 30 frames; callers assert this
    // before they go on.
    Panel* Open() {
        UI()->ShowPanel(Panel::PanelName, true);
        frames.StepUntil([&] { return Shown() != nullptr; }, 30);
        return Shown();
    }
    Panel* Shown() const {
        auto* panel = dynamic_cast<Panel*>(UI()->GetPanel(Panel::PanelName));
        return panel && UI()->IsPanelVisible(Panel::PanelName) && panel->isStarted() ? panel : nullptr;
    }
    // An enemy (in kill mode) `dx` east of the target.
    void Enemy(int id, int type, float dx, int logic = 0, int sheet = 0) {
        // Kill mode is the only difference from Character, so a character added without it serves
        // as the counterexample that must not be listed.
        Character(id, type, dx, logic, sheet);
        entities->GetEntity<CharacterEntity>(id)->set_FightMode(pb::FIGHT_MODE_KILL);
    }
    void Character(int id, int type, float dx, int logic = 0, int sheet = 0) {
        // NPCs given no sheet fall back to the Monster row; players keep 0.
        if (!sheet && type == 2) sheet = Monster;
        pb::PBEntity record = testing::EntityRecord(id, type, TargetAt.x + dx, TargetAt.z, sheet);
        // Every character starts with 800 of 1000 health, hence the 0.8 expected of the bars.
        for (auto [kind, value] : {std::pair{pb::EVIEW_DATA_MAX_HP, 1000}, std::pair{pb::EVIEW_DATA_CUR_HP, 800}}) {
            auto* view = record.add_view_data();
            view->set_data_type(kind);
            view->set_data_value(value);
        }
        if (type == 1) record.mutable_player_main_data()->set_name(std::string("p").append(std::to_string(id)));
        ASSERT_NE(entities->AddEntity(0, type, record), nullptr) << id;
        // The logic type exists only on NPCs, so a value other than 0 may be passed only with type
        // 2.
        if (logic) dynamic_cast<NPCEntity*>(entities->GetEntity(id))->logicType = logic;
        // A player ends up with two different names, such as p102 in its record and n102 on the
        // entity, so a test can tell which of the two a row shows.
        entities->GetEntity(id)->entityName = std::string("n").append(std::to_string(id));
    }
    // Reads the list's data instead of its row objects, so it is right immediately after a toggle,
    // with no frame in between. A row without an entity shows up as 0.
    static std::vector<int> Listed(Panel* panel) {
        std::vector<int> ids;
        for (const runtime::Box& data : panel->get_targetListView()->datas())
            if (const auto* row = data.Get<SelectPlayersTagData>()) ids.push_back(row->entity ? row->entity->get_entityId() : 0);
        return ids;
    }
    // Clicks the object at the path, so the panel's own click handling runs. The views have
    // separate toggles; the default path is the one used while the player view is shown.
    static void Toggle(Panel* panel, const char* path = Panel::ListTogglePath) {
        UICamera::Notify(ObjectCommon::GetChild(panel->gameObject(), path), "OnClick");
    }
    // The event is handled during the call: tests check the views right after it without stepping
    // a frame.
    static void Raise(int type) { ClientEventManager::GetInstance()->PushEvent(Panel::ShortcutOptionEvent, true, 0.0f, type); }

    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
};

TEST_F(TargetHPPanelTest, TheEnemyListPutsBossesThenBuildingsThenPlayersWithinFiveUnits) {
    // Added out of order on purpose: 101 at 1.0 comes before 102 at 0.5, and kinds are mixed, so
    // the expected list cannot come from the order of adding.
    Enemy(101, 1, 1.0f);
    Enemy(201, 2, 1.5f, 80);   // building
    Enemy(301, 2, 2.0f, 52);   // boss
    Enemy(102, 1, 0.5f);
    Enemy(302, 2, 3.0f, 54);
    Enemy(202, 2, 4.9f, 84);
    Enemy(401, 2, 2.5f, 41);   // a plain monster has no view
    Enemy(103, 1, 5.5f);       // beyond the range
    Enemy(303, 2, 6.0f, 53);
    Character(104, 1, 0.8f);   // not hostile
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->get_showTargetList());
    EXPECT_FALSE(panel->get_targetListRoot()->activeSelf());
    Toggle(panel);
    ASSERT_TRUE(panel->get_showTargetList());
    EXPECT_TRUE(panel->get_targetListRoot()->activeSelf());
    // Kind outranks distance: 102 is the nearest of all at 0.5 but comes fifth, after bosses 301
    // (2.0) and 302 (3.0) and buildings 201 (1.5) and 202 (4.9). Of the rest, 103 and 303 are too
    // far, 401 has no view and 104 is not hostile.
    EXPECT_EQ(Listed(panel), (std::vector<int>{301, 302, 201, 202, 102, 101})) << "each group nearest first";
    EXPECT_FALSE(panel->get_emptyListHint()->activeSelf());
    EXPECT_EQ(panel->get_targetListRoot()->transform()->position(),
              ObjectCommon::GetChild(panel->gameObject(), Panel::PlayerListAnchorPath)->transform()->position())
        << "beside the player view";

    // The data is there at once, but the row objects and their labels are read after a frame.
    frames.Step();
    auto rows = panel->get_targetListView()->GetInstanceList<SelectPlayersTagItem>();
    ASSERT_FALSE(rows.empty());
    ASSERT_NE(rows[0], nullptr);
    EXPECT_EQ(rows[0]->get_nameLabel()->text(), "n301");
    UICamera::Notify(rows[0]->gameObject(), "OnClick");
    EXPECT_EQ(Targets()->GetTargetID(), 301) << "a row picks its character as the target";
    // Picking the row changes the target; the event then makes the panel swap the player view for
    // the boss view.
    Raise(1);
    EXPECT_TRUE(panel->get_bossView()->activeSelf());
    EXPECT_FALSE(panel->get_playerView()->activeSelf());

    // The boss view is the active one now, so its own toggle is clicked. The list opened from the
    // player view must close from here as well.
    Toggle(panel, Panel::BossListTogglePath);
    EXPECT_FALSE(panel->get_showTargetList()) << "every view's toggle closes it too";
    EXPECT_FALSE(panel->get_targetListRoot()->activeSelf());
}

// A building's row stacks its bars as its sheet says, a player's row shows
// the player bar and the name of its record; each row marks the target.
TEST_F(TargetHPPanelTest, EachRowShowsTheBarOfItsKindAndMarksTheTarget) {
    // The building uses the Tower row for its bar count. It comes first in the list although the
    // player is nearer, so rows[0] is the building.
    Enemy(201, 2, 1.0f, 80, Tower);
    Enemy(102, 1, 0.5f);
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Toggle(panel);
    frames.Step();
    auto rows = panel->get_targetListView()->GetInstanceList<SelectPlayersTagItem>();
    // Fixes the order of the data first, because the cases below pair rows by index with these
    // characters.
    ASSERT_EQ(Listed(panel), (std::vector<int>{201, 102}));
    ASSERT_GE(rows.size(), 2u);
    struct Case {
        SelectPlayersTagItem* row;
        // The building shows its entity name, n201, while the player shows the name from its
        // record, p102, and not n102.
        const char* name;
        bool stacked;
    } cases[] = {{rows[0], "n201", true}, {rows[1], "p102", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.row, nullptr);
        engine::GameObject* row = c.row->gameObject();
        engine::GameObject* stacked = ObjectCommon::GetChild(row, SelectPlayersTagItem::BossHpPath);
        engine::GameObject* player = ObjectCommon::GetChild(row, SelectPlayersTagItem::PlayerHpPath);
        EXPECT_EQ(c.row->get_nameLabel()->text(), c.name);
        EXPECT_EQ(stacked->activeSelf(), c.stacked);
        EXPECT_EQ(player->activeSelf(), !c.stacked);
        if (c.stacked) {
            EXPECT_EQ(stacked->GetComponent<UIProgressBarEx>()->count(), 3) << "the sheet's bar count";
            // The value is the share of the whole health, 800 / 1000, however many bars it is
            // spread over.
            EXPECT_FLOAT_EQ(stacked->GetComponent<UIProgressBarEx>()->value(), 0.8f);
        } else {
            EXPECT_FLOAT_EQ(player->GetComponent<UIProgressBar>()->value(), 0.8f);
        }
        // The current target is still 100, which is not in the list, so no row may be marked yet.
        EXPECT_FALSE(ObjectCommon::GetChild(row, SelectPlayersTagItem::SelectedPath)->activeSelf());
        EXPECT_TRUE(ObjectCommon::GetChild(row, SelectPlayersTagItem::UnselectedPath)->activeSelf());
    }
    Targets()->SetTargetForUserEntity(102);
    // The row is told to compare itself with the new target; the test relies on this call, not on
    // a frame or a refresh of the list.
    rows[1]->UpdateSelectState();
    EXPECT_TRUE(ObjectCommon::GetChild(rows[1]->gameObject(), SelectPlayersTagItem::SelectedPath)->activeSelf());
    EXPECT_FALSE(ObjectCommon::GetChild(rows[1]->gameObject(), SelectPlayersTagItem::UnselectedPath)->activeSelf());
}

TEST_F(TargetHPPanelTest, WithoutWarningSettingsTheListShowsAtMostTwentyRows) {
    // The distances run from 0.1 to 3.85, all within five units, so only the row limit can shorten
    // the list. They grow with the id, so the 20 nearest are 500 to 519.
    for (int i = 0; i < 26; ++i) Enemy(500 + i, 1, 0.1f + 0.15f * static_cast<float>(i));
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Toggle(panel);
    const std::vector<int> listed = Listed(panel);
    ASSERT_EQ(listed.size(), 20u);
    EXPECT_EQ(listed.front(), 500);
    EXPECT_EQ(listed.back(), 519);
}

TEST_F(TargetHPPanelTest, TheOpenListRefreshesEveryFiveSecondsAndTheEmptyHintFollowsIt) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Toggle(panel);
    EXPECT_TRUE(Listed(panel).empty());
    EXPECT_TRUE(panel->get_emptyListHint()->activeSelf());
    // Added after the list was opened and filled, so it can appear only through a later refresh.
    Enemy(101, 1, 1.0f);
    // Stops a little short of the five seconds. The 12 frames after it then have to bring the
    // refresh, which pins the interval from both sides.
    frames.Run(4.8f);
    EXPECT_TRUE(Listed(panel).empty()) << "not before five seconds";
    ASSERT_TRUE(frames.StepUntil([&] { return !Listed(panel).empty(); }, 12));
    EXPECT_EQ(Listed(panel), std::vector<int>{101});
    EXPECT_FALSE(panel->get_emptyListHint()->activeSelf());
}

TEST_F(TargetHPPanelTest, EachTargetKindGetsItsViewAndType3HidesThemAllWithTheList) {
    // These stay peaceful, since the views depend on the selected target and not on hostility.
    Character(301, 2, 1.0f, 52);
    Character(302, 2, 1.0f, 51);
    Character(303, 2, 1.0f, 53);
    Character(201, 2, 1.0f, 80);
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->get_playerView()->activeSelf());
    EXPECT_FALSE(panel->get_bossView()->activeSelf());

    // The order matters: the rank sprite is left as it was unless a target sets it. 301 sets
    // rank1, 302 keeps it, 303 sets rank2, and the building and player leave that in place. With
    // 302 after 303 the expected sprite would be rank2.
    const struct {
        int target;
        bool boss, building, player;
        const char* rank;
    } cases[] = {{301, true, false, false, "target_boss_rank1"},
                 {302, true, false, false, "target_boss_rank1"},  // 51 keeps the sprite shown before
                 {303, true, false, false, "target_boss_rank2"},
                 {201, false, true, false, "target_boss_rank2"},
                 {TargetId, false, false, true, "target_boss_rank2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        Targets()->SetTargetForUserEntity(c.target);
        Raise(1);
        EXPECT_EQ(panel->get_bossView()->activeSelf(), c.boss);
        EXPECT_EQ(panel->get_buildingView()->activeSelf(), c.building);
        EXPECT_EQ(panel->get_playerView()->activeSelf(), c.player);
        EXPECT_EQ(panel->get_bossRankSprite()->spriteName(), c.rank);
        if (c.boss) {
            EXPECT_EQ(panel->get_bossNameLabel()->text(), std::string("n").append(std::to_string(c.target)));
        }
    }

    // The last case left the player as the target, so the default toggle belongs to the view that
    // is showing.
    Toggle(panel);
    ASSERT_TRUE(panel->get_targetListRoot()->activeSelf());
    // Type 3 hides the views although a target is still selected, and it closes the list instead
    // of leaving it open on its own.
    Raise(3);
    EXPECT_FALSE(panel->get_playerView()->activeSelf());
    EXPECT_FALSE(panel->get_bossView()->activeSelf());
    EXPECT_FALSE(panel->get_buildingView()->activeSelf());
    EXPECT_FALSE(panel->get_targetListRoot()->activeSelf());
    EXPECT_FALSE(panel->get_showTargetList());

    // All views are already hidden here. With a target, type 1 would bring the player view back,
    // so this shows that target 0 keeps it hidden.
    Targets()->SetTargetForUserEntity(0);
    Raise(1);
    EXPECT_FALSE(panel->get_playerView()->activeSelf()) << "no target hides every view";
}

TEST_F(TargetHPPanelTest, TheBossBarFollowsTheTargetsHealth) {
    Character(301, 2, 1.0f, 52);
    // Selected before the panel opens, so the boss view has to be chosen on opening, without an
    // event.
    Targets()->SetTargetForUserEntity(301);
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->get_bossView()->activeSelf());
    EXPECT_FLOAT_EQ(panel->get_bossHpBar()->value(), 0.8f);
    // Takes 300 from 800, which leaves 500 of 1000 and a bar at 0.5. No event is raised, so one
    // frame alone has to carry the change to the bar.
    entities->GetEntity<CharacterEntity>(301)->get_Attributes()->ReduceHp(300);
    frames.Step();
    EXPECT_FLOAT_EQ(panel->get_bossHpBar()->value(), 0.5f);
}

}  // namespace
}  // namespace zt
