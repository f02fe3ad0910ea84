/*
 * Keeps one name-to-sheet index across all groups, filled either from a binary container or from
 * the XML files of the development layout. groups_ owns the groups; sheets_ owns the sheet infos,
 * and those built from a container hold a raw pointer to their group, so they must not outlive it.
 * Every look-up goes through FindSheet and gives an empty result for an unknown name. Each group
 * also records the names it registered, which is how RemoveFromDatabase finds the sheets to drop.
 */
#include "config/SheetDatabase.h"

#include <algorithm>
#include <unordered_set>

#include "config/DevLayoutReader.h"
#include "platform/engine/Debug.h"

namespace zt {

namespace {

// Joins four bytes, lowest first: 2C 01 00 00 gives 0x0000012C, which is 300. Each byte is widened
// to 32 unsigned bits before its shift, so a high top byte cannot overflow a signed int.
std::int32_t LoadInt(const std::uint8_t* p) {
    return static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                                     std::uint32_t{p[3]} << 24);
}

}  // namespace

// Sheets go first because container sheets point into their groups. nextSequence_ keeps counting,
// which does no harm as only the relative order of the numbers is used.
void SheetDatabase::Reset() {
    sheets_.clear();
    groups_.DisposeAll();
}

GroupMetaInfo* SheetDatabase::FindGroup(const std::string& name) const { return groups_.Find(name); }

std::unique_ptr<GroupMetaInfo> SheetDatabase::RemoveGroup(const std::string& name) { return groups_.Remove(name); }

std::optional<std::string> SheetDatabase::AddToDatabaseFromStream(std::unique_ptr<ConfigStream> stream) {
    if (!stream) throw runtime::ArgumentException("No stream to index");
    DatabaseStreamReader reader(*stream, 0, DatabaseStreamReader::IndexBufferSize);
    std::string name = ReadGroupName(reader);
    if (FindGroup(name)) return std::nullopt;

    // Everything is read into locals first: a container that breaks half-way
    // leaves the database as it was.
    auto group = std::make_unique<GroupMetaInfo>(name);
    std::uint16_t sheetCount = reader.ReadUShort();
    // Called before the vector is sized, since the count comes from the data; 4 is the byte size
    // of one offset.
    reader.RequireItems(sheetCount, 4, "sheet offsets");
    std::vector<std::int32_t> sheetOffsets(sheetCount);
    for (auto& offset : sheetOffsets) offset = reader.ReadInt();

    // One slot per sheet of the container. A skipped sheet leaves its slot empty, so the positions
    // of the others do not shift.
    std::vector<std::string> itemNames(sheetCount);
    std::vector<std::pair<std::string, std::unique_ptr<ISheetInfo>>> added;
    std::unordered_set<std::string> addedNames;
    for (std::size_t i = 0; i < sheetCount; ++i) {
        reader.Seek(sheetOffsets[i]);
        std::string sheetName = reader.ReadString16();
        std::uint32_t countWord = reader.ReadUInt();
        // The top bit tells the kind of sheet and the low 31 bits hold the entry count: 0x80000003
        // is a key sheet with 3 entries, 0x00000003 an id sheet with 3.
        bool keySheet = (countWord & 0x80000000u) != 0;
        std::uint32_t entries = countWord & 0x7FFFFFFFu;
        std::vector<std::int32_t> offsets;
        std::vector<std::int32_t> ids;
        std::vector<std::string> keys;
        if (keySheet) {
            reader.RequireItems(entries, 5, "key entries");
            keys.reserve(entries);
            offsets.reserve(entries);
            // Key entries vary in length with their text, so they have to be read one after
            // another.
            for (std::uint32_t e = 0; e < entries; ++e) {
                keys.push_back(reader.ReadString8());
                offsets.push_back(reader.ReadInt());
            }
        } else {
            reader.RequireItems(entries, 8, "id entries");
            // Fixed-size entries: one read for the whole table.
            std::vector<std::uint8_t> table(static_cast<std::size_t>(entries) * 8);
            reader.ReadBytes(table.data(), table.size());
            ids.resize(entries);
            offsets.resize(entries);
            // Entry e starts at byte 8 * e with its id, followed by its offset: for e = 2 the id
            // takes bytes 16 to 19 and the offset bytes 20 to 23.
            for (std::uint32_t e = 0; e < entries; ++e) {
                ids[e] = LoadInt(table.data() + 8 * static_cast<std::size_t>(e));
                offsets[e] = LoadInt(table.data() + 8 * static_cast<std::size_t>(e) + 4);
            }
        }
        // Tested only after the entries have been read: if the last sheet is the one skipped, the
        // reader must still stand at its end, where the type table begins. addedNames catches a
        // name repeated inside this container, which sheets_ does not know yet.
        if (sheets_.count(sheetName) || addedNames.count(sheetName)) {
            engine::Debug::LogError("SheetDatabase: sheet \"" + sheetName + "\" of group \"" + name +
                                    "\" is already registered; skipped");
            continue;
        }
        // The info keeps the address of the group. That address stays the same when the unique_ptr
        // is moved into groups_ below.
        std::unique_ptr<ISheetInfo> info;
        if (keySheet)
            info = std::make_unique<KeySheetData>(group.get(), std::move(keys), std::move(offsets));
        else
            info = std::make_unique<IdSheetData>(group.get(), std::move(ids), std::move(offsets));
        itemNames[i] = sheetName;
        addedNames.insert(sheetName);
        added.emplace_back(std::move(sheetName), std::move(info));
    }
    // The type table follows the entries of the last sheet of the offset list.
    std::vector<std::string> typeNames = ReadTypeTable(reader);

    // Registration starts here, once the reader has finished with the stream it refers to.
    group->BindStream(std::move(stream));
    group->SetTypes(std::move(typeNames));
    group->SetItemNames(std::move(itemNames));
    groups_.Add(std::move(group));
    // The names were checked above, so each emplace inserts. Numbers are given in container order,
    // which GetAllSheets later restores.
    for (auto& [sheetName, info] : added) sheets_.emplace(sheetName, SheetEntry{std::move(info), nextSequence_++});
    return name;
}

// The group is registered before its sheets, and each sheet enters sheets_ at once. A name
// repeated within the settings is therefore caught by sheets_ alone, without a second set as in
// the stream path.
std::optional<std::string> SheetDatabase::AddToDatabaseFromDisk(const XmlSheetGroupSettings* settings) {
    if (!settings) return std::nullopt;
    std::string name = DevLayoutReader::GroupName(settings->group);
    GroupMetaInfo* group = groups_.AddNew(name);
    if (!group) return std::nullopt;

    SheetDatas::Patterns patterns;  // shared by the sheets of this group only
    std::vector<std::string> itemNames(settings->sheetFiles.size());
    for (std::size_t i = 0; i < settings->sheetFiles.size(); ++i) {
        const XmlSheetData& sheet = settings->sheetFiles[i];
        std::string sheetName = sheet.sheetName.value_or("");
        if (sheets_.count(sheetName)) {
            engine::Debug::LogError("SheetDatabase: sheet \"" + sheetName + "\" of group \"" + name +
                                    "\" is already registered; skipped");
            continue;
        }
        // Parallel lists: index k of both describes the same file. An absent path or type still
        // adds an element, so the two stay aligned.
        std::vector<std::string> paths, typeNames;
        for (const XmlSheetFile& file : sheet.files) {
            paths.push_back(file.filePath.value_or(""));
            typeNames.push_back(DevLayoutReader::SheetTypeName(file.typeName.value_or("")));
        }
        sheets_.emplace(sheetName, SheetEntry{std::make_unique<SheetDatas>(paths, typeNames, patterns), nextSequence_++});
        itemNames[i] = std::move(sheetName);
    }
    group->SetItemNames(std::move(itemNames));
    return name;
}

// The group is detached first but lives until the end of this method, so the sheets pointing to it
// are erased while it still exists. Empty slots are passed over: they mark sheets skipped at
// registration, and the entry another group holds under such a name stays. The stream is taken out
// before Dispose so that it can be handed to the caller.
std::unique_ptr<ConfigStream> SheetDatabase::RemoveFromDatabase(const std::string& groupName) {
    std::unique_ptr<GroupMetaInfo> group = RemoveGroup(groupName);
    if (!group) return nullptr;
    for (const std::string& sheet : group->get_ItemNames())
        if (!sheet.empty()) sheets_.erase(sheet);
    std::unique_ptr<ConfigStream> stream = group->TakeStream();
    group->Dispose();
    return stream;
}

// The hash map has no useful order, so the names are sorted by sequence number, which gives
// registration order. They are appended; what the list already holds stays.
void SheetDatabase::GetAllSheets(std::vector<std::string>* list) const {
    if (!list) return;
    std::vector<std::pair<std::uint64_t, const std::string*>> ordered;
    for (const auto& [name, entry] : sheets_) ordered.emplace_back(entry.sequence, &name);
    std::sort(ordered.begin(), ordered.end());
    for (const auto& [seq, name] : ordered) list->push_back(*name);
}

// The pointer belongs to sheets_ and is valid until the sheet's group is removed or Reset is
// called.
ISheetInfo* SheetDatabase::FindSheet(const std::string& sheet) const {
    auto it = sheets_.find(sheet);
    return it == sheets_.end() ? nullptr : it->second.info.get();
}

// An unknown sheet and a sheet without ids both give an empty list; use FindSheet to tell them
// apart.
std::vector<std::int32_t> SheetDatabase::GetSheetItemIds(const std::string& sheet) const {
    ISheetInfo* info = FindSheet(sheet);
    return info ? info->GetItemIds() : std::vector<std::int32_t>{};
}

std::vector<std::string> SheetDatabase::GetSheetItemKeys(const std::string& sheet) const {
    ISheetInfo* info = FindSheet(sheet);
    return info ? info->GetItemKeys() : std::vector<std::string>{};
}

ISheetInfo::Rows SheetDatabase::GetSheetItems(const std::string& sheet, std::int32_t id, const RecordClass& type) const {
    ISheetInfo* info = FindSheet(sheet);
    return info ? info->GetSheetItems(id, type) : ISheetInfo::Rows{};
}

ISheetInfo::Rows SheetDatabase::GetSheetItems(const std::string& sheet, const std::string& key,
                                              const RecordClass& type) const {
    ISheetInfo* info = FindSheet(sheet);
    return info ? info->GetSheetItems(key, type) : ISheetInfo::Rows{};
}

void SheetDatabase::Test_LoadAllData() {
    for (auto& [name, entry] : sheets_) entry.info->Test_ReadAllItems();
}

}  // namespace zt
