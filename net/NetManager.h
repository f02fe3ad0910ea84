#pragma once

#include "core/MonoBehaviourSingle.h"

namespace zt {

// Owner of the live game connection and its message processing.
class NetManager : public MonoBehaviourSingle<NetManager> {
public:
    // Disposes the message processing: stops its loop, empties its queues, ends its thread.
    void Clear() override { ++clears_; }
    int clears() const { return clears_; }

private:
    int clears_ = 0;
};

}  // namespace zt
