#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// Floating combat texts over characters. The head-info views are not built
// yet: each text is kept (newest last, at most `MaxKept`) and written to the
// log, so a fight can be followed without a screen.
class HeadInfoMgr : public Singleton<HeadInfoMgr> {
public:
    static constexpr std::size_t MaxKept = 256;
    struct Shown {
        std::int32_t attackerId, targetId, kind, value, hpAfter;
    };

    void ShowHeadInfo(std::int32_t attackerId, std::int32_t targetId, std::int32_t kind, std::int32_t value,
                      std::int32_t hpAfter);

    std::vector<Shown> shown;
};

}  // namespace zt
