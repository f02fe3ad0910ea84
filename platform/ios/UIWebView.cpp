/*
 * Every load passes through Start, which asks the delegate, records the URL and marks the view as
 * loading; finishing, failing or stopping ends that state.
 */
#include "platform/ios/UIWebView.h"

namespace zt::iOS {

bool UIWebView::Start(const std::string& url, UIWebViewNavigationType type) {
    // A refusal leaves the URL list and the loading state untouched. Without this callback, loads
    // are allowed.
    if (delegate.shouldStartLoadWithRequest && !delegate.shouldStartLoadWithRequest(*this, url, type)) return false;
    loaded_.push_back(url);
    loading_ = true;
    if (delegate.webViewDidStartLoad) delegate.webViewDidStartLoad(*this);
    return true;
}

void UIWebView::loadRequest(const std::string& url) { Start(url, UIWebViewNavigationTypeOther); }

void UIWebView::stopLoading() { loading_ = false; }

void UIWebView::FinishLoad() {
    // Ignored unless a load is running, so the delegate hears one ending per load, and none after
    // stopLoading.
    if (!loading_) return;
    loading_ = false;
    if (delegate.webViewDidFinishLoad) delegate.webViewDidFinishLoad(*this);
}

void UIWebView::FailLoad(int code) {
    if (!loading_) return;
    loading_ = false;
    if (delegate.didFailLoadWithError) delegate.didFailLoadWithError(*this, code);
}

bool UIWebView::FollowLink(const std::string& url) { return Start(url, UIWebViewNavigationTypeLinkClicked); }

}  // namespace zt::iOS
