#pragma once

#include <memory>

#include "testing/PrefabBuilder.h"

namespace zt::testing {

// The star-sign window's prefab (close button, four tabs with their red
// points) and its lucky page's (the lucky and comment-count labels and the
// comment bubble template drifting one bubble per `bubbleInterval`
// seconds), each with its script; for the demo.
class StarSignWindowBuilder {
public:
    static std::unique_ptr<PrefabBuilder> Window();
    static std::unique_ptr<PrefabBuilder> LuckyPage(float bubbleInterval);
};

}  // namespace zt::testing
