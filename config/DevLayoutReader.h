#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/ConfigPathUtility.h"
#include "config/DevXmlDocument.h"
#include "config/GroupMetaInfo.h"
#include "config/SheetData.h"

namespace zt {

// Readers of the development layout, where every configuration object and
// every sheet is a loose XML file. They register with the same databases as
// the containers and answer the same look-ups; files are read when asked for.
class DevLayoutReader {
public:
    // `group` without the group-name prefix.
    static std::string GroupName(const std::optional<std::string>& group);
    // Sheet file type names are used as registry names unchanged.
    static std::string SheetTypeName(const std::string& typeName) { return typeName; }
};

// The group settings of a development settings provider. No provider is
// linked into this program, so there are never any.
class GroupSettings {
public:
    static std::optional<std::vector<XmlGroupSettings>> ReadXmlGroupSettings() { return std::nullopt; }
    static std::optional<std::vector<XmlSheetGroupSettings>> ReadXmlSheetGroupSettings() { return std::nullopt; }
};

// A configuration object in a file of its own, read anew on every Get.
class FileDataInfo : public IDataInfo {
public:
    FileDataInfo(std::string path, GroupMetaInfo* group, std::uint16_t typeIndex)
        : path_(std::move(path)), group_(group), typeIndex_(typeIndex) {}

    bool IsUsingStream() const override { return false; }
    // Null for an unrelated class (the file is then not read) and for a file
    // that does not read, which is logged with its position.
    std::unique_ptr<ConfRecord> Get(const RecordClass& requested) const override;
    template <class T>
    std::unique_ptr<T> Get() const {
        return RecordCast<T>(Get(T::StaticClass()));
    }
    const std::string& path() const { return path_; }
    std::uint16_t typeIndex() const { return typeIndex_; }

private:
    std::string path_;
    GroupMetaInfo* group_;
    std::uint16_t typeIndex_;
};

// A stored sheet row: its class and its flat message, decoded on request.
struct SheetRow {
    const RecordClass* type = nullptr;
    std::string bytes;

    std::unique_ptr<ConfRecord> Decode() const;
};

// How the rows of one row class are read; shared by the files of that class.
class XmlDataPattern {
public:
    // Throws std::invalid_argument for a name that names no sheet row class.
    explicit XmlDataPattern(const std::string& typeName);

    const std::string& typeName() const { return typeName_; }
    const RecordClass& type() const { return *type_; }
    // The key member (the field with tag 1, `id`) is a string.
    bool isStrKey() const { return isStrKey_; }
    // The row and its key; nothing with error set when the element does not fit.
    std::optional<SheetRow> Read(const DevXmlElement& element, std::int32_t& id, std::string& key, std::string& error) const;

private:
    std::string typeName_;
    const RecordClass* type_ = nullptr;
    bool isStrKey_ = false;
};

// The rows of one file, read one at a time.
class XmlIdReader {
public:
    // Throws std::runtime_error when the file cannot be opened; the file is
    // opened again and kept open from the first row to the end.
    XmlIdReader(std::string path, std::shared_ptr<const XmlDataPattern> pattern);
    ~XmlIdReader() { Close(); }

    // Reads the next row below the root. False at the end of the file and
    // after a broken row, which is logged with its position; the rest of the
    // file is then not read.
    bool MoveNext();
    // The row read last with its key; throws std::logic_error for the key
    // kind the pattern does not have.
    std::pair<std::int32_t, const SheetRow*> CurrentIdItem() const;
    std::pair<std::string, const SheetRow*> CurrentKeyItem() const;
    SheetRow TakeCurrentRow() { return std::move(current_); }
    void Close();

    const std::string& path() const { return path_; }
    const XmlDataPattern& pattern() const { return *pattern_; }

private:
    void LogBroken(const std::string& node, int line, int column, const std::string& error) const;

    std::string path_;
    std::shared_ptr<const XmlDataPattern> pattern_;
    DevXmlReader reader_;
    bool started_ = false;  // the file was opened (or closed) once
    std::int32_t currentId_ = 0;
    std::string currentKey_;
    SheetRow current_;
};

// The rows of one id or key, in order of addition.
class SheetItemValues {
public:
    void Add(std::optional<SheetRow> row);
    int Count() const { return list_.empty() ? (first_ ? 1 : 0) : static_cast<int>(list_.size()); }
    // Nothing outside 0 .. Count() - 1.
    const SheetRow* operator[](int index) const;

private:
    std::optional<SheetRow> first_;
    std::vector<SheetRow> list_;  // every row once there are two or more
};

// A sheet of the development layout: a list of files of rows, read whole on
// the first look-up of its kind. Keys sort as the container key sheets
// compare them (ordinal, by UTF-8 bytes), so both layouts answer alike.
class SheetDatas : public ISheetInfo {
public:
    using Patterns = std::unordered_map<std::string, std::shared_ptr<const XmlDataPattern>>;

    // A file whose row class is unknown, that does not open, or whose key
    // kind differs from the first file's is left out.
    SheetDatas(const std::vector<std::string>& paths, const std::vector<std::string>& typeNames, Patterns& patterns);

    bool IsUsingStream() const override { return false; }
    bool isStrKey() const { return isStrKey_; }
    // Decodes every row of the sheet's kind into loadedItems().
    void Test_ReadAllItems() override;
    Rows GetSheetItems(std::int32_t id, const RecordClass& type) override;
    Rows GetSheetItems(const std::string& key, const RecordClass& type) override;
    // The first row of the id or key that is `type`.
    std::unique_ptr<ConfRecord> GetSheetItem(std::int32_t id, const RecordClass& type) override;
    std::unique_ptr<ConfRecord> GetSheetItem(const std::string& key, const RecordClass& type) override;
    const std::vector<std::int32_t>& GetItemIds() const override;
    const std::vector<std::string>& GetItemKeys() const override;
    using ISheetInfo::GetSheetItem;
    using ISheetInfo::GetSheetItems;

    // Closes the readers not yet read.
    void Close();
    std::size_t pendingReaders() const { return idReaders_.size() + keyReaders_.size(); }

private:
    void ReadAllIdItems() const;
    void ReadAllKeyItems() const;
    static Rows Matching(const SheetItemValues* values, const RecordClass& type, bool firstOnly);

    bool isStrKey_ = false;
    mutable std::vector<std::unique_ptr<XmlIdReader>> idReaders_;
    mutable std::vector<std::unique_ptr<XmlIdReader>> keyReaders_;
    mutable std::map<std::int32_t, SheetItemValues> idRows_;
    mutable std::map<std::string, SheetItemValues> keyRows_;
    mutable std::vector<std::int32_t> ids_;
    mutable std::vector<std::string> keys_;
};

}  // namespace zt
