#include "features/chat/ChatScripts.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

void RegisterChatScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, UIVoiceInputPanel);
}

}  // namespace zt
