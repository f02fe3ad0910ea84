#pragma once

#include "ui/controls/UIListItem.h"

namespace zt {

class UIListView;

// A teammate row with an inner list, which it empties when shown; it adds
// no rows of its own.
class UITeammateInfo : public UIListItem {
public:
    static constexpr const char* ListPath = "List";

    void OnInitItem() override;
    void OnAddFriendClick() {}

    engine::Ref<UIListView> listView;
};

}  // namespace zt
