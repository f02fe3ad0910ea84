/*
 * Indexes single configuration objects by name across all groups, without reading the objects
 * themselves. An object from a container is known by its group and an offset into that group's
 * stream, one from disk by its file path; Get hands the request to whichever info was registered.
 * Both kinds of info receive a raw pointer to their group, so items_ has to be emptied of them
 * before the group goes. A name already taken keeps its first owner.
 */
#include "config/XmlDatabase.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "config/DevLayoutReader.h"
#include "platform/engine/Debug.h"

namespace zt {

// Items first, since they point to the groups. Records held in loaded_ are not touched.
void XmlDatabase::Reset() {
    items_.clear();
    groups_.DisposeAll();
}

GroupMetaInfo* XmlDatabase::FindGroup(const std::string& name) const { return groups_.Find(name); }

std::unique_ptr<GroupMetaInfo> XmlDatabase::RemoveGroup(const std::string& name) { return groups_.Remove(name); }

std::optional<std::string> XmlDatabase::AddToDatabaseFromStream(std::unique_ptr<ConfigStream> stream) {
    if (!stream) throw runtime::ArgumentException("No stream to index");
    DatabaseStreamReader reader(*stream, 0, DatabaseStreamReader::IndexBufferSize);
    std::string name = ReadGroupName(reader);
    if (FindGroup(name)) return std::nullopt;

    auto group = std::make_unique<GroupMetaInfo>(name);
    std::uint16_t count = reader.ReadUShort();
    reader.RequireItems(count, 6, "object entries");
    std::vector<std::string> itemNames(count);
    std::vector<std::pair<std::string, std::int32_t>> added;
    std::unordered_set<std::string> addedNames;
    // The entries lie one behind another, so reading them through also brings the reader to the
    // type table. Name and offset are both read before the duplicate test, otherwise a skipped
    // object would put the reader out of step.
    for (std::size_t i = 0; i < count; ++i) {
        std::string objectName = reader.ReadString16();
        std::int32_t offset = reader.ReadInt();
        if (items_.count(objectName) || addedNames.count(objectName)) {
            engine::Debug::LogError("XmlDatabase: object \"" + objectName + "\" of group \"" + name +
                                    "\" is already registered; skipped");
            continue;
        }
        itemNames[i] = objectName;
        addedNames.insert(objectName);
        added.emplace_back(std::move(objectName), offset);
    }
    std::vector<std::string> typeNames = ReadTypeTable(reader);

    group->BindStream(std::move(stream));
    group->SetTypes(std::move(typeNames));
    group->SetItemNames(std::move(itemNames));
    // Has to come before groups_.Add: once group is moved from, group.get() would give null to
    // each info.
    for (auto& [objectName, offset] : added)
        items_.emplace(objectName, Item{std::make_unique<StreamDataInfo>(group.get(), offset), nextSequence_++});
    groups_.Add(std::move(group));
    return name;
}

std::optional<std::string> XmlDatabase::AddToDatabaseFromDisk(const XmlGroupSettings* settings) {
    if (!settings) return std::nullopt;
    std::string name = DevLayoutReader::GroupName(settings->group);
    // groups_ owns the new group from here on; the pointer serves to fill it and to link the files
    // to it.
    GroupMetaInfo* group = groups_.AddNew(name);
    if (!group) return std::nullopt;

    std::vector<std::string> typeNames;
    std::vector<std::string> itemNames(settings->xmlFiles.size());
    for (std::size_t i = 0; i < settings->xmlFiles.size(); ++i) {
        const XmlData& file = settings->xmlFiles[i];
        const std::string path = file.path.value_or("");
        // The object is named after its file without folder and last extension, so "a/Hero.xml"
        // and "b/Hero.xml" collide and the second is skipped.
        std::string objectName = std::filesystem::path(path).stem().string();
        if (items_.count(objectName)) {
            engine::Debug::LogError("XmlDatabase: object \"" + objectName + "\" of group \"" + name +
                                    "\" is already registered; " + path + " is skipped");
            continue;
        }
        const std::string typeName = file.typeName.value_or("");
        // Each type name is stored once: files of types A, B, A give the list A, B and the indexes
        // 0, 1, 0. The iterator is taken anew from insert, as growing the vector can invalidate
        // the old one.
        auto at = std::find(typeNames.begin(), typeNames.end(), typeName);
        if (at == typeNames.end()) at = typeNames.insert(typeNames.end(), typeName);
        const auto typeIndex = static_cast<std::uint16_t>(at - typeNames.begin());
        items_.emplace(objectName, Item{std::make_unique<FileDataInfo>(path, group, typeIndex), nextSequence_++});
        itemNames[i] = std::move(objectName);
    }
    // Handed over only when the list is complete; until then the infos carry just their index into
    // it.
    group->SetTypes(std::move(typeNames));
    group->SetItemNames(std::move(itemNames));
    return name;
}

// The detached group lives until the method returns, so its items are erased while their pointer
// still holds. Empty slots belong to skipped objects and must not remove another group's entry.
// The stream is saved before Dispose.
std::unique_ptr<ConfigStream> XmlDatabase::RemoveFromDatabase(const std::string& groupName) {
    std::unique_ptr<GroupMetaInfo> group = RemoveGroup(groupName);
    if (!group) return nullptr;
    for (const std::string& item : group->get_ItemNames())
        if (!item.empty()) items_.erase(item);
    std::unique_ptr<ConfigStream> stream = group->TakeStream();
    group->Dispose();
    return stream;
}

// Sorts by sequence number to give registration order, and appends to what the list already holds.
void XmlDatabase::GetAllXmls(std::vector<std::string>* list) const {
    if (!list) return;
    std::vector<std::pair<std::uint64_t, const std::string*>> ordered;
    for (const auto& [name, item] : items_) ordered.emplace_back(item.sequence, &name);
    std::sort(ordered.begin(), ordered.end());
    for (const auto& [seq, name] : ordered) list->push_back(*name);
}

// The caller owns the record; the database keeps no reference to it.
std::unique_ptr<ConfRecord> XmlDatabase::Get(const std::string& name, const RecordClass& type) const {
    if (name.empty()) return nullptr;
    auto it = items_.find(name);
    if (it == items_.end()) return nullptr;
    return it->second.info->Get(type);
}

void XmlDatabase::Test_LoadAllData() {
    // Frees the records of an earlier run before new ones are read. The new ones stay in memory
    // until the next run; objects that yield no record are left out.
    loaded_.clear();
    std::vector<std::string> names;
    GetAllXmls(&names);
    for (const auto& name : names)
        if (auto record = Get(name, PBEntityXml::StaticClass())) loaded_.push_back(std::move(record));
}

}  // namespace zt
