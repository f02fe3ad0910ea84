#pragma once

#include <optional>

#include "config/ConfExpAdd.h"
#include "protocol/messages/shop.pb.h"

namespace zt {

// One gift the player may give: its configured node and the shop goods
// that sell it (none when the gift shop has no such goods).
struct PresentGiftInfo {
    ConfGiftNode node;
    std::optional<pb::PBMsgShopGoods> goods;
};

}  // namespace zt
