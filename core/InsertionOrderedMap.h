#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

namespace zt {

// A hash map that walks its entries in the order they were first added, as
// the managed runtime's dictionaries do. Values keep their address while the map
// only grows (a deque holds them); Erase is linear.
template <class TKey, class TValue>
class InsertionOrderedMap {
public:
    using Entry = std::pair<TKey, TValue>;

    TValue* Find(const TKey& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const TValue* Find(const TKey& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const TKey& key) const { return index_.count(key) != 0; }

    // The value of `key`, added at the end (from `value`) when missing.
    TValue& GetOrAdd(const TKey& key, TValue value = TValue{}) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, std::move(value));
        return entries_[it->second].second;
    }
    // Replaces the value of a present key in place; appends a new one.
    TValue& Set(const TKey& key, TValue value) {
        TValue& slot = GetOrAdd(key);
        slot = std::move(value);
        return slot;
    }
    bool Erase(const TKey& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t at = it->second;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        index_.erase(it);
        for (auto& [k, i] : index_)
            if (i > at) --i;
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::deque<Entry> entries_;
    std::unordered_map<TKey, std::size_t> index_;
};

}  // namespace zt
