#pragma once

#include <cstdint>

#include "core/CommonDelegate.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UISprite;

// A win, lose or draw picture held for some seconds, then the callback.
// Opened with [result, seconds, callback].
class UICommonResultPanel : public UIPanelBase {
public:
    static constexpr const char* ResultSpritePath = "Root/Result";
    static constexpr const char* ResultSprites[3] = {"common_result_draw", "common_result_win", "common_result_lose"};

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;

    void InitComponents();
    void SetResult(std::int32_t value);
    void SetCountdownTime(std::int32_t seconds);
    void SetCallBack(const CommonDelegate::ParamDelegate& callback) { endCallback = callback; }
    void EndCallback();
    void ClosePanel();

    engine::Ref<UISprite> resultSprite;
    CommonDelegate::ParamDelegate endCallback;
};

}  // namespace zt
