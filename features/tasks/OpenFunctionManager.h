#pragma once

#include "core/SingletonBase.h"

namespace zt {

// Which game functions are open to the player.
class OpenFunctionManager : public SingletonBase<OpenFunctionManager> {
public:
    // Registers its event listeners; there are none to register yet.
    void Init() {}
};

}  // namespace zt
