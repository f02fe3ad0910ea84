/*
 * Drives the account registration panel against a faked account service and checks what the player
 * sees, what is sent and what is saved. The fixture opens the panel through the login flow,
 * switches to the account tab and keeps both views, so Open must run before AccountTab, and
 * AccountTab before Fill. Taps run the form's own checks first; a form that passes sends a request
 * whose answer the tests wait for before they read results. Tips pile up in one shared list during
 * a test, so tests compare against a position in that list.
 */
#include <memory>
#include <string>
#include <vector>

#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/account/core/UserLoginInfoDB.h"
#include "native/account/screens/RvFastRegistView.h"
#include "native/account/screens/RvRegistBg.h"
#include "native/account/screens/tests/ScreenFixture.h"
#include "platform/ios/DeviceProfile.h"

namespace zt {
namespace {

using namespace iOS;

// Holds the panel and the account form by strong pointers. The panel itself hands out weak ones,
// so without these a test could not read a form's fields after the form has left the screen.
class Registration : public testing::ScreenTest {
protected:
    // Adds the two frames to the base bundle before the SDK starts. The form begins at y 70 and is
    // 210 high, which together fill the 280 points of the container; the first test expects
    // exactly these numbers back.
    testing::BundleBuilder Bundle() override {
        auto builder = ScreenTest::Bundle();
        builder.Frame("registView_account_fame", "{{0, 0}, {320, 280}}");
        builder.Frame("accountRegistView_frame", "{{0, 70}, {320, 210}}");
        return builder;
    }
    // Passes no account and no password, so the panel opens without prefilled values. The check is
    // an EXPECT because gtest's ASSERT macros need a function that returns void, and this one
    // returns a reference.
    RvRegistBg& Open() {
        Views().RvLogin(0);
        Views().runLoginView();
        Views().runFastRegistWith_password(std::nullopt, std::nullopt);
        panel = std::dynamic_pointer_cast<RvRegistBg>(Shown());
        EXPECT_TRUE(panel);
        return *panel;
    }
    // Presses the tab through the panel's click handler and replaces the held form with the one
    // the panel has now. Call it again after each tab change, since a change builds a new form and
    // the old pointer would still name the previous one.
    RvFastRegistView& AccountTab() {
        panel->normalRegBtnClick(nullptr);
        form = panel->fastRegistView.lock();
        EXPECT_TRUE(form);
        return *form;
    }
    // Type clears a field before typing, so repeated calls in a loop replace the text instead of
    // adding to it.
    void Fill(const std::string& account, const std::string& password) {
        Type(form->accountTextField, account);
        Type(form->passwordTextField, password);
    }
    static std::string Text(const std::weak_ptr<UITextField>& field) { return field.lock()->text; }

    std::shared_ptr<RvRegistBg> panel;
    std::shared_ptr<RvFastRegistView> form;
};

TEST_F(Registration, TheAccountTabRegistersSavesTheAccountAndItsOfferSignsInOrOpensPhoneBinding) {
    Open();
    // The panel opens on the phone tab with the recommend image showing; switching tabs removes
    // the phone form and hides the image.
    EXPECT_TRUE(panel->phoneRegistView.lock());
    EXPECT_FALSE(panel->recommendImg.lock()->isHidden());
    AccountTab();
    EXPECT_FALSE(panel->phoneRegistView.lock());
    EXPECT_TRUE(panel->recommendImg.lock()->isHidden());
    EXPECT_EQ(Views().rootViewController()->bounds(), CGRectMake(0, 0, 320, 280));
    EXPECT_EQ(form->frame(), CGRectMake(0, 70, 320, 210));

    struct Case {
        std::string account;
        int button;
    };
    // Both accounts register with success; they differ in the answer to the offer that follows.
    // Button 0 declines and signs in, button 1 goes on to phone binding.
    for (const auto& c : {Case{"Player01", 0}, Case{"Player02", 1}}) {
        SCOPED_TRACE(c.account);
        // The first pass uses the form opened above. Once its login has finished the form is off
        // the window, so the second pass has to open a new panel.
        if (!form->window()) {
            Open();
            AccountTab();
        }
        Fill(c.account, "abcdef");
        Tap(form->registBtn);
        // Calls are counted over the whole test, and the button number doubles as the index of the
        // pass: button 0 waits for 1 call, button 1 for 2.
        ASSERT_TRUE(Answered("userRegister", c.button + 1));
        auto call = *fake.LastCall("userRegister");
        // The name is sent as typed, capital included; only the saved row and the later login
        // request use lower case.
        EXPECT_EQ(call.form["passportName"], c.account);
        EXPECT_EQ(fake.DecryptEnc(call.form["password"]), "abcdef");
        EXPECT_EQ(call.form["userMAC"], RvIADDDeviceIdentifier::getUniqueIdentifier());
        EXPECT_EQ(call.form["gameId"], "G");
        // Saved in lower case as a formal account.
        std::string lower = c.account == "Player01" ? "player01" : "player02";
        auto saved = UserLoginInfoDB().getUserWith(lower);
        EXPECT_EQ(saved.account, lower);
        EXPECT_TRUE(saved.isFormalUser);

        auto offer = UIAlertView::topAlert();
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->title, Tip("rvsdk_bind_phone"));
        EXPECT_EQ(offer->message, Tip("rvsdk_askfor_bind_phone"));
        EXPECT_EQ(offer->buttonTitleAtIndex(0), Tip("rvsdk_sure_cancel"));
        EXPECT_EQ(offer->buttonTitleAtIndex(1), Tip("rvsdk_sure_ensure"));
        ASSERT_TRUE(PressAlert(c.button));
        EXPECT_EQ(Text(form->accountTextField), "");
        EXPECT_EQ(Text(form->passwordTextField), "");
        if (c.button == 0) {
            // The login needs the clock to move before it reports success, so this steps time
            // instead of only pumping. The count stays at 1 for the test because the second
            // account does not sign in here.
            ASSERT_TRUE(WaitStepping([&] { return game.Count("RvloginSuccessWithResult") == 1; }));
            EXPECT_EQ(fake.LastCall("userLogin")->form["passportName"], lower);
        } else {
            EXPECT_TRUE(std::dynamic_pointer_cast<RvBindingMobilePhoneView>(Shown()));
        }
    }
}

TEST_F(Registration, ChecksRunInOrderWithTheClauseTipBeforeALaterOneAndNothingIsSent) {
    Open();
    AccountTab();
    struct Case {
        std::string account, password;
        bool ticked;
        std::vector<const char*> tips;
    };
    // The rows pin the order of the checks. An empty password with the box unticked gives only the
    // password tip, so emptiness comes before the box. An unticked box does not stop the length
    // check: "abcde" gives the clause tip and then the password tip, while "abcdef" gives the
    // clause tip alone. Five characters are too few and 32 too many.
    const std::vector<Case> cases{
        {"", "abcdef", true, {"rvsdk_account_cannot_empty"}},
        {"player01", "", false, {"rvsdk_password_cannot_empty"}},
        {"player01", "abcdef", false, {"rvsdk_please_read_and_agree_clause"}},
        {"player01", "abcde", false, {"rvsdk_please_read_and_agree_clause", "rvsdk_password_rule_limit"}},
        {"13812345678", "abcdef", true, {"rvsdk_new_account_number"}},
        {std::string(32, 'a'), "abcdef", true, {"rvsdk_account_rule_limit"}},
        {"play er01", "abcdef", true, {"rvsdk_account_rule_limit"}},
        {"abcde", "abcdef", true, {"rvsdk_account_rule_limit"}},
        {"player01", std::string(32, 'p'), true, {"rvsdk_password_rule_limit"}},
        {"player01", "abc def", true, {"rvsdk_password_rule_limit"}},
    };
    for (const auto& c : cases) {
        Fill(c.account, c.password);
        form->selected = c.ticked;
        // Tips from earlier rows stay in the list, so only those added after this point belong to
        // the row.
        std::size_t before = Huds().size();
        Tap(form->registBtn);
        std::vector<std::string> expected;
        for (const char* key : c.tips) expected.push_back(Tip(key));
        EXPECT_EQ(FailureTips(before), expected) << c.account << " / " << c.password;
        EXPECT_EQ(Text(form->accountTextField), c.account);
    }
    // Lets pending work finish first; otherwise a request still on its way would be missed by the
    // empty check.
    Settle();
    EXPECT_TRUE(fake.Calls("userRegister").empty());

    // Names the login screen would refuse are the service's to judge.
    form->selected = true;
    // Asks canRegist directly, so no request goes out. The 31 characters used here are the longest
    // accepted length, against the 32 refused above, and 11 digits starting with 2 pass where
    // those starting with 1 did not.
    for (const std::string& account :
         {std::string("23812345678"), std::string("_player"), std::string("Rvplayer"), std::string(31, 'q')}) {
        Fill(account, std::string(31, 'p'));
        EXPECT_TRUE(form->canRegist()) << account;
    }
}

TEST_F(Registration, TheBoxTogglesItsImageAndATabChangeBuildsAFreshFormWithTheRulesAgreed) {
    Open();
    AccountTab();
    // The form exposes the tick image but not the button around it, so the button is reached as
    // the image's superview.
    auto box = std::dynamic_pointer_cast<UIButton>(form->serviceRuleChoseImage.lock()->superview()->shared_from_this());
    ASSERT_TRUE(box);
    Tap(box);
    EXPECT_FALSE(form->selected);
    EXPECT_TRUE(box->backgroundImageForState(UIControlStateNormal).ends_with("/rvsdk_account_check_bg.png"));
    Tap(box);
    EXPECT_TRUE(box->backgroundImageForState(UIControlStateNormal).ends_with("/rvsdk_account_reg_cb_selected.png"));
    // The form starts ticked, so three taps go off, on, off. Leaving it unticked matters: the
    // ticked box found later can then only come from a new form.
    Tap(box);
    Fill("player01", "abcdef");
    // Keeping the old form alive also makes the later inequality reliable, as a new form cannot
    // take the address of one that still exists.
    auto first = form;

    panel->phoneRegBtnClick(nullptr);
    EXPECT_FALSE(first->superview());
    AccountTab();
    EXPECT_NE(form, first);
    EXPECT_EQ(Text(form->accountTextField), "");
    EXPECT_TRUE(form->selected);
    EXPECT_TRUE(form->passwordTextField.lock()->secureTextEntry);

    // Return in the account field goes on to the password field.
    auto account = form->accountTextField.lock();
    account->becomeFirstResponder();
    EXPECT_TRUE(account->pressReturn());
    EXPECT_TRUE(form->passwordTextField.lock()->isFirstResponder());
}

TEST_F(Registration, ScreensUnder375PointsGiveTheTabsFixedFrames) {
    Open();
    // 320 lies under the limit and gets the fixed frames; 375 is the limit itself and must keep
    // the frame it had.
    for (double shorter : {320.0, 375.0}) {
        DeviceProfile::current().screenWidth = shorter;
        DeviceProfile::current().screenHeight = 667;
        auto layoutFrame = panel->phoneRegBtn.lock()->frame();
        // Layout is run by hand because the screen size was changed after the panel was built. The
        // frame was read just before, so the 375 case has something to compare with.
        panel->layoutSubviews();
        auto frame = panel->phoneRegBtn.lock()->frame();
        if (shorter < 375) {
            EXPECT_EQ(frame, CGRectMake(27, 34, 125, 34));
            EXPECT_EQ(panel->recommendImg.lock()->frame(), CGRectMake(27, 34, 30.5, 25.5));
            EXPECT_EQ(panel->registLabel.lock()->frame(), CGRectMake(113, 10, 71.5, 17));
        } else {
            EXPECT_EQ(frame, layoutFrame);
        }
        // A fresh panel for the next screen size.
        Views().dismissView();
        // Dismissing is not enough, because this pointer would keep the old panel alive.
        panel.reset();
        Views().runFastRegistWith_password(std::nullopt, std::nullopt);
        panel = std::dynamic_pointer_cast<RvRegistBg>(Shown());
        ASSERT_TRUE(panel);
    }
}

}  // namespace
}  // namespace zt
