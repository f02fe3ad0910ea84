/*
 * Presents one HUD function at a time: it fills and reveals the widgets, waits for the confirm
 * press, then either ends at once or flies the icon to the function's button first. OnStart looks
 * the widgets up, the trigger event delivers the config row and the target button, and
 * InitEffectData puts them on screen. Both endings run through OnTweenFinished, which refreshes
 * the button, resets the panel and pushes TriggerDone. currentTrigger and targetButton carry the
 * state between these steps and are cleared by InitUIData.
 */
#include "ui/hud/UIHudTriggerPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/hud/HudButton.h"
#include "ui/hud/HudInterfaces.h"
#include "ui/hud/HudSources.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

ZT_SCRIPT(UIHudTriggerPanel, UIPanelBase) {}

namespace {
// Replaces each placeholder with the user's occupation number: with occupation 3, "icon_{occ}"
// becomes "icon_3". The search resumes behind the inserted digits, so several placeholders in one
// string are handled in a single pass.
std::string WithOccupation(std::string s) {
    const int occupation = HudSources().userOccupation();
    const std::string placeholder = UIHudTriggerPanel::OccupationPlaceholder;
    for (size_t at = s.find(placeholder); at != std::string::npos; at = s.find(placeholder, at)) {
        const std::string number = std::to_string(occupation);
        s.replace(at, placeholder.size(), number);
        at += number.size();
    }
    return s;
}
}  // namespace

// A leading '%' marks a string table key: the sign is cut off and the occupation filled in before
// the lookup, so "%des_{occ}" with occupation 2 looks up "des_2". Text without the sign is
// returned as it is, placeholders included.
std::string UIHudTriggerPanel::GetDescribeString(const std::string& s) {
    if (s.empty() || s.front() != '%') return s;
    return StaticStringMgr::GetInstance()->GetStaticString(0, WithOccupation(s.substr(1)));
}

std::string UIHudTriggerPanel::GetIconName(const std::string& s) {
    if (s.empty() || s.find(OccupationMarker) == std::string::npos) return s;
    return WithOccupation(s);
}

void UIHudTriggerPanel::OnStart() {
    engine::GameObject* go = gameObject();
    confirmButton = ObjectCommon::GetChildUIButton(go, Paths::Confirm);
    if (UIButton* b = confirmButton.get())
        ZtUIEventListener::Get(b->gameObject())->onClick = [this](engine::GameObject*) { OnSkipButtonClicked(); };
    titleSprite = ObjectCommon::GetChildUISprite(go, Paths::Title);
    iconDesLabel = ObjectCommon::GetChildUILabel(go, Paths::IconDes);
    desLabel = ObjectCommon::GetChildUILabel(go, Paths::Des);
    iconSprite = ObjectCommon::GetChildUISprite(go, Paths::Icon);
    // The tween sits on the icon itself and starts disabled, because OnSkipButtonClicked reads an
    // enabled tween as a flight in progress. The finish callback is added here, once, and not per
    // flight.
    if (UISprite* icon = iconSprite.get()) {
        iconTween = ObjectCommon::GetComponentAddIfNotExist<TweenPosition>(icon->gameObject());
        iconTween->SetEnabled(false);
        iconTween->AddOnFinished(kit::EventDelegate::Callback(this, &UIHudTriggerPanel::OnTweenFinished));
    }
    bgSprite = ObjectCommon::GetChildUISprite(go, Paths::Background);
    root = ObjectCommon::GetChild(go, Paths::Root);
    back = ObjectCommon::GetChild(go, Paths::Back);
    effect = ObjectCommon::GetChildComponent<UIParticleController>(go, Paths::Effect);
    flyEffect = ObjectCommon::GetChildComponent<UIParticleController>(go, Paths::FlyEffect);
}

// Each opening starts blank, so nothing of an earlier presentation stays visible until the next
// trigger event.
void UIHudTriggerPanel::OnShow() {
    InitUI();
    InitUIData();
}

void UIHudTriggerPanel::OnRegisterEvent() {
    RegisterEvent(2, HudEvents::TriggerEffect, EventDelegate(this, &UIHudTriggerPanel::OnTriggerEffect));
}

void UIHudTriggerPanel::InitUI() {
    ShowBack(false);
    if (UIButton* b = confirmButton.get()) b->gameObject()->SetActive(false);
    if (UISprite* icon = iconSprite.get()) {
        // A finished flight leaves the icon at the button, so it must go back to its own origin
        // before it is shown again.
        icon->transform()->SetLocalPosition(engine::Vector3::zero());
        icon->gameObject()->SetActive(false);
    }
    if (UISprite* title = titleSprite.get()) title->SetActive(false);
    if (UILabel* label = iconDesLabel.get()) label->SetActive(false);
    if (UILabel* label = desLabel.get()) label->SetActive(false);
    ShowRoot(false);
    if (UIParticleController* p = effect.get()) p->Stop();
    if (UIParticleController* p = flyEffect.get()) p->Stop();
}

void UIHudTriggerPanel::InitUIData() {
    if (UISprite* icon = iconSprite.get()) icon->transform()->SetLocalPosition(engine::Vector3::zero());
    if (UISprite* bg = bgSprite.get()) bg->gameObject()->SetActive(false);
    // Drops the references only; the config row is not owned here. OnTweenFinished therefore has
    // to use targetButton before it calls this.
    currentTrigger = nullptr;
    targetButton = nullptr;
}

void UIHudTriggerPanel::OnTriggerEffect(const ClientEvent& event) {
    // Parameter 0 is the config row and parameter 1 the button. The button is stored first, since
    // InitEffectData returns early on a null row.
    targetButton = event.GetParameter<HudButton*>(1);
    InitEffectData(event.GetParameter<const ConfHudTriggerInfo*>(0));
}

void UIHudTriggerPanel::InitEffectData(const ConfHudTriggerInfo* info) {
    if (!info) return;
    ShowRoot(true);
    ShowTitle(info->title());
    ShowIconDes(GetDescribeString(info->icon_des()));
    ShowIcon(GetIconName(info->icon_name()));
    ShowBack(true);
    ShowDes(GetDescribeString(info->function_des()));
    ShowBtn();
    ShowEffect();
    // A row without a background name skips this sprite, which InitUIData hides at each reset.
    if (!info->bg_name().empty()) ShowBG(info->bg_name());
    // From here on a confirm press is judged by this row's show type.
    currentTrigger = info;
}

void UIHudTriggerPanel::ShowRoot(bool show) {
    if (engine::GameObject* go = root.get()) go->SetActive(show);
}
void UIHudTriggerPanel::ShowTitle(const std::string& name) {
    if (UISprite* title = titleSprite.get()) {
        title->set_spriteName(name);
        title->SetActive(true);
    }
}
void UIHudTriggerPanel::ShowIconDes(const std::string& text) {
    if (UILabel* label = iconDesLabel.get()) {
        label->set_text(text);
        label->SetActive(true);
    }
}
void UIHudTriggerPanel::ShowIcon(const std::string& name) {
    if (UISprite* icon = iconSprite.get()) {
        icon->set_spriteName(name);
        icon->gameObject()->SetActive(true);
    }
}
void UIHudTriggerPanel::ShowBack(bool show) {
    if (engine::GameObject* go = back.get()) go->SetActive(show);
}
void UIHudTriggerPanel::ShowDes(const std::string& text) {
    if (UILabel* label = desLabel.get()) {
        label->set_text(text);
        label->SetActive(true);
    }
}
void UIHudTriggerPanel::ShowBtn() {
    if (UIButton* b = confirmButton.get()) b->gameObject()->SetActive(true);
}
void UIHudTriggerPanel::ShowEffect() {
    if (UIParticleController* p = effect.get()) p->Play();
}
void UIHudTriggerPanel::ShowBG(const std::string& name) {
    if (UISprite* bg = bgSprite.get()) {
        bg->gameObject()->SetActive(true);
        bg->set_spriteName(name);
    }
}

void UIHudTriggerPanel::OnSkipButtonClicked() {
    // Without a current row the type falls back to Nothing, so the press takes the direct ending
    // below.
    const auto show = currentTrigger ? currentTrigger->show_type_enum() : ETriggerShowType::Nothing;
    // Only UIAndAnim and OnlyAnim fly the icon. Every other type finishes right here, through the
    // same method the tween calls at its end.
    if (!currentTrigger || (show != ETriggerShowType::UIAndAnim && show != ETriggerShowType::OnlyAnim)) {
        OnTweenFinished();
        return;
    }
    TweenPosition* tween = iconTween.get();
    // A press while the icon flies is ignored; without a tween the press does nothing.
    if (!tween || tween->enabled()) return;
    // Hides the texts and the confirm button for the flight; the icon has its own path outside
    // Root and stays visible.
    ShowRoot(false);
    PlayTween();
}

void UIHudTriggerPanel::PlayTween() {
    UISprite* icon = iconSprite.get();
    HudButton* target = targetButton.get();
    if (!icon) return;
    // Without a target button the icon's own position is the destination: it stays in place, yet
    // the tween still runs.
    const engine::Vector3 to = target ? target->transform()->position() : icon->transform()->position();
    TweenPosition::Begin(icon->gameObject(), FlyTime, to, true);
    if (UIParticleController* p = flyEffect.get()) p->Play();
}

void UIHudTriggerPanel::OnTweenFinished() {
    // The order matters: the button is refreshed while targetButton still holds it, then the panel
    // is reset, and the event goes out last. A listener that answers with the next trigger thus
    // finds a blank panel, and the reset cannot wipe its data.
    if (HudButton* target = targetButton.get()) target->Flush();
    InitUI();
    InitUIData();
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(HudEvents::TriggerDone, true, 0.0f);
}

}  // namespace zt
