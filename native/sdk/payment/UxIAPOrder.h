#pragma once

#include <memory>
#include <vector>
#include <string>

#include "platform/ios/JSONSerialization.h"

namespace zt {

// One purchase order: ten texts, all empty in a new order. Its archived form
// keeps the keys the stored files already use ("prodectId", "notiryUrl").
struct UxIAPOrder {
    static constexpr const char* ClassName = "UxIAPOrder";

    std::string GameId;
    std::string ProductId;
    std::string Price;
    std::string UserName;
    std::string GatewayId;
    std::string NotifyUrl;
    std::string Receipt;
    std::string Ext;
    std::string CpName;
    std::string PaymentId;

    // The object node of the keyed archive.
    iOS::Value encodeWithCoder() const;
    // A key that is missing (or holds no text) leaves its field empty; a
    // node of another class gives nothing.
    static std::shared_ptr<UxIAPOrder> initWithCoder(const iOS::Value& node);
};

using UxIAPOrderList = std::vector<std::shared_ptr<UxIAPOrder>>;

}  // namespace zt
