#include "native/account/requests/RvDeviceActivation.h"

#include "platform/ios/ProcessState.h"

namespace zt {

namespace {
struct Calls {
    int count = 0;
};
}  // namespace

void RvDeviceActivation::rvDeviceActivation() { ++iOS::ProcessState<Calls>().count; }

int RvDeviceActivation::callCount() { return iOS::ProcessState<Calls>().count; }

}  // namespace zt
