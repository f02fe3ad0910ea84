#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Box.h"
#include "ui/UIListItem.h"

namespace zt {

// A list of data entries shown by at most `maxCount` row objects cloned
// from the row template under the content parent; rows put aside are kept
// for reuse. A row shows the data of its `index`.
class UIListView : public engine::MonoBehaviour {
public:
    // The row object cloned for every row.
    engine::Ref<engine::GameObject> itemTemplate;
    // The parent of the rows; the list's own object when unset.
    engine::Ref<engine::Transform> content;
    int maxCount = 10;
    bool variableSize = false;
    // Rows stand this far apart, top to bottom.
    float itemHeight = 100.0f;

    int dataCount = 0;
    std::vector<runtime::Box> dataList;
    std::vector<engine::Ref<UIListItem>> itemList;
    std::vector<engine::Ref<UIListItem>> spareList;

    engine::Transform* contentParent() { return content ? content.get() : transform(); }
    // The local position of the row of a data index.
    virtual engine::Vector3 GetPosition(int index) const {
        return engine::Vector3(0.0f, -itemHeight * static_cast<float>(index), 0.0f);
    }
    static bool SortByIndex(const engine::Ref<UIListItem>& a, const engine::Ref<UIListItem>& b) {
        return a->index < b->index;
    }
    // Scrolls the list so that its end shows (nothing scrolls in this list yet).
    virtual void MoveToEnd(bool) {}

    // Removes every row and its data.
    void Clear();

    template <class T>
    std::vector<T*> GetInstanceList() const {
        std::vector<T*> rows;
        for (const auto& row : itemList) rows.push_back(dynamic_cast<T*>(row.get()));
        return rows;
    }
    template <class T>
    T* GetInstance(int index) const {
        if (index < 0) return nullptr;
        for (const auto& row : itemList)
            if (row && row->index == index) return dynamic_cast<T*>(row.get());
        return nullptr;
    }
    // A row for use: the last spare one, else a new copy of the template.
    template <class T>
    T* GetInstance() {
        static_assert(std::is_base_of_v<UIListItem, T>);
        if (!spareList.empty()) {
            engine::Ref<UIListItem> spare = spareList.back();
            spareList.pop_back();
            if (T* row = dynamic_cast<T*>(spare.get())) {
                row->gameObject()->SetActive(true);
                return row;
            }
        }
        if (!itemTemplate) return nullptr;
        engine::GameObject* copy = engine::Instantiate(itemTemplate.get(), contentParent());
        copy->SetActive(true);
        copy->transform()->SetLocalPosition(engine::Vector3::zero());
        copy->transform()->SetLocalEulerAngles(engine::Vector3::zero());
        copy->transform()->SetLocalScale(engine::Vector3::one());
        T* row = copy->GetComponent<T>();
        if (!row) row = copy->AddComponent<T>();
        row->variableSize = variableSize;
        row->set_listView(this);
        return row;
    }

    // Makes room for `count` new data indexes from `at`: rows move up one
    // index each; a full list hands its last row to the new index.
    template <class T>
    void AddInstance(int count, int at) {
        if (!itemTemplate || !contentParent()) return;
        for (; count > 0; --count, ++at) {
            if (static_cast<int>(itemList.size()) < maxCount) {
                ShiftFrom(at, nullptr);
                T* row = GetInstance<T>();
                if (!row) {
                    engine::Debug::LogError("UIListView: no row could be made for index " + std::to_string(at));
                    return;
                }
                row->set_index(at);
                itemList.emplace_back(row);
            } else {
                UIListItem* last = itemList.back().get();
                if (last && last->index >= at) last->set_index(at);
                ShiftFrom(at, last);
            }
        }
    }

    // Appends one data entry; the row showing it, if any.
    template <class T>
    T* AddDataItem(runtime::Box data, bool moveToEnd = false) {
        const int at = dataCount;
        AddInstance<T>(1, at);
        dataList.push_back(std::move(data));
        ++dataCount;
        Arrange(at, false);
        if (moveToEnd) MoveToEnd(true);
        return GetInstance<T>(at);
    }
    // Appends `count` empty data entries.
    template <class T>
    void AddItem(int count, bool moveToEnd) {
        if (count <= 0) return;
        const int at = dataCount;
        AddInstance<T>(count, at);
        dataList.insert(dataList.end(), static_cast<size_t>(count), runtime::Box());
        dataCount += count;
        Arrange(at, false);
        if (moveToEnd) MoveToEnd(true);
    }
    // Inserts `count` empty data entries at `index`, within the data.
    template <class T>
    void Insert(int index, int count) {
        if (index < 0 || index >= dataCount) return;
        AddInstance<T>(count, index);
        if (count > 0) dataList.insert(dataList.begin() + index, static_cast<size_t>(count), runtime::Box());
        dataCount += std::max(count, 0);
        Arrange(index, true);
    }

    const std::vector<runtime::Box>& datas() const { return dataList; }
    // The live rows in index order.
    std::vector<UIListItem*> items() const;

private:
    // Rows at `at` or after, but `skip`, show the next index.
    void ShiftFrom(int at, const UIListItem* skip) {
        for (auto& row : itemList)
            if (row && row.get() != skip && row->index >= at) row->set_index(row->index + 1);
    }
    // Sorts the rows, places those from `from` on and refreshes them and
    // every row that moved.
    void Arrange(int from, bool skipFirst);
};

}  // namespace zt
