/*
 * Exercises the screen that turns a guest into a formal account, using a fake service and a
 * recorder of the events the game hears. The tests cover the local checks, keyboard handling, a
 * successful and a refused binding, and cancelling. The screen can be opened from the user centre,
 * the login flow or a purchase, and that origin decides which event the game hears and where
 * cancelling leads. Saved accounts are read straight from the database, so the result does not
 * depend on the code under test.
 */
#include <sqlite3.h>

#include <string>
#include <vector>

#include "native/account/screens/RvBindAccountView.h"
#include "native/account/screens/RvUserCenterView.h"
#include "native/account/store/DBHelperController.h"
#include "native/account/screens/tests/ScreenFixture.h"

namespace zt {
namespace {

using namespace iOS;

// The accounts of the saved-accounts table, in row order.
std::vector<std::string> SavedAccounts() {
    std::vector<std::string> accounts;
    sqlite3* db = nullptr;
    // Read-only mode does not create a missing database; a failed open yields an empty list.
    if (sqlite3_open_v2(DBHelperController::DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return accounts;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "select account from tb_tessar_rvsdk_users order by ID", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        accounts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    // The statement must be finalized before the close, because sqlite3_close refuses a connection
    // that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return accounts;
}

class BindAccountScreen : public testing::ScreenTest {
protected:
    // Signs in as a new guest of this device.
    void SignInAsGuest() {
        Views().beginFastLogin();
        // Waits for a count of exactly one, so this helper fits the first login of a test; a
        // second login would bring the count to 2.
        ASSERT_TRUE(WaitStepping([&] { return game.Count("RvloginSuccessWithResult") == 1; }));
        ASSERT_EQ(User().account, "guest1");
        ASSERT_FALSE(User().isFormalUser);
    }
    // The three flags tell the screen where it was opened from. Each call replaces view, so later
    // lines of a test refer to the newest screen.
    RvBindAccountView& Open(bool fromUserCenter, bool fromLoading, bool fromPayment) {
        Views().runBindAccountView_AndIsFromLoading_andIsPayment(fromUserCenter, fromLoading, fromPayment);
        view = std::dynamic_pointer_cast<RvBindAccountView>(Shown());
        EXPECT_TRUE(view);
        return *view;
    }
    void Fill(const std::string& account, const std::string& password) {
        Type(view->accountTextField, account);
        Type(view->passwordTextField, password);
    }
    std::shared_ptr<RvBindAccountView> view;
};

// The missing agreement does not end the checks: an account or password that breaks its rule still
// adds its own tip. Empty fields do end them, before the agreement is looked at.
TEST_F(BindAccountScreen, ChecksRunInOrderAndTheAgreementTipIsReplacedByALaterOne) {
    SignInAsGuest();
    Open(true, false, false);
    struct Case {
        std::string account, password;
        bool ticked;
        std::vector<const char*> tips;  // in the order shown; the last one stays on screen
    };
    // The first two rows stop at an empty field. The next three are unticked: valid input gives
    // the agreement tip alone, "abc" and "123" give a second tip after it. The ticked rows isolate
    // the account and password rules.
    const std::vector<Case> cases = {
        {"", "secret1", false, {"rvsdk_account_cannot_empty"}},
        {"player01", "", false, {"rvsdk_password_cannot_empty"}},
        {"player01", "secret1", false, {"rvsdk_please_read_and_agree_clause"}},
        {"abc", "secret1", false, {"rvsdk_please_read_and_agree_clause", "rvsdk_account_rule_limit"}},
        {"player01", "123", false, {"rvsdk_please_read_and_agree_clause", "rvsdk_password_rule_limit"}},
        {"abcde", "secret1", true, {"rvsdk_account_rule_limit"}},
        {std::string(32, 'a'), "secret1", true, {"rvsdk_account_rule_limit"}},
        {"play er01", "secret1", true, {"rvsdk_account_rule_limit"}},
        {"player+01", "secret1", true, {"rvsdk_account_rule_limit"}},
        {"player\xe4\xb8\xad", "secret1", true, {"rvsdk_account_rule_limit"}},
        {"player01", "sec ret1", true, {"rvsdk_password_rule_limit"}},
    };
    for (const auto& c : cases) {
        Fill(c.account, c.password);
        // Set directly instead of tapping the box, so each row fixes the state whatever the
        // previous row left.
        view->selected = c.ticked;
        std::size_t before = Huds().size();
        Tap(view->bindAccountBtn);
        std::vector<std::string> expected;
        for (const char* key : c.tips) expected.push_back(Tip(key));
        // Compares every failure tip added since the tap, so a missing, extra or misplaced one
        // fails the row.
        EXPECT_EQ(FailureTips(before), expected) << c.account << " / " << c.password;
    }
    Settle();
    // Covers all rows at once, including the unticked one whose account and password are valid.
    EXPECT_TRUE(fake.Calls("bindPassportWithOutCheckPW").empty());
    view->selected = true;
    // Accepted counterparts of the refused rows: 6 and 31 characters pass where 5 and 32 failed.
    // canRegist is called directly, so no binding request is sent.
    for (const std::string& account : {std::string("a_b-c@"), std::string(31, 'q') , std::string("A1.b2_c3")}) {
        Fill(account, "secret1");
        EXPECT_TRUE(view->canRegist()) << account;
    }
}

// Focus must go from the account to the password on the first return; after the second, neither
// field may hold it.
TEST_F(BindAccountScreen, ReturnMovesToThePasswordAndThenClosesTheKeyboard) {
    SignInAsGuest();
    Open(true, false, false);
    auto account = view->accountTextField.lock();
    auto password = view->passwordTextField.lock();
    account->becomeFirstResponder();
    EXPECT_TRUE(account->pressReturn());
    EXPECT_TRUE(password->isFirstResponder());
    EXPECT_TRUE(password->pressReturn());
    EXPECT_FALSE(password->isFirstResponder());
    EXPECT_FALSE(account->isFirstResponder());
}

TEST_F(BindAccountScreen, BindingDropsTheGuestRowAndSignsInWithTheNewAccount) {
    struct Case {
        bool fromUserCenter, fromLoading, fromPayment;
        const char* heard;
    };
    // Binding during the login flow is heard by the game as a login; from the user centre or a
    // purchase it is heard as a change of account.
    const Case cases[] = {
        {false, true, false, "RvloginSuccessWithResult"},
        {true, false, false, "RvswitchAccountWithResult"},
        {false, false, true, "RvswitchAccountWithResult"},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard + std::to_string(round));
        int logins = game.Count("RvloginSuccessWithResult");
        // Every round needs a new guest, because the previous one ended signed in with a formal
        // account.
        Views().beginFastLogin();
        // Compared with the count taken before, since events add up over the rounds.
        ASSERT_TRUE(WaitStepping([&] { return game.Count("RvloginSuccessWithResult") > logins; }));
        // Copied now, because the current user is someone else once the binding is done.
        std::string guest = User().account;
        ASSERT_EQ(guest.rfind("guest", 0), 0u);
        // Taken after the guest login, which may raise the same event. In the login flow round a
        // count of 0 becomes 1 through the guest, and the wait below ends at 2.
        int heard = game.Count(c.heard);
        Open(c.fromUserCenter, c.fromLoading, c.fromPayment);
        // The counter gives each round its own name, formal01 to formal03, so no round meets an
        // account bound earlier.
        std::string name = "formal0" + std::to_string(++round);
        Fill(name, "new-secret");
        Tap(view->bindAccountBtn);
        ASSERT_TRUE(WaitStepping([&] { return game.Count(c.heard) > heard; }));
        auto bind = fake.LastCall("bindPassportWithOutCheckPW");
        ASSERT_TRUE(bind);
        EXPECT_EQ(bind->form["passportName"], guest);
        EXPECT_EQ(bind->form["newPassportName"], name);
        EXPECT_EQ(fake.DecryptEnc(bind->form["newPassword"]), "new-secret");
        // The binding alone does not sign the player in: a login request with the new name has to
        // follow it.
        EXPECT_EQ(fake.LastCall("userLogin")->form["passportName"], name);
        EXPECT_EQ(User().account, name);
        EXPECT_TRUE(User().isFormalUser);
        auto saved = SavedAccounts();
        // The guest row must be gone and the new name stored exactly once, so neither a leftover
        // nor a duplicate passes.
        EXPECT_EQ(std::count(saved.begin(), saved.end(), guest), 0);
        EXPECT_EQ(std::count(saved.begin(), saved.end(), name), 1);
        EXPECT_EQ(view->accountTextField.lock()->text, "");
        EXPECT_EQ(view->passwordTextField.lock()->text, "");
    }
}

TEST_F(BindAccountScreen, ARefusedBindingKeepsTheInput) {
    SignInAsGuest();
    // Creates the name in the fake service beforehand, so the binding is refused there and not by
    // the local checks.
    fake.AddAccount("taken01", "whatever");
    Open(true, false, false);
    Fill("taken01", "new-secret");
    Tap(view->bindAccountBtn);
    ASSERT_TRUE(Answered("bindPassportWithOutCheckPW"));
    EXPECT_EQ(Huds().back().kind, RvTipsManager::Kind::Failure);
    EXPECT_EQ(view->accountTextField.lock()->text, "taken01");
    // The guest stays signed in after the refusal.
    EXPECT_EQ(User().account, "guest1");
}

// Walks through the three origins in one test, signed in as the same guest throughout, and
// confirms the cancel for each after first declining it once.
TEST_F(BindAccountScreen, ConfirmedCancelGoesBackWhereTheScreenCameFrom) {
    SignInAsGuest();
    // Index 0 changes nothing.
    Open(true, false, false);
    Fill("player01", "secret1");
    Tap(view->cancelBtn);
    auto alert = UIAlertView::topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, Tip("rvsdk_bind_account"));
    EXPECT_EQ(alert->message, Tip("rvsdk_sure_cancel_bind_account"));
    ASSERT_TRUE(PressAlert(0));
    EXPECT_EQ(Shown(), view);
    EXPECT_EQ(view->accountTextField.lock()->text, "player01");

    // From the user centre: back to the guest centre, fields emptied.
    Tap(view->cancelBtn);
    ASSERT_TRUE(PressAlert(1));
    auto centre = std::dynamic_pointer_cast<RvUserCenterView>(Shown());
    ASSERT_TRUE(centre);
    EXPECT_FALSE(centre->isFormalUC);
    // Filled by the guest layout alone, so it shows that the right one of the two layouts was
    // loaded.
    EXPECT_TRUE(centre->bindAccountButton.lock());
    EXPECT_EQ(view->accountTextField.lock()->text, "");

    // For a purchase: every account screen closes.
    Open(false, false, true);
    Tap(view->cancelBtn);
    ASSERT_TRUE(PressAlert(1));
    // No controller and an empty stack together mean that nothing of the account screens remains.
    EXPECT_FALSE(Views().rootViewController());
    EXPECT_TRUE(Views().views().empty());

    // From the login flow: closed, and the guest sign-in is reported.
    game.events.clear();
    Open(false, true, false);
    Tap(view->cancelBtn);
    ASSERT_TRUE(PressAlert(1));
    EXPECT_FALSE(Views().rootViewController());
    // The recorded events were cleared before this part, so the guest login at the start of the
    // test is not counted and the single event belongs to the cancel.
    EXPECT_EQ(game.Count("RvloginSuccessWithResult"), 1);
}

}  // namespace
}  // namespace zt
