/*
 * Lists the login component classes for the engine's script registry, one ZT_USE_SCRIPT line per
 * class, all on the registration object the caller passes in.
 */
#include "login/LoginScripts.h"

#include "login/flow/UIplo_login_panel.h"
#include "login/location/UIGetGPSPanel.h"
#include "login/role/UISelectPlayer.h"
#include "login/role/UIpcp_charcreate_panel.h"
#include "login/service/DemoUIServer.h"
#include "login/service/UINoticePanel.h"
#include "login/service/UInotice_panel.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

void RegisterLoginScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, UIplo_login_panel);
    ZT_USE_SCRIPT(r, DemoUIServer);
    // The item classes have no include named after them; their declarations arrive through the
    // panel headers above.
    ZT_USE_SCRIPT(r, CServerGroupItem);
    ZT_USE_SCRIPT(r, CServerItem);
    ZT_USE_SCRIPT(r, UInotice_panel);
    ZT_USE_SCRIPT(r, NoticeTagItem);
    ZT_USE_SCRIPT(r, UINoticePanel);
    ZT_USE_SCRIPT(r, UIpcp_charcreate_panel);
    ZT_USE_SCRIPT(r, UISelectPlayer);
    ZT_USE_SCRIPT(r, UIGetGPSPanel);
}

}  // namespace zt
