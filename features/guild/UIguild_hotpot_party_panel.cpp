/*
 * Keeps the hot-pot party's sub panels in line with the controller's step. Showing the panel and
 * each refresh event lead to OpenSubPanel, which either shows the panels for the step or, if a
 * condition for the party fails, hands over to CloseAllPanel. Closing the panel and the removal of
 * all entities go straight to CloseAllPanel.
 */
#include "features/guild/UIguild_hotpot_party_panel.h"

#include "features/guild/GuildHotpotController.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIguild_hotpot_party_panel, UIPanelBase) {}

namespace {
GuildHotpotController* Hotpot() { return Singleton<GuildHotpotController>::GetInstance(); }
}  // namespace

void UIguild_hotpot_party_panel::ShowHidePanel(const char* name, bool show) {
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    // A request still on its way counts as not done: a load that has not
    // arrived yet must still be cancellable, and a close not yet applied
    // must not be taken for a closed panel.
    if (ui->IsPanelShown(name) == show && ui->IsPanelVisible(name) == show) return;
    ui->ShowPanel(name, show);
}

void UIguild_hotpot_party_panel::OnRegisterEvent() {
    RegisterEvent(2, GuildHotpotController::EventRefreshPanel, ZT_DELEGATE(this, &UIguild_hotpot_party_panel::OnRefresh));
    RegisterEvent(2, EntityManager::EventAllRemoved, ZT_DELEGATE(this, &UIguild_hotpot_party_panel::OnAllEntityRemoved));
}

void UIguild_hotpot_party_panel::OnShow() { OpenSubPanel(); }

void UIguild_hotpot_party_panel::OnClose() { CloseAllPanel(); }

void UIguild_hotpot_party_panel::OpenSubPanel() {
    GuildHotpotController* hotpot = Hotpot();
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!hotpot->get_IsInGuildScene() || !hotpot->get_IsInHotpotArea() || !hotpot->get_IsActivityOpen() ||
        !hotpot->get_IsInHotpotState() || !user || user->get_GuildID() <= 0) {
        CloseAllPanel();
        return;
    }
    const int step = hotpot->get_hotpotState();
    using C = GuildHotpotController;
    // Each panel is asked for on every refresh, and ShowHidePanel drops the requests that change
    // nothing. At ChoosingMember the food panel and the player list are open together, while the
    // gather panel is closed.
    ShowHidePanel(C::GatherPanelName, step == C::Idle || step == C::Gathering);
    ShowHidePanel(C::FoodPanelName, step == C::HoldingFood || step == C::ChoosingMember || step == C::Offered);
    ShowHidePanel(C::PlayersPanelName, step == C::ChoosingMember);
    hotpot->PlayStopHotpotAudio(true);
}

void UIguild_hotpot_party_panel::CloseAllPanel() {
    // Closing itself comes back here through OnClose.
    if (closing_) return;
    closing_ = true;
    GuildHotpotController* hotpot = Hotpot();
    hotpot->PlayStopHotpotAudio(false);
    // The message is for a player who walked away from the pot while the activity goes on in the
    // guild scene. Other reasons for closing, such as the activity's end, pass without it.
    if (hotpot->get_IsInGuildScene() && !hotpot->get_IsInHotpotArea() && hotpot->get_IsActivityOpen())
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(GuildHotpotController::CodeLeftArea, runtime::BoxArray());
    // Back to Idle, so that the next opening starts with the gather panel.
    hotpot->set_hotpotState(GuildHotpotController::Idle);
    using C = GuildHotpotController;
    // This panel's own name comes last, after the sub panels have been asked to close.
    for (const char* name : {C::GatherPanelName, C::FoodPanelName, C::PlayersPanelName, C::PartyPanelName})
        ShowHidePanel(name, false);
    closing_ = false;
}

}  // namespace zt
