/*
 * Checks how the account list is kept in PlayerPrefs: which form a password is stored in, how
 * entries are replaced and ordered, and what happens when the stored list is broken. Several tests
 * write through one AccountPrefs and then look at the stored preferences or a second object, so
 * they test what was saved and not just what is in memory. The last test also follows the current
 * account and the events sent when a default is chosen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/DES.h"
#include "login/flow/AccountPrefs.h"
#include "login/flow/LoginConstants.h"
#include "login/flow/LoginManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

class AccountPrefsTest : public testing::DataRootTest {
protected:
    // Local passwords are encrypted on saving and decrypted on reading, so the key must be set
    // before a test stores one.
    void SetUp() override { DES::SetDesKey(LoginConstants::DefaultPasswordKey); }
};

TEST_F(AccountPrefsTest, PasswordsAreKeptInTheirStoredForm) {
    const std::string digest(32, 'a');
    struct Case {
        std::string plain;
        bool local;
    } cases[] = {{"secret", true}, {digest, false}, {"", true}, {std::string(33, 'b'), true}};
    // The 33-character text is one longer than a digest, so it must be treated as a typed password
    // and encrypted. The empty password counts as local too.
    AccountPrefs prefs;
    ASSERT_TRUE(prefs.Load());
    for (const auto& c : cases) {
        AccountInfo* info = prefs.UpdateAccountPrefs("user", c.plain, 1, true);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->IsLocal(), c.local) << c.plain;
        EXPECT_EQ(info->GetPwd(), c.plain) << c.plain;
        if (c.local && !c.plain.empty()) { EXPECT_NE(info->GetEncryptPwd(), c.plain); }
        if (!c.local) { EXPECT_EQ(info->GetEncryptPwd(), c.plain); }
    }
    // A text written in the clear before still reads as it stands.
    AccountInfo clear;
    clear.LoadFromPB("old", "plain-text", 1, 0, true);
    EXPECT_EQ(clear.GetPwd(), "plain-text");
}

TEST_F(AccountPrefsTest, OneEntryPerNameInFirstSavedOrderAndTheFlagIsHonoured) {
    AccountPrefs prefs;
    ASSERT_TRUE(prefs.Load());
    prefs.UpdateAccountPrefs("first", "a", 1, false);
    prefs.UpdateAccountPrefs("second", "b", 2, true);
    // The second save of "first" replaces password, server and flag but keeps its place, so it
    // stays at index 0 ahead of "second".
    prefs.UpdateAccountPrefs("first", "c", 3, true);
    EXPECT_EQ(prefs.UpdateAccountPrefs("", "x", 1, true), nullptr);

    AccountPrefs again;
    ASSERT_TRUE(again.Load());
    ASSERT_EQ(again.GetAccountCount(), 2);
    EXPECT_EQ(again.GetAccountInfo(0)->GetAccount(), "first");
    EXPECT_EQ(again.GetAccountInfo(0)->GetPwd(), "c");
    EXPECT_EQ(again.GetAccountInfo(0)->GetSeverId(), 3);
    EXPECT_EQ(again.GetAccountInfo(1)->GetAccount(), "second");
    EXPECT_EQ(again.GetAccountInfo(-1), nullptr);
    EXPECT_EQ(again.GetAccountInfo(2), nullptr);
    EXPECT_EQ(again.GetAccountInfo(std::string()), nullptr);

    AccountPrefs fresh;
    // The store is emptied before loading, so "new" starts without an earlier entry whose flag
    // could hide the one given here.
    engine::PlayerPrefs::DeleteAll();
    ASSERT_TRUE(fresh.Load());
    EXPECT_FALSE(fresh.UpdateAccountPrefs("new", "p", 1, false)->GetIsSave());
}

TEST_F(AccountPrefsTest, AnUnreadableListRefusesUpdates) {
    engine::PlayerPrefs::SetString(LoginConstants::AccountListKey, "[{broken");
    AccountPrefs prefs;
    EXPECT_FALSE(prefs.Load());
    EXPECT_FALSE(prefs.Loaded());
    EXPECT_EQ(prefs.UpdateAccountPrefs("user", "p", 1, true), nullptr);
    // The unreadable text must still be there unchanged: an update that went ahead would overwrite
    // accounts that might yet be recovered.
    EXPECT_EQ(engine::PlayerPrefs::GetString(LoginConstants::AccountListKey), "[{broken");
}

TEST_F(AccountPrefsTest, TheCurrentAccountIsTheListEntryAndTheDefaultIsAnnounced) {
    AccountPrefs prefs;
    ASSERT_TRUE(prefs.Load());
    EXPECT_EQ(prefs.GetCurrentAccountInfo(), nullptr);
    // The field is changed through the returned pointer, behind the list's back, so Save is needed
    // to store it.
    prefs.UpdateAccountPrefs("first", "a", 1, true)->gatewayId = 11;
    prefs.Save();

    std::vector<int> events;
    auto* bus = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    for (int id : {9, 10}) bus->RegisterEvent(id, EventDelegate([&events](const ClientEvent& e) { events.push_back(e.eventId()); }));
    AccountInfo* chosen = prefs.SetDefaultAccount(false);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(events, (std::vector<int>{9, 10}));
    // The stored default is the entry's gatewayId, 11, and not its server id, 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LoginConstants::DefaultServerIdKey), 11);
    EXPECT_EQ(prefs.SetDefaultAccount(false), nullptr);  // one is remembered now

    const auto current = prefs.GetCurrentAccountInfo();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current.get(), prefs.GetAccountInfo(0));
    // A remembered name that is not in the list gives a separate entry for that name, and the list
    // does not grow.
    engine::PlayerPrefs::SetString(LoginConstants::LastAccountKey, "elsewhere");
    const auto other = prefs.GetCurrentAccountInfo();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetAccount(), "elsewhere");
    EXPECT_EQ(prefs.GetAccountCount(), 1);
}

}  // namespace
}  // namespace zt
