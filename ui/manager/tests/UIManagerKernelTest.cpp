/*
 * Checks how a manager built on UIManagerKernel loads, shows, hides and destroys panels.
 * SetPanelActive asks for a load and records the wish and its arguments; Pump lets the load
 * arrive, after which the kernel applies them and calls the hooks. A small manager and its panels
 * write those hooks into one shared events list, whose order the tests compare. SetUp has to
 * create the interface root before the manager can exist, and the tests clear events before the
 * steps they want to examine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "resources/UIResourceManager.h"
#include "testing/UiPanelFixture.h"
#include "ui/UiScripts.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/UIManagerKernel.h"

namespace zt {
namespace {

// Shared by the panels and the manager's hooks, so their relative order is visible. It outlives
// each test, hence the clear in SetUp.
std::vector<std::string> events;

class UIKernelPanel : public UIPanelBase {
public:
    void OnRemove() override { events.push_back("removed " + gameObject()->name()); }
};
// There is a class for Mask and for Guide but none for Plain, which gives the third test a panel
// that loads without a script.
class UIMask : public UIKernelPanel {};
class UIGuide : public UIKernelPanel {};
ZT_SCRIPT(UIKernelPanel, UIPanelBase) {}
ZT_SCRIPT(UIMask, UIKernelPanel) {}
ZT_SCRIPT(UIGuide, UIKernelPanel) {}
void RegisterKernelPanels(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, UIKernelPanel);
    ZT_USE_SCRIPT(r, UIMask);
    ZT_USE_SCRIPT(r, UIGuide);
}

// The concrete manager notes its hooks.
class OldUIManager : public UIManagerKernel<OldUIManager> {
public:
    void DisposePanel(UIPanelBase* panel, bool active) override {
        events.push_back("dispose " + panel->gameObject()->name() + (active ? " shown" : " hidden"));
    }
    // Declaring this override would hide other base functions of the same name; the
    // using-declaration below keeps them visible.
    void OnPanelLoaded(UIPanelBase* panel) override { events.push_back("loaded " + panel->gameObject()->name()); }
    void OnInit() override { events.push_back("init"); }
    using UIManagerKernel::OnPanelLoaded;
};

class UIManagerKernelTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterKernelPanels);
        for (const char* name : {"Mask", "Guide", "Plain"}) {
            testing::PrefabBuilder prefab(name);
            prefab.root().Child("Body");
            panels.Prefab(name, prefab);
        }
        // Has to come before the root is created: without the root get_instance yields null, and
        // the same call succeeds two lines later.
        EXPECT_EQ(OldUIManager::get_instance(), nullptr) << "no interface root yet";
        root = engine::GameObject::Create(ZtUIManager::UIRootName);
        kernel = OldUIManager::get_instance();
    }
    int Loads(const char* name) { return UIResourceManager::GetInstance()->loadCount(name); }
    // An object that has not loaded is null and counts as not shown.
    bool Shown(const char* name) { return kernel->GetPanelObj(name) && kernel->GetPanelObj(name)->activeSelf(); }

    testing::UiPanelFixture panels;
    engine::GameObject* root = nullptr;
    OldUIManager* kernel = nullptr;
};

// Arguments given while a load is pending are kept from the first request: Mask is asked with 1,
// then 2, and arrives with 1. Once it is loaded, the call with 3 replaces them at once.
TEST_F(UIManagerKernelTest, OneLoadPerPanelAndTheFirstArgumentsWin) {
    ASSERT_NE(kernel, nullptr);
    EXPECT_EQ(OldUIManager::get_instance(), kernel);
    EXPECT_EQ(kernel->gameObject(), root);
    EXPECT_EQ(events, std::vector<std::string>{"init"});
    EXPECT_EQ(kernel->get_uiRootTran(), root->transform());
    events.clear();

    // Null because the panel is still loading; the same call on a loaded panel returns it.
    EXPECT_EQ(kernel->SetPanelActive("Mask", true, {runtime::Box(1)}), nullptr);
    kernel->SetPanelActive("Mask", true, {runtime::Box(2)});
    EXPECT_EQ(kernel->loadingPanels, std::vector<std::string>{"Mask"});
    kernel->SetPanelActive("Guide", false);  // never loaded: only the wish is kept
    EXPECT_EQ(kernel->loadingPanels.size(), 1u);
    panels.Pump();
    EXPECT_EQ(Loads("Mask"), 1);
    EXPECT_EQ(Loads("Guide"), 0);
    EXPECT_TRUE(kernel->loadingPanels.empty());
    UIPanelBase* mask = kernel->GetPanel("Mask");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->transform()->parent(), root->transform());
    ASSERT_EQ(mask->args.size(), 1u);
    EXPECT_EQ(*mask->args[0].Get<int>(), 1);
    EXPECT_TRUE(Shown("Mask"));
    EXPECT_TRUE(kernel->pendingArgs.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Mask", "dispose Mask shown"}));

    // Loaded: a show or hide applies at once, with its own arguments.
    events.clear();
    EXPECT_EQ(kernel->SetPanelActive("Mask", false, {runtime::Box(3)}), mask);
    EXPECT_FALSE(Shown("Mask"));
    EXPECT_FALSE(kernel->IsActive("Mask"));
    EXPECT_EQ(*mask->args[0].Get<int>(), 3);
    EXPECT_EQ(events, std::vector<std::string>{"dispose Mask hidden"});
}

// Unlike the arguments, the latest show or hide wins during a load, so Mask arrives hidden. Asking
// twice for a preload still loads once.
TEST_F(UIManagerKernelTest, HiddenDuringItsLoadArrivesHiddenAndPreloadsStayHidden) {
    kernel->SetPanelActive("Mask", true);
    kernel->SetPanelActive("Mask", false);
    kernel->SetPreLoadPanel("Guide");
    kernel->SetPreLoadPanel("Guide");
    panels.Pump();
    EXPECT_EQ(Loads("Guide"), 1);
    EXPECT_FALSE(Shown("Mask"));
    EXPECT_FALSE(Shown("Guide"));
    ASSERT_NE(kernel->GetPanel("Guide"), nullptr);
    EXPECT_EQ(kernel->panels.size(), 2u);
    // The preloaded object is already there, so showing it needs no further Pump.
    kernel->SetPanelActive("Guide", true);
    EXPECT_TRUE(Shown("Guide"));
}

TEST_F(UIManagerKernelTest, APanelWithoutScriptIsDroppedAndDestroyAllGoesLastToFirst) {
    kernel->SetPanelActive("Plain", true);
    panels.Pump();
    EXPECT_EQ(kernel->GetPanel("Plain"), nullptr);
    EXPECT_TRUE(kernel->loadingPanels.empty());
    // The object did load, so dropping it must also give it back to the resource manager.
    EXPECT_EQ(UIResourceManager::GetInstance()->destroyCount("Plain"), 1) << "the loader lets go of it";

    // A binder set by the concrete manager gives it a script after all.
    kernel->addPanelScript = [](engine::GameObject* go) -> UIPanelBase* { return go->AddComponent<UIKernelPanel>(); };
    kernel->SetPanelActive("Plain", true);
    kernel->SetPanelActive("Mask", true);
    kernel->SetPanelActive("Guide", false, {runtime::Box(9)});  // waits for a load that is never asked
    panels.Pump();
    ASSERT_NE(kernel->GetPanel("Plain"), nullptr);
    // Drops the load and dispose entries, leaving just the removals to compare.
    events.clear();
    kernel->DestroyAllPanel();
    panels.Pump();
    // Plain was requested before Mask, so Mask goes first.
    EXPECT_EQ(events, (std::vector<std::string>{"removed Mask", "removed Plain"}));
    EXPECT_TRUE(kernel->panels.empty());
    EXPECT_TRUE(kernel->panelActive.empty());
    // DestroyAllPanel clears the panels and their wishes, but arguments still waiting for a load
    // stay behind.
    EXPECT_EQ(kernel->pendingArgs.count("Guide"), 1u);
    EXPECT_EQ(UIResourceManager::GetInstance()->destroyCount("Mask"), 1);
}

}  // namespace
}  // namespace zt
