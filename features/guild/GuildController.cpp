#include "features/guild/GuildController.h"

#include "world/entities/EntityManager.h"

namespace zt {

bool GuildController::get_IsInGuild() const {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user && user->get_GuildID() > 0;
}

}  // namespace zt
