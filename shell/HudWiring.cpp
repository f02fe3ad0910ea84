#include "shell/GameServices.h"

namespace zt {

void InstallHudComposition() {}

}  // namespace zt
