#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "platform/engine/Component.h"

namespace zt {

class UIFeedbackInfo;

// The notice wall: queued texts enter one per `moveTime` seconds of game
// time at the bottom and push the older lines up 42 units each; the third
// line fades and older ones go at once, so at most three stay. Lines are
// pooled copies of the template line.
class UITelevationWallPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* TemplatePath = "Template";
    static constexpr float LineHeight = 42.0f;
    static constexpr int FadingLine = 2;

    void Awake() override;
    void Update() override;
    // Queues the event's first parameter; an empty text is ignored.
    void HandleEvent(const ClientEvent& event);
    // None for an empty text.
    UIFeedbackInfo* AddInfo(const std::string& text);
    UIFeedbackInfo* GetFeedbackInfo();
    void RemoveInformation(UIFeedbackInfo* info);
    // Forgets the shown lines, oldest first.
    void CloseAllInfos();

    engine::Ref<UIFeedbackInfo> infoTemplate;
    std::vector<engine::Ref<UIFeedbackInfo>> freeInfos;
    float moveTime = 0.2f;
    // Newest first.
    std::vector<engine::Ref<UIFeedbackInfo>> shownInfos;
    std::deque<std::string> pendingTexts;
    float lastShowTime = 0.0f;
};

}  // namespace zt
