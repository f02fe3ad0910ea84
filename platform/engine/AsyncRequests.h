#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Coroutine.h"

namespace engine::detail {

// Asynchronous engine requests (bundle loads, asset loads, resource loads)
// complete after a settable number of frames, with progress that never falls.
class AsyncRequests {
public:
    // `complete` runs on the frame the request finishes, before the operation
    // reads as done. Requests whose key is stalled wait until released.
    static void Schedule(std::shared_ptr<AsyncOperation> operation, std::string key, int frames,
                         std::function<void()> complete);
    static void Stall(const std::string& key, bool stalled);
};

}  // namespace engine::detail
