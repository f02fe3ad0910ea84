/*
 * Holds the Init callback until the next OnUpdate, then runs it once.
 */
#include "resources/ResourceExplorer.h"

namespace zt {

void ResourceExplorer::Init(Action onDone) {
    pending_ = std::move(onDone);
    waiting_ = true;
}

void ResourceExplorer::OnUpdate(float) {
    if (!waiting_) return;
    waiting_ = false;
    shaderProgress_ = 1.0f;
    // Moved out before the call, so the callback may call Init again.
    Action done = std::move(pending_);
    pending_ = Action();
    if (done) done();
}

}  // namespace zt
