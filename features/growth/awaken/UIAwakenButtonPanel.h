#pragma once

#include <array>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class UIButton;
class UILabel;

// The awakening entry on the HUD: steps obtained against the configured
// total, a mark per obtained step, the red point, and a button that opens
// the awakening window.
class UIAwakenButtonPanel : public UIPanelBase {
public:
    static constexpr const char* ProgressPath = "Progress";
    static constexpr std::array<const char*, 3> MarkPaths{"Mark1", "Mark2", "Mark3"};
    static constexpr const char* ButtonPath = "Button";
    static constexpr const char* RedPointPath = "RedPoint";
    static constexpr const char* ProgressSeparator = "/";

    void OnStart() override { Initialization(); }
    void OnShow() override;
    void OnRegisterEvent() override;

    void Initialization();
    void UpdateRedPoint();
    void UpdateView();
    void UpdateProcess();
    void ChangeStep1(bool show) { SetMark(0, show); }
    void ChangeStep2(bool show) { SetMark(1, show); }
    void ChangeStep3(bool show) { SetMark(2, show); }
    void OnButtonClick();
    void HandleEvent(const ClientEvent& event);

private:
    void SetMark(int index, bool show);

    engine::Ref<UILabel> progress_;
    std::array<engine::Ref<engine::GameObject>, 3> marks_;
    engine::Ref<engine::GameObject> redPoint_;
};

}  // namespace zt
