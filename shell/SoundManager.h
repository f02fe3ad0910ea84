#pragma once

#include <vector>

#include "core/SingleManager.h"

namespace zt {

// Sound players and volumes; for now it remembers what it was asked to play.
class SoundManager : public SingleBase<SoundManager> {
public:
    void Init() override { SetInited(true); }
    void playSound(int audioId) { played_.push_back(audioId); }
    const std::vector<int>& played() const { return played_; }

private:
    std::vector<int> played_;
};

}  // namespace zt
