#pragma once

#include "core/Singleton.h"

namespace zt {

class ConfTreasureGroup;

// The treasure feature; so far it keeps the energy it is told and the
// treasure group the skill lists read.
class TreasureController : public Singleton<TreasureController> {
public:
    static constexpr const char* TreasureGroupName = "ConfTreasureGroup";

    void EnergyNotify(int energy) {
        energy_ = energy;
        ++notifies_;
    }
    int energy() const { return energy_; }
    int notifies() const { return notifies_; }

    // Every treasure id in display order; none without the object. Kept once found.
    const ConfTreasureGroup* get_confTreasureGroup();

private:
    int energy_ = 0;
    int notifies_ = 0;
    const ConfTreasureGroup* confTreasureGroup_ = nullptr;
};

}  // namespace zt
