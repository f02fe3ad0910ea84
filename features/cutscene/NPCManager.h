#pragma once

#include "core/SingleManager.h"

namespace zt {

// Manager of the NPCs; for now it only initialises.
class NPCManager : public SingleBase<NPCManager> {
public:
    void Init() override { SetInited(true); }
};

}  // namespace zt
