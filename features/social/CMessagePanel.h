#pragma once

#include "features/chat/ChatPredefine.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

// The message window, opened by name: its chat page (the chat window) lives
// under it. For now it only hosts that page; the mail page joins it.
class CMessagePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = ChatPredefine::MessagePanelName;
};

}  // namespace zt
