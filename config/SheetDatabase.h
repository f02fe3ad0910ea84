#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/ConfigPathUtility.h"
#include "config/GroupMetaInfo.h"
#include "config/SheetData.h"
#include "core/SingletonBase.h"

namespace zt {

// Index of every registered sheet container: one key index per sheet name.
class SheetDatabase : public SingletonBase<SheetDatabase> {
public:
    static SheetDatabase* get_Instance() { return GetInstance(); }

    void Reset();
    GroupMetaInfo* FindGroup(const std::string& name) const;
    std::unique_ptr<GroupMetaInfo> RemoveGroup(const std::string& name);
    // Indexes a sheet container and keeps its stream; the group name, or
    // nothing when a group of that name is already registered (the stream is
    // then closed). A malformed container throws ConfigFormatException (or
    // IndexOutOfRangeException) and registers nothing.
    std::optional<std::string> AddToDatabaseFromStream(std::unique_ptr<ConfigStream> stream);
    // Registers a sheet group of the development layout: each sheet a list
    // of XML files of rows, read on the sheet's first look-up. The group
    // name, or nothing for absent settings or a group already registered.
    std::optional<std::string> AddToDatabaseFromDisk(const XmlSheetGroupSettings* settings);
    // Unregisters the group's sheets and hands its stream back to be closed.
    std::unique_ptr<ConfigStream> RemoveFromDatabase(const std::string& groupName);

    void GetAllSheets(std::vector<std::string>* list) const;
    std::vector<std::int32_t> GetSheetItemIds(const std::string& sheet) const;
    std::vector<std::string> GetSheetItemKeys(const std::string& sheet) const;
    ISheetInfo* FindSheet(const std::string& sheet) const;

    ISheetInfo::Rows GetSheetItems(const std::string& sheet, std::int32_t id, const RecordClass& type) const;
    ISheetInfo::Rows GetSheetItems(const std::string& sheet, const std::string& key, const RecordClass& type) const;
    template <class T>
    std::vector<std::unique_ptr<T>> GetSheetItems(const std::string& sheet, const auto& idOrKey) const {
        ISheetInfo* info = FindSheet(sheet);
        if (!info) return {};
        return info->GetSheetItems<T>(idOrKey);
    }
    template <class T>
    std::unique_ptr<T> GetSheetItem(const std::string& sheet, const auto& idOrKey) const {
        ISheetInfo* info = FindSheet(sheet);
        if (!info) return nullptr;
        return info->GetSheetItem<T>(idOrKey);
    }

    void Test_LoadAllData();

private:
    struct SheetEntry {
        std::unique_ptr<ISheetInfo> info;
        std::uint64_t sequence;
    };
    GroupMetaList groups_;
    std::unordered_map<std::string, SheetEntry> sheets_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace zt
