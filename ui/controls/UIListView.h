#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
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
#include "ui/controls/UIListItem.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

class UIPanel;

// The virtualized list: any number of data items shown by at most
// `maxInstance` rows placed in a grid inside a clipping scroll view. Rows
// that scroll out of view move to the other end of the run and take the
// index of the item coming into view there.
class UIListView : public engine::MonoBehaviour {
public:
    using ItemSizeDelegate = std::function<int(int index)>;
    static constexpr const char* PoolName = "pooled";

    ItemSizeDelegate itemSizeDelegate;
    bool variableItemSize = false;
    int cellHeight = 100;
    int cellWidth = 100;
    int maxPerLine = 1;
    engine::Ref<engine::GameObject> itemTemplate;
    engine::Ref<engine::Transform> itemParent;
    int maxInstance = 10;
    bool alignTop = false;
    int totalCount = 0;
    engine::Ref<engine::Transform> cachedTransform;
    engine::Ref<UIScrollView> scrollView;
    engine::Ref<UIPanel> panel;
    engine::Vector3 startPosition;
    std::vector<runtime::Box> dataList;
    std::vector<engine::Ref<UIListItem>> childList;
    std::vector<engine::Ref<UIListItem>> recycleList;

    void Awake() override;
    void Start() override;

    UIPanel* uiPanel();
    engine::Vector3 parentPos() const;
    // The rows' parent: `itemParent`, else the list's own object.
    engine::Transform* rowParent() { return itemParent ? itemParent.get() : transform(); }

    virtual void ChangeToFront(UIListItem* row);
    virtual void ChangeToBack(UIListItem* row);
    virtual engine::Vector3 GetPosition(int index);
    virtual float GetExtents();

    void Clear();
    void ChangeAllItem();
    void ChangeItem(int index);
    // Stores the data for an index within the items even when no row shows
    // it, so a row that scrolls there later shows the new data.
    void ChangeItem(int index, runtime::Box data);
    void RemoveItem(int index);
    const runtime::Box& GetData(int index) const;
    void SetSelectByIndex(int index);
    void MoveToStart(bool immediate);
    void MoveToEnd(bool immediate);
    void MoveTo(int index, bool immediate);
    void Move(int count, bool immediate);
    bool IsMoveEnd();
    engine::Vector3 GetTotalSize(int start, int count);
    int GetMinInstanceIndex() const;
    int GetMaxInstanceIndex() const;
    int GetChildInstanceCount() const { return static_cast<int>(childList.size()); }
    std::vector<engine::Ref<UIListItem>>& GetChildrenList() { return childList; }
    void RepositionAll();
    void SetDragToEndCallBack(OnDragToScollViewTop toTop, OnDragToScollViewEnd toEnd);
    void Press(bool pressed);
    void WrapContent();
    void OnMove(UIPanel* movedPanel);
    int ToRightDistance(const engine::Vector3& worldPoint);
    void ShowSomeTempInEditorMode();
    bool AddListItem();
    int GetChildrenFront(int index) const;
    int GetChildrenBack(int index) const;

    // The rows in use in index order (null entries left out).
    std::vector<UIListItem*> items() const;
    const std::vector<runtime::Box>& datas() const { return dataList; }

    template <class T>
    std::vector<T*> GetInstanceList() const {
        std::vector<T*> rows;
        for (const auto& row : childList) rows.push_back(dynamic_cast<T*>(row.get()));
        return rows;
    }
    template <class T>
    T* GetInstance(int index) const {
        if (index < 0) return nullptr;
        for (const auto& row : childList)
            if (row && row->index == index) return dynamic_cast<T*>(row.get());
        return nullptr;
    }
    // A row for use: the last recycled one, else a new copy of the template.
    template <class T>
    T* GetInstance() {
        static_assert(std::is_base_of_v<UIListItem, T>);
        if (!recycleList.empty()) {
            engine::Ref<UIListItem> spare = recycleList.back();
            recycleList.pop_back();
            if (T* row = dynamic_cast<T*>(spare.get())) {
                row->gameObject()->SetActive(true);
                return row;
            }
        }
        if (!itemTemplate) return nullptr;
        engine::GameObject* copy = engine::Instantiate(itemTemplate.get(), rowParent());
        copy->SetActive(true);
        copy->transform()->SetLocalPosition(engine::Vector3::zero());
        copy->transform()->SetLocalEulerAngles(engine::Vector3::zero());
        copy->transform()->SetLocalScale(engine::Vector3::one());
        T* row = copy->GetComponent<T>();
        if (!row) row = copy->AddComponent<T>();
        row->refreshAtOnce = variableItemSize;
        row->set_listView(this);
        return row;
    }

    // Makes room for `count` new data indexes from `at`: rows move up one
    // index each; a full list hands its last row to the new index.
    template <class T>
    void AddInstance(int count, int at) {
        if (!itemTemplate || !rowParent()) return;
        for (; count > 0; --count, ++at) {
            if (static_cast<int>(childList.size()) < maxInstance) {
                ShiftFrom(at, nullptr);
                T* row = GetInstance<T>();
                if (!row) {
                    engine::Debug::LogError("UIListView: no row could be made for index " + std::to_string(at));
                    return;
                }
                row->set_index(at);
                childList.emplace_back(row);
            } else {
                UIListItem* last = childList.back().get();
                if (last && last->index >= at) last->set_index(at);
                ShiftFrom(at, last);
            }
        }
    }

    // Appends one data entry; the row showing it, if any.
    template <class T>
    T* AddDataItem(runtime::Box data, bool moveToEnd = false) {
        const int at = totalCount;
        AddInstance<T>(1, at);
        dataList.push_back(std::move(data));
        ++totalCount;
        Arrange(at, false);
        if (moveToEnd) MoveToEnd(true);
        return GetInstance<T>(at);
    }
    // Appends `count` empty data entries.
    template <class T>
    void AddItem(int count, bool moveToEnd) {
        if (count <= 0) return;
        const int at = totalCount;
        AddInstance<T>(count, at);
        dataList.insert(dataList.end(), static_cast<size_t>(count), runtime::Box());
        totalCount += count;
        Arrange(at, false);
        if (moveToEnd) MoveToEnd(true);
    }
    // What Clear and then AddItem<T>(count, false) leave, row for row, but
    // the rows in use stay active and are bound to their new indexes where
    // they stand: refilling a full list no longer disables and enables every
    // row and every widget under it. Only rows beyond `count` are recycled.
    template <class T>
    void Refill(int count) {
        count = std::max(count, 0);
        std::vector<engine::Ref<UIListItem>> kept;
        kept.swap(childList);
        std::erase_if(kept, [](const engine::Ref<UIListItem>& row) { return !row; });
        std::stable_sort(kept.begin(), kept.end(), [](const engine::Ref<UIListItem>& a, const engine::Ref<UIListItem>& b) {
            return a->index < b->index;
        });
        totalCount = 0;
        dataList.clear();
        // With no row in the list only the scroll position goes back.
        MoveToStart(true);
        const std::size_t keep = std::min(kept.size(), static_cast<std::size_t>(count));
        for (std::size_t i = kept.size(); i-- > keep;) {
            kept[i]->Clear();
            Destory(kept[i].get());
        }
        for (std::size_t i = 0; i < keep; ++i) {
            childList.push_back(kept[i]);
            kept[i]->set_index(static_cast<int>(i));
        }
        if (count == 0) return;
        AddInstance<T>(count - static_cast<int>(keep), static_cast<int>(keep));
        dataList.assign(static_cast<std::size_t>(count), runtime::Box());
        totalCount = count;
        Arrange(0, false);
    }
    // Inserts `count` empty data entries at `index`, within the data.
    template <class T>
    void Insert(int index, int count) {
        if (index < 0 || index >= totalCount) return;
        AddInstance<T>(count, index);
        if (count > 0) dataList.insert(dataList.begin() + index, static_cast<size_t>(count), runtime::Box());
        totalCount += std::max(count, 0);
        Arrange(index, true);
    }

private:
    void CacheComponent();
    int Movement();
    engine::Vector2 ClipSize();
    engine::Vector3 Moved();
    void StopSpring();
    void SpringTo(const engine::Vector3& position);
    void ShiftClipOffset(const engine::Vector3& delta);
    void SortChildren();
    // The row's index changes and it is placed there and filled at once.
    void Place(UIListItem* row, int index);
    // Back to the recycle list: inactive, pool name, index -1.
    void Destory(UIListItem* row);
    // Rows at `at` or after, but `skip`, show the next index.
    void ShiftFrom(int at, const UIListItem* skip) {
        for (auto& row : childList)
            if (row && row.get() != skip && row->index >= at) row->set_index(row->index + 1);
    }
    // Sorts the rows, places those from `from` on and refreshes every row that
    // changed index and every row past `from` (its data moved under it).
    void Arrange(int from, bool skipFirst);

    bool allWithinRange_ = true;
};

}  // namespace zt
