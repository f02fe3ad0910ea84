/*
 * Checks how FileAccessManager stores and reads back files: text is encoded, then enciphered, then
 * compressed on the way to disk, and reading undoes this in reverse. In the numbers passed here,
 * compression 0 is BZip2, 1 GZip, 2 Zip and 3 none, while cipher 0 is DES, 1 RSA and 2 none. The
 * by-name calls take both from the static switches, the full-path calls take them as arguments.
 * Keys and switches are static too, so the fixture sets up the keys before each test, and a test
 * sets the switches it depends on before it writes.
 */
#include "resources/update/FileAccessManager.h"

#include <zip.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/DESCryptoHelper.h"
#include "core/RSACryptoHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

namespace fs = std::filesystem;
using Files = FileAccessManager;
using Switches = SystemSwitchConfig;
// Out of line: inlined into the table, GCC sizes the string before the
// bounds check and warns of an overflow that cannot happen.
[[gnu::noinline]] void FlipByte(std::string& s, std::size_t at) { s.at(at) ^= 0x5A; }

// Short enough for one RSA block, with text beyond ASCII.
const std::string Text = "<root a=\"1\">caf\xC3\xA9 \xE2\x82\xAC 42</root>";

// Gives an empty string for a missing file as well as for an empty one, so a caller that must tell
// them apart checks that the file exists or that the result is not empty.
std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}
// Replaces the whole file. The stream is a temporary that closes at the end of its statement, so
// the bytes can be read back as soon as this returns.
void WriteAll(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

class FileAccessManagerTest : public testing::DataRootTest {
protected:
    // Both keys are made anew for each test because they outlive it: the damage test below empties
    // the DES key and the RSA private key.
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        DESCryptoHelper::SetKeyValue("k3y-8byt");
        ASSERT_EQ(RSACryptoHelper::GenerateKey(), RSACryptoHelper::Success);
    }
    // Where a file of kind 1 named `name` is stored with the current switches.
    std::string StoredPath(const std::string& name) {
        // The suffix depends on the compression switch, so call this while the switch still has
        // the value the file was written with.
        return Switches::SetFileSuffixByZipType(Files::GetFilePathByType(name, 1));
    }
};

TEST_F(FileAccessManagerTest, EveryCompressionAndCipherPairRoundTripsByName) {
    for (int zip : {0, 1, 2, 3}) {
        for (int cipher : {0, 1, 2}) {
            SCOPED_TRACE("zip " + std::to_string(zip) + ", cipher " + std::to_string(cipher));
            Switches::set_ZipType(zip);
            Switches::set_EncryptType(cipher);
            // One name per pair (zip 2 with cipher 1 gives conf_21), so no pair can pass by
            // reading a file another one left.
            const std::string name = "conf_" + std::to_string(zip) + std::to_string(cipher);
            ASSERT_EQ(Files::WriteFile(name, Text, 1), 0);
            const std::string stored = ReadAll(StoredPath(name));
            ASSERT_FALSE(stored.empty());
            // The signature stands at the very start even when a cipher is on, which shows that
            // compression is the outer layer. Enciphering last would hide it.
            if (zip == 1) { EXPECT_EQ(stored.substr(0, 2), "\x1F\x8B") << "a GZip stream"; }
            if (zip == 0) { EXPECT_EQ(stored.substr(0, 3), "BZh"); }
            if (zip == 2) { EXPECT_EQ(stored.substr(0, 4), std::string("PK\x03\x04", 4)); }
            if (zip == 3 && cipher == 2) { EXPECT_EQ(stored, Text) << "both off: the encoded text unchanged"; }
            if (cipher != 2) {
                EXPECT_EQ(stored.find("42</root>"), std::string::npos) << "the content is enciphered";
            }

            // Starting from other text shows that a read replaces its output instead of adding to
            // it.
            std::string text = "stale";
            EXPECT_EQ(Files::ReadFile(name, text, 1), 0);
            EXPECT_EQ(text, Text);
        }
    }
}

TEST_F(FileAccessManagerTest, AnEmptyContentReplacesTheFileInEveryForm) {
    for (int zip : {0, 1, 2, 3}) {
        for (int cipher : {0, 1, 2}) {
            SCOPED_TRACE("zip " + std::to_string(zip) + ", cipher " + std::to_string(cipher));
            Switches::set_ZipType(zip);
            Switches::set_EncryptType(cipher);
            const std::string name = "emptied_" + std::to_string(zip) + std::to_string(cipher);
            ASSERT_EQ(Files::WriteFile(name, Text, 1), 0);
            // Written over a file that has content: a write that skipped empty input would leave
            // the old text to be read back.
            ASSERT_EQ(Files::WriteFile(name, "", 1), 0);
            std::string text = "stale";
            EXPECT_EQ(Files::ReadFile(name, text, 1), 0);
            EXPECT_EQ(text, "");
            Files::Bytes bytes{1, 2};
            EXPECT_EQ(Files::ReadByteFile(name, bytes, 1), 0);
            EXPECT_TRUE(bytes.empty());
        }
    }
}

TEST_F(FileAccessManagerTest, FullPathFormsAreExplicitAndKeepThePath) {
    const std::string path = engine::Application::persistentDataPath() + "/any/place.dat";
    Switches::set_ZipType(3);  // the switches play no part here
    ASSERT_EQ(Files::WriteFileAllPath(path, Text, 1, 0), 0);
    ASSERT_TRUE(fs::exists(path)) << "no suffix change";
    EXPECT_EQ(ReadAll(path).substr(0, 2), "\x1F\x8B");
    std::string text;
    EXPECT_EQ(Files::ReadFileAllPath(path, text, 1, 0), 0);
    EXPECT_EQ(text, Text);
    // With the right compression but cipher 2, the GZip layer comes off and the DES bytes reach
    // the decoder. The text still holds the previous read's result here, so the next check shows
    // that a failure clears it.
    EXPECT_EQ(Files::ReadFileAllPath(path, text, 1, 2), Files::DecodeFailed) << "still enciphered: not UTF-8";
    EXPECT_TRUE(text.empty());
}

TEST_F(FileAccessManagerTest, AZipWithTwoEntriesReadsBackBothInOrder) {
    const std::string path = engine::Application::persistentDataPath() + "/two.zip";
    fs::create_directories(fs::path(path).parent_path());
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    // libzip neither copies nor frees these buffers (the last argument of zip_source_buffer is 0)
    // and reads them in zip_close, so both strings must live until then.
    const std::string first = "first entry;", second(5000, 's');
    for (const std::string* part : {&first, &second}) {
        zip_source_t* source = zip_source_buffer(archive, part->data(), part->size(), 0);
        ASSERT_GE(zip_file_add(archive, part == &first ? "a.txt" : "b.txt", source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);

    // The entries are joined with nothing between them: 12 + 5000 = 5012 bytes.
    std::string text;
    EXPECT_EQ(Files::ReadFileAllPath(path, text, 2, 2), 0);
    EXPECT_EQ(text, first + second);
}

TEST_F(FileAccessManagerTest, OurArchiveOpensElsewhereWithItsEntryName) {
    const std::string path = engine::Application::persistentDataPath() + "/one/notes.cfg";
    ASSERT_EQ(Files::WriteFileAllPath(path, Text, 2, 2), 0);
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    ASSERT_NE(archive, nullptr) << "libzip error " << error;
    ASSERT_EQ(zip_get_num_entries(archive, 0), 1);
    // The entry is named after the last part of the path, without its folder.
    EXPECT_STREQ(zip_get_name(archive, 0, 0), "notes.cfg");
    zip_file_t* entry = zip_fopen_index(archive, 0, 0);
    ASSERT_NE(entry, nullptr);
    // Eight bytes more than expected, so that an entry with surplus bytes comes out longer than
    // the text and fails the comparison instead of being cut to fit.
    std::string content(Text.size() + 8, '\0');
    content.resize(static_cast<std::size_t>(zip_fread(entry, content.data(), content.size())));
    zip_fclose(entry);
    zip_close(archive);
    EXPECT_EQ(content, Text);
}

TEST_F(FileAccessManagerTest, DamagedOrMissingInputGivesItsCode) {
    const fs::path root = engine::Application::persistentDataPath();
    // Each damage function gets the sound stored bytes and returns their replacement. Offsets
    // follow the formats: a Zip local header takes 30 bytes and the name damaged.dat 11, so
    // without an extra field byte 45 lies in the data, and another file name would move that. The
    // end record without a comment is 22 bytes, DES output less 3 bytes is no multiple of 8, and a
    // lone C3 begins a UTF-8 sequence that never ends.
    struct Case {
        const char* what;
        int zip, cipher;
        std::function<std::string(std::string)> damage;
        int code;
    } cases[] = {
        {"bzip2 cut short", 0, 2, [](std::string s) { return s.substr(0, s.size() / 2); }, Files::BZip2DecompressFailed},
        {"gzip body flipped", 1, 2, [](std::string s) { s[s.size() / 2] ^= 0x5A; return s; }, Files::GZipDecompressFailed},
        {"gzip trailing bytes", 1, 2, [](std::string s) { return s + "junk"; }, Files::GZipDecompressFailed},
        {"zip data flipped", 2, 2, [](std::string s) { FlipByte(s, 45); return s; }, Files::ZipDecompressFailed},
        {"zip end record gone", 2, 2, [](std::string s) { return s.substr(0, s.size() - 22); }, Files::ZipDecompressFailed},
        {"not a zip at all", 2, 2, [](std::string) { return std::string("plain words"); }, Files::ZipDecompressFailed},
        {"bytes not UTF-8", 3, 2, [](std::string s) { return s + "\xC3"; }, Files::DecodeFailed},
        {"des length no whole block", 3, 0, [](std::string s) { return s.substr(0, s.size() - 3); }, Files::DesFailed},
        {"rsa block flipped", 3, 1, [](std::string s) { s[5] ^= 0x5A; return s; }, RSACryptoHelper::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = root / "damaged.dat";
        ASSERT_EQ(Files::WriteFileAllPath(path.string(), Text, c.zip, c.cipher), 0);
        // The old bytes are read and damaged before WriteAll opens the file, which would empty it.
        WriteAll(path, c.damage(ReadAll(path)));
        std::string text = "stale";
        EXPECT_EQ(Files::ReadFileAllPath(path.string(), text, c.zip, c.cipher), c.code);
        EXPECT_TRUE(text.empty());
    }

    std::string text;
    EXPECT_EQ(Files::ReadFile("absent", text, 1), Files::NoFile);
    EXPECT_EQ(Files::GetFilePathByType("", 1), "");
    EXPECT_EQ(Files::ReadFile("", text, 1), Files::NoFile);
    // A missing file gives FileHelper's code when asked for by full path, but NoFile when asked
    // for by name, as above.
    EXPECT_EQ(Files::ReadFileAllPath((root / "absent").string(), text, 3, 2), FileHelper::FileMissing);

    // Comes after the table, whose DES row needs the key.
    DESCryptoHelper::SetKeyValue("");
    EXPECT_EQ(Files::WriteFileAllPath((root / "nokey").string(), Text, 3, 0), DESCryptoHelper::NoKey);
    EXPECT_FALSE(fs::exists(root / "nokey")) << "a failed write writes nothing";
    RSACryptoHelper::SetPrivateKey("");
    Files::Bytes out;
    // The input is plain text, no RSA block, yet the answer is the missing key and not a failed
    // decryption.
    EXPECT_EQ(Files::DecryptFile(Files::Encode(Text, TextEncoding::Utf8NoBom), out, 1), RSACryptoHelper::NoPrivateKey);

    const std::string plain = (root / "plain.txt").string();
    WriteAll(plain, Text);
    // With no default encoding, a read succeeds only if the call names one. ASCII fails on this
    // text because of its accented letter and euro sign.
    Switches::set_DefaultEncoding(std::nullopt);
    EXPECT_EQ(Files::ReadFileAllPath(plain, text, 3, 2), Files::DecodeFailed) << "no text encoding";
    EXPECT_EQ(Files::ReadFileAllPath(plain, text, 3, 2, TextEncoding::Utf8NoBom), 0);
    EXPECT_EQ(Files::ReadFileAllPath(plain, text, 3, 2, TextEncoding::Ascii), Files::DecodeFailed);
}

// The two directions differ for kind 5: a read looks where the default kind (2 here) is stored, a
// write uses the folder and extension of 5 itself. A file written as 5 is therefore not found by
// reading it as 5.
TEST_F(FileAccessManagerTest, KindFiveReadsTheDefaultKindAndWritesWhatTheSwitchesGiveFive) {
    Switches::set_DefaultFileType(2);
    ASSERT_EQ(Files::WriteFile("dir/sub/levels", Text, 2), 0);
    std::string text;
    EXPECT_EQ(Files::ReadFile("levels", text, 5), 0) << "only the name's last part counts";
    EXPECT_EQ(text, Text);

    ASSERT_EQ(Files::WriteFile("misc", Text, 5), 0);
    // The path is put together from the switches for kind 5 by hand, to pin down the place the
    // write chose.
    EXPECT_TRUE(fs::exists(Switches::SetFileSuffixByZipType(Switches::FilePath() + "/" +
                                                            Switches::GetFolderPathByType(5) + "/misc" +
                                                            Switches::GetExtensionByType(5))));
    EXPECT_EQ(Files::ReadFile("misc", text, 5), Files::NoFile) << "read as the default kind 2";
}

TEST_F(FileAccessManagerTest, DevelopmentModeStoresPlainFilesBesideTheApplicationData) {
    Switches::set_releaseMode(0);
    ASSERT_EQ(Files::WriteFile("plain", Text, 3), 0);
    // No compression suffix is applied to this path, and the raw bytes must equal the text.
    const fs::path stored = fs::path(engine::Application::dataPath()) / "develop" / Switches::GetFolderPathByType(3) /
                            ("plain" + Switches::GetExtensionByType(3));
    EXPECT_EQ(ReadAll(stored), Text);
    std::string text;
    EXPECT_EQ(Files::ReadFile("plain", text, 3), 0);
    EXPECT_EQ(text, Text);
}

}  // namespace
}  // namespace zt
