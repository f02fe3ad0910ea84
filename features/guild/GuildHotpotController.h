#pragma once

#include "core/Singleton.h"

namespace zt {

// The guild hot-pot feast. So far it keeps the area the player last entered
// and how often it was told.
class GuildHotpotController : public Singleton<GuildHotpotController> {
public:
    void OnAreaChangeNotify(int areaId) {
        lastAreaId = areaId;
        ++areaChanges;
    }

    int lastAreaId = 0;
    int areaChanges = 0;
};

}  // namespace zt
