/*
 * Exercises the password change screen against a fake account service, entering it through the
 * user centre as a player would. The tests cover input stopped by local checks, a refusal by the
 * service, an accepted change and a cancelled one. Each starts from the same signed-in account,
 * and the expected results are read from the tips, the recorded requests, the saved password and
 * the screen on display.
 */
#include <string>

#include "native/account/screens/RvAlterPassword.h"
#include "native/account/screens/RvUserCenterView.h"
#include "native/account/screens/tests/ScreenFixture.h"

namespace zt {
namespace {

using namespace iOS;

class PasswordChange : public testing::ScreenTest {
protected:
    // The steps build on each other: sign in, open the centre, tap its button, take the screen
    // that appears. A fatal failure here keeps the test body from running, so tests can use view
    // and centre without checking them.
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(SignIn("player01", "old-secret"));
        centre = OpenUserCentre();
        ASSERT_TRUE(centre);
        Tap(centre->changePasswordButton);
        view = std::dynamic_pointer_cast<RvAlterPassword>(Shown());
        ASSERT_TRUE(view);
    }
    void Fill(const std::string& old, const std::string& fresh, const std::string& again) {
        Type(view->oldPasswordTextField, old);
        Type(view->resetPasswordTextField, fresh);
        Type(view->ensurePasswordTextField, again);
    }
    std::shared_ptr<RvUserCenterView> centre;
    std::shared_ptr<RvAlterPassword> view;
};

TEST_F(PasswordChange, ChecksRunOldNewConfirmationAndTheOldPasswordMustKeepTheRule) {
    EXPECT_EQ(view->accountLabel.lock()->text, "player01");
    struct Case {
        std::string old, fresh, again;
        const char* tip;
    };
    // The first three rows leave fields empty, the fourth differs just in the case of one letter,
    // and the rest break the password rule. "short" and "old secret" break it in the old password,
    // the last two rows in the new one, by a length of 32 and by a multi-byte character.
    const Case cases[] = {
        {"", "", "", "rvsdk_please_input_password"},
        {"old-secret", "", "new-secret", "rvsdk_please_input_password"},
        {"old-secret", "new-secret", "", "rvsdk_please_input_password"},
        {"old-secret", "New-secret", "new-secret", "rvsdk_pwd_diff_please_again"},
        {"short", "new-secret", "new-secret", "rvsdk_password_rule_limit"},
        {"old secret", "new-secret", "new-secret", "rvsdk_password_rule_limit"},
        {"old-secret", std::string(32, 'n'), std::string(32, 'n'), "rvsdk_password_rule_limit"},
        {"old-secret", "new-s\xe4\xb8\xad", "new-s\xe4\xb8\xad", "rvsdk_password_rule_limit"},
    };
    for (const auto& c : cases) {
        Fill(c.old, c.fresh, c.again);
        std::size_t before = Huds().size();
        Tap(view->confirmBtn);
        // Each tap must add exactly one display. This is fatal because the tip compared next would
        // otherwise belong to an earlier row.
        ASSERT_EQ(Huds().size(), before + 1);
        EXPECT_EQ(LastTip(), Tip(c.tip)) << c.old << " / " << c.fresh << " / " << c.again;
    }
    Settle();
    // Checked once after the whole table, so a request sent by any row fails it.
    EXPECT_TRUE(fake.Calls("directModifyUserPWD").empty());
}

// This input passes the local checks, so the refusal comes from the service. The typed text, the
// screen and the saved password must all survive it.
TEST_F(PasswordChange, AWrongOldPasswordIsRefusedAndTheFieldsStay) {
    Fill("not-the-one", "new-secret", "new-secret");
    Tap(view->confirmBtn);
    ASSERT_TRUE(Answered("directModifyUserPWD"));
    EXPECT_EQ(LastTip(), Tip("rvsdk_old_pwd_mistake"));
    EXPECT_EQ(view->oldPasswordTextField.lock()->text, "not-the-one");
    EXPECT_EQ(Shown(), view);
    EXPECT_EQ(SavedPassword("player01"), "old-secret");
}

TEST_F(PasswordChange, AnAcceptedChangeIsSavedAndAFreshFormalCentreShown) {
    Fill("old-secret", "new-secret", "new-secret");
    Tap(view->confirmBtn);
    ASSERT_TRUE(Answered("directModifyUserPWD"));
    auto call = fake.LastCall("directModifyUserPWD");
    EXPECT_EQ(call->form["passportName"], "player01");
    EXPECT_EQ(fake.DecryptEnc(call->form["originalPW"]), "old-secret");
    EXPECT_EQ(fake.DecryptEnc(call->form["newPW"]), "new-secret");
    // No SMS code is involved in this kind of change, so the field is sent empty.
    EXPECT_EQ(call->form["phoneValiCode"], "");
    EXPECT_FALSE(call->form["userMAC"].empty());
    EXPECT_EQ(LastTip(), Tip("rvsdk_modify_password_successed"));
    // The old centre is still held by the fixture, so a new one cannot reuse its address and the
    // pointer comparison reliably means a different object.
    ASSERT_TRUE(WaitStepping([&] { return Views().userCenter() != centre; }));
    EXPECT_EQ(SavedPassword("player01"), "new-secret");
    EXPECT_EQ(User().password, "new-secret");
    EXPECT_TRUE(Views().loginStatus());
    EXPECT_TRUE(Views().userCenter()->isFormalUC);
    // The stack holds the new centre alone, so the password screen must have left it.
    EXPECT_EQ(Views().views(), (std::vector<std::shared_ptr<UIView>>{Views().userCenter()}));
    // The fixture's pointer keeps the departed screen alive, which lets its emptied field be read.
    EXPECT_EQ(view->oldPasswordTextField.lock()->text, "");

    // The same password again is sent as well.
    Tap(Views().userCenter()->changePasswordButton);
    // The accepted change left the earlier screen behind, so view has to be taken again before
    // Fill can type into the one on display.
    view = std::dynamic_pointer_cast<RvAlterPassword>(Shown());
    ASSERT_TRUE(view);
    Fill("new-secret", "new-secret", "new-secret");
    Tap(view->confirmBtn);
    ASSERT_TRUE(Answered("directModifyUserPWD", 2));
    EXPECT_EQ(fake.DecryptEnc(fake.LastCall("directModifyUserPWD")->form["newPW"]), "new-secret");
    EXPECT_EQ(Huds().back().kind, RvTipsManager::Kind::Success);
}

// Button 0 must leave the screen and its text alone, button 1 must empty the fields and show a
// newly made centre. The same screen is used for both, so the second cancel also shows that the
// first answer did not disable the question.
TEST_F(PasswordChange, CancellingAsksAndOnlyTheSecondButtonLeaves) {
    Fill("old-secret", "new-secret", "new-secret");
    Tap(view->cancelBtn);
    auto alert = UIAlertView::topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, Tip("rvsdk_modify_pwd"));
    EXPECT_EQ(alert->message, Tip("rvsdk_sure_cancel_modify_pwd"));
    ASSERT_TRUE(PressAlert(0));
    EXPECT_EQ(Shown(), view);
    EXPECT_EQ(view->ensurePasswordTextField.lock()->text, "new-secret");
    Tap(view->cancelBtn);
    ASSERT_TRUE(PressAlert(1));
    EXPECT_EQ(view->ensurePasswordTextField.lock()->text, "");
    EXPECT_NE(Views().userCenter(), centre);
    EXPECT_EQ(Shown(), Views().userCenter());
}

}  // namespace
}  // namespace zt
