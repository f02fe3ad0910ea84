#pragma once

#include <vector>

#include "core/Singleton.h"

namespace zt {

// Manager of item tips; for now it remembers which items' tips were opened.
class ItemTipsManager : public Singleton<ItemTipsManager> {
public:
    void ShowItemTipsPanel(int itemId) { shownItems_.push_back(itemId); }
    const std::vector<int>& shownItems() const { return shownItems_; }

private:
    std::vector<int> shownItems_;
};

}  // namespace zt
