#include "shell/GameServices.h"

namespace zt {

void InstallSceneHooks() {}

}  // namespace zt
