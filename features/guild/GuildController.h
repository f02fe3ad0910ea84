#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of the guild; for now it holds no state of its own.
class GuildController : public Singleton<GuildController> {
public:
    void Init() {}
};

}  // namespace zt
