#include "shell/GameServices.h"

namespace zt {

void InstallGameHandlers() {}

}  // namespace zt
