#pragma once

#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;

// The container of the hot-pot party: it follows the controller's step and
// shows the timing game (steps 1, 2), the food panel (3 to 5) and the member
// list (4), and restarts the pot sound; away from the pot, outside the
// activity, without a guild or at the way back to login it closes them all
// and itself.
class UIguild_hotpot_party_panel : public UIPanelBase {
public:
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;

    void OpenSubPanel();
    void CloseAllPanel();
    void OnRefresh(const ClientEvent&) { OpenSubPanel(); }
    // The login level loads before the controller's clear: an offer's
    // countdown would refuse it meanwhile.
    void OnAllEntityRemoved(const ClientEvent&) { CloseAllPanel(); }
    // Opens or closes a panel unless it already is as asked (and no other
    // request for it is pending), so an open panel is not drawn again.
    static void ShowHidePanel(const char* name, bool show);

private:
    bool closing_ = false;
};

}  // namespace zt
