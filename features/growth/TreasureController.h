#pragma once

#include "core/Singleton.h"

namespace zt {

// The treasure feature; so far it keeps the energy it is told.
class TreasureController : public Singleton<TreasureController> {
public:
    void EnergyNotify(int energy) {
        energy_ = energy;
        ++notifies_;
    }
    int energy() const { return energy_; }
    int notifies() const { return notifies_; }

private:
    int energy_ = 0;
    int notifies_ = 0;
};

}  // namespace zt
