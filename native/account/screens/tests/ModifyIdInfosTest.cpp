#include <string>

#include "native/account/screens/RvModifyIdInfos.h"
#include "native/account/screens/RvUserCenterView.h"
#include "native/account/screens/tests/ScreenFixture.h"
#include "platform/ios/MainQueue.h"

namespace zt {
namespace {

using namespace iOS;
using Fake = testing::AccountServiceFake;

constexpr const char* Name = "\xe7\x8e\x8b\xe5\xb0\x8f\xe6\x98\x8e";
constexpr const char* IdNumber = "440304199001011233";

class IdentityChange : public testing::ScreenTest {
protected:
    // Signed in with a bound phone, through the user centre's identity action.
    void Open() {
        ASSERT_TRUE(SignIn("player01", "secret1", true, "13812345678"));
        auto centre = OpenUserCentre();
        ASSERT_TRUE(centre);
        std::size_t checks = fake.Calls("checkUserIsModifyIDINFOS").size();
        Tap(centre->preventAddictionButton);
        ASSERT_TRUE(Answered("checkUserIsModifyIDINFOS", checks + 1));
        view = std::dynamic_pointer_cast<RvModifyIdInfos>(Shown());
        ASSERT_TRUE(view);
    }
    void Fill(const std::string& name, const std::string& id, const std::string& code) {
        Type(view->nameTextField, name);
        Type(view->idNumberTextField, id);
        Type(view->verityfyCodeTextField, code);
    }
    void RequestCode(std::size_t count = 1) {
        Tap(view->getVerificationCodeButton);
        ASSERT_TRUE(Answered("sendMsgForPerfectIDCard", count));
        MainQueue::RunPending();
    }
    UIButton& CodeButton() { return *view->getVerificationCodeButton.lock(); }
    std::shared_ptr<RvModifyIdInfos> view;
};

TEST_F(IdentityChange, TheFormChecksRunInTheirOrder) {
    Open();
    EXPECT_EQ(view->accountLabel.lock()->text, "player01");
    struct Case {
        std::string name, id, code;
        const char* tip;
    };
    const Case cases[] = {
        {"", "", "", "rvsdk_please_input_name_and_idcard"},
        {Name, "", "123456", "rvsdk_please_input_name_and_idcard"},
        {"", IdNumber, "123456", "rvsdk_please_input_name_and_idcard"},
        {"Wang Li", IdNumber, "123456", "rvsdk_please_input_real_name"},
        {Name, "440304199001011234", "123456", "rvsdk_please_input_valid_idcard"},
        {Name, IdNumber, "", "rvsdk_input_code"},
        {Name, IdNumber, "12345", "rvsdk_validcode_invalid"},
    };
    for (const auto& c : cases) {
        Fill(c.name, c.id, c.code);
        Tap(view->confirmBtn);
        EXPECT_EQ(LastTip(), Tip(c.tip)) << c.name << " / " << c.id << " / " << c.code;
    }
    Settle();
    EXPECT_TRUE(fake.Calls("modifyIdInfosWithBindPhoneCheck").empty());
}

TEST_F(IdentityChange, AnAcceptedChangeMarksTheUserAndReturnsToTheFormalCentre) {
    Open();
    RequestCode();
    EXPECT_EQ(fake.DecryptEnc(fake.LastCall("sendMsgForPerfectIDCard")->form["password"]), "secret1");
    EXPECT_TRUE(view->countdown.isRuning);
    Fill(Name, IdNumber, fake.SmsCode(Fake::IdentityCode, "player01"));
    Tap(view->confirmBtn);
    ASSERT_TRUE(Answered("modifyIdInfosWithBindPhoneCheck"));
    auto call = fake.LastCall("modifyIdInfosWithBindPhoneCheck");
    EXPECT_EQ(call->form["idCode"], IdNumber);
    EXPECT_EQ(call->form["realName"], Name);
    EXPECT_EQ(fake.FindAccount("player01")->idCode, IdNumber);
    ASSERT_TRUE(WaitStepping([&] { return std::dynamic_pointer_cast<RvUserCenterView>(Shown()) != nullptr; }));
    EXPECT_TRUE(RvSDK::defaultSDK().RvHasCertification());
    EXPECT_TRUE(Views().userCenter()->isFormalUC);
    EXPECT_EQ(view->nameTextField.lock()->text, "");
    EXPECT_FALSE(view->countdown.isRuning);
}

TEST_F(IdentityChange, AFailureKeepsTheInputAndAllowsANewCodeAtOnce) {
    Open();
    RequestCode();
    frames.Step(1.0f);
    Fill(Name, IdNumber, "000000");
    Tap(view->confirmBtn);
    ASSERT_TRUE(Answered("modifyIdInfosWithBindPhoneCheck"));
    EXPECT_EQ(LastTip(), Tip("rvsdk_validcode_error"));
    ASSERT_TRUE(WaitStepping([&] { return CodeButton().isEnabled(); }));
    EXPECT_EQ(Shown(), view);
    EXPECT_EQ(view->nameTextField.lock()->text, Name);
    EXPECT_FALSE(RvSDK::defaultSDK().RvHasCertification());
    RequestCode(2);
    EXPECT_EQ(CodeButton().titleForState(UIControlStateDisabled), "59" + Tip("rvsdk_get_msg_sec"));
}

TEST_F(IdentityChange, CancellingEndsTheCountdownAndGoesBackToTheCentreItCameFrom) {
    Open();
    RequestCode();
    Tap(view->cancelBtn);
    EXPECT_FALSE(view->countdown.isRuning);
    EXPECT_TRUE(CodeButton().isEnabled());
    auto formal = std::dynamic_pointer_cast<RvUserCenterView>(Shown());
    ASSERT_TRUE(formal);
    EXPECT_TRUE(formal->isFormalUC);

    // Opened with the guest centre's type, it goes back to the guest centre.
    Views().runModifyIdInfosWithUserCenterType(0);
    ASSERT_EQ(Shown(), view);
    EXPECT_FALSE(view->isOpenFromFUC());
    Tap(view->cancelBtn);
    auto guest = std::dynamic_pointer_cast<RvUserCenterView>(Shown());
    ASSERT_TRUE(guest);
    EXPECT_FALSE(guest->isFormalUC);
}

}  // namespace
}  // namespace zt
