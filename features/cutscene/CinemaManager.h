#pragma once

#include <string>
#include <vector>

#include "core/SingleManager.h"
#include "platform/engine/Debug.h"

namespace zt {

// Manager of cutscenes; for now it initialises and keeps the ones seen.
class CinemaManager : public SingleBase<CinemaManager> {
public:
    void Init() override { SetInited(true); }
    // The cutscenes the player has already seen.
    void InitCinema(std::vector<int> dramaIds) {
        playedDramas = std::move(dramaIds);
        engine::Debug::Log("CinemaManager: " + std::to_string(playedDramas.size()) + " cutscenes already seen");
    }
    std::vector<int> playedDramas;
};

}  // namespace zt
