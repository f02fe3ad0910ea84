#pragma once

#include "config/ConfPortrait.h"
#include "core/Singleton.h"

namespace zt {

// Player portraits. So far only the configuration the portrait cache reads:
// the download address format and the cache folder.
class PortraitManager : public Singleton<PortraitManager> {
public:
    static constexpr const char* ConfigName = "PortraitConfig";

    void OnInit() override;
    // Loaded at initialisation; null when the configuration has none.
    const ConfPortrait* get_PortraitConfig() const { return config_; }

private:
    const ConfPortrait* config_ = nullptr;
};

}  // namespace zt
