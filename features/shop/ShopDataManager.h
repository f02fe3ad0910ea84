#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "protocol/messages/shop.pb.h"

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

    // The gift shop's goods as fetched; the first whose first drop entry has
    // the template, or none.
    void SetGiftGoodsList(std::vector<pb::PBMsgShopGoods> goods) { giftGoods_ = std::move(goods); }
    const pb::PBMsgShopGoods* GetGiftGoodsInfo(int tplId) const {
        for (const auto& goods : giftGoods_)
            if (goods.drop().props_list_size() > 0 && static_cast<int>(goods.drop().props_list(0).tpl_id()) == tplId) return &goods;
        return nullptr;
    }

    // Records the shop the next OpenShopPanel opens.
    void PreOpenShopListPanel(int shopType, int shopId, int tabId, std::string extra) {
        preOpenShop = {shopType, shopId, tabId, std::move(extra)};
    }
    // Opens the shop panel for the recorded shop (least form: counts the openings).
    void OpenShopPanel() { ++shopPanelOpenings; }
    struct PreOpenShop {
        int shopType = 0, shopId = 0, tabId = 0;
        std::string extra;
    };
    PreOpenShop preOpenShop;
    int shopPanelOpenings = 0;

private:
    std::vector<ShopOpening> openedShops_;
    std::vector<pb::PBMsgShopGoods> giftGoods_;
};

}  // namespace zt
