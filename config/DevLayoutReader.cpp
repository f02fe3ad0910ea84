/*
 * Answers look-ups for objects and sheet rows from loose XML files. XML is first encoded into flat
 * message bytes by RecordXmlForm, then merged into a record made by the row's class. For sheets,
 * an XmlDataPattern extracts each row's key, an XmlIdReader walks one file, and SheetDatas
 * collects the rows by id or string key on the first look-up. Rows stay stored as bytes and are
 * decoded again for each request, so callers receive records of their own.
 */
#include "config/DevLayoutReader.h"

#include <cstdio>

#include <stdexcept>

#include "config/ProtoBufInheritSupport.h"
#include "config/RecordTypeRegistry.h"
#include "config/RecordXmlForm.h"
#include "platform/engine/Debug.h"

namespace zt {

std::string DevLayoutReader::GroupName(const std::optional<std::string>& group) {
    std::string name = group.value_or("");
    const std::string prefix = ConfigPathUtility::GroupPrefix;
    // "group:items" becomes "items"; a name without the prefix stays as it is, and an absent one
    // becomes empty.
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
    return name;
}

std::unique_ptr<ConfRecord> FileDataInfo::Get(const RecordClass& requested) const {
    const RecordClass* stored = group_->GetType(typeIndex_);
    // Without a class registered under the type index, the requested class decides how the file is
    // read.
    const RecordClass* type = stored ? stored : &requested;
    // Tested before the file is loaded, so asking for an unrelated class costs no parsing and logs
    // nothing.
    if (!type->IsA(requested)) return nullptr;
    DevXmlDocument document;
    std::string error;
    std::optional<std::string> bytes;
    if (document.Load(path_))
        bytes = RecordXmlForm::EncodeRow(document.root(), type->name, error);
    else
        error = document.error();
    if (!bytes) {
        engine::Debug::LogError("FileDataInfo: object file " + path_ + " could not be read: " + error);
        return nullptr;
    }
    if (!type->create) return nullptr;
    auto record = type->create();
    try {
        // Merging can throw on bytes that do not decode; that is logged and answered with null,
        // like a file that does not load.
        record->MergeFromBytes(*bytes);
    } catch (const std::exception& e) {
        engine::Debug::LogError("FileDataInfo: object file " + path_ + " could not be read: " + e.what());
        return nullptr;
    }
    return record;
}

// Builds a new record on each call and leaves the stored bytes alone. Exceptions from the merge
// pass to the caller; XmlDataPattern::Read relies on that to detect a bad row.
std::unique_ptr<ConfRecord> SheetRow::Decode() const {
    if (!type || !type->create) return nullptr;
    auto record = type->create();
    record->MergeFromBytes(bytes);
    return record;
}

// Settles everything Read depends on: a class that can create records, its key kind and its XML
// schema. Read can therefore use the decoded record without a null check.
XmlDataPattern::XmlDataPattern(const std::string& typeName) : typeName_(typeName) {
    type_ = RecordTypeRegistry::Instance().Find(typeName);
    if (!type_ || !type_->create) throw std::invalid_argument("no row class named \"" + typeName + "\"");
    if (type_->IsA(PBSEntitySheet::StaticClass()))
        isStrKey_ = true;
    else if (!type_->IsA(PBIEntitySheet::StaticClass()))
        throw std::invalid_argument("\"" + typeName + "\" is not a sheet row class");
    if (!RecordXmlForm::FindSchema(typeName)) throw std::invalid_argument("no XML form for \"" + typeName + "\"");
    // Reached only when all checks have passed, so a rejected name is not added.
    ProtoBufInheritSupport::AddType(type_);
}

std::optional<SheetRow> XmlDataPattern::Read(const DevXmlElement& element, std::int32_t& id, std::string& key,
                                             std::string& error) const {
    auto bytes = RecordXmlForm::EncodeRow(element, typeName_, error);
    if (!bytes) return std::nullopt;
    SheetRow row{type_, std::move(*bytes)};
    try {
        // Decoded once just to get the key, which also proves that the bytes can be read before
        // the row is stored. Only the output matching the key kind is written; the other keeps its
        // value.
        auto record = row.Decode();
        if (isStrKey_)
            key = static_cast<const PBSEntitySheet&>(*record).id();
        else
            id = static_cast<const PBIEntitySheet&>(*record).id();
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    return row;
}

XmlIdReader::XmlIdReader(std::string path, std::shared_ptr<const XmlDataPattern> pattern)
    : path_(std::move(path)), pattern_(std::move(pattern)) {
    if (!pattern_) throw std::invalid_argument("no row pattern");
    // Checked now, opened on the first row: a large layout registers many more
    // sheet files than a process may keep open at once.
    std::FILE* probe = std::fopen(path_.c_str(), "rb");
    if (!probe) throw std::runtime_error(path_ + ": cannot be opened");
    std::fclose(probe);
}

void XmlIdReader::LogBroken(const std::string& node, int line, int column, const std::string& error) const {
    engine::Debug::LogError("XmlIdReader: " + path_ + ": row <" + node + "> of " + pattern_->typeName() + " at line " +
                            std::to_string(line) + ", column " + std::to_string(column) + " is broken (" + error +
                            "); the rest of the file is dropped");
}

// Steps to the next element below the root and turns it into current_. One bad row ends the file,
// but rows returned before it remain with the caller.
bool XmlIdReader::MoveNext() {
    if (!started_) {
        // Set before the attempt, so a file that fails to open is logged once and not tried again.
        started_ = true;
        if (!reader_.OpenFile(path_)) {
            LogBroken("", 0, 0, reader_.error());
            return false;
        }
    }
    if (!reader_.isOpen()) return false;
    DevXmlReader::Node node;
    while (reader_.Read(node)) {
        // The root sits at depth 0 and is only a wrapper; text and other node kinds between rows
        // are passed over too.
        if (node.kind != DevXmlReader::Kind::Element || node.depth < 1) continue;
        DevXmlElement element;
        std::string error;
        std::optional<SheetRow> row;
        if (!ReadDevXmlElement(reader_, node, element))
            error = "line " + std::to_string(reader_.errorLine()) + ", column " + std::to_string(reader_.errorColumn()) +
                    ": " + reader_.message();
        else
            row = pattern_->Read(element, currentId_, currentKey_, error);
        if (!row) {
            LogBroken(node.name, node.line, node.column, error);
            Close();
            return false;
        }
        current_ = std::move(*row);
        return true;
    }
    // Read returns false both at the end and on a parse error; only the latter is logged.
    if (reader_.failed())
        LogBroken("", reader_.errorLine(), reader_.errorColumn(), reader_.error());
    Close();
    return false;
}

std::pair<std::int32_t, const SheetRow*> XmlIdReader::CurrentIdItem() const {
    if (pattern_->isStrKey()) throw std::logic_error("rows of " + pattern_->typeName() + " are keyed by strings");
    return {currentId_, current_.type ? &current_ : nullptr};
}

std::pair<std::string, const SheetRow*> XmlIdReader::CurrentKeyItem() const {
    if (!pattern_->isStrKey()) throw std::logic_error("rows of " + pattern_->typeName() + " are keyed by ids");
    return {currentKey_, current_.type ? &current_ : nullptr};
}

void XmlIdReader::Close() {
    // Without this, MoveNext after a Close that came before the first row would open the file
    // after all.
    started_ = true;
    reader_.Close();
    currentKey_.clear();
}

// Keeps a lone row in first_, so the usual vector is needed only for duplicates. Adding A leaves
// list_ empty; adding B makes it {A, B}, and from then on list_ alone answers Count and the index
// operator.
void SheetItemValues::Add(std::optional<SheetRow> row) {
    if (!row) return;
    if (!first_) {
        first_ = std::move(row);
        return;
    }
    if (list_.empty()) list_.push_back(*first_);
    list_.push_back(std::move(*row));
}

const SheetRow* SheetItemValues::operator[](int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    // With an empty list_ the range check above lets only index 0 through, and only if first_ is
    // set.
    return list_.empty() ? &*first_ : &list_[static_cast<std::size_t>(index)];
}

// Pairs paths with type names by position and ignores any surplus in the longer list. Patterns are
// kept in the caller's map, so files of one row class share a single pattern.
SheetDatas::SheetDatas(const std::vector<std::string>& paths, const std::vector<std::string>& typeNames,
                       Patterns& patterns) {
    bool decided = false;
    for (std::size_t i = 0; i < paths.size() && i < typeNames.size(); ++i) {
        try {
            auto& pattern = patterns[typeNames[i]];
            if (!pattern) {
                try {
                    pattern = std::make_shared<XmlDataPattern>(typeNames[i]);
                } catch (...) {
                    // The look-up above has already inserted an empty entry for this name; it is
                    // removed when no pattern can be built.
                    patterns.erase(typeNames[i]);
                    throw;
                }
            }
            auto reader = std::make_unique<XmlIdReader>(paths[i], pattern);
            // Decided only once a reader exists, so a file that is missing or has an unknown class
            // does not fix the sheet's key kind.
            if (!decided) {
                isStrKey_ = pattern->isStrKey();
                decided = true;
            } else if (pattern->isStrKey() != isStrKey_) {
                std::string all;
                for (const auto& p : paths) all += (all.empty() ? "" : ", ") + p;
                throw std::invalid_argument(paths[i] + " has the other key kind than the sheet's files " + all);
            }
            (isStrKey_ ? keyReaders_ : idReaders_).push_back(std::move(reader));
        } catch (const std::exception&) {
            // The file is left out; the others still make the sheet.
        }
    }
}

// Drains the readers in the order of their files, so rows sharing an id keep file order, then row
// order. Clearing the readers makes later calls return at once, which leaves idRows_ and ids_
// unchanged from then on.
void SheetDatas::ReadAllIdItems() const {
    if (idReaders_.empty()) return;
    for (auto& reader : idReaders_)
        while (reader->MoveNext()) idRows_[reader->CurrentIdItem().first].Add(reader->TakeCurrentRow());
    idReaders_.clear();
    ids_.clear();
    // The map iterates in ascending order, so ids_ comes out sorted and holds each id once,
    // however many rows share it.
    for (const auto& [id, values] : idRows_) ids_.push_back(id);
}

void SheetDatas::ReadAllKeyItems() const {
    if (keyReaders_.empty()) return;
    for (auto& reader : keyReaders_)
        while (reader->MoveNext()) keyRows_[reader->CurrentKeyItem().first].Add(reader->TakeCurrentRow());
    keyReaders_.clear();
    keys_.clear();
    // std::string compares its characters as unsigned bytes, which gives the ordinal key order.
    for (const auto& [key, values] : keyRows_) keys_.push_back(key);
}

// Filters one key's rows by class, keeping their order. Null stands for a key that was not found
// and gives an empty result; firstOnly stops after the first match, so later rows are not decoded.
ISheetInfo::Rows SheetDatas::Matching(const SheetItemValues* values, const RecordClass& type, bool firstOnly) {
    Rows rows;
    if (!values) return rows;
    for (int i = 0; i < values->Count(); ++i) {
        const SheetRow* row = (*values)[i];
        if (!row->type->IsA(type)) continue;  // never decoded
        rows.push_back(row->Decode());
        if (firstOnly) break;
    }
    return rows;
}

void SheetDatas::Test_ReadAllItems() {
    // Emptied first, so a repeated call replaces the earlier records instead of doubling them.
    loaded_.clear();
    auto keep = [this](const SheetItemValues& values) {
        for (int i = 0; i < values.Count(); ++i) loaded_.push_back(values[i]->Decode());
    };
    if (isStrKey_) {
        ReadAllKeyItems();
        for (const auto& [key, values] : keyRows_) keep(values);
    } else {
        ReadAllIdItems();
        for (const auto& [id, values] : idRows_) keep(values);
    }
}

ISheetInfo::Rows SheetDatas::GetSheetItems(std::int32_t id, const RecordClass& type) {
    // An id asked of a string-keyed sheet gives an empty result without reading any file.
    if (isStrKey_) return {};
    ReadAllIdItems();
    auto it = idRows_.find(id);
    return Matching(it == idRows_.end() ? nullptr : &it->second, type, false);
}

ISheetInfo::Rows SheetDatas::GetSheetItems(const std::string& key, const RecordClass& type) {
    if (!isStrKey_) return {};
    ReadAllKeyItems();
    auto it = keyRows_.find(key);
    return Matching(it == keyRows_.end() ? nullptr : &it->second, type, false);
}

std::unique_ptr<ConfRecord> SheetDatas::GetSheetItem(std::int32_t id, const RecordClass& type) {
    if (isStrKey_) return nullptr;
    ReadAllIdItems();
    auto it = idRows_.find(id);
    // A row of another class does not end the search: if an id holds an unrelated row followed by
    // a fitting one, the second is returned.
    auto rows = Matching(it == idRows_.end() ? nullptr : &it->second, type, true);
    return rows.empty() ? nullptr : std::move(rows.front());
}

std::unique_ptr<ConfRecord> SheetDatas::GetSheetItem(const std::string& key, const RecordClass& type) {
    if (!isStrKey_) return nullptr;
    ReadAllKeyItems();
    auto it = keyRows_.find(key);
    auto rows = Matching(it == keyRows_.end() ? nullptr : &it->second, type, true);
    return rows.empty() ? nullptr : std::move(rows.front());
}

const std::vector<std::int32_t>& SheetDatas::GetItemIds() const {
    // The result is a reference, so the wrong key kind needs an empty list that outlives the call.
    static const std::vector<std::int32_t> none;
    if (isStrKey_) return none;
    ReadAllIdItems();
    return ids_;
}

const std::vector<std::string>& SheetDatas::GetItemKeys() const {
    static const std::vector<std::string> none;
    if (!isStrKey_) return none;
    ReadAllKeyItems();
    return keys_;
}

// Rows already collected stay available. If no look-up came before, the emptied reader lists make
// later ones find nothing.
void SheetDatas::Close() {
    for (auto& reader : idReaders_) reader->Close();
    for (auto& reader : keyReaders_) reader->Close();
    idReaders_.clear();
    keyReaders_.clear();
}

}  // namespace zt
