/*
 * Serves configuration objects by name and sheet rows by id or key, reading each from its database
 * on first use and keeping the result. Id lookups go through a flat hash index first and fall back
 * to the full row lists when the first row has another class. The caches own what they return, so
 * callers get plain pointers that they must not delete.
 */
#include "config/ConfigCaches.h"

#include <bit>

#include "config/SheetDatabase.h"
#include "config/XmlDatabase.h"

namespace zt {

namespace {

template <class Row>
const Row* FirstOf(const std::vector<std::unique_ptr<Row>>& rows, const RecordClass& type) {
    // Order decides: with several matching rows the earliest wins.
    for (const auto& row : rows)
        if (row->IsA(type)) return row.get();
    return nullptr;
}

}  // namespace

const PBEntityXml* ConfigObjectCache::Get(const std::string& name, const RecordClass& type) {
    auto it = objects_.find(name);
    if (it == objects_.end()) {
        std::unique_ptr<PBEntityXml> object = XmlDatabase::get_Instance()->Get<PBEntityXml>(name);
        // Nothing is stored on a miss, so the next call asks the database again.
        if (!object) return nullptr;
        object->set_name(name);
        it = objects_.emplace(name, std::move(object)).first;
    }
    // An object of another type stays cached, and a later call with a fitting type finds it.
    return it->second->IsA(type) ? it->second.get() : nullptr;
}

std::size_t ConfigRowCache::SlotOf(std::int32_t id) const {
    // Fibonacci hashing: neighbouring ids spread over the table.
    return static_cast<std::size_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) *
                                     0x9E3779B97F4A7C15ull) >> indexShift_);
}

// Probing ends because at least half of the slots stay unused. The empty check also keeps SlotOf
// from running with its initial shift of 64, which is undefined for a 64-bit value.
const ConfigRowCache::IdSlot* ConfigRowCache::FindSlot(std::int32_t id) const {
    if (idIndex_.empty()) return nullptr;
    const std::size_t mask = idIndex_.size() - 1;
    for (std::size_t i = SlotOf(id);; i = (i + 1) & mask) {
        const IdSlot& slot = idIndex_[i];
        if (!slot.used) return nullptr;
        if (slot.id == id) return &slot;
    }
}

void ConfigRowCache::AddSlot(std::int32_t id, const PBIEntitySheet* firstRow) {
    // Grows before the table would pass half full: with 64 slots the 32nd id fits (64 > 64 is
    // false), and the 33rd doubles the size to 128.
    if ((usedSlots_ + 1) * 2 > idIndex_.size()) {
        std::vector<IdSlot> old = std::move(idIndex_);
        const std::size_t size = old.empty() ? 64 : old.size() * 2;
        idIndex_.assign(size, IdSlot{});
        // Keeps just the top bits as the slot number: size 64 has 6 trailing zeros, so the shift
        // is 58 and slots run from 0 to 63.
        indexShift_ = 64u - static_cast<unsigned>(std::countr_zero(size));
        usedSlots_ = 0;
        // Slots depend on the shift, so old entries are placed anew instead of copied.
        for (const IdSlot& slot : old)
            if (slot.used) AddSlot(slot.id, slot.firstRow);
    }
    const std::size_t mask = idIndex_.size() - 1;
    std::size_t i = SlotOf(id);
    while (idIndex_[i].used) i = (i + 1) & mask;
    idIndex_[i] = IdSlot{id, true, &firstRow->GetClass(), firstRow};
    ++usedSlots_;
}

const PBIEntitySheet* ConfigRowCache::Get(std::int32_t id, const std::string& sheetName, const RecordClass& type) {
    if (const IdSlot* slot = FindSlot(id)) {
        if (slot->firstClass == &type) return slot->firstRow;
        // The find cannot miss, since a slot is added only after its id is in ids_.
        if (const PBIEntitySheet* row = FirstOf(ids_.find(id)->second, type)) return row;
        auto other = otherSheets_.find({sheetName, id});
        if (other == otherSheets_.end())
            other = otherSheets_
                        .emplace(std::make_pair(sheetName, id),
                                 SheetDatabase::get_Instance()->GetSheetItems<PBIEntitySheet>(sheetName, id))
                        .first;
        return FirstOf(other->second, type);
    }
    auto rows = SheetDatabase::get_Instance()->GetSheetItems<PBIEntitySheet>(sheetName, id);
    if (rows.empty()) return nullptr;
    const IdRows& kept = ids_.emplace(id, std::move(rows)).first->second;
    AddSlot(id, kept.front().get());
    return FirstOf(kept, type);
}

const PBSEntitySheet* ConfigRowCache::Get(const std::string& key, const std::string& sheetName, const RecordClass& type) {
    auto it = keys_.find(key);
    // The sheet name matters only while the key is uncached; afterwards the kept rows answer.
    if (it == keys_.end()) {
        auto rows = SheetDatabase::get_Instance()->GetSheetItems<PBSEntitySheet>(sheetName, key);
        if (rows.empty()) return nullptr;
        it = keys_.emplace(key, std::move(rows)).first;
    }
    return FirstOf(it->second, type);
}

}  // namespace zt
