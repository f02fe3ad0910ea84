/*
 * Runs a timed bar from a parameter array or from start and interrupt events. OnShow unpacks
 * texts, callbacks, start flag and seconds; StartProgress resets the clock, Update advances it,
 * and a run ends in ProgressFinal or ProgressInterrup, each calling its own callback. Two flags
 * carry the state: isRunning lets the clock advance, while runStarted marks a run that has been
 * neither finished nor interrupted.
 */
#include "ui/controls/UICommonProgressPanel.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UICommonProgressPanel, UIPanelBase) {}

namespace {
// Tells two failures apart: a missing parameter throws and so ends OnShow, while one that is
// present but cannot be read as T returns false and lets the caller fall back to an empty text or
// keep its default.
template <class T>
bool Param(const runtime::BoxArray& args, size_t at, T& out) {
    // Fewer parameters than the panel needs: the rest are not applied, as an
    // index error stopped the panel before.
    if (at >= args.size()) throw std::out_of_range("UICommonProgressPanel: show parameter " + std::to_string(at) + " is missing");
    return args[at].TryGet(out);
}
}  // namespace

void UICommonProgressPanel::OnStart() {
    engine::GameObject* go = gameObject();
    layoutRootA = ObjectCommon::GetChild(go, "LayoutA");
    layoutRootB = ObjectCommon::GetChild(go, "LayoutB");
    descLabel = ObjectCommon::GetChildUILabel(go, "Desc");
    subDescLabel = ObjectCommon::GetChildUILabel(go, "SubDesc");
    actionButton = ObjectCommon::GetChildComponent<UIButton>(go, "Button");
    fillSprite = ObjectCommon::GetChildComponent<UISprite>(go, "Fill");
    iconSprite = ObjectCommon::GetChildComponent<UISprite>(go, "Icon");
    progressBar = ObjectCommon::GetChildComponent<UISlider>(go, "Bar");
    if (engine::GameObject* button = ObjectCommon::GetChild(go, "Button"))
        ZtUIEventListener::Get(button)->onClick = ZtUIEventListener::VoidDelegate(this, &UICommonProgressPanel::OnBtnClicked);
}

void UICommonProgressPanel::OnRegisterEvent() {
    RegisterEvent(2, CommonProgressManager::StartEvent, EventDelegate(this, &UICommonProgressPanel::OnProgressStartEvent));
    RegisterEvent(2, CommonProgressManager::InterruptEvent,
                  EventDelegate(this, &UICommonProgressPanel::OnProgressInterruptEvent));
}

void UICommonProgressPanel::Clear() {
    ShowDesc("");
    onFinish = nullptr;
    onButton = nullptr;
}

void UICommonProgressPanel::ShowProgressObj() {
    // A type other than 0 or 1 hides both layouts.
    const int type = CommonProgressManager::GetInstance()->curProgressPanelType;
    if (layoutRootA) layoutRootA->SetActive(type == 0);
    if (layoutRootB) layoutRootB->SetActive(type == 1);
}

void UICommonProgressPanel::ShowBkg(const std::string& sprite) {
    if (fillSprite) {
        fillSprite->set_fillAmount(0.0f);
        fillSprite->set_spriteName(sprite);
    }
    if (progressBar) progressBar->set_value(0.0f);
}

void UICommonProgressPanel::ShowIcon(const std::string& sprite) {
    if (iconSprite) iconSprite->set_spriteName(sprite);
}

void UICommonProgressPanel::ShowDesc(const std::string& text) {
    if (descLabel) descLabel->set_text(text);
    if (subDescLabel) subDescLabel->set_text(text);
}

void UICommonProgressPanel::OnShow() {
    Clear();
    // Without parameters the panel shows with an empty description, and the layout, sprites,
    // duration and start flag stay as they were.
    if (args.empty()) return;
    ShowProgressObj();
    std::string text;
    ShowBkg(Param(args, 0, text) ? text : std::string());
    ShowIcon(Param(args, 1, text) ? text : std::string());
    ShowDesc(Param(args, 2, text) ? text : std::string());
    ParamDelegate callback;
    // Callbacks are read before the start flag and the seconds. With only five parameters the
    // texts are applied, then index 5 throws here, so autoStart and duration keep their former
    // values and nothing starts.
    if (Param(args, 5, callback)) onButton = callback;
    if (Param(args, 6, callback)) onFinish = callback;
    if (Param(args, 7, callback)) onInterrupt = callback;
    bool start = false;
    int seconds = 0;
    Param(args, 3, start);
    Param(args, 4, seconds);
    autoStart = start;
    duration = seconds;
    // Must come last: StartProgress reads duration and may call a callback, so both have to be in
    // place by now.
    if (autoStart) StartProgress();
}

void UICommonProgressPanel::OnClose() {
    CommonProgressManager::GetInstance()->curProgressType = 0;
    isRunning = false;
}

void UICommonProgressPanel::StartProgress() {
    // Without a positive duration nothing starts, and an earlier run is not interrupted here
    // either.
    if (duration <= 0) return;
    // A restart in the middle of a run counts as an interruption of it: the interrupt callback
    // fires, but the panel stays open for the new run. The interrupt event passes true instead and
    // closes the panel.
    if (runStarted) ProgressInterrup(false);
    runStarted = true;
    elapsed = 0.0f;
    isRunning = true;
}

void UICommonProgressPanel::Update() {
    if (!isRunning) return;
    elapsed += engine::Time::deltaTime();
    if (elapsed >= static_cast<float>(duration)) {
        // A frame can overshoot the end: with a duration of 3, 2.9 plus a step of 0.2 gives 3.1,
        // which is cut back to 3 so that the fraction cannot pass 1.
        elapsed = static_cast<float>(duration);
        // Dropped before the finish callback runs; clearing it afterwards would stop the clock of
        // a run which that callback had started.
        isRunning = false;
        ProgressFinal();
    }
    UpdateProgress(elapsed);
}

void UICommonProgressPanel::UpdateProgress(float value) {
    // Turns seconds into a fraction, so 1 second of 4 gives 0.25. The check prevents a division by
    // zero.
    if (duration != 0) SetFill(value / static_cast<float>(duration));
}

// The bar may be a filled sprite, a slider or both, so the value goes to whichever the prefab has.
void UICommonProgressPanel::SetFill(float value) {
    if (fillSprite) fillSprite->set_fillAmount(value);
    if (progressBar) progressBar->set_value(value);
}

void UICommonProgressPanel::Close() { ZtUIManager::GetInstance()->ShowPanel(CommonProgressManager::PanelName, false); }

void UICommonProgressPanel::ProgressFinal() {
    SetFill(0.0f);
    if (onFinish) onFinish(runtime::BoxArray{});
    // The start flag also decides about closing: a run begun by the start event with autoStart
    // false leaves the panel open at its end.
    if (autoStart) Close();
    runStarted = false;
}

void UICommonProgressPanel::ProgressInterrup(bool close) {
    isRunning = false;
    // Cleared before the callback. If it were still set, a callback that calls StartProgress would
    // be taken for a restart and interrupt again, without end.
    runStarted = false;
    SetFill(0.0f);
    if (onInterrupt) onInterrupt(runtime::BoxArray{});
    if (close) Close();
}

// Replaces all three at once, so passing an empty delegate removes the callback held before.
void UICommonProgressPanel::SetCallBack(ParamDelegate button, ParamDelegate finish, ParamDelegate interrupt) {
    onButton = std::move(button);
    onFinish = std::move(finish);
    onInterrupt = std::move(interrupt);
}

void UICommonProgressPanel::AutoStartProgress(bool start, int seconds) {
    autoStart = start;
    duration = seconds;
    if (autoStart) StartProgress();
}

void UICommonProgressPanel::OnBtnClicked(engine::GameObject*) {
    if (onButton) onButton(runtime::BoxArray{});
}

}  // namespace zt
