#include "native/account/core/RvPlatform.h"

#include "platform/ios/NotificationCenter.h"
#include "platform/ios/ProcessState.h"

namespace zt {

RvPlatform& RvPlatform::defaultPlatform() { return iOS::ProcessState<RvPlatform>(); }

RvPlatform::RvPlatform() { Reset(); }

RvPlatform::~RvPlatform() = default;

void RvPlatform::Reset() {
    loginInProgress_ = false;
    loginCancel = {};
    // The notification centre is reset with process state too (tokens are
    // never reused), so drop the old observation and observe anew.
    auto& center = iOS::NotificationCenter::defaultCenter();
    if (observer_) center.removeObserver(observer_);
    observer_ = iOS::NotificationCenter::defaultCenter().addObserver("GqLoginCancelNotification", nullptr,
                                                                     [this](const iOS::Notification&) {
                                                                         if (loginCancel) loginCancel();
                                                                     });
}

}  // namespace zt
