/*
 * Holds the reported month and forever cards and derives from them the button captions, the tap
 * actions and the red point. Reports and claim answers change pBMonthCardData, and UpdateCardState
 * then recomputes the summary that the rest reads. A tap goes through the same button method that
 * the page displays, so caption and action follow one decision.
 */
#include "features/shop/MonthCardManager.h"

#include "config/ConfAward.h"
#include "config/XmlConfigManager.h"
#include "features/shop/ChargeManager.h"
#include "features/shop/MonthCardHandler.h"
#include "protocol/messages/charge_activity.pb.h"
#include "richtext/strings/StaticStringMgr.h"

namespace zt {

namespace {
std::string Text(const char* key) { return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, key); }
}  // namespace

void MonthCardManager::HanderMonthCardData(const pb::PBMsgS2CMonthCardDataNotify& notify) {
    // A report replaces the whole list, so a card absent from it counts as not bought after the
    // update.
    pBMonthCardData.emplace(notify.month_card().begin(), notify.month_card().end());
    UpdateCardState();
}

void MonthCardManager::HanderGetRewardResponse(const pb::PBMsgS2CMonthCardGetAwardResponse& response) {
    // Only a card already in the list is replaced, matched by id; an answer never adds one.
    if (pBMonthCardData && response.has_month_card())
        for (pb::PBMonthCardData& card : *pBMonthCardData)
            if (card.id() == response.month_card().id()) card = response.month_card();
    UpdateCardState();
}

void MonthCardManager::UpdateCardState() {
    // The flags are cleared first because a card that is gone from the list would otherwise stay
    // bought. monthDaysLeft isn't cleared, so read it only while monthBought is true.
    cardState_.monthBought = cardState_.monthClaimed = cardState_.foreverBought = cardState_.foreverClaimed = false;
    if (!pBMonthCardData) return;
    for (const pb::PBMonthCardData& card : *pBMonthCardData) {
        if (card.type() == MonthCardType) {
            cardState_.monthBought = true;
            cardState_.monthClaimed = card.is_get_award();
            cardState_.monthDaysLeft = card.remain_day_count();
        } else if (card.type() == ForeverCardType) {
            cardState_.foreverBought = true;
            cardState_.foreverClaimed = card.is_get_award();
        }
    }
}

// An unbought card lights nothing by itself; the point shows until the page has been entered, and
// again while a bought card has an unclaimed award.
bool MonthCardManager::IsShowRedPoint() const {
    return notViewed || (cardState_.foreverBought && !cardState_.foreverClaimed) ||
           (cardState_.monthBought && !cardState_.monthClaimed);
}

const ConfMonthCard* MonthCardManager::GetConfMonthCard() {
    if (!confMonthCard_)
        confMonthCard_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfMonthCard>(ConfigName, "MonthCardManager");
    return confMonthCard_;
}

// Returns an empty text when the configuration or the card is missing, which leaves the buy button
// without a caption.
std::string MonthCardManager::GetPriceById(std::int32_t id) {
    if (const ConfMonthCard* conf = GetConfMonthCard())
        for (const MonthCard& card : conf->month_card())
            if (card.id() == id) return card.need_money();
    return {};
}

bool MonthCardManager::IsBuyMonthCard(std::int32_t type) const {
    // The show types differ from the reported card types: 2 means the month card here but the
    // forever card in UpdateCardState.
    if (type == ChargeManager::MonthCardType) return cardState_.monthBought;
    if (type == ChargeManager::ForeverCardType) return cardState_.foreverBought;
    return false;
}

// The order of the checks matters: an award still to be claimed comes before renewal. A claimed
// card with 3 days left offers renewal, and with 4 days left the button is disabled.
MonthCardManager::CardButton MonthCardManager::MonthCardButton() {
    const CardState& s = cardState_;
    if (!s.monthBought) return {true, GetPriceById(MonthCardId), CardAction::Buy};
    if (!s.monthClaimed) return {true, Text(ClaimKey), CardAction::Claim};
    if (s.monthDaysLeft <= RenewDays) return {true, Text(RenewKey), CardAction::Buy};
    return {false, Text(ClaimedKey), CardAction::None};
}

MonthCardManager::CardButton MonthCardManager::ForeverCardButton() {
    const CardState& s = cardState_;
    if (!s.foreverBought) return {true, GetPriceById(ForeverCardId), CardAction::Buy};
    if (!s.foreverClaimed) return {true, Text(ClaimKey), CardAction::Claim};
    return {false, Text(ClaimedKey), CardAction::None};
}

// The state is evaluated anew at the tap, so an action of None makes Act do nothing.
void MonthCardManager::OnMonthCardClick() { Act(MonthCardButton().action, MonthCardId, ChargeManager::MonthCardType); }

void MonthCardManager::OnForeverCardClick() {
    Act(ForeverCardButton().action, ForeverCardId, ChargeManager::ForeverCardType);
}

void MonthCardManager::Act(CardAction action, std::int32_t cardId, int chargeShowType) {
    if (action == CardAction::Claim) {
        MonthCardHandler::GetAwardRequest(cardId);
    } else if (action == CardAction::Buy) {
        ChargeManager* charges = ChargeManager::GetInstance();
        // The product is found by show type in the charge list. Before that list arrives the id is
        // 0, which matters only when the payment picks products from the list.
        charges->Payment(charges->GetSpChargeId(chargeShowType));
    }
}

}  // namespace zt
