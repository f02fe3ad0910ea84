#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of guild battles; for now it only initialises.
class GuildBattleManager : public SingleBase<GuildBattleManager> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
