#pragma once

#include <cstdint>
#include <optional>

#include "world/CharacterEntity.h"

namespace zt {

// A player in view. Occupation and gender come from the player's main data,
// which arrives with the entity's appearance; until then both read 0.
class PlayerEntity : public CharacterEntity {
public:
    struct PlayerMainData {
        int32_t occupation = 0;
        int32_t gender = 0;
        int32_t level = 0;
    };

    int32_t get_Occupation() const { return mainData_ ? mainData_->occupation : 0; }
    int32_t get_Gender() const { return mainData_ ? mainData_->gender : 0; }
    int32_t get_Level() const { return mainData_ ? mainData_->level : 0; }

    void SetPlayerMainData(std::optional<PlayerMainData> data) { mainData_ = data; }

private:
    std::optional<PlayerMainData> mainData_;
};

}  // namespace zt
