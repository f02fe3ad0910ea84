#include "core/FileUtility.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/AsciiText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace fs = std::filesystem;

namespace {

constexpr const char* WriteFailedLead = "SafelyWriteFile failed: ";
constexpr const char* OutsideRootLead = "FileUtility refused a path outside the data root: ";

std::function<void()>& BeforeRenameHook() {
    static std::function<void()> hook;
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] { BeforeRenameHook() = nullptr; });
        return true;
    }();
    (void)registered;
    return hook;
}

// Resolves what exists (following links) and applies ".." to the rest.
fs::path Resolve(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error) return {};
    fs::path resolved = fs::weakly_canonical(absolute, error);
    if (error) return {};
    if (resolved.has_relative_path() && resolved.filename().empty()) resolved = resolved.parent_path();
    return resolved;
}

// True when `inner` is `outer` or lies below it, comparing whole components.
bool IsWithin(const fs::path& inner, const fs::path& outer, bool allowSame) {
    auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    if (o != outer.end()) return false;
    return i != inner.end() || allowSame;
}

// The folder of data shipped with the program is never deleted by the game.
bool IsProtected(const fs::path& resolved) {
    fs::path streaming = Resolve(engine::Application::dataRoot() / "streaming");
    return !streaming.empty() && IsWithin(resolved, streaming, true);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A temporary file that holds its content, still to be made durable and
// renamed over its target.
struct PendingRename {
    int fd = -1;
    std::string temp, target, folder;
    FileUtility::WriteDurability durability = FileUtility::WriteDurability::Durable;
};

// The data and the size reading it needs, not the times: what the rename
// must not overtake. Then the rename, and the folder when asked.
bool FinishRename(PendingRename& job) {
    const bool synced = ::fdatasync(job.fd) == 0;
    const int savedErrno = errno;
    ::close(job.fd);
    job.fd = -1;
    std::string failure;
    if (!synced)
        failure = "cannot write " + job.temp + ": " + std::strerror(savedErrno);
    // rename replaces the target in one step; removing it first would open
    // a window in which a crash loses the file.
    else if (::rename(job.temp.c_str(), job.target.c_str()) != 0)
        failure = "cannot rename " + job.temp + ": " + std::strerror(errno);
    if (!failure.empty()) {
        // Nobody reads a temporary file by its unique name again: leaving it would only pile up.
        ::unlink(job.temp.c_str());
        engine::Debug::LogError(std::string(WriteFailedLead) + failure);
        return false;
    }
    // The new name is on disk only once the folder is.
    if (job.durability == FileUtility::WriteDurability::Durable) SyncFolder(job.folder.empty() ? "/" : job.folder);
    return true;
}

// The one thread that finishes background writes, in the order asked. A job
// still waiting when a newer one for its target comes is dropped: the newer
// content replaces it whole, so the queue holds at most one job per file.
class BackgroundRenames {
public:
    static BackgroundRenames& Get() {
        static BackgroundRenames writer;
        static const bool registered = [] {
            // A reset (a test's end) finds no write of the last one still going.
            engine::StaticState::AddStopHook([] { Get().Flush(); });
            return true;
        }();
        (void)registered;
        return writer;
    }
    ~BackgroundRenames() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    // False, leaving the job to the caller, while process state resets.
    bool Add(PendingRename& job) {
        {
            std::lock_guard lock(mutex_);
            // Read under the lock the reset's flush takes: a write handed
            // over after that flush would still be going when the reset ends.
            if (engine::StaticState::Resetting()) return false;
            for (auto it = queue_.begin(); it != queue_.end(); ++it)
                if (it->target == job.target) {
                    ::close(it->fd);
                    ::unlink(it->temp.c_str());
                    queue_.erase(it);
                    break;
                }
            queue_.push_back(std::move(job));
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        changed_.notify_all();
        return true;
    }
    void Flush() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            PendingRename job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            FinishRename(job);
            lock.lock();
            busy_ = false;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PendingRename> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

// Files first, then subfolders, then the folder itself. Links are removed as
// links, never followed, so a link inside the folder cannot lead the delete out.
void DeleteTree(const fs::path& folder) {
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(folder)) {
        auto status = entry.symlink_status();
        if (fs::is_directory(status)) folders.push_back(entry.path());
        else files.push_back(entry.path());
    }
    for (const auto& file : files) {
        // Read-only files must go too; a link's mode would be its target's.
        std::error_code ignored;
        if (!fs::is_symlink(fs::symlink_status(file, ignored)))
            fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ignored);
        fs::remove(file);
    }
    for (const auto& sub : folders) DeleteTree(sub);
    fs::remove(folder);
}

void CollectFiles(const fs::path& folder, std::vector<std::string>& out) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code statusError;
        auto linkStatus = it->symlink_status(statusError);
        if (statusError) continue;
        // Linked folders are not entered: a link cycle would never end.
        if (fs::is_directory(linkStatus)) folders.push_back(it->path());
        else if (fs::is_regular_file(it->status(statusError))) files.push_back(it->path());
    }
    if (error) engine::Debug::LogError("GetAllFiles could not list " + folder.string() + ": " + error.message());
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const auto& file : files) out.push_back(FileUtility::Normalize(file.string()));
    for (const auto& sub : folders) CollectFiles(sub, out);
}

}  // namespace

std::string FileUtility::Normalize(std::string_view path) {
    std::string result(path);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

bool FileUtility::IsInsideDataRoot(std::string_view path, bool allowRoot) {
    if (path.empty()) return false;
    fs::path root = Resolve(engine::Application::dataRoot());
    fs::path target = Resolve(fs::path(Normalize(path)));
    if (root.empty() || target.empty()) return false;
    return IsWithin(target, root, allowRoot);
}

void FileUtility::SetBeforeRenameHookForTest(std::function<void()> hook) { BeforeRenameHook() = std::move(hook); }

std::int64_t FileUtility::GetFileSize(std::string_view path) {
    if (path.empty()) {
        engine::Debug::LogError("GetFileSize: the path is empty");
        return 0;
    }
    std::string normalized = Normalize(path);
    std::error_code error;
    if (!fs::exists(normalized, error)) {
        engine::Debug::LogError(normalized + " does not exist (GetFileSize)");
        return 0;
    }
    auto size = fs::file_size(normalized, error);
    if (error) {
        engine::Debug::LogError("GetFileSize failed: " + error.message());
        return 0;
    }
    return static_cast<std::int64_t>(size);
}

bool FileUtility::CreateDirectoryChecked(const std::string& normalized) {
    if (!IsInsideDataRoot(normalized, true)) {
        engine::Debug::LogError(OutsideRootLead + normalized);
        return false;
    }
    std::string prefix;
    std::size_t start = 0;
    while (start <= normalized.size()) {
        std::size_t slash = normalized.find('/', start);
        std::size_t end = slash == std::string::npos ? normalized.size() : slash;
        prefix.append(normalized, start, end - start);
        prefix += '/';
        std::error_code error;
        if (!fs::exists(prefix, error)) {
            fs::create_directory(prefix, error);
            if (error) {
                engine::Debug::LogError("CreateDirectory failed for " + prefix + ": " + error.message());
                return false;
            }
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

void FileUtility::CreateDirectory(std::string_view path) {
    if (path.empty()) return;
    CreateDirectoryChecked(Normalize(path));
}

void FileUtility::DeleteDirectory(std::string_view path) {
    if (path.empty()) return;
    std::string normalized = Normalize(path);
    std::error_code error;
    if (!fs::is_directory(normalized, error)) return;
    if (!IsInsideDataRoot(normalized)) {
        engine::Debug::LogError(OutsideRootLead + normalized);
        return;
    }
    if (IsProtected(Resolve(normalized))) {
        engine::Debug::LogError("DeleteDirectory refused the protected folder: " + normalized);
        return;
    }
    try {
        // A link to a folder (inside the root, as checked) goes as a link.
        if (fs::is_symlink(fs::symlink_status(normalized))) fs::remove(normalized);
        else DeleteTree(normalized);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("DeleteDirectory failed: ") + e.what());
    }
}

void FileUtility::DeleteFile(std::string_view path) {
    if (path.empty()) return;
    std::string normalized = Normalize(path);
    std::error_code error;
    auto status = fs::symlink_status(normalized, error);
    if (error || !fs::exists(status) || fs::is_directory(status)) return;
    // Only a link itself is removed, so it is judged by the folder it stands in.
    fs::path standing = fs::path(normalized).parent_path();
    bool inside = fs::is_symlink(status) ? IsInsideDataRoot((standing.empty() ? fs::path(".") : standing).string(), true)
                                         : IsInsideDataRoot(normalized);
    if (!inside) {
        engine::Debug::LogError(OutsideRootLead + normalized);
        return;
    }
    fs::remove(normalized, error);
    if (error) engine::Debug::LogError("DeleteFile failed: " + error.message());
}

std::vector<std::string> FileUtility::GetAllFiles(std::string_view folder) {
    std::vector<std::string> result;
    if (folder.empty()) return result;
    CollectFiles(fs::path(Normalize(folder)), result);
    return result;
}

bool FileUtility::SafelyWriteFile(std::string_view path, std::string_view text, WriteDurability durability) {
    return WriteSafely(path, text.data(), text.size(), durability, false);
}

bool FileUtility::SafelyWriteFile(std::string_view path, std::span<const std::uint8_t> bytes, WriteDurability durability) {
    return WriteSafely(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), durability, false);
}

bool FileUtility::SafelyWriteFileInBackground(std::string_view path, std::string_view text, WriteDurability durability) {
    return WriteSafely(path, text.data(), text.size(), durability, true);
}

void FileUtility::FlushBackgroundWrites() { BackgroundRenames::Get().Flush(); }

bool FileUtility::WriteSafely(std::string_view path, const char* data, std::size_t size, WriteDurability durability,
                              bool background) {
    if (path.empty()) return false;
    PendingRename job;
    job.target = Normalize(path);
    job.durability = durability;
    // A name of its own for every write: two writers of one file must never
    // share a temporary file, or one renames the other's half-written content.
    job.temp = job.target + TempSuffix + ".XXXXXX";
    bool tempMade = false;
    try {
        std::size_t slash = job.target.rfind('/');
        if (slash == std::string::npos) throw std::runtime_error("the path has no folder part: " + job.target);
        if (!IsInsideDataRoot(job.target) || !IsInsideDataRoot(job.temp))
            throw std::runtime_error(OutsideRootLead + job.target);
        job.folder = job.target.substr(0, slash);
        if (!job.folder.empty() && !CreateDirectoryChecked(job.folder))
            throw std::runtime_error("cannot create the folder " + job.folder);

        job.fd = ::mkostemp(job.temp.data(), O_CLOEXEC);
        if (job.fd < 0)
            throw std::runtime_error("cannot create a temporary file beside " + job.target + ": " + std::strerror(errno));
        tempMade = true;
        if (!(::fchmod(job.fd, 0644) == 0 && WriteAll(job.fd, data, size)))
            throw std::runtime_error("cannot write " + job.temp + ": " + std::strerror(errno));
        if (auto& hook = BeforeRenameHook()) hook();
    } catch (const std::exception& e) {
        if (job.fd >= 0) ::close(job.fd);
        if (tempMade) ::unlink(job.temp.c_str());
        engine::Debug::LogError(std::string(WriteFailedLead) + e.what());
        return false;
    }
    if (!background) return FinishRename(job);
    if (!BackgroundRenames::Get().Add(job)) {
        // No writer starts beside the reset's hooks, and nothing is lost:
        // finished here, after the writes asked for before it.
        BackgroundRenames::Get().Flush();
        return FinishRename(job);
    }
    return true;
}

std::string FileUtility::GetFileNameWithSuffix(std::string_view path) {
    if (path.empty()) return {};
    std::string normalized = Normalize(path);
    std::size_t slash = normalized.rfind('/');
    return slash == std::string::npos ? normalized : normalized.substr(slash + 1);
}

std::string FileUtility::GetFileName(std::string_view path) {
    std::string name = GetFileNameWithSuffix(path);
    std::size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string FileUtility::GetLowerFileName(std::string_view path) { return AsciiLower(GetFileName(path)); }

std::string FileUtility::GetLowerFileNameWithSuffix(std::string_view path) {
    return AsciiLower(GetFileNameWithSuffix(path));
}

std::string FileUtility::GetDir(std::string_view path) {
    if (path.empty()) return {};
    std::string normalized = Normalize(path);
    std::size_t slash = normalized.rfind('/');
    return slash == std::string::npos ? normalized + "/" : normalized.substr(0, slash + 1);
}

std::string FileUtility::RemoveRedundantSlash(std::string_view path) {
    std::string result(path);
    for (const char* doubled : {"\\\\", "//"}) {
        std::size_t at = 0;
        while ((at = result.find(doubled, at)) != std::string::npos) result.erase(at, 1);
    }
    return result;
}

}  // namespace zt
