/*
 * Checks the life of a panel script from start to removal, its event registrations and the opening
 * of panels from bundles. The test panel writes a line into a shared journal from its hooks and
 * handlers, and Take hands over the lines and empties the journal, so a comparison covers just
 * what happened since the journal was last emptied. Frames move through stepper, since starting,
 * event delivery and destruction finish in a step. The last test goes through the panel manager,
 * which loads a prefab in later frames and reuses or attaches its panel class.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/SingleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "resources/loading/ResourceExplorer.h"
#include "shell/GameScripts.h"
#include "shell/ZtGame.h"
#include "testing/BundleSetBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/PrefabBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/ZtUIManager.h"
#include "world/SceneConfData.h"

namespace zt {
namespace {

// File-wide because the panels are created through the engine and have no link to the fixture;
// SetUp clears it between tests.
std::vector<std::string> journal;

// Writes its hooks into the journal and listens to event 501 (while shown)
// and 502 (for its whole life).
class UIJournalPanel : public UIPanelBase {
public:
    void OnStart() override {
        journal.push_back("OnStart");
        if (throwOnStart) throw std::runtime_error("start broke");
    }
    // The first argument is the kind: 2 holds while the panel is shown, 1 for its whole life. The
    // second handler for event 501 and the kind 3 registration are there to be ignored: the list
    // for kind 2 keeps one entry and kind 3 gets no list.
    void OnRegisterEvent() override {
        journal.push_back("OnRegisterEvent");
        RegisterEvent(2, 501, EventDelegate([](const ClientEvent&) { journal.push_back("shown-event"); }));
        RegisterEvent(1, 502, EventDelegate([](const ClientEvent&) { journal.push_back("life-event"); }));
        RegisterEvent(2, 501, EventDelegate([](const ClientEvent&) { journal.push_back("second handler"); }));
        RegisterEvent(3, 503, EventDelegate([](const ClientEvent&) { journal.push_back("kind 3"); }));
    }
    void OnShow() override { journal.push_back("OnShow"); }
    void OnClose() override { journal.push_back("OnClose"); }
    void OnRemove() override { journal.push_back("OnRemove"); }
    bool throwOnStart = false;
};
ZT_SCRIPT(UIJournalPanel, UIPanelBase) {}
// UILoginPanel and UILoadingPanel add no code of their own; they give LoginPanel and LoadingPanel
// a class that can be found on the prefab or attached by name.
class UILoginPanel : public UIJournalPanel {};
ZT_SCRIPT(UILoginPanel, UIJournalPanel) {}
class UILoadingPanel : public UIJournalPanel {};
ZT_SCRIPT(UILoadingPanel, UIJournalPanel) {}

void RegisterPanels(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, UIJournalPanel);
    ZT_USE_SCRIPT(r, UILoginPanel);
    ZT_USE_SCRIPT(r, UILoadingPanel);
}

class UIPanelBaseTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        journal.clear();
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterWorldScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterPanels);
    }
    // Steps a frame after the push, so that the event has been delivered when the journal is read.
    void Push(int id) {
        ClientEventManager::GetInstance()->PushEvent(id, true, 0.0f);
        stepper.Step();
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    testing::FrameStepper stepper;
};

TEST_F(UIPanelBaseTest, HooksAndEventRegistrationsFollowTheObject) {
    auto* object = engine::GameObject::Create("Journal");
    object->SetActive(false);
    auto* panel = object->AddComponent<UIJournalPanel>();
    EXPECT_FALSE(panel->IsInit());
    object->SetActive(true);
    stepper.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnStart", "OnRegisterEvent", "OnShow"}));
    EXPECT_TRUE(panel->IsInit());  // no animator: ready once started
    EXPECT_EQ(panel->GetEventList(2)->size(), 1u);
    EXPECT_EQ(panel->GetEventList(3), nullptr);
    EXPECT_EQ(panel->GetEventList(0), nullptr);
    Push(501);
    Push(502);
    Push(503);
    EXPECT_EQ(Take(), (std::vector<std::string>{"shown-event", "life-event"}));  // once each, the first handler

    // Hiding silences the kind 2 handler and keeps the kind 1 handler. Showing again brings the
    // kind 2 handler back without a second OnStart or OnRegisterEvent.
    object->SetActive(false);
    Push(501);
    Push(502);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnClose", "life-event"}));
    object->SetActive(true);
    Push(501);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnShow", "shown-event"}));

    // Destroying a visible panel closes it before it is removed, and both handlers are gone
    // afterwards.
    engine::Object::Destroy(object);
    stepper.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnClose", "OnRemove"}));
    Push(501);
    Push(502);
    EXPECT_TRUE(Take().empty());
}

TEST_F(UIPanelBaseTest, GuardsTheHooksAndStaysQuietWhileQuitting) {
    testing::LogRecorder log;
    auto* broken = engine::GameObject::Create("Broken");
    broken->SetActive(false);
    auto* panel = broken->AddComponent<UIJournalPanel>();
    panel->throwOnStart = true;
    broken->SetActive(true);
    // The exception is caught and logged once. OnRegisterEvent and OnShow do not follow, and the
    // later hide and show give OnClose but no OnShow.
    stepper.Step();
    EXPECT_EQ(log.Errors("start broke"), 1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnStart"}));
    EXPECT_FALSE(panel->IsInit());  // for good
    broken->SetActive(false);
    broken->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnClose"}));

    // No widget panel and no effects: nothing to move, the close hides at once.
    panel->SetDepth(30);
    EXPECT_EQ(panel->depth(), 30);
    panel->PlayOpenUIEffect();
    panel->OnUIClosed();
    EXPECT_FALSE(broken->activeSelf());
    Take();

    auto* quiet = engine::GameObject::Create("Quiet");
    quiet->AddComponent<UIJournalPanel>();
    stepper.Step();
    Take();
    // While the game is not running, neither OnClose nor OnRemove is called. The flag is static,
    // so it must be set back for later tests, but not before the step in which the destruction
    // completes.
    ZtGame::set_running(false);
    quiet->SetActive(false);
    engine::Object::Destroy(quiet);
    stepper.Step();
    ZtGame::set_running(true);
    EXPECT_TRUE(Take().empty());
}

TEST_F(UIPanelBaseTest, ShowPanelOpensAPanelFromItsBundle) {
    testing::BundleSetBuilder set;
    testing::PrefabBuilder login("LoginPanel");
    login.root().Add("UILoginPanel");  // the class rides on the prefab
    login.root().Child("Title");
    set.Bundle(1, "LoginPanel").AddPrefab("assets/ui/loginpanel.prefab", login);
    testing::PrefabBuilder loading("LoadingPanel");
    loading.root().Child("Bar");
    set.Bundle(1, "LoadingPanel").AddPrefab("assets/ui/loadingpanel.prefab", loading);
    set.Write();
    int started = 0;
    ResourceExplorer::GetInstance()->Init([&started] { ++started; });
    ASSERT_TRUE(stepper.StepUntil([&] { return started > 0; }, 50));

    testing::UiPanelFixture panels;
    panels.Panel("LoginPanel", 2);
    panels.Panel("LoadingPanel", 3);
    panels.InitManager();
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    ui->ShowPanel("LoginPanel", true, "", {});
    // The call returns before a hook has run; loading completes in the steps that follow.
    EXPECT_TRUE(journal.empty());
    ASSERT_TRUE(stepper.StepUntil([&] { return ui->IsPanelVisible("LoginPanel"); }, 20));
    stepper.Step();
    engine::GameObject* object = ui->GetPanelInfo("LoginPanel")->panelObj.get();
    EXPECT_EQ(object->name(), "LoginPanel");
    EXPECT_EQ(object->GetComponents<UIPanelBase>().size(), 1u);  // the prefab's own component was reused
    EXPECT_NE(object->GetComponent<UILoginPanel>(), nullptr);
    // Depth follows the layer: 2 gives 20 here, and layer 3 gives 30 for the loading panel.
    EXPECT_EQ(object->GetComponent<UIPanelBase>()->depth(), 20);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnStart", "OnRegisterEvent", "OnShow"}));

    // Hiding needs no step: OnClose has already run when the call returns.
    ui->ShowPanel("LoginPanel", false, "", {});
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnClose"}));
    EXPECT_FALSE(ui->IsPanelVisible("LoginPanel"));

    // A prefab without its class gets it attached by name.
    ui->ShowPanel("LoadingPanel", true, "", {});
    ASSERT_TRUE(stepper.StepUntil([&] { return ui->IsPanelVisible("LoadingPanel"); }, 20));
    stepper.Step();
    engine::GameObject* loadingObject = ui->GetPanelInfo("LoadingPanel")->panelObj.get();
    EXPECT_EQ(loadingObject->GetComponents<UIPanelBase>().size(), 1u);
    EXPECT_NE(loadingObject->GetComponent<UILoadingPanel>(), nullptr);
    EXPECT_EQ(loadingObject->GetComponent<UIPanelBase>()->depth(), 30);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnStart", "OnRegisterEvent", "OnShow"}));
}

}  // namespace
}  // namespace zt
