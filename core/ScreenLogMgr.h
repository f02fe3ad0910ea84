#pragma once

#include <string>

#include "core/MonoBehaviourSingle.h"

namespace zt {

// The on-screen log. It shows nothing in this client: the portrait and
// platform code write diagnostics to it, and every body is empty.
class ScreenLogMgr : public MonoBehaviourSingle<ScreenLogMgr> {
public:
    void OnInit() override {}
    static void AddLog(const std::string& /*text*/) {}
    static void AddLog(const std::string& /*text*/, const std::string& /*detail*/) {}
    void OnGUI() {}

private:
    std::string text_;
};

}  // namespace zt
