#pragma once

namespace zt {

// The action controller of the user entity; it carries no actions yet.
class AIController {
public:
    virtual ~AIController() = default;
};

}  // namespace zt
