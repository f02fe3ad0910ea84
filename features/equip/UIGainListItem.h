#pragma once

#include "ui/controls/UIListItem.h"

namespace zt {

class UIItemNormalScr;

// One line of the furnace's merged gains: the item slot on "Item" with the
// gain's template and count, and the unbound mark for an unbound gain.
class UIGainListItem : public UIListItem {
public:
    static constexpr const char* SlotPath = "Item";
    static constexpr int UnboundMember = 10;

    void OnInitItem() override;

    engine::Ref<UIItemNormalScr> slot;
};

}  // namespace zt
