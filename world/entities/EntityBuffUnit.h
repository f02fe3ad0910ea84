#pragma once

#include <string>
#include <vector>

namespace zt {

class ConfBuff;
class ConfTransformer;

// One buff shown on an entity, as the buff part keeps it.
class EntityBuffUnit {
public:
    // Whole seconds left as a clock text; empty for a permanent or ended buff.
    std::string GetLeftSecondsDes() const;
    // The elapsed fraction; may pass 1 after the end.
    float GetPercent() const;

    int buffId = 0;
    int endTick = 0;
    bool permanent = false;
    int endState = 0;
    int soundHandle = 0;
    std::vector<int> effectHandles;
    int removeId = 0;
    const ConfBuff* conf = nullptr;
    int duration = 0;
    const ConfTransformer* transformer = nullptr;
    int value1 = 0;
    float scaleChange = 0;
    int value2 = 0;
};

}  // namespace zt
