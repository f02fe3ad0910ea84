/*
 * Scales a name tip in, and out again through a delayed OnHide; isShowing tells a finished
 * scale-out whether a newer name has arrived.
 */
#include "ui/controls/UIBoxTips.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/tween/DOTween.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIBoxTips, engine::MonoBehaviour) { t.Method("OnHide", &UIBoxTips::OnHide); }

void UIBoxTips::Awake() { nameLabel = ObjectCommon::GetChildUILabel(gameObject(), NamePath); }

void UIBoxTips::SetName(const std::string& text, float seconds) {
    // Drops the hide still pending from an earlier name, which would cut this one short.
    CancelInvoke("OnHide");
    gameObject()->SetActive(true);
    isShowing = true;
    DOScale(transform(), 1.0f, ScaleSeconds);
    if (nameLabel) nameLabel->set_text(text);
    Invoke("OnHide", seconds);
}

void UIBoxTips::OnHide() {
    // The reference is checked because the tip may be gone when the tween completes.
    DOScale(transform(), 0.0f, ScaleSeconds)->OnComplete([self = engine::Ref<UIBoxTips>(this)] {
        if (self) self->OnTweenEnd();
    });
    isShowing = false;
}

void UIBoxTips::OnTweenEnd() {
    if (!isShowing) gameObject()->SetActive(false);
}

void UIBoxTips::Destroy() {
    nameLabel = nullptr;
    isShowing = false;
    CancelInvoke("OnHide");
}

}  // namespace zt
