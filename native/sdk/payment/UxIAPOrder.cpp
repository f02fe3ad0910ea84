/*
 * Turns an order into a keyed-archive node and back, both directions driven by one table that
 * pairs each archive key with its member.
 */
#include "native/sdk/payment/UxIAPOrder.h"

#include <utility>

#include "platform/ios/KeyedArchiver.h"

namespace zt {

namespace {

using Field = std::string UxIAPOrder::*;
// A field left out of this table would be lost when the orders are reloaded. Keys need not match
// member names: Ext is stored as "commonParam".
constexpr std::pair<const char*, Field> Keys[] = {
    {"gameid", &UxIAPOrder::GameId},       {"prodectId", &UxIAPOrder::ProductId},
    {"price", &UxIAPOrder::Price},         {"username", &UxIAPOrder::UserName},
    {"gatewayid", &UxIAPOrder::GatewayId}, {"notiryUrl", &UxIAPOrder::NotifyUrl},
    {"receipt", &UxIAPOrder::Receipt},     {"cpname", &UxIAPOrder::CpName},
    {"paymentid", &UxIAPOrder::PaymentId}, {"commonParam", &UxIAPOrder::Ext},
};

}  // namespace

iOS::Value UxIAPOrder::encodeWithCoder() const {
    auto members = iOS::Value::object();
    for (const auto& [key, field] : Keys) members[key] = this->*field;
    return iOS::KeyedArchiver::Object(ClassName, std::move(members));
}

std::shared_ptr<UxIAPOrder> UxIAPOrder::initWithCoder(const iOS::Value& node) {
    if (iOS::KeyedArchiver::ClassOf(node) != ClassName) return nullptr;
    auto order = std::make_shared<UxIAPOrder>();
    for (const auto& [key, field] : Keys) {
        auto it = node.find(key);
        // Checking the type first keeps a number or null under a known key from reaching the
        // string conversion.
        if (it != node.end() && it->is_string()) (*order).*field = it->get<std::string>();
    }
    return order;
}

}  // namespace zt
