#pragma once

#include <cstdint>
#include <string>

#include "core/CommonDelegate.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;

// The ready countdown: a number counting down once a second, then the end
// effect, the end sound, the callback, and the panel closes.
// Opened with [seconds, effect id, callback].
class UICommonReadyPanel : public UIPanelBase {
public:
    static constexpr const char* TimeLabelPath = "Root/Time";
    static constexpr int TickSound = 508010017;
    static constexpr int EndSound = 508010018;
    // The screen-prompt panel draws the effect: [effect id, position 0].
    static constexpr int ScreenEffectEvent = 101;

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;

    void InitComponents();
    void SetReadyTime(std::int32_t seconds);
    void SetEffectId(std::string id) { effectId = std::move(id); }
    void SetCallBack(const CommonDelegate::ParamDelegate& callback) { endCallback = callback; }
    void UpdateCallback(float elapsed);
    void EndCallback();
    void PlayEffect();
    void ClosePanel();

    engine::Ref<UILabel> timeLabel;
    std::int32_t readyTime = 0;
    std::string effectId;
    CommonDelegate::ParamDelegate endCallback;

private:
    void ShowTimeNode(bool show);
};

}  // namespace zt
