/*
 * Checks typed reads and writes over the engine's preference store: the type of the default or the
 * value selects the overload, missing keys give the default, and saved values must survive
 * dropping the store's memory.
 */
#include "core/PlayerPrefsUtils.h"

#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using engine::PlayerPrefs;

class PlayerPrefsUtilsTest : public testing::DataRootTest {};

TEST_F(PlayerPrefsUtilsTest, ReadsFallBackToTheDefault) {
    EXPECT_EQ(PlayerPrefsUtils::Read("missing", 7), 7);
    EXPECT_TRUE(PlayerPrefsUtils::Read("missing", true));
    EXPECT_EQ(PlayerPrefsUtils::Read("missing", 0.5f), 0.5f);
}

TEST_F(PlayerPrefsUtilsTest, BooleansAreOneAndZero) {
    PlayerPrefs::SetInt("two", 2);
    // Only a stored 1 reads as true. The default does not step in, because the key exists.
    EXPECT_FALSE(PlayerPrefsUtils::Read("two", true));
    PlayerPrefsUtils::Save("flag", true);
    EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);
    EXPECT_TRUE(PlayerPrefsUtils::Read("flag", false));
    PlayerPrefsUtils::Save("flag", false);
    // The default of 9 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("flag", 9), 0);
    EXPECT_FALSE(PlayerPrefsUtils::Read("flag", true));
}

TEST_F(PlayerPrefsUtilsTest, SavesReachTheStoreOnDiskAtOnce) {
    PlayerPrefsUtils::Save("volume", 0.25f);
    PlayerPrefsUtils::Save("level", 3);
    PlayerPrefsUtils::Save("muted", true);
    // Forget what is in memory: the values must come back from the file.
    PlayerPrefs::ResetForTest();
    // Each default differs from the saved value, so a lost write would show.
    EXPECT_EQ(PlayerPrefsUtils::Read("volume", 0.0f), 0.25f);
    EXPECT_EQ(PlayerPrefsUtils::Read("level", 0), 3);
    EXPECT_TRUE(PlayerPrefsUtils::Read("muted", false));
}

}  // namespace
}  // namespace zt
