/*
 * Shows a story text handed over by the caller and hides itself on the close button; it looks
 * nothing up, so the opener must pass the finished text.
 */
#include "features/growth/treasure/UITreasureStoryPanel.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UITreasureStoryPanel, UIPanelBase) {}

void UITreasureStoryPanel::OnStart() {
    story = ObjectCommon::GetChildComponent<UILabel>(gameObject(), "Story");
    if (engine::GameObject* close = ObjectCommon::GetChild(gameObject(), "CloseBtn"))
        UIEventListener::Get(close)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnCloseButtonClicked(); });
}

void UITreasureStoryPanel::OnShow() {
    // The argument must be a std::string; another type or another number of arguments is logged
    // and the label is left alone. An empty string is accepted without an error.
    const std::string* text = args.size() == 1 ? args[0].Get<std::string>() : nullptr;
    if (!text) {
        engine::Debug::LogError("UITreasureStoryPanel: opened without a story text");
        return;
    }
    if (!text->empty() && story) story->set_text(*text);
}

void UITreasureStoryPanel::OnCloseButtonClicked() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

}  // namespace zt
