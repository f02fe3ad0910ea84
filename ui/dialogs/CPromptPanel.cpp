#include "ui/dialogs/CPromptPanel.h"

#include <algorithm>

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TweenPosition.h"
#include "ui/controls/UIFeedbackInfo.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(CPromptPanel, UIPanelBase) { t.Field("interval", &CPromptPanel::interval); }

void CPromptPanel::OnStart() {
    if (engine::GameObject* line = ObjectCommon::GetChild(gameObject(), "Template")) {
        lineTemplate = ObjectCommon::GetComponentAddIfNotExist<UIFeedbackInfo>(line);
        line->SetActive(false);
    }
}

UIFeedbackInfo* CPromptPanel::NewLine() {
    while (!spare_.empty()) {
        engine::Ref<UIFeedbackInfo> line = spare_.back();
        spare_.pop_back();
        if (line) {
            line->gameObject()->SetActive(true);
            return line.get();
        }
    }
    if (!lineTemplate) return nullptr;
    engine::GameObject* copy = engine::Instantiate(lineTemplate->gameObject(), transform());
    copy->SetActive(true);
    return copy->GetComponent<UIFeedbackInfo>();
}

void CPromptPanel::ShowNext() {
    UIFeedbackInfo* line = NewLine();
    if (!line) return;
    line->onRemove = [this](UIFeedbackInfo* done) {
        std::erase_if(lines, [done](const engine::Ref<UIFeedbackInfo>& l) { return l.get() == done; });
        spare_.emplace_back(done);
    };
    line->Reset(lineTemplate.get());
    line->Init(queue.front());
    queue.pop_front();
    lines.insert(lines.begin(), engine::Ref<UIFeedbackInfo>(line));
    const std::vector<engine::Ref<UIFeedbackInfo>> shown = lines;
    for (size_t i = 0; i < shown.size(); ++i) {
        UIFeedbackInfo* each = shown[i].get();
        if (!each) continue;
        if (static_cast<int>(i) > FadingLine) {
            each->OnHideInfoFinished();
            continue;
        }
        TweenPosition::Begin(each->gameObject(), interval,
                             engine::Vector3(0.0f, LineHeight * static_cast<float>(i + 1), 0.0f));
        if (static_cast<int>(i) == FadingLine) each->FinishedInfo(false);
    }
}

void CPromptPanel::Update() {
    waited_ += engine::Time::deltaTime();
    if (waited_ < interval || queue.empty()) return;
    waited_ = 0.0f;
    ShowNext();
}

}  // namespace zt
