/*
 * Scrolls queued texts one at a time across a clip strip. A text arrives in the panel's arguments,
 * when the panel is shown or in a later frame while it is open, and goes to the back of a queue;
 * if nothing is running, the front text is placed at the strip's right edge and tweened out to the
 * left. The running text stays at the front of the queue until the tween's finish callback removes
 * it, then starts the next or hides the panel. The speed comes from two client settings cached for
 * the process.
 */
#include "login/service/UINoticePanel.h"

#include <optional>

#include "config/ConfClientSetting.h"
#include "core/services/ClientSettings.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/TweenPosition.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

ZT_SCRIPT(UINoticePanel, UIPanelBase) {
    t.Field("textLabel", &UINoticePanel::textLabel);
    t.Field("clipWidget", &UINoticePanel::clipWidget);
    t.Method("OnBroadcastFinished", &UINoticePanel::OnBroadcastFinished);
}

namespace {

struct BroadcastTiming {
    float baseDuration;
    int referenceLength;
};

// Read once, when the banner is first used, as the settings do not change in
// a run; dropped with the rest of the process state.
std::optional<BroadcastTiming>& TimingSlot() {
    static std::optional<BroadcastTiming> slot;
    // Initialising this static registers the reset hook once, however often the slot is asked for.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { slot.reset(); });
        return true;
    }();
    (void)hooked;
    return slot;
}

const BroadcastTiming& Timing() {
    auto& slot = TimingSlot();
    if (!slot) {
        services::IClientSettings* settings = &services::ClientSettings();
        slot = BroadcastTiming{settings->get_duration_time(), settings->get_fixedWidth()};
    }
    return *slot;
}

}  // namespace

void UINoticePanel::Awake() {
    UIPanelBase::Awake();
    // A prefab that does not bind them finds them under their paths.
    if (!clipWidget) clipWidget = ObjectCommon::GetChildComponent<UIWidget>(gameObject(), ClipPath);
    if (!textLabel) textLabel = ObjectCommon::GetChildUILabel(gameObject(), TextPath);
}

void UINoticePanel::OnStart() { queue_.clear(); }

void UINoticePanel::OnShow() { TakeArgs(); }

// The UI manager hands a banner that is open already its new arguments
// without showing it again: they are picked up here.
void UINoticePanel::Update() {
    if (!args.empty()) TakeArgs();
}

void UINoticePanel::TakeArgs() {
    runtime::BoxArray given;
    // The swap leaves args empty, so the check in Update does not queue the same text again on the
    // next frame.
    given.swap(args);
    if (given.empty()) return;
    // Anything but a text is ignored: the presenter only ever passes texts.
    if (const std::string* text = given[0].Get<std::string>()) AddNotice(*text);
}

void UINoticePanel::AddNotice(const std::string& text) {
    if (text.empty()) return;
    queue_.push_back(text);
    // A text added during a run just waits; OnBroadcastFinished gets to it when its turn comes.
    if (!playing_) BroadcastNotice();
}

float UINoticePanel::GetDurationTime(int length) {
    const BroadcastTiming& timing = Timing();
    if (timing.referenceLength == 0) return timing.baseDuration;
    // With a base of 10 seconds and a reference of 20, a text of length 30 runs for 10 × 30 / 20 =
    // 15 seconds.
    return timing.baseDuration * (static_cast<float>(length) / static_cast<float>(timing.referenceLength));
}

void UINoticePanel::BroadcastNotice() {
    if (queue_.empty() || !textLabel || !clipWidget) return;
    const std::string& text = queue_.front();
    textLabel->set_text(text);
    // The end position below depends on the label's width, so the new text is processed before the
    // width is read.
    textLabel->ProcessText();
    const int clipHalf = clipWidget->width() / 2;
    const engine::Vector3 start(static_cast<float>(clipHalf), 0.0f, 0.0f);
    // For a strip 400 wide and a text 120 wide, the label travels from x = 200 to x = -200 - 120 =
    // -320, so a wider text has further to go.
    const engine::Vector3 end(static_cast<float>(-clipHalf - textLabel->width()), 0.0f, 0.0f);
    durationTime = GetDurationTime(runtime::Utf16::Length(text));
    engine::GameObject* go = textLabel->gameObject();
    go->transform()->SetLocalPosition(start);
    TweenPosition* tween = TweenPosition::Begin(go, durationTime, end);
    tween->from = start;
    tween->to = end;
    tween->delay = startDelay;
    tween->SetOnFinished(kit::EventDelegate::Callback(this, &UINoticePanel::OnBroadcastFinished));
    playing_ = true;
}

void UINoticePanel::OnBroadcastFinished() {
    if (!textLabel) return;
    textLabel->set_text(std::string());
    if (!queue_.empty()) queue_.pop_front();
    if (!queue_.empty()) {
        BroadcastNotice();
        return;
    }
    playing_ = false;
    ZtUIManager::GetInstance()->ShowPanel(PanelName, false);
}

void UINoticePanel::ClearNotices() {
    queue_.clear();
    playing_ = false;
    if (!textLabel) return;
    textLabel->set_text(std::string());
    // Clearing the queue does not stop the tween, so it is switched off as well.
    if (auto* tween = textLabel->GetComponent<TweenPosition>()) tween->SetEnabled(false);
}

}  // namespace zt
