/*
 * Checks how InitUIButtons fits a button list to the counts per grid, dropping or creating buttons
 * and parenting them to the grids in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIGrid.h"
#include "ui/hud/CHudButtonsPanel.h"
#include "ui/widgets/UIButton.h"

namespace zt {
namespace {

TEST(CHudButtonsPanelTest, ButtonsAreMadeOrDroppedFromTheFrontAndSpreadOverTheGrids) {
    std::vector<UIGrid*> grids;
    for (const char* name : {"Grid0", "Grid1"}) grids.push_back(engine::GameObject::Create(name)->AddComponent<UIGrid>());
    auto* templateObj = engine::GameObject::Create("Button");
    std::vector<UIButton*> buttons;
    for (int i = 0; i < 7; ++i) buttons.push_back(engine::GameObject::Create(std::string("B").append(std::to_string(i)))->AddComponent<UIButton>());
    const std::vector<UIButton*> kept(buttons.begin() + 2, buttons.end());

    // Counts 3 and 2 need five of the seven buttons, so B0 and B1 go and B2 to B6 remain.
    CHudButtonsPanel::InitUIButtons<UIButton>(&buttons, {3, 2}, templateObj, grids);
    EXPECT_EQ(buttons, kept) << "the first two go";
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->transform()->parent(), grids[i < 3 ? 0 : 1]->transform()) << i;

    // Two buttons are added to reach 3 + 4 = 7; index 6 lies past the first grid's three and lands
    // in the second.
    CHudButtonsPanel::InitUIButtons<UIButton>(&buttons, {3, 4}, templateObj, grids);
    ASSERT_EQ(buttons.size(), 7u);
    EXPECT_EQ(buttons[6]->transform()->parent(), grids[1]->transform());
    EXPECT_EQ(buttons[6]->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(CHudButtonsPanel::GetIndex(9, {3, 4}), 0) << "beyond all grids";

    // The count asks for one button, but without grids the list keeps its seven.
    CHudButtonsPanel::InitUIButtons<UIButton>(&buttons, {1}, templateObj, {});
    EXPECT_EQ(buttons.size(), 7u) << "no grids: nothing";
}

}  // namespace
}  // namespace zt
