#pragma once

#include "core/Singleton.h"

namespace zt {

// Manager of the shops; for now it holds no state of its own.
class ShopDataManager : public Singleton<ShopDataManager> {
public:
    // Asks the server for the present-gift goods; nothing to ask before a connection exists.
    static void RequestPresentGiftGoodsList(int kind) {}
};

}  // namespace zt
