#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Box.h"
#include "ui/UIListItem.h"

namespace zt {

// A list of rows, each cloned from the row template under the list's object
// and bound to one data slot. Every row exists at once: nothing is drawn, so
// there is nothing to gain from recycling rows out of view.
class UIListView : public engine::MonoBehaviour {
public:
    // The row object cloned for every row; an empty object stands in when unset.
    engine::Ref<engine::GameObject> itemTemplate;

    // Removes every row and its data.
    void Clear();

    // Adds a row of class T showing `data`; T's OnInitItem reaches it through get_data.
    template <class T>
    T* AddDataItem(runtime::Box data) {
        static_assert(std::is_base_of_v<UIListItem, T>);
        engine::GameObject* row = CreateRowObject();
        T* item = row->GetComponent<T>();
        if (!item) item = row->AddComponent<T>();
        Bind(item, std::move(data));
        return item;
    }

    const std::vector<runtime::Box>& datas() const { return datas_; }
    // The live rows in data order.
    std::vector<UIListItem*> items() const;

private:
    engine::GameObject* CreateRowObject();
    void Bind(UIListItem* item, runtime::Box data);

    std::vector<runtime::Box> datas_;
    std::vector<engine::Ref<UIListItem>> items_;
};

}  // namespace zt
