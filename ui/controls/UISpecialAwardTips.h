#pragma once

#include <vector>

#include "features/items/AwardTipData.h"
#include "platform/engine/Component.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class UIItemNormalScr;
class UIListView;

// One row of the special awards: the item slot of its object (see ItemSlots.h).
class UISpecialAwardItem : public UIListItem {
public:
    void Awake() override;
    void OnInitItem() override;

    engine::Ref<UIItemNormalScr> itemSlot;
};

// The pop-up list of special awards; filling it consumes the caller's queue.
// Prefab path of the close button: "Close".
class UISpecialAwardTips : public engine::MonoBehaviour {
public:
    void Awake() override;
    void SetData(std::vector<AwardTipData>& list);
    void OnCloseDialog(engine::GameObject* = nullptr);

    engine::Ref<UIListView> listView;
};

}  // namespace zt
