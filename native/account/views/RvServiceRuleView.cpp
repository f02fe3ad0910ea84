/*
 * Builds the service terms page in code and loads its address in a later turn of the main queue.
 * RegisterLayout stores the builder, and awakeFromNib starts resetRuleView, which clears the web
 * view's background and queues the load. The address is read from the user defaults inside that
 * queued block and reaches the web view only if IsWebAddress accepts it.
 */
#include "native/account/views/RvServiceRuleView.h"

#include "native/account/core/RvConfigManager.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/TextValues.h"
#include "platform/engine/Debug.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/NibLoader.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

using namespace iOS;

void RvServiceRuleView::RegisterLayout() {
    // A repeated call keeps the builder registered first.
    if (NibLoader::hasNib(LayoutName)) return;
    NibLoader::registerNib(LayoutName, [](NibContext& nib) {
        auto view = nib.Make<RvServiceRuleView>(CGRectMake(0, 0, 320, 300));
        auto web = nib.Make<UIWebView>(CGRectMake(10, 40, 300, 250));
        auto back = nib.Make<UIButton>(CGRectMake(5, 5, 30, 30));
        view->addSubview(web);
        view->addSubview(back);
        view->ruleView = web;
        // The handler takes a plain pointer because a shared one would make a cycle: view, button,
        // handler and back to the view.
        RvServiceRuleView* self = view.get();
        back->addTarget(self, [self](UIControl& sender) { self->backBtnClick(sender); }, UIControlEventTouchUpInside);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

bool RvServiceRuleView::IsWebAddress(const std::optional<std::string>& address, const std::string& key) {
    if (address) {
        auto lower = TextValues::lowercaseString(*address);
        if (lower.starts_with("https://") || lower.starts_with("http://")) return true;
    }
    // The address comes from the service's switch reply: a page of any other
    // scheme (a file, a script) is never opened.
    engine::Debug::LogWarning("the address of \"" + key + "\" is not an http(s) address and is not loaded");
    return false;
}

void RvServiceRuleView::awakeFromNib() { resetRuleView(); }

void RvServiceRuleView::resetRuleView() {
    if (auto web = ruleView.lock()) web->setBackgroundColor(UIColor::clearColor());
    // The queued block holds the page weakly, so a page closed before its turn is not kept alive
    // and nothing is loaded.
    std::weak_ptr<UIView> weak = weak_from_this();
    MainQueue::async([weak] {
        auto self = std::dynamic_pointer_cast<RvServiceRuleView>(weak.lock());
        if (!self) return;
        auto web = self->ruleView.lock();
        if (!web) return;
        auto address = UserDefaults::standard().stringForKey(RvConfigManager::ServiceProtocolUrl);
        self->scalesPageToFit = true;
        if (!address) {
            engine::Debug::Log("ruler_url_str is nil");
            return;
        }
        if (IsWebAddress(address, RvConfigManager::ServiceProtocolUrl)) web->loadRequest(*address);
    });
}

void RvServiceRuleView::backBtnClick(UIControl&) { RvViewsManager::defaultManager().dismissView(); }

}  // namespace zt
