/*
 * Signs players in against the faked service, opens the user centre and checks where its buttons
 * lead. Some actions are decided on the device, such as refusing a guest, while others first ask
 * the service about the bound phone or an earlier identity change. The tests script those answers,
 * tap, wait for the request to be answered and then look at the newest tip or the screen on top.
 * Sign-in makes requests of its own, so counts on a shared route are taken as a difference.
 */
#include <string>

#include "native/account/screens/RvAlterPassword.h"
#include "native/account/screens/RvBindingMobilePhoneView.h"
#include "native/account/screens/RvModifyIdInfos.h"
#include "native/account/screens/RvUserCenterView.h"
#include "native/account/screens/tests/ScreenFixture.h"

namespace zt {
namespace {

using namespace iOS;

// Holds the open user centre. OpenAs replaces it, so references from an earlier call should not be
// used after signing in someone else.
class UserCentre : public testing::ScreenTest {
protected:
    // These texts are written to the tip table before the SDK starts. The %@ is where the stored
    // identity number goes, and the second text gets the end of the phone number added after it.
    std::map<std::string, std::string> ExtraTips() const override {
        return {{"rvsdk_modified", "changed already: %@"}, {"rvsdk_account_already_binded_usercenter", "bound to"}};
    }
    // Signs in and opens the user centre the SDK's way.
    RvUserCenterView& OpenAs(const std::string& account, bool formal, const std::string& phone = "") {
        // Our own pointer has to go first. The views manager reuses a centre that is still alive,
        // and the new player would then see the layout built for the previous one.
        centre.reset();
        ForgetUserCentre();
        // SignIn adds the account to the fake only if it is not there yet. A test that adds one
        // beforehand must therefore give it this same password, and the phone passed here is then
        // ignored.
        EXPECT_TRUE(SignIn(account, "secret1", formal, phone));
        centre = OpenUserCentre();
        EXPECT_TRUE(centre);
        EXPECT_EQ(Shown(), centre);
        return *centre;
    }
    std::shared_ptr<RvUserCenterView> centre;
};

TEST_F(UserCentre, BindingAPhoneOpensTheBindingScreenOnlyForAnAccountWithoutOne) {
    OpenAs("player01", true, "13812345678");
    Tap(centre->bindingMobilePhoneButton);
    ASSERT_TRUE(Answered("isBindPhoneNum"));
    EXPECT_EQ(Huds().back().kind, RvTipsManager::Kind::Failure);
    EXPECT_EQ(Huds().back().title.value_or(""), "");
    // Only the last four digits are shown: 13812345678 becomes 5678.
    EXPECT_EQ(LastTip(), "bound to 5678");
    EXPECT_EQ(Shown(), centre);

    // A failed check is silent.
    fake.Script("isBindPhoneNum", testing::AccountServiceFake::Reply{200, "not json"});
    // The tip from the first tap is still in the list, so the silence is checked from here on.
    std::size_t before = Huds().size();
    Tap(centre->bindingMobilePhoneButton);
    ASSERT_TRUE(Answered("isBindPhoneNum", 2));
    EXPECT_EQ(FailureTips(before), std::vector<std::string>{});
    EXPECT_EQ(Shown(), centre);

    fake.AddAccount("player02", "secret1");
    OpenAs("player02", true);
    Tap(centre->bindingMobilePhoneButton);
    // The third request in this test: two came from the first player, and the count does not start
    // over with a new sign-in.
    ASSERT_TRUE(Answered("isBindPhoneNum", 3));
    auto binding = std::dynamic_pointer_cast<RvBindingMobilePhoneView>(Shown());
    ASSERT_TRUE(binding);
    EXPECT_EQ(binding->gameAccountFIedl->text, "player02");
}

TEST_F(UserCentre, OnlyAFormalUserMayChangeThePasswordWhicheverLayoutIsShown) {
    OpenAs("guest77", false);
    EXPECT_FALSE(centre->isFormalUC);
    // The layout flag is flipped by hand to show that the refusal depends on who is signed in and
    // not on which layout is up.
    for (bool layout : {false, true}) {
        centre->setIsFormalUC(layout);
        Tap(centre->changePasswordButton);
        EXPECT_EQ(Huds().back().title, Tip("rvsdk_error"));
        EXPECT_EQ(LastTip(), Tip("rvsdk_guest_bind_account_first"));
        EXPECT_EQ(Shown(), centre);
    }
    OpenAs("player01", true);
    Tap(centre->changePasswordButton);
    EXPECT_TRUE(std::dynamic_pointer_cast<RvAlterPassword>(Shown()));
}

TEST_F(UserCentre, TheIdentityActionAsksAboutThePhoneAndThePreviousChange) {
    // A guest centre refuses at once.
    OpenAs("guest77", false);
    Tap(centre->preventAddictionButton);
    EXPECT_EQ(Huds().back().title, Tip("rvsdk_error"));
    EXPECT_EQ(LastTip(), Tip("rvsdk_anit_unbindacc_modify_info"));
    // A request made in spite of the refusal would show up only after pending work has run.
    Settle();
    EXPECT_TRUE(fake.Calls("isBindPhoneNum").empty());

    // A formal account without a phone.
    OpenAs("player01", true);
    // Signing in may already have used this route, so the test compares with the number found now
    // instead of expecting none. An account without a phone must stop before the identity check.
    std::size_t loginChecks = fake.Calls("checkUserIsModifyIDINFOS").size();
    Tap(centre->preventAddictionButton);
    ASSERT_TRUE(Answered("isBindPhoneNum"));
    EXPECT_EQ(LastTip(), Tip("rvsdk_anit_unbind_phone"));
    EXPECT_EQ(fake.Calls("checkUserIsModifyIDINFOS").size(), loginChecks);

    // Bound and already changed: the stored number in the tip.
    fake.AddAccount("player02", "secret1", true, "13812345678");
    OpenAs("player02", true);
    std::size_t checks = fake.Calls("checkUserIsModifyIDINFOS").size();
    // Set after sign-in, so that the reply meets the tap and not a check made during the login.
    // The idCode in it takes the place of %@ in the tip.
    fake.ScriptResultCode("checkUserIsModifyIDINFOS", -1417, Value{{"idCode", "1101**********002X"}});
    Tap(centre->preventAddictionButton);
    ASSERT_TRUE(Answered("checkUserIsModifyIDINFOS", checks + 1));
    EXPECT_EQ(Huds().back().kind, RvTipsManager::Kind::Failure);
    EXPECT_EQ(LastTip(), "changed already: 1101**********002X");
    EXPECT_EQ(fake.LastCall("checkUserIsModifyIDINFOS")->form["passportName"], "player02");
    EXPECT_EQ(Shown(), centre);
}

TEST_F(UserCentre, FailedPhoneAndIdentityChecksStillReachTheIdentityScreen) {
    OpenAs("player01", true);
    std::size_t checks = fake.Calls("checkUserIsModifyIDINFOS").size();
    // Neither failure blocks the player: a failed phone check still goes on to the identity check,
    // and a failed identity check still opens the screen.
    fake.Script("isBindPhoneNum", testing::AccountServiceFake::Reply{500, ""});
    fake.Script("checkUserIsModifyIDINFOS", testing::AccountServiceFake::Reply{500, ""});
    Tap(centre->preventAddictionButton);
    ASSERT_TRUE(Answered("checkUserIsModifyIDINFOS", checks + 1));
    auto identity = std::dynamic_pointer_cast<RvModifyIdInfos>(Shown());
    ASSERT_TRUE(identity);
    EXPECT_TRUE(identity->isOpenFromFUC());
}

TEST_F(UserCentre, SigningOutAsksFirstAndBackLeavesThePlayerSignedIn) {
    OpenAs("player01", true);
    Tap(centre->logOutButton);
    auto alert = UIAlertView::topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, Tip("rvsdk_sure_exit"));
    ASSERT_TRUE(PressAlert(0));
    EXPECT_EQ(Shown(), centre);
    EXPECT_TRUE(Views().loginStatus());

    // Back closes the views but leaves the login alone, which is why the centre can be opened
    // again below without signing in.
    Tap(centre->backButton);
    EXPECT_TRUE(Views().views().empty());
    EXPECT_FALSE(Views().userCenterIsOpen());
    EXPECT_TRUE(Views().loginStatus());

    centre = OpenUserCentre();
    // Drops the earlier events, so the count of 1 below can only be the logout that follows.
    game.events.clear();
    Tap(centre->logOutButton);
    ASSERT_TRUE(PressAlert(1));
    EXPECT_TRUE(Views().views().empty());
    EXPECT_FALSE(Views().userCenterIsOpen());
    // The views close as soon as the button is pressed, but the game hears of the logout later, so
    // time is stepped until it does. The login status and the current user are read after that.
    ASSERT_TRUE(WaitStepping([&] { return game.Count("RvlogoutSuccessWithResult") == 1; }));
    EXPECT_FALSE(Views().loginStatus());
    EXPECT_EQ(User().account, "");
}

}  // namespace
}  // namespace zt
