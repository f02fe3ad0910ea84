#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "native/sdk/common/FileUtils.h"
#include "native/sdk/common/UrlEncode.h"
#include "platform/ios/FileManager.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class FileUtilsTest : public testing::DataRootTest {
protected:
    fs::path docs = iOS::FileManager::documentsDirectory();
    testing::LogRecorder log;
};

TEST_F(FileUtilsTest, ExistenceAndParentFolders) {
    Write(docs / "f.txt", "x");
    EXPECT_FALSE(FileUtils::FileExist(docs.string())) << "a folder is no file";
    EXPECT_FALSE(FileUtils::DirectoryExist((docs / "f.txt").string())) << "a file is no folder";
    EXPECT_TRUE(FileUtils::FileExist((docs / "f.txt").string()));

    EXPECT_TRUE(FileUtils::CheckPath((docs / "a/b/c/file.bin").string()));
    EXPECT_TRUE(fs::is_directory(docs / "a/b/c")) << "every missing folder is made";

    EXPECT_FALSE(FileUtils::CheckPath((docs / "f.txt/inner.bin").string())) << "the parent is a file";
    EXPECT_EQ(log.Count(engine::LogType::Log, "CheckPath Failed ["), 1);
}

TEST_F(FileUtilsTest, CopiesSkipEmptyFoldersAndOverwrite) {
    Write(docs / "src/top.txt", "top");
    Write(docs / "src/sub/deep/leaf.txt", "leaf");
    fs::create_directories(docs / "src/empty/inner");
    Write(docs / "dst/top.txt", "old and longer");

    EXPECT_TRUE(FileUtils::CopyDirectory_secondKid((docs / "src").string(), (docs / "dst").string()));
    EXPECT_EQ(Read(docs / "dst/top.txt"), "top") << "an existing file is overwritten";
    EXPECT_EQ(Read(docs / "dst/sub/deep/leaf.txt"), "leaf");
    EXPECT_FALSE(fs::exists(docs / "dst/empty")) << "empty folders are not copied";

    struct Case {
        const char* what;
        fs::path from, to;
        bool directory;
        bool expected;
    };
    Write(docs / "blocker", "a file where a folder would go");
    const Case cases[] = {
        {"missing source file", docs / "none.txt", docs / "x.txt", false, false},
        {"a folder is no source file", docs / "src", docs / "x.txt", false, false},
        {"destination under a file", docs / "src/top.txt", docs / "blocker/top.txt", false, false},
        {"destination is a folder", docs / "src/top.txt", docs / "src/sub", false, false},
        {"missing source folder", docs / "nowhere", docs / "dst2", true, false},
        {"a tree whose copy is blocked", docs / "src", docs / "blocker", true, false},
    };
    for (const auto& c : cases) {
        const bool got = c.directory ? FileUtils::CopyDirectory_secondKid(c.from.string(), c.to.string())
                                     : FileUtils::CopyFile_secondKid(c.from.string(), c.to.string());
        EXPECT_EQ(got, c.expected) << c.what;
    }
    EXPECT_EQ(log.Count(engine::LogType::Log, "Directory does not exist ["), 1);
}

TEST_F(FileUtilsTest, DeletesAnswerTrueAndRemoveWholeTrees) {
    Write(docs / "Data/Raw/a/b.bin", "b");
    Write(docs / "Data/Raw/c.bin", "c");
    Write(docs / "Data/fileList.txt", "list");
    Write(docs / "Data/keep.txt", "keep");
    fs::create_directories(docs / "folder");

    EXPECT_TRUE(FileUtils::FileDelete((docs / "folder").string()));
    EXPECT_TRUE(fs::is_directory(docs / "folder")) << "FileDelete leaves folders";
    EXPECT_TRUE(FileUtils::DirectoryDelete((docs / "missing").string()));

    FileUtils::removeResInDocument();
    EXPECT_FALSE(fs::exists(docs / "Data/Raw"));
    EXPECT_FALSE(fs::exists(docs / "Data/fileList.txt"));
    EXPECT_TRUE(fs::exists(docs / "Data/keep.txt"));

    EXPECT_TRUE(FileUtils::DirectoryDelete((docs / "Data/keep.txt").string())) << "a file is deleted too";
    EXPECT_FALSE(fs::exists(docs / "Data/keep.txt"));
}

TEST_F(FileUtilsTest, CheckMd5AgainstListLines) {
    Write(docs / "Data/Raw/ui.bundle", "abc");  // md5 900150983cd24fb0d6963f7d28e17f72
    Write(docs / "Data/empty.bin", "");
    struct Case {
        const char* line;
        bool expected;
    };
    const Case cases[] = {
        {"Data/Raw/ui.bundle=900150983cd24fb0d6963f7d28e17f72#3", true},
        {"  Data/Raw/ui.bundle = 900150983cd24fb0d6963f7d28e17f72 # 1024 bytes", true},
        {"Data/Raw/ui.bundle=900150983CD24FB0D6963F7D28E17F72#3", false},
        {"Data/Raw/ui.bundle=900150983cd24fb0d6963f7d28e17f73#3", false},
        {"Data/Raw/ui.bundle 900150983cd24fb0d6963f7d28e17f72", false},
        {"Data/missing.bin=900150983cd24fb0d6963f7d28e17f72#3", false},
        {"Data/empty.bin=d41d8cd98f00b204e9800998ecf8427e#0", false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileUtils::checkMD5(c.line), c.expected) << c.line;
}

TEST_F(FileUtilsTest, DigestsOfEmptyAndGivenBytes) {
    EXPECT_EQ(FileUtils::md5ForData(""), std::nullopt);
    EXPECT_EQ(FileUtils::MD5StringWithString(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(FileUtils::md5ForData("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(FileUtils::MD5StringWithString(std::string("abc\0def", 7)), "900150983cd24fb0d6963f7d28e17f72");
    Write(docs / "abc.txt", "abc");
    EXPECT_EQ(FileUtils::md5ForFileContent((docs / "abc.txt").string()), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(FileUtils::md5ForFileContent((docs / "none.txt").string()), std::nullopt);
}

TEST_F(FileUtilsTest, BlankEscapeAndSavingBelowDocuments) {
    EXPECT_EQ(UrlEncode::HttpUrlEncode("a b"), "a[32]b");
    EXPECT_EQ(UrlEncode::HttpUrlDecode("a[32]b"), "a b");
    EXPECT_EQ(UrlEncode::HttpUrlDecode(UrlEncode::HttpUrlEncode(" x  y ")), " x  y ");
    EXPECT_EQ(UrlEncode::HttpUrlEncode(""), "");

    EXPECT_TRUE(FileUtils::saveData_AtPath("bytes", "dir/x[32]y.dat"));
    EXPECT_EQ(Read(docs / "dir/x y.dat"), "bytes");
    EXPECT_FALSE(fs::exists(docs / "dir/x[32]y.dat"));

    Write(docs / "plain", "a file");
    EXPECT_FALSE(FileUtils::saveData_AtPath("bytes", "plain/z.dat"));
}

TEST_F(FileUtilsTest, PackageFilesAndTheBackupMark) {
    Write(iOS::FileManager::applicationDirectory() / "ux_config.cfg", "orientation = a=b\nnoequals\nlater=1\nlater=2\n");
    EXPECT_EQ(FileUtils::GetUxConfigWithKey("orientation"), "a") << "the text between the first two '='";
    EXPECT_EQ(FileUtils::GetUxConfigWithKey("later"), "2");
    EXPECT_EQ(FileUtils::GetUxConfigWithKey("noequals"), std::nullopt);

    EXPECT_EQ(FileUtils::getStringByKey("hello"), "") << "no table";
    Write(iOS::FileManager::applicationDirectory() / "string_CN.plist",
          "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>\n<key>hello</key><string>你好</string>\n"
          "<key>bye</key><string>再见</string></dict></plist>");
    EXPECT_EQ(FileUtils::getStringByKey("bye"), "再见");
    EXPECT_EQ(FileUtils::getStringByKey("absent"), std::nullopt);

    EXPECT_FALSE(FileUtils::addSkipBackupAttributeToItemAtURL((docs / "voice").string()));
    EXPECT_EQ(log.Count(engine::LogType::Log, "addSkipBackupAttributeToItemAtURL|path not found!"), 1);
    fs::create_directories(docs / "voice");
    EXPECT_TRUE(FileUtils::addSkipBackupAttributeToItemAtURL((docs / "voice").string()));
    EXPECT_TRUE(iOS::FileManager::isExcludedFromBackup(docs / "voice"));
    EXPECT_EQ(FileUtils::GetDocumentFilePath("Data/HeadImg"), (docs / "Data/HeadImg").string());
}

}  // namespace
}  // namespace zt
