/*
 * Exercises the identity form with its name, identity number, phone and SMS code, from the local
 * checks to the certified mark on the user. Two routes lead through it: an account without a phone
 * gets its code by bindUserSendMessage and has the number bound before it is certified with the
 * same code, while an account with a phone gets its code by sendMsgForPerfectIDCard and skips the
 * binding. Open signs in, loads the form and connects the delegate's callbacks, which write to a
 * shared log that tests read to see what the host was told.
 */
#include <string>
#include <vector>

#include "native/account/screens/RvCertificationView.h"
#include "native/account/screens/tests/ScreenFixture.h"
#include "platform/ios/MainQueue.h"

namespace zt {
namespace {

using namespace iOS;
using Fake = testing::AccountServiceFake;

constexpr const char* Name = "\xe7\x8e\x8b\xe5\xb0\x8f\xe6\x98\x8e";  // three ideographs
// Its check character is X, which lets a test type the lower-case form as well.
constexpr const char* IdNumber = "11010519491231002X";

class Certification : public testing::ScreenTest {
protected:
    void Open(const std::string& phone = "") {
        // An empty phone gives an account with none bound, which puts the form on the binding
        // route.
        ASSERT_TRUE(SignIn("player01", "secret1", true, phone));
        view = Load<RvCertificationView>(RvCertificationView::LayoutName);
        ASSERT_TRUE(view);
        view->delegate.closeBtnClickCallBack = [this] { told.push_back("close"); };
        view->delegate.certificationComplete = [this] {
            // The entry records whether the user was already marked at the moment of the call, so
            // plain "complete" means that the mark came later.
            told.push_back(RvSDK::defaultSDK().RvHasCertification() ? "complete after" : "complete");
        };
    }
    // Replaces all four fields, so nothing typed earlier carries over into the next attempt.
    void Fill(const std::string& name, const std::string& id, const std::string& phone, const std::string& code) {
        Type(view->nameTextField, name);
        Type(view->idNoTextField, id);
        Type(view->phoneNumTextField, phone);
        Type(view->verficodeTextField, code);
    }
    // Taps get-code and waits for the code request `route`.
    void RequestCode(const char* route, std::size_t count = 1) {
        Tap(view->getVertificodeBtn);
        ASSERT_TRUE(Answered(route, count));
        MainQueue::RunPending();
    }
    UIButton& CodeButton() { return *view->getVertificodeBtn.lock(); }
    std::shared_ptr<RvCertificationView> view;
    // Callbacks in the order they arrived; empty as long as the host has heard nothing.
    std::vector<std::string> told;
};

TEST_F(Certification, TheFormChecksRunInTheirOrder) {
    Open();
    const std::string latin = "Wang Li";
    const std::string one = "\xe7\x8e\x8b";
    // One ideograph more than the longest name the form takes.
    std::string sixteen;
    for (int i = 0; i < 16; ++i) sixteen += one;
    struct Case {
        std::string name, id, phone, code;
        const char* tip;
    };
    // The first and third rows show the order: with everything empty the phone is asked for, and
    // with a phone but no code the code is asked for, though name and identity number are empty
    // too. Each other row breaks a single field. Dashes and a +86 prefix are refused here, as this
    // form checks the number as typed, and the code must have six characters: five and seven both
    // fail.
    const Case cases[] = {
        {"", "", "", "", "rvsdk_input_phone"},
        {Name, IdNumber, "13812345678", "", "rvsdk_input_code"},
        {"", "", "13812345678", "", "rvsdk_input_code"},
        {Name, IdNumber, "23812345678", "123456", "rvsdk_phone_invalid"},
        {Name, IdNumber, "1381234567", "123456", "rvsdk_phone_invalid"},
        {Name, IdNumber, "138-1234-5678", "123456", "rvsdk_phone_invalid"},
        {Name, IdNumber, "+8613812345678", "123456", "rvsdk_phone_invalid"},
        {one, IdNumber, "13812345678", "123456", "rvsdk_please_input_name_and_idcard"},
        {sixteen, IdNumber, "13812345678", "123456", "rvsdk_please_input_name_and_idcard"},
        {one + "\xc2\xb7" + one, IdNumber, "13812345678", "123456", "rvsdk_please_input_name_and_idcard"},
        {latin, IdNumber, "13812345678", "123456", "rvsdk_please_input_name_and_idcard"},
        {Name, "110105194912310021", "13812345678", "123456", "rvsdk_please_input_valid_idcard"},
        {Name, "1101051949123100", "13812345678", "123456", "rvsdk_please_input_valid_idcard"},
        {Name, IdNumber, "13812345678", "12345", "rvsdk_validcode_invalid"},
        {Name, IdNumber, "13812345678", "1234567", "rvsdk_validcode_invalid"},
    };
    for (const auto& c : cases) {
        Fill(c.name, c.id, c.phone, c.code);
        Tap(view->ensureBtn);
        EXPECT_EQ(LastTip(), Tip(c.tip)) << c.name << " / " << c.id << " / " << c.phone << " / " << c.code;
    }
    // Lets a request that slipped past the checks arrive before the lists are read.
    Settle();
    EXPECT_TRUE(fake.Calls("modifyIdInfosWithBindPhoneCheck").empty());
    EXPECT_TRUE(fake.Calls("bindPhoneForUser").empty());
}

TEST_F(Certification, WithoutABoundPhoneTheNumberIsBoundWithTheSameCodeThenCertified) {
    Open();
    Type(view->phoneNumTextField, "13812345678");
    RequestCode("bindUserSendMessage");
    EXPECT_TRUE(view->countdown.isRuning);
    EXPECT_FALSE(view->isBindPhone);
    EXPECT_EQ(fake.LastCall("bindUserSendMessage")->form["phoneNum"], "13812345678");
    std::string code = fake.SmsCode(Fake::BindCode, "13812345678");
    // The lower-case x has to pass the check and is sent as typed, not turned into X.
    Fill(Name, "11010519491231002x", "13812345678", code);
    Tap(view->ensureBtn);
    // Certifying starts only after the binding has been accepted, so waiting for this later call
    // covers both.
    ASSERT_TRUE(Answered("modifyIdInfosWithBindPhoneCheck"));
    EXPECT_EQ(fake.LastCall("bindPhoneForUser")->form["valiCode"], code);
    auto certify = fake.LastCall("modifyIdInfosWithBindPhoneCheck");
    EXPECT_EQ(certify->form["msgCode"], code);
    EXPECT_EQ(certify->form["idCode"], "11010519491231002x");
    EXPECT_EQ(certify->form["realName"], Name);
    EXPECT_EQ(fake.DecryptEnc(certify->form["password"]), "secret1");
    EXPECT_EQ(fake.FindAccount("player01")->realName, Name);
    // The delegate hears of it once the success tip has gone, before the user is marked.
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(RvSDK::defaultSDK().RvHasCertification());
    ASSERT_TRUE(WaitStepping([&] { return !told.empty(); }));
    // A host that reads RvHasCertification inside this callback still gets false; the mark is
    // there once the callback has returned.
    EXPECT_EQ(told, std::vector<std::string>{"complete"});
    EXPECT_TRUE(RvSDK::defaultSDK().RvHasCertification());
    EXPECT_EQ(LastTip(), Tip("rvsdk_infomation_perfect"));
}

TEST_F(Certification, WithABoundPhoneTheCodeGoesThereYetTheNumberFieldMustBeValid) {
    Open("13900001111");
    // With a phone already bound, the code request needs no number typed into the form.
    RequestCode("sendMsgForPerfectIDCard");
    EXPECT_TRUE(view->isBindPhone);
    EXPECT_TRUE(fake.Calls("bindUserSendMessage").empty());
    // Identity codes are looked up by account name, where binding codes are looked up by number.
    std::string code = fake.SmsCode(Fake::IdentityCode, "player01");
    Fill(Name, IdNumber, "", code);
    Tap(view->ensureBtn);
    EXPECT_EQ(LastTip(), Tip("rvsdk_input_phone"));
    // The typed number differs from the bound 13900001111 and is accepted all the same: on this
    // route it only has to be well formed, and nothing binds it.
    Fill(Name, IdNumber, "13812345678", code);
    Tap(view->ensureBtn);
    ASSERT_TRUE(Answered("modifyIdInfosWithBindPhoneCheck"));
    EXPECT_TRUE(fake.Calls("bindPhoneForUser").empty());
    ASSERT_TRUE(WaitStepping([&] { return !told.empty(); }));
    EXPECT_TRUE(RvSDK::defaultSDK().RvHasCertification());
}

TEST_F(Certification, AFailureEndsTheCountdownAndAlreadyCertifiedChangesNothing) {
    Open("13900001111");
    RequestCode("sendMsgForPerfectIDCard");
    frames.Step(1.0f);
    EXPECT_FALSE(CodeButton().isEnabled());
    // The service's answer for a user who is already certified counts as a failure: a tip appears,
    // but neither the callback nor the certified mark follows.
    fake.ScriptResultCode("modifyIdInfosWithBindPhoneCheck", -1417);
    Fill(Name, IdNumber, "13812345678", "123456");
    Tap(view->ensureBtn);
    ASSERT_TRUE(Answered("modifyIdInfosWithBindPhoneCheck"));
    EXPECT_EQ(LastTip(), Tip("rvsdk_already_anit"));
    // The button need not be back at the moment of the answer, so frames are stepped until it is.
    ASSERT_TRUE(WaitStepping([&] { return CodeButton().isEnabled(); }));
    EXPECT_FALSE(view->countdown.isRuning);
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(RvSDK::defaultSDK().RvHasCertification());
    EXPECT_EQ(view->nameTextField.lock()->text, Name);

    // A new code runs a full countdown again.
    RequestCode("sendMsgForPerfectIDCard", 2);
    EXPECT_EQ(CodeButton().titleForState(UIControlStateDisabled), "59" + Tip("rvsdk_get_msg_sec"));
    // The title stands at 59, so these 58 steps pass through 58 down to 1 with the button off, and
    // the step after the loop turns it on.
    for (int shown = 58; shown >= 1; --shown) {
        frames.Step(1.0f);
        ASSERT_FALSE(CodeButton().isEnabled()) << shown;
    }
    frames.Step(1.0f);
    EXPECT_TRUE(CodeButton().isEnabled());
    EXPECT_EQ(CodeButton().titleForState(UIControlStateNormal), Tip("rvsdk_obtain_validcode"));

    Tap(view->closeBtn);
    // The log holds the close alone, so the failed attempt never reported a completion.
    EXPECT_EQ(told, std::vector<std::string>{"close"});
}

TEST_F(Certification, ConfirmingBeforeAnyCodeRequestBindsTheTypedNumberFirst) {
    Open();
    // A refused binding ends the attempt. The account has no phone and no code was requested, yet
    // confirming still tries the binding first, and the certification call is never sent.
    fake.ScriptResultCode("bindPhoneForUser", -6);
    Fill(Name, IdNumber, "13812345678", "123456");
    Tap(view->ensureBtn);
    ASSERT_TRUE(Answered("bindPhoneForUser"));
    EXPECT_EQ(LastTip(), Tip("rvsdk_phone_bind_account_limit"));
    EXPECT_TRUE(fake.Calls("modifyIdInfosWithBindPhoneCheck").empty());
}

}  // namespace
}  // namespace zt
