#pragma once

#include <memory>
#include <optional>
#include <string>

#include "native/account/views/RvView.h"
#include "platform/ios/UIWebView.h"

namespace zt {

// The service terms page: a web view loading the address of the switch
// "fenmoor.service.protocol.url" (an http or https address only), and a back
// button to the screen below. Loaded from the layout "RvServiceRuleView".
class RvServiceRuleView : public RvView {
public:
    static constexpr const char* LayoutName = "RvServiceRuleView";

    std::weak_ptr<iOS::UIWebView> ruleView;
    bool scalesPageToFit = false;

    static void RegisterLayout();
    // An http(s) address; anything else is refused with a line naming `key`.
    static bool IsWebAddress(const std::optional<std::string>& address, const std::string& key);

    void awakeFromNib() override;
    void resetRuleView();
    void backBtnClick(iOS::UIControl& sender);
};

}  // namespace zt
