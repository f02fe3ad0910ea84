#include "native/account/views/RvView.h"

#include <algorithm>

#include "native/sdk/common/TextValues.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIWindow.h"

namespace zt {

double RvView::getKeyBoardHeight(const iOS::CGRect& frame) const {
    auto bounds = iOS::UIScreen::mainScreen().bounds();
    double longer = std::max(bounds.size.width, bounds.size.height);
    double shorter = std::min(bounds.size.width, bounds.size.height);
    if (TextValues::integerValue(iOS::DeviceProfile::current().systemVersion) >= 8)
        return frame.size.height == longer && frame.size.height != shorter ? frame.size.width : frame.size.height;
    auto orientation = iOS::UIApplication::sharedApplication().statusBarOrientation();
    bool landscape =
        orientation == iOS::UIInterfaceOrientationLandscapeLeft || orientation == iOS::UIInterfaceOrientationLandscapeRight;
    return landscape ? frame.size.width : frame.size.height;
}

void RvLoginViewCtr::setBounds(const iOS::CGRect& bounds) {
    UIView::setBounds(bounds);
    if (backgroundImage) backgroundImage->setFrame(bounds);
}

}  // namespace zt
