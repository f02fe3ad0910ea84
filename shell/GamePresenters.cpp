#include "shell/GameServices.h"

namespace zt {

void InstallMsgCodePresenter() {}

}  // namespace zt
