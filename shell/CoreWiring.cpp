#include "shell/GameServices.h"

namespace zt {

void InstallCoreHooks() {}

}  // namespace zt
