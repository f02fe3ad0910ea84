#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The full-energy screen effect; the screen prompts hide it at their start
// and show it on every full-energy report.
class TreasureScreenEffect : public engine::MonoBehaviour {
public:
    void Show();
};

}  // namespace zt
