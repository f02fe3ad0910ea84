#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Box.h"

namespace zt {

class UIListView;

// Base of list rows: the row's data index, its list view and the data it
// shows; the list view binds a row to its data through OnInitItem.
class UIListItem : public engine::MonoBehaviour {
public:
    std::int32_t index = -1;
    engine::Ref<UIListView> listView;

    const runtime::Box& get_data() const { return data_; }
    void set_data(runtime::Box data) { data_ = std::move(data); }

    virtual void Clear() { data_ = runtime::Box(); }
    virtual void OnInitItem() {}

private:
    runtime::Box data_;
};

}  // namespace zt
