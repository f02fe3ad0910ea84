/*
 * Drives the phone binding form by taps and typed text against a fake account service, then checks
 * the requests it received, the tips shown, the stack of views and the row in the local SQLite
 * file. The fixture opens the form from the user centre and keeps that centre, so that a test can
 * tell it from the one shown after leaving; one test opens the form through the views manager
 * instead. A binding runs in a fixed order: request a code, read it from the fake, type it,
 * confirm.
 */
#include <sqlite3.h>

#include <string>

#include "native/account/screens/RvBindingMobilePhoneView.h"
#include "native/account/screens/RvUserCenterView.h"
#include "native/account/store/DBHelperController.h"
#include "native/account/screens/tests/ScreenFixture.h"
#include "platform/ios/MainQueue.h"

namespace zt {
namespace {

using namespace iOS;
using Fake = testing::AccountServiceFake;

// The saved row's bindPhone column of `account`, "NULL" when unset.
std::string SavedBindPhone(const std::string& account) {
    // Opened read-only, so the check itself cannot create the database; a failed open comes back
    // as "no file".
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(DBHelperController::DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return "no file";
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "select bindPhone from tb_tessar_rvsdk_users where account = ?", -1, &statement, nullptr);
    // Parameters count from 1, while the result columns below count from 0. SQLITE_TRANSIENT makes
    // SQLite take its own copy of the text.
    sqlite3_bind_text(statement, 1, account.c_str(), -1, SQLITE_TRANSIENT);
    // Kept when the query finds nothing, so a missing account and an unset column give different
    // strings in a failed comparison.
    std::string value = "no row";
    // The column type is tested first because sqlite3_column_text returns a null pointer for NULL,
    // and a std::string must not be built from that. The text is copied into value here, since
    // finalizing the statement ends the life of SQLite's buffer.
    if (sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_type(statement, 0) == SQLITE_NULL
                    ? "NULL"
                    : reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The statement goes before the connection: sqlite3_close refuses with SQLITE_BUSY while a
    // statement is still open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

class PhoneBinding : public testing::ScreenTest {
protected:
    // Signed in, from the user centre's button.
    void OpenFromUserCentre() {
        ASSERT_TRUE(SignIn("player01", "secret1"));
        centre = OpenUserCentre();
        ASSERT_TRUE(centre);
        // The form is looked up after isBindPhoneNum has been answered, not straight after the
        // tap.
        Tap(centre->bindingMobilePhoneButton);
        ASSERT_TRUE(Answered("isBindPhoneNum"));
        // The cast gives null when some other screen is on top, which the next assertion reports.
        view = std::dynamic_pointer_cast<RvBindingMobilePhoneView>(Shown());
        ASSERT_TRUE(view);
    }
    // A test that asks for a second code passes 2 as count, because the first request is counted
    // too.
    void RequestCode(const std::string& phone, std::size_t count = 1) {
        Type(view->phoneNumField, phone);
        Tap(view->getVerficationcodeBtn);
        ASSERT_TRUE(Answered("bindUserSendMessage", count));
        // Runs what the answer left on the main queue, so that callers can check tips and
        // countdown at once.
        MainQueue::RunPending();
    }
    // The view refers to its button weakly, so this is for use only while the form still has it.
    UIButton& CodeButton() { return *view->getVerficationcodeBtn.lock(); }
    std::shared_ptr<RvUserCenterView> centre;
    std::shared_ptr<RvBindingMobilePhoneView> view;
};

TEST_F(PhoneBinding, FromTheUserCentreTheBindingIsSavedAndAFreshFormalCentreShown) {
    OpenFromUserCentre();
    EXPECT_EQ(view->gameAccountFIedl->text, "player01");
    // No number has been typed yet, and the button stays off until there is one.
    EXPECT_FALSE(CodeButton().isEnabled());
    RequestCode("138-1234-5678");
    auto send = fake.LastCall("bindUserSendMessage");
    EXPECT_EQ(send->form["passportName"], "player01");
    EXPECT_EQ(fake.DecryptEnc(send->form["password"]), "secret1");
    // The dashes are dropped on the way out: 138-1234-5678 is sent as 13812345678.
    EXPECT_EQ(send->form["phoneNum"], "13812345678");
    EXPECT_EQ(CodeButton().titleForState(UIControlStateDisabled), "59" + Tip("rvsdk_get_msg_sec"));
    // Sending a code leaves the saved row alone; it changes to 1 after the confirmation below.
    EXPECT_EQ(SavedBindPhone("player01"), "NULL");

    // The fake keeps a code per purpose and number, so the number is given here as it was sent,
    // without dashes.
    Type(view->verificationcodeField, fake.SmsCode(Fake::BindCode, "13812345678"));
    Tap(view->comfirmButton);
    ASSERT_TRUE(Answered("bindPhoneForUser"));
    EXPECT_EQ(fake.LastCall("bindPhoneForUser")->form["phoneNum"], "13812345678");
    EXPECT_EQ(fake.FindAccount("player01")->phone, "13812345678");
    // The local row holds the flag 1, while the number itself is found in the service's account.
    EXPECT_EQ(SavedBindPhone("player01"), "1");
    EXPECT_TRUE(User().isBindPhone);
    EXPECT_EQ(Huds().back().kind, RvTipsManager::Kind::Success);
    EXPECT_EQ(LastTip(), Tip("rvsdk_bind_phone_successed"));
    auto fresh = Views().userCenter();
    ASSERT_TRUE(fresh);
    // Success replaces the centre the form was opened from with a new object, and that is the only
    // view left: neither the old centre nor the form stays beneath it.
    EXPECT_NE(fresh, centre);
    EXPECT_TRUE(fresh->isFormalUC);
    EXPECT_EQ(Views().views(), (std::vector<std::shared_ptr<UIView>>{fresh}));
    // The fixture still holds the form after it has left the stack, so its cleared state can be
    // read.
    EXPECT_EQ(view->phoneNumField.lock()->text, "");
    EXPECT_FALSE(view->countdown.isRuning);
    // Cleared: the code button waits for a number again.
    EXPECT_FALSE(CodeButton().isEnabled());
}

TEST_F(PhoneBinding, RightAfterQuickRegistrationTheScreenLeavesAndTheNewAccountSignsIn) {
    fake.AddAccount("newbie01", "pw-new1");
    UserLoginInfoEntity entity;
    entity.account = "newbie01";
    entity.password = "pw-new1";
    entity.isFormalUser = true;
    // The local row must exist before the binding, because the last check reads bindPhone from it.
    RvUserManager::defaultManager().updateEntity(entity);
    RvUserManager::defaultManager().setCurrentUser(entity);
    Views().RvLogin(0);
    // With no account or password given, the form works from the current user set above. The false
    // flag makes a successful binding end in a sign-in, not in a user centre.
    Views().runBindingMobilePhoneViewWithAccount_andPassword_andOpenFromUserCenter(std::nullopt, std::nullopt, false);
    view = std::dynamic_pointer_cast<RvBindingMobilePhoneView>(Shown());
    ASSERT_TRUE(view);
    ASSERT_EQ(Views().views().size(), 2u);
    RequestCode("13812345678");
    Type(view->verificationcodeField, fake.SmsCode(Fake::BindCode, "13812345678"));
    Tap(view->comfirmButton);
    // Nothing is tapped for the sign-in: it follows the binding, and the test steps frames until
    // the game has been told once.
    ASSERT_TRUE(WaitStepping([&] { return game.Count("RvloginSuccessWithResult") == 1; }));
    auto login = fake.LastCall("userLogin");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->form["passportName"], "newbie01");
    EXPECT_EQ(fake.DecryptEnc(login->form["password"]), "pw-new1");
    EXPECT_EQ(SavedBindPhone("newbie01"), "1");
}

TEST_F(PhoneBinding, LocalChecksShowOneTipAndAnyNonEmptyCodeIsSent) {
    OpenFromUserCentre();
    struct Case {
        std::string phone, code;
        const char* tip;
    };
    // A missing number is reported before a missing code. The last two rows fail on the number
    // alone, 23812345678 by its first digit and 1381234567 by having ten digits; their one-digit
    // code shows that no length is asked of it.
    const Case cases[] = {
        {"", "", "rvsdk_input_phone"},
        {"", "123456", "rvsdk_input_phone"},
        {"13812345678", "", "rvsdk_input_code"},
        {"23812345678", "1", "rvsdk_phone_invalid"},
        {"1381234567", "1", "rvsdk_phone_invalid"},
    };
    for (const auto& c : cases) {
        Type(view->phoneNumField, c.phone);
        Type(view->verificationcodeField, c.code);
        Tap(view->comfirmButton);
        EXPECT_EQ(LastTip(), Tip(c.tip)) << c.phone << " / " << c.code;
    }
    Type(view->phoneNumField, "");
    Tap(view->getVerficationcodeBtn);
    EXPECT_EQ(LastTip(), Tip("rvsdk_input_phone"));
    // Without its dash this is 23812345678, eleven digits, so it is refused for the leading 2 and
    // not for its length.
    Type(view->phoneNumField, "2381234567-8");
    Tap(view->getVerficationcodeBtn);
    EXPECT_EQ(LastTip(), Tip("rvsdk_phone_invalid"));
    // Gives a request that was wrongly started the time to show up before the call lists are
    // checked for being empty.
    Settle();
    EXPECT_TRUE(fake.Calls("bindPhoneForUser").empty());
    EXPECT_TRUE(fake.Calls("bindUserSendMessage").empty());

    // The service judges the code: a two-digit one goes out, is refused, and the form stays.
    RequestCode("13812345678");
    Type(view->verificationcodeField, "12");
    Tap(view->comfirmButton);
    ASSERT_TRUE(Answered("bindPhoneForUser"));
    EXPECT_EQ(fake.LastCall("bindPhoneForUser")->form["valiCode"], "12");
    EXPECT_EQ(LastTip(), Tip("rvsdk_validcode_error"));
    EXPECT_EQ(view->phoneNumField.lock()->text, "13812345678");
    // A refused code leaves the countdown running on this form, unlike a failed confirmation on
    // the certification form.
    EXPECT_TRUE(view->countdown.isRuning);
    EXPECT_EQ(Shown(), view);

    // Without an account or password nothing happens at all.
    UserLoginInfoEntity nobody;
    RvUserManager::defaultManager().setCurrentUser(nobody);
    // Tips are counted because LastTip would still return the earlier one. An empty number
    // normally brings rvsdk_input_phone, so an unchanged count shows that the missing account is
    // noticed first.
    std::size_t before = Huds().size();
    Type(view->phoneNumField, "");
    Tap(view->comfirmButton);
    EXPECT_EQ(Huds().size(), before);
}

TEST_F(PhoneBinding, TheReturnKeyMovesOnOnlyFromAValidNumberAndConfirmsFromTheCode) {
    OpenFromUserCentre();
    auto phone = view->phoneNumField.lock();
    auto code = view->verificationcodeField.lock();
    phone->becomeFirstResponder();
    phone->text = "138-1234-5678";  // the return key reads the raw text
    phone->pressReturn();
    // Dashes stop the return key, although the two buttons drop them before checking the number.
    EXPECT_TRUE(phone->isFirstResponder());
    phone->text = "13812345678";
    phone->pressReturn();
    EXPECT_TRUE(code->isFirstResponder());
    // Return in the code field runs the same checks as the confirm button. The number is valid and
    // the code empty, so exactly one tip is added.
    std::size_t before = Huds().size();
    code->pressReturn();
    EXPECT_FALSE(code->isFirstResponder());
    ASSERT_EQ(Huds().size(), before + 1);
    EXPECT_EQ(LastTip(), Tip("rvsdk_input_code"));
}

TEST_F(PhoneBinding, ARefusedCodeRequestLeavesTheButtonAndTheCountdownEndsEnabled) {
    OpenFromUserCentre();
    // The service refuses with this result, which starts no countdown; the second request below
    // goes through.
    fake.ScriptResultCode("bindUserSendMessage", 911);
    RequestCode("13812345678");
    EXPECT_EQ(LastTip(), Tip("rvsdk_phone_send_validcode_limit"));
    EXPECT_TRUE(CodeButton().isEnabled());
    EXPECT_FALSE(view->countdown.isRuning);

    RequestCode("13812345678", 2);
    // Emptying the field during the countdown leaves the button off for now.
    Type(view->phoneNumField, "");
    EXPECT_FALSE(CodeButton().isEnabled());
    // The title starts at 59, so 58 steps of one second bring it to 1 and the next step ends it.
    for (int i = 0; i < 58; ++i) frames.Step(1.0f);
    EXPECT_EQ(CodeButton().titleForState(UIControlStateDisabled), "1" + Tip("rvsdk_get_msg_sec"));
    EXPECT_FALSE(CodeButton().isEnabled());
    frames.Step(1.0f);
    // The end of the countdown enables the button without looking at the field, which is still
    // empty; a tap on it would bring the rvsdk_input_phone tip.
    EXPECT_TRUE(CodeButton().isEnabled());
    EXPECT_EQ(CodeButton().titleForState(UIControlStateNormal), Tip("rvsdk_obtain_validcode"));
}

TEST_F(PhoneBinding, CancellingAsksAndTheSecondButtonLeaves) {
    OpenFromUserCentre();
    Type(view->phoneNumField, "13812345678");
    Tap(view->cancelButton);
    auto alert = UIAlertView::topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, Tip("rvsdk_bind_phone"));
    EXPECT_EQ(alert->message, Tip("rvsdk_sure_cancel_bind_phone"));
    // Button 0 goes back to the form with the typed number untouched.
    ASSERT_TRUE(PressAlert(0));
    EXPECT_EQ(Shown(), view);
    EXPECT_EQ(view->phoneNumField.lock()->text, "13812345678");
    Tap(view->cancelButton);
    // Button 1 clears the form and leaves a new user centre as the only view, the same end as
    // after a successful binding.
    ASSERT_TRUE(PressAlert(1));
    EXPECT_EQ(view->phoneNumField.lock()->text, "");
    auto fresh = Views().userCenter();
    EXPECT_NE(fresh, centre);
    EXPECT_EQ(Views().views(), (std::vector<std::shared_ptr<UIView>>{fresh}));
}

}  // namespace
}  // namespace zt
