// The default layout "RvLoginView": where the fields and buttons sit and
// which action each button sends. A deployment may register its own.
#include "native/account/screens/RvLoginView.h"
#include "platform/ios/NibLoader.h"

namespace zt {

using namespace iOS;

void RvLoginView::RegisterLayout() {
    if (NibLoader::hasNib(LayoutName)) return;
    NibLoader::registerNib(LayoutName, [](NibContext& nib) {
        auto view = nib.Make<RvLoginView>(CGRectMake(0, 0, 320, 300));
        auto logo = nib.Make<UIButton>(CGRectMake(110, 10, 100, 40));
        auto accountRow = nib.Make<UIView>(CGRectMake(20, 60, 280, 40));
        auto accountBg = nib.Make<UIImageView>(CGRectMake(0, 0, 280, 40));
        auto account = nib.Make<UITextField>(CGRectMake(10, 0, 230, 40));
        auto listToggle = nib.Make<UIButton>(CGRectMake(245, 5, 30, 30));
        auto passwordRow = nib.Make<UIView>(CGRectMake(20, 110, 280, 40));
        auto passwordBg = nib.Make<UIImageView>(CGRectMake(0, 0, 280, 40));
        auto password = nib.Make<UITextField>(CGRectMake(10, 0, 260, 40));
        auto login = nib.Make<UIButton>(CGRectMake(20, 165, 280, 40));
        auto regist = nib.Make<UIButton>(CGRectMake(20, 215, 135, 36));
        auto fastLogin = nib.Make<UIButton>(CGRectMake(165, 215, 135, 36));
        auto findPassword = nib.Make<UIButton>(CGRectMake(200, 260, 100, 30));
        auto close = nib.Make<UIButton>(CGRectMake(285, 5, 30, 30));
        auto back = nib.Make<UIButton>(CGRectMake(5, 5, 30, 30));
        auto underline = nib.Make<RvUnderLineButton>(CGRectMake(20, 260, 160, 30));

        accountRow->addSubview(accountBg);
        accountRow->addSubview(account);
        accountRow->addSubview(listToggle);
        passwordRow->addSubview(passwordBg);
        passwordRow->addSubview(password);
        for (const std::shared_ptr<UIView>& child : std::vector<std::shared_ptr<UIView>>{
                 logo, accountRow, passwordRow, login, regist, fastLogin, findPassword, close, back, underline})
            view->addSubview(child);
        login->setTitle("登录", UIControlStateNormal);
        regist->setTitle("注册", UIControlStateNormal);
        fastLogin->setTitle("快速游戏", UIControlStateNormal);
        findPassword->setTitle("找回密码", UIControlStateNormal);

        view->sdk_account_textField = account;
        view->sdk_password_textField = password;
        view->acc_input_bg = accountBg;
        view->pwd_input_bg = passwordBg;
        view->account_list_btn = listToggle;
        view->loginBtn = login;
        view->registBtn = regist;
        view->closeBtn = close;
        view->colorTextLabel = underline;

        RvLoginView* self = view.get();
        auto connect = [self](const std::shared_ptr<UIButton>& button, void (RvLoginView::*action)(UIControl&)) {
            button->addTarget(self, [self, action](UIControl& sender) { (self->*action)(sender); },
                              UIControlEventTouchUpInside);
        };
        connect(logo, &RvLoginView::logoBtnClick);
        connect(listToggle, &RvLoginView::account_list_btnClick);
        connect(login, &RvLoginView::loginBtnClick);
        connect(regist, &RvLoginView::registBtnClick);
        connect(fastLogin, &RvLoginView::fastLoginBtnClick);
        connect(findPassword, &RvLoginView::findPassWordBtnClick);
        connect(close, &RvLoginView::closeBtnClick);
        connect(back, &RvLoginView::backBtnClick);
        return std::vector<std::shared_ptr<UIView>>{view};
    });
}

}  // namespace zt
