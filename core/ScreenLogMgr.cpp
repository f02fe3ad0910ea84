/*
 * Both functions reach the same ScreenLog through iOS::ProcessState, and readers get its vector by
 * reference, not a copy.
 */
#include "core/ScreenLogMgr.h"

#include "platform/ios/ProcessState.h"

namespace zt {

namespace {
struct ScreenLog {
    std::vector<std::string> lines;
};
}  // namespace

void ScreenLogMgr::AddLog(const std::string& text) { iOS::ProcessState<ScreenLog>().lines.push_back(text); }

const std::vector<std::string>& ScreenLogMgr::lines() { return iOS::ProcessState<ScreenLog>().lines; }

}  // namespace zt
