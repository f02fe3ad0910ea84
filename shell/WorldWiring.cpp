#include "shell/GameServices.h"

namespace zt {

void InstallWorldHooks() {}

}  // namespace zt
