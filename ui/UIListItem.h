#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Box.h"

namespace zt {

class UIListView;

// Base of list rows: the data index the row shows, its list view and the
// data it shows; the list view binds a row to its data through OnInitItem.
class UIListItem : public engine::MonoBehaviour {
public:
    std::int32_t index = -1;
    engine::Ref<UIListView> listView;
    // The row has a size of its own (copied from its list view).
    bool variableSize = false;

    // A new index renames the row's object to it and marks the row for a
    // refresh, which its list view runs when the operation that moved it
    // ends: by then the data of the new index is in place.
    void set_index(std::int32_t value);
    void set_listView(UIListView* view);
    engine::Transform* tran() { return transform(); }

    const runtime::Box& get_data() const { return data_; }
    void set_data(runtime::Box data) { data_ = std::move(data); }

    // Binds the data of the row's index and calls OnInitItem.
    void Refresh();
    bool needsRefresh() const { return needsRefresh_; }

    virtual void Clear() { data_ = runtime::Box(); }
    virtual void OnInitItem() {}

private:
    runtime::Box data_;
    bool needsRefresh_ = false;
};

}  // namespace zt
