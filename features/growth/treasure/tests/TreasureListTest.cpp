/*
 * Checks what the treasure widgets show, using hierarchies made by the panel builder. The name
 * plate is tested alone by giving it names of different lengths. The list section is tested with
 * real tables and an enter-game message, which has to arrive before the section is refreshed; its
 * rows are then compared one by one, and two clicks must open the matching windows.
 */
#include <gtest/gtest.h>

#include "features/growth/treasure/SkillTreasurePanel.h"
#include "features/growth/treasure/TreasureListviewItem.h"
#include "features/growth/treasure/TreasureNamePlate.h"
#include "features/growth/treasure/tests/TreasureTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "testing/FrameStepper.h"
#include "testing/TreasurePanelBuilder.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

// The treasure name plate, the list section and its rows.
namespace zt {
namespace {

using namespace treasuretest;

// A missing widget counts as hidden, and just the object's own active flag is read, not that of
// its parents.
bool Shown(engine::Component* widget) { return widget && widget->gameObject()->activeSelf(); }

class TreasureListTest : public testing::DataRootTest {
protected:
    testing::FrameStepper frames;
};

TEST_F(TreasureListTest, NamePlateSplitsByCodePointAndShowsOnlyTheLayoutOfThatLength) {
    engine::GameObject* root = engine::GameObject::Create("Plate");
    testing::TreasurePanelBuilder::NamePlate(root);
    TreasureNamePlate plate;
    plate.Find(root);
    struct Case {
        const char* name;
        int layout;  // 0: none shown
        std::vector<std::string> characters;
    };
    // Length is counted in characters, not bytes: the first name has 9 bytes and needs layout 3,
    // the second has 7 bytes and needs layout 4. The second literal is split because b and c are
    // hex digits and would otherwise be read as part of the escape before them.
    const Case cases[] = {
        {"\xE9\x87\x91\xE7\xAE\x8D\xE6\xA3\x92", 3, {"\xE9\x87\x91", "\xE7\xAE\x8D", "\xE6\xA3\x92"}},
        {"a\xF0\x9F\x98\x80" "bc", 4, {"a", "\xF0\x9F\x98\x80", "b", "c"}},  // a pair of UTF-16 units is one character
        {"Drums", 5, {"D", "r", "u", "m", "s"}},
        {"\xE5\x85\xAD\xE4\xB8\xAA\xE5\xAD\x97\xE7\x9A\x84\xE5\x90\x8D\xE5\xAD\x97", 0, {}},  // six characters
    };
    for (const Case& c : cases) {
        plate.RefreshName(c.name);
        // Each of the three layouts is checked, so one left on from the previous name fails the
        // case. With layout 0 none may be active.
        for (int length = 3; length <= 5; ++length)
            EXPECT_EQ(plate.layout(length)->activeSelf(), length == c.layout) << c.name << " layout " << length;
        for (std::size_t i = 0; i < c.characters.size(); ++i)
            EXPECT_EQ(plate.label(c.layout, static_cast<int>(i))->text(), c.characters[i]) << c.name;
    }
    // The last case left no layout active, so a five-letter name is shown again first; otherwise
    // there would be nothing for the empty name to leave unchanged.
    plate.RefreshName("Drums");
    plate.RefreshName("");
    EXPECT_TRUE(plate.layout(5)->activeSelf()) << "an empty name changes nothing";
}

TEST_F(TreasureListTest, ListShowsTreasuresInDisplayOrderWithTheirMarkersAndOpensTheWindow) {
    Tables().Install();
    AddPlayerWithSkills();
    const auto enter = EnterGame({{B, 2}, {D, 1}}, 3, D);
    Treasures()->EnterGameNotify(&enter);

    engine::GameObject* root = testing::TreasurePanelBuilder::ListSection();
    auto* section = root->AddComponent<SkillTreasurePanel>();
    // The section is set up by hand, and its widgets must be found before RefreshUI fills them.
    section->Initialization();
    section->RefreshUI();
    frames.Step();
    EXPECT_EQ(section->resonanceLevel->text(), "3");

    std::vector<TreasureListviewItem*> rows;
    // The list may hold inactive items too, so just the active treasure rows are gathered, in the
    // list's order.
    for (UIListItem* item : section->listView->items())
        if (auto* row = dynamic_cast<TreasureListviewItem*>(item); row && row->gameObject()->activeSelf())
            rows.push_back(row);
    // Stops the test on a wrong count, because the loop below indexes the four expected entries by
    // row, and the click further down needs a third row.
    ASSERT_EQ(rows.size(), 4u);
    struct Expected {
        int id;
        bool fight, redPoint, canUnlock, locked;
        int nameLength;
        const char* first;
    };
    // The order is the controller's display order for the same message. B is the row with no
    // marker at all, and C shows as locked although it stands second. The name length picks the
    // layout whose first label is read.
    const Expected expected[] = {
        {D, true, false, false, false, 4, "D"},   // the fight treasure
        {C, false, false, false, true, 3, "C"},   // top, its condition unmet
        {B, false, false, false, false, 4, "B"},  // owned, its next level not affordable
        {A, false, false, true, false, 3, "A"},   // free to unlock
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Expected& e = expected[i];
        TreasureListviewItem* row = rows[i];
        EXPECT_EQ(row->id, e.id) << i;
        EXPECT_EQ(Shown(row->markers.fight), e.fight) << e.id;
        EXPECT_EQ(Shown(row->markers.redPoint), e.redPoint) << e.id;
        EXPECT_EQ(Shown(row->markers.canUnlock), e.canUnlock) << e.id;
        EXPECT_EQ(Shown(row->markers.locked), e.locked) << e.id;
        EXPECT_TRUE(row->namePlate.layout(e.nameLength)->activeSelf()) << e.id;
        EXPECT_EQ(row->namePlate.label(e.nameLength, 0)->text(), e.first) << e.id;
    }

    // The third row is B, an owned treasure.
    rows[2]->OnTreasureUIClicked();
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(TreasureListviewItem::TreasurePanelName));
    section->OnResonanceButtonClicked();
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(SkillTreasurePanel::ResonancePanelName));
}

}  // namespace
}  // namespace zt
