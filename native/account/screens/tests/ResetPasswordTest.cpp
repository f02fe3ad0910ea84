/*
 * Walks through the two-step password reset against the faked service: ask for a code and check
 * it, then enter the new password twice. The first step takes its account from the login screen,
 * and the second gets the account and the accepted code from the first. Local checks stop bad
 * input before a request is made, while refusals by the service leave the player on the same step.
 * Success leads back to the login screen with the new password filled in, and updates the saved
 * row if the device has one.
 */
#include <string>

#include "native/account/screens/RvLoginView.h"
#include "native/account/screens/RvResetPassword.h"
#include "native/account/screens/RvResetPasswordView.h"
#include "native/account/screens/tests/ScreenFixture.h"
#include "platform/ios/MainQueue.h"

namespace zt {
namespace {

using namespace iOS;
using Fake = testing::AccountServiceFake;

// Keeps each step by a strong pointer, so a test can still read its fields after another screen
// has replaced it. `second` is empty until ReachSecondStep has run.
class PasswordReset : public testing::ScreenTest {
protected:
    // The login flow with `account` typed, then the first reset step.
    void OpenFirstStep(const std::string& account) {
        // The order matters: the login view must exist and hold the account before the reset
        // opens, because the reset form shows that text as its own account.
        Views().RvLogin(0);
        Views().runLoginView();
        Views().loginView()->sdk_account_textField.lock()->text = account;
        Views().runResetPassWord();
        first = std::dynamic_pointer_cast<RvResetPasswordView>(Shown());
        ASSERT_TRUE(first);
    }
    // `count` is the total of send requests in the test so far, not the number made by this call,
    // so a second request has to pass 2. Running the main queue afterwards lets the queued start
    // of the countdown happen, which puts 59 on the button.
    void RequestCode(std::size_t count = 1) {
        Tap(first->getVerificationCodeButton);
        ASSERT_TRUE(Answered("sendMsgForModifyUserPwd", count));
        MainQueue::RunPending();
    }
    // Through the code check to the second step.
    void ReachSecondStep(const std::string& account) {
        // The account must already be in the fake. The code is read back from the fake only after
        // the send was answered, so what is typed matches what the service will accept.
        OpenFirstStep(account);
        RequestCode();
        Type(first->verityfyCodeTextField, fake.SmsCode(Fake::ResetCode, account));
        Tap(first->ensureButton);
        ASSERT_TRUE(Answered("validatMsgCode"));
        second = std::dynamic_pointer_cast<RvResetPassword>(Shown());
        ASSERT_TRUE(second);
    }
    std::shared_ptr<RvResetPasswordView> first;
    std::shared_ptr<RvResetPassword> second;
};

TEST_F(PasswordReset, BothStepsEndOnTheFilledLoginScreenWithTheNewPasswordSaved) {
    fake.AddAccount("player01", "old-secret", true, "13812345678");
    // Puts the account on the device as well as in the fake. Without this row there would be no
    // saved password to update, which is the case the next test covers.
    Save("player01", "old-secret");
    ReachSecondStep("player01");
    auto send = fake.LastCall("sendMsgForModifyUserPwd");
    EXPECT_EQ(send->form["passportName"], "player01");
    EXPECT_EQ(send->form["phoneNum"], RvResetPasswordView::FixedPhoneNumber);
    EXPECT_EQ(second->account, "player01");
    EXPECT_EQ(second->veritifyCode, fake.SmsCode(Fake::ResetCode, "player01"));
    // The first step empties its code on success; the second has its own copy by then.
    EXPECT_EQ(first->verityfyCodeTextField.lock()->text, "");

    Type(second->resetPWTextField, "new-secret");
    Type(second->ensureResetPWTextField, "new-secret");
    Tap(second->ensureButton);
    ASSERT_TRUE(Answered("phoneModifyUserPWD"));
    EXPECT_EQ(fake.DecryptEnc(fake.LastCall("phoneModifyUserPWD")->form["newPW"]), "new-secret");
    EXPECT_EQ(fake.LastCall("phoneModifyUserPWD")->form["phoneValiCode"], second->veritifyCode);
    // Saved once the success tip has gone.
    EXPECT_EQ(SavedPassword("player01"), "old-secret");
    // Two views remain when both reset steps have gone: the entrance and the login screen.
    ASSERT_TRUE(WaitStepping([&] { return Views().views().size() == 2; }));
    auto login = Views().loginView();
    EXPECT_EQ(Views().views(), (std::vector<std::shared_ptr<UIView>>{Views().entranceView(), login}));
    EXPECT_EQ(login->sdk_account_textField.lock()->text, "player01");
    EXPECT_EQ(login->sdk_password_textField.lock()->text, "new-secret");
    EXPECT_EQ(SavedPassword("player01"), "new-secret");
    EXPECT_EQ(fake.FindAccount("player01")->password, "new-secret");
    EXPECT_EQ(second->resetPWTextField.lock()->text, "");
}

// Save is left out on purpose, so the reset must change the password at the service without
// creating a row here. The 31 characters are the longest password accepted; 32 is refused in the
// second step's own test.
TEST_F(PasswordReset, AnAccountNotSavedOnTheDeviceGetsNoSavedRow) {
    fake.AddAccount("player02", "old-secret", true, "13812345678");
    ReachSecondStep("player02");
    Type(second->resetPWTextField, std::string(31, 'n'));
    Type(second->ensureResetPWTextField, std::string(31, 'n'));
    Tap(second->ensureButton);
    ASSERT_TRUE(WaitStepping([&] { return Views().views().size() == 2; }));
    EXPECT_EQ(SavedPassword("player02"), std::nullopt);
    EXPECT_EQ(fake.FindAccount("player02")->password, std::string(31, 'n'));
}

TEST_F(PasswordReset, TheFirstStepChecksTheAccountAndTheCodeBeforeAnyRequest) {
    struct Case {
        std::string account, code;
        bool getCode;  // the get-code button, else the check
        const char* tip;
    };
    // An empty account gets the general rule tip from the get-code button but a tip of its own
    // from the check button. The check looks for an empty account, then an empty code, and refuses
    // codes of 5 or 7 digits. The literal with the three-byte character is split because a hex
    // escape takes in every hex digit after it, so the "1" would otherwise become part of the
    // escape.
    const Case cases[] = {
        {"abcde", "", true, "rvsdk_account_rule_limit"},
        {std::string(32, 'a'), "", true, "rvsdk_account_rule_limit"},
        {"", "", true, "rvsdk_account_rule_limit"},
        {"", "123456", false, "rvsdk_input_account_of_findpwd"},
        {"player01", "", false, "rvsdk_input_code"},
        {"abcde", "123456", false, "rvsdk_account_rule_limit"},
        {"play er01", "123456", false, "rvsdk_account_rule_limit"},
        {"player\xe4\xb8\xad" "1", "123456", false, "rvsdk_account_rule_limit"},
        {"player01", "12345", false, "rvsdk_validcode_error"},
        {"player01", "1234567", false, "rvsdk_validcode_error"},
    };
    OpenFirstStep("player01");
    for (const auto& c : cases) {
        first->accountTextField.lock()->text = c.account;
        Type(first->verityfyCodeTextField, c.code);
        Tap(c.getCode ? first->getVerificationCodeButton : first->ensureButton);
        EXPECT_EQ(LastTip(), Tip(c.tip)) << c.account << " / " << c.code;
    }
    // Gives a wrongly sent request time to arrive before the lists are checked for being empty.
    Settle();
    EXPECT_TRUE(fake.Calls("sendMsgForModifyUserPwd").empty());
    EXPECT_TRUE(fake.Calls("validatMsgCode").empty());
}

TEST_F(PasswordReset, ARefusedCodeCheckEmptiesTheCodeWithTheCodeTipWhateverTheCause) {
    fake.AddAccount("player01", "old-secret", true, "13812345678");
    OpenFirstStep("player01");
    // Two different result codes and a plain HTTP 500 must all look the same to the player.
    const Fake::Reply refusals[] = {Fake::Reply{200, R"({"resultCode":-1303})"}, Fake::Reply{200, R"({"resultCode":-200})"},
                                    Fake::Reply{500, ""}};
    std::size_t count = 0;
    for (const auto& refusal : refusals) {
        fake.Script("validatMsgCode", refusal);
        // Has to be typed again each round because the refusal before emptied the field. Six
        // digits get it past the local check, so the answer comes from the service.
        Type(first->verityfyCodeTextField, "654321");
        Tap(first->ensureButton);
        ASSERT_TRUE(Answered("validatMsgCode", ++count));
        EXPECT_EQ(LastTip(), Tip("rvsdk_validcode_error")) << refusal.status;
        EXPECT_EQ(first->verityfyCodeTextField.lock()->text, "");
        EXPECT_EQ(Shown(), first);
    }
}

TEST_F(PasswordReset, LeavingDuringACountdownAndComingBackStartsAFreshOne) {
    fake.AddAccount("player01", "old-secret", true, "13812345678");
    OpenFirstStep("player01");
    auto button = first->getVerificationCodeButton.lock();
    EXPECT_TRUE(button->isEnabled());
    RequestCode();
    // One second takes the count from 59 to 58.
    frames.Step(1.0f);
    EXPECT_EQ(button->titleForState(UIControlStateDisabled), "58" + Tip("rvsdk_get_msg_sec"));
    Tap(first->cancelButton);
    EXPECT_EQ(Shown(), Views().loginView());
    EXPECT_TRUE(button->isEnabled());
    // Cancelling stops the countdown and drops its timer, unlike a count that runs out, which
    // keeps it as checked further down.
    EXPECT_FALSE(first->countdown.timer);

    Views().runResetPassWord();
    // Coming back shows the same view object, so anything left from the first countdown would
    // still be visible on it.
    ASSERT_EQ(Shown(), first);
    EXPECT_EQ(first->accountTextField.lock()->text, "player01");
    RequestCode(2);
    EXPECT_EQ(button->titleForState(UIControlStateDisabled), "59" + Tip("rvsdk_get_msg_sec"));
    // This step keeps its parked timer when the count runs out.
    for (int i = 0; i < 59; ++i) frames.Step(1.0f);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(first->countdown.timer);
    EXPECT_EQ(button->titleForState(UIControlStateNormal), Tip("rvsdk_obtain_validcode"));
}

TEST_F(PasswordReset, TheSecondStepChecksBothPasswordsAndKeepsThemOnARefusal) {
    fake.AddAccount("player01", "old-secret", true, "13812345678");
    ReachSecondStep("player01");
    struct Case {
        std::string password, again;
        const char* tip;
    };
    // Either field being empty is reported first, then a difference, then the password rule.
    // "New-secret" against "new-secret" shows that the comparison minds case. The accented literal
    // is split because the "c" after it is a hex digit and would be read into the escape.
    const Case cases[] = {
        {"", "new-secret", "rvsdk_password_cannot_empty"},
        {"new-secret", "", "rvsdk_password_cannot_empty"},
        {"New-secret", "new-secret", "rvsdk_pwd_diff_please_again"},
        {std::string(32, 'n'), std::string(32, 'n'), "rvsdk_password_rule_limit"},
        {"new secret", "new secret", "rvsdk_password_rule_limit"},
        {"new-s\xc3\xa9" "cret", "new-s\xc3\xa9" "cret", "rvsdk_password_rule_limit"},
    };
    for (const auto& c : cases) {
        Type(second->resetPWTextField, c.password);
        Type(second->ensureResetPWTextField, c.again);
        Tap(second->ensureButton);
        EXPECT_EQ(LastTip(), Tip(c.tip)) << c.password << " / " << c.again;
    }
    Settle();
    EXPECT_TRUE(fake.Calls("phoneModifyUserPWD").empty());

    // The pair typed next passes the local checks, so this scripted refusal is what the player
    // meets. The step stays open with the password kept, and only another attempt or a cancel
    // leaves it.
    fake.ScriptResultCode("phoneModifyUserPWD", -1306);
    Type(second->resetPWTextField, "new-secret");
    Type(second->ensureResetPWTextField, "new-secret");
    Tap(second->ensureButton);
    ASSERT_TRUE(Answered("phoneModifyUserPWD"));
    EXPECT_EQ(LastTip(), Tip("rvsdk_valid_timeout"));
    EXPECT_EQ(Shown(), second);
    EXPECT_EQ(second->resetPWTextField.lock()->text, "new-secret");

    // Cancelling asks first; the second button goes back to the login screen.
    Tap(second->cancelButton);
    ASSERT_TRUE(UIAlertView::topAlert());
    EXPECT_EQ(UIAlertView::topAlert()->message, Tip("rvsdk_sure_cancel_reset_pwd"));
    // Button 0 keeps the player on the step, so cancel has to be tapped again to get a new
    // question for button 1.
    ASSERT_TRUE(PressAlert(0));
    EXPECT_EQ(Shown(), second);
    Tap(second->cancelButton);
    ASSERT_TRUE(PressAlert(1));
    EXPECT_EQ(Views().views().size(), 2u);
    EXPECT_EQ(Shown(), Views().loginView());
}

}  // namespace
}  // namespace zt
