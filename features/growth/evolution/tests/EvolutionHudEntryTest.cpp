/*
 * Tests the HUD entry in two settings. The scale test builds a whole HUD from written
 * configuration, since the trigger has to be matched by name, while the other tests use Entry() to
 * assemble just the panel and the children it looks up. Input goes in as real clicks and client
 * events, and the results are read from the scale, the panel manager, the listed rows and the
 * calls the effect recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/growth/evolution/EvolutionManager.h"
#include "features/growth/evolution/UIEvolutionHudPanel.h"
#include "features/growth/evolution/UIStrongItem.h"
#include "features/growth/evolution/UIevolution_panel.h"
#include "features/growth/evolution/tests/EvolutionTestSupport.h"
#include "features/tasks/ConfHudTriggerDataEx.h"
#include "features/tasks/HudTriggerManager.h"
#include "features/tasks/OpenFunctionManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIToggle.h"
#include "testing/FrameStepper.h"
#include "testing/HudBuilder.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "ui/controls/UIListView.h"
#include "ui/hud/UIHudPanel.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

// The HUD's become-stronger entry: hidden by scale until its trigger fires,
// its button opening the window or the push popup, and its effect.
namespace zt {
namespace {

using namespace evolutiontest;
using testing::EnsureChild;
using P = UIHudPanel::Paths;

void Push(int id, runtime::BoxArray args) {
    // The tests check the outcome right after this call without stepping a frame, so they rely on
    // the event being delivered within it.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEventArray(id, true, 0.0f, std::move(args));
}

class EvolutionHudEntryTest : public testing::DataRootTest {
protected:
    // This only fills the data set. Writing it is left to Entry() or to the test itself, so a test
    // can still change the data, as the scale test does with the triggers.
    void SetUp() override {
        SingleBase<HudTriggerManager>::GetInstance()->Init();
        data.normal = {{P::Evolution}};
        data.objects.push_back({EvolutionManager::ConfigName, "ConfEvolutionConfig", ConfigBytes(Config({}))});
        // Functions 1 and 5 are the only ones configured, which makes any other id, such as 99,
        // unknown to the popup.
        data.objects.push_back({OpenFunctionManager::ConfigName, "ConfOpenFunctionConfig",
                                OpenFunctionBytes({{1, "guide", ""}, {5, "forge", ""}})});
    }
    // The entry on its own, with its popup, list and effect.
    UIEvolutionHudPanel* Entry() {
        data.Write();
        Guide()->Init();
        engine::GameObject* root = engine::GameObject::Create(P::Evolution);
        // The root stays inactive while the tree is built, so the panel does not start before its
        // children exist. Activating it and stepping one frame then lets InitComponents find them
        // all.
        root->SetActive(false);
        EnsureChild(root, "EntryBtn");
        EnsureChild(root, "Popup/HideBtn");
        EnsureChild(root, "Popup/PushToggle")->AddComponent<UIToggle>();
        EnsureChild(root, "Popup/List")->AddComponent<UIListView>();
        EnsureChild(root, "Popup/List/Grid");
        EnsureChild(root, "Popup/List/Row/Name")->AddComponent<UILabel>();
        EnsureChild(root, "Effect")->AddComponent<UIParticleController>()->m_EffectName = "fx_strong";
        auto* entry = root->AddComponent<UIEvolutionHudPanel>();
        root->SetActive(true);
        frames.Step();
        return entry;
    }
    static void Click(engine::GameObject* go) { ZtUIEventListener::Get(go)->Click(); }
    // Returns the names in list order and counts only active rows, so a row that the list keeps
    // but has switched off does not appear.
    static std::vector<std::string> Listed(UIEvolutionHudPanel* entry) {
        std::vector<std::string> names;
        for (UIListItem* item : entry->functionList->items())
            if (auto* row = dynamic_cast<UIStrongItem*>(item); row && row->gameObject()->activeSelf())
                names.push_back(row->nameLabel->text());
        return names;
    }
    // Asks the panel manager whether the window is shown, so the tests need no window object of
    // their own.
    static bool WindowRequested() {
        return SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(UIevolution_panel::PanelName);
    }

    testing::HudDataSet data;
    testing::FrameStepper frames;
};

TEST_F(EvolutionHudEntryTest, TheEntryIsShrunkUntilItsTriggerFiresAndKeepsItsScaleWithoutOne) {
    // With a trigger configured the entry goes from 0.001 to 1. Without one nothing ever sets the
    // scale, so 1 is expected both times.
    struct Case {
        bool configured;
        float before, after;  // scale once the HUD is up, and after the trigger
    } cases[] = {{true, UIEvolutionHudPanel::HiddenScale, 1.0f}, {false, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        data.triggers.clear();
        // Trigger 30 carries the entry's own UI name, and 31 belongs to another button and serves
        // as the counterexample.
        if (c.configured) data.triggers = {{30, "UIHudPanel/Evolution"}, {31, "UIHudPanel/PlayerInfo/Level"}};
        data.Write();
        testing::HudBuilder hud;
        hud.Activate();
        frames.Step();
        engine::Transform* entry = hud.root()->transform()->Find(P::Evolution);
        ASSERT_NE(entry->gameObject()->GetComponent<UIEvolutionHudPanel>(), nullptr);
        EXPECT_FLOAT_EQ(entry->localScale().x, c.before) << c.configured;
        EXPECT_TRUE(entry->gameObject()->activeSelf()) << "shrunk, not switched off";

        auto* triggers = SingleBase<HudTriggerManager>::GetInstance();
        if (c.configured) {
            // The state is set before the event is pushed, because the entry ignores the event's
            // content and asks the manager. With 31 fired, its own trigger 30 is still unset and
            // the scale must stay at 0.001.
            triggers->SetTriggered(31);
            Push(HudTriggerManager::EventTrigger, runtime::MakeBoxArray(ConfHudTriggerDataEx::GetTriggerInfo(31)));
            EXPECT_FLOAT_EQ(entry->localScale().x, c.before) << "another button's trigger";
            triggers->SetTriggered(30);
            Push(HudTriggerManager::EventTrigger, runtime::MakeBoxArray(ConfHudTriggerDataEx::GetTriggerInfo(30)));
        }
        EXPECT_FLOAT_EQ(entry->localScale().x, c.after) << c.configured;
        // The old HUD is destroyed and a frame stepped, so that the next case builds its own from
        // the rewritten data.
        engine::Object::Destroy(hud.root());
        frames.Step();
    }
}

TEST_F(EvolutionHudEntryTest, TheButtonOpensTheWindowUnlessThePushOptionIsOn) {
    UIEvolutionHudPanel* entry = Entry();
    EXPECT_FALSE(entry->popup->activeSelf());
    Click(ObjectCommon::GetChild(entry->gameObject(), "EntryBtn"));
    EXPECT_TRUE(WindowRequested()) << "push option off";
    EXPECT_FALSE(entry->popup->activeSelf());

    // The window is closed first; otherwise the later check that the button did not request it
    // would fail on the earlier request.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIevolution_panel::PanelName, false);
    Guide()->set_pushState(true);
    // Nothing ever fills the popup's list, pushed functions included.
    Push(EvolutionManager::EventAddFunction, runtime::MakeBoxArray(5));
    // functionIds is empty here, and a size of 0 is not 1, so the click leads to the popup.
    Click(ObjectCommon::GetChild(entry->gameObject(), "EntryBtn"));
    EXPECT_FALSE(WindowRequested());
    EXPECT_TRUE(entry->popup->activeSelf());
    // The toggle was never touched, so its value shows that opening the popup copied the option
    // into it.
    EXPECT_TRUE(entry->pushToggle->value());
    EXPECT_TRUE(Listed(entry).empty());

    // Setting the toggle from code raises its change callback, which writes the option back to the
    // manager.
    entry->pushToggle->set_value(false);
    EXPECT_FALSE(Guide()->get_pushState()) << "the toggle is the option";
    Click(ObjectCommon::GetChild(entry->gameObject(), "Popup/HideBtn"));
    EXPECT_FALSE(entry->popup->activeSelf());
}

TEST_F(EvolutionHudEntryTest, ThePopupListsConfiguredFunctionsAndARowOpensItsFunction) {
    UIEvolutionHudPanel* entry = Entry();
    Guide()->set_pushState(true);
    // Three ids lead to the popup even though only two of them are configured, since the choice
    // counts ids and not rows. The order 5, 1 must survive the skipped 99.
    entry->functionIds = {5, 99, 1};
    Click(ObjectCommon::GetChild(entry->gameObject(), "EntryBtn"));
    EXPECT_EQ(Listed(entry), (std::vector<std::string>{"forge", "guide"})) << "99 is no function";
    // Row 0 is function 5, so exactly that id must reach OpenFunctionManager.
    Click(entry->functionList->GetInstance<UIStrongItem>(0)->gameObject());
    EXPECT_EQ(SingletonBase<OpenFunctionManager>::GetInstance()->openedFunctions(), std::vector<int>{5});

    // The popup is hidden by hand and the option stays on, so the window that opens next is due to
    // the single id alone.
    entry->popup->SetActive(false);
    entry->functionIds = {1};
    Click(ObjectCommon::GetChild(entry->gameObject(), "EntryBtn"));
    EXPECT_TRUE(WindowRequested()) << "a single function opens the window";
}

TEST_F(EvolutionHudEntryTest, TheEffectFollowsPushedFunctionsOnlyWithThePushOptionOn) {
    UIEvolutionHudPanel* entry = Entry();
    // Function 7 is added while the option is off, so the effect must record nothing for it, then
    // or later.
    Push(EvolutionManager::EventAddFunction, runtime::MakeBoxArray(7));
    EXPECT_TRUE(entry->effect->calls.empty()) << "push option off";
    Guide()->set_pushState(true);
    Push(EvolutionManager::EventAddFunction, runtime::MakeBoxArray(8));
    Push(EvolutionManager::EventRemoveFunction, runtime::MakeBoxArray(8));
    Push(EvolutionManager::EventRemoveFunction, runtime::MakeBoxArray(7));
    // The three pushes made with the option on give just two calls: adding 8 plays the effect, and
    // the two removals together stop it once.
    EXPECT_EQ(entry->effect->calls, (std::vector<std::string>{"Play", "Stop"}));
}

}  // namespace
}  // namespace zt
