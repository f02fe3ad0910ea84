#pragma once

#include <cstdint>

#include "features/equip/GemManager.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class UIButton;
class UIItemNormalScr;
class UILabel;
class UIToggle;

// A row of the gem compound panel's list: one usable bag gem level (a
// GemInfo data item) with its icon and bag count, coloured name and
// properties. Filling it takes the row's share of the compound's need and
// selects the row when it uses any gem; a click toggles its template in the
// selection and raises 97.
class UIGemInfo : public UIListItem {
public:
    static constexpr const char* SlotPath = "Item";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* AttrPath = "Attr";
    static constexpr int SelectionChangedEvent = 97;

    void Awake() override { Initialization(); }
    void OnInitItem() override;
    void ClickMe(engine::GameObject* = nullptr);

    GemInfo info{};
    bool selected = false;
    std::int32_t usedNum = 0;
    engine::Ref<UIItemNormalScr> slot;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<UILabel> attrLabel;
    engine::Ref<UIToggle> toggle;
    engine::Ref<UIButton> button;

private:
    void Initialization();
};

}  // namespace zt
