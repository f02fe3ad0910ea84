#pragma once

#include "features/items/UIItemNormalScr.h"
#include "ui/widgets/UIButton.h"
#include "ui/controls/UIListItem.h"

namespace zt {


// One cell of the bag grid: row i shows item i of the current pack, an
// empty cell past the items and inside the pack's grid count.
// Prefab paths: "Slot" (the item slot with its button), "New" (the new-item mark).
class UIPackListItemBase : public UIListItem {
public:
    static constexpr int DefaultGridCount = 80;
    static constexpr const char* SlotPath = "Slot";
    static constexpr const char* NewMarkPath = "New";

    void Awake() override;
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void OnClick();
    void OnDestory() {}

    UIItemNormalScr* slot() const { return slot_.get(); }
    engine::GameObject* newMark() const { return newMark_.get(); }

private:
    engine::Ref<UIItemNormalScr> slot_;
    engine::Ref<UIButton> button_;
    engine::Ref<engine::GameObject> newMark_;
};

}  // namespace zt
