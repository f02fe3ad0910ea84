#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zt::testing {

// A flat Protocol Buffers message assembled field by field, for test rows.
class RowMessage {
public:
    RowMessage& Varint(std::uint32_t field, std::uint64_t value);
    // Negative values take ten bytes, as int32 does on the wire.
    RowMessage& Int32(std::uint32_t field, std::int32_t value);
    RowMessage& Bool(std::uint32_t field, bool value) { return Varint(field, value ? 1 : 0); }
    RowMessage& Float(std::uint32_t field, float value);
    RowMessage& Double(std::uint32_t field, double value);
    RowMessage& String(std::uint32_t field, std::string_view value);
    RowMessage& Message(std::uint32_t field, const RowMessage& nested) { return String(field, nested.bytes()); }
    RowMessage& PackedFloats(std::uint32_t field, const std::vector<float>& values);
    const std::string& bytes() const { return bytes_; }

private:
    void Tag(std::uint32_t field, int wireType);
    void RawVarint(std::uint64_t value);
    std::string bytes_;
};

// What a builder produced: the file bytes and where each row starts (in the
// order the rows were added), so tests can damage a chosen row.
struct ContainerBytes {
    std::vector<std::uint8_t> bytes;
    std::vector<std::int32_t> rowOffsets;

    void WriteTo(const std::filesystem::path& path) const;
    // Overwrites little-endian values in place.
    void PutU16(std::size_t at, std::uint16_t value);
    void PutI32(std::size_t at, std::int32_t value);
};

// Object container: group header, object entries, type table, rows.
class ObjectContainerBuilder {
public:
    explicit ObjectContainerBuilder(std::string groupName) : groupName_(std::move(groupName)) {}
    ObjectContainerBuilder& Add(std::string name, std::string typeName, std::string message);
    ContainerBytes Build() const;

private:
    struct Entry {
        std::string name, typeName, message;
    };
    std::string groupName_;
    std::vector<Entry> entries_;
};

// Sheet container: group header, sheet offsets, sheet blocks, type table
// (directly after the last sheet), rows. Entries are sorted by id (signed) or
// key (bytewise), stably, unless Unsorted() is asked for.
class SheetContainerBuilder {
public:
    explicit SheetContainerBuilder(std::string groupName) : groupName_(std::move(groupName)) {}
    SheetContainerBuilder& IdSheet(std::string name);
    SheetContainerBuilder& KeySheet(std::string name);
    // Adds a row to the sheet started last.
    SheetContainerBuilder& Row(std::int32_t id, std::string typeName, std::string message);
    SheetContainerBuilder& Row(std::string key, std::string typeName, std::string message);
    // Keeps the entries of the sheet started last in the order they were added.
    SheetContainerBuilder& Unsorted();
    ContainerBytes Build() const;

private:
    struct Entry {
        std::int32_t id = 0;
        std::string key, typeName, message;
        std::size_t rowIndex = 0;
    };
    struct Sheet {
        std::string name;
        bool keyed = false;
        bool sorted = true;
        std::vector<Entry> entries;
    };
    std::string groupName_;
    std::vector<Sheet> sheets_;
    std::size_t rowCount_ = 0;
};

}  // namespace zt::testing
