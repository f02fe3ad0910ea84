/*
 * Keeps one mutex-guarded record of debug lines, wire cubes, icons and gizmo lines, along with the
 * current gizmo colour and matrix. Each drawing call first drops the outdated entries of its own
 * list and then appends, and the list getters drop them again before copying, so no end-of-frame
 * call is needed. Age is judged by the frame count and, for lines with a duration, by game time.
 * Clear and the hook given to StaticState both empty the whole record.
 */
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
    std::vector<DebugWireCube> cubes;
    std::vector<DebugIcon> icons;
    std::vector<DebugLine> gizmoLines;
    Color gizmoColor = Color::white();
    Matrix4x4 gizmoMatrix = Matrix4x4::identity();

    // The caller must already hold `mutex`: locking it here as well would lock a std::mutex twice
    // on one thread.
    void Forget() {
        lines.clear();
        cubes.clear();
        icons.clear();
        gizmoLines.clear();
        gizmoColor = Color::white();
        gizmoMatrix = Matrix4x4::identity();
    }
};

Recorded& State() {
    static Recorded state;
    // Runs once, on first use. The hook calls State() again, so it must not run until this
    // initialisation has finished, nor on a thread that holds the mutex.
    static const bool registered = [] {
        StaticState::AddResetHook([] {
            std::lock_guard lock(State().mutex);
            State().Forget();
        });
        return true;
    }();
    (void)registered;
    return state;
}

bool Expired(const DebugLine& line, int frame, float now) {
    if (line.duration <= 0.0f) return line.frame != frame;
    // Drawn at 10 with duration 2, a line is kept at 11.9 and dropped at 12. The frame test keeps
    // it through its own frame even when the duration is too small to change the float sum.
    return now >= line.drawnAt + line.duration && line.frame != frame;
}

// Keeps the record bounded: lines no longer shown are dropped.
void Prune(std::vector<DebugLine>& lines) {
    int frame = Time::frameCount();
    float now = Time::time();
    lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const DebugLine& l) { return Expired(l, frame, now); }),
                lines.end());
}

// Gizmos are drawn anew every frame: those of earlier frames are gone.
template <class Gizmo>
void PruneGizmos(std::vector<Gizmo>& gizmos) {
    const int frame = Time::frameCount();
    gizmos.erase(std::remove_if(gizmos.begin(), gizmos.end(), [&](const Gizmo& g) { return g.frame != frame; }),
                 gizmos.end());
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
    // The copy is made before the lock is released, so the caller can walk it while other threads
    // draw.
    return state.lines;
}

Color DebugDraw::gizmoColor() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.gizmoColor;
}

void DebugDraw::SetGizmoColor(const Color& color) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.gizmoColor = color;
}

Matrix4x4 DebugDraw::gizmoMatrix() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.gizmoMatrix;
}

void DebugDraw::SetGizmoMatrix(const Matrix4x4& matrix) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.gizmoMatrix = matrix;
}

void DebugDraw::DrawGizmoLine(const Vector3& from, const Vector3& to) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    PruneGizmos(state.gizmoLines);
    DebugLine line;
    // The matrix is applied now, so a later SetGizmoMatrix does not move lines already recorded.
    line.start = state.gizmoMatrix.MultiplyPoint3x4(from);
    line.end = state.gizmoMatrix.MultiplyPoint3x4(to);
    line.color = state.gizmoColor;
    line.frame = Time::frameCount();
    line.drawnAt = Time::time();
    state.gizmoLines.push_back(line);
}

std::vector<DebugLine> DebugDraw::gizmoLines() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    PruneGizmos(state.gizmoLines);
    return state.gizmoLines;
}

void DebugDraw::DrawWireCube(const Vector3& center, const Vector3& size) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    PruneGizmos(state.cubes);
    state.cubes.push_back({center, size, state.gizmoColor, Time::frameCount()});
}

void DebugDraw::DrawIcon(const Vector3& position, const std::string& name) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    PruneGizmos(state.icons);
    state.icons.push_back({position, name, state.gizmoColor, Time::frameCount()});
}

std::vector<DebugWireCube> DebugDraw::wireCubes() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    PruneGizmos(state.cubes);
    return state.cubes;
}

std::vector<DebugIcon> DebugDraw::icons() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    PruneGizmos(state.icons);
    return state.icons;
}

void DebugDraw::Clear() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // This also puts the gizmo colour back to white and the matrix back to identity.
    state.Forget();
}

}  // namespace engine
