/*
 * Switches toggles on and off and keeps a group exclusive through a shared list of the enabled
 * toggles. A click runs the hooks, then reaches set_value, which switches the others of the group
 * off before announcing its own change. OnEnable and OnDisable maintain the list, so a disabled
 * toggle is neither found nor switched off by its group.
 */
#include "platform/widgets/UIToggle.h"

#include <algorithm>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/UICamera.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

UIToggle* UIToggle::current = nullptr;

namespace {
std::vector<UIToggle*>& Toggles() {
    // Built on first use, and the reset hook is added once along with it.
    static std::vector<UIToggle*> toggles;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] {
            toggles.clear();
            UIToggle::current = nullptr;
        });
        return true;
    }();
    (void)hooked;
    return toggles;
}
}  // namespace

void UIToggle::OnEnable() { Toggles().push_back(this); }

void UIToggle::OnDisable() {
    auto& toggles = Toggles();
    toggles.erase(std::remove(toggles.begin(), toggles.end(), this), toggles.end());
}

// If several are on, the one enabled first is returned.
UIToggle* UIToggle::GetActiveToggle(int group) {
    for (UIToggle* toggle : Toggles())
        if (toggle->group == group && toggle->value_) return toggle;
    return nullptr;
}

void UIToggle::set_value(bool value) {
    if (value_ == value) return;
    value_ = value;
    if (value && group != 0) {
        // Iterates over a copy because the handlers may enable or disable toggles, which changes
        // the list. The state is tested again for each toggle, as an earlier handler may have
        // switched it off already.
        for (UIToggle* toggle : std::vector<UIToggle*>(Toggles()))
            if (toggle != this && toggle->group == group && toggle->value_) {
                // State and sprite are updated before the handlers run, so they see this toggle
                // off and the new one already on.
                toggle->value_ = false;
                if (toggle->activeSprite) toggle->activeSprite->set_alpha(0.0f);
                kit::EventDelegate::ExecuteAs(current, toggle, toggle->onChange);
            }
    }
    if (activeSprite) activeSprite->set_alpha(value ? 1.0f : 0.0f);
    kit::EventDelegate::ExecuteAs(current, this, onChange);
}

namespace {
// A feature's hook must not stop the kit's own click handling.
void RunHook(const UIToggle::Handler& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

bool ColliderEnabled(const engine::GameObject* go) {
    if (auto* collider = go->GetComponent<engine::Collider>()) return collider->enabled();
    if (auto* collider = go->GetComponent<engine::BoxCollider2D>()) return collider->enabled();
    return true;
}
}  // namespace

// The state is read after the first hook has run, so that hook can influence what the click does.
void UIToggle::OnClick() {
    if (clickFirstCallback) RunHook(clickFirstCallback);
    if (clickWhileOffCallback) {
        if (!value_) RunHook(clickWhileOffCallback);
        return;
    }
    if (!enabled() || !ColliderEnabled(gameObject()) || UICamera::currentTouchID() == -2) return;
    // A click does not switch off the one that is on in a group that needs one.
    if (value_ && group != 0 && !optionCanBeNone) return;
    set_value(!value_);
}

}  // namespace zt
