#pragma once

#include <deque>
#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UIWidget;

// The broadcast banner: each text runs once across the clip strip from its
// right edge until it has left on the left; later texts wait their turn, and
// the banner closes when none is left. The return-code presenter opens it
// with a text (MsgCodeManager::PlayBroadcast).
// Prefab: "Clip" (the visible strip, a widget) and "Clip/Text" (the label).
class UINoticePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIBroadcastPanel";
    static constexpr const char* ClipPath = "Clip";
    static constexpr const char* TextPath = "Clip/Text";
    static constexpr float StartDelay = 0.2f;

    void Awake() override;
    void OnStart() override;
    void OnShow() override;
    void Update() override;

    void AddNotice(const std::string& text);
    void BroadcastNotice();
    void OnBroadcastFinished();
    // The way back: the texts waiting and the run under way are dropped.
    void ClearNotices();
    // Base duration × (length ÷ reference length); the base alone for a reference of 0.
    static float GetDurationTime(int length);

    engine::Ref<UILabel> textLabel;
    engine::Ref<UIWidget> clipWidget;
    float durationTime = 0.0f;
    float startDelay = StartDelay;

    const std::deque<std::string>& queue() const { return queue_; }
    bool playing() const { return playing_; }

private:
    void TakeArgs();

    std::deque<std::string> queue_;
    bool playing_ = false;
};

}  // namespace zt
