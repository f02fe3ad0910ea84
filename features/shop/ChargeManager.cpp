/*
 * Keeps the product list from the last charge response and starts payments for its entries. Each
 * response replaces the switches and the whole list, and the lookups and Payment then read that
 * stored state. The userUi_ switch picks the payment path: when set, the product comes from the
 * list, otherwise placeholders go to the platform layer.
 */
#include "features/shop/ChargeManager.h"

#include "features/shop/ShopDataManager.h"
#include "login/flow/LoginManager.h"
#include "login/platform/PlatformConstants.h"
#include "login/platform/PlatformManager.h"
#include "login/service/ServiceManager.h"
#include "protocol/messages/core_messages.pb.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

void ChargeManager::OnGetChargeInfoResponse(const pb::PBMsgS2CChargeInfoResponse& response) {
    userUi_ = response.user_ui();
    openPay_ = response.open_pay();
    // The first response turns the absent list into an empty one, so a response with no shown
    // products still counts as a received list.
    if (!ChargeList) ChargeList.emplace();
    ChargeList->clear();
    for (const pb::PBClientChargeItem& item : response.items()) {
        if (item.show_status() == 0) continue;
        // Only a forever product leaves the list once today's purchases are used up; the server refuses the others.
        if (item.forever_flag() == 1 &&
            static_cast<std::int64_t>(item.daily_limit_cnt()) - item.daily_charge_times() < 1)
            continue;
        // With a daily limit of 1 and one charge made, 1 - 1 = 0 is below 1, so a forever product
        // is skipped; any other product with the same numbers is added here.
        ChargeList->push_back(item);
    }
}

// The pointer refers into ChargeList, so it holds only until the next response or Clear; don't
// keep it.
const pb::PBClientChargeItem* ChargeManager::GetChargeInfoByIndex(int index) const {
    if (!ChargeList || index < 0 || index >= static_cast<int>(ChargeList->size())) return nullptr;
    return &(*ChargeList)[static_cast<size_t>(index)];
}

const pb::PBClientChargeItem* ChargeManager::GetChargeInfoById(std::int32_t chargeId) const {
    if (!ChargeList) return nullptr;
    for (const auto& item : *ChargeList)
        if (item.charge_id() == chargeId) return &item;
    return nullptr;
}

// The first product of the show type wins. 0 stands for no list or no such product.
std::int32_t ChargeManager::GetSpChargeId(int showType) const {
    if (!ChargeList) return 0;
    for (const auto& item : *ChargeList)
        if (item.show_type() == showType) return item.charge_id();
    return 0;
}

void ChargeManager::Payment(std::int32_t chargeId) {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return;
    std::string productId, name, description, price, amount, charge;
    if (userUi_) {
        const pb::PBClientChargeItem* item = GetChargeInfoById(chargeId);
        // An id missing from the list, such as the 0 that GetSpChargeId returns on a miss,
        // normally ends here without a payment.
        if (!item) return;
        productId = item->product_id();
        name = item->charge_name();
        description = item->charge_desc();
        price = std::to_string(item->price());
        amount = std::to_string(item->amount());
        charge = std::to_string(item->charge_id());
    } else {
        // The platform chooses the product; it compares with the same placeholder.
        productId = price = amount = charge = PlatformConstants::Placeholder;
    }
    // The role level goes along with the payment, so without the player's main data nothing is
    // sent.
    const pb::PBEntity* record = user->get_pbEntity();
    if (!record || !record->has_player_main_data()) return;
    const std::string gateway = std::to_string(MonoBehaviourSingle<ServiceManager>::GetInstance()->ActiveGatewayID());
    const std::string level = std::to_string(record->player_main_data().role_level());
    PlatformManager::GetInstance()->payment(gateway, LoginManager::GetInstance()->UserAccount, level, productId, name,
                                            description, price, amount, charge);
}

void ChargeManager::CheckUserUI() {
    // The id 0 is never looked up here, because with userUi_ off Payment fills in placeholders.
    if (!userUi_) Payment(0);
}

void ChargeManager::GotoChargePanel(const std::string& opener) {
    Singleton<ShopDataManager>::GetInstance()->OpenShopByConfShopType(ShopDataManager::ChargeShopType, 0, 0, opener);
}

}  // namespace zt
