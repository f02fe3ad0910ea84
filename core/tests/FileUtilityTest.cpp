/*
 * Exercises file writing through a temporary file and a rename, background writing, deletion,
 * listing and name handling. The fixture gathers logged errors, so tests can tell a refusal that
 * is reported from a case that passes silently. A hook that runs just before the rename injects
 * failures, and another one runs code in the middle of a state reset. Background results may be
 * read after FlushBackgroundWrites, because until then the rename can still be pending. Links and
 * ".." paths check that writes and deletions do not reach beyond the data root.
 */
#include "core/FileUtility.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "testing/ArmedResetHook.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

namespace fs = std::filesystem;

// Returns an empty string when the file cannot be opened, so comparing with non-empty content
// covers existence as well.
std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// Prepares files without going through FileUtility, so a fault there cannot hide in the setup. The
// unnamed stream closes at the end of its statement, so the content is on disk when this returns.
void WriteRaw(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A folder beside the data root, standing for everything the game does not own.
class OutsideFolder {
public:
    OutsideFolder() {
        // mkdtemp replaces the X characters in place, so it needs a writable string, and the
        // resulting name is read from that same string.
        std::string pattern = (fs::temp_directory_path() / "zt-outside-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        path_ = pattern;
        WriteRaw(path_ / "keep.txt", "precious");
    }
    ~OutsideFolder() {
        // The overload taking an error code does not throw on file system errors, which matters in
        // a destructor that may run while a failed test unwinds.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    // Compares content rather than mere existence, so a deleted, emptied or overwritten file is
    // noticed.
    bool intact() const { return ReadAll(path_ / "keep.txt") == "precious"; }

private:
    fs::path path_;
};

class FileUtilityTest : public testing::DataRootTest {
protected:
    // Keeps messages of type Error only, in order of arrival. Tests use the count to check that a
    // refusal was logged or that a harmless call stayed quiet, and errors.back() to see the latest
    // reason.
    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Application::logMessageReceivedThreaded +=
            [this](const std::string& message, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(message);
            };
    }
    fs::path root() const { return dataRoot.path(); }
    std::string At(const std::string& relative) const { return (root() / relative).string(); }

    std::vector<std::string> errors;
};

TEST_F(FileUtilityTest, SafeWriteCreatesFoldersAndReplacesContent) {
    ASSERT_TRUE(FileUtility::SafelyWriteFile(At("a/b/c.txt"), std::string_view("first")));
    ASSERT_TRUE(FileUtility::SafelyWriteFile(At("a/b/c.txt"), std::string_view("second, longer")));
    EXPECT_EQ(ReadAll(root() / "a/b/c.txt"), "second, longer");
    // Exactly one entry may remain in the folder, so a temporary file left beside c.txt would fail
    // here.
    EXPECT_EQ(std::distance(fs::directory_iterator(root() / "a/b"), fs::directory_iterator()), 1);

    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(FileUtility::SafelyWriteFile(At("bin/data.bin"), std::span<const std::uint8_t>(bytes)));
    // The explicit length of 4 is needed because the expected data starts with a zero byte, where
    // a plain C string would end.
    EXPECT_EQ(ReadAll(root() / "bin/data.bin"), std::string("\0\1\2\xff", 4));
}

TEST_F(FileUtilityTest, SafeWriteUsesTheSlashFormAndNeedsAFolderPart) {
    std::string backslashed = root().string() + "\\win\\style.txt";
    ASSERT_TRUE(FileUtility::SafelyWriteFile(backslashed, std::string_view("x")));
    EXPECT_EQ(ReadAll(root() / "win/style.txt"), "x");

    // The target must contain a folder part. A bare name and an empty path are both refused, and
    // nothing appears in the working directory.
    EXPECT_FALSE(FileUtility::SafelyWriteFile("no-slash.txt", std::string_view("x")));
    EXPECT_FALSE(FileUtility::SafelyWriteFile("", std::string_view("x")));
    EXPECT_FALSE(fs::exists("no-slash.txt"));
}

TEST_F(FileUtilityTest, CrashBeforeTheRenameKeepsTheOldContent) {
    ASSERT_TRUE(FileUtility::SafelyWriteFile(At("save/state.txt"), std::string_view("old")));
    // The hook throws at the point where the new content is written but has not yet taken the real
    // name. The write must turn this into a false result and a logged error, not let the exception
    // out to the caller.
    FileUtility::SetBeforeRenameHookForTest([] { throw std::runtime_error("power lost"); });

    EXPECT_FALSE(FileUtility::SafelyWriteFile(At("save/state.txt"), std::string_view("new")));
    EXPECT_EQ(ReadAll(root() / "save/state.txt"), "old");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("power lost"), std::string::npos);
    for (const auto& entry : fs::directory_iterator(root() / "save"))
        EXPECT_EQ(entry.path().filename(), "state.txt") << "a failed write takes its temporary file away";

    // A temporary file left by a crashed run is neither read nor in the way.
    FileUtility::SetBeforeRenameHookForTest(nullptr);
    WriteRaw(root() / "save/state.txt.tmp", "half-writ");
    ASSERT_TRUE(FileUtility::SafelyWriteFile(At("save/state.txt"), std::string_view("newer")));
    EXPECT_EQ(ReadAll(root() / "save/state.txt"), "newer");
}

// Background writes answer once the content is in a temporary file; the
// rename follows in order, a waiting write of the same file is replaced by
// the newer one, and a failure before the hand-over keeps the old content.
TEST_F(FileUtilityTest, BackgroundWritesLandInOrderWithTheNewestContentOfEachFile) {
    using Durability = FileUtility::WriteDurability;
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(FileUtility::SafelyWriteFileInBackground(At("save/chat.bin"), "line " + std::to_string(i),
                                                             i % 2 ? Durability::Whole : Durability::Durable));
    ASSERT_TRUE(FileUtility::SafelyWriteFileInBackground(At("save/other.bin"), "other", Durability::Whole));
    // Waits for the pending renames. Without it the reads below would race with the background
    // writer.
    FileUtility::FlushBackgroundWrites();
    EXPECT_EQ(ReadAll(root() / "save/chat.bin"), "line 49");
    EXPECT_EQ(ReadAll(root() / "save/other.bin"), "other");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root() / "save")) names.push_back(entry.path().filename());
    // Directory iteration has no defined order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"chat.bin", "other.bin"})) << "no temporary file is left behind";

    FileUtility::SetBeforeRenameHookForTest([] { throw std::runtime_error("power lost"); });
    EXPECT_FALSE(FileUtility::SafelyWriteFileInBackground(At("save/chat.bin"), "lost", Durability::Whole));
    // Cleared before the next write, as otherwise the hook could cause that failure and the
    // refusal of an outside path would prove nothing.
    FileUtility::SetBeforeRenameHookForTest(nullptr);
    OutsideFolder outside;
    EXPECT_FALSE(FileUtility::SafelyWriteFileInBackground((outside.path() / "x.bin").string(), "x", Durability::Whole));
    FileUtility::FlushBackgroundWrites();
    EXPECT_EQ(ReadAll(root() / "save/chat.bin"), "line 49");
    EXPECT_FALSE(fs::exists(outside.path() / "x.bin"));
}

// Made at its first use, in a test: its hook runs beside the reset's other hooks.
testing::ArmedResetHook& DuringTheReset() {
    static testing::ArmedResetHook hook;
    return hook;
}

// No writer takes work while process state resets, so a background write
// asked for then (a hook storing its owner's state) is finished by the
// caller: stored whole when the call returns, not lost, not left to a writer
// still going after the reset, and not replaced by the earlier write of the
// same file. (That earlier write is through before any reset hook runs, as
// the stop hooks flush the writer first, so this cannot show an order.)
TEST_F(FileUtilityTest, ABackgroundWriteAskedForDuringAResetIsStoredWholeByTheCaller) {
    using Durability = FileUtility::WriteDurability;
    const std::string path = At("save/state.bin");
    // One mebibyte of repeating letters, so a write that was cut short shows up in the size and
    // misplaced parts show up in the content.
    std::string content(1u << 20, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>('a' + i % 26);
    ASSERT_TRUE(FileUtility::SafelyWriteFileInBackground(path, "asked for before the reset", Durability::Durable));

    bool accepted = false;
    std::string storedWhenAnswered;
    // The lambda captures locals by reference, which works because the hook runs inside ResetAll
    // below while this frame is still alive.
    DuringTheReset().Arm([&] {
        accepted = FileUtility::SafelyWriteFileInBackground(path, content, Durability::Durable);
        // Read inside the hook, straight after the call returns, so a later flush cannot make an
        // unfinished write look complete.
        storedWhenAnswered = ReadAll(root() / "save/state.bin");
    });
    engine::StaticState::ResetAll();
    // Separates a hook that never ran from a write that was refused, since accepted would be false
    // in both cases.
    ASSERT_FALSE(DuringTheReset().armed()) << "the hook did not run";
    EXPECT_TRUE(accepted);
    // Compared inside EXPECT_TRUE so that a failure prints the stored size instead of a megabyte
    // of text.
    EXPECT_TRUE(storedWhenAnswered == content) << storedWhenAnswered.size() << " bytes stored when the write answered";
    EXPECT_TRUE(ReadAll(root() / "save/state.bin") == content) << "the write asked for during the reset is not on disk";
    for (const auto& entry : fs::directory_iterator(root() / "save"))
        EXPECT_EQ(entry.path().filename(), "state.bin") << "no temporary file is left behind";
}

// Two writers of one file at once: each write that reports success stored
// its whole content, and the file ends as one of them.
TEST_F(FileUtilityTest, ConcurrentWritesToOnePathNeverReportALostWrite) {
    const std::string path = At("shared/state.bin");
    // Four mebibytes each make it likely that the writes overlap, and one repeated letter per
    // writer means that a mix of the two equals neither.
    const std::string first(4u << 20, 'a');
    const std::string second(4u << 20, 'b');
    for (int round = 0; round < 20; ++round) {
        // Both threads spin on this flag until it is set, so they begin nearly together instead of
        // one finishing while the other is still being created.
        std::atomic<bool> go{false};
        bool firstStored = false;
        bool secondStored = false;
        auto writer = [&](const std::string& content, bool& stored) {
            while (!go.load()) std::this_thread::yield();
            stored = FileUtility::SafelyWriteFile(path, std::string_view(content));
        };
        // std::thread copies its arguments, so the wrappers are needed to share the content and to
        // bring the result back into the local flag. The flags are read after both joins, which
        // makes them free of a data race.
        std::thread a(writer, std::cref(first), std::ref(firstStored));
        std::thread b(writer, std::cref(second), std::ref(secondStored));
        go = true;
        a.join();
        b.join();
        // Both must report success even though one content replaces the other: being overwritten
        // by a complete later write is not a loss.
        ASSERT_TRUE(firstStored && secondStored) << "round " << round;
        const std::string stored = ReadAll(root() / "shared/state.bin");
        ASSERT_TRUE(stored == first || stored == second) << "round " << round << ": " << stored.size() << " bytes";
    }
    for (const auto& entry : fs::directory_iterator(root() / "shared"))
        EXPECT_EQ(entry.path().filename(), "state.bin") << "no temporary file is left behind";
}

TEST_F(FileUtilityTest, DestructiveOperationsStayInsideTheDataRoot) {
    OutsideFolder outside;
    // Stepping into "inner" and up twice leads to the parent of the data root, where the outside
    // folder lies. The text begins with the root, so comparing prefixes alone would accept it.
    std::string escape = At("inner/../../") + outside.path().filename().string();
    fs::create_directories(root() / "links");
    // These links lie inside the data root but lead out of it, one as a folder in the middle of a
    // path and one as the file itself.
    fs::create_directory_symlink(outside.path(), root() / "links/out");
    fs::create_symlink(outside.path() / "keep.txt", root() / "links/keep-link.txt");
    // Made read-only so that the last check can tell whether a deletion changed the mode of a file
    // it reached through a link.
    fs::permissions(outside.path() / "keep.txt", fs::perms::owner_read, fs::perm_options::replace);

    // The ten calls from here on try a plain outside path, the ".." form and the links. Each must
    // leave the outside folder as it is.
    EXPECT_FALSE(FileUtility::SafelyWriteFile((outside.path() / "keep.txt").string(), std::string_view("x")));
    EXPECT_FALSE(FileUtility::SafelyWriteFile(escape + "/keep.txt", std::string_view("x")));
    EXPECT_FALSE(FileUtility::SafelyWriteFile(At("links/out/keep.txt"), std::string_view("x")));
    EXPECT_FALSE(FileUtility::SafelyWriteFile(At("links/keep-link.txt"), std::string_view("x")));
    FileUtility::DeleteFile((outside.path() / "keep.txt").string());
    FileUtility::DeleteFile(At("links/out/keep.txt"));
    FileUtility::DeleteDirectory(outside.path().string());
    FileUtility::DeleteDirectory(escape);
    FileUtility::DeleteDirectory(At("links/out"));
    FileUtility::CreateDirectory((outside.path() / "made").string());

    EXPECT_TRUE(outside.intact());
    EXPECT_FALSE(fs::exists(outside.path() / "made"));
    // Ten calls were made and at least nine must have logged an error, so a refusal is not passed
    // over in silence.
    EXPECT_GE(errors.size(), 9u);

    // Deleting a folder that holds links removes the links, not what they point at.
    FileUtility::DeleteDirectory(At("links"));
    EXPECT_FALSE(fs::exists(root() / "links"));
    EXPECT_TRUE(outside.intact());
    // A recursive delete that lifts write protection must not follow links while doing so, or this
    // mode would have changed.
    EXPECT_EQ(fs::status(outside.path() / "keep.txt").permissions(), fs::perms::owner_read);
}

TEST_F(FileUtilityTest, DeleteDirectoryRemovesEverythingBelowIt) {
    WriteRaw(root() / "cache/a.txt", "a");
    WriteRaw(root() / "cache/sub/deeper/b.txt", "b");
    // A read-only file must not stop the folder from being removed.
    fs::permissions(root() / "cache/a.txt", fs::perms::owner_read, fs::perm_options::replace);
    FileUtility::DeleteDirectory(At("cache"));
    EXPECT_FALSE(fs::exists(root() / "cache"));
    // A folder that does not exist and an empty path are nothing to do, not errors, as the empty
    // error list confirms.
    FileUtility::DeleteDirectory(At("never-made"));
    FileUtility::DeleteDirectory("");
    EXPECT_TRUE(errors.empty());
}

TEST_F(FileUtilityTest, TheShippedDataFolderIsProtected) {
    // This folder is an exception to deletion: the call is refused and logs exactly one error.
    std::string streaming = engine::Application::streamingAssetsPath();
    WriteRaw(fs::path(streaming) / "config.bin", "shipped");
    FileUtility::DeleteDirectory(streaming);
    EXPECT_TRUE(fs::exists(fs::path(streaming) / "config.bin"));
    ASSERT_EQ(errors.size(), 1u);
}

TEST_F(FileUtilityTest, DeleteFileAndCreateDirectory) {
    // Mixed separators are accepted and the missing parent folders are created along the way.
    FileUtility::CreateDirectory(At("x\\y/z"));
    EXPECT_TRUE(fs::is_directory(root() / "x/y/z"));
    WriteRaw(root() / "x/f.txt", "f");
    FileUtility::DeleteFile(At("x/f.txt"));
    // Deleting a file that is already gone logs nothing, so callers need not check first.
    FileUtility::DeleteFile(At("x/missing.txt"));
    EXPECT_FALSE(fs::exists(root() / "x/f.txt"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(FileUtilityTest, GetAllFilesListsEachFolderBeforeItsSubfolders) {
    // Created in an order unlike the expected one, so a listing that follows creation order would
    // be noticed.
    WriteRaw(root() / "tree/sub/deep.txt", "");
    WriteRaw(root() / "tree/top2.txt", "");
    WriteRaw(root() / "tree/top1.txt", "");
    WriteRaw(root() / "tree/another/x.txt", "");
    std::string tree = root().string() + "\\tree";
    // Files of a folder come first, sorted by name, then its subfolders, also by name: "another"
    // before "sub". The root is passed with a backslash, yet the results use forward slashes.
    std::vector<std::string> expected = {At("tree/top1.txt"), At("tree/top2.txt"), At("tree/another/x.txt"),
                                         At("tree/sub/deep.txt")};
    EXPECT_EQ(FileUtility::GetAllFiles(tree), expected);
    EXPECT_TRUE(FileUtility::GetAllFiles(At("nothing")).empty());
}

TEST_F(FileUtilityTest, GetFileSizeReportsFailuresAsZero) {
    WriteRaw(root() / "sized.bin", std::string(1234, 'x'));
    EXPECT_EQ(FileUtility::GetFileSize(At("sized.bin")), 1234);
    EXPECT_EQ(FileUtility::GetFileSize(At("missing.bin")), 0);
    EXPECT_EQ(FileUtility::GetFileSize(""), 0);
    // A missing file and an empty path each log one error. Since both return 0, the log is what
    // sets them apart from an empty file.
    EXPECT_EQ(errors.size(), 2u);
}

TEST(FileUtilityPathTest, NamePieces) {
    struct Case {
        const char* path;
        const char* name;
        const char* withSuffix;
        const char* dir;
    };
    // GetFileName cuts at the first dot, so "File.Tar.GZ" gives "File". GetDir ends in a slash and
    // turns backslashes into slashes. Without any slash it takes the whole text as a folder, so
    // "plain" gives "plain/", while an empty path stays empty.
    const Case cases[] = {
        {"a/b/File.Tar.GZ", "File", "File.Tar.GZ", "a/b/"},
        {"a\\b\\c.txt", "c", "c.txt", "a/b/"},
        {"a/b/", "", "", "a/b/"},
        {"plain", "plain", "plain", "plain/"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileUtility::GetFileName(c.path), c.name);
        EXPECT_EQ(FileUtility::GetFileNameWithSuffix(c.path), c.withSuffix);
        EXPECT_EQ(FileUtility::GetDir(c.path), c.dir);
    }
    EXPECT_EQ(FileUtility::GetLowerFileName("a/B/File.TXT"), "file");
    EXPECT_EQ(FileUtility::GetLowerFileNameWithSuffix("a/B/File.TXT"), "file.txt");
}

TEST(FileUtilityPathTest, RemoveRedundantSlashKeepsBackslashes) {
    // Runs are shortened per kind: four slashes become one, and three backslashes become one
    // backslash that is not turned into a slash.
    EXPECT_EQ(FileUtility::RemoveRedundantSlash("a////b\\\\\\c//d"), "a/b\\c/d");
    EXPECT_EQ(FileUtility::RemoveRedundantSlash(""), "");
}

}  // namespace
}  // namespace zt
