#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// The player's fashion; for now the born defaults of each position, and it
// records the windows the item tips open, in the order asked.
class FashionManager : public Singleton<FashionManager> {
public:
    // Settable for now: the flying-sword red dot.
    bool fashionPosRedPoint = false;
    bool ShowFashionPosRedPoint() const { return fashionPosRedPoint; }
    // Picks the colouring window's tab by chance.
    void SelectRadnomTab() { ++randomTabSelections_; }
    void ShowFashionPanel(int tab, bool fromTips) { shownPanels_.emplace_back(tab, fromTips); }

    // Only the first born-set entry of a position counts: a later entry for
    // the same position is never the default. False without a born set.
    bool IsDefaultFashion(std::int32_t position, std::int32_t id) const;
    // 0 when the position has no born entry.
    static std::int32_t GetDefaultFashionIdByFashionPos(std::int32_t position);

    int randomTabSelections() const { return randomTabSelections_; }
    const std::vector<std::pair<int, bool>>& shownPanels() const { return shownPanels_; }

private:
    int randomTabSelections_ = 0;
    std::vector<std::pair<int, bool>> shownPanels_;
};

}  // namespace zt
