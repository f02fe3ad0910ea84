#include "native/account/screens/RvEntranceView.h"

#include "native/account/core/RvConfigManager.h"
#include "native/account/core/RvPlatform.h"
#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/TextValues.h"
#include "platform/ios/NibLoader.h"
#include "platform/ios/NotificationCenter.h"

namespace zt {

using namespace iOS;

void RvEntranceView::RegisterLayout() {
    if (NibLoader::hasNib(LayoutName)) return;
    NibLoader::registerNib(LayoutName, [](NibContext& nib) {
        auto view = nib.Make<RvEntranceView>(CGRectMake(0, 0, 320, 260));
        auto account = nib.Make<UIButton>(CGRectMake(20, 80, 280, 40));
        auto guest = nib.Make<UIButton>(CGRectMake(20, 140, 280, 40));
        auto close = nib.Make<UIButton>(CGRectMake(285, 5, 30, 30));
        for (const auto& button : {account, guest, close}) view->addSubview(button);
        account->setTitle("账号登录", UIControlStateNormal);
        guest->setTitle("快速游戏", UIControlStateNormal);
        view->accountBtn = account;
        view->fastLoginBtn = guest;
        view->closeBtn = close;
        RvEntranceView* self = view.get();
        auto connect = [self](const std::shared_ptr<UIButton>& button, void (RvEntranceView::*action)(UIControl&)) {
            button->addTarget(self, [self, action](UIControl& sender) { (self->*action)(sender); },
                              UIControlEventTouchUpInside);
        };
        connect(account, &RvEntranceView::userBtnClick);
        connect(guest, &RvEntranceView::guestBtnClick);
        connect(close, &RvEntranceView::closeBtnClick);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

void RvEntranceView::awakeFromNib() {
    auto showClose = RvConfigManager::defaultManager().UxSDKGetConfigWithKey("showCloseButton");
    if (!showClose || !TextValues::boolValue(*showClose))
        if (auto button = closeBtn.lock()) {
            button->setAlpha(0);
            button->removeFromSuperview();
        }
    layer().cornerRadius = 6;
    setClipsToBounds(true);
}

void RvEntranceView::userBtnClick(UIControl&) { RvViewsManager::defaultManager().runLoginView(); }

void RvEntranceView::guestBtnClick(UIControl&) { RvViewsManager::defaultManager().beginFastLogin(); }

void RvEntranceView::closeBtnClick(UIControl&) {
    RvViewsManager::defaultManager().close(this);
    RvPlatform::defaultPlatform().exitLogin();
    NotificationCenter::defaultCenter().post("GqLoginCancelNotification");
}

}  // namespace zt
