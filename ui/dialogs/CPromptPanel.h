#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIFeedbackInfo;

// The stacked notice lines (least form): one queued text a line every
// `interval` seconds of game time; the newest line goes on top and every
// line i rises to (i + 1) × LineHeight; the third line starts fading and
// older ones go at once. Prefab path of the template line: "Template".
class CPromptPanel : public UIPanelBase {
public:
    static constexpr float LineHeight = 42.0f;
    static constexpr int FadingLine = 2;

    void OnStart() override;
    void Update() override;
    void AddPrompt(const std::string& text) { queue.push_back(text); }

    float interval = 0.5f;
    std::deque<std::string> queue;
    std::vector<engine::Ref<UIFeedbackInfo>> lines;
    engine::Ref<UIFeedbackInfo> lineTemplate;

private:
    UIFeedbackInfo* NewLine();
    void ShowNext();

    float waited_ = 0.0f;
    std::vector<engine::Ref<UIFeedbackInfo>> spare_;
};

}  // namespace zt
