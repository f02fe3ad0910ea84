#pragma once

#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UISprite;

// The wait panel: draws `WaitTimeManager`'s countdown (remaining share as
// the sprite's fill, seconds left, the text) when shown and every late
// update. Prefab paths: "Fill", "Time", "Content"; each may be missing.
class UIWaitPanel : public UIPanelBase {
public:
    static constexpr const char* FillPath = "Fill";
    static constexpr const char* TimePath = "Time";
    static constexpr const char* ContentPath = "Content";

    void OnStart() override;
    void OnShow() override { SetData(); }
    void LateUpdate() override { SetData(); }
    void SetData();

    engine::Ref<UISprite> fill;
    engine::Ref<UILabel> timeLabel;
    engine::Ref<UILabel> contentLabel;
};

}  // namespace zt
