#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace zt {

class UIItemNormalScr;
class UILabel;

// One button of the pet item list: an item slot with its held count, its
// name and description; a click feeds the pet one unit. Prefab paths:
// "Slot", "Name", "Des".
class UseItemBtnTemplate : public engine::MonoBehaviour {
public:
    // Held over needed (the slot's owned-and-needed text), on slot member 7.
    static constexpr int CountMember = 7;
    static constexpr int PetEnergyFullCode = 50509;
    static constexpr int DefaultMaxEnergy = 100;

    void Initialization();
    void SetItem(std::int32_t templateId);
    void RefreshItemCount();
    void OnItemBtnClick();

    engine::Ref<UIItemNormalScr> slot;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<UILabel> desLabel;
    std::int32_t tplId = 0;
    std::int32_t useCount = 1;
};

}  // namespace zt
