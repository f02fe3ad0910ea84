#pragma once

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIInput;

// The gift-code page of the welfare window: the code input and the confirm
// button, which sends the typed code (never the input's placeholder).
class UIGiftExchangePanel : public UIPanelBase {
public:
    static constexpr const char* ContainerPath = "Container";
    static constexpr const char* InputPath = "Input";
    static constexpr const char* EnsureBtnPath = "BtnEnsure";

    void OnStart() override { Initialization(); }
    void Initialization();
    void OnClickEnsure();
    void OnClose() override;

    UIInput* input() const { return input_.get(); }

private:
    engine::Ref<engine::GameObject> container_;
    engine::Ref<UIInput> input_;
};

}  // namespace zt
