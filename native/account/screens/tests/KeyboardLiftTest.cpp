#include <functional>
#include <memory>
#include <string>

#include "native/account/screens/tests/ScreenFixture.h"
#include "platform/ios/DeviceProfile.h"

namespace zt {
namespace {

using namespace iOS;

// Landscape 667 x 375 with the orientation configured as landscape.
class KeyboardLift : public testing::ScreenTest {
protected:
    void SetUp() override {
        DeviceProfile::current().screenWidth = 667;
        DeviceProfile::current().screenHeight = 375;
        ScreenTest::SetUp();
    }
    testing::BundleBuilder Bundle() override {
        auto builder = ScreenTest::Bundle();
        builder.UxConfigLine("orientation=1");
        return builder;
    }
    static void Keyboard(double height) {
        NotificationCenter::defaultCenter().post(UIKeyboardWillShowNotification, nullptr,
                                                 {{UIKeyboardFrameEndUserInfoKey, CGRectMake(0, 375 - height, 667, height)}});
    }
};

TEST_F(KeyboardLift, EachFormKeepsItsOwnReferenceFieldTwentyPointsAboveTheKeyboard) {
    struct Case {
        const char* layout;
        // The field that must stay above the keyboard.
        std::function<std::shared_ptr<UITextField>(UIView&)> anchor;
    };
    const Case cases[] = {
        {RvPhoneRegistView::LayoutName,
         [](UIView& v) { return dynamic_cast<RvPhoneRegistView&>(v).passwordTextField.lock(); }},
        {RvBindAccountView::LayoutName,
         [](UIView& v) { return dynamic_cast<RvBindAccountView&>(v).passwordTextField.lock(); }},
        {RvBindingMobilePhoneView::LayoutName,
         [](UIView& v) { return dynamic_cast<RvBindingMobilePhoneView&>(v).verificationcodeField.lock(); }},
        {RvResetPasswordView::LayoutName,
         [](UIView& v) { return dynamic_cast<RvResetPasswordView&>(v).verityfyCodeTextField.lock(); }},
        {RvResetPassword::LayoutName,
         [](UIView& v) { return dynamic_cast<RvResetPassword&>(v).ensureResetPWTextField.lock(); }},
        {RvAlterPassword::LayoutName,
         [](UIView& v) { return dynamic_cast<RvAlterPassword&>(v).ensurePasswordTextField.lock(); }},
        {RvModifyIdInfos::LayoutName,
         [](UIView& v) { return dynamic_cast<RvModifyIdInfos&>(v).verityfyCodeTextField.lock(); }},
    };
    const CGPoint home{333.5, 187.5};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        auto screen = Load<RvView>(c.layout);
        ASSERT_TRUE(screen);
        auto container = Views().rootViewController();
        container->setCenter(home);
        auto anchor = c.anchor(*screen);
        ASSERT_TRUE(anchor);
        double bottom = anchor->superview()->convertRect(anchor->frame(), window.get()).maxY();
        // A keyboard whose top lies below the field moves nothing.
        UIApplication::sharedApplication().setStatusBarOrientation(UIInterfaceOrientationLandscapeLeft);
        Keyboard(375 - bottom - 1);
        EXPECT_EQ(container->center(), home);
        NotificationCenter::defaultCenter().post(UIKeyboardWillHideNotification);
        // 30 points of overlap lift the container by 50.
        Keyboard(375 - bottom + 30);
        EXPECT_EQ(container->center(), (CGPoint{333.5, 187.5 - 50}));
        NotificationCenter::defaultCenter().post(UIKeyboardWillHideNotification);
        EXPECT_EQ(container->center(), home);
        // In portrait the keyboard never moves it.
        UIApplication::sharedApplication().setStatusBarOrientation(UIInterfaceOrientationPortrait);
        Keyboard(375 - bottom + 30);
        EXPECT_EQ(container->center(), home);
        NotificationCenter::defaultCenter().post(UIKeyboardWillHideNotification);
        screen->removeFromSuperview();
        Views().closeViews();
    }
}

}  // namespace
}  // namespace zt
