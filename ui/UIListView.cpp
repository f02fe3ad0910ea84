#include "ui/UIListView.h"

#include "platform/engine/ScriptRegistry.h"

#include <string>

namespace zt {

ZT_SCRIPT(UIListView, engine::MonoBehaviour) { t.Field("itemTemplate", &UIListView::itemTemplate); }

void UIListView::Clear() {
    for (auto& item : items_) {
        if (!item) continue;
        item->Clear();
        engine::GameObject* row = item->gameObject();
        // Hidden now, gone at the end of the frame as the engine destroys.
        row->SetActive(false);
        engine::Object::Destroy(row);
    }
    items_.clear();
    datas_.clear();
}

engine::GameObject* UIListView::CreateRowObject() {
    engine::GameObject* row = nullptr;
    if (itemTemplate) {
        row = engine::Instantiate(itemTemplate.get(), transform());
        row->SetName(itemTemplate->name() + std::to_string(items_.size()));
    } else {
        row = engine::GameObject::Create("Item" + std::to_string(items_.size()));
        row->transform()->SetParent(transform(), false);
    }
    // The template itself is usually kept hidden.
    row->SetActive(true);
    return row;
}

void UIListView::Bind(UIListItem* item, runtime::Box data) {
    item->index = static_cast<std::int32_t>(datas_.size());
    item->listView = this;
    item->set_data(data);
    datas_.push_back(std::move(data));
    items_.emplace_back(item);
    item->OnInitItem();
}

std::vector<UIListItem*> UIListView::items() const {
    std::vector<UIListItem*> live;
    for (const auto& item : items_)
        if (item) live.push_back(item.get());
    return live;
}

}  // namespace zt
