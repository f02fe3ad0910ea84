#pragma once

#include <string>
#include <vector>

#include "core/SingleManager.h"

namespace zt {

// Manager of equipment promotion; for now it initialises and records the
// promotion tabs others ask to open (gem tabs by gem type).
class EquipPromoteController : public SingleBase<EquipPromoteController> {
public:
    // For now a settable red dot and the panel requests, recorded.
    bool showPoint = false;
    int strengthenPanelRequests = 0;
    bool CheckShowPoint() const { return showPoint; }
    void OpenStrengthenPanel(int, int, const std::string&) { ++strengthenPanelRequests; }
    void Init() override { SetInited(true); }
    void OpenAdvancePanel() { ++advanceOpenings_; }
    void OpenGemPanel(int gemType) { gemOpenings_.push_back(gemType); }
    int advanceOpenings() const { return advanceOpenings_; }
    const std::vector<int>& gemOpenings() const { return gemOpenings_; }

private:
    int advanceOpenings_ = 0;
    std::vector<int> gemOpenings_;
};

}  // namespace zt
