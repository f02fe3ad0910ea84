#pragma once

#include "platform/engine/Color.h"
#include "world/environment/BaseAreaTrigger.h"

namespace zt {

// A fog area: fades the scene's fog (colour, density, start and end) to the
// area's own inside and back to the scene's fog outside. In distance mode the
// fog follows the player's distance from the centre while inside and is not
// given back on leaving.
class FogAreaTrigger : public BaseAreaTrigger {
public:
    void OnTriggerStay(engine::Collider* other) override;
    // Red, green and blue by t; the alpha stays curColor's.
    engine::Color Lerp(const engine::Color& from, const engine::Color& to, float t);

    float inDensity = 0.1f;
    engine::Color inColor = engine::Color::grey();
    float inStart = 10.0f;
    float inEnd = 100.0f;
    float outDensity = 0.1f;
    engine::Color outColor = engine::Color::grey();
    float outStart = 0.0f;
    float outEnd = 0.0f;
    float fromDensity = 0.0f;
    engine::Color fromColor;
    float fromStart = 0.0f;
    float fromEnd = 0.0f;
    engine::Color curColor = engine::Color::white();

protected:
    void onInit() override;
    void onBeginFade() override;
    void onFading(float t) override;

private:
    void Apply(const engine::Color& colourFrom, float densityFrom, float startFrom, float endFrom,
               const engine::Color& colourTo, float densityTo, float startTo, float endTo, float t);
};

}  // namespace zt
