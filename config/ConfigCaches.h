#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/RecordBases.h"

namespace zt {

// What a configuration manager keeps of the object database: each object
// decoded once by name and kept for the whole run.
class ConfigObjectCache {
public:
    // The object of that name when it is a `type`; a missing one is asked
    // for again next time.
    const PBEntityXml* Get(const std::string& name, const RecordClass& type);
    std::size_t size() const { return objects_.size(); }

private:
    std::unordered_map<std::string, std::unique_ptr<PBEntityXml>> objects_;
};

// What a sheet manager keeps of the sheet database: the rows of an id, or of
// a key, decoded once and kept. Keyed by the id or key alone: the first sheet
// an id is asked in decides its rows for every later request.
class ConfigRowCache {
public:
    // The first row that is a `type`. A failure while the rows are read
    // reaches the caller and caches nothing.
    const PBIEntitySheet* Get(std::int32_t id, const std::string& sheetName, const RecordClass& type);
    const PBSEntitySheet* Get(const std::string& key, const std::string& sheetName, const RecordClass& type);
    std::size_t idCount() const { return ids_.size(); }
    std::size_t keyCount() const { return keys_.size(); }

private:
    std::unordered_map<std::int32_t, std::vector<std::unique_ptr<PBIEntitySheet>>> ids_;
    std::unordered_map<std::string, std::vector<std::unique_ptr<PBSEntitySheet>>> keys_;
};

}  // namespace zt
