#include "login/LoginScripts.h"

#include "login/service/UInotice_panel.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

void RegisterLoginScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, UInotice_panel);
    ZT_USE_SCRIPT(r, NoticeTagItem);
}

}  // namespace zt
