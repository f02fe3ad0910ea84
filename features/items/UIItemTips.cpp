/*
 * Shows one item in a slot, waits for the length of its animation state, then destroys its own
 * object.
 */
#include "features/items/UIItemTips.h"

#include "features/items/PackItemHelpFunction.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"

namespace zt {

ZT_SCRIPT(UIItemTips, engine::MonoBehaviour) { t.Field("slot", &UIItemTips::slot); }

void UIItemTips::SetItemInfo(std::int32_t tplId) {
    animator = gameObject()->GetComponent<engine::Animator>();
    // Without an animator or a slot the notice is neither shown nor destroyed here.
    if (!animator || !slot) return;
    gameObject()->SetActive(true);
    PackItemHelpFunction::FreshUIPackNormalItem(slot.get(), tplId, 0, 0);
    StartCoroutine(PlayOnce());
}

engine::IEnumerator UIItemTips::PlayOnce() {
    // The length is read once. Started at 12.0 with a length of 1.5, the object goes in the first
    // frame at 13.5 or later; a length of 0 skips the wait.
    const float length = animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
    const float start = engine::Time::time();
    while (engine::Time::time() - start < length) co_yield nullptr;
    engine::Object::Destroy(gameObject());
}

}  // namespace zt
