#pragma once

#include <memory>

#include "native/account/views/RvView.h"
#include "platform/ios/UIButton.h"
#include "platform/ios/UIImageView.h"
#include "platform/ios/UILabel.h"

namespace zt {

class RvFastRegistView;
class RvPhoneRegistView;

// The registration panel: the phone tab (first, marked as recommended) and
// the account tab. Each tab change removes the other tab's view, sizes the
// panel and the container to the tab's frame in 0.2 s and builds the tab's
// view anew from its layout (so typed text goes). On screens whose shorter
// side is under 375 points the title, back button and tabs take fixed
// frames. Layout "RvRegistBg".
class RvRegistBg : public RvView {
public:
    static constexpr const char* LayoutName = "RvRegistBg";
    static constexpr double TabSeconds = 0.2;
    static void RegisterLayout();

    std::weak_ptr<iOS::UILabel> registLabel;
    std::weak_ptr<iOS::UIButton> cancelBtn;
    std::weak_ptr<iOS::UIImageView> phoneRegImg;
    std::weak_ptr<iOS::UIImageView> normalRegImg;
    std::weak_ptr<iOS::UIImageView> recommendImg;
    std::weak_ptr<iOS::UIButton> normalRegBtn;
    std::weak_ptr<iOS::UIButton> phoneRegBtn;
    std::weak_ptr<RvFastRegistView> fastRegistView;
    std::weak_ptr<RvPhoneRegistView> phoneRegistView;

    void awakeFromNib() override;
    void layoutSubviews() override;
    void phoneRegBtnClick(iOS::UIControl* sender);
    void normalRegBtnClick(iOS::UIControl* sender);
    void backBtnClick(iOS::UIControl& sender);
    void addPhoneRegistView();
    void addFastRegistView();
    void clearRegistView();

private:
    void ShowTab(bool phone);
};

}  // namespace zt
