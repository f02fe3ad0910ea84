#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"

namespace zt {

class PackItem;

// The activities; for now it records the treasure maps the bag asks it to
// use, in the order asked (the dig itself comes with the activity).
class ActivityManager : public Singleton<ActivityManager> {
public:
    // Settable for now: the HUD's activity indicator.
    bool showActivityIndicator = false;
    void UseCangbaotu(std::shared_ptr<PackItem> item, bool fromBag) {
        usedMaps_.push_back({std::move(item), fromBag});
    }
    struct MapUse {
        std::shared_ptr<PackItem> item;
        bool fromBag = false;
    };
    const std::vector<MapUse>& usedMaps() const { return usedMaps_; }

private:
    std::vector<MapUse> usedMaps_;
};

}  // namespace zt
