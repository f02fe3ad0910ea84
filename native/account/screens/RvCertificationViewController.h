#pragma once

#include <functional>
#include <memory>

#include "native/account/screens/RvCertificationView.h"
#include "platform/ios/UIViewController.h"

namespace zt {

// The host of the real-name certification view, presented by the views
// manager. Closing or completing the certification dismisses it, and once
// the dismissal is over it tells its delegate, which shows the notice after
// a login. Landscape when the configured orientation is.
class RvCertificationViewController : public iOS::UIViewController {
public:
    // The delegate's one answer (the views manager sets itself); empty: not called.
    std::function<void(RvCertificationViewController&)> dismissViewControllerCompleteWith;
    bool isLogined = false;
    std::weak_ptr<RvCertificationView> certificationView;

    void viewDidLoad() override;
    void closeBtnClickCallBack();
    void certificationComplete();
    bool isLandscape() const;
    bool shouldAutorotate() const { return false; }
    unsigned supportedInterfaceOrientations() const;
};

}  // namespace zt
