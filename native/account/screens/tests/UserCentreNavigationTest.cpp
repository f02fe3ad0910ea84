/*
 * Walks one signed-in player through the screens that open from the user centre, checking after
 * each that the centre is again the only view on the stack. The steps build on each other: the
 * phone is bound before the identity change, and the sign-out comes before the guest part. Taps
 * that lead to a request are followed by a wait for that call by name on the fake service.
 */
#include <string>

#include "native/account/screens/RvAlterPassword.h"
#include "native/account/screens/RvBindAccountView.h"
#include "native/account/screens/RvBindingMobilePhoneView.h"
#include "native/account/screens/RvModifyIdInfos.h"
#include "native/account/screens/RvUserCenterView.h"
#include "native/account/screens/tests/ScreenFixture.h"
#include "platform/ios/MainQueue.h"

namespace zt {
namespace {

using namespace iOS;
using Fake = testing::AccountServiceFake;

class UserCentreNavigation : public testing::ScreenTest {
protected:
    template <class Screen>
    std::shared_ptr<Screen> ShownAs() {
        // Null when the view on top is of another type, so tests check the result before they use
        // it.
        return std::dynamic_pointer_cast<Screen>(Shown());
    }
    // The centre on top of the stack, alone.
    std::shared_ptr<RvUserCenterView> CentreAlone() {
        auto centre = ShownAs<RvUserCenterView>();
        // Not an ASSERT, which needs a function returning void: on a wrong screen the caller gets
        // null and goes on.
        EXPECT_TRUE(centre);
        EXPECT_EQ(Views().views(), (std::vector<std::shared_ptr<UIView>>{centre}));
        return centre;
    }
};

TEST_F(UserCentreNavigation, EveryAccountScreenOpensFromTheUserCentreAndLeadsBackToIt) {
    ASSERT_TRUE(SignIn("player01", "secret1"));
    ASSERT_TRUE(OpenUserCentre());
    auto centre = CentreAlone();
    ASSERT_TRUE(centre->isFormalUC);
    EXPECT_FALSE(centre->bindAccountButton.lock());

    // Phone binding, bound for real.
    Tap(centre->bindingMobilePhoneButton);
    ASSERT_TRUE(Answered("isBindPhoneNum"));
    auto phone = ShownAs<RvBindingMobilePhoneView>();
    ASSERT_TRUE(phone);
    EXPECT_EQ(Views().views(), (std::vector<std::shared_ptr<UIView>>{centre, phone}));
    Type(phone->phoneNumField, "13812345678");
    Tap(phone->getVerficationcodeBtn);
    ASSERT_TRUE(Answered("bindUserSendMessage"));
    // Asked for only after the send request was answered, and for the same number as typed above.
    Type(phone->verificationcodeField, fake.SmsCode(Fake::BindCode, "13812345678"));
    Tap(phone->comfirmButton);
    ASSERT_TRUE(Answered("bindPhoneForUser"));
    centre = CentreAlone();

    // Password change, left through its cancel.
    Tap(centre->changePasswordButton);
    auto alter = ShownAs<RvAlterPassword>();
    ASSERT_TRUE(alter);
    Tap(alter->cancelBtn);
    ASSERT_TRUE(PressAlert(1));
    centre = CentreAlone();

    // Identity change, now that a phone is bound.
    std::size_t checks = fake.Calls("checkUserIsModifyIDINFOS").size();
    Tap(centre->preventAddictionButton);
    ASSERT_TRUE(Answered("checkUserIsModifyIDINFOS", checks + 1));
    auto identity = ShownAs<RvModifyIdInfos>();
    ASSERT_TRUE(identity);
    Tap(identity->cancelBtn);
    centre = CentreAlone();

    // Back to the game, then out through the sign-out.
    Tap(centre->backButton);
    EXPECT_TRUE(Views().views().empty());
    ASSERT_TRUE(OpenUserCentre());
    centre = CentreAlone();
    Tap(centre->logOutButton);
    ASSERT_TRUE(PressAlert(1));
    ASSERT_TRUE(WaitStepping([&] { return !Views().loginStatus(); }));

    // A guest's centre leads to the account binding and back to itself.
    centre.reset();
    phone.reset();
    alter.reset();
    identity.reset();
    ForgetUserCentre();
    Views().beginFastLogin();
    ASSERT_TRUE(WaitStepping([&] { return Views().loginStatus(); }));
    Settle();
    // CentreAlone accepts no other view on the stack, so it has to be empty before the centre
    // opens.
    ASSERT_TRUE(WaitStepping([&] { return Views().views().empty(); }));
    ASSERT_TRUE(OpenUserCentre());
    centre = CentreAlone();
    EXPECT_FALSE(centre->isFormalUC);
    Tap(centre->bindAccountButton);
    auto bind = ShownAs<RvBindAccountView>();
    ASSERT_TRUE(bind);
    EXPECT_TRUE(bind->isOpenFromUC());
    Tap(bind->cancelBtn);
    ASSERT_TRUE(PressAlert(1));
    centre = CentreAlone();
    EXPECT_FALSE(centre->isFormalUC);
}

}  // namespace
}  // namespace zt
