#include "shell/GameServices.h"

namespace zt {

void InstallShellServices() {}

}  // namespace zt
