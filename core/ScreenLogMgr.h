#pragma once

#include <string>
#include <vector>

namespace zt {

// The on-screen log of the debug overlay: lines kept in order (the overlay
// itself is not drawn headless).
class ScreenLogMgr {
public:
    static void AddLog(const std::string& text);
    static const std::vector<std::string>& lines();
};

}  // namespace zt
