#include "shell/GameServices.h"

namespace zt {

void InstallGameTextFunctions() {}

}  // namespace zt
