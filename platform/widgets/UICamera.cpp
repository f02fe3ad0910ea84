#include "platform/widgets/UICamera.h"

#include "platform/engine/StaticState.h"

namespace zt {

namespace {
bool& OverUI() {
    static bool over = false;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { over = false; });
        return true;
    }();
    (void)hooked;
    return over;
}
}  // namespace

bool UICamera::isOverUI() { return OverUI(); }
void UICamera::SetOverUI(bool over) { OverUI() = over; }

}  // namespace zt
