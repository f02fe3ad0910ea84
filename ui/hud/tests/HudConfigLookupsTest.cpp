/*
 * Checks the static lookups that read HUD panel lists and button bars from config. The first two
 * tests fill a HudDataSet, call Write, and only then query, so rows added after Write would not be
 * seen. The last one writes nothing and expects null or empty results plus a logged warning naming
 * the missing object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/HudBuilder.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "ui/hud/ConfPanelHudDataEx.h"

namespace zt {
namespace {

class HudConfigLookupsTest : public testing::DataRootTest {};

// Keeps the rows' order and repeats, so comparing with a list of names also checks the order in
// which a lookup returns its rows.
std::vector<std::string> Names(const std::vector<const ConfPanelHudName*>& rows) {
    std::vector<std::string> names;
    for (const auto* row : rows) names.push_back(row->panel_name());
    return names;
}

TEST_F(HudConfigLookupsTest, TogglePanelsShareTheNamedPanelsGroup) {
    testing::HudDataSet data;
    data.normal = {{"Chat", 2}, {"Map", 3}, {"Task", 0}, {"Team", 2}};
    // Map has group 0 here and group 3 in the normal list, so group 3 is used. It collects Fight
    // from this list and then Map from the normal one; this list's own Map row does not match, so
    // Map comes out once.
    data.types[1] = {{"Skill", 2}, {"Map", 0}, {"Task", 0}, {"Fight", 3}};
    data.Write();
    struct Case {
        int hudType;
        const char* panel;
        std::vector<std::string> toggled;
    } cases[] = {
        {1, "Skill", {"Skill", "Chat", "Team"}},         // the type's rows first, then the normal ones
        {1, "Map", {"Fight", "Map"}},                     // group 0 in the type's list: the normal list's group
        {1, "Task", {}},                                  // no group anywhere
        {1, "Nowhere", {}},
        {7, "Chat", {"Chat", "Team"}},                    // a HUD type without rows
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(ConfPanelHudDataEx::GetTogglePanelHudTypeList(c.hudType, c.panel)), c.toggled)
            << c.hudType << " " << c.panel;
}

TEST_F(HudConfigLookupsTest, ButtonOrdersByHudTypeAndTheRolePanelsButtons) {
    testing::HudDataSet data;
    // Type 1 has two bars with one button each, so the size of 2 expected below counts bars, not
    // buttons.
    data.bars = {{.hudType = 1, .bar = 0, .buttons = {{.type = 5}}}, {.hudType = 1, .bar = 1, .buttons = {{.type = 6}}},
                 {.hudType = 2, .bar = 0, .buttons = {{.type = 7}}}};
    data.roleButtons = {{.type = 11, .click = "OnBag"}, {.type = 12, .click = "OnSkill"}};
    data.Write();
    const ConfHudButtonOrderTypeInfo* type1 = ConfHudButtonsOrdersEx::GetButtonOrderTypeInfo(1);
    ASSERT_NE(type1, nullptr);
    EXPECT_EQ(type1->buttons().size(), 2u);
    EXPECT_EQ(ConfHudButtonsOrdersEx::GetButtonOrderTypeInfo(3), nullptr);
    ASSERT_NE(ConfHudButtonsOrdersEx::GetButtonsPanel(1, 1), nullptr);
    EXPECT_EQ(ConfHudButtonsOrdersEx::GetButtonsPanel(1, 1)->menu_panel()[0].button_type(), 6);
    EXPECT_EQ(ConfHudButtonsOrdersEx::GetButtonsPanel(1, 2), nullptr);
    EXPECT_EQ(ConfHudButtonsOrdersEx::GetButtonsPanel(2, -1), nullptr);
    const auto* role = ConfHudButtonsOrdersEx::GetRolePanelButtons();
    ASSERT_NE(role, nullptr);
    ASSERT_EQ(role->size(), 2u);
    EXPECT_EQ((*role)[1].click_func_name(), "OnSkill");
}

TEST_F(HudConfigLookupsTest, MissingPanelDataIsWarnedAndGivesNothing) {
    testing::LogRecorder log;
    EXPECT_EQ(ConfPanelHudDataEx::GetPanelHudData(), nullptr);
    EXPECT_EQ(ConfPanelHudDataEx::GetNormalPanelList(), nullptr);
    EXPECT_TRUE(ConfPanelHudDataEx::GetTogglePanelHudTypeList(1, "Chat").empty());
    EXPECT_EQ(ConfHudButtonsOrdersEx::GetRolePanelButtons(), nullptr);
    bool warned = false;
    // One matching line is enough, whichever of the lookups above logged it.
    for (const auto& line : log.lines) warned |= line.text.find(ConfPanelHudDataEx::EntityName) != std::string::npos;
    EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace zt
