#pragma once

#include <cstdint>

#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

namespace zt {

// A one-shot notice: shows an item in its slot, plays its animation once and
// destroys itself when the animation's state has run its length.
// Prefab fields: slot (the item slot).
class UIItemTips : public engine::MonoBehaviour {
public:
    void SetItemInfo(std::int32_t tplId);

    engine::Ref<UIItemNormalScr> slot;
    engine::Ref<engine::Animator> animator;

private:
    engine::IEnumerator PlayOnce();
};

}  // namespace zt
