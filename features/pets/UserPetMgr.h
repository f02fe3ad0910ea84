#pragma once

#include <memory>
#include <utility>

#include "core/Singleton.h"
#include "features/pets/Pet.h"

namespace zt {

// The player's pets; holds only the active one and its entity id so far.
class UserPetMgr : public Singleton<UserPetMgr> {
public:
    // The active pet, or null when none is out.
    Pet* get_userPet() const { return userPet_.get(); }
    void SetUserPet(std::unique_ptr<Pet> pet) { userPet_ = std::move(pet); }

    int get_currentPetEntityId() const { return currentPetEntityId_; }
    void set_currentPetEntityId(int id) { currentPetEntityId_ = id; }

private:
    std::unique_ptr<Pet> userPet_;
    int currentPetEntityId_ = 0;
};

}  // namespace zt
