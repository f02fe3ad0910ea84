#pragma once

#include <vector>

#include "core/SingletonBase.h"

namespace zt {

// Which game functions are open to the player; for now it records the
// functions others ask to open, in the order asked.
class OpenFunctionManager : public SingletonBase<OpenFunctionManager> {
public:
    // Registers its event listeners; there are none to register yet.
    void Init() {}
    void OpenFunctionById(int functionId) { openedFunctions_.push_back(functionId); }
    const std::vector<int>& openedFunctions() const { return openedFunctions_; }

private:
    std::vector<int> openedFunctions_;
};

}  // namespace zt
