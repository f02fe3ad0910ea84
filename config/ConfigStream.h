#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"

namespace zt {

// A container file that cannot be opened, with the system's error code, so a
// caller can say which file failed and why.
class ConfigFileOpenException : public runtime::Exception {
public:
    ConfigFileOpenException(std::string message, std::string path, int errorCode)
        : runtime::Exception(std::move(message)), path_(std::move(path)), errorCode_(errorCode) {}
    const std::string& path() const noexcept { return path_; }
    int errorCode() const noexcept { return errorCode_; }

private:
    std::string path_;
    int errorCode_;
};

// A container file opened for reading. Every read names its own position, so
// two look-ups never disturb each other's place in the file.
class ConfigStream {
public:
    virtual ~ConfigStream() = default;
    virtual std::int64_t size() const = 0;
    // Exactly `count` bytes at `position`, or false when any of them lies outside the file.
    virtual bool ReadAt(std::int64_t position, void* destination, std::size_t count) const = 0;
    virtual void Close() = 0;
    virtual bool isOpen() const = 0;
};

// A file on disk, read with pread.
class FileConfigStream : public ConfigStream {
public:
    // Throws ConfigFileOpenException (FileNotFound-style text) when the file cannot be opened.
    static std::unique_ptr<FileConfigStream> Open(const std::string& path);
    ~FileConfigStream() override;
    FileConfigStream(const FileConfigStream&) = delete;
    FileConfigStream& operator=(const FileConfigStream&) = delete;

    std::int64_t size() const override { return size_; }
    bool ReadAt(std::int64_t position, void* destination, std::size_t count) const override;
    void Close() override;
    bool isOpen() const override { return fd_ >= 0; }

private:
    FileConfigStream(int fd, std::int64_t size) : fd_(fd), size_(size) {}
    int fd_ = -1;
    std::int64_t size_ = 0;
};

// Bytes held in memory (tests, benchmarks).
class MemoryConfigStream : public ConfigStream {
public:
    explicit MemoryConfigStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    std::int64_t size() const override { return open_ ? static_cast<std::int64_t>(bytes_.size()) : 0; }
    bool ReadAt(std::int64_t position, void* destination, std::size_t count) const override;
    void Close() override { open_ = false; }
    bool isOpen() const override { return open_; }

private:
    std::vector<std::uint8_t> bytes_;
    bool open_ = true;
};

}  // namespace zt
