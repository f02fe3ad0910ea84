#pragma once

#include "platform/engine/Component.h"

namespace zt {

class ConfJiJianTaiSlotDetail;

// One attribute row of the guild's JiJianTai window (least form): the slot
// detail it shows, and its learn button's request for that slot.
class PropertyItem : public engine::MonoBehaviour {
public:
    void Init(const ConfJiJianTaiSlotDetail* detail) { slotDetail = detail; }
    void OnClickLearn();

    const ConfJiJianTaiSlotDetail* slotDetail = nullptr;
};

}  // namespace zt
