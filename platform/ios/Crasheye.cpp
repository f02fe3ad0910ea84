/*
 * Appends each start call's key, in order and with repeats, to a list held in the process state.
 */
#include "platform/ios/Crasheye.h"

#include "platform/ios/ProcessState.h"

namespace zt {

namespace {
struct CrashKit {
    std::vector<std::string> starts;
};
}  // namespace

void Crasheye::StartInitCrasheye(const std::string& appKey) { iOS::ProcessState<CrashKit>().starts.push_back(appKey); }

const std::vector<std::string>& Crasheye::starts() { return iOS::ProcessState<CrashKit>().starts; }

}  // namespace zt
