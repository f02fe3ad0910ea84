/*
 * Checks what the client settings singleton hands out when its config row is missing and when the
 * row holds only some sections. The fixture writes an object container into the test data root and
 * opens the configuration again, and the tests then read the settings through the getters. The
 * settings object outlives one Install, so the first test can install twice and watch the answers
 * change.
 */
#include <gtest/gtest.h>

#include "config/BinaryFileConfigManager.h"
#include "config/XmlConfigManager.h"
#include "resources/update/HotfixManager.h"
#include "shell/ClientSettingManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

class ClientSettingManagerTest : public testing::DataRootTest {
protected:
    // Writes the object container with the given client settings row (none
    // when empty) and opens it.
    void Install(const testing::RowMessage* row) {
        testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        // An object of the same message type is in the container every time under another name, so
        // a lookup that went by type alone would find it and the missing-row case would fail.
        objects.Add("Unrelated", "ConfClientSetting", testing::RowMessage().bytes());
        if (row) objects.Add(ClientSettingManager::ClientSettingName, "ConfClientSetting", row->bytes());
        // The file has to be on disk before Init opens the configuration, so a test installs its
        // row before it reads a setting.
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        XmlConfigManager::GetInstance()->Init();
    }
    ClientSettingManager* settings = ClientSettingManager::GetInstance();
};

TEST_F(ClientSettingManagerTest, MissingTableGivesTheFallbacksAndIsAskedForAgain) {
    Install(nullptr);
    EXPECT_EQ(settings->get_client_setting(), nullptr);
    EXPECT_EQ(settings->get_fixedWidth(), 0);
    EXPECT_FLOAT_EQ(settings->get_duration_time(), 1.0f);
    ASSERT_NE(settings->get_mapSetting(), nullptr);
    EXPECT_FLOAT_EQ(settings->get_mapSetting()->limit_distance(), 20.0f);  // a default-constructed section
    ASSERT_NE(settings->get_taskSetting(), nullptr);
    ASSERT_NE(settings->get_mount_setting(), nullptr);
    EXPECT_EQ(settings->get_mapSetting(), settings->get_mapSetting());  // owned here, not leaked per call
    EXPECT_EQ(settings->get_broadcastSetting(), nullptr);
    EXPECT_EQ(settings->get_team_setting(), nullptr);
    EXPECT_EQ(settings->get_equipSetting(), nullptr);

    testing::RowMessage row;
    row.Message(32, testing::RowMessage().Float(1, 2.5f).Int32(2, 640));
    // The earlier calls found nothing, yet the same getters must now see the row: a miss is not
    // remembered.
    Install(&row);
    ASSERT_NE(settings->get_client_setting(), nullptr);
    EXPECT_EQ(settings->get_fixedWidth(), 640);
    EXPECT_FLOAT_EQ(settings->get_duration_time(), 2.5f);
}

TEST_F(ClientSettingManagerTest, PresentTableGivesItsSectionsAsStored) {
    testing::RowMessage row;
    row.Message(34, testing::RowMessage().Int32(1, 9001))   // common
        .Message(14, testing::RowMessage().Int32(1, 71))    // mount
        .Message(12, testing::RowMessage().Int32(1, 50))    // chat
        .Message(19, testing::RowMessage().Int32(1, 200));  // friends
    Install(&row);
    const ConfClientSetting* table = settings->get_client_setting();
    ASSERT_NE(table, nullptr);
    // The found table is kept, so a second call gives the same object.
    EXPECT_EQ(settings->get_client_setting(), table);
    ASSERT_NE(settings->get_common_setting(), nullptr);
    EXPECT_EQ(settings->get_common_setting()->levelup_fx_id(), 9001);
    EXPECT_EQ(settings->get_mount_setting()->showmountfxid(), 71);
    EXPECT_EQ(settings->get_chatSetting()->chat_max_limit(), 50);
    EXPECT_EQ(settings->get_friends_setting()->maxfriendscount(), 200);
    // Sections the row lacks are null, the three with stand-ins included.
    EXPECT_EQ(settings->get_mapSetting(), nullptr);
    EXPECT_EQ(settings->get_taskSetting(), nullptr);
    EXPECT_EQ(settings->get_broadcastSetting(), nullptr);
    // The scalars differ from the sections: with their section absent from a present row they
    // still give 0 and 1.0.
    EXPECT_EQ(settings->get_fixedWidth(), 0);
    EXPECT_FLOAT_EQ(settings->get_duration_time(), 1.0f);
}

}  // namespace
}  // namespace zt
