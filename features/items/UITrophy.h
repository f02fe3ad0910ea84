#pragma once

#include "ui/controls/UIListItem.h"

namespace zt {

class UIItemNormalScr;

// A reward row: one `PBPropsInfo` in an item slot with its count. Prefab
// path of the slot: "Slot" (added when missing).
class UITrophy : public UIListItem {
public:
    void Awake() override;
    void OnInitItem() override;

    engine::Ref<UIItemNormalScr> slot;
};

}  // namespace zt
