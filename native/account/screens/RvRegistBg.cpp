#include "native/account/screens/RvRegistBg.h"

#include <algorithm>

#include "native/account/screens/RvFastRegistView.h"
#include "native/account/screens/RvPhoneRegistView.h"
#include "native/account/views/RvTipsHelper.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/BundleHelper.h"
#include "platform/ios/NibLoader.h"
#include "platform/ios/UIWindow.h"

namespace zt {

using namespace iOS;

namespace {

UIImage BundleImage(const char* name) {
    auto bundle = BundleHelper::resourceBundle("RvSDKResource");
    std::string path = bundle ? bundle->bundlePath().string() : std::string();
    path += name;
    return UIImage{name + 1, path};
}

void SetImage(const std::weak_ptr<UIImageView>& view, const char* name) {
    if (auto held = view.lock()) held->image = BundleImage(name);
}

void SetFrame(const std::weak_ptr<UIView>& view, const CGRect& frame) {
    if (auto held = view.lock()) held->setFrame(frame);
}

// Loads a tab's view with the panel as owner and puts it at the back of the panel.
template <class Tab>
std::shared_ptr<Tab> LoadTab(UIView& panel, const char* layout, const char* frameKey) {
    auto top = NibLoader::loadNibNamed(layout, nullptr);
    auto tab = top.empty() ? nullptr : std::dynamic_pointer_cast<Tab>(top.front());
    if (!tab) return nullptr;
    tab->setFrame(RvTipsHelper::frameWithKey(frameKey));
    panel.addSubview(tab);
    panel.sendSubviewToBack(tab.get());
    return tab;
}

}  // namespace

void RvRegistBg::RegisterLayout() {
    RvFastRegistView::RegisterLayout();
    RvPhoneRegistView::RegisterLayout();
    if (NibLoader::hasNib(LayoutName)) return;
    NibLoader::registerNib(LayoutName, [](NibContext& nib) {
        auto view = nib.Make<RvRegistBg>(CGRectMake(0, 0, 320, 340));
        auto title = nib.Make<UILabel>(CGRectMake(120, 12, 80, 20));
        auto back = nib.Make<UIButton>(CGRectMake(8, 8, 20, 20));
        auto phoneImage = nib.Make<UIImageView>(CGRectMake(30, 40, 130, 36));
        auto accountImage = nib.Make<UIImageView>(CGRectMake(160, 40, 130, 36));
        auto badge = nib.Make<UIImageView>(CGRectMake(30, 40, 32, 27));
        auto accountTab = nib.Make<UIButton>(CGRectMake(160, 40, 130, 36));
        auto phoneTab = nib.Make<UIButton>(CGRectMake(30, 40, 130, 36));
        for (const std::shared_ptr<UIView>& child :
             std::vector<std::shared_ptr<UIView>>{title, back, phoneImage, accountImage, badge, accountTab, phoneTab})
            view->addSubview(child);
        title->text = "注册";
        view->registLabel = title;
        view->cancelBtn = back;
        view->phoneRegImg = phoneImage;
        view->normalRegImg = accountImage;
        view->recommendImg = badge;
        view->normalRegBtn = accountTab;
        view->phoneRegBtn = phoneTab;
        RvRegistBg* self = view.get();
        back->addTarget(self, [self](UIControl& sender) { self->backBtnClick(sender); }, UIControlEventTouchUpInside);
        phoneTab->addTarget(self, [self](UIControl& sender) { self->phoneRegBtnClick(&sender); }, UIControlEventTouchUpInside);
        accountTab->addTarget(self, [self](UIControl& sender) { self->normalRegBtnClick(&sender); },
                              UIControlEventTouchUpInside);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

void RvRegistBg::awakeFromNib() {
    layer().cornerRadius = 6;
    setClipsToBounds(true);
    phoneRegBtnClick(nullptr);
}

void RvRegistBg::layoutSubviews() {
    RvView::layoutSubviews();
    auto bounds = UIScreen::mainScreen().bounds();
    if (std::min(bounds.size.width, bounds.size.height) >= 375) return;
    SetFrame(registLabel, CGRectMake(113, 10, 71.5, 17));
    SetFrame(cancelBtn, CGRectMake(7, 7, 17, 17));
    SetFrame(phoneRegImg, CGRectMake(27, 34, 125, 34));
    SetFrame(normalRegImg, CGRectMake(151, 34, 125, 34));
    SetFrame(recommendImg, CGRectMake(27, 34, 30.5, 25.5));
    SetFrame(normalRegBtn, CGRectMake(151, 34, 125, 34));
    SetFrame(phoneRegBtn, CGRectMake(27, 34, 125, 34));
}

void RvRegistBg::phoneRegBtnClick(UIControl*) { ShowTab(true); }

void RvRegistBg::normalRegBtnClick(UIControl*) { ShowTab(false); }

void RvRegistBg::backBtnClick(UIControl&) { RvViewsManager::defaultManager().dismissView(); }

void RvRegistBg::ShowTab(bool phone) {
    clearRegistView();
    SetImage(phoneRegImg, phone ? "/rvsdk_account_reg_by_phone_pressed.png" : "/rvsdk_account_reg_by_phone_enabled.png");
    SetImage(normalRegImg, phone ? "/rvsdk_account_reg_by_custom_enabled.png" : "/rvsdk_account_reg_by_custom_pressed.png");
    if (auto badge = recommendImg.lock()) badge->setHidden(!phone);
    CGRect frame = RvTipsHelper::frameWithKey(phone ? "registView_frame" : "registView_account_fame");
    auto container = RvViewsManager::defaultManager().rootViewController();
    UIView::animate(TabSeconds, [&] {
        if (container) container->setBounds(frame);
        setFrame(frame);
    });
    // The tab's view comes at once, without waiting for the resize.
    if (phone) addPhoneRegistView();
    else addFastRegistView();
}

void RvRegistBg::addPhoneRegistView() {
    phoneRegistView = LoadTab<RvPhoneRegistView>(*this, RvPhoneRegistView::LayoutName, "phoneRegistView_frame");
}

void RvRegistBg::addFastRegistView() {
    fastRegistView = LoadTab<RvFastRegistView>(*this, RvFastRegistView::LayoutName, "accountRegistView_frame");
}

void RvRegistBg::clearRegistView() {
    if (auto view = phoneRegistView.lock()) view->removeFromSuperview();
    if (auto view = fastRegistView.lock()) view->removeFromSuperview();
}

}  // namespace zt
