#pragma once

#include <memory>

#include "platform/ios/UIButton.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWebView.h"

namespace zt {

// The forum, full screen over the game: a 44-point bar with a back button
// over a web view of the "center.forum.url" address (http or https only;
// the page's own navigation too). Landscape when the status bar is.
class RvBBSView : public iOS::UIViewController {
public:
    static constexpr double BarHeight = 44.0;

    std::shared_ptr<iOS::UIWebView> webView;
    std::weak_ptr<iOS::UIView> navigationBar;
    std::weak_ptr<iOS::UIButton> backButton;

    void viewDidLoad() override;
    void setNavigationbar();
    void navigationBackButton(iOS::UIControl& sender);
    static bool isLandscape();
    bool shouldAutorotate() const { return false; }
    unsigned supportedInterfaceOrientations() const;
};

}  // namespace zt
