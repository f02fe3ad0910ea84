/*
 * Opens the interaction menu for a player and answers lookups about its configured buttons. A
 * friend card broadcast requests the player's main data; the response then goes to ShowPanel,
 * which combines the relationship with the menu kind to choose the menu's type. The button lookups
 * build on one another and share a configuration that is loaded on first use.
 */
#include "features/social/CommonInteractManager.h"

#include <string>

#include "config/ConfCommonInteractive.h"
#include "config/ConfHeadInfoConfig.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/IntText.h"
#include "features/social/FriendMgr.h"
#include "features/social/PlayerInfoMsgHandler.h"
#include "features/tasks/ConfHudTriggerDataEx.h"
#include "net/NetManager.h"
#include "platform/runtime/Box.h"
#include "protocol/messages/player_view.pb.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

void CommonInteractManager::OnInit() {
    hudTriggers_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfHudTriggerData>(
        ConfHudTriggerDataEx::EntityName, "CommonInteractManager");
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        FriendCardEvent, EventDelegate(this, &CommonInteractManager::OnFriendCardBroadcast, "OnFriendCardBroadcast"));
}

const ConfCommonInteractive* CommonInteractManager::get_conf() {
    if (!confRead_) {
        // Set before loading, so a failed load is remembered as null and not tried again on each
        // call.
        confRead_ = true;
        conf_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfCommonInteractive>(ConfigName,
                                                                                              "CommonInteractManager");
    }
    return conf_;
}

const std::vector<ConfInteractButton>* CommonInteractManager::get_Button_Info_List() {
    const ConfCommonInteractive* conf = get_conf();
    // The result points into the configuration and is null when either the configuration or its
    // list is absent.
    return conf && conf->interactive_list() ? &conf->interactive_list()->button_info() : nullptr;
}

const ConfInteractButton* CommonInteractManager::GetButtonInfo(int type) {
    if (const auto* buttons = get_Button_Info_List())
        for (const ConfInteractButton& button : *buttons)
            if (button.type() == type) return &button;
    return nullptr;
}

int CommonInteractManager::GetFuncOpenIDByType(int type) {
    const ConfInteractButton* button = GetButtonInfo(type);
    // An unknown type gives 0, the same as a button whose openlvid is 0.
    return button ? button->openlvid() : 0;
}

int CommonInteractManager::GetShowType(int relationship, int menuKind) {
    // Rows: menu kind 0 to 4; columns: stranger, friend, blacklisted.
    static constexpr int Types[5][3] = {{6, 5, 10}, {0, 1, 11}, {9, 2, 14}, {7, 3, 12}, {8, 4, 13}};
    // Out of range input gives 0, which ShowPanel takes as no menu. A friend (1) with menu kind 3
    // reads row {7, 3, 12} and gets 3; a stranger with kind 1 gets 0 from the table itself.
    if (menuKind < 0 || menuKind > 4 || relationship < 0 || relationship > 2) return 0;
    return Types[menuKind][relationship];
}

void CommonInteractManager::ShowPanel(const pb::PBPlayerMainData& player, int menuKind) {
    // Recorded before the type is known, so calls that open no menu are in the record too.
    opened_.push_back({player.role_id(), menuKind});
    const int relationship = Singleton<FriendMgr>::GetInstance()->GetRelationshipType(player.role_id());
    const int showType = GetShowType(relationship, menuKind);
    if (showType == 0) return;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, true, {},
                                                      runtime::BoxArray{runtime::Box(player), runtime::Box(showType)});
}

void CommonInteractManager::ClosePanle() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void CommonInteractManager::OnFriendCardBroadcast(const ClientEvent& e) {
    const auto values = e.GetParameter<std::vector<std::string>>(0);
    // Exactly two strings are expected, and the second carries the role id.
    if (values.size() != 2) return;
    // A role id that is no number asks for role 0, as the link's reader always did.
    const int roleId = ParseIntText(values[1]).value_or(0);
    PlayerInfoMsgHandler::SendGetPlayerMainRequest(roleId);
}

void CommonInteractManager::OnGetPlayerMainDataResponse(const pb::PBMsgS2CPlayerMainDataResponse& response) {
    const HandleReturnCodeDelegate& passes = NetManager::returnCodeHandler;
    // An installed handler decides alone whether the response passes, even for code 0. Without
    // one, only code 0 does.
    if (passes ? !passes(response.ret_code(), runtime::BoxArray()) : response.ret_code() != 0) return;
    ShowPanel(response.main_data(), Chat);
}

}  // namespace zt
