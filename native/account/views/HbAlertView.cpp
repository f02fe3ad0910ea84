/*
 * Builds and runs the alert that suggests binding a guest account. One class plays two parts:
 * initWithFrame_andDelegate makes a backdrop, puts the panel loaded from the layout into it and
 * returns the backdrop for the caller to show. The buttons and the delegate belong to the panel,
 * which finds its backdrop through the weak contentView. Confirm and cancel call the delegate and
 * then hide, whose animation ends by taking the backdrop off the screen, and the panel with it.
 */
#include "native/account/views/HbAlertView.h"

#include <algorithm>

#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/BundleHelper.h"
#include "platform/engine/Debug.h"
#include "platform/ios/NibLoader.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"
#include "platform/ios/UserDefaults.h"

namespace zt {

using namespace iOS;

namespace {

std::string ResourcePath(const char* name) {
    auto bundle = BundleHelper::resourceBundle("RvSDKResource");
    // Drops the leading slash of the name, as joining a path that starts with one would discard
    // the bundle's path. The name must not be empty.
    return bundle ? (bundle->bundlePath() / std::string(name).substr(1)).string() : std::string();
}

}  // namespace

bool HbAlertView::status() { return UserDefaults::standard().stringForKey("openAlert").value_or("") != "close"; }

void HbAlertView::saveStatus(bool open) {
    auto& defaults = UserDefaults::standard();
    defaults.setString("openAlert", open ? "open" : "close");
    defaults.synchronize();
}

void HbAlertView::RegisterLayout() {
    // Runs for each alert made, so the builder is registered once and a layout registered earlier
    // is kept.
    if (NibLoader::hasNib(LayoutName)) return;
    NibLoader::registerNib(LayoutName, [](NibContext& nib) {
        auto panel = nib.Make<HbAlertView>(CGRectMake(0, 0, 300, 180));
        auto text = nib.Make<UILabel>(CGRectMake(20, 20, 260, 60));
        auto tick = nib.Make<UIButton>(CGRectMake(20, 90, 20, 20));
        auto cancel = nib.Make<UIButton>(CGRectMake(20, 125, 120, 40));
        auto ensure = nib.Make<UIButton>(CGRectMake(160, 125, 120, 40));
        for (const std::shared_ptr<UIView>& child : std::vector<std::shared_ptr<UIView>>{text, tick, cancel, ensure})
            panel->addSubview(child);
        text->text = "您正在使用游客账号，绑定账号后可保护您的游戏进度";
        text->numberOfLines = 0;
        cancel->setTitle("进入游戏", UIControlStateNormal);
        ensure->setTitle("立即绑定", UIControlStateNormal);
        panel->textLabel = text;
        panel->cancelBtn = cancel;
        panel->ensureBtn = ensure;
        panel->selectedBtn = tick;
        // A plain pointer, because the panel owns the buttons and they hold these actions: a
        // shared one would close a circle and keep the panel alive for good.
        HbAlertView* self = panel.get();
        auto connect = [self](const std::shared_ptr<UIButton>& button, void (HbAlertView::*action)(UIControl&)) {
            button->addTarget(self, [self, action](UIControl& sender) { (self->*action)(sender); },
                              UIControlEventTouchUpInside);
        };
        connect(ensure, &HbAlertView::ensureBtnClick);
        connect(cancel, &HbAlertView::cancelBtnClick);
        connect(tick, &HbAlertView::selectedBtnClick);
        return std::vector<std::shared_ptr<UIView>>{panel};
    });
}

void HbAlertView::resetCenterAndSize() {
    auto bounds = UIScreen::mainScreen().bounds();
    // Sorting the sides first makes the result independent of how the bounds are turned. A screen
    // of 375 by 667 has its centre at (333.5, 187.5) for landscape left and at (187.5, 333.5) for
    // any other setting.
    double longer = std::max(bounds.size.width, bounds.size.height);
    double shorter = std::min(bounds.size.width, bounds.size.height);
    if (RvViewsManager::defaultManager().interfaceOrientation() == UIInterfaceOrientationLandscapeLeft) {
        screenCenter = {longer / 2, shorter / 2};
        screenSize = CGRectMake(0, 0, longer, shorter);
    } else {
        screenCenter = {shorter / 2, longer / 2};
        screenSize = CGRectMake(0, 0, shorter, longer);
    }
}

std::shared_ptr<HbAlertView> HbAlertView::createContentView() {
    auto backdrop = UIView::Make<HbAlertView>(screenSize);
    backdrop->setBackgroundColor(UIColor::clearColor());
    backdrop->layer().cornerRadius = 6;
    backdrop->setClipsToBounds(true);
    // A view of its own beside the panel, since an alpha set on the backdrop would make the panel
    // see-through as well.
    auto shade = UIView::Make(screenSize);
    shade->setBackgroundColor(UIColor{0, 0, 0, 1});
    shade->setAlpha(0.2);
    backdrop->addSubview(shade);
    return backdrop;
}

std::shared_ptr<HbAlertView> HbAlertView::initWithFrame_andDelegate(const CGRect& frame, Delegate delegate) {
    // A throwaway object, needed only to work out the screen values and to call createContentView,
    // which reads them.
    HbAlertView maker;
    maker.resetCenterAndSize();
    auto backdrop = maker.createContentView();
    RegisterLayout();
    auto top = NibLoader::loadNibNamed(LayoutName, nullptr);
    auto panel = top.empty() ? nullptr : std::dynamic_pointer_cast<HbAlertView>(top.front());
    if (!panel) return nullptr;
    panel->resetCenterAndSize();
    panel->setFrame(frame);
    panel->layer().cornerRadius = 6;
    panel->setClipsToBounds(true);
    panel->setCenter(panel->screenCenter);
    panel->delegate = std::move(delegate);
    backdrop->addSubview(panel);
    backdrop->bringSubviewToFront(panel.get());
    // A weak link back: the backdrop already owns the panel as its subview.
    panel->contentView = backdrop;
    backdrop->screenCenter = maker.screenCenter;
    backdrop->screenSize = maker.screenSize;
    return backdrop;
}

std::shared_ptr<HbAlertView> HbAlertView::panel() const {
    // Looks at direct children only. The shade is a plain UIView and fails the cast, so the panel
    // is the one found; called on the panel itself, this gives null.
    for (const auto& child : subviews())
        if (auto alert = std::dynamic_pointer_cast<HbAlertView>(child)) return alert;
    return nullptr;
}

void HbAlertView::show() {
    auto root = RvViewsManager::appRootViewController();
    if (!root) return;
    // Needs the alert to be owned by a shared pointer, as the one from initWithFrame_andDelegate
    // is.
    auto self = std::static_pointer_cast<HbAlertView>(shared_from_this());
    root->view()->addSubview(self);
    root->view()->bringSubviewToFront(this);
}

void HbAlertView::hide() {
    auto backdrop = contentView.lock();
    auto self = shared_from_this();
    // The first block captures by reference and so must run within this call. The second holds its
    // own pointers, which keep both views alive until the animation is over.
    UIView::animate(
        HideSeconds,
        [&] {
            setTransformScale(0.7);
            if (backdrop) backdrop->setAlpha(0);
        },
        [backdrop, self](bool) {
            if (backdrop) backdrop->removeFromSuperview();
        });
}

void HbAlertView::ensureBtnClick(UIControl&) {
    // Keeps the panel alive should the delegate let go of the alert, because hide still uses it
    // afterwards.
    auto self = shared_from_this();
    if (delegate) delegate(*this, 0);
    hide();
}

void HbAlertView::cancelBtnClick(UIControl&) {
    auto self = shared_from_this();
    if (delegate) delegate(*this, 1);
    // The tick is read only here, so it has no effect when the player confirms.
    if (selected) saveStatus(false);
    hide();
}

void HbAlertView::selectedBtnClick(UIControl&) {
    selected = !selected;
    if (auto button = selectedBtn.lock())
        button->setBackgroundImage(
            ResourcePath(selected ? "/rvsdk_account_reg_cb_selected.png" : "/rvsdk_account_uncheck_bg.png"),
            UIControlStateNormal);
    engine::Debug::Log("selected  " + std::to_string(selected ? 1 : 0));
}

}  // namespace zt
