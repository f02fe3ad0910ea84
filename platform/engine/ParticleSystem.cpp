/*
 * Answers questions about particles from a clock instead of simulating them. Play, Stop, Pause,
 * Clear and Simulate set up to three shared values: the state, the elapsed time and the time left
 * to linger after a stop. Advance, run for active systems after each frame's Update, moves the
 * elapsed time while playing or wears down the lingering time once stopped. The queries work out
 * emission, count and cycle time from these values and the settings, and change nothing.
 */
#include "platform/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"

namespace engine {

namespace {
// The value is unused; initialising it registers the frame system during static initialisation.
const bool installed = [] {
    FrameDriver::AddSystem(FramePhase::AfterUpdate, [] {
        for (ParticleSystem* system : ParticleSystem::Instances()) {
            if (!system->gameObject() || system->IsDestroying() || !system->gameObject()->activeInHierarchy())
                continue;
            // The delta goes in unscaled by simulationSpeed, because Advance applies that factor
            // itself.
            system->Advance(system->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
    });
    return true;
}();
}  // namespace

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren || !gameObject()) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        // A repeated Play does not restart a running system, and a paused one resumes where it
        // was; only a stopped one begins at zero.
        if (s.state_ == State::Playing) return;
        if (s.state_ == State::Stopped) s.elapsed_ = 0.0;
        s.state_ = State::Playing;
        s.lingering_ = 0.0f;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForTree(withChildren, [stopBehavior](ParticleSystem& s) {
        // Read before the state is overwritten below. A paused system counts as emitting too.
        const bool wasEmitting = s.state_ != State::Stopped;
        s.state_ = State::Stopped;
        s.lingering_ = wasEmitting && stopBehavior == ParticleSystemStopBehavior::StopEmitting
                           ? std::max(s.lingering_, s.main.startLifetime.constant)
                           : 0.0f;
        s.elapsed_ = 0.0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        if (s.state_ == State::Playing) s.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) { s.lingering_ = 0.0f; });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForTree(withChildren, [seconds, restart](ParticleSystem& s) {
        if (restart || s.state_ == State::Stopped) s.elapsed_ = 0.0;
        // Advance ignores a paused system, so the state must be Playing for the step to count.
        s.state_ = State::Playing;
        // Advance multiplies by simulationSpeed, so dividing first makes the clock move by
        // `seconds`: at speed 2, 3 becomes 1.5 and then 3 again. The floor prevents division by
        // zero.
        s.Advance(seconds / std::max(s.main.simulationSpeed, 1e-6f));
        // A non-looping system may have reached its end in that step and must then stay stopped.
        if (s.state_ == State::Playing) s.state_ = State::Paused;
    });
}

bool ParticleSystem::isEmitting() const {
    if (state_ != State::Playing || !emission.enabled) return false;
    // Negative during the start delay. With delay 1 and duration 5, a non-looping system emits
    // from 1 up to, but not including, 6.
    const double active = elapsed_ - main.startDelay.constant;
    return active >= 0.0 && (main.loop || active < main.duration);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& s) { return s.state_ != State::Stopped || s.lingering_ > 0.0f; };
    if (!withChildren || !gameObject()) return alive(*this);
    for (const ParticleSystem* s : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (alive(*s)) return true;
    return false;
}

float ParticleSystem::time() const {
    const double active = std::max(0.0, elapsed_ - main.startDelay.constant);
    if (main.duration <= 0.0f) return 0.0f;
    // With duration 5, 12 active seconds give 2. The check above keeps a zero duration out of
    // fmod, which would return NaN.
    if (main.loop) return static_cast<float>(std::fmod(active, main.duration));
    return static_cast<float>(std::min<double>(active, main.duration));
}

void ParticleSystem::Advance(float seconds) {
    const double step = static_cast<double>(seconds) * main.simulationSpeed;
    if (state_ == State::Stopped && lingering_ > 0.0f) {
        lingering_ = std::max(0.0f, lingering_ - static_cast<float>(step));
        return;
    }
    if (state_ != State::Playing) return;
    elapsed_ += step;
    if (main.loop) return;
    // The defaults give 0 + 5 + 5 = 10 seconds. The lifetime is already included, so no lingering
    // time is needed afterwards.
    const double end = static_cast<double>(main.startDelay.constant) + main.duration + main.startLifetime.constant;
    // Float steps: a frame that lands on the end within rounding counts as past it.
    if (elapsed_ >= end - 1e-6) {
        state_ = State::Stopped;
        lingering_ = 0.0f;
        elapsed_ = 0.0;
    }
}

void ParticleSystem::OnActiveInHierarchyChanged(bool active) {
    if (active) {
        if (main.playOnAwake) Play(false);
    } else {
        // An object that goes inactive takes its particles with it.
        state_ = State::Stopped;
        lingering_ = 0.0f;
        elapsed_ = 0.0;
    }
}

int ParticleSystem::particleCount() const {
    if (isStopped() || !emission.enabled) return 0;
    const double active = std::max(0.0, elapsed_ - main.startDelay.constant);
    // Only particles emitted within the last lifetime still live: at rate 10 and lifetime 5, 2
    // active seconds give 20 particles and 12 give 50.
    const double living = std::min<double>(active, main.startLifetime.constant);
    const double count = std::floor(static_cast<double>(emission.rateOverTime.constant) * living);
    // Capped while still a double, so a huge rate cannot overflow the int.
    return static_cast<int>(std::min<double>(main.maxParticles, count));
}

}  // namespace engine
