#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Box.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

class UIChatListView;
class UIPanel;

// One row of data of the chat list: the caller's tag, the row's extent
// along the scroll direction, and the caller's object.
struct UIChatDataInfo {
    UIChatDataInfo(runtime::Box value, std::int32_t rowTag, std::int32_t rowSize)
        : tag(rowTag), size(rowSize), data(std::move(value)) {}
    std::int32_t tag = 0;
    std::int32_t size = 0;
    runtime::Box data;
};

// Base of the chat list's row objects: the data row it shows and its redraw
// on the next frame after its index changed.
class UIChatListItem : public engine::MonoBehaviour {
public:
    std::int32_t index = -1;
    std::int32_t lastIndex = -1;
    bool dirty = false;
    engine::Ref<UIChatListView> listView;

    engine::Transform* tran();
    void set_index(std::int32_t value);
    // One index lower, renamed to match, without a redraw.
    void IndexToFront();
    void Update() override;

    // The row type draws itself from the list's data for `index`.
    virtual void OnRefresh() = 0;
    virtual void Clear() {}

private:
    engine::Ref<engine::Transform> cachedTransform;
};

// A virtualised list of rows with individual sizes: every row's data is
// kept, but at most `maxInstanceCount` row objects exist; as the list
// scrolls, objects leaving the view move to the other end and take other
// rows. Sits on the scroll view object beside its `UIPanel` and `UIScrollView`.
//
// Row positions are prefix sums of the sizes, kept in a cache that grows by
// one at every append and is rebuilt after any other change of sizes;
// `literalPositions` sums the sizes on every call instead (the benchmark's
// baseline).
class UIChatListView : public engine::MonoBehaviour {
public:
    static constexpr const char* PoolName = "pooled";

    // `template` in the scene data: the row object cloned for each row object.
    engine::Ref<engine::GameObject> template_;
    engine::Ref<engine::Transform> itemParent;
    int maxInstanceCount = 10;
    bool alignTopOnStart = false;
    // 0: no limit.
    int maxDataCount = 20;
    int dataCount = 0;
    bool literalPositions = false;
    engine::Ref<engine::Transform> cachedTransform;
    engine::Ref<UIScrollView> scrollView;
    engine::Ref<UIPanel> panel;
    engine::Vector3 startPosition;
    std::vector<std::shared_ptr<UIChatDataInfo>> dataList;
    std::vector<engine::Ref<UIChatListItem>> shownItems;
    std::vector<engine::Ref<UIChatListItem>> pooledItems;

    void Awake() override;
    void Start() override;
    UIPanel* uiPanel();

    virtual void ChangeToFront(UIChatListItem* item);
    virtual void ChangeToBack(UIChatListItem* item);
    virtual engine::Vector3 GetPosition(int index);
    virtual float GetExtents();

    template <class T>
    void AddItem(runtime::Box data, int tag, int size, bool moveToEnd) {
        if (maxDataCount >= 1 && static_cast<int>(dataList.size()) >= maxDataCount) RemoveItem(0);
        dataList.push_back(std::make_shared<UIChatDataInfo>(std::move(data), tag, size));
        if (!literalPositions && cacheValid_) prefix_.push_back(prefix_.back() + size);
        dataCount = static_cast<int>(dataList.size());
        AddInstance<T>(1, dataCount - 1);
        SortByIndex();
        for (const auto& item : shownItems)
            if (item && item->index >= dataCount - 1) item->tran()->SetLocalPosition(GetPosition(item->index));
        if (moveToEnd) MoveToEnd(true);
    }
    template <class T>
    void AddInstance(int count, int at) {
        if (!template_ || !itemParent || count < 1) return;
        for (; count > 0; --count, ++at) {
            if (static_cast<int>(shownItems.size()) < maxInstanceCount) {
                for (const auto& item : shownItems)
                    if (item && item->index >= at) item->set_index(item->index + 1);
                T* made = GetInstance<T>();
                if (!made) {
                    engine::Debug::LogError("UIChatListView: no row object could be had for row " + std::to_string(at));
                    return;
                }
                made->set_index(at);
                shownItems.emplace_back(made);
            } else {
                UIChatListItem* last = shownItems.back().get();
                for (const auto& item : shownItems)
                    if (item && item.get() != last && item->index >= at) item->set_index(item->index + 1);
                if (last && last->index >= at) last->set_index(at);
            }
        }
    }
    // A row object from the pool, or a new clone of the template.
    template <class T>
    T* GetInstance() {
        static_assert(std::is_base_of_v<UIChatListItem, T>);
        if (!pooledItems.empty()) {
            engine::Ref<UIChatListItem> spare = pooledItems.back();
            pooledItems.pop_back();
            if (spare) {
                spare->gameObject()->SetActive(true);
                return dynamic_cast<T*>(spare.get());
            }
        }
        if (!template_) return nullptr;
        engine::GameObject* clone = engine::Instantiate(template_.get(), itemParent.get());
        clone->SetActive(true);
        clone->transform()->SetLocalPosition(engine::Vector3::zero());
        clone->transform()->SetLocalEulerAngles(engine::Vector3::zero());
        clone->transform()->SetLocalScale(engine::Vector3::one());
        T* item = clone->GetComponent<T>();
        if (!item) item = clone->AddComponent<T>();
        item->listView = this;
        return item;
    }
    template <class T>
    T* GetInstance(int index) const {
        if (index < 0 || shownItems.empty()) return nullptr;
        for (const auto& item : shownItems)
            if (item && item->index == index) return dynamic_cast<T*>(item.get());
        return nullptr;
    }

    const UIChatDataInfo* GetData(int index) const;
    int GetSize(int index) const;
    void ChangeItem(int index, runtime::Box data, int tag, int size);
    void ChangeAllItem();
    void RemoveItem(int index);
    void Clear();
    void Destory(UIChatListItem* item);

    void MoveToStart(bool immediate);
    void MoveTo(int index, bool immediate);
    void MoveToEnd(bool immediate);
    bool IsMoveEnd(float threshold);
    engine::Vector3 GetTotalSize(int start, int count);
    void SetDragToEndCallBack(OnDragToScollViewTop onDragToTop, OnDragToScollViewEnd onDragToEnd);
    void WrapContent();
    void OnMove(UIPanel* moved);

    int GetMinInstanceIndex() const;
    int GetMaxInstanceIndex() const;
    int GetChildrenFront(int index) const;
    int GetChildrenBack(int index) const;

private:
    int Movement();
    engine::Vector2 ClipSize();
    engine::Vector3 Remaining(const engine::Vector3& extent);
    float GetDistance(UIChatListItem* item, const engine::Vector3& centre);
    void SortByIndex();
    std::vector<UIChatListItem*> SortedCopy() const;
    void Rebind(UIChatListItem* item, int index);
    void RestartSpring();
    int SizeSum(int count);
    void InvalidatePositions() { cacheValid_ = false; }

    bool allWithinRange = true;
    // prefix_[i]: the sizes of rows 0 to i-1.
    std::vector<long long> prefix_{0};
    bool cacheValid_ = true;
};

}  // namespace zt
