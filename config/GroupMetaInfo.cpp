/*
 * Finds the record class for a stored row, decodes the row from its group's stream, and keeps a
 * database's groups in a list. DecodeRow seeks to the row, GetType maps the type index read there
 * to a class, and DoDeserialize reads the length and message that follow. SetTypes has to run
 * first, since with an empty type table every index makes GetType throw.
 */
#include "config/GroupMetaInfo.h"

#include "config/ProtoBufInheritSupport.h"
#include "config/RecordTypeRegistry.h"

namespace zt {

void GroupMetaInfo::SetTypes(std::vector<std::string> typeNames) {
    typeNames_ = std::move(typeNames);
    // Runs parallel to typeNames_, so a new table drops the classes resolved for the old one.
    resolved_.assign(typeNames_.size(), nullptr);
}

const RecordClass* GroupMetaInfo::GetType(std::uint16_t typeIndex) {
    if (typeIndex >= typeNames_.size())
        throw runtime::IndexOutOfRangeException("Type index " + std::to_string(typeIndex) + " of group \"" + name_ +
                                                "\" is not below its " + std::to_string(typeNames_.size()) + " types");
    if (resolved_[typeIndex]) return resolved_[typeIndex];
    const RecordClass* type = RecordTypeRegistry::Instance().Find(typeNames_[typeIndex]);
    resolved_[typeIndex] = type;  // a miss stays empty and is looked up again next time
    // Reached once per resolved index, because later calls return at the cached pointer above.
    if (type) ProtoBufInheritSupport::AddType(type);
    return type;
}

std::unique_ptr<ConfRecord> GroupMetaInfo::DecodeRow(std::int32_t offset, const RecordClass& requested) {
    if (!stream_) return nullptr;
    DatabaseStreamReader reader(*stream_);
    reader.Seek(offset);
    const RecordClass* stored = GetType(reader.ReadUShort());
    const RecordClass* type = stored ? stored : &requested;
    if (!type->IsA(requested)) return nullptr;
    return DoDeserialize(reader, *type);
}

std::unique_ptr<ConfRecord> GroupMetaInfo::DoDeserialize(DatabaseStreamReader& reader, const RecordClass& type) {
    if (reader.remaining() < 4) return nullptr;  // the file ends where the length should start
    std::int32_t length = reader.ReadInt();
    if (length < 0) return nullptr;
    if (length > reader.remaining())
        throw ConfigFormatException("Row of " + std::to_string(length) + " bytes at offset " +
                                    std::to_string(reader.position()) + " runs past the end of group \"" + name_ + "\"");
    std::string message = reader.ReadBytes(static_cast<std::size_t>(length));
    if (!type.create) return nullptr;  // the abstract root is never a row
    auto record = type.create();
    record->MergeFromBytes(message);
    return record;
}

// Keeps the name, so the list can still find a released group. DecodeRow then stops at the missing
// stream before it asks the emptied type table, which would throw.
void GroupMetaInfo::Dispose() {
    typeNames_.clear();
    resolved_.clear();
    itemNames_.clear();
    stream_.reset();
}

GroupMetaInfo* GroupMetaList::Find(const std::string& name) const {
    for (const auto& group : groups_)
        if (group->name() == name) return group.get();
    return nullptr;
}

std::unique_ptr<GroupMetaInfo> GroupMetaList::Remove(const std::string& name) {
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
        if ((*it)->name() != name) continue;
        std::unique_ptr<GroupMetaInfo> group = std::move(*it);
        // A reverse iterator's base() is one past its element, hence the step on: for the last of
        // three groups, it.base() is end() while std::next(it).base() is index 2.
        groups_.erase(std::next(it).base());
        return group;
    }
    return nullptr;
}

void GroupMetaList::DisposeAll() {
    for (auto& group : groups_) group->Dispose();
    groups_.clear();
}

std::string ReadGroupName(DatabaseStreamReader& reader) {
    reader.Seek(0);
    std::string name = reader.ReadString16();
    // "group:ui" becomes "ui"; only one leading prefix is cut.
    if (name.starts_with(GroupMetaInfo::GroupNamePrefix)) name.erase(0, GroupMetaInfo::GroupNamePrefix.size());
    return name;
}

std::vector<std::string> ReadTypeTable(DatabaseStreamReader& reader) {
    std::uint16_t count = reader.ReadUShort();
    reader.RequireItems(count, 1, "type names");
    std::vector<std::string> names;
    names.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) names.push_back(reader.ReadString8());
    return names;
}

}  // namespace zt
