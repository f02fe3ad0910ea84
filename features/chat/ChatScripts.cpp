#include "features/chat/ChatScripts.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

void RegisterChatScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, UIVoiceInputPanel);
    ZT_USE_SCRIPT(r, UINewChatPanel);
    ZT_USE_SCRIPT(r, CHudChatPanel);
    ZT_USE_SCRIPT(r, CHudHornPanel);
    // The message window that hosts the chat window as its chat page.
    ZT_USE_SCRIPT(r, CMessagePanel);
}

}  // namespace zt
