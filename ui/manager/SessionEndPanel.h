#pragma once

namespace zt {

// A panel whose close sends to the server. On the way back to login the
// windows close once the session's connection is gone
// (ZtUIManager::CloseSessionWindows): OnSessionEnd sends before that what the
// close would send, and the close that follows has nothing left to send. A
// panel class derives from it beside UIPanelBase.
class SessionEndPanel {
public:
    virtual ~SessionEndPanel() = default;
    // Only while the panel is shown.
    virtual void OnSessionEnd() = 0;

    // The way back to login, before the session ends: OnSessionEnd of every
    // shown and started panel that has one, in the order the UI manager first
    // asked for them. It closes none: the way back closes them once the
    // connection has ended, since a close may answer the server (a refusal
    // the way back withholds), and by the UI manager's own close, since a
    // request to hide would reopen the windows it rolled back.
    static void EndShownPanels();
};

}  // namespace zt
