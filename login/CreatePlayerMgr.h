#pragma once

#include "core/MonoBehaviourSingle.h"

namespace zt {

// Role creation: the role model shown and the selection being made.
class CreatePlayerMgr : public MonoBehaviourSingle<CreatePlayerMgr> {
public:
    void Clear() override { ++clears_; }
    int clears() const { return clears_; }

private:
    int clears_ = 0;
};

}  // namespace zt
