/*
 * Finds rows in two configuration entities, one for HUD sub-panels and one for button bars. Every
 * look-up fetches its entity through XmlConfigManager and returns pointers into it, so nothing is
 * cached here and callers must not keep a result beyond the entity's life. A missing entity or row
 * comes back as null or an empty list, which each further look-up tests before going on.
 */
#include "ui/hud/ConfPanelHudDataEx.h"

#include "config/XmlConfigManager.h"
#include "platform/engine/Debug.h"

namespace zt {

const ConfPanelHudData* ConfPanelHudDataEx::GetPanelHudData() {
    const auto* data =
        XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfPanelHudData>(EntityName, "ConfPanelHudDataEx");
    // Logged on every failing call, since the result is not remembered.
    if (!data) engine::Debug::LogWarning(std::string("ConfPanelHudDataEx: no ") + EntityName);
    return data;
}

const std::vector<ConfPanelHudName>* ConfPanelHudDataEx::GetNormalPanelList() {
    const ConfPanelHudData* data = GetData();
    return data ? &data->normal_hud_names() : nullptr;
}

const ConfPanelHudTypeInfo* ConfPanelHudDataEx::GetPanelHudTypeInfoByType(int hudType) {
    const ConfPanelHudData* data = GetData();
    if (!data) return nullptr;
    for (const ConfPanelHudTypeInfo& info : data->hud_type_infos())
        if (info.hud_type() == hudType) return &info;
    return nullptr;
}

std::vector<const ConfPanelHudName*> ConfPanelHudDataEx::GetTogglePanelHudTypeList(int hudType,
                                                                                   const std::string& panelName) {
    std::vector<const ConfPanelHudName*> list;
    const ConfPanelHudTypeInfo* type = GetPanelHudTypeInfoByType(hudType);
    const std::vector<ConfPanelHudName>* normal = GetNormalPanelList();
    // Returns 0 both for a name that is not listed and for a row without a group, so either case
    // sends the search on to the normal list.
    auto groupIn = [&](const std::vector<ConfPanelHudName>* rows) -> int {
        if (!rows) return 0;
        for (const ConfPanelHudName& row : *rows)
            if (row.panel_name() == panelName) return row.group_id();
        return 0;
    };
    int group = groupIn(type ? &type->panel_names() : nullptr);
    if (group == 0) group = groupIn(normal);
    // Group 0 means ungrouped; going on would collect all ungrouped rows as if they belonged
    // together.
    if (group == 0) return list;
    auto take = [&](const std::vector<ConfPanelHudName>* rows) {
        if (!rows) return;
        for (const ConfPanelHudName& row : *rows)
            if (row.group_id() == group) list.push_back(&row);
    };
    // If the type's list gives the panel group 2, its rows of group 2 come first, then the normal
    // ones. The named panel's own row is included, and a panel listed in both under that group
    // appears twice.
    take(type ? &type->panel_names() : nullptr);
    take(normal);
    return list;
}

// Logs nothing itself when the entity is missing; the callers below test for null.
const ConfHudButtonOrders* ConfHudButtonsOrdersEx::GetHudButtonOrders() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfHudButtonOrders>(EntityName,
                                                                                       "ConfHudButtonsOrdersEx");
}

const ConfHudButtonOrderTypeInfo* ConfHudButtonsOrdersEx::GetButtonOrderTypeInfo(int hudType) {
    const ConfHudButtonOrders* data = GetHudButtonOrders();
    if (!data) return nullptr;
    for (const ConfHudButtonOrderTypeInfo& row : data->menu_panels())
        if (row.hud_type() == hudType) return &row;
    return nullptr;
}

const ConfHudButtonsPanel* ConfHudButtonsOrdersEx::GetButtonsPanel(int hudType, int barType) {
    const ConfHudButtonOrderTypeInfo* row = GetButtonOrderTypeInfo(hudType);
    // barType is a zero-based position: with three entries 0 to 2 are valid, while 3 or -1 gives
    // null.
    if (!row || barType < 0 || static_cast<size_t>(barType) >= row->buttons().size()) return nullptr;
    return &row->buttons()[static_cast<size_t>(barType)];
}

const std::vector<ConfHudButtonInfo>* ConfHudButtonsOrdersEx::GetRolePanelButtons() {
    const ConfHudButtonOrders* data = GetHudButtonOrders();
    // The role panel part is optional inside the entity, so it is tested separately.
    return data && data->role_panel_button() ? &data->role_panel_button()->buttons() : nullptr;
}

}  // namespace zt
