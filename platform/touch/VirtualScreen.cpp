/*
 * Keeps the virtual screen's size and its ratios to the real screen, which are not refreshed until
 * ComputeVirtualScreen is called again.
 */
#include "platform/touch/VirtualScreen.h"

#include "platform/engine/Application.h"
#include "platform/engine/StaticState.h"

namespace zt {

float VirtualScreen::width = 1024.0f;
float VirtualScreen::height = 768.0f;
float VirtualScreen::xRatio = 1.0f;
float VirtualScreen::yRatio = 1.0f;

namespace {
const bool kHooked = [] {
    engine::StaticState::AddResetHook([] { VirtualScreen::ResetForTest(); });
    return true;
}();
}  // namespace

void VirtualScreen::ResetForTest() {
    width = 1024.0f;
    height = 768.0f;
    xRatio = yRatio = 1.0f;
}

void VirtualScreen::ComputeVirtualScreen() {
    (void)kHooked;
    // A screen 2048 px wide over 1024 units gives 2; a virtual size of zero or less falls back to
    // 1.
    xRatio = width > 0.0f ? engine::Screen::width() / width : 1.0f;
    yRatio = height > 0.0f ? engine::Screen::height() / height : 1.0f;
}

}  // namespace zt
