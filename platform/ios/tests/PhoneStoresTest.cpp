/*
 * Exercises the phone-side stores and services through their public calls: preferences, keychain,
 * archives, bundle resources, files, notifications, Base64 and the device profile. Tests that need
 * files derive from DataRootTest, and several place their input with Write before reading it
 * through the class under test. Relaunch and reinstall are explicit calls, which lets a test tell
 * values held in memory from those on disk and those in the keychain. Several services are reached
 * through shared accessors, so a setting made on one line is seen by later calls.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/ios/Base64.h"
#include "platform/ios/Bundle.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/FileStore.h"
#include "platform/ios/Keychain.h"
#include "platform/ios/KeyedArchiver.h"
#include "platform/ios/NotificationCenter.h"
#include "platform/ios/UIImageView.h"
#include "platform/ios/UserDefaults.h"
#include "testing/TempDataRoot.h"

namespace {

using namespace zt::iOS;
namespace fs = std::filesystem;

class PhoneStores : public zt::testing::DataRootTest {};

// Creates missing parent directories first, since a file stream does not. Binary mode keeps the
// bytes as given, and the temporary stream closes at the end of its statement, so the file is
// complete when this returns.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST_F(PhoneStores, UserDefaultsKeepOnlyWhatWasSynchronizedAcrossARelaunch) {
    auto& defaults = UserDefaults::standard();
    defaults.setString("account", "player01");
    defaults.setBool("agreed", true);
    defaults.setObject("recent", Value::array({"a", "b"}));
    ASSERT_TRUE(defaults.synchronize());
    // This and the next write come after synchronize, so they exist only in memory. The reload
    // brings back "player01" and drops "level".
    defaults.setString("account", "unsaved");
    defaults.setInteger("level", 7);

    UserDefaults::ReloadFromDisk();
    // The reference taken before the reload is still used: the shared object is refilled in place,
    // not replaced.
    EXPECT_EQ(defaults.stringForKey("account"), "player01");
    EXPECT_TRUE(defaults.boolForKey("agreed"));
    EXPECT_EQ(defaults.objectForKey("recent"), Value::array({"a", "b"}));
    EXPECT_FALSE(defaults.objectForKey("level"));
    // The typed getter gives 0 for an absent key, so only objectForKey can tell a missing value
    // from a stored 0.
    EXPECT_EQ(defaults.integerForKey("level"), 0);
}

TEST_F(PhoneStores, UserDefaultsConvertAsThePlatformDoesAndSurviveACorruptFile) {
    auto& defaults = UserDefaults::standard();
    defaults.setString("n", "42abc");
    defaults.setString("yes", "YES");
    defaults.setDouble("big", 1e30);
    defaults.setInteger("i", 5);
    // Leading digits are taken and the rest ignored: "42abc" gives 42.
    EXPECT_EQ(defaults.integerForKey("n"), 42);
    EXPECT_TRUE(defaults.boolForKey("yes"));
    // 1e30 does not fit in 64 bits, so the result is clamped to the largest signed value.
    EXPECT_EQ(defaults.integerForKey("big"), 9223372036854775807LL);
    EXPECT_EQ(defaults.stringForKey("i"), "5");
    EXPECT_FALSE(defaults.stringForKey("missing"));

    // The JSON is cut off after the colon. The reload must then act as if nothing was stored, and
    // the store must still accept and save new values.
    Write(UserDefaults::FilePath(), "{\"broken\": ");
    UserDefaults::ReloadFromDisk();
    EXPECT_FALSE(defaults.objectForKey("n"));
    defaults.setString("after", "ok");
    EXPECT_TRUE(defaults.synchronize());
}

TEST_F(PhoneStores, KeychainStatusesAndItsItemsOutliveAReinstall) {
    // The explicit length 7 keeps the zero byte and the "cret" after it; built from the bare
    // literal, the string would end at "se".
    Keychain::Item item{"com.example.login", "player01", std::string("se\0cret", 7), "AfterFirstUnlock"};
    EXPECT_EQ(Keychain::add(item), errSecSuccess);
    // Adding does not overwrite an item with the same service and account; changing one is the job
    // of update.
    EXPECT_EQ(Keychain::add(item), errSecDuplicateItem);
    UserDefaults::standard().setString("k", "v");
    // Saved before the reinstall, so that its later absence is caused by the reinstall and not by
    // a missing save.
    UserDefaults::standard().synchronize();
    fs::create_directories(FileManager::documentsDirectory());

    FileManager::SimulateReinstall();
    // Makes the next check read what the reinstall left on disk.
    UserDefaults::ReloadFromDisk();
    EXPECT_FALSE(UserDefaults::standard().objectForKey("k"));
    EXPECT_FALSE(FileManager::fileExistsAtPath(FileManager::documentsDirectory()));

    Keychain::Item found;
    ASSERT_EQ(Keychain::copyMatching("com.example.login", "player01", &found), errSecSuccess);
    // Compares all seven bytes, so a store that cut the data at the zero byte would fail here.
    EXPECT_EQ(found.data, item.data);
    EXPECT_EQ(found.accessible, "AfterFirstUnlock");
    EXPECT_EQ(Keychain::update("com.example.login", "player01", "new"), errSecSuccess);
    EXPECT_EQ(Keychain::copyMatching("com.example.login", "other", &found), errSecItemNotFound);
    EXPECT_EQ(Keychain::update("com.example.login", "other", "x"), errSecItemNotFound);
    EXPECT_EQ(Keychain::remove("com.example.login", "player01"), errSecSuccess);
    EXPECT_EQ(Keychain::remove("com.example.login", "player01"), errSecItemNotFound);

    // The forced status applies to one call. The second add then succeeds instead of reporting a
    // duplicate, which shows that the failed one stored nothing.
    Keychain::FailNextCall(-34018);
    EXPECT_EQ(Keychain::add(item), -34018);
    EXPECT_EQ(Keychain::add(item), errSecSuccess);
}

TEST_F(PhoneStores, KeyedArchiveRoundTripsAndRefusesBadInput) {
    Value order = KeyedArchiver::Object("IAPOrder", {{"productId", "gems.6"}, {"price", 6}});
    // The same object twice: both elements must come back, each with its class name.
    Value root = Value::array({order, order});
    auto path = FileManager::documentsDirectory() / "orders";
    ASSERT_TRUE(KeyedArchiver::archiveRootObject(root, path));
    auto back = KeyedArchiver::unarchiveObjectWithFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, root);
    EXPECT_EQ(KeyedArchiver::ClassOf((*back)[0]), "IAPOrder");

    // A well-formed archive except for its depth: root holds 100 nested arrays, so only a nesting
    // limit can refuse it.
    std::string deep = R"({"$archiver":"ZtKeyedArchiver","$version":1,"$top":{"root":)" + std::string(100, '[') +
                       std::string(100, ']') + "}}";
    // The entries fail for different reasons, among them another archiver name, an object without
    // a class tag, a missing root, too much nesting and a size one byte above MaxArchiveBytes.
    const std::string bad[] = {
        "", "not json", "[1,2]",
        R"({"$archiver":"Other","$version":1,"$top":{"root":1}})",
        R"({"$archiver":"ZtKeyedArchiver","$version":1,"$top":{"root":{"untagged":1}}})",
        R"({"$archiver":"ZtKeyedArchiver","$version":1,"$top":{}})",
        deep,
        std::string(KeyedArchiver::MaxArchiveBytes + 1, ' '),
    };
    // Only the first 60 characters are printed on failure, because the last entry is larger than
    // the archive limit.
    for (const auto& data : bad) EXPECT_FALSE(KeyedArchiver::unarchiveObjectWithData(data)) << data.substr(0, 60);
}

TEST_F(PhoneStores, BundleFindsResourcesInfoAndTextsByLanguage) {
    auto app = FileManager::applicationDirectory();
    Write(app / "Info.json", R"({"CFBundleIdentifier":"com.example.game","UxGameID":"1001"})");
    Write(app / "ux_config.cfg", "a=b");
    // C++ halves the doubled backslashes, so the file holds a backslash before u4f60 and before
    // the inner quotes. The broken line sits between two entries to show that parsing goes on:
    // "bye" after it is still found.
    Write(app / "zh-Hans.lproj" / "Localizable.strings",
          "/* greeting */\n\"hello\" = \"\\u4f60\\\"x\\\"\";\nbroken line\n\"bye\" = \"再见\";\n");
    Write(app / "Base.lproj" / "Localizable.strings", R"("hello" = "hello"; "only" = "base";)");
    Write(app / "RvSDKResource.bundle" / "Info.json", R"({"CFBundleIdentifier":"res"})");

    const Bundle& main = Bundle::mainBundle();
    EXPECT_EQ(main.bundleIdentifier(), "com.example.game");
    EXPECT_EQ(main.objectForInfoDictionaryKey("UxGameID"), "1001");
    EXPECT_EQ(main.pathForResource("ux_config", "cfg"), (app / "ux_config.cfg").string());
    EXPECT_EQ(main.pathForResource("missing", "cfg"), "");
    // Three ways out of the bundle directory are tried here and below: a parent step in the name,
    // one in the extension, and an absolute path. Each gives an empty path, the same as a missing
    // resource.
    EXPECT_EQ(main.pathForResource("../escape", ""), "");
    EXPECT_EQ(main.pathForResource("Info", "/../../Info.json"), "");
    EXPECT_EQ(main.pathForResource("/etc/hostname", ""), "");
    EXPECT_EQ(main.localizedString("bye", ""), "再见");
    // A backslash before a quote yields the quote. Before a lower-case u it is merely dropped, so
    // the digits stay as plain text instead of becoming a character.
    EXPECT_EQ(main.localizedString("hello", ""), "u4f60\"x\"");
    // "only" is missing from the zh-Hans table, so the lookup goes on to Base.lproj.
    EXPECT_EQ(main.localizedString("only", ""), "base");
    // With no entry in any table the result is the given default, or the key itself when the
    // default is empty.
    EXPECT_EQ(main.localizedString("absent", ""), "absent");
    EXPECT_EQ(main.localizedString("absent", "fallback"), "fallback");
    DeviceProfile::current().preferredLanguages = {"en-US"};
    // No folder for English was written, so en-US ends at Base.lproj.
    EXPECT_EQ(Bundle(app).localizedString("hello", ""), "hello");

    auto resources = main.resourceBundle("RvSDKResource");
    ASSERT_TRUE(resources);
    EXPECT_EQ(resources->bundleIdentifier(), "res");
    EXPECT_FALSE(main.resourceBundle("Nope"));

    Write(app / "btn_login@2x.png", "png");
    // The name is given without scale or extension; the lookup finds the @2x.png file.
    auto image = UIImage::imageNamed("btn_login");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->path, (app / "btn_login@2x.png").string());
    EXPECT_FALSE(UIImage::imageNamed("btn_none"));
}

TEST_F(PhoneStores, FileManagerCopiesWithoutOverwritingAndRecordsTheBackupMark) {
    auto docs = FileManager::documentsDirectory();
    // The flag asks for missing parents as well: Data is created on the way to HeadImg, and the
    // copies below need it.
    ASSERT_TRUE(FileManager::createDirectoryAtPath(docs / "Data" / "HeadImg", true));
    Write(docs / "a.jpg", "A");
    Write(docs / "b.jpg", "B");
    EXPECT_TRUE(FileManager::copyItemAtPath(docs / "a.jpg", docs / "Data" / "a.jpg"));
    // The target exists from the copy before, so this one is refused, and the read below shows
    // that the first content is untouched.
    EXPECT_FALSE(FileManager::copyItemAtPath(docs / "b.jpg", docs / "Data" / "a.jpg"));
    EXPECT_EQ(FileStore::Read(docs / "Data" / "a.jpg", 10), "A");
    // Starts as false, so the true checked below must have been written by the call.
    bool isDirectory = false;
    EXPECT_TRUE(FileManager::fileExistsAtPath(docs / "Data", &isDirectory));
    EXPECT_TRUE(isDirectory);
    EXPECT_TRUE(FileManager::modificationDate(docs / "a.jpg"));
    // A path that does not exist cannot be marked, and the call reports that.
    EXPECT_FALSE(FileManager::setExcludedFromBackup(docs / "none", true));
    EXPECT_TRUE(FileManager::setExcludedFromBackup(docs / "Data", true));
    EXPECT_TRUE(FileManager::isExcludedFromBackup(docs / "Data"));
    // Removing a directory takes its contents along, as the check on a.jpg confirms.
    EXPECT_TRUE(FileManager::removeItemAtPath(docs / "Data"));
    EXPECT_FALSE(FileManager::fileExistsAtPath(docs / "Data" / "a.jpg"));
}

TEST(NotificationCenterTest, ObserversByNameAndSenderAndRemovalDuringAPost) {
    auto& center = NotificationCenter::defaultCenter();
    int sender = 0;
    std::vector<std::string> heard;
    // Declared before the first observer because that lambda captures it by reference; the real id
    // is filled in by the second addObserver.
    int second = 0;
    center.addObserver("ping", nullptr, [&](const Notification& n) {
        heard.push_back("any:" + std::any_cast<std::string>(n.userInfo.at("text")));
        // Runs in the middle of a post, before the second observer's turn, so that observer must
        // be skipped in the same round. The second post repeats the removal with an id that is
        // already gone, which must do nothing.
        center.removeObserver(second);
    });
    second = center.addObserver("ping", nullptr, [&](const Notification&) { heard.push_back("removed"); });
    center.addObserver("ping", &sender, [&](const Notification&) { heard.push_back("sender"); });
    // Posted without a sender: the observer bound to &sender stays silent, while the one
    // registered with nullptr hears it.
    center.post("ping", nullptr, {{"text", std::string("1")}});
    center.post("ping", &sender, {{"text", std::string("2")}});
    center.post("other");
    // The first post gives "any:1", the second "any:2" and then "sender", in order of
    // registration.
    EXPECT_EQ(heard, (std::vector<std::string>{"any:1", "any:2", "sender"}));
    EXPECT_EQ(center.observerCount("ping"), 2u);
}

TEST(Base64Test, StrictAndLenientDecoding) {
    EXPECT_EQ(Base64::Encode(""), "");
    EXPECT_EQ(Base64::Encode("f"), "Zg==");
    EXPECT_EQ(Base64::Encode("foob"), "Zm9vYg==");
    // The 24 bits of ff fe 00 split into 63, 63, 56 and 0, which are the characters /, /, 4 and A.
    // The length 3 is needed to keep the final zero byte.
    EXPECT_EQ(Base64::Encode(std::string("\xff\xfe\x00", 3)), "//4A");
    EXPECT_EQ(Base64::Decode("Zm9vYmFy"), "foobar");
    EXPECT_EQ(Base64::Decode("Zm9vYg=="), "foob");
    // Strict decoding refuses missing padding and, below, a line break, data after padding, and a
    // lone character, whose 6 bits cannot fill a byte.
    EXPECT_FALSE(Base64::Decode("Zm9vYg"));
    EXPECT_FALSE(Base64::Decode("Zm9v\nYg=="));
    EXPECT_FALSE(Base64::Decode("Zg==Zg=="));
    EXPECT_FALSE(Base64::Decode("Z"));
    // Lenient mode skips the line break and accepts the missing padding.
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYg", true), "foob");
}

TEST(PhoneProfile, DefaultsAreOneFixedPhoneAndEveryValueIsSettable) {
    EXPECT_EQ(DeviceProfile::current().hwMachine, "iPhone7,2");
    EXPECT_EQ(Reachability::statusForHost("example.org"), Reachability::ReachableViaWiFi);
    Reachability::SetStatusForHost("down.example", Reachability::NotReachable);
    // Set after the host entry but does not replace it: down.example stays unreachable, while
    // other hosts follow the general status.
    Reachability::SetStatus(Reachability::ReachableViaWWAN);
    EXPECT_EQ(Reachability::flagsForHost("down.example"), 0u);
    EXPECT_EQ(Reachability::flagsForHost("x"), Reachability::FlagReachable | Reachability::FlagIsWWAN);
    WallClock::Set(1000.0);
    WallClock::Advance(1.5);
    EXPECT_DOUBLE_EQ(WallClock::now(), 1001.5);
    // current() gives access to the shared profile itself, so the assignment is seen by the next
    // call.
    DeviceProfile::current().hwMachine = "iPod5,1";
    EXPECT_EQ(DeviceProfile::current().hwMachine, "iPod5,1");
}

}  // namespace
