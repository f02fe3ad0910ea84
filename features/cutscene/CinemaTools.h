#pragma once

#include "platform/engine/Component.h"

namespace zt {

// Lets a test scene play cutscenes without the rest of the game: once the
// resource explorer has started, the UI manager, both configuration managers
// and the cutscene manager are initialised.
class CinemaTools : public engine::MonoBehaviour {
public:
    void Start() override;
    void Init();
    void OnApplicationQuit() override;
    bool ready() const { return ready_; }

private:
    bool ready_ = false;
};

}  // namespace zt
