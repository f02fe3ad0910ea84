/*
 * Drives the loading screen by switching its display child on and off and keeping the bar and
 * label values for readers. Whether it is shown is read from that child each time, not stored, so
 * init, show and close all agree on it.
 */
#include "world/LoadingController.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace zt {

void LoadingController::init() {
    engine::GameObject* screen = engine::GameObject::Find(LoadingObjectName);
    engine::Transform* display = screen ? screen->transform()->Find(DisplayChildName) : nullptr;
    if (!display) {
        engine::Debug::LogError("LoadingController: the loading screen has no display");
        return;
    }
    display->gameObject()->SetActive(true);
}

void LoadingController::Awake() { instance_ = this; }

bool LoadingController::shown() const {
    engine::Transform* display = transform()->Find(DisplayChildName);
    return display && display->gameObject()->activeSelf();
}

void LoadingController::setProgress(float p) {
    // Progress is dropped while the display is hidden, and the last values stay.
    if (!shown()) return;
    barValue_ = std::max(p, 0.0f);
    // The cast cuts off decimals: 0.999 gives 99%, not 100%.
    percentLabel_ = std::to_string(static_cast<int>(p * 100.0f)) + PercentSuffix;
}

void LoadingController::SetLabel(const std::string& text) {
    label_ = text;
    if (!text.empty()) engine::Debug::Log("LoadingController: " + text);
}

void LoadingController::show() {
    // Switched on first, because setProgress would ignore the reset to 0 on a hidden display.
    if (engine::Transform* display = transform()->Find(DisplayChildName)) display->gameObject()->SetActive(true);
    setProgress(0.0f);
}

void LoadingController::close() {
    if (engine::Transform* display = transform()->Find(DisplayChildName)) display->gameObject()->SetActive(false);
}

}  // namespace zt
