#pragma once

namespace zt {

// The tween kit's easing names, numbered as the kit numbered them (1 is
// linear); Unset means the kit's default, OutQuad.
enum class Ease {
    Unset = 0,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// The eased position for a linear position t in [0, 1]; 0 and 1 map to
// themselves, Back and Elastic overshoot between them.
float Evaluate(Ease ease, float t);

}  // namespace zt
