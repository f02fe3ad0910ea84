#include "shell/GameServices.h"

namespace zt {

void InstallUiHooks() {}

}  // namespace zt
