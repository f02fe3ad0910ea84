/*
 * Checks which identifier the device reports: one already in the keychain wins if it is
 * acceptable, else the advertising identifier is taken, else a substitute is made, and the result
 * is stored for the next call. The tests steer this by editing the shared device profile and by
 * writing or deleting the keychain item between calls. Deleting the item is what forces a new
 * choice, since a stored identifier hides later changes to the profile. The remaining tests cover
 * the device address, URL encoding and the sign-in result texts.
 */
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "native/account/core/RvIADDDeviceIdentifier.h"
#include "native/account/core/RvSDK.h"
#include "platform/ios/JSONSerialization.h"
#include "native/account/requests/RvIADKeychain.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/Keychain.h"
#include "platform/ios/UserDefaults.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using Id = RvIADDDeviceIdentifier;

class DeviceIdentifier : public testing::DataRootTest {
protected:
    // Writes under the same item and entry that getUniqueIdentifier reads, so a test can plant a
    // value that the identifier code itself would not store.
    static void Store(const std::string& id) {
        RvIADKeychain::save_data(Id::KeychainItem, iOS::Value{{Id::KeychainEntry, id}});
    }
    // An absent item reads as an empty string, so a comparison with an expected identifier fails
    // plainly instead of dereferencing nothing.
    static std::string Stored() {
        auto object = RvIADKeychain::load(Id::KeychainItem);
        return object ? (*object)[Id::KeychainEntry].get<std::string>() : "";
    }
};

TEST_F(DeviceIdentifier, AStoredIdentifierIsKeptAndABadOneReplaced) {
    const std::string advertising = iOS::DeviceProfile::current().advertisingIdentifier;
    struct Case {
        std::optional<std::string> stored;
        std::string expected;
    };
    // The short edge lies between two characters, replaced, and three, kept. The 37 and 40
    // character values are replaced as well, and so is the all-zero identifier although its length
    // is that of a real one.
    const Case cases[] = {
        {std::nullopt, advertising},
        {"AB", advertising},
        {"00000000-0000-0000-0000-000000000000", advertising},
        {std::string(37, 'F'), advertising},
        {std::string(40, 'E'), advertising},
        {"ABC", "ABC"},
        {"KEPT-0001", "KEPT-0001"},
    };
    for (const auto& c : cases) {
        // Without this the case with nothing stored would find the identifier left by the case
        // before it.
        RvIADKeychain::delete_(Id::KeychainItem);
        if (c.stored) Store(*c.stored);
        EXPECT_EQ(Id::getUniqueIdentifier(), c.expected) << c.stored.value_or("none");
        EXPECT_EQ(Stored(), c.expected);
        // The second call meets the identifier the first one stored and has to give it back
        // unchanged.
        EXPECT_EQ(Id::getUniqueIdentifier(), c.expected);
    }
}

TEST_F(DeviceIdentifier, WithoutAdvertisingIdentifierASubstituteIsMadeOnceAndOutlivesAReinstall) {
    auto& profile = iOS::DeviceProfile::current();
    const std::string advertising = profile.advertisingIdentifier;
    profile.advertisingTrackingEnabled = false;
    EXPECT_EQ(Id::idfa(), "00000000-0000-0000-0000-000000000000");
    std::string first = Id::getUniqueIdentifier();
    // The form of a random (version 4) UUID in capitals: the third group starts with 4, the fourth
    // with 8, 9, A or B.
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")));
    EXPECT_NE(first, advertising);
    profile.advertisingTrackingEnabled = true;
    // An advertising identifier is available again, but the stored substitute has precedence.
    EXPECT_EQ(Id::getUniqueIdentifier(), first);
    // The substitute belongs to the device: made again, it is the same; another phone gets another.
    profile.advertisingIdentifier = "00000000-0000-0000-0000-000000000000";
    RvIADKeychain::delete_(Id::KeychainItem);
    EXPECT_EQ(Id::getUniqueIdentifier(), first);
    RvIADKeychain::delete_(Id::KeychainItem);
    // A different vendor identifier plays the part of another phone; with the old one put back
    // below, the first substitute returns.
    profile.identifierForVendor = "0A1B2C3D-0000-4000-8000-000000000001";
    EXPECT_NE(Id::getUniqueIdentifier(), first);
    RvIADKeychain::delete_(Id::KeychainItem);
    profile.identifierForVendor = iOS::DeviceProfile().identifierForVendor;
    EXPECT_EQ(Id::getUniqueIdentifier(), first);
    profile.advertisingIdentifier = advertising;

    // Removing and installing the application wipes its data folders, not the keychain.
    iOS::UserDefaults::standard().setString("probe", "kept?");
    // Puts the probe on disk first, so that its absence after the reload proves the wipe and not
    // merely an unsaved value.
    iOS::UserDefaults::standard().synchronize();
    iOS::FileManager::SimulateReinstall();
    iOS::UserDefaults::ReloadFromDisk();
    EXPECT_FALSE(iOS::UserDefaults::standard().stringForKey("probe"));
    testing::LogRecorder log;
    EXPECT_EQ(Id::getUniqueIdentifier(), first);
    // A remade substitute would equal the first one, so only the silent log shows that it was read
    // from the keychain.
    EXPECT_EQ(log.Count(engine::LogType::Log, "生成divid"), 0);
}

TEST_F(DeviceIdentifier, AnItemThatIsNoArchiveReadsAsNothing) {
    // Added directly rather than through save_data, which would have stored a proper archive.
    iOS::Keychain::add({"broken", "broken", "not an archive", ""});
    testing::LogRecorder log;
    EXPECT_FALSE(RvIADKeychain::load("broken"));
    EXPECT_EQ(log.Count(engine::LogType::Log, "Unarchive of broken failed"), 1);
    EXPECT_FALSE(RvIADKeychain::load("missing"));
    EXPECT_EQ(RvIADKeychain::getKeychainQuery("n")["service"], "n");
}

TEST(DeviceAddress, CellularBeforeWifiElseZero) {
    // A reference to the shared profile's own list, so each edit is seen by the next getIPAddress
    // call.
    auto& interfaces = iOS::DeviceProfile::current().interfaces;
    EXPECT_EQ(Id::getIPAddress(), "192.168.1.23");
    interfaces.push_back({"pdp_ip0", 2, "10.20.30.40", ""});
    EXPECT_EQ(Id::getIPAddress(), "10.20.30.40");
    // Both interface names are present, but with IPv6 addresses only, and neither is reported.
    interfaces = {{"en0", 30, "fe80::1", ""}, {"pdp_ip0", 30, "2001:db8::2", ""}};
    EXPECT_EQ(Id::getIPAddress(), "0.0.0.0");
    interfaces.clear();
    EXPECT_EQ(Id::getIPAddress(), "0.0.0.0");
    EXPECT_EQ(Id::urlValueEncode("a b&c=d"), "a%20b%26c%3Dd");
    EXPECT_EQ(Id::urlValueEncode("a b/c?d=e&f~"), "a%20b%2Fc%3Fd%3De%26f~");
}

TEST(SignInTexts, QuotesAndBackslashesInANameStayInsideTheirValue) {
    // Pasted in unescaped, this name would close its own value and add a second code member with
    // 9; the parsed code must still be 1.
    std::string name = "a\"b\\c\",\"code\":9";
    auto success = iOS::JSONSerialization::Parse(RvSDK::LoginSuccessText(name, "T1"));
    ASSERT_TRUE(success && success->is_object());
    EXPECT_EQ((*success)["userId"], name);
    EXPECT_EQ((*success)["token"], "T1");
    EXPECT_EQ((*success)["code"], 1);
    auto failure = iOS::JSONSerialization::Parse(RvSDK::LoginFailureText("bad \"text\""));
    ASSERT_TRUE(failure);
    EXPECT_EQ((*failure)["msg"], "bad \"text\"");
    EXPECT_EQ((*failure)["code"], -1);
}

}  // namespace
}  // namespace zt
