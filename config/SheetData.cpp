/*
 * Finds the rows of one sheet by binary search over its keys and has the group decode them at
 * their stored offsets. Keys and offsets are parallel lists in entry order, while searches return
 * positions in search order, so a position must go through EntryAt before it indexes either list.
 * The constructors settle that order once, and the integer and text variants share the same
 * search, widening and reading code.
 */
#include "config/SheetData.h"

#include <algorithm>
#include <numeric>

namespace zt {

namespace {

// Keys compare by code unit (bytes of UTF-8 order as code points do).
template <class Key, class Value>
long Search(const std::vector<Key>& keys, const Value& value, const auto& entryAt) {
    // The range is half-open and the search stops at the first equal key it probes. For 5 in {3,
    // 5, 5, 5, 9} that is position 2, the middle of the run, not its start.
    std::size_t lo = 0, hi = keys.size();
    while (lo < hi) {
        std::size_t mid = lo + (hi - lo) / 2;
        const Key& entry = keys[entryAt(mid)];
        if (entry == value) return static_cast<long>(mid);
        if (value < entry)
            hi = mid;
        else
            lo = mid + 1;
    }
    return -1;
}

template <class Key, class Value>
bool Widen(const std::vector<Key>& keys, const Value& value, long hit, long& first, long& last, const auto& entryAt) {
    // Both bounds are set before the miss is reported, since callers pass them in uninitialised. A
    // hit at position 2 in {3, 5, 5, 5, 9} widens to 1 and 3.
    first = last = -1;
    if (hit < 0) return false;
    first = last = hit;
    while (first > 0 && keys[entryAt(first - 1)] == value) --first;
    while (last + 1 < static_cast<long>(keys.size()) && keys[entryAt(last + 1)] == value) ++last;
    return true;
}

// The getters return references, so the empty lists for the key kind a sheet lacks need to live as
// long as the program.
const std::vector<std::int32_t> NoIds;
const std::vector<std::string> NoKeys;

}  // namespace

template <class Key>
void ISheetInfo::BuildSearchOrder(const std::vector<Key>& keys) {
    // An empty order_ means that search order equals entry order; EntryAt and isStoredSorted both
    // rely on this.
    if (std::is_sorted(keys.begin(), keys.end())) return;
    order_.resize(keys.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    // Keys {7, 3, 7, 5} give the order {1, 3, 0, 2}: the keys stay where they are, and the two
    // rows of 7 keep their sequence.
    std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
}

// Both bounds are inclusive. Rows that decode to null are left out, so the result can be shorter
// than the run.
ISheetInfo::Rows ISheetInfo::ReadRun(GroupMetaInfo* group, const std::vector<std::int32_t>& offsets, long first,
                                     long last, const RecordClass& type) {
    Rows rows;
    for (long p = first; p <= last && p >= 0; ++p) {
        auto row = group->DecodeRow(offsets[EntryAt(static_cast<std::size_t>(p))], type);
        if (row) rows.push_back(std::move(row));
    }
    return rows;
}

void ISheetInfo::ReadAll(GroupMetaInfo* group, const std::vector<std::int32_t>& offsets) {
    // Clearing first makes a repeated call replace the rows instead of doubling them, and leaves
    // none when the group has no stream.
    loaded_.clear();
    ConfigStream* stream = group->get_UsedStream();
    if (!stream) return;
    for (std::int32_t offset : offsets) {
        // Rows are read in entry order, without EntryAt. Each starts with a 16-bit index into the
        // group's type table, and the same reader then goes on to the record body.
        DatabaseStreamReader reader(*stream);
        reader.Seek(offset);
        std::uint16_t index = reader.ReadUShort();
        const RecordClass* type = group->GetType(index);
        if (!type)
            throw ConfigFormatException("Row at offset " + std::to_string(offset) + " has type \"" +
                                        group->typeNames()[index] + "\", which names no record class");
        auto row = group->DoDeserialize(reader, *type);
        if (row) loaded_.push_back(std::move(row));
    }
}

IdSheetData::IdSheetData(GroupMetaInfo* group, std::vector<std::int32_t> ids, std::vector<std::int32_t> offsets)
    : group_(group), ids_(std::move(ids)), offsets_(std::move(offsets)) {
    // The member is sorted, not the parameter, which has already been moved from.
    BuildSearchOrder(ids_);
}

long IdSheetData::GetFirstItemIndex(std::int32_t id) const {
    return Search(ids_, id, [this](std::size_t p) { return EntryAt(p); });
}

bool IdSheetData::GetItemIndex(std::int32_t id, long& first, long& last) const {
    auto at = [this](std::size_t p) { return EntryAt(p); };
    return Widen(ids_, id, Search(ids_, id, at), first, last, at);
}

ISheetInfo::Rows IdSheetData::GetSheetItems(std::int32_t id, const RecordClass& type) {
    long first, last;
    if (!GetItemIndex(id, first, last)) return {};
    return ReadRun(group_, offsets_, first, last, type);
}

// Only the row at the hit is decoded. With ids {5, 5, 5} that is the second one, and its
// neighbours are not tried if it yields null.
std::unique_ptr<ConfRecord> IdSheetData::GetSheetItem(std::int32_t id, const RecordClass& type) {
    long hit = GetFirstItemIndex(id);
    if (hit < 0) return nullptr;
    return group_->DecodeRow(offsets_[EntryAt(static_cast<std::size_t>(hit))], type);
}

const std::vector<std::string>& IdSheetData::GetItemKeys() const { return NoKeys; }

KeySheetData::KeySheetData(GroupMetaInfo* group, std::vector<std::string> keys, std::vector<std::int32_t> offsets)
    : group_(group), keys_(std::move(keys)), offsets_(std::move(offsets)) {
    // Text keys sort as text, so "10" comes before "9", and a sheet stored in numeric order is
    // searched through a permutation.
    BuildSearchOrder(keys_);
}

long KeySheetData::GetFirstItemIndex(const std::string& key) const {
    return Search(keys_, key, [this](std::size_t p) { return EntryAt(p); });
}

bool KeySheetData::GetItemIndex(const std::string& key, long& first, long& last) const {
    auto at = [this](std::size_t p) { return EntryAt(p); };
    return Widen(keys_, key, Search(keys_, key, at), first, last, at);
}

ISheetInfo::Rows KeySheetData::GetSheetItems(const std::string& key, const RecordClass& type) {
    long first, last;
    if (!GetItemIndex(key, first, last)) return {};
    return ReadRun(group_, offsets_, first, last, type);
}

std::unique_ptr<ConfRecord> KeySheetData::GetSheetItem(const std::string& key, const RecordClass& type) {
    long hit = GetFirstItemIndex(key);
    if (hit < 0) return nullptr;
    return group_->DecodeRow(offsets_[EntryAt(static_cast<std::size_t>(hit))], type);
}

const std::vector<std::int32_t>& KeySheetData::GetItemIds() const { return NoIds; }

}  // namespace zt
