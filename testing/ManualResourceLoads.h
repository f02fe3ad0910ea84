#pragma once

#include <memory>
#include <string>

#include "platform/engine/Object.h"

namespace zt::testing {

// Lets a test play the loader: while one is alive no loader starts, and the
// test delivers each requested resource itself. Delivery runs the task
// update at once, so the requester's callbacks run inside the call.
class ManualResourceLoads {
public:
    ManualResourceLoads();
    ~ManualResourceLoads();

    // False when no task holds the path.
    static bool Complete(const std::string& path, std::shared_ptr<engine::Object> asset);
    static bool Fail(const std::string& path);
    // The task completes while the resource has not finished loading.
    static bool ReportUnloaded(const std::string& path);
    static int ApplyCount();
};

}  // namespace zt::testing
