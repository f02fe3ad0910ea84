// The promotion window steps of the demo: the bag's ruby opens the window on
// its gem tab, a hole tap inlays it, the engrave tab rolls and saves a set,
// and the strengthen tab is shown in the same window.
#include "app/ztclient/Autoplay.h"

#include <string>

#include "features/equip/EquipPromoteController.h"
#include "features/equip/GemManager.h"
#include "features/equip/UIEngravePanel.h"
#include "features/equip/UIEquipBottomPanel.h"
#include "features/equip/UIStrengthenPanel.h"
#include "features/equip/UIequip_promote_panel.h"
#include "features/equip/UIgem.h"
#include "features/items/PackHandleManager.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "protocol/records/bag.pb.h"
#include "testing/BagServerScript.h"
#include "testing/EquipPromoteServerScript.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt::app {

namespace {

using DemoEquip = testing::EquipPromoteServerScript;
// One slot shared by DemoHole, DemoEngrave and the resonance check, so the gem and engrave steps
// read the same piece of equipment. The log lines that print the hub's selected equipType show the
// window's own selection instead, so a mismatch between the two can be read from the log.
constexpr int GemSlot = 1;

EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }

// Gives the window only when it is visible, its panel object carries the component and the
// component has started; otherwise null. Conditions can therefore poll it before the window
// exists, and GemTab and EngraveTab pass the same null on.
UIequip_promote_panel* PromoteWindow() {
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    if (!ui->IsPanelVisible(EquipPromoteController::PromotePanelName)) return nullptr;
    const auto* info = ui->GetPanelInfo(EquipPromoteController::PromotePanelName);
    auto* window = info && info->panelObj ? info->panelObj->GetComponent<UIequip_promote_panel>() : nullptr;
    return window && window->isStarted() ? window : nullptr;
}

// Casts a tab to its concrete type and gives null unless its object is active in the hierarchy, so
// a tab under an inactive parent counts as not shown. A null tab is accepted, since dynamic_cast
// of null yields null.
template <class T>
T* ShownTab(engine::MonoBehaviour* tab) {
    auto* shown = dynamic_cast<T*>(tab);
    return shown && shown->gameObject()->activeInHierarchy() ? shown : nullptr;
}

UIgem* GemTab() {
    UIequip_promote_panel* window = PromoteWindow();
    return window ? ShownTab<UIgem>(window->gemPanel()) : nullptr;
}

UIEngravePanel* EngraveTab() {
    UIequip_promote_panel* window = PromoteWindow();
    return window ? ShownTab<UIEngravePanel>(window->tabPanel(PROMOTE_ENGRAVE)) : nullptr;
}

// Looks for the hole whose pos is 1, by position and not by index, so the order of the grid list
// does not matter. Null means no gem data, no gem list or no such hole. An empty hole still gives
// a record, so a caller that wants a gem must test has_props() as well. The pointer leads into the
// hub's gem data, so each lambda fetches it anew.
const pb::PBPropsGrid* DemoHole() {
    const pb::PBGemData* gems = Hub()->GetSlotGemByEquipType(GemSlot);
    if (!gems || !gems->has_gem_list()) return nullptr;
    for (const pb::PBPropsGrid& hole : gems->gem_list().grid_list())
        if (hole.pos() == 1) return &hole;
    return nullptr;
}

const pb::PBSlotEngrave* DemoEngrave() { return Hub()->GetSlotEngraveByEquipType(GemSlot); }

// Raises the click on the child's event listener directly. The tab must not be null, which the
// callers' conditions check. A path that finds no child does nothing, so a wrong path only shows
// when the next step's condition stays false.
void TapChild(engine::MonoBehaviour* tab, const char* path) {
    if (engine::GameObject* button = ObjectCommon::GetChild(tab->gameObject(), path))
        UIEventListener::Get(button)->OnClick();
}

}  // namespace

void Autoplay::AddPromoteSteps(std::vector<Step>& steps) {
    steps.push_back({"the bag's ruby opens the promotion window on its gem tab",
                     [] {
                         // The gem list and the slot's hole data are checked separately, because
                         // either can still be absent when the other is present.
                         return GemManager::GetInstance()->get_GemList().size() > 0 &&
                                DemoHole() != nullptr;
                     },
                     [] {
                         // What the ruby's tips button does in the bag.
                         PackHandleManager::GetInstance()->GemUse(testing::BagServerScript::DemoRuby);
                     },
                     10.0f});
    steps.push_back({"tap the sword's empty first hole on the gem tab",
                     [] {
                         UIgem* tab = GemTab();
                         // The action taps holes()[0], so the ID test makes sure that this entry
                         // is hole 1, the one DemoHole() reads afterwards. The empty test has to
                         // come before the index.
                         return tab && !tab->holes().empty() && tab->holes()[0]->ID() == 1;
                     },
                     [] {
                         engine::Debug::Log("autoplay: the promotion window shows the gem tab of slot " +
                                            std::to_string(Hub()->get_selectData().equipType));
                         GemTab()->holes()[0]->OnPackNormalBtnClick();
                     },
                     10.0f});
    steps.push_back({"the ruby sits in the hole (1118 answered by 1119)",
                     [] {
                         const pb::PBPropsGrid* hole = DemoHole();
                         // has_props() tells a filled hole from an empty one. It is tested before
                         // the template id because reading an unset protobuf message only yields
                         // default values.
                         return hole && hole->has_props() &&
                                hole->props().item_base().tpl_id() == testing::BagServerScript::DemoRuby;
                     },
                     [] {
                         // The condition looked at the hub's data and not at the window, so the
                         // gem tab may be null here, and the log then leaves out the template.
                         // When the tab is there, the line sets the inlaid gem's id beside the one
                         // the hole widget shows.
                         UIgem* tab = GemTab();
                         engine::Debug::Log("autoplay: gem " + std::to_string(testing::BagServerScript::DemoRuby) +
                                            " inlaid in hole 1 of slot " + std::to_string(GemSlot) +
                                            (tab ? ", the hole shows template " + std::to_string(tab->holes()[0]->TplID())
                                                 : std::string()));
                         // Goes through the bottom panel's own tab button, so the window itself
                         // does the switch that EngraveTab() is polled for next.
                         PromoteWindow()->bottomPanel()->tab(UIEquipBottomPanel::Engrave)->OnClick();
                     },
                     10.0f});
    // The tab is needed for the tap and the engrave record for the steps after it. The rolled
    // result is not read here: it turns up in the record's attr_list_cache, which the next step
    // polls.
    steps.push_back({"roll an engrave set on the engrave tab",
                     [] { return EngraveTab() != nullptr && DemoEngrave() != nullptr; },
                     [] { TapChild(EngraveTab(), "Open/SaveGroup/ReEngraveBtn"); },
                     10.0f});
    steps.push_back({"save the pending engrave set once the tab shows it",
                     [] {
                         const pb::PBSlotEngrave* engrave = DemoEngrave();
                         UIEngravePanel* tab = EngraveTab();
                         // A rolled set waits in attr_list_cache, apart from the saved attr_list,
                         // so a non-empty cache means there is something to save. The tab must
                         // also have stopped playing before its save button is tapped.
                         return engrave && engrave->attr_list_cache_size() > 0 && tab && !tab->isPlaying;
                     },
                     [] {
                         engine::Debug::Log("autoplay: engrave rolled " +
                                            std::to_string(DemoEngrave()->attr_list_cache_size()) +
                                            " places, power " + std::to_string(DemoEngrave()->power_cache()));
                         TapChild(EngraveTab(), "Open/SaveGroup/SaveBtn");
                     },
                     10.0f});
    steps.push_back({"the engrave roll saved (1108 answered by 1109)",
                     [] {
                         const pb::PBSlotEngrave* engrave = DemoEngrave();
                         // Both lists are tested because a full attr_list alone could also be an
                         // earlier saved set with a new roll still pending. An empty cache rules
                         // that out.
                         return engrave && engrave->attr_list_size() == DemoEquip::DemoEngravePlaces &&
                                engrave->attr_list_cache_size() == 0;
                     },
                     [] {
                         // The check returns the number of matching places and hands the level
                         // back through its last argument, so it has to run before the log text is
                         // built. Starting at 0 gives the log a defined value if the call leaves
                         // the argument untouched.
                         std::int32_t level = 0;
                         const std::int32_t matches =
                             Hub()->CheckEngraveResonateActive(GemSlot, DemoEngrave(), level);
                         engine::Debug::Log("autoplay: engrave roll saved: power " +
                                            std::to_string(DemoEngrave()->power()) + ", " + std::to_string(matches) +
                                            " matching places, resonance level " + std::to_string(level));
                         PromoteWindow()->bottomPanel()->tab(UIEquipBottomPanel::Strengthen)->OnClick();
                     },
                     10.0f});
    steps.push_back({"the window hosts the strengthen tab",
                     [] {
                         UIequip_promote_panel* window = PromoteWindow();
                         UIStrengthenPanel* tab = window ? window->strengthenPanel() : nullptr;
                         // The panel's existence is not enough: it must be active under its
                         // parents and have filled its level list, so the count logged below is
                         // above zero.
                         return tab && tab->gameObject()->activeInHierarchy() && !tab->levelList().empty();
                     },
                     [] {
                         UIStrengthenPanel* tab = PromoteWindow()->strengthenPanel();
                         engine::Debug::Log("autoplay: the promotion window hosts the strengthen tab with " +
                                            std::to_string(tab->levelList().size()) + " levels for slot " +
                                            std::to_string(Hub()->get_selectData().equipType));
                         // Hides the window the first step opened. The steps above find their tabs
                         // through the visible window, so this has to stay last.
                         SingleBase<ZtUIManager>::GetInstance()->ShowPanel(EquipPromoteController::PromotePanelName,
                                                                           false);
                     },
                     10.0f});
}

}  // namespace zt::app
