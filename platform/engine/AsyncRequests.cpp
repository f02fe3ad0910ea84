/*
 * Ages queued requests by one step per poll, raising their progress, and completes those whose
 * frame count is reached. The first Schedule registers the poller with the world, and Stall
 * freezes requests by key. They share one state, which a static reset replaces.
 */
#include "platform/engine/AsyncRequests.h"

#include <mutex>
#include <set>
#include <vector>

#include "platform/engine/StaticState.h"
#include "platform/engine/World.h"

namespace engine::detail {

namespace {
struct Pending {
    std::shared_ptr<AsyncOperation> operation;
    std::string key;
    int frames;
    int elapsed = 0;
    std::function<void()> complete;
};

struct State {
    std::vector<Pending> pending;
    std::set<std::string> stalled;
    // Zero means not registered, so after a reset the next Schedule adds a poller again.
    int poller = 0;
};

State& Get() {
    static State state;
    static std::once_flag hook;
    std::call_once(hook, [] { StaticState::AddResetHook([] { state = State(); }); });
    return state;
}

void Poll() {
    auto& state = Get();
    // Finished requests leave the queue before their callbacks run, because a callback may
    // schedule another request and so reallocate the vector being walked.
    std::vector<Pending> finished;
    for (auto it = state.pending.begin(); it != state.pending.end();) {
        if (state.stalled.count(it->key)) {
            ++it;
            continue;
        }
        ++it->elapsed;
        if (it->elapsed >= it->frames) {
            finished.push_back(std::move(*it));
            it = state.pending.erase(it);
        } else {
            // With frames at 3, progress reads 0.3, then 0.6, and the third poll completes the
            // request.
            it->operation->SetProgress(0.9f * static_cast<float>(it->elapsed) / static_cast<float>(it->frames));
            ++it;
        }
    }
    for (auto& done : finished) {
        if (done.complete) done.complete();
        done.operation->Complete();
    }
}
}  // namespace

void AsyncRequests::Schedule(std::shared_ptr<AsyncOperation> operation, std::string key, int frames,
                             std::function<void()> complete) {
    auto& state = Get();
    if (state.poller == 0) state.poller = World::Get().AddPoller(&Poll);
    state.pending.push_back({std::move(operation), std::move(key), std::max(1, frames), 0, std::move(complete)});
}

void AsyncRequests::Stall(const std::string& key, bool stalled) {
    if (stalled)
        Get().stalled.insert(key);
    else
        Get().stalled.erase(key);
}

}  // namespace engine::detail
