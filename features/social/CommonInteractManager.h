#pragma once

#include <vector>

#include "core/Singleton.h"
#include "protocol/records/player.pb.h"

namespace zt {

class ClientEvent;
class ConfCommonInteractive;
class ConfHudTriggerData;
class ConfInteractButton;
namespace pb {
class PBMsgS2CPlayerMainDataResponse;
}

// The interaction menu on another player: picks the menu's show type from
// the relationship and the place it opens from, opens the panel, and turns
// a clicked friend card of the chat into a menu through the player's main
// data (10203 → 9479 → 9480).
class CommonInteractManager : public Singleton<CommonInteractManager> {
public:
    static constexpr const char* PanelName = "UICommonInteractPanel";
    static constexpr const char* ConfigName = "ConfCommonInteractive";
    static constexpr int FriendCardEvent = 10203;
    // Menu kinds: where the menu is opened from.
    enum MenuKind : int { World = 0, FriendWindow = 1, Guild = 2, Chat = 3, RankBoard = 4 };

    struct Opened {
        int roleId = 0;
        int kind = 0;
    };

    void OnInit() override;

    const ConfCommonInteractive* get_conf();
    // Every configured button; null without the configuration or its list.
    const std::vector<ConfInteractButton>* get_Button_Info_List();
    // The first configured button of the type; null when none.
    const ConfInteractButton* GetButtonInfo(int type);
    int GetFuncOpenIDByType(int type);
    // The panel's show type for a relationship (1 friend, 2 black, 0 neither)
    // and a menu kind; 0 opens nothing.
    static int GetShowType(int relationship, int menuKind);

    void ShowPanel(const pb::PBPlayerMainData& player, int menuKind);
    void ClosePanle();
    void OnFriendCardBroadcast(const ClientEvent& e);
    void OnGetPlayerMainDataResponse(const pb::PBMsgS2CPlayerMainDataResponse& response);

    // Every request to open the menu, in order, opened or not.
    const std::vector<Opened>& opened() const { return opened_; }

private:
    std::vector<Opened> opened_;
    const ConfHudTriggerData* hudTriggers_ = nullptr;
    const ConfCommonInteractive* conf_ = nullptr;
    bool confRead_ = false;
};

}  // namespace zt
