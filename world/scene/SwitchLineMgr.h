#pragma once

#include "core/Singleton.h"

namespace zt {

// The server line the player is on.
class SwitchLineMgr : public Singleton<SwitchLineMgr> {
public:
    static constexpr int LineChangedEvent = 9002;

    // Set from every change-scene message; the HUD's line label follows it.
    void SetCurrentLine(int line);
    int get_CurLine() const { return CurLine; }
    // Opens the line selection; for now it counts the requests.
    void ShowPanel() { ++panelRequests; }
    int panelRequests = 0;

private:
    int CurLine = 0;
};

}  // namespace zt
