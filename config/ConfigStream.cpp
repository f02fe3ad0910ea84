/*
 * Serves byte ranges by absolute position, from a file descriptor or from memory. Open takes the
 * size once with fstat, and ReadAt checks every range against the known size before it copies
 * anything. After Close, ReadAt returns false.
 */
#include "config/ConfigStream.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/Exceptions.h"

namespace zt {

std::unique_ptr<FileConfigStream> FileConfigStream::Open(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Saved first, since building the message may itself change errno.
        int error = errno;
        throw ConfigFileOpenException("Could not open file \"" + path + "\": " + std::strerror(error), path, error);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // The code reported is chosen here, not taken from errno: EISDIR for a directory, EINVAL
        // for the rest, such as a pipe.
        const int error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        throw ConfigFileOpenException("Not a readable file: \"" + path + "\"", path, error);
    }
    return std::unique_ptr<FileConfigStream>(new FileConfigStream(fd, static_cast<std::int64_t>(info.st_size)));
}

FileConfigStream::~FileConfigStream() { Close(); }

void FileConfigStream::Close() {
    if (fd_ >= 0) ::close(fd_);
    // Lets the destructor follow an explicit Close without closing a descriptor number that may by
    // then belong to another file.
    fd_ = -1;
}

bool FileConfigStream::ReadAt(std::int64_t position, void* destination, std::size_t count) const {
    // Subtracts instead of adding, so a huge count cannot overflow: with size 100 and position 90,
    // 10 bytes pass and 11 fail.
    if (fd_ < 0 || position < 0 || position > size_ || static_cast<std::uint64_t>(size_ - position) < count) return false;
    auto* out = static_cast<char*>(destination);
    std::size_t done = 0;
    while (done < count) {
        // pread may return fewer bytes than asked for, so each pass continues behind what has
        // arrived.
        ssize_t n = ::pread(fd_, out + done, count - done, static_cast<off_t>(position + static_cast<std::int64_t>(done)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // the file shrank under us: never hand out stale bytes
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool MemoryConfigStream::ReadAt(std::int64_t position, void* destination, std::size_t count) const {
    if (!open_ || position < 0 || static_cast<std::uint64_t>(position) > bytes_.size() ||
        bytes_.size() - static_cast<std::size_t>(position) < count)
        return false;
    // data() of an empty vector may be null, which memcpy does not accept even for zero bytes.
    if (count) std::memcpy(destination, bytes_.data() + position, count);
    return true;
}

}  // namespace zt
