/*
 * Drives the preference store through simulated restarts: tests change values in memory, save or
 * withhold the save, drop the in-memory state and check what the file still yields. The fixture
 * supplies the store's path, so tests can also damage or block the file by hand. Errors are
 * observed through the application's log event, with a lambda collecting them into a local vector.
 * That handler has to be attached before the restart or save whose messages it counts.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "testing/TempDataRoot.h"

namespace {

using engine::PlayerPrefs;
namespace fs = std::filesystem;

class PlayerPrefsTest : public zt::testing::DataRootTest {
protected:
    fs::path StorePath() const { return fs::path(engine::Application::persistentDataPath()) / PlayerPrefs::FileName; }
    // Stands in for a new process: what was not saved is gone, and later reads depend on the file.
    static void Restart() { PlayerPrefs::ResetForTest(); }
    // Binary mode keeps every byte, so a comparison with the written text is exact. A file that
    // cannot be opened reads as an empty string.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestart) {
    PlayerPrefs::SetInt("volume", 7);
    // 0.1 has no exact binary form, so the exact comparison after the restart holds only if the
    // stored text keeps enough digits.
    PlayerPrefs::SetFloat("scale", 0.1f);
    // Records are lines with tab-separated parts, so an unescaped tab, newline or backslash here
    // would break the record or change the value.
    PlayerPrefs::SetString("account", "tab\there\nnew line \\ and 中文\r");
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("scale"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("account"), "tab\there\nnew line \\ and 中文\r");
    // A key read as another type gives the default, as the engine's store did.
    EXPECT_EQ(PlayerPrefs::GetInt("account", -1), -1);
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreNotOnDisk) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("a", 2);
    // Neither the second set nor the delete is saved, so the restart must bring back 1, not 2 and
    // not a missing key.
    PlayerPrefs::DeleteKey("a");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, CrashBetweenWriteAndRenameKeepsTheOldStore) {
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::Save();
    // What a crash after writing part of the temporary file leaves behind.
    fs::path temp = StorePath();
    temp += ".tmp";
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // restart. The value 99 would show up if the temporary file were ever read as the store.
    std::ofstream(temp) << "ztprefs 1\ni\tlevel\t99";
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    // The leftover must not block the next save, which has to end with no temporary file behind.
    PlayerPrefs::SetInt("level", 4);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
    EXPECT_FALSE(fs::exists(temp));
}

// Settings are saved on every change: a store that cannot be written is said
// once, with the system's reason, until a save works again.
TEST_F(PlayerPrefsTest, FailingSavesAreLoggedOnceWithTheReason) {
    std::vector<std::string> errors;
    engine::Application::logMessageReceived += [&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error) errors.push_back(m);
    };
    fs::path temp = StorePath();
    temp += ".tmp";
    fs::create_directories(temp);  // the temporary file cannot be made
    // Five failing saves leave 4 as the newest value in memory and must give one message, not
    // five.
    for (int i = 0; i < 5; ++i) {
        PlayerPrefs::SetInt("level", i);
        PlayerPrefs::Save();
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(StorePath().string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Is a directory"), std::string::npos) << errors[0];

    fs::remove(temp);
    // Nothing is set between the failures and this save, so it writes 4 only if a failed save
    // leaves the change pending.
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4) << "the change kept in memory is saved once it can be";
    fs::create_directories(temp);
    PlayerPrefs::SetInt("level", 5);
    PlayerPrefs::Save();
    EXPECT_EQ(errors.size(), 2u) << "a new failure after a working save is said again";
}

// A store that cannot be read is not corrupt: it is named with the reason and
// left where it is, never renamed away.
TEST_F(PlayerPrefsTest, UnreadableStoreIsLoggedAndLeftInPlace) {
    // A directory at the store's path makes reading fail, and the entry inside shows later that it
    // was not replaced.
    fs::create_directories(StorePath() / "inside");
    std::vector<std::string> errors;
    engine::Application::logMessageReceived += [&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error) errors.push_back(m);
    };
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("could not read the store " + StorePath().string()), std::string::npos) << errors[0];
    EXPECT_TRUE(fs::exists(StorePath() / "inside"));
    for (auto& entry : fs::directory_iterator(StorePath().parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

TEST_F(PlayerPrefsTest, CorruptStoreIsLoggedSetAsideAndReadAsEmpty) {
    const std::vector<std::string> corrupt = {
        "not a store at all",
        "ztprefs 1\ni\tkey\tnot-a-number\nend\n",
        "ztprefs 1\ni\tcut\t1\n",  // no end line: cut short
        "ztprefs 1\ns\tbad escape\t\\q\nend\n",
    };
    for (const auto& text : corrupt) {
        SCOPED_TRACE(text);
        // Clears the previous round's set-aside file and fresh store; otherwise the count of
        // set-aside files would reach two in the second round.
        for (auto& entry : fs::directory_iterator(StorePath().parent_path())) fs::remove(entry.path());
        std::ofstream(StorePath(), std::ios::binary) << text;
        std::vector<std::string> errors;
        // The previous round's handler refers to a vector that no longer exists, so it must go
        // before anything is logged.
        engine::Application::logMessageReceived.Clear();
        engine::Application::logMessageReceived += [&](const std::string& m, const std::string&, engine::LogType t) {
            if (t == engine::LogType::Error) errors.push_back(m);
        };
        Restart();
        EXPECT_FALSE(PlayerPrefs::HasKey("key"));
        EXPECT_EQ(errors.size(), 1u);
        int aside = 0;
        for (auto& entry : fs::directory_iterator(StorePath().parent_path()))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
                ++aside;
                EXPECT_EQ(Read(entry.path()), text) << "the bad file is kept as it was";
            }
        EXPECT_EQ(aside, 1);
        // After the bad file is set aside, the store must accept and keep new values.
        PlayerPrefs::SetInt("fresh", 1);
        PlayerPrefs::Save();
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    }
}

}  // namespace
