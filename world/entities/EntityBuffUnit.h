#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zt {

class ConfBuff;
class ConfTransformer;

// One buff on an entity, as its buff part fills it.
class EntityBuffUnit {
public:
    // Whole seconds left as a clock text; empty for a permanent or ended buff.
    std::string GetLeftSecondsDes() const;
    // The elapsed fraction; may pass 1 after the end.
    float GetPercent() const;

    int identifyId = 0;
    int endTick = 0;  // client tick clock, milliseconds
    bool permanent = false;
    int endState = 0;
    std::vector<std::int64_t> sounds;
    std::vector<int> fxIds;
    int removeFxId = 0;
    const ConfBuff* conf = nullptr;
    int allTime = 0;
    const ConfTransformer* transformer = nullptr;
    int buffCount = 0;
    float scale = 0;
    bool isClientBuff = false;
};

}  // namespace zt
