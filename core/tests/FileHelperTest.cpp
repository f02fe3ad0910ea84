/*
 * Exercises loading and saving whole files by status code, creating folders, and taking path
 * strings apart. The disk tests share a fixture that places their paths under a temporary data
 * root, and they read results back with plain streams rather than with the code under test.
 * Several cases also check that a refused call leaves nothing on disk. The path test at the end
 * works on strings and touches no files.
 */
#include "core/FileHelper.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/DirFileHelper.h"
#include "core/FilePathHelper.h"
#include "platform/engine/Debug.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps byte order marks and control bytes as stored. A file that cannot be opened
// reads as an empty string, so a comparison with non-empty text also proves that the file exists.
std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

class FileHelperTest : public testing::DataRootTest {
protected:
    void SetUp() override { engine::Debug::SetConsoleEnabled(false); }
    std::string At(const std::string& relative) const { return (dataRoot.path() / relative).string(); }
};

TEST_F(FileHelperTest, LoadByteFileStatusCodes) {
    // Starts with a value, so the check below shows that a failed load clears the output instead
    // of leaving old bytes in it.
    std::optional<std::vector<std::uint8_t>> bytes = std::vector<std::uint8_t>{9};
    EXPECT_EQ(FileHelper::LoadByteFile(At("missing.bin"), bytes), FileHelper::FileMissing);
    EXPECT_FALSE(bytes.has_value());
    EXPECT_EQ(FileHelper::LoadByteFile("", bytes), FileHelper::FileMissing);

    // An empty file is a success with an empty vector, which callers can tell apart from a missing
    // file, where the optional has no value.
    std::ofstream(At("empty.bin"), std::ios::binary).close();
    ASSERT_EQ(FileHelper::LoadByteFile(At("empty.bin"), bytes), FileHelper::Success);
    EXPECT_TRUE(bytes->empty());

    const std::vector<std::uint8_t> data = {1, 0, 200, 7};
    // Neither deep nor deep/er exists yet, so the save has to create both levels.
    ASSERT_EQ(FileHelper::SaveByteFile(At("deep/er/data.bin"), data), FileHelper::Success);
    ASSERT_EQ(FileHelper::LoadByteFile(At("deep/er/data.bin"), bytes), FileHelper::Success);
    EXPECT_EQ(*bytes, data);
}

TEST_F(FileHelperTest, SaveFileEncodings) {
    // Without an encoding argument the text is stored as UTF-8 behind the byte order mark EF BB
    // BF. Utf8NoBom below stores the same text without it.
    ASSERT_EQ(FileHelper::SaveFile(At("t/default.txt"), "h\xC3\xA9"), FileHelper::Success);
    EXPECT_EQ(ReadAll(At("t/default.txt")), "\xEF\xBB\xBFh\xC3\xA9");
    ASSERT_EQ(FileHelper::SaveFile(At("t/plain.txt"), "h\xC3\xA9", TextEncoding::Utf8NoBom), FileHelper::Success);
    EXPECT_EQ(ReadAll(At("t/plain.txt")), "h\xC3\xA9");
    // Ascii replaces by character, not by byte: the two bytes C3 A9 become one question mark and
    // the three bytes E4 B8 AD another, which gives "h?!?".
    ASSERT_EQ(FileHelper::SaveFile(At("t/ascii.txt"), "h\xC3\xA9!\xE4\xB8\xAD", TextEncoding::Ascii),
              FileHelper::Success);
    EXPECT_EQ(ReadAll(At("t/ascii.txt")), "h?!?");

    // A shorter save replaces the whole file.
    ASSERT_EQ(FileHelper::SaveFile(At("t/plain.txt"), "x", TextEncoding::Utf8NoBom), FileHelper::Success);
    EXPECT_EQ(ReadAll(At("t/plain.txt")), "x");
}

// On Linux a backslash is a folder separator of the path, never part of a file name.
TEST_F(FileHelperTest, SavesGoToTheSlashFormOfThePath) {
    const std::string root = dataRoot.path().string();
    ASSERT_EQ(FileHelper::SaveFile(root + "\\win\\text.txt", "t", TextEncoding::Utf8NoBom), FileHelper::Success);
    ASSERT_EQ(FileHelper::SaveByteFile(root + "\\win\\bytes.bin", std::vector<std::uint8_t>{7}), FileHelper::Success);
    EXPECT_EQ(ReadAll(At("win/text.txt")), "t");
    EXPECT_EQ(ReadAll(At("win/bytes.bin")), "\x07");
    // A path used as given would create one file in the root with backslashes in its name, so the
    // root is searched for such entries.
    for (const auto& entry : fs::directory_iterator(dataRoot.path()))
        EXPECT_EQ(entry.path().filename().string().find('\\'), std::string::npos) << entry.path();
}

TEST_F(FileHelperTest, SaveFailures) {
    // A name without a folder part is refused before anything is written, so the working directory
    // stays untouched.
    EXPECT_EQ(FileHelper::SaveFile("bare-name.txt", "x"), FileHelper::EmptyFolder);
    EXPECT_FALSE(fs::exists("bare-name.txt"));
    EXPECT_EQ(FileHelper::SaveFile((fs::temp_directory_path() / "zt-helper-outside.txt").string(), "x"),
              FileHelper::IoFailed);
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "zt-helper-outside.txt"));
    // The first ".." cancels "a" and the second climbs above the data root, so this path is
    // outside although its text starts with the root.
    EXPECT_EQ(FileHelper::SaveFile(At("a/../../escape.txt"), "x"), FileHelper::IoFailed);
    // A file standing where the folder should be.
    std::ofstream(At("blocker"), std::ios::binary).close();
    EXPECT_EQ(FileHelper::SaveByteFile(At("blocker/x.bin"), std::vector<std::uint8_t>{1}), FileHelper::IoFailed);
}

TEST_F(FileHelperTest, CreateDirIfNotExistStatusCodes) {
    EXPECT_EQ(DirFileHelper::CreateDirIfNotExist(""), FileHelper::EmptyFolder);
    EXPECT_EQ(DirFileHelper::CreateDirIfNotExist(At("p/q/r")), FileHelper::Success);
    EXPECT_TRUE(fs::is_directory(At("p/q/r")));
    // A folder that already exists counts as success, so callers may repeat the call.
    EXPECT_EQ(DirFileHelper::CreateDirIfNotExist(At("p/q/r")), FileHelper::Success);
    std::ofstream(At("file"), std::ios::binary).close();
    EXPECT_EQ(DirFileHelper::CreateDirIfNotExist(At("file/sub")), FileHelper::IoFailed);
    EXPECT_EQ(DirFileHelper::CreateDirIfNotExist((fs::temp_directory_path() / "zt-helper-dir").string()),
              FileHelper::IoFailed);
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "zt-helper-dir"));
}

TEST(FilePathHelperTest, Pieces) {
    struct Case {
        const char* path;
        const char* directory;
        const char* name;
        const char* extension;
    };
    // The extension runs from the last dot, so "c.tar.gz" gives ".gz", a trailing dot gives none,
    // and ".hidden" is extension and name at once. A dot in a folder name does not count. The
    // directory loses its closing slash except for the root "/", and a path ending in a slash has
    // an empty file name.
    const Case cases[] = {
        {"a/b/c.txt", "a/b", "c.txt", ".txt"},
        {"c.tar.gz", "", "c.tar.gz", ".gz"},
        {"/c.txt", "/", "c.txt", ".txt"},
        {"a.d/file", "a.d", "file", ""},
        {"a/file.", "a", "file.", ""},
        {"a/.hidden", "a", ".hidden", ".hidden"},
        {"a/b/", "a/b", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FilePathHelper::GetDirectoryName(c.path), c.directory);
        EXPECT_EQ(FilePathHelper::GetFileName(c.path), c.name);
        EXPECT_EQ(FilePathHelper::GetFileExtension(c.path), c.extension);
    }
    EXPECT_EQ(FilePathHelper::PathNormalize("a\\b\\c"), "a/b/c");
    // The new extension may come with or without its dot, a name without one gets it appended, and
    // nullopt strips the old one.
    EXPECT_EQ(FilePathHelper::ReplaceFileExtension("a/b.txt", ".bin"), "a/b.bin");
    EXPECT_EQ(FilePathHelper::ReplaceFileExtension("a/b.txt", "bin"), "a/b.bin");
    EXPECT_EQ(FilePathHelper::ReplaceFileExtension("a.d/b", ".bin"), "a.d/b.bin");
    EXPECT_EQ(FilePathHelper::ReplaceFileExtension("a/b.txt", std::nullopt), "a/b");
}

}  // namespace
}  // namespace zt
