#pragma once

#include <cstdint>

namespace zt {

// Root of every entity in view; only what its users read so far.
class EntityBase {
public:
    virtual ~EntityBase() = default;

    int64_t get_entityId() const { return entityId_; }
    void SetEntityId(int64_t id) { entityId_ = id; }

private:
    int64_t entityId_ = 0;
};

}  // namespace zt
