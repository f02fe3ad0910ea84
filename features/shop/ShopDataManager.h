#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// Manager of the shops; for now it records the shops others ask to open.
class ShopDataManager : public Singleton<ShopDataManager> {
public:
    // Asks the server for the present-gift goods; nothing to ask before a connection exists.
    static void RequestPresentGiftGoodsList(int kind) {}
    // Opens the shop of a configured shop type (`EConfShopType`) on a tab
    // and goods, naming the window it was opened from.
    void OpenShopByConfShopType(int shopType, int tab, int goods, const std::string& fromPanel) {
        openedShops_.push_back({shopType, tab, goods, fromPanel});
    }
    struct ShopOpening {
        int shopType = 0, tab = 0, goods = 0;
        std::string fromPanel;
    };
    const std::vector<ShopOpening>& openedShops() const { return openedShops_; }

private:
    std::vector<ShopOpening> openedShops_;
};

}  // namespace zt
