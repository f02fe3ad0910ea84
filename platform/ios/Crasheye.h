#pragma once

#include <string>
#include <vector>

namespace zt {

// The crash-report kit. Nothing is reported from this system: its start call
// records the application key it was given.
class Crasheye {
public:
    static void StartInitCrasheye(const std::string& appKey);
    static const std::vector<std::string>& starts();
};

}  // namespace zt
