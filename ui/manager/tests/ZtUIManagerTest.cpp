#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "config/ConfCommonTips.h"
#include "core/ClientEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "resources/UIResourceManager.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/ProcessReset.h"
#include "testing/UiPanelFixture.h"
#include "ui/UiScripts.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {
namespace {

// Counts its shows and hands back what it was given as rollback data.
class UITestPanel : public UIPanelBase {
public:
    void OnShow() override { ++shows; }
    void GetRollbackData(runtime::BoxArray& data) override { data = {runtime::Box(gameObject()->name())}; }
    int shows = 0;
};
#define ZT_TEST_PANEL(N)                         \
    class UI##N : public UITestPanel {};         \
    ZT_SCRIPT(UI##N, UITestPanel) {}
ZT_SCRIPT(UITestPanel, UIPanelBase) {}
ZT_TEST_PANEL(Hud)
ZT_TEST_PANEL(A)
ZT_TEST_PANEL(B)
ZT_TEST_PANEL(C)
ZT_TEST_PANEL(M)
ZT_TEST_PANEL(I)
void RegisterTestPanels(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, UITestPanel);
    ZT_USE_SCRIPT(r, UIHud);
    ZT_USE_SCRIPT(r, UIA);
    ZT_USE_SCRIPT(r, UIB);
    ZT_USE_SCRIPT(r, UIC);
    ZT_USE_SCRIPT(r, UIM);
    ZT_USE_SCRIPT(r, UII);
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ",") + n;
    return out;
}

class ZtUIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterTestPanels);
        panels.Panel("Hud", 0);
        panels.Panel("A", 1, false, true);
        panels.Panel("B", 1, false, true);
        panels.Panel("C", 2);
        panels.Panel("M", 1, true);
        panels.Panel("I", 99);
        // Prefabs carry a widget panel whose depth the manager sets.
        for (const char* name : {"Hud", "A", "B", "C", "M", "I"}) {
            testing::PrefabBuilder prefab(name);
            prefab.root().Child("Body").Child("Button");
            prefab.root().Child("Inner").Add("UIPanel");
            panels.Prefab(name, prefab);
        }
        ui = SingleBase<ZtUIManager>::GetInstance();
        panels.InitManager();
    }

    // "+A" shows A, "-A" hides it, "+B<A" shows B asked by A; a frame follows
    // unless the step ends in "!".
    void Run(const std::string& step) {
        bool pump = step.back() != '!';
        std::string s = pump ? step : step.substr(0, step.size() - 1);
        size_t from = s.find('<');
        std::string name = s.substr(1, from == std::string::npos ? std::string::npos : from - 1);
        std::string asker = from == std::string::npos ? "" : s.substr(from + 1);
        ui->ShowPanel(name, s[0] == '+', asker, {runtime::Box(step)});
        if (pump) panels.Pump();
    }

    // open / closed / stack depth / active panels with depths / main parent.
    std::string State() {
        std::ostringstream out;
        out << "open=" << Join(ui->openWindows) << " closed=" << Join(ui->closedPanels)
            << " stack=" << ui->windowStack.size() << " active=";
        for (const char* name : {"Hud", "A", "B", "C", "M", "I"}) {
            const auto* record = ui->GetPanelInfo(name);
            if (record && record->panelObj && record->panelObj->activeSelf())
                out << name << record->panelObj->GetComponent<UIPanelBase>()->depth();
        }
        out << " main=" << ZtUIManager::mainParent()->gameObject()->activeSelf();
        return out.str();
    }
    runtime::BoxArray ArgsOf(const char* name) { return ui->GetPanel(name)->args; }

    testing::UiPanelFixture panels;
    ZtUIManager* ui = nullptr;
};

TEST_F(ZtUIManagerTest, PanelStackScenarios) {
    struct Row {
        const char* scenario;
        std::vector<std::pair<const char*, const char*>> steps;  // step, state after it
    };
    const std::vector<Row> rows = {
        {"layer 2 over layer 1 stays; another layer 1 closes both",
         {{"+A", "open=A closed= stack=0 active=A10 main=0"},
          {"+C", "open=A,C closed= stack=0 active=A10C20 main=0"},
          {"+B", "open=B closed=A,C stack=0 active=B10 main=0"}}},
        {"showMain keeps the HUD; closing layer 1 shows it",
         {{"+Hud", "open= closed= stack=0 active=Hud0 main=1"},
          {"+M", "open=M closed= stack=0 active=Hud0M10 main=1"},
          {"-M", "open= closed=M stack=0 active=Hud0 main=1"},
          {"+A", "open=A closed=M stack=0 active=Hud0A10 main=0"},
          {"-A", "open= closed=M,A stack=0 active=Hud0 main=1"}}},
        {"same layer with an asker: W comes back, the HUD stays hidden",
         {{"+A", "open=A closed= stack=0 active=A10 main=0"},
          {"+B<A", "open=B closed=A stack=1 active=B10 main=0"},
          {"-B", "open=A closed=B stack=0 active=A10 main=0"}}},
        {"higher layer with an asker: W stays open",
         {{"+A", "open=A closed= stack=0 active=A10 main=0"},
          {"+C<A", "open=A,C closed= stack=1 active=A10C20 main=0"},
          {"-C", "open=A closed=C stack=0 active=A10 main=0"}}},
        {"a layer 0 panel is not hidden through a hide",
         {{"+Hud", "open= closed= stack=0 active=Hud0 main=1"},
          {"-Hud", "open= closed= stack=0 active=Hud0 main=1"}}},
        {"hidden during its load: arrives inactive, still listed open",
         {{"+A!", ""}, {"-A", "open=A closed=A stack=0 active= main=1"}}},
        {"independent layer neither closes nor is closed",
         {{"+I", "open= closed= stack=0 active=I990 main=1"},
          {"+A", "open=A closed= stack=0 active=A10I990 main=0"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scenario);
        testing::ResetProcessState();
        SetUp();
        for (const auto& [step, state] : row.steps) {
            Run(step);
            if (*state) {
                EXPECT_EQ(State(), state) << "after " << step;
            }
        }
    }
}

TEST_F(ZtUIManagerTest, ArgumentsReachTheScriptOnlyWhenShown) {
    Run("+A");
    EXPECT_EQ(*ArgsOf("A")[0].Get<std::string>(), "+A");
    // A second show of an open window replaces the record's arguments only.
    ui->ShowPanel("A", true, {}, {runtime::Box(std::string("again"))});
    EXPECT_EQ(*ui->GetPanelInfo("A")->args[0].Get<std::string>(), "again");
    EXPECT_EQ(*ArgsOf("A")[0].Get<std::string>(), "+A");
    // A window restored from the stack gets an empty argument array.
    Run("+B<A");
    Run("-B");
    EXPECT_TRUE(ArgsOf("A").empty());
}

TEST_F(ZtUIManagerTest, WindowClosedByAnotherDropsItsSavedList) {
    Run("+A");
    Run("+C<A");  // C saved [A]
    Run("+B");    // closes A and C; C's saved list goes with it
    EXPECT_EQ(ui->windowStack.size(), 0u);
    EXPECT_TRUE(ui->GetPanelInfo("C")->fromPanel.empty());
    Run("+M<B");  // M saves [B]
    Run("+C");
    Run("-M");  // pops its own list: B comes back (and closes C)
    EXPECT_EQ(Join(ui->openWindows), "B");
}

TEST_F(ZtUIManagerTest, RestoredOpenWindowKeepsItsOwnLink) {
    Run("+A");
    Run("+B<A");  // B saves [A]
    Run("+C<B");  // C saves [B] and B stays open
    Run("-C");
    EXPECT_EQ(ui->GetPanelInfo("B")->fromPanel, "A");
    Run("-B");
    EXPECT_EQ(Join(ui->openWindows), "A");
}

TEST_F(ZtUIManagerTest, MissingRecordLogsAndKeepsTheName) {
    testing::LogRecorder log;
    ui->ShowPanel("Nowhere", true);
    EXPECT_EQ(log.Errors("Nowhere"), 1);
    ASSERT_NE(ui->GetPanelInfo("Nowhere"), nullptr);
    EXPECT_EQ(ui->GetPanelInfo("Nowhere")->config, nullptr);
}

TEST_F(ZtUIManagerTest, HiddenPanelsAreReleasedOnTheFrameCadence) {
    testing::FrameStepper frames;
    panels.Panel("A", 1, false, false, true);  // auto_remove: waits closeDelay
    panels.Panel("B", 1, false, false, false);
    Run("+A");
    Run("-A");
    const float closedAt = engine::Time::time();
    Run("+B");
    Run("-B");
    auto* resources = UIResourceManager::GetInstance();
    // The shell's frame loop calls the manager; here the condition does.
    auto destroyed = [&](const char* name) {
        ui->DoUpdate(0.0f);
        return resources->destroyCount(name) == 1;
    };
    // B does not wait; A waits ten seconds of game time, then goes at a tenth frame.
    ASSERT_TRUE(frames.StepUntil([&] { return destroyed("B"); }, 11));
    EXPECT_EQ(engine::Time::frameCount() % 10, 0);
    EXPECT_EQ(resources->destroyCount("A"), 0);
    ASSERT_TRUE(frames.StepUntil([&] { return destroyed("A"); }, 400));
    EXPECT_GE(engine::Time::time(), closedAt + ZtUIManager::closeDelay);
    EXPECT_EQ(engine::Time::frameCount() % 10, 0);
    EXPECT_EQ(ui->GetPanelInfo("A")->panelObj, nullptr);
    EXPECT_TRUE(ui->closedPanels.empty());
    // The next show loads again.
    Run("+A");
    EXPECT_EQ(resources->loadCount("A"), 2);
    EXPECT_TRUE(ui->IsPanelVisible("A"));
}

TEST_F(ZtUIManagerTest, AReleaseOnTheCadenceKeepsThePanelsNameWhileItLeavesTheHiddenList) {
    // Long enough to live on the heap: the release reads the name after dropping it from the list.
    const std::string name = "APanelWithALongEnoughName";
    testing::FrameStepper frames;
    panels.Panel(name, 1, false, false, false);
    Run("+" + name);
    Run("-" + name);
    auto* resources = UIResourceManager::GetInstance();
    ASSERT_TRUE(frames.StepUntil([&] {
        ui->DoUpdate(0.0f);
        return resources->destroyCount(name) == 1;
    }, 11));
    EXPECT_TRUE(ui->closedPanels.empty());
}

TEST_F(ZtUIManagerTest, ActivePanelIsRefusedAndClearResReleasesTheRest) {
    Run("+A");
    Run("-A");
    Run("+I");
    Run("-I");
    // Something else shows I's object again behind the manager's back.
    ui->GetPanelInfo("I")->panelObj->SetActive(true);
    testing::LogRecorder log;
    ui->ClearRes();
    EXPECT_EQ(log.Warnings("I"), 1);
    EXPECT_EQ(Join(ui->closedPanels), "I");
    EXPECT_EQ(ui->GetPanelInfo("A")->panelObj, nullptr);
}

// Hidden before its load has come, a panel stays hidden when the load comes,
// also after a release pass in between: its closed mark must outlive it.
TEST_F(ZtUIManagerTest, APanelHiddenBeforeItsLoadStaysHiddenThroughAReleasePass) {
    auto* resources = UIResourceManager::GetInstance();
    testing::FrameStepper frames;
    for (const char* name : {"I", "C"}) {
        ui->ShowPanel(name, true);
        ui->ShowPanel(name, false);
        ui->ClearRes();
        ASSERT_TRUE(frames.StepUntil([&] { return resources->loadCount(name) == 1; }, 10)) << name << ": no load came";
        ASSERT_NE(ui->GetPanelInfo(name)->panelObj, nullptr) << name << ": the load was not taken up";
        EXPECT_FALSE(ui->IsPanelVisible(name)) << name;
        EXPECT_TRUE(std::count(ui->closedPanels.begin(), ui->closedPanels.end(), name)) << name;
    }
}

// The session's end closes the windows of every layer, the independent one
// included, but the main layer and the names kept; it shows nothing again
// (not the windows a closed one saved or rolled back, not the HUD) and
// leaves no saved list or rollback behind.
TEST_F(ZtUIManagerTest, SessionWindowsCloseOnEveryLayerAndShowNothingAgain) {
    panels.Panel("J", 99);
    panels.Prefab("J", "UITestPanel");
    Run("+Hud");
    Run("+A");
    Run("+B");  // B rolled A back
    Run("+C<B");  // C saved B
    Run("+I");
    Run("+J");
    panels.Pump();  // started, so that a show again would count
    ASSERT_EQ(State(), "open=B,C closed=A stack=1 active=Hud0B10C20I990 main=0");
    ASSERT_FALSE(ui->rollbackPanels.empty());
    auto shows = [&] {
        std::string out;
        for (const char* name : {"Hud", "A", "B", "C", "I", "J"})
            out += std::to_string(static_cast<UITestPanel*>(ui->GetPanel(name))->shows);
        return out;
    };
    const std::string before = shows();
    ui->CloseSessionWindows({"J"});
    panels.Pump();
    EXPECT_EQ(State(), "open= closed=A,B,C,I stack=0 active=Hud0 main=0");
    EXPECT_TRUE(ui->IsPanelVisible("J"));
    EXPECT_EQ(shows(), before);
    EXPECT_TRUE(ui->rollbackPanels.empty());
    EXPECT_TRUE(ui->rollbackArgs.empty());
    EXPECT_EQ(ui->ShownPanels(), (std::vector<std::string>{"Hud", "J"}));
}

TEST_F(ZtUIManagerTest, ClearBacksToHudThenReleases) {
    Run("+Hud");
    Run("+A");
    Run("+C");
    ui->Clear();
    panels.Pump();
    EXPECT_EQ(Join(ui->openWindows), "C");
    EXPECT_EQ(ui->GetPanelInfo("A")->panelObj, nullptr);
    EXPECT_TRUE(ZtUIManager::mainParent()->gameObject()->activeSelf());
}

TEST_F(ZtUIManagerTest, SixHiddenPanelsReleaseTheOldestAtOnce) {
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) {
        names.push_back("Extra" + std::to_string(i));
        panels.Panel(names.back(), 99);
        panels.Prefab(names.back(), "UITestPanel");
        Run("+" + names.back());
        Run("-" + names.back());
    }
    // The preload is the oldest hidden panel, but it is resident.
    Run("+A");
    EXPECT_EQ(ui->GetPanelInfo("Extra0")->panelObj, nullptr);
    EXPECT_NE(ui->GetPanelInfo("Extra1")->panelObj, nullptr);
}

TEST_F(ZtUIManagerTest, RollbackReopensTheClosedWindowsWithTheirData) {
    Run("+A");
    Run("+B");  // B can roll back: it closed A
    ui->CloseWindowToRollback("B");
    panels.Pump();
    EXPECT_EQ(Join(ui->openWindows), "A");
    EXPECT_EQ(*ArgsOf("A")[0].Get<std::string>(), "A");
    EXPECT_FALSE(ui->rollbackPanels.count("B"));
    // Not active: nothing happens.
    ui->CloseWindowToRollback("B");
    EXPECT_EQ(Join(ui->openWindows), "A");
}

TEST_F(ZtUIManagerTest, LookUpsFollowVisibility) {
    Run("+A");
    EXPECT_FALSE(ui->IsInitOver("A"));  // starts on the frame after it arrives
    panels.Pump();
    EXPECT_TRUE(ui->IsInitOver("A"));
    EXPECT_NE(ui->GetUIObjForPath("A/Body/Button"), nullptr);
    EXPECT_EQ(ui->GetUIObjForPath(""), nullptr);
    Run("-A");
    EXPECT_EQ(ui->GetUIObjForPath("A/Body/Button"), nullptr);
    EXPECT_FALSE(ui->IsInitOver("A"));
}

TEST_F(ZtUIManagerTest, OpenPanelFromText) {
    testing::LogRecorder log;
    struct Case {
        std::vector<std::string> entries;
        const char* opened;  // the panel shown, or ""
        int argCount;        // of the shown panel's record
    };
    const std::string longName(65, 'x');
    const std::vector<Case> cases = {
        {{"C"}, "C", 0},
        {{"C", "a,b"}, "C", 2},
        {{"C,panel_mount_equip", "a,b"}, "C", 2},
        {{"C,nonsense"}, "C", 0},
        {{"Unscripted"}, "", 0},
        {{longName}, "", 0},
        {{"C", std::string(5000, 'a')}, "", 0},
        {{}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.empty() ? "(none)" : c.entries[0].substr(0, 20));
        ui->ShowPanel("C", false);
        ui->OpenPanel(c.entries);
        const auto* record = ui->GetPanelInfo("C");
        EXPECT_EQ(ui->IsPanelShown("C"), *c.opened != 0);
        if (*c.opened) {
            EXPECT_EQ(record->args.size(), static_cast<size_t>(c.argCount));
        }
    }
    // The button type and the data pieces, in that order.
    ui->ShowPanel("C", false);
    ui->OpenPanel({"C,panel_mount_equip", "a,b"});
    const auto& args = ui->GetPanelInfo("C")->args;
    EXPECT_EQ(*args[0].Get<FunctionBtnType>(), FunctionBtnType::panel_mount_equip);
    EXPECT_EQ(*args[1].Get<std::vector<std::string>>(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(log.Errors("Unscripted"), 1);
    // Event 40 carries the entries as its first parameter.
    ui->ShowPanel("C", false);
    ClientEventManager::GetInstance()->PushEvent(ZtUIManager::OpenUIEventId, true, 0.0f,
                                                 std::vector<std::string>{"C"});
    EXPECT_TRUE(ui->IsPanelShown("C"));
}

}  // namespace
}  // namespace zt
