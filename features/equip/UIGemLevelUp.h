#pragma once

#include <cstdint>

#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIButton;
class UIItemNormalScr;

// A confirmation frame showing the gem inlaid in one hole beside the gem it
// would become one level up; both buttons close it (nothing opens it yet).
class UIGemLevelUp : public UIPanelBase {
public:
    static constexpr const char* CurrentPath = "Current";
    static constexpr const char* NextPath = "Next";
    static constexpr const char* CancelPath = "Cancel";
    static constexpr const char* ConfirmPath = "Confirm";
    static constexpr int LevelMember = 3;

    void Awake() override;
    void Show(std::int32_t pos);
    void ClickCancel(engine::GameObject* = nullptr) { ClickClose(); }
    void ClickOK(engine::GameObject* = nullptr) { ClickClose(); }
    void ClickClose();

    std::int32_t holePos = 0;
    engine::Ref<UIItemNormalScr> currentSlot;
    engine::Ref<UIItemNormalScr> nextSlot;
    engine::Ref<UIButton> cancelButton;
    engine::Ref<UIButton> confirmButton;

private:
    void Initialization();
};

}  // namespace zt
