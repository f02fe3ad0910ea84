#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"

namespace zt {

// Called once when a count-down ends, with that count-down's direction.
using CountDownHandler = std::function<void(bool descending)>;

// Drives one float of its object's material: a sine of real time, or a
// timed fade between 0 and 1 that calls back when it ends.
class ShaderTimer : public engine::MonoBehaviour {
public:
    enum class TimerMode { Sine = 0, CountDown = 1 };

    CountDownHandler countDownCallback;
    TimerMode timerMode = TimerMode::Sine;
    float Speed = 1.0f;
    float remaining = 0.8f;
    engine::Ref<engine::Renderer> targetRenderer;
    engine::MaterialPtr targetMaterial;
    bool descending = false;
    float totalTime = 0.8f;
    bool finished = false;

    void Start() override;
    void Update() override;
    // A duration of 0 or below runs the time still remaining.
    void StartCountDown(bool descending, CountDownHandler callback, float duration);

    // The material properties driven by the two modes.
    static int TimePropertyId();
    static int ProgressPropertyId();
};

}  // namespace zt
