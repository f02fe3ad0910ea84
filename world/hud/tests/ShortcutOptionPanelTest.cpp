/*
 * Runs the shortcut pop-up through the real UI manager, from the manager's hit list to the rows on
 * screen and back through clicks. A test fills the list, opens the pop-up, steps frames until it
 * has started, and then reads its data, size and rows. Taps are sent as click notifications to the
 * row or button object, and their effect is read from the target manager and the panel's
 * visibility. The panel needs frames to appear, build its rows and close, so the steps between the
 * calls are part of each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/skills/TargetManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "resources/update/HotfixManager.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/ShortcutOptionPanelBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/hud/ShortcutOptionItem.h"
#include "world/hud/ShortcutOptionManager.h"
#include "world/hud/UIShortcutOption_panel.h"

namespace zt {
namespace {

using Panel = UIShortcutOption_panel;
using engine::Vector3;
constexpr int UserId = 1;
// Truncated to 50 when the pop-up is sized.
constexpr float CellHeight = 50.5f;

void Touch(float x, float y) {
    engine::Touch touch;
    touch.position = engine::Vector2(x, y);
    engine::Input::SetTouches({touch});
}

// The player and five players around, and the pop-up's prefab on a
// 1000 × 600 screen.
class ShortcutOptionPanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // The widget and game scripts are registered before the prefab is built, since the prefab
        // is made of components from both.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        engine::Screen::SetResolution(1000, 600);
        entities->AddEntity(0, 0, testing::UserRecord(UserId, 7, 60, 60));
        // Players 101 to 105 stand at x = 1 to 5 and are named p101 to p105, so a row's text tells
        // which character it shows.
        for (int id = 101; id <= 105; ++id) {
            pb::PBEntity record = testing::EntityRecord(id, 1, static_cast<float>(id - 100), 0);
            record.mutable_player_main_data()->set_name(std::string("p").append(std::to_string(id)));
            ASSERT_NE(entities->AddEntity(0, 1, record), nullptr) << id;
        }
        // The panel's entry and prefab have to be in place before InitManager, which starts the
        // manager that later opens the panel by name.
        panels.Panel(Panel::PanelName, 1);
        panels.Prefab(Panel::PanelName, *testing::ShortcutOptionPanelPrefab(CellHeight));
        panels.InitManager();
    }
    // Input is static and outlives the fixture, so a touch left down would reach the next test.
    void TearDown() override { engine::Input::SetTouches({}); }
    static ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
    static ShortcutOptionManager* Options() { return Singleton<ShortcutOptionManager>::GetInstance(); }

    void Hit(int count) {
        // Starts from an empty list and adds in id order, the order in which the rows are
        // expected. A count of 0 leaves it empty; 5 is the highest count with players behind it.
        Options()->ClearList();
        for (int id = 101; id < 101 + count; ++id) Options()->AddList(entities->GetEntity<CharacterEntity>(id));
    }
    // Returns null if the pop-up has not started within 30 frames, so callers assert the result
    // before using it.
    Panel* Open() {
        Options()->ShowPanel();
        frames.StepUntil([&] { return Shown() != nullptr; }, 30);
        return Shown();
    }
    // Goes through the button's click like a user would, then waits up to 30 frames; whether the
    // panel really closed is left to the caller to check.
    void Close(Panel* panel) {
        UICamera::Notify(ObjectCommon::GetChild(panel->gameObject(), Panel::CloseButtonPath), "OnClick");
        frames.StepUntil([&] { return !UI()->IsPanelVisible(Panel::PanelName); }, 30);
    }
    Panel* Shown() const {
        // The cast gives null as long as no such panel exists. Being visible is not enough,
        // because the contents are ready only once the panel has started.
        auto* panel = dynamic_cast<Panel*>(UI()->GetPanel(Panel::PanelName));
        return panel && UI()->IsPanelVisible(Panel::PanelName) && panel->isStarted() ? panel : nullptr;
    }
    // Skips empty slots and inactive rows, so a row kept from a longer list does not count as
    // shown.
    static std::vector<std::string> RowNames(Panel* panel) {
        std::vector<std::string> names;
        for (ShortcutOptionItem* row : panel->get_optionListView()->GetInstanceList<ShortcutOptionItem>())
            if (row && row->gameObject()->activeSelf()) names.push_back(row->get_nameLabel()->text());
        return names;
    }

    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
};

TEST_F(ShortcutOptionPanelTest, EachShowListsAtMostThreeHitsAndSizesTheBackgroundByTheRows) {
    struct Case {
        int hits;
        std::vector<std::string> names;
        int height;
    };
    // Height is the row count times the truncated cell height plus 72: three rows give 222.
    // Truncating the sum instead would turn 3 × 50.5 into 151 and give 223, which is why the cell
    // height has a fraction. The longest list comes first, so the later cases also show that old
    // rows go away.
    const Case cases[] = {
        {5, {"p101", "p102", "p103"}, 3 * 50 + 72},
        {0, {}, 72},
        {2, {"p101", "p102"}, 2 * 50 + 72},
    };
    Touch(500, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hits);
        Hit(c.hits);
        Panel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->get_optionBody()->activeSelf());
        // The limit of three applies to the data handed to the list, not just to the rows that fit
        // on screen.
        EXPECT_EQ(panel->get_optionListView()->datas().size(), c.names.size());
        EXPECT_EQ(panel->get_optionBackground()->height(), c.height);
        // The position depends on the box height, so it must be computed from the height of this
        // show and not from that of the one before.
        EXPECT_EQ(panel->get_optionBody()->transform()->localPosition(), Options()->Position(Panel::BoxWidth, c.height));
        // The data and sizes are set when the panel has started, but the row labels are read only
        // after one more frame.
        frames.Step();
        EXPECT_EQ(RowNames(panel), c.names);
        Close(panel);
        EXPECT_FALSE(UI()->IsPanelVisible(Panel::PanelName)) << "the close button hides the pop-up";
    }
}

TEST_F(ShortcutOptionPanelTest, ARowTapTargetsItsCharacterAndClosesThePopUp) {
    Hit(3);
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    frames.Step();
    auto rows = panel->get_optionListView()->GetInstanceList<ShortcutOptionItem>();
    ASSERT_GE(rows.size(), 2u);
    ASSERT_NE(rows[1], nullptr);
    // Confirms that the second row belongs to the second hit, so the target checked below can only
    // come from the tapped row.
    ASSERT_EQ(rows[1]->get_entityId(), 102);
    UICamera::Notify(rows[1]->gameObject(), "OnClick");
    EXPECT_EQ(Singleton<TargetManager>::GetInstance()->GetTargetID(), 102);
    EXPECT_TRUE(frames.StepUntil([&] { return !UI()->IsPanelVisible(Panel::PanelName); }, 30));
}

// A task NPC's row is handled as if it alone was tapped (which targets it
// here: it has nothing to talk about); a monster's row only closes.
TEST_F(ShortcutOptionPanelTest, ARowTapHandlesATaskNpcAndTargetsNoOneElseButPlayers) {
    testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet("ConfCharacterSheet");
    for (auto [id, creature] : {std::pair{801, 1}, {814, 14}})
        sheets.Row(id, "ConfCharacterSheet", testing::RowMessage().Int32(1, id).Int32(24, creature).bytes());
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    // The fixture loads no character sheet, so these rows are written and loaded here, before the
    // two NPCs that refer to them are added.
    XmlSheetConfigManager::GetInstance()->Init();
    auto* npc = dynamic_cast<NPCEntity*>(entities->AddEntity(0, 2, testing::EntityRecord(201, 2, 2, 2, 801)));
    auto* monster = dynamic_cast<NPCEntity*>(entities->AddEntity(0, 2, testing::EntityRecord(202, 2, 3, 3, 814)));
    ASSERT_TRUE(npc && monster);
    npc->logicType = 34;
    monster->logicType = 41;
    // Rows follow the order of AddList: 0 is the NPC and 1 the monster. The monster goes first
    // because its tap must leave the target at 0; after the NPC's tap the target would already be
    // 201.
    struct Case {
        int row;
        int target;
    } cases[] = {{1, 0}, {0, 201}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The list is filled anew for each case, so both taps start from the same two hits.
        Options()->ClearList();
        Options()->AddList(npc);
        Options()->AddList(monster);
        Panel* panel = Open();
        ASSERT_NE(panel, nullptr);
        frames.Step();
        auto rows = panel->get_optionListView()->GetInstanceList<ShortcutOptionItem>();
        ASSERT_GT(rows.size(), static_cast<std::size_t>(c.row));
        UICamera::Notify(rows[static_cast<std::size_t>(c.row)]->gameObject(), "OnClick");
        EXPECT_EQ(Singleton<TargetManager>::GetInstance()->GetTargetID(), c.target);
        // The pop-up has to close after either tap, whether or not it set a target. This also
        // leaves it hidden for the next case to open.
        EXPECT_TRUE(frames.StepUntil([&] { return !UI()->IsPanelVisible(Panel::PanelName); }, 30));
    }
}

}  // namespace
}  // namespace zt
