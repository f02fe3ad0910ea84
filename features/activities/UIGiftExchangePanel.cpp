/*
 * Takes a typed gift code and hands it to ExchangeCodeMgr when the confirm button is clicked.
 * Initialization, run from OnStart, finds the widgets and wires the button.
 */
#include "features/activities/UIGiftExchangePanel.h"

#include "features/activities/ExchangeCodeMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIInput.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIGiftExchangePanel, UIPanelBase) {}

void UIGiftExchangePanel::Initialization() {
    engine::GameObject* root = gameObject();
    container_ = ObjectCommon::GetChild(root, ContainerPath);
    // The input is looked up inside the container, so without a container it stays unset and a
    // click sends nothing.
    if (container_) input_ = ObjectCommon::GetChildUIInput(container_.get(), InputPath);
    if (engine::GameObject* button = ObjectCommon::GetChild(root, EnsureBtnPath))
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickEnsure(); });
}

void UIGiftExchangePanel::OnClickEnsure() {
    // The typed value: with nothing typed the label shows the placeholder,
    // which is no code.
    if (input_) Singleton<ExchangeCodeMgr>::GetInstance()->SendExchangeCode(input_->value());
}

// Drops the show arguments so that they do not linger into the next opening.
void UIGiftExchangePanel::OnClose() { args.clear(); }

}  // namespace zt
