#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The artifact's screen effect (least form): it counts how often it was played.
class TreasureScreenEffect : public engine::MonoBehaviour {
public:
    void Show() { ++shows; }

    int shows = 0;
};

}  // namespace zt
