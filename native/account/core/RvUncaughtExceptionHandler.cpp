#include "native/account/core/RvUncaughtExceptionHandler.h"

#include "platform/ios/ProcessState.h"

namespace zt {

namespace {
struct Installs {
    int count = 0;
};
}  // namespace

void RvUncaughtExceptionHandler::InstallUncaughtExceptionHandler() { ++iOS::ProcessState<Installs>().count; }

int RvUncaughtExceptionHandler::installCount() { return iOS::ProcessState<Installs>().count; }

}  // namespace zt
