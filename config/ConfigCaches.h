#pragma once

#include <cstdint>
#include <map>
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
// an id is asked in decides its rows for every later request of a type those
// rows hold. A type they do not hold is looked for in the sheet asked (read
// once per sheet and id), so ids that two sheets share stay readable in both.
class ConfigRowCache {
public:
    // The first row that is a `type`. A failure while the rows are read
    // reaches the caller and caches nothing.
    const PBIEntitySheet* Get(std::int32_t id, const std::string& sheetName, const RecordClass& type);
    const PBSEntitySheet* Get(const std::string& key, const std::string& sheetName, const RecordClass& type);
    std::size_t idCount() const { return ids_.size(); }
    std::size_t keyCount() const { return keys_.size(); }

private:
    using IdRows = std::vector<std::unique_ptr<PBIEntitySheet>>;
    // One slot of the flat id index: the id's first row and its class, so a
    // hit of the common case (the first row is the class asked for) reads one
    // slot and no row.
    struct IdSlot {
        std::int32_t id = 0;
        bool used = false;
        const RecordClass* firstClass = nullptr;
        const PBIEntitySheet* firstRow = nullptr;
    };
    const IdSlot* FindSlot(std::int32_t id) const;
    void AddSlot(std::int32_t id, const PBIEntitySheet* firstRow);
    std::size_t SlotOf(std::int32_t id) const;

    // The rows themselves (map nodes and rows never move once added).
    std::unordered_map<std::int32_t, IdRows> ids_;
    std::vector<IdSlot> idIndex_;  // open addressing, power-of-two size, at most half full
    std::size_t usedSlots_ = 0;
    unsigned indexShift_ = 64;
    std::unordered_map<std::string, std::vector<std::unique_ptr<PBSEntitySheet>>> keys_;
    // Rows of an id read from a sheet other than the one its cached rows came from.
    std::map<std::pair<std::string, std::int32_t>, IdRows> otherSheets_;
};

}  // namespace zt
