#pragma once

#include <optional>

#include "core/Bezier.h"
#include "ui/tween/TweenerController.h"

namespace zt {

// The local position along a cubic curve.
class TweenerBezier final : public TweenerBase {
public:
    std::optional<Bezier> bezier;

    static TweenerBezier* Move(engine::GameObject* gameObject, float duration, const Bezier& bezier);

    void onProgress(float value) override;
};

class TweenerBezierController final : public TweenerController<TweenerBezier> {};

}  // namespace zt
