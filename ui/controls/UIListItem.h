#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Box.h"

namespace zt {

class UIListView;

// Base of list rows. A row shows the data item of its `index` (read through
// `get_data`) and refreshes itself (`Rebind`) whenever the
// index changes: at once with `refreshAtOnce`, else when its list view's
// operation ends or on its next frame.
class UIListItem : public engine::MonoBehaviour {
public:
    std::int32_t lastIndex = -1;
    engine::Ref<UIListView> listView;
    std::int32_t index = -1;
    bool needRefresh = false;
    bool refreshAtOnce = false;
    std::int32_t selectIndex = -1;

    void set_index(std::int32_t value);
    void set_listView(UIListView* view);
    engine::Transform* tran() { return transform(); }
    // The list's entry for the row's index; an empty box without a list.
    const runtime::Box& get_data() const;

    // Runs a pending refresh.
    void Refresh();
    bool needsRefresh() const { return needRefresh; }
    void Update() override;

    virtual void OnInitItem() {}
    virtual void Clear() {}
    // Shows the item of the row's index afresh: Clear, then OnInitItem. A
    // row whose Clear only hides what OnInitItem shows again may skip the
    // hiding when it has an item, sparing a disable and enable of its widgets.
    virtual void Rebind() {
        Clear();
        OnInitItem();
    }
    virtual void SetSelect(bool) {}
    virtual int GetWidthOrHeight() { return 0; }
    virtual void OnClear() {}
};

// A row that shows nothing: what the debug filler fills a list with.
class UIListItemTestItem : public UIListItem {};

}  // namespace zt
