#pragma once

#include <utility>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// The player's fashion; for now it records the windows the item tips open,
// in the order asked.
class FashionManager : public Singleton<FashionManager> {
public:
    // Settable for now: the flying-sword red dot.
    bool fashionPosRedPoint = false;
    bool ShowFashionPosRedPoint() const { return fashionPosRedPoint; }
    // Picks the colouring window's tab by chance.
    void SelectRadnomTab() { ++randomTabSelections_; }
    void ShowFashionPanel(int tab, bool fromTips) { shownPanels_.emplace_back(tab, fromTips); }

    int randomTabSelections() const { return randomTabSelections_; }
    const std::vector<std::pair<int, bool>>& shownPanels() const { return shownPanels_; }

private:
    int randomTabSelections_ = 0;
    std::vector<std::pair<int, bool>> shownPanels_;
};

}  // namespace zt
