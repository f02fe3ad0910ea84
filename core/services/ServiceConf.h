#pragma once

#include <string>

#include "core/services/ServiceSlot.h"

namespace zt::services {

// The package's versions and the service configuration's update control, as
// the updater reads them (the login's service manager keeps both).
class IServiceConf {
public:
    virtual ~IServiceConf() = default;
    // The preference keys the installed versions are kept under.
    virtual std::string ClientVersionKey() { return {}; }
    virtual std::string ResVersionKey() { return {}; }
    // Versions as the player reads them ("a.b.c.d", "a.b.c").
    virtual std::string VersionInt2String(int) { return {}; }
    virtual std::string AppVersionInt2String(int) { return {}; }
    // The packaged application and resource versions as numbers.
    virtual int PackAppVersionInt() { return 0; }
    virtual int PackResVersionInt() { return 0; }
    // The update control the service configuration announced.
    virtual int AppForceUpgrade() { return 0; }
    virtual int AppUpgradeSize() { return 0; }
    virtual int AppUpgradeVersion() { return 0; }
    virtual std::string AppUpgradeAddr() { return {}; }
    virtual int ResVersionInt32() { return 0; }
    virtual std::string DataPath() { return {}; }
    virtual int CopyRes() { return 0; }
};

inline IServiceConf& ServiceConf() {
    static IServiceConf fallback;
    return Slot<IServiceConf>::Get(fallback);
}

}  // namespace zt::services
