/*
 * Binds rows to their data and keeps a list's rows sorted, placed and current. Moving a row to a
 * new index only flags it; Arrange, which the add and insert operations call last, sorts the rows
 * and rebinds them, so dataList must have grown before it runs.
 */
#include "ui/UIListView.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(UIListView, engine::MonoBehaviour) {
    t.Field("itemTemplate", &UIListView::itemTemplate);
    t.Field("maxCount", &UIListView::maxCount);
    t.Field("variableSize", &UIListView::variableSize);
}

void UIListItem::set_index(std::int32_t value) {
    if (value == index) return;
    index = value;
    gameObject()->SetName(std::to_string(value));
    needsRefresh_ = true;
}

void UIListItem::set_listView(UIListView* view) { listView = view; }

void UIListItem::Refresh() {
    needsRefresh_ = false;
    // The starting index -1, or one past the data, binds an empty box. OnInitItem still runs then,
    // so an override has to cope with a row without data.
    if (UIListView* view = listView.get(); view && index >= 0 && index < static_cast<std::int32_t>(view->dataList.size()))
        set_data(view->dataList[static_cast<size_t>(index)]);
    else
        set_data(runtime::Box());
    OnInitItem();
}

void UIListView::Arrange(int from, bool skipFirst) {
    // The sort reads the index through both refs, so dead rows have to be gone first.
    std::erase_if(itemList, [](const engine::Ref<UIListItem>& row) { return !row; });
    // Inserting one entry at 2 into a full list of rows 0 to 4 leaves the indexes as 0, 1, 3, 4,
    // 2. Sorting puts the highest index back in the last slot, which AddInstance hands out next.
    std::stable_sort(itemList.begin(), itemList.end(), &UIListView::SortByIndex);
    for (size_t i = 0; i < itemList.size(); ++i) {
        UIListItem* row = itemList[i].get();
        // With skipFirst the row in the first slot keeps its position, though it is still
        // refreshed below.
        if ((!skipFirst || i > 0) && row->index >= from) row->transform()->SetLocalPosition(GetPosition(row->index));
        // A row kept on its index past `from` shows data that moved under it.
        if (row->needsRefresh() || row->index >= from) row->Refresh();
    }
}

void UIListView::Clear() {
    auto drop = [](std::vector<engine::Ref<UIListItem>>& rows) {
        for (auto& item : rows) {
            if (!item) continue;
            item->Clear();
            engine::GameObject* row = item->gameObject();
            // Hidden now, gone at the end of the frame as the engine destroys.
            row->SetActive(false);
            engine::Object::Destroy(row);
        }
        rows.clear();
    };
    drop(itemList);
    drop(spareList);
    dataList.clear();
    dataCount = 0;
}

std::vector<UIListItem*> UIListView::items() const {
    std::vector<UIListItem*> live;
    for (const auto& item : itemList)
        if (item) live.push_back(item.get());
    // Sorts the copied pointers, so itemList keeps its own order.
    std::stable_sort(live.begin(), live.end(), [](const UIListItem* a, const UIListItem* b) { return a->index < b->index; });
    return live;
}

}  // namespace zt
