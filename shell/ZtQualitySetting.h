#pragma once

namespace zt {

// Graphic quality levels and device tiers.
class ZtQualitySetting {
public:
    // Derives the device tier and applies the stored graphic level; for now
    // the tier is high (0) and nothing is applied.
    static void Init() { inited_ = true; }
    static bool inited() { return inited_; }
    static int deviceTier() { return 0; }

private:
    inline static bool inited_ = false;
};

}  // namespace zt
