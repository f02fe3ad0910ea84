#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "testing/UiPanelFixture.h"
#include "ui/UiScripts.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/SessionEndPanel.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {
namespace {

// Counts its closes and session ends.
class UIEndingPanel : public UIPanelBase, public SessionEndPanel {
public:
    void OnClose() override { ++closes; }
    void OnSessionEnd() override { ++sessionEnds; }
    int closes = 0;
    int sessionEnds = 0;
};
#define ZT_ENDING_PANEL(N)                   \
    class UI##N : public UIEndingPanel {};   \
    ZT_SCRIPT(UI##N, UIEndingPanel) {}
ZT_SCRIPT(UIEndingPanel, UIPanelBase) {}
ZT_ENDING_PANEL(Hud)
ZT_ENDING_PANEL(A)
ZT_ENDING_PANEL(B)
ZT_ENDING_PANEL(C)
ZT_ENDING_PANEL(I)
void RegisterEndingPanels(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, UIEndingPanel);
    ZT_USE_SCRIPT(r, UIHud);
    ZT_USE_SCRIPT(r, UIA);
    ZT_USE_SCRIPT(r, UIB);
    ZT_USE_SCRIPT(r, UIC);
    ZT_USE_SCRIPT(r, UII);
}

class SessionEndPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterEndingPanels);
        panels.Panel("Hud", ZtUIManager::MainLayer);
        panels.Panel("A", ZtUIManager::FullScreenLayer, false, true);
        panels.Panel("B", ZtUIManager::FullScreenLayer, false, true);
        panels.Panel("C", 2);
        panels.Panel("I", ZtUIManager::IndependentLayer);
        for (const char* name : {"Hud", "A", "B", "C", "I"}) panels.Prefab(name, testing::PrefabBuilder(name));
        ui = SingleBase<ZtUIManager>::GetInstance();
        panels.InitManager();
    }
    void Show(const char* name, bool show) {
        ui->ShowPanel(name, show);
        panels.Pump();
    }
    UIEndingPanel* Of(const char* name) const { return static_cast<UIEndingPanel*>(ui->GetPanel(name)); }
    // name=count for each panel, of the counter `field`.
    std::string Counts(int UIEndingPanel::*field) const {
        std::string out;
        for (const char* name : {"Hud", "A", "B", "C", "I"})
            out += std::string(name) + "=" + std::to_string(Of(name)->*field) + " ";
        return out;
    }

    testing::UiPanelFixture panels;
    ZtUIManager* ui = nullptr;
};

// The way back asks the shown panels, and only those, for what their close
// would send, and closes none: a close would reopen what it rolled back.
TEST_F(SessionEndPanelTest, ReachesEveryShownPanelAndClosesNone) {
    Show("A", true);
    Show("B", true);    // closes A, to roll it back
    Show("Hud", true);  // shows the main parent again
    Show("I", true);
    Show("I", false);
    panels.Pump();     // started
    Show("C", true);   // arrived, not started: it has shown nothing yet
    const std::string closes = Counts(&UIEndingPanel::closes);
    const std::vector<std::string> open = ui->openWindows;

    SessionEndPanel::EndShownPanels();
    EXPECT_EQ(Counts(&UIEndingPanel::sessionEnds), "Hud=1 A=0 B=1 C=0 I=0 ");
    EXPECT_EQ(Counts(&UIEndingPanel::closes), closes);
    EXPECT_EQ(ui->openWindows, open);
    EXPECT_TRUE(ui->IsPanelVisible("B"));
    EXPECT_FALSE(ui->IsPanelVisible("A"));
}

}  // namespace
}  // namespace zt
