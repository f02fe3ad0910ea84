#pragma once

#include <string>
#include <vector>

#include "core/services/ServiceSlot.h"

namespace zt::services {

// The device's file and storage operations the installer uses (the login's
// plug-in tool provides them). The default copies nothing and reports no space.
class IDeviceFiles {
public:
    virtual ~IDeviceFiles() = default;
    virtual bool CopyAFile(const std::string&, const std::string&) { return false; }
    virtual bool AssetFileExist(const std::string&) { return false; }
    virtual void GetAllFilesByRecursion2(std::vector<std::string>&, const std::string&) {}
    virtual long GetSDFreeSize() { return 0; }
    virtual long GetInstallAssetsSDCardSize() { return 0; }
    // Installs the downloaded application package at `path`.
    virtual void Install(const std::string&) {}
    // Lists the packaged files under `folder` and returns their count; the
    // entry at an index of that list.
    virtual int GetAssetFilesNumber(const std::string&) { return 0; }
    virtual std::string GetAssetFileName(int) { return {}; }
};

inline IDeviceFiles& DeviceFiles() {
    static IDeviceFiles fallback;
    return Slot<IDeviceFiles>::Get(fallback);
}

}  // namespace zt::services
