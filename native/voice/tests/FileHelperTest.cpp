/*
 * Exercises the shared file helper against real folders under a test data root: where voice files
 * go, how the backup exclusion is set, and how raw bytes and archived objects are written, read,
 * listed and removed. Failures are expected to come back as false, an empty result or a zero
 * count, some of them with a log line, so the log recorder is set up before the calls that should
 * fail. The steps within a test build on one another, as later counts depend on the files left by
 * earlier writes.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "native/voice/FileHelper.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/KeyedArchiver.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

namespace fs = std::filesystem;
using FileHelperTest = testing::DataRootTest;

TEST_F(FileHelperTest, VoiceFoldersAreMadeOnFirstUseAndTheDocumentsOneIsKeptOutOfBackups) {
    FileHelper& files = FileHelper::sharedInstance();
    EXPECT_EQ(files.getDocumentPath(), iOS::FileManager::homeDirectory() / "Documents");
    // The test creates no folder itself, so the directory checks below pass only if the helper has
    // made both.
    const fs::path kept = files.defaultFileName("7_1.amr");
    const fs::path temporary = files.defaultTempFileName("7_1.amr");
    EXPECT_EQ(kept, files.getDocumentPath() / "voice" / "7_1.amr");
    EXPECT_EQ(temporary, iOS::FileManager::temporaryDirectory() / "voice" / "7_1.amr");
    EXPECT_TRUE(fs::is_directory(kept.parent_path()));
    EXPECT_TRUE(fs::is_directory(temporary.parent_path()));
    EXPECT_TRUE(iOS::FileManager::isExcludedFromBackup(kept.parent_path()));
    EXPECT_FALSE(iOS::FileManager::isExcludedFromBackup(temporary.parent_path()));

    testing::LogRecorder log;
    EXPECT_FALSE(files.addSkipBackupAttributeToItemAtURL_iOS5_1(kept)) << "no such item yet";
    // The path is part of the message, so one match ties the error to this file. It is counted
    // before the next call, which fails on the same path.
    EXPECT_EQ(log.Errors("Error excluding " + kept.string() + " from backup"), 1);
    EXPECT_FALSE(files.addSkipBackupAttributeToItemAtURL(kept));
    // The attribute belongs to an existing item, so the same call succeeds only after this write.
    ASSERT_TRUE(files.writeObject_toDestionPath("x", kept));
    EXPECT_TRUE(files.addSkipBackupAttributeToItemAtURL(kept));
    EXPECT_TRUE(iOS::FileManager::isExcludedFromBackup(kept));
}

TEST_F(FileHelperTest, FilesAndArchivesRoundTripAndFoldersAreListedCountedAndRemoved) {
    FileHelper& files = FileHelper::sharedInstance();
    const fs::path folder = files.getDocumentPath() / "box";
    fs::create_directories(folder / "sub");
    // The explicit length of 4 keeps the zero byte and what follows it; built from the bare
    // literal, the string would end after "a".
    const std::string bytes("a\0b\xff", 4);
    ASSERT_TRUE(files.writeObject_toDestionPath(bytes, folder / "voice.amr"));
    ASSERT_TRUE(files.writeObject_toDestionPath("second", folder / "voice.amr")) << "replaces the file whole";
    // Appending to the four bytes already there would give ten bytes instead of these six.
    EXPECT_EQ(files.getObjectFromPath(folder / "voice.amr"), "second");
    // A leftover partial file would also upset the entry counts further down.
    EXPECT_FALSE(fs::exists(folder / "voice.amr.partial"));
    ASSERT_TRUE(files.writeObject_toDestionPath(bytes, folder / "raw.bin"));
    EXPECT_EQ(files.getObjectFromPath(folder / "raw.bin"), bytes);
    testing::LogRecorder log;
    EXPECT_FALSE(files.getObjectFromPath(folder / "missing"));
    EXPECT_FALSE(files.getObjectFromPath(folder / "sub")) << "a folder is no file";
    EXPECT_EQ(log.Count(engine::LogType::Log, "传入的文件不存在:" + (folder / "missing").string()), 1);
    EXPECT_FALSE(files.writeObject_toDestionPath("x", folder / "absent" / "f")) << "no folder to write into";

    const iOS::Value model = iOS::KeyedArchiver::Object("VoiceRecord", {{"name", "7_1"}, {"seconds", 3}});
    ASSERT_TRUE(files.archiverModel_filePath(model, folder / "model.archive"));
    // Compares the whole object, so the class name and both fields have to come back with their
    // types.
    EXPECT_EQ(files.unArchiverModel(folder / "model.archive"), model);
    EXPECT_FALSE(files.unArchiverModel(folder / "none.archive"));
    EXPECT_FALSE(files.unArchiverModel(folder / "raw.bin")) << "not an archive";

    files.writeObject_toDestionPath("", folder / ".DS_Store");
    auto names = files.getFilelistByPath_onlyDirectory(folder, false);
    ASSERT_TRUE(names);
    // The five entries are voice.amr, raw.bin, model.archive, sub and .DS_Store. The failed write
    // to "absent" must not have added a folder. The count further down is 4 because it leaves out
    // .DS_Store.
    EXPECT_EQ(names->size(), 5u);
    EXPECT_EQ(files.getFilelistByPath_onlyDirectory(folder, true), (std::vector<std::string>{"sub"}));
    EXPECT_EQ(files.getFileCountByPath(folder), 4u) << "the store file is not counted";
    EXPECT_FALSE(files.getFilelistByPath_onlyDirectory(folder / "raw.bin", false));
    // A missing folder counts as empty, so a zero doesn't prove that the folder exists.
    EXPECT_EQ(files.getFileCountByPath(folder / "missing"), 0u);

    // The folder still holds files and a subfolder, so removal has to work on a full tree. The
    // second removal reports false because nothing is left.
    EXPECT_TRUE(files.removeItemAtPath(folder));
    EXPECT_FALSE(files.isExistPath(folder));
    EXPECT_FALSE(files.removeItemAtPath(folder));
}

}  // namespace
}  // namespace zt
