#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// Path rules, folder creation and deletion, listing and the safe file write.
// Failures go to the engine's error log and give a neutral value; nothing
// here throws. Paths are normalised to forward slashes first.
//
// Everything that creates, writes or deletes is kept inside the engine's data
// root: a path that leads out of it (through "..", an absolute path elsewhere
// or a symbolic link pointing out) is refused with an error.
class FileUtility {
public:
    static std::int64_t GetFileSize(std::string_view path);
    static void CreateDirectory(std::string_view path);
    static void DeleteDirectory(std::string_view path);
    static void DeleteFile(std::string_view path);
    static std::vector<std::string> GetAllFiles(std::string_view folder);
    // How far a safe write goes before it answers. Either way a crash leaves
    // the old or the new content whole, as the new content is on disk before
    // the rename. Durable also waits until the new name is on disk; Whole
    // leaves that to the system's next flush, for a file rewritten so often
    // that losing its last write equals crashing a moment earlier.
    enum class WriteDurability { Durable, Whole };
    // Writes a temporary file beside the target and renames it over the
    // target, so a crash leaves either the old or the new content.
    static bool SafelyWriteFile(std::string_view path, std::string_view text,
                                WriteDurability durability = WriteDurability::Durable);
    static bool SafelyWriteFile(std::string_view path, std::span<const std::uint8_t> bytes,
                                WriteDurability durability = WriteDurability::Durable);
    // As SafelyWriteFile, but the wait for the disk and the rename happen on
    // one writer thread, in the order asked: the call answers once the
    // temporary file holds the content (false, logged, when it cannot); while
    // process state resets the write is finished before the call answers. A
    // later write of the same file that comes before the earlier one's turn
    // replaces it. Readers of the file call FlushBackgroundWrites first.
    static bool SafelyWriteFileInBackground(std::string_view path, std::string_view text, WriteDurability durability);
    // Waits until every background write asked for so far has ended.
    static void FlushBackgroundWrites();

    static std::string GetFileName(std::string_view path);
    static std::string GetLowerFileName(std::string_view path);
    static std::string GetFileNameWithSuffix(std::string_view path);
    static std::string GetLowerFileNameWithSuffix(std::string_view path);
    static std::string GetDir(std::string_view path);
    static std::string RemoveRedundantSlash(std::string_view path);

    // Backslashes become forward slashes.
    static std::string Normalize(std::string_view path);
    // True when the path, resolved (symbolic links followed, ".." applied),
    // lies below the data root; `allowRoot` also accepts the root itself.
    static bool IsInsideDataRoot(std::string_view path, bool allowRoot = false);

    static constexpr const char* TempSuffix = ".tmp";

    // Runs after the temporary file is complete and before it is renamed;
    // tests throw from it to stand for a crash at the worst moment.
    static void SetBeforeRenameHookForTest(std::function<void()> hook);

private:
    static bool CreateDirectoryChecked(const std::string& normalized);
    static bool WriteSafely(std::string_view path, const char* data, std::size_t size, WriteDurability durability,
                            bool background);
};

}  // namespace zt
