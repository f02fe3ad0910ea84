#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ios/UIView.h"

namespace zt::iOS {

class UIWebView;

enum UIWebViewNavigationType { UIWebViewNavigationTypeLinkClicked = 0, UIWebViewNavigationTypeOther = 5 };

struct UIWebViewDelegate {
    std::function<bool(UIWebView&, const std::string& url, UIWebViewNavigationType)> shouldStartLoadWithRequest;
    std::function<void(UIWebView&)> webViewDidStartLoad;
    std::function<void(UIWebView&)> webViewDidFinishLoad;
    std::function<void(UIWebView&, int code)> didFailLoadWithError;
};

// A web view with no web: loads are recorded, and the test finishes or fails
// them, or follows a link.
class UIWebView : public UIView {
public:
    UIWebViewDelegate delegate;

    void loadRequest(const std::string& url);
    void stopLoading();
    bool isLoading() const { return loading_; }
    const std::vector<std::string>& loadedURLs() const { return loaded_; }
    std::string currentURL() const { return loaded_.empty() ? std::string() : loaded_.back(); }

    // Test side.
    void FinishLoad();
    void FailLoad(int code);
    // A link in the page: asks the delegate, then loads when allowed.
    bool FollowLink(const std::string& url);

private:
    bool Start(const std::string& url, UIWebViewNavigationType type);
    std::vector<std::string> loaded_;
    bool loading_ = false;
};

}  // namespace zt::iOS
