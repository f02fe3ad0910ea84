/*
 * Walks three lists of the configuration named by the client's team settings and looks up their
 * check and click names in the operation table of the class that serves each list. Missing names
 * are logged and added up; no operation is run.
 */
#include "features/team/TeamOperationTable.h"

#include "config/ConfClientSetting.h"
#include "config/ConfTeamHudFuncList.h"
#include "config/XmlConfigManager.h"
#include "core/services/ClientSettings.h"
#include "features/team/CTeamBottomPanel.h"
#include "features/team/TeamManager.h"
#include "features/team/TeamQuickActionManager.h"

namespace zt {

int LogUnresolvedTeamOperationNames() {
    const ConfTeamSetting* setting = services::ClientSettings().get_team_setting();
    // Zero here means that no list was checked, so a zero result does not prove that every name
    // resolves.
    if (!setting || setting->team_hud_conf_name().empty()) return 0;
    const auto* list = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfTeamHudFuncList>(
        setting->team_hud_conf_name(), "TeamOperationTable");
    if (!list) return 0;
    int unresolved = 0;
    // Each list of the configuration is resolved on its own class.
    for (const ConfTeamHudFuncInfo& entry : list->hud_func_list())
        unresolved += TeamManager::Operations().LogUnresolved("hud_func_list", entry.check_show_func_name(),
                                                              entry.click_func_name());
    for (const ConfTeamHudButtonInfo& entry : list->hud_button_list())
        unresolved += TeamQuickActionManager::Operations().LogUnresolved("hud_button_list", entry.check_show_func_name(),
                                                                         entry.click_func_name());
    for (const ConfTeamPanelButtonInfo& entry : list->team_panel_list()) {
        unresolved += CTeamBottomPanel::Operations().LogUnresolved("team_panel_list", entry.check_show_func_name(),
                                                                   entry.click_func_name());
        // The red-point name is looked up among the check operations too. The empty click name is
        // not counted, so one panel entry adds at most three: two above and one here.
        unresolved += CTeamBottomPanel::Operations().LogUnresolved("team_panel_list", entry.check_show_red_point(), {});
    }
    return unresolved;
}

}  // namespace zt
