#pragma once

#include <optional>
#include <vector>

#include "config/ConfCommonTips.h"
#include "features/equip/UIEquipBottomPanel.h"
#include "features/equip/UIEquipLeftPanel.h"
#include "features/equip/UIequip_promote_panel.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/WidgetScripts.h"
#include "resources/runtime/UIResourceManager.h"
#include "shell/GameScripts.h"
#include "testing/EquipPromoteWindowBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"

namespace zt::equiptest {

// The promotion window from its prefab over the loopback game server, with
// bare tabs for the kinds whose tabs are not under test.
class PromoteWindowTest : public ConnectedEquip {
protected:
    // The configuration, worn slots and bag the fixture starts with.
    void Start(testing::EquipConfigBuilder& config, const std::vector<testing::EquipSlotSpec>& slots,
               const std::vector<testing::GridSpec>& bag, testing::ItemFixtureBuilder items = EquipItems()) {
        Install(config, std::move(items));
        Player(30);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::EquipPromoteWindowBuilder::Install(panels);
        for (int kind : {PROMOTE_REFINE, PROMOTE_ENGRAVE, PROMOTE_GEM})
            panels.Prefab(UIequip_promote_panel::TabPrefabName(kind), testing::PrefabBuilder("Tab"));
        panels.DialogPanel();
        panels.InitManager();
        panels.Pump();
        SendBag(testing::MakeEquipStorage(slots), bag);
    }

    // Opens the window (with a function button when given) and steps until
    // the current kind's tab is in place.
    UIequip_promote_panel* Open(std::optional<FunctionBtnType> button = std::nullopt) {
        runtime::BoxArray args;
        if (button) args.push_back(runtime::Box(*button));
        ZtUIManager::GetInstance()->ShowPanel(EquipPromoteController::PromotePanelName, true, {}, args);
        Frames(3);
        window = dynamic_cast<UIequip_promote_panel*>(
            ZtUIManager::GetInstance()->GetPanel(EquipPromoteController::PromotePanelName));
        return window;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            panels.Pump();
            frames.Step();
        }
    }
    UIEquipBottomPanel* bottom() const { return window->bottomPanel(); }
    UIEquipLeftPanel* left() const { return window->leftPanel(); }
    static int Loads(int kind) {
        return UIResourceManager::GetInstance()->loadCount(UIequip_promote_panel::TabPrefabName(kind));
    }
    static void Click(engine::GameObject* go) { UIEventListener::Get(go)->OnClick(); }

    testing::UiPanelFixture panels;
    UIequip_promote_panel* window = nullptr;
};

}  // namespace zt::equiptest
