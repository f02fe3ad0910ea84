#include "login/location/LBSManager.h"

#include "world/entities/EntityManager.h"

namespace zt {

namespace {
const pb::PBPlayerMainData* OwnData() {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_PlayerData() : nullptr;
}
}  // namespace

bool LBSManager::get_IsLBSInfo() const {
    const pb::PBPlayerMainData* own = OwnData();
    return own && own->has_lbs_info();
}

bool LBSManager::IsSameLocation(const std::string& city) const {
    const pb::PBPlayerMainData* own = OwnData();
    return !city.empty() && own && own->has_lbs_info() && own->lbs_info().city() == city;
}

}  // namespace zt
