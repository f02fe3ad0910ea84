/*
 * Starts Crasheye first and marks the manager as inited afterwards.
 */
#include "login/platform/CrsahManager.h"

#include "platform/ios/Crasheye.h"

namespace zt {

void CrsahManager::Init() {
    Crasheye::StartInitCrasheye(AppKey);
    SetInited(true);
}

}  // namespace zt
