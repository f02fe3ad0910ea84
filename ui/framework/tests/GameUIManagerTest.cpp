/*
 * Drives the panel manager through showing, hiding, masking and timed removal, and checks which
 * panels stay visible and at what depth. SetUp writes the layer records to a config container, has
 * XmlConfigManager initialise from it, enters the panels and their prefabs in the fixture and then
 * fetches the manager. The tests call Show, which pumps the fixture so that the request has taken
 * effect, and compare Shown, the names of the active panel objects, or the manager's own answers.
 * The manager keeps its panels from one call to the next, so the order of calls within a test
 * matters.
 */
#include "ui/framework/GameUIManager.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/BinaryFileConfigManager.h"
#include "config/XmlConfigManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/UiScripts.h"
#include "ui/framework/UIConfigManager.h"
#include "ui/framework/UIMainMaskManager.h"

namespace zt {
namespace {

using testing::RowMessage;

RowMessage Layer(int id, int depth) { return RowMessage().Int32(1, id).Int32(2, depth); }

const char* const Mask = UIMainMaskManager::MaskPanelName;

// Layers: 3 holds Bag and Shop; 5 (Menu) excludes layer 3 and restores it;
// 6 (Map) excludes it for good; 2 (Role) has companions; 7 and 8 hold the
// masked panels; 100 the HUD, whose layer record closes layer 3 and 100 and
// then shows Dock.
class GameUIManagerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
        RowMessage layers;
        // Layer 1 gets no record here, although RoleTip, RoleBye, Bar, Dock and Temp are put in it
        // below. Fields 11 and 14 name the companions for opening and closing, a repeated 13 lists
        // the layers to exclude, and 12 makes the exclusion permanent.
        layers.Message(1, Layer(2, 20).String(11, "Bar").String(14, "Dock"))
            .Message(1, Layer(3, 30))
            .Message(1, Layer(5, 50).Int32(13, 3))
            .Message(1, Layer(6, 60).Int32(13, 3).Bool(12, true))
            .Message(1, Layer(7, 70))
            .Message(1, Layer(8, 80))
            .Message(1, Layer(9, 90))
            .Message(1, Layer(100, 1000).Int32(13, 3).Int32(13, 100).String(14, "Dock"));
        testing::ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
        // Field 11 of the entity is the inspection frequency, so hidden panels are checked for
        // removal every 5 seconds.
        b.Add(UIConfigManager::EntityName, "ConfUIInfo", RowMessage().Float(11, 5.0f).Message(30, layers).bytes());
        b.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        XmlConfigManager::GetInstance()->Init();

        struct Row {
            const char* name;
            int layer;
        } rows[] = {{"Hud", 100}, {"Bag", 3},   {"Shop", 3},    {"Menu", 5},    {"Map", 6},   {"Role", 2},
                    {"RoleTip", 1}, {"RoleBye", 1}, {"Bar", 1}, {"Dock", 1}, {"MaskA", 7}, {"MaskB", 8},
                    {Mask, 9},     {"Temp", 1}};
        for (const Row& row : rows) {
            ConfUIPanelInfo& info = panels.Panel(row.name, row.layer);
            testing::PrefabBuilder prefab(row.name);
            panels.Prefab(row.name, prefab);
            if (row.layer == 7 || row.layer == 8) info.set_is_mask(true);
            if (std::string(row.name) == "Role") {
                info.mutable_openplus()->push_back("RoleTip");
                info.mutable_closeplus()->push_back("RoleBye");
            }
            if (std::string(row.name) == "Temp") {
                // Marks Temp for destruction once it has been hidden for 10 seconds, longer than
                // the 5 second check interval, so one check comes too early.
                info.set_auto_remove(true);
                info.set_delete_time(10.0f);
            }
        }
        engine::GameObject::Create(ZtUIManager::UIRootName);
        manager = GameUIManager::get_instance();
        ASSERT_NE(manager, nullptr);
        // Attaches the plain base class to an object whatever its name, so these panels need no
        // script class of their own.
        manager->addPanelScript = [](engine::GameObject* object) { return object->AddComponent<UIPanelBase>(); };
        panels.Pump();
    }
    std::set<std::string> Shown() const {
        std::set<std::string> shown;
        for (const auto& panel : manager->panels)
            if (panel && panel->gameObject()->activeSelf()) shown.insert(panel->gameObject()->name());
        return shown;
    }
    void Show(const std::string& name, bool show) {
        manager->ShowPanel(name, show);
        panels.Pump();
    }

    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
    GameUIManager* manager = nullptr;
};

TEST_F(GameUIManagerTest, LayerRulesStepByStep) {
    EXPECT_NE(manager->GetPanel(Mask), nullptr) << "the mask panel is preloaded";
    using Set = std::set<std::string>;
    // The steps run on one manager and each starts from the state the one before it left, so they
    // cannot be reordered or run alone.
    struct Step {
        const char* what;
        std::function<void()> act;
        Set shown;
    } steps[] = {
        {"the HUD, then two panels of layer 3", [&] { Show("Hud", true); Show("Bag", true); Show("Shop", true); },
         {"Bag", "Shop", "Hud"}},
        {"the same state again changes nothing", [&] { Show("Bag", true); }, {"Bag", "Shop", "Hud"}},
        {"Menu closes layer 3", [&] { Show("Menu", true); }, {"Menu", "Hud"}},
        {"hiding Menu restores exactly those", [&] { Show("Menu", false); }, {"Bag", "Shop", "Hud"}},
        {"Map closes layer 3 for good", [&] { Show("Map", true); Show("Map", false); }, {"Hud"}},
        {"Role brings its own and its layer's companions", [&] { Show("Role", true); },
         {"Hud", "Role", "RoleTip", "Bar"}},
        {"hiding Role hides them and shows the close companions", [&] { Show("Role", false); },
         {"Hud", "RoleBye", "Dock"}},
        {"closing everything spares layer 100 and shows Dock",
         [&] {
             Show("Bag", true);
             // The preceding step left Dock visible; it is hidden first so that its return proves
             // that the closing showed it. RoleBye stays, since its layer 1 is not among the
             // layers 3 and 100 that the HUD's record lists.
             Show("Dock", false);
             manager->CloseAllUIAndOpenHud();
             panels.Pump();
         },
         {"Hud", "RoleBye", "Dock"}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Shown(), step.shown) << step.what;
    }
    EXPECT_EQ(manager->GetUIPanelShowInfo("RoleBye")->associatedBy, "Role");
    EXPECT_EQ(manager->GetUIPanelShowInfo("Bag")->excludedBy, "") << "closed with an empty closer";
}

TEST_F(GameUIManagerTest, TheMaskSitsOneStepUnderTheTopmostMaskedPanel) {
    UIMainMaskManager* masks = UIMainMaskManager::GetInstance();
    Show("MaskA", true);
    EXPECT_EQ(manager->GetPanelDepth("MaskA"), 70);
    EXPECT_TRUE(manager->IsPanelVisible(Mask));
    // The mask's own layer 9 has depth 90, yet the mask takes 70 - 1 = 69 from MaskA; with MaskB
    // on top it takes 80 - 1 = 79.
    EXPECT_EQ(manager->GetPanelDepth(Mask), 69);
    EXPECT_TRUE(masks->get_isOverUI());
    Show("MaskB", true);
    EXPECT_EQ(manager->GetPanelDepth(Mask), 79);
    Show("MaskB", false);
    EXPECT_EQ(manager->GetPanelDepth(Mask), 69);
    Show("Bag", true);  // not masked: the mask stays where it is
    EXPECT_EQ(manager->GetPanelDepth(Mask), 69);
    Show("MaskA", false);
    EXPECT_FALSE(manager->IsPanelVisible(Mask));
    EXPECT_FALSE(manager->GetPanelObj(Mask)->activeSelf());
    EXPECT_FALSE(masks->get_isOverUI());
    EXPECT_TRUE(masks->maskWindows.empty());
}

TEST_F(GameUIManagerTest, HiddenAutoRemovePanelsGoAtTheFirstCheckAfterTheirDeleteTime) {
    Show("Temp", true);
    // Bag goes through the same show and hide as the control: it lacks auto_remove, so the later
    // runs must leave it in place.
    Show("Bag", true);
    Show("Temp", false);
    Show("Bag", false);
    // Checks every 5 s from 1 s on; Temp may go from 10 s after hiding.
    frames.Run(10.0f, 0.25f);
    EXPECT_NE(manager->GetPanel("Temp"), nullptr) << "the check at 6 s is too early";
    frames.Run(1.5f, 0.25f);
    EXPECT_EQ(manager->GetPanel("Temp"), nullptr) << "destroyed by the check at 11 s";
    EXPECT_FALSE(manager->IsPanelVisible("Temp"));
    frames.Run(20.0f, 0.5f);
    EXPECT_NE(manager->GetPanel("Bag"), nullptr) << "auto_remove clear: never destroyed";
}

}  // namespace
}  // namespace zt
