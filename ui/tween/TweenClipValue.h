#pragma once

#include "platform/widgets/UITweener.h"

namespace zt {

class UIPanel;

// Tweens one size of the panel's base clip region: the width for
// clipDimension 1, the height for any other value; the centre stays.
class TweenClipValue : public UITweener {
public:
    int clipDimension = 1;
    float from = 100.0f;
    float to = 100.0f;

    UIPanel* cachedPanel();
    float clipValue();
    void set_clipValue(float value);

    void SetStartToCurrentValue() override { from = clipValue(); }
    void SetEndToCurrentValue() override { to = clipValue(); }
    void SetCurrentValueToStart() { set_clipValue(from); }
    void SetCurrentValueToEnd() { set_clipValue(to); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Ref<UIPanel> mPanel;
};

}  // namespace zt
