#pragma once

#include <string>
#include <vector>

namespace zt::iOS {

// The phone's device generation as the engine reports it (0 for a model it
// cannot place). There is no phone: the generation is a setting.
class Device {
public:
    static constexpr int Unknown = 0;
    static constexpr int iPhoneUnknown = 10001;
    static constexpr int iPadUnknown = 10002;
    static constexpr int iPodTouchUnknown = 10003;

    static int generation();
    static void SetGeneration(int generation);
    // Keeps a path out of the device's cloud backup; recorded, in order.
    static void SetNoBackupFlag(const std::string& path);
    static const std::vector<std::string>& noBackupPaths();
};

}  // namespace zt::iOS
