/*
 * Queued texts become a rising stack of pooled lines. HandleEvent only appends to pendingTexts;
 * Update takes at most one text per frame, gets a line through AddInfo and GetFeedbackInfo, puts
 * it at the front of shownInfos and tweens the stack. Each line's onRemove leads back to
 * RemoveInformation, which moves the line to freeInfos for a later text. Awake has to find the
 * template first, since without it no new line can be made.
 */
#include "ui/prompts/UITelevationWallPanel.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TweenPosition.h"
#include "ui/controls/UIFeedbackInfo.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

void UITelevationWallPanel::Awake() {
    infoTemplate = ObjectCommon::AddChildComponent<UIFeedbackInfo>(gameObject(), TemplatePath);
    // The template only lends its look.
    if (infoTemplate) infoTemplate->gameObject()->SetActive(false);
}

void UITelevationWallPanel::HandleEvent(const ClientEvent& event) {
    const std::string text = event.GetParameter<std::string>(0);
    if (text.empty()) return;
    pendingTexts.push_back(text);
}

UIFeedbackInfo* UITelevationWallPanel::GetFeedbackInfo() {
    // Pooled references that no longer hold a line are dropped on the way to the first live one.
    while (!freeInfos.empty()) {
        engine::Ref<UIFeedbackInfo> info = freeInfos.back();
        freeInfos.pop_back();
        if (info) return info.get();
    }
    if (!infoTemplate) return nullptr;
    return engine::Instantiate(infoTemplate.get(), transform());
}

UIFeedbackInfo* UITelevationWallPanel::AddInfo(const std::string& text) {
    if (text.empty()) return nullptr;
    UIFeedbackInfo* info = GetFeedbackInfo();
    if (!info) return nullptr;
    engine::Transform* at = info->transform();
    at->SetParent(transform(), false);
    at->SetLocalPosition(engine::Vector3::zero());
    at->SetLocalScale(engine::Vector3::one());
    info->gameObject()->SetActive(true);
    // The callback tests its reference to the panel, so a line that ends after the panel is gone
    // reports to nobody.
    info->onRemove = [self = engine::Ref<UITelevationWallPanel>(this)](UIFeedbackInfo* done) {
        if (self) self->RemoveInformation(done);
    };
    info->Reset(infoTemplate.get());
    return info;
}

void UITelevationWallPanel::Update() {
    const float now = engine::Time::time();
    // With moveTime 0.2, a line shown at 1.0 s holds the next back until 1.2 s.
    if (now < lastShowTime + moveTime || pendingTexts.empty()) return;
    const std::string text = pendingTexts.front();
    pendingTexts.pop_front();
    UIFeedbackInfo* info = AddInfo(text);
    if (!info) return;
    shownInfos.insert(shownInfos.begin(), engine::Ref<UIFeedbackInfo>(info));
    info->Init(text);
    // Dropping a line takes it out of the shown list: walk a copy.
    const std::vector<engine::Ref<UIFeedbackInfo>> shown = shownInfos;
    // When a fourth text enters, indexes 0 to 2 head for heights 42, 84 and 126, index 2 also
    // starts to fade, and index 3 ends without a tween.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        UIFeedbackInfo* line = shown[i].get();
        if (!line) continue;
        if (static_cast<int>(i) > FadingLine) {
            line->OnHideInfoFinished();
            continue;
        }
        TweenPosition::Begin(line->gameObject(), moveTime,
                             engine::Vector3(0.0f, LineHeight * static_cast<float>(i + 1), 0.0f));
        if (static_cast<int>(i) == FadingLine) line->FinishedInfo(false);
    }
    lastShowTime = now;
}

void UITelevationWallPanel::RemoveInformation(UIFeedbackInfo* info) {
    if (!info) return;
    std::erase_if(shownInfos, [info](const engine::Ref<UIFeedbackInfo>& l) { return !l || l.get() == info; });
    // A line forgotten by CloseAllInfos reports again when its fade ends;
    // listed twice it would be handed out for two texts at once.
    if (std::none_of(freeInfos.begin(), freeInfos.end(), [info](const auto& l) { return l.get() == info; }))
        freeInfos.emplace_back(info);
}

void UITelevationWallPanel::CloseAllInfos() {
    const std::vector<engine::Ref<UIFeedbackInfo>> shown = shownInfos;
    // RemoveInformation erases from shownInfos, hence the copy.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) RemoveInformation(it->get());
}

}  // namespace zt
