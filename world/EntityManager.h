#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "world/EntityBase.h"
#include "world/UserEntity.h"

namespace zt {

// Manager of the entities in view; for now it holds only the user entity list.
class EntityManager : public Singleton<EntityManager> {
public:
    // Every entity's per-frame update; there are no entities yet.
    void UpdateAllEntity(float time, float deltaTime) {}

    // The player's own entity: the first user entry when it is a UserEntity.
    UserEntity* get_userEntity() const {
        if (userEntityList_.empty()) return nullptr;
        return dynamic_cast<UserEntity*>(userEntityList_.front().get());
    }

    void AddUserEntity(std::unique_ptr<EntityBase> entity) { userEntityList_.push_back(std::move(entity)); }
    void ClearUserEntities() { userEntityList_.clear(); }

    // View limits and switches the settings and the quality level set.
    void set_maxPlayerCount(int count) { maxPlayerCount_ = count; }
    int maxPlayerCount() const { return maxPlayerCount_; }
    void set_maxPetCount(int count) { maxPetCount_ = count; }
    int maxPetCount() const { return maxPetCount_; }
    void set_disable_fashion(bool disable) { disableFashion_ = disable; }
    bool disable_fashion() const { return disableFashion_; }
    bool disableHead = false;
    int ShowRuntimeShadow = 0;

private:
    std::vector<std::unique_ptr<EntityBase>> userEntityList_;
    int maxPlayerCount_ = 0, maxPetCount_ = 0;
    bool disableFashion_ = false;
};

}  // namespace zt
