#pragma once

#include <vector>

#include "core/Singleton.h"

namespace zt {

// Manager of item tips; for now it remembers which items' tips were opened
// and with which options.
class ItemTipsManager : public Singleton<ItemTipsManager> {
public:
    struct TipsRequest {
        int itemId = 0;
        bool needFuncBtn = false;
        bool showDropPanel = false;
        bool showBind = false;
        bool bind = false;
        bool operator==(const TipsRequest&) const = default;
    };

    void ShowItemTipsPanel(int itemId, bool needFuncBtn = false, bool showDropPanel = false, bool showBind = false,
                           bool bind = false) {
        shownItems_.push_back(itemId);
        requests_.push_back({itemId, needFuncBtn, showDropPanel, showBind, bind});
    }
    const std::vector<int>& shownItems() const { return shownItems_; }
    const std::vector<TipsRequest>& requests() const { return requests_; }

private:
    std::vector<int> shownItems_;
    std::vector<TipsRequest> requests_;
};

}  // namespace zt
