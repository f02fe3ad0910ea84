#include "platform/engine/DebugDraw.h"

#include <algorithm>
#include <mutex>

#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

struct Recorded {
    std::mutex mutex;
    std::vector<DebugLine> lines;
};

Recorded& State() {
    static Recorded state;
    static const bool registered = [] {
        StaticState::AddResetHook([] {
            std::lock_guard lock(State().mutex);
            State().lines.clear();
        });
        return true;
    }();
    (void)registered;
    return state;
}

bool Expired(const DebugLine& line, int frame, float now) {
    if (line.duration <= 0.0f) return line.frame != frame;
    return now >= line.drawnAt + line.duration && line.frame != frame;
}

// Keeps the record bounded: lines no longer shown are dropped.
void Prune(std::vector<DebugLine>& lines) {
    int frame = Time::frameCount();
    float now = Time::time();
    lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const DebugLine& l) { return Expired(l, frame, now); }),
                lines.end());
}

}  // namespace

void DebugDraw::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration,
                         bool depthTest) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    Prune(state.lines);
    state.lines.push_back({start, end, color, duration, depthTest, Time::frameCount(), Time::time()});
}

std::vector<DebugLine> DebugDraw::lines() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    Prune(state.lines);
    return state.lines;
}

void DebugDraw::Clear() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.lines.clear();
}

}  // namespace engine
