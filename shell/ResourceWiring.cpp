#include "shell/GameServices.h"

namespace zt {

void InstallResourceHooks() {}

}  // namespace zt
