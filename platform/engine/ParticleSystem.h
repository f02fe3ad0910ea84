#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Tracked.h"

namespace engine {

template <class R>
class RecordFields;

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemRenderMode { Billboard = 0, Stretch = 1, HorizontalBillboard = 2, VerticalBillboard = 3, Mesh = 4 };

// A curve setting kept as its constant (the only form the game sets).
struct MinMaxCurve {
    float constant = 0.0f;
    constexpr MinMaxCurve() = default;
    constexpr MinMaxCurve(float value) : constant(value) {}
    constexpr operator float() const { return constant; }
    static void Fields(RecordFields<MinMaxCurve>& fields);
};

// A particle system without particles: it keeps its settings and a play
// clock. It plays from Play (or on becoming active, with playOnAwake) until
// Stop, or, when it does not loop, until its start delay, duration and
// start lifetime have passed: the last particle it emitted is then gone.
// Advanced once per frame after the scripts' Update.
class ParticleSystem final : public Component, public detail::Tracked<ParticleSystem> {
public:
    static constexpr bool CopyOnInstantiate = true;

    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startDelay = 0.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        Color startColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
        static void Fields(RecordFields<MainModule>& fields);
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10.0f;
        static void Fields(RecordFields<EmissionModule>& fields);
    };

    MainModule main;
    EmissionModule emission;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances by `seconds` at once (from the start when `restart`), then pauses.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Stopped and no particle left alive.
    bool isStopped() const { return state_ == State::Stopped && lingering_ <= 0.0f; }
    bool isEmitting() const;
    bool IsAlive(bool withChildren = true) const;
    // Particles alive now, as the emission rate and lifetime give them (at
    // most maxParticles); 0 once stopped and gone.
    int particleCount() const;
    // Seconds into the current cycle.
    float time() const;
    float duration() const { return main.duration; }

    // One frame of `seconds` of game time.
    void Advance(float seconds);

protected:
    void OnActiveInHierarchyChanged(bool active) override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForTree(bool withChildren, F&& f);

    State state_ = State::Stopped;
    double elapsed_ = 0.0;   // since Play, start delay included
    float lingering_ = 0.0f;  // seconds the last particles still live after a stop
};

class ParticleSystemRenderer final : public Renderer {
public:
    static constexpr bool CopyOnInstantiate = true;
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    float sortingFudge = 0.0f;
    float maxParticleSize = 0.5f;
    MeshPtr mesh;
};

// A trail behind a moving object; headless it keeps its settings and counts clears.
class TrailRenderer final : public Renderer {
public:
    static constexpr bool CopyOnInstantiate = true;
    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    bool emitting = true;
    bool autodestruct = false;

    void Clear() { ++clearCount_; }
    int clearCount() const { return clearCount_; }

private:
    int clearCount_ = 0;
};

}  // namespace engine
