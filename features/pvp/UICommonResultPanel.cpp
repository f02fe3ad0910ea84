/*
 * Shows a result picture and holds it on a one-shot timer. OnShow sets the sprite and starts the
 * timer, whose end runs the callback and then hides the panel. OnClose cancels the timer and drops
 * the callback, so neither carries over to the next show.
 */
#include "features/pvp/UICommonResultPanel.h"

#include "features/pvp/ScreenPromptManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/timer/vp_Timer.h"
#include "platform/widgets/UISprite.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UICommonResultPanel, UIPanelBase) {}

void UICommonResultPanel::OnStart() { InitComponents(); }

void UICommonResultPanel::InitComponents() {
    resultSprite = ObjectCommon::AddChildComponent<UISprite>(gameObject(), ResultSpritePath);
}

void UICommonResultPanel::OnShow() {
    // An argument of another type becomes -1, which SetResult turns into an empty sprite name.
    if (args.size() >= 1) SetResult(args[0].Get<std::int32_t>() ? *args[0].Get<std::int32_t>() : -1);
    if (args.size() >= 2) SetCountdownTime(args[1].Get<std::int32_t>() ? *args[1].Get<std::int32_t>() : 0);
    if (args.size() >= 3) {
        const auto* callback = args[2].Get<CommonDelegate::ParamDelegate>();
        if (callback) endCallback = *callback;
    }
}

void UICommonResultPanel::OnClose() {
    // A timer left over from a stopped prompt would close the next one early.
    vp_Timer::Cancel(vp_Timer::Callback(this, &UICommonResultPanel::EndCallback));
    endCallback = nullptr;
}

void UICommonResultPanel::SetResult(std::int32_t value) {
    UISprite* sprite = resultSprite.get();
    if (!sprite) return;
    // The value is the index into ResultSprites: 0 draw, 1 win, 2 lose. The range check keeps
    // other values from reading past the array.
    sprite->set_spriteName(value >= 0 && value <= 2 ? ResultSprites[value] : "");
}

void UICommonResultPanel::SetCountdownTime(std::int32_t seconds) {
    vp_Timer::In(static_cast<float>(seconds), vp_Timer::Callback(this, &UICommonResultPanel::EndCallback));
}

void UICommonResultPanel::EndCallback() { ClosePanel(); }

void UICommonResultPanel::ClosePanel() {
    // The local copy keeps the callback alive while it runs, even if it closes this panel and
    // OnClose clears the field.
    const CommonDelegate::ParamDelegate callback = endCallback;
    if (!callback.IsEmpty()) callback(runtime::BoxArray());
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ScreenPromptManager::ResultPanelName, false);
}

}  // namespace zt
