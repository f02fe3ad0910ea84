#include <sqlite3.h>

#include <string>

#include "native/account/screens/RvPhoneRegistView.h"
#include "native/account/store/DBHelperController.h"
#include "native/account/screens/tests/ScreenFixture.h"
#include "platform/ios/MainQueue.h"

namespace zt {
namespace {

using namespace iOS;

class PhoneRegistScreen : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        view = Load<RvPhoneRegistView>(RvPhoneRegistView::LayoutName);
        ASSERT_TRUE(view);
    }
    UIButton& CodeButton() { return *view->getVerficationcodeBtn.lock(); }
    // Asks for a code for `phone` and waits until the answer has started the countdown.
    void RequestCode(const std::string& phone) {
        Type(view->phoneNumField, phone);
        Tap(view->getVerficationcodeBtn);
        ASSERT_TRUE(Answered("sendMsgForUserReg"));
        MainQueue::RunPending();
    }
    std::shared_ptr<RvPhoneRegistView> view;
};

TEST_F(PhoneRegistScreen, TheFirstFailingCheckIsTheOneTipAndNothingIsSent) {
    struct Case {
        std::string phone, code, password;
        bool ticked;
        const char* tip;
    };
    const Case cases[] = {
        {"", "", "", true, "rvsdk_input_phone"},
        {"23812345678", "123456", "secret1", true, "rvsdk_phone_invalid"},
        {"1381234567", "123456", "secret1", true, "rvsdk_phone_invalid"},
        {"+8613812345678", "123456", "secret1", true, "rvsdk_phone_invalid"},
        {"13812345678", "", "", true, "rvsdk_input_code"},
        {"13812345678", "12345", "secret1", true, "rvsdk_validcode_invalid"},
        {"13812345678", "1234567", "secret1", true, "rvsdk_validcode_invalid"},
        {"13812345678", "123456", "", false, "rvsdk_please_input_password"},
        {"13812345678", "123456", "secret1", false, "rvsdk_please_read_and_agree_clause"},
        {"13812345678", "123456", "12345", true, "rvsdk_password_rule_limit"},
        {"13812345678", "123456", std::string(32, 'p'), true, "rvsdk_password_rule_limit"},
        {"13812345678", "123456", "sec ret1", true, "rvsdk_password_rule_limit"},
        {"13812345678", "123456", "secret\xe4\xb8\xad", true, "rvsdk_password_rule_limit"},
    };
    for (const auto& c : cases) {
        Type(view->phoneNumField, c.phone);
        Type(view->verificationcodeField, c.code);
        Type(view->passwordTextField, c.password);
        view->selected = c.ticked;
        std::size_t before = Huds().size();
        Tap(view->comfirmButton);
        ASSERT_EQ(Huds().size(), before + 1) << c.tip;
        EXPECT_EQ(LastTip(), Tip(c.tip)) << c.phone << " / " << c.code << " / " << c.password;
    }
    Settle();
    EXPECT_TRUE(fake.Calls("userRegForPhone").empty());
    // Six and 31 characters pass the password rule; the dashes go before the check.
    for (const std::string& password : {std::string("secret"), std::string(31, 'p')}) {
        Type(view->phoneNumField, "138-1234-5678");
        Type(view->verificationcodeField, "123456");
        Type(view->passwordTextField, password);
        view->selected = true;
        EXPECT_TRUE(view->canRegist()) << password;
    }
}

TEST_F(PhoneRegistScreen, TheCodeButtonCountsFromFiftyNineAndTypingDoesNotEnableIt) {
    EXPECT_FALSE(CodeButton().isEnabled());
    Type(view->phoneNumField, "138-1234-5678");
    EXPECT_TRUE(CodeButton().isEnabled());
    RequestCode("138-1234-5678");
    EXPECT_EQ(fake.LastCall("sendMsgForUserReg")->form["phoneNum"], "13812345678");
    const std::string seconds = Tip("rvsdk_get_msg_sec");
    EXPECT_EQ(CodeButton().titleForState(UIControlStateDisabled), "59" + seconds);
    for (int shown = 58; shown >= 1; --shown) {
        frames.Step(1.0f);
        ASSERT_EQ(CodeButton().titleForState(UIControlStateDisabled), std::to_string(shown) + seconds);
        ASSERT_FALSE(CodeButton().isEnabled()) << shown;
        if (shown == 30) {
            Type(view->phoneNumField, "13812345679");
            EXPECT_FALSE(CodeButton().isEnabled());
            // Emptied now, yet the end of the countdown enables the button.
            Type(view->phoneNumField, "");
        }
    }
    EXPECT_FALSE(CodeButton().titleLabel().adjustsFontSizeToFitWidth);
    frames.Step(1.0f);
    EXPECT_TRUE(CodeButton().isEnabled());
    EXPECT_EQ(CodeButton().titleForState(UIControlStateNormal), Tip("rvsdk_obtain_validcode"));
    EXPECT_EQ(CodeButton().titleForState(UIControlStateDisabled), Tip("rvsdk_obtain_validcode"));
    EXPECT_FALSE(view->countdown.isRuning);
    EXPECT_FALSE(view->countdown.timer);
    // A second request runs a full countdown again.
    RequestCode("13812345678");
    EXPECT_EQ(CodeButton().titleForState(UIControlStateDisabled), "59" + seconds);
}

TEST_F(PhoneRegistScreen, ARefusedCodeRequestShowsTheServiceTipAndStartsNoCountdown) {
    fake.ScriptResultCode("sendMsgForUserReg", -119);
    RequestCode("13812345678");
    EXPECT_EQ(LastTip(), Tip("rvsdk_phone_send_validcode_limit"));
    EXPECT_FALSE(view->countdown.isRuning);
    EXPECT_TRUE(CodeButton().isEnabled());
}

TEST_F(PhoneRegistScreen, RegisteringSendsTheEncryptedPasswordThenSignsInWithTheNumber) {
    RequestCode("138-1234-5678");
    Type(view->verificationcodeField, fake.SmsCode(testing::AccountServiceFake::RegisterCode, "13812345678"));
    Type(view->passwordTextField, "se+cret/1");
    Tap(view->comfirmButton);
    ASSERT_TRUE(WaitStepping([&] { return game.Count("RvloginSuccessWithResult") == 1; }));

    auto reg = fake.LastCall("userRegForPhone");
    ASSERT_TRUE(reg);
    EXPECT_EQ(reg->form["passportName"], "13812345678");
    EXPECT_EQ(fake.DecryptEnc(reg->form["password"]), "se+cret/1");
    EXPECT_EQ(reg->form["idcode"], "");
    EXPECT_EQ(reg->form["realName"], "");
    EXPECT_EQ(reg->form["gameId"], "G");
    EXPECT_FALSE(reg->form["userMAC"].empty());
    auto login = fake.LastCall("userLogin");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->form["passportName"], "13812345678");
    EXPECT_EQ(fake.DecryptEnc(login->form["password"]), "se+cret/1");

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(DBHelperController::DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "select account, type from tb_tessar_rvsdk_users", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "13812345678");
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)), "1");
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    sqlite3_finalize(statement);
    sqlite3_close(db);

    EXPECT_EQ(view->phoneNumField.lock()->text, "");
    EXPECT_EQ(view->verificationcodeField.lock()->text, "");
    EXPECT_EQ(view->passwordTextField.lock()->text, "se+cret/1");
    EXPECT_TRUE(CodeButton().isEnabled());
    EXPECT_FALSE(view->countdown.isRuning);
}

TEST_F(PhoneRegistScreen, AWrongCodeKeepsTheFormAndTheRunningCountdown) {
    RequestCode("13812345678");
    Type(view->verificationcodeField, "000000");
    Type(view->passwordTextField, "secret1");
    Tap(view->comfirmButton);
    ASSERT_TRUE(Answered("userRegForPhone"));
    EXPECT_EQ(LastTip(), Tip("rvsdk_validcode_error"));
    EXPECT_EQ(view->phoneNumField.lock()->text, "13812345678");
    EXPECT_TRUE(view->countdown.isRuning);
    EXPECT_TRUE(fake.Calls("userLogin").empty());
}

TEST_F(PhoneRegistScreen, TheTermsBoxTogglesItsImage) {
    auto& box = *view->serviceRuleBtn.lock();
    Tap(view->serviceRuleBtn);
    EXPECT_FALSE(view->selected);
    EXPECT_EQ(box.backgroundImageForState(UIControlStateNormal), "rvsdk_account_check_bg.png");
    Tap(view->serviceRuleBtn);
    EXPECT_TRUE(view->selected);
    EXPECT_EQ(box.backgroundImageForState(UIControlStateNormal), "rvsdk_account_reg_cb_selected.png");
}

}  // namespace
}  // namespace zt
