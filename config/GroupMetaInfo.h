#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigStream.h"
#include "config/DatabaseStreamReader.h"
#include "config/RecordBases.h"

namespace zt {

// One registered container: its open file, its type table (with the classes
// resolved so far) and the names it registered.
class GroupMetaInfo {
public:
    // Stored group names may carry this prefix; it is not part of the name.
    static constexpr std::string_view GroupNamePrefix = "group:";

    explicit GroupMetaInfo(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void BindStream(std::unique_ptr<ConfigStream> stream) { stream_ = std::move(stream); }
    ConfigStream* get_UsedStream() const { return stream_.get(); }
    std::unique_ptr<ConfigStream> TakeStream() { return std::move(stream_); }

    void SetTypes(std::vector<std::string> typeNames);
    const std::vector<std::string>& typeNames() const { return typeNames_; }
    void SetItemNames(std::vector<std::string> names) { itemNames_ = std::move(names); }
    const std::vector<std::string>& get_ItemNames() const { return itemNames_; }

    // The class of a type index, or null when its name names no record class
    // (asked again next time). Throws IndexOutOfRangeException for an index not below K.
    const RecordClass* GetType(std::uint16_t typeIndex);

    // Reads the row at `offset` as `requested`: as its stored class when that is
    // `requested` or derives from it, as `requested` when its type is unknown,
    // and null (message unread) when the stored class is unrelated. Null too
    // when the group was released, the length is negative or the file ends
    // where the length should start. Throws ConfigFormatException for a row
    // that runs past the file or whose message is broken.
    std::unique_ptr<ConfRecord> DecodeRow(std::int32_t offset, const RecordClass& requested);

    // Reads the length prefix and message at the reader's position as `type`.
    std::unique_ptr<ConfRecord> DoDeserialize(DatabaseStreamReader& reader, const RecordClass& type);

    void Dispose();

private:
    std::string name_;
    std::vector<std::string> typeNames_;
    std::vector<const RecordClass*> resolved_;
    std::vector<std::string> itemNames_;
    std::unique_ptr<ConfigStream> stream_;
};

// The registered containers of one database, in registration order. Both
// databases keep their groups the same way; only their items differ.
class GroupMetaList {
public:
    GroupMetaInfo* Find(const std::string& name) const;
    // The most recently registered group of that name, taken out of the list.
    std::unique_ptr<GroupMetaInfo> Remove(const std::string& name);
    void Add(std::unique_ptr<GroupMetaInfo> group) { groups_.push_back(std::move(group)); }
    // A new group without a stream; null when one of that name is registered.
    GroupMetaInfo* AddNew(const std::string& name) {
        if (Find(name)) return nullptr;
        groups_.push_back(std::make_unique<GroupMetaInfo>(name));
        return groups_.back().get();
    }
    // Closes every group's file and forgets them.
    void DisposeAll();

private:
    std::vector<std::unique_ptr<GroupMetaInfo>> groups_;
};

// Reads the group name at offset 0 (prefix removed).
std::string ReadGroupName(DatabaseStreamReader& reader);
// Reads a type table at the reader's position.
std::vector<std::string> ReadTypeTable(DatabaseStreamReader& reader);

// Locator of one configuration object.
class IDataInfo {
public:
    virtual ~IDataInfo() = default;
    virtual bool IsUsingStream() const = 0;
    virtual std::unique_ptr<ConfRecord> Get(const RecordClass& requested) const = 0;
};

// A configuration object of an object container: its group and row offset.
class StreamDataInfo : public IDataInfo {
public:
    StreamDataInfo(GroupMetaInfo* group, std::int32_t offset) : group_(group), offset_(offset) {}
    bool IsUsingStream() const override { return true; }
    std::unique_ptr<ConfRecord> Get(const RecordClass& requested) const override {
        return group_->DecodeRow(offset_, requested);
    }
    template <class T>
    std::unique_ptr<T> Get() const {
        return std::unique_ptr<T>(static_cast<T*>(Get(T::StaticClass()).release()));
    }
    GroupMetaInfo* group() const { return group_; }
    std::int32_t offset() const { return offset_; }

private:
    GroupMetaInfo* group_;
    std::int32_t offset_;
};

// Hands a decoded record over as T (DecodeRow only returns classes that are T).
template <class T>
std::unique_ptr<T> RecordCast(std::unique_ptr<ConfRecord> record) {
    return std::unique_ptr<T>(static_cast<T*>(record.release()));
}

}  // namespace zt
