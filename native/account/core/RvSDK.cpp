#include "native/account/core/RvSDK.h"

#include "platform/ios/ProcessState.h"

namespace zt {

RvSDK& RvSDK::defaultSDK() { return iOS::ProcessState<RvSDK>(); }

}  // namespace zt
