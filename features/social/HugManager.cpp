#include "features/social/HugManager.h"

#include "net/MsgCodeManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

bool HugManager::CheckUserHugState(bool quiet) {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user || !user->IsHuging()) return false;
    if (!quiet)
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(user->IsBeHug() ? BeHugCode : HugOtherCode,
                                                            runtime::BoxArray());
    return true;
}

}  // namespace zt
