/*
 * Fills a kill banner from boxed arguments, plays it and reports back when it ends. The static
 * entry point packs kind, name, head id and callback for the prompt manager, and OnShow unpacks
 * them by position, then restarts the tweens. The end of the first tween leads to CloseSelf, which
 * hands the stored kind to the callback and hides the panel. The setters skip widgets that OnStart
 * did not find.
 */
#include "features/pvp/UICommonKillPromptPanel.h"

#include "features/pvp/ScreenPromptManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITweener.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

ZT_SCRIPT(UICommonKillPromptPanel, UIPanelBase) {}

void UICommonKillPromptPanel::ShowCommonKillPrompt(std::int32_t result, const std::string& roleName,
                                                   std::int32_t headId, const CommonDelegate::IntDelegate& callback) {
    // OnShow reads these by index and by boxed type, so a change of order or type here needs the
    // same change there.
    ScreenPromptManager::OpenPrompt(PanelName,
                                    {runtime::Box(result), runtime::Box(roleName), runtime::Box(headId), runtime::Box(callback)});
}

void UICommonKillPromptPanel::OnStart() {
    engine::GameObject* self = gameObject();
    titleLabel = ObjectCommon::GetChildComponent<UILabel>(self, TitlePath);
    roleNameLabel = ObjectCommon::GetChildComponent<UILabel>(self, RoleNamePath);
    headIcon = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(self, HeadIconPath);
    // Pointers to the four fields let one loop fill them: tween1 comes from TweenPaths[0], tween4
    // from TweenPaths[3].
    engine::Ref<UITweener>* tweens[4] = {&tween1, &tween2, &tween3, &tween4};
    for (int i = 0; i < 4; ++i) *tweens[i] = ObjectCommon::GetChildComponent<UITweener>(self, TweenPaths[i]);
    engine::GameObject* root = ObjectCommon::GetChild(self, RootPath);
    if (!root) return;
    winEffect = ObjectCommon::GetChildComponent<UIParticleController>(root, WinEffectPath);
    loseEffect = ObjectCommon::GetChildComponent<UIParticleController>(root, LoseEffectPath);
    resultNode = ObjectCommon::GetChild(root, ResultNodePath);
    if (resultNode) resultSprite = resultNode->GetComponent<UISprite>();
    // Of the four tweens only this one closes the panel, so its length decides how long the banner
    // stays.
    if (UITweener* first = tween1.get())
        first->SetOnFinished(kit::EventDelegate::Callback(this, &UICommonKillPromptPanel::CloseSelf));
}

void UICommonKillPromptPanel::OnShow() {
    // The callback is optional, the first three values are not: with fewer, nothing is set and no
    // tween restarts.
    if (args.size() < 3) return;
    SetResult(args[0].Get<std::int32_t>() ? *args[0].Get<std::int32_t>() : 0);
    SetRoleName(args[1].Get<std::string>() ? *args[1].Get<std::string>() : std::string());
    SetHeadInfo(args[2].Get<std::int32_t>() ? *args[2].Get<std::int32_t>() : 0);
    const auto* callback = args.size() > 3 ? args[3].Get<CommonDelegate::IntDelegate>() : nullptr;
    // Overwritten even when no callback came, so one left by an earlier prompt isn't called again.
    closeCallback = callback ? *callback : CommonDelegate::IntDelegate();
    ShowAnimation();
}

void UICommonKillPromptPanel::OnClose() { StopAllCoroutines(); }

void UICommonKillPromptPanel::SetResult(std::int32_t value) {
    // Stored first because SetTitleContent reads it below and CloseSelf passes it on later. Kind
    // 3, for example, takes the lose styling and TitleKeys[2].
    result = value;
    if (value == 1 || value == 3) SetLoseResult();
    if (value == 2 || value == 4) SetWinResult();
    SetTitleContent();
}

void UICommonKillPromptPanel::SetWinResult() {
    PlayBGEffect(true);
    if (UISprite* sprite = resultSprite.get()) sprite->set_spriteName(WinSprite);
}

void UICommonKillPromptPanel::SetLoseResult() {
    PlayBGEffect(false);
    if (UISprite* sprite = resultSprite.get()) sprite->set_spriteName(LoseSprite);
}

void UICommonKillPromptPanel::PlayBGEffect(bool win) {
    UIParticleController* winFx = winEffect.get();
    UIParticleController* loseFx = loseEffect.get();
    // The effects work as a pair: if either is missing, neither is played or stopped.
    if (!winFx || !loseFx) return;
    (win ? winFx : loseFx)->Play();
    (win ? loseFx : winFx)->Stop();
}

void UICommonKillPromptPanel::SetTitleContent() {
    UILabel* label = titleLabel.get();
    if (!label || result < 1 || result > 4) return;
    label->set_text(StaticStringMgr::GetInstance()->GetStaticString(0, TitleKeys[result - 1]));
}

void UICommonKillPromptPanel::SetRoleName(const std::string& name) {
    if (UILabel* label = roleNameLabel.get()) label->set_text(name);
}

void UICommonKillPromptPanel::SetHeadInfo(std::int32_t headId) {
    UIRenderTextureAtlasIcon* icon = headIcon.get();
    if (!icon) return;
    // Id 0 stands for no head and hides the icon; the next other id turns it on again.
    icon->gameObject()->SetActive(headId != 0);
    if (headId != 0) icon->SetIcon(std::to_string(headId));
}

void UICommonKillPromptPanel::ShowAnimation() {
    // A finished tween rests at its end, so each show enables and rewinds it. Without that a
    // second banner would not move, nor close through tween1.
    for (UITweener* tween : {tween1.get(), tween2.get(), tween3.get(), tween4.get()}) {
        if (!tween) continue;
        tween->SetEnabled(true);
        tween->ResetToBeginning();
    }
}

void UICommonKillPromptPanel::CloseSelf() {
    if (!closeCallback.IsEmpty()) closeCallback(result);
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
}

}  // namespace zt
