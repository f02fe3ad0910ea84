#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/ConfigPathUtility.h"
#include "config/GroupMetaInfo.h"
#include "core/SingletonBase.h"

namespace zt {

// Index of every registered object container: object name -> row locator.
class XmlDatabase : public SingletonBase<XmlDatabase> {
public:
    static XmlDatabase* get_Instance() { return GetInstance(); }

    void Reset();
    GroupMetaInfo* FindGroup(const std::string& name) const;
    std::unique_ptr<GroupMetaInfo> RemoveGroup(const std::string& name);
    // As SheetDatabase::AddToDatabaseFromStream, for an object container.
    std::optional<std::string> AddToDatabaseFromStream(std::unique_ptr<ConfigStream> stream);
    // Registers a group of the development layout, one file per object
    // (named after the file without folder and extension); the files are
    // read on every Get. The group name, or nothing for absent settings or a
    // group already registered.
    std::optional<std::string> AddToDatabaseFromDisk(const XmlGroupSettings* settings);
    std::unique_ptr<ConfigStream> RemoveFromDatabase(const std::string& groupName);

    // Object names in registration order.
    void GetAllXmls(std::vector<std::string>* list) const;
    // Decoded anew on every call; null for an unknown name or an unrelated class.
    std::unique_ptr<ConfRecord> Get(const std::string& name, const RecordClass& type) const;
    template <class T>
    std::unique_ptr<T> Get(const std::string& name) const {
        return RecordCast<T>(Get(name, T::StaticClass()));
    }

    void Test_LoadAllData();
    const std::vector<std::unique_ptr<ConfRecord>>& loadedItems() const { return loaded_; }

private:
    struct Item {
        std::unique_ptr<IDataInfo> info;
        std::uint64_t sequence;
    };
    GroupMetaList groups_;
    std::unordered_map<std::string, Item> items_;
    std::uint64_t nextSequence_ = 0;
    std::vector<std::unique_ptr<ConfRecord>> loaded_;
};

}  // namespace zt
