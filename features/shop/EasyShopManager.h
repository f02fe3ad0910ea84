#pragma once

#include "core/SingletonBase.h"

namespace zt {

class ConfShopItemGroups;

// Holds where items are sold ("ConfShopItemGroups") for the shortcut shops.
class EasyShopManager : public SingletonBase<EasyShopManager> {
public:
    static constexpr const char* ConfigName = "ConfShopItemGroups";

    // Read on first use and kept; while the configuration lacks it (or it does
    // not decode) this is none and the next use reads again.
    const ConfShopItemGroups* easyShopConfig();

private:
    const ConfShopItemGroups* easyShopConfig_ = nullptr;
};

}  // namespace zt
