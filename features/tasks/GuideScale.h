#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/UITweener.h"

namespace zt {

class UITable;

// A scale tween a guide target may carry; leaving guidance removes it.
// With `updateTable` it repositions the nearest table above at every step.
class GuideScale : public UITweener {
public:
    engine::Vector3 from = engine::Vector3::one();
    engine::Vector3 to = engine::Vector3::one();
    bool updateTable = false;

    engine::Vector3 value() const;
    void set_value(const engine::Vector3& scale);
    engine::Vector3 scale() const { return value(); }
    void set_scale(const engine::Vector3& scale) { set_value(scale); }
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { set_value(from); }
    void SetCurrentValueToEnd() { set_value(to); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Ref<UITable> table_;
    bool tableLooked_ = false;
};

}  // namespace zt
