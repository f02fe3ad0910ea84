#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "protocol/records/settings_social.pb.h"

namespace zt::pb {
class PBMsgS2CMonthCardDataNotify;
class PBMsgS2CMonthCardGetAwardResponse;
}  // namespace zt::pb

namespace zt {

class ConfMonthCard;

// What the month card page shows, summed up from the cards.
struct CardState {
    bool monthBought = false;
    bool monthClaimed = false;
    bool foreverBought = false;
    bool foreverClaimed = false;
    std::int32_t monthDaysLeft = 0;
};

// The month and forever cards as the server last reported them, the page's
// red point, and what each card's button shows and does.
class MonthCardManager : public Singleton<MonthCardManager> {
public:
    static constexpr const char* ConfigName = "ConfMonthCard";
    // Card ids as claimed and configured, and card types as reported.
    static constexpr std::int32_t MonthCardId = 1, ForeverCardId = 2;
    static constexpr std::int32_t MonthCardType = 1, ForeverCardType = 2;
    // A claimed month card may be renewed once this few days are left.
    static constexpr std::int32_t RenewDays = 3;
    // Event 10202 with the card event type 0: the card data changed.
    static constexpr int CardEvent = 10202, CardDataChanged = 0;
    // Static texts of group 0 on the buttons.
    static constexpr const char* RenewKey = "MonthCardRenew";
    static constexpr const char* ClaimedKey = "MonthCardClaimed";
    static constexpr const char* ClaimKey = "MonthCardClaim";

    // Back at login the page counts as unseen again; the cards stay.
    void Clear() override { notViewed = true; }

    void HanderMonthCardData(const pb::PBMsgS2CMonthCardDataNotify& notify);
    void HanderGetRewardResponse(const pb::PBMsgS2CMonthCardGetAwardResponse& response);
    void UpdateCardState();
    const CardState& GetCardState() const { return cardState_; }
    bool IsShowRedPoint() const;
    std::string GetPriceById(std::int32_t id);
    void OnEnterMonthCard() { notViewed = false; }
    // Takes the charge show types (2 month card, 4 forever card).
    bool IsBuyMonthCard(std::int32_t type) const;
    // The configuration, read on first use and kept (read again while missing).
    const ConfMonthCard* GetConfMonthCard();

    // A card button as the page shows it, and what a tap on it does.
    enum class CardAction { None, Claim, Buy };
    struct CardButton {
        bool enabled = true;
        std::string caption;
        CardAction action = CardAction::None;
    };
    CardButton MonthCardButton();
    CardButton ForeverCardButton();
    // A claim sends 10753; a purchase goes to the charge layer's real-money payment.
    void OnMonthCardClick();
    void OnForeverCardClick();

    bool notViewed = true;
    // The cards as last reported; none before the first report.
    std::optional<std::vector<pb::PBMonthCardData>> pBMonthCardData;

private:
    static void Act(CardAction action, std::int32_t cardId, int chargeShowType);

    const ConfMonthCard* confMonthCard_ = nullptr;
    CardState cardState_;
};

}  // namespace zt
