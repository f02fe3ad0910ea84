/*
 * Builds a small attribute page by hand and checks the list that fills it with copies of a cell, a
 * grid and a line template. SetUp installs the texts, the player entity and the templates. A test
 * then turns lists of keys into a configuration with Groups, passes it with the player to Init,
 * and reads the results back through the list's grids and their cells. The configuration goes in
 * by pointer, so each test keeps it in a local variable for as long as the list works with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfItemDigit.h"
#include "features/growth/attributes/CAttributeGrid.h"
#include "features/growth/attributes/CAttributeGridList.h"
#include "features/growth/attributes/CAttributeInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "protocol/records/entity.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/FrameStepper.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The attribute stack: cells laid out by pair rules, grids and separators
// stacked by their heights, values from the player's properties, and the
// press tip of a cell.
namespace zt {
namespace {

// A, B and C name one property each and take half a row. C has no static text installed, so the
// tests that use it check layout and not its name.
constexpr const char* A = "PROPERTY_MAX_HP";
constexpr const char* B = "PROPERTY_PHYSICAL_DEFENCE";
constexpr const char* C = "PROPERTY_MAGIC_DEFENCE";
// Two alternatives in one key, split at the bar: attack type 0 picks the first, 1 the second. Such
// a cell fills a whole row.
constexpr const char* P = "PROPERTY_PHYSICAL_ATTACK|PROPERTY_MAGIC_ATTACK";

// The first value is the tip for a plain key or for the first alternative of a pair; the second
// value is the tip for the second alternative.
ConfPackPropInfo Entry(const std::string& key) {
    ConfPackPropInfo entry;
    entry.set_prop_id(key);
    entry.set__value(key == P ? "attack tip" : key + " tip");
    if (key == P) {
        entry.set__value1("spell tip");
        // The postfixes complete the chosen alternative into two property names:
        // PROPERTY_MAGIC_ATTACK gives the _MIN and _MAX properties, 30 and 45 here, shown as
        // "30-45".
        entry.set_postfix0("_MIN");
        entry.set_postfix1("_MAX");
    }
    return entry;
}

// Keeps the order of the lists, and an empty list still adds a group without parts, which is how
// the tests get a group that must build no grid.
ConfPackPropAttributes Groups(const std::vector<std::vector<std::string>>& groups) {
    ConfPackPropAttributes configuration;
    for (const auto& keys : groups) {
        ConfPackPropAttribute& group = configuration.mutable_prop_attributes()->emplace_back();
        for (const std::string& key : keys) group.mutable_prop_parts()->push_back(Entry(key));
    }
    return configuration;
}

class AttributeGridTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // The first argument is the text group: property names are in 1, the label of a special
        // key in 2 and the occupation's display name in 9.
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        strings->AddStaticString(1, A, "HP");
        strings->AddStaticString(1, B, "Defence");
        strings->AddStaticString(1, "PROPERTY_PHYSICAL_ATTACK", "Attack");
        strings->AddStaticString(1, "PROPERTY_MAGIC_ATTACK", "Spell");
        strings->AddStaticString(2, "ePackAttributeType_Occupation", "Class");
        strings->AddStaticString(9, "OCCUPATION_WUSHENG", "Warrior");

        pb::PBEntity record;
        record.set_entity_id(1);
        // Calling the mutable accessor is enough to make the position present in the message, even
        // with its fields at their defaults.
        record.mutable_position();
        record.mutable_player_main_data()->set_occupation(pb::OCCUPATION_WUSHENG);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
        user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        ASSERT_TRUE(user);
        Set(pb::PROPERTY_MAX_HP, 500);
        Set(pb::PROPERTY_PHYSICAL_DEFENCE, 40);
        Set(pb::PROPERTY_PHYSICAL_ATTACK_MIN, 10);
        Set(pb::PROPERTY_PHYSICAL_ATTACK_MAX, 20);
        Set(pb::PROPERTY_MAGIC_ATTACK_MIN, 30);
        Set(pb::PROPERTY_MAGIC_ATTACK_MAX, 45);

        // panel > scroll > list > grids: the cells hand the tip to the panel.
        root = engine::GameObject::Create("Tab");
        panel = testing::EnsureChild(root, "Panel");
        engine::GameObject* scroll = testing::EnsureChild(panel, "Scroll");
        list = testing::EnsureChild(scroll, "List")->AddComponent<CAttributeGridList>();
        tip = testing::EnsureChild(panel, "Tip");
        tipLabel = tip->AddComponent<UILabel>();
        // Hidden from the start, so a visible tip in the press test can come only from the press.
        tip->SetActive(false);

        engine::GameObject* cellTemplate = testing::EnsureChild(root, "Templates/Cell");
        testing::EnsureChild(cellTemplate, CAttributeInfo::NamePath)->AddComponent<UILabel>();
        testing::EnsureChild(cellTemplate, CAttributeInfo::ValuePath)->AddComponent<UILabel>();
        testing::EnsureChild(cellTemplate, CAttributeInfo::PressPath);
        auto* cell = cellTemplate->AddComponent<CAttributeInfo>();
        // Set on the template, so that the cells copied from it share this one tip and its label
        // instead of having their own.
        cell->tipsObject = tip;
        cell->tipsLabel = tipLabel;
        cell->tipsHome = panel->transform();
        engine::GameObject* gridTemplate = testing::EnsureChild(root, "Templates/Grid");
        testing::EnsureChild(gridTemplate, CAttributeGrid::LeftPath);
        testing::EnsureChild(gridTemplate, CAttributeGrid::RightPath);
        auto* grid = gridTemplate->AddComponent<CAttributeGrid>();
        grid->infoPrefab = cell;
        testing::EnsureChild(root, "Templates")->SetActive(false);
        list->gridPrefab = grid;
        list->linePrefab = testing::EnsureChild(scroll, "Line");
    }

    // Changes the entity's property. A test whose cells are already built calls Flush afterwards
    // to bring the new number into them.
    void Set(pb::PBEntityProp type, int value) {
        pb::PBEntityPropInfo info;
        info.set_type(type);
        info.set_state(value);
        user->get_Attributes()->get_PropertyMgr()->UpdatePropertyValue(info, false);
    }
    static std::string Name(const CAttributeInfo* cell) { return cell->nameLabel->text(); }
    static std::string Value(const CAttributeInfo* cell) { return cell->valueLabel->text(); }
    // Uses at() on both lists, so a wrong index throws and fails the test instead of reading past
    // the end. The cell index follows the key order, not the place on the page.
    CAttributeInfo* Cell(std::size_t grid, std::size_t cell) const {
        return list->AttributeGridList.at(grid)->AttributeInfoList.at(cell).get();
    }

    testing::FrameStepper frames;
    UserEntity* user = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* tip = nullptr;
    UILabel* tipLabel = nullptr;
    CAttributeGridList* list = nullptr;
};

TEST_F(AttributeGridTest, GroupsStackAsGridsWithCellsByPairRulesAndLinesBetweenGroups) {
    const ConfPackPropAttributes configuration = Groups({{A, B, C}, {P, A, B}, {}, {A, P}});
    list->Init(&configuration, user);
    ASSERT_EQ(list->AttributeGridList.size(), 3u) << "the empty group builds no grid";

    struct CellCase {
        bool right;
        float y;
    };
    struct GridCase {
        float y;
        // Counts the additional half row of a pair cell: P, A, B holds three cells plus one extra
        // and is sized like four.
        int extraCells;
        float height;
        // True means the right column. In the second grid P takes the first row alone, which
        // pushes A and B down to -33; in the third, P cannot share the row with A and starts a new
        // one on the left.
        std::vector<CellCase> cells;
    };
    // Grid heights 66, 99, 66; half a gap after each grid and after each line.
    const std::vector<GridCase> cases = {
        {0, 0, 66, {{false, 0}, {true, 0}, {false, -33}}},
        {-99, 1, 99, {{false, 0}, {false, -33}, {true, -33}}},
        {-231, 1, 66, {{false, 0}, {false, -33}}},
    };
    for (std::size_t g = 0; g < cases.size(); ++g) {
        const CAttributeGrid* grid = list->AttributeGridList[g].get();
        // Traced with a gap of 33: the first grid ends at -66, its line sits 16.5 lower at -82.5,
        // and the next grid another 16.5 lower at -99. That grid is 99 high, so the line after it
        // is at -99 - 99 - 16.5 = -214.5 and the third grid at -231.
        EXPECT_FLOAT_EQ(grid->transform()->localPosition().y, cases[g].y) << g;
        EXPECT_EQ(grid->extraCells, cases[g].extraCells) << g;
        EXPECT_FLOAT_EQ(grid->GetHeight(), cases[g].height) << g;
        ASSERT_EQ(grid->AttributeInfoList.size(), cases[g].cells.size()) << g;
        for (std::size_t c = 0; c < cases[g].cells.size(); ++c) {
            const engine::Transform* cell = grid->AttributeInfoList[c]->transform();
            const engine::GameObject* column = cases[g].cells[c].right ? grid->rightColumn.get() : grid->leftColumn.get();
            EXPECT_EQ(cell->parent(), column->transform()) << g << "/" << c;
            EXPECT_FLOAT_EQ(cell->localPosition().y, cases[g].cells[c].y) << g << "/" << c;
        }
    }
    // After the first two groups only: none for the empty group, none after the last.
    ASSERT_EQ(list->Lines.size(), 2u);
    EXPECT_FLOAT_EQ(list->Lines[0]->transform()->localPosition().y, -82.5f);
    EXPECT_FLOAT_EQ(list->Lines[1]->transform()->localPosition().y, -214.5f);
}

// Rows are (cells + extra cells + 1) / 2 rounded up, at 33 each. Three cells give 4 / 2 = 2 rows,
// or 66; one pair counts as two, so 3 / 2 rounds up to 2 rows, also 66.
TEST_F(AttributeGridTest, RowCountRoundsTheCellsPlusOneHalvedUp) {
    struct Case {
        std::vector<std::string> keys;
        float height;
    };
    // Four plain cells need two rows but are given three.
    const std::vector<Case> cases = {{{A}, 33}, {{A, B}, 66}, {{A, B, C}, 66}, {{A, B, C, A}, 99}, {{P}, 66}};
    for (const Case& c : cases) {
        const ConfPackPropAttributes configuration = Groups({c.keys});
        list->Init(&configuration, user);
        ASSERT_EQ(list->AttributeGridList.size(), 1u);
        EXPECT_FLOAT_EQ(list->AttributeGridList[0]->GetHeight(), c.height) << c.keys.size();
        // Empties the list so that the size of 1 in the next round counts just that round's grid.
        list->Clear();
    }
}

TEST_F(AttributeGridTest, CellsShowPropertyValuesPairsByAttackTypeAndSpecialKeys) {
    const ConfPackPropAttributes configuration = Groups({{A, P, "ePackAttributeType_Occupation", "NOT_A_KEY"}});
    struct Case {
        int attackType;
        std::string pairName, pairValue, pairTip;
    };
    const std::vector<Case> cases = {
        {0, "Attack", "10-20", "attack tip"},
        {1, "Spell", "30-45", "spell tip"},
        // No alternative for it: the raw key, nothing else.
        {2, P, "", ""},
        {-1, P, "", ""},
    };
    for (const Case& c : cases) {
        // Set before Init, because the alternative of the pair key is chosen while the cells are
        // filled.
        user->set_AttackType(c.attackType);
        list->Init(&configuration, user);
        EXPECT_EQ(Name(Cell(0, 0)), "HP");
        EXPECT_EQ(Value(Cell(0, 0)), "500");
        EXPECT_EQ(Cell(0, 0)->tipsText, std::string(A) + " tip");
        EXPECT_EQ(Name(Cell(0, 1)), c.pairName) << c.attackType;
        EXPECT_EQ(Value(Cell(0, 1)), c.pairValue) << c.attackType;
        EXPECT_EQ(Cell(0, 1)->tipsText, c.pairTip) << c.attackType;
        EXPECT_EQ(Name(Cell(0, 2)), "Class");
        EXPECT_EQ(Value(Cell(0, 2)), "Warrior");
        EXPECT_EQ(Value(Cell(0, 3)), "0") << "a key that names no property";
        list->Clear();
    }
}

// The empty group in the middle shifts the numbering: grid 1 belongs to group 2. A refresh that
// matched grids and groups by plain index would look for the second grid's values in the empty
// group.
TEST_F(AttributeGridTest, RefreshFillsEachGridFromTheGroupItWasBuiltFrom) {
    const ConfPackPropAttributes configuration = Groups({{A}, {}, {B, A}});
    list->Init(&configuration, user);
    ASSERT_EQ(list->AttributeGridList.size(), 2u);
    Set(pb::PROPERTY_MAX_HP, 800);
    Set(pb::PROPERTY_PHYSICAL_DEFENCE, 90);
    list->Flush(&configuration, user);
    EXPECT_EQ(Value(Cell(0, 0)), "800");
    EXPECT_EQ(Name(Cell(1, 0)), "Defence");
    EXPECT_EQ(Value(Cell(1, 0)), "90");
    EXPECT_EQ(Value(Cell(1, 1)), "800");
}

TEST_F(AttributeGridTest, PressShowsTheTipAtTheCellAndDragHidesIt) {
    const ConfPackPropAttributes configuration = Groups({{A, B}});
    list->Init(&configuration, user);
    CAttributeInfo* cell = Cell(0, 1);
    // The listener sits on the press target, a child of the cell, and is driven directly here in
    // place of real touch input.
    UIEventListener* listener = cell->pressTarget->GetComponent<UIEventListener>();
    ASSERT_TRUE(listener);
    listener->OnPress(true);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_EQ(tipLabel->text(), std::string(B) + " tip");
    EXPECT_EQ(tip->transform()->parent(), panel->transform()) << "the tip stays home";
    // World positions are compared because the tip and the press target have different parents, so
    // their local positions would not match.
    const engine::Vector3 at = tip->transform()->position(), target = cell->pressTarget->transform()->position();
    EXPECT_FLOAT_EQ(at.x, target.x);
    EXPECT_FLOAT_EQ(at.y, target.y);
    // A drag ends the tip even though the press has not been released; the lines after it check
    // the ordinary release.
    listener->OnDrag(engine::Vector2(5, 0));
    EXPECT_FALSE(tip->activeSelf());
    listener->OnPress(true);
    listener->OnPress(false);
    EXPECT_FALSE(tip->activeSelf());
}

TEST_F(AttributeGridTest, ClearingRemovesGridsAndLinesButTheTipSurvives) {
    const ConfPackPropAttributes configuration = Groups({{A}, {B}});
    list->Init(&configuration, user);
    // The tip held under a cell when the cells go.
    tip->transform()->SetParent(Cell(1, 0)->transform());
    list->Clear();
    // Destruction is given a frame to finish before the children are counted.
    frames.Step();
    EXPECT_TRUE(list->AttributeGridList.empty());
    EXPECT_TRUE(list->Lines.empty());
    // A raw pointer cannot tell whether its object is gone, so the check goes through a Ref. It is
    // an assertion because the next line dereferences the tip, which would have gone with the cell
    // had it stayed its child.
    ASSERT_TRUE(engine::Ref<engine::GameObject>(tip));
    EXPECT_EQ(tip->transform()->parent(), panel->transform());
    EXPECT_EQ(list->transform()->childCount(), 0);
}

}  // namespace
}  // namespace zt
