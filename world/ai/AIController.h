#pragma once

namespace zt {

// The action controller of the user entity; it carries no actions yet.
class AIController {
public:
    virtual ~AIController() = default;
    // Stops whatever the controller runs; it carries no actions yet, so it counts.
    virtual void Stop() { ++stops; }
    int stops = 0;
};

}  // namespace zt
