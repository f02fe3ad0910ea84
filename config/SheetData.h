#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/GroupMetaInfo.h"

namespace zt {

// The key index of one sheet.
class ISheetInfo {
public:
    using Rows = std::vector<std::unique_ptr<ConfRecord>>;
    virtual ~ISheetInfo() = default;

    // Decodes every row in entry order (a check that the whole sheet reads).
    virtual void Test_ReadAllItems() = 0;
    virtual bool IsUsingStream() const { return true; }
    // Rows of the run of `id` / `key` that are `type` or derive from it, in entry order.
    virtual Rows GetSheetItems(std::int32_t id, const RecordClass& type) = 0;
    virtual Rows GetSheetItems(const std::string& key, const RecordClass& type) = 0;
    // The row at the search hit when it is `type`, else null.
    virtual std::unique_ptr<ConfRecord> GetSheetItem(std::int32_t id, const RecordClass& type) = 0;
    virtual std::unique_ptr<ConfRecord> GetSheetItem(const std::string& key, const RecordClass& type) = 0;
    virtual const std::vector<std::int32_t>& GetItemIds() const = 0;
    virtual const std::vector<std::string>& GetItemKeys() const = 0;

    template <class T>
    std::vector<std::unique_ptr<T>> GetSheetItems(const auto& idOrKey) {
        std::vector<std::unique_ptr<T>> out;
        for (auto& row : GetSheetItems(idOrKey, T::StaticClass())) out.push_back(RecordCast<T>(std::move(row)));
        return out;
    }
    template <class T>
    std::unique_ptr<T> GetSheetItem(const auto& idOrKey) {
        return RecordCast<T>(GetSheetItem(idOrKey, T::StaticClass()));
    }

    const Rows& loadedItems() const { return loaded_; }

protected:
    // Entries in search order. The writer sorts them, but with a collation of
    // its own; when the stored order is not ascending under ours, a stable
    // permutation is searched instead so that look-ups stay right and runs
    // keep their entry order.
    template <class Key>
    void BuildSearchOrder(const std::vector<Key>& keys);
    std::size_t EntryAt(std::size_t sortedPosition) const { return order_.empty() ? sortedPosition : order_[sortedPosition]; }
    Rows ReadRun(GroupMetaInfo* group, const std::vector<std::int32_t>& offsets, long first, long last,
                 const RecordClass& type);
    void ReadAll(GroupMetaInfo* group, const std::vector<std::int32_t>& offsets);

    std::vector<std::size_t> order_;
    Rows loaded_;
};

class IdSheetData : public ISheetInfo {
public:
    IdSheetData(GroupMetaInfo* group, std::vector<std::int32_t> ids, std::vector<std::int32_t> offsets);

    // A position (in search order) of some entry with that id, or -1.
    long GetFirstItemIndex(std::int32_t id) const;
    // Inclusive bounds of the run of that id, or false with both -1.
    bool GetItemIndex(std::int32_t id, long& first, long& last) const;
    bool isStoredSorted() const { return order_.empty(); }

    void Test_ReadAllItems() override { ReadAll(group_, offsets_); }
    Rows GetSheetItems(std::int32_t id, const RecordClass& type) override;
    Rows GetSheetItems(const std::string&, const RecordClass&) override { return {}; }
    std::unique_ptr<ConfRecord> GetSheetItem(std::int32_t id, const RecordClass& type) override;
    std::unique_ptr<ConfRecord> GetSheetItem(const std::string&, const RecordClass&) override { return nullptr; }
    const std::vector<std::int32_t>& GetItemIds() const override { return ids_; }
    const std::vector<std::string>& GetItemKeys() const override;
    using ISheetInfo::GetSheetItem;
    using ISheetInfo::GetSheetItems;

private:
    GroupMetaInfo* group_;
    std::vector<std::int32_t> ids_;
    std::vector<std::int32_t> offsets_;
};

class KeySheetData : public ISheetInfo {
public:
    KeySheetData(GroupMetaInfo* group, std::vector<std::string> keys, std::vector<std::int32_t> offsets);

    long GetFirstItemIndex(const std::string& key) const;
    bool GetItemIndex(const std::string& key, long& first, long& last) const;
    bool isStoredSorted() const { return order_.empty(); }
    std::int32_t count() const { return static_cast<std::int32_t>(keys_.size()); }

    void Test_ReadAllItems() override { ReadAll(group_, offsets_); }
    Rows GetSheetItems(std::int32_t, const RecordClass&) override { return {}; }
    Rows GetSheetItems(const std::string& key, const RecordClass& type) override;
    std::unique_ptr<ConfRecord> GetSheetItem(std::int32_t, const RecordClass&) override { return nullptr; }
    std::unique_ptr<ConfRecord> GetSheetItem(const std::string& key, const RecordClass& type) override;
    const std::vector<std::int32_t>& GetItemIds() const override;
    const std::vector<std::string>& GetItemKeys() const override { return keys_; }
    using ISheetInfo::GetSheetItem;
    using ISheetInfo::GetSheetItems;

private:
    GroupMetaInfo* group_;
    std::vector<std::string> keys_;
    std::vector<std::int32_t> offsets_;
};

}  // namespace zt
