/*
 * Keeps the player's currency balances in one shared object and offers the questions, labels and
 * payment steps built on them. UpdatePlayerCurrencyData fills the fields from a server record and
 * raises the events whose numbers are listed here. Readers use the plain getters, the shortened
 * text getters, or lookups by item id or item type. PayCurrency and CostCurrency check those
 * balances and then run a callback, which is where the caller does the actual spending.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/CommonDelegate.h"
#include "core/Singleton.h"
#include "platform/runtime/Delegate.h"
#include "protocol/enums/item.pb.h"

namespace zt {

namespace pb {
// These types are used here by pointer or reference alone, so the declarations are enough; code
// that reads their members must include the full definitions.
class PBPlayerNumericalData;
class PBCurNumerical;
class PBPropsInfo;
}  // namespace pb
class ConfItemBase;
struct ConsumeInfo;

// The player's money and the other server-counted values spent like money.
// Amounts come only from the server's numerical record; payments change
// nothing here until the server's next record.
class CurrencyDataMgr : public Singleton<CurrencyDataMgr> {
public:
    using PayCurrencyDelegate = runtime::Delegate<void()>;
    using ParamDelegate = CommonDelegate::ParamDelegate;

    // Carries the award type and the gain as an int32, and a third value when the extra passed to
    // SendAwardEvent is not zero.
    static constexpr int AwardEvent = 28;
    // Raised twice for each record, so listeners should be able to refresh repeatedly.
    static constexpr int CurrencyChangedEvent = 39;
    // Raised whenever a record brings a title power of zero or more, even if the value is the same
    // as before.
    static constexpr int PowerChangedEvent = 9003;
    // Comes without arguments after a change of bound silver, otherwise with the number of the
    // changed slot.
    static constexpr int SoulStarEvent = 8611;
    // Carries the number, 1 to 12, of the slot whose value changed.
    static constexpr int SoulStarSlotEvent = 8610;
    // Raised once per record if skill experience or bound silver changed.
    static constexpr int SkillResourceEvent = 1613;
    static constexpr int BoundSilverEvent = 5027;
    // Static texts of group 0.
    static constexpr const char* TenThousandKey = "CurrencyTenThousand";
    static constexpr const char* ChargePromptKey = "CurrencyChargePrompt";
    static constexpr const char* YuanBaoBindShortKey = "CurrencyYuanBaoBindShort";

    void OnInit() override { ResetCurrency(); }
    void Clear() override { ResetCurrency(); }
    void ResetCurrency();

    std::int64_t Silver() const { return silver_; }
    std::int64_t SilverBind() const { return silverBind_; }
    std::int64_t YuanBao() const { return yuanBao_; }
    std::int64_t YuanBaoBind() const { return yuanBaoBind_; }
    std::int64_t FashionQuality() const { return fashionQuality_; }
    std::int64_t TianMing() const { return tianMing_; }
    std::int64_t GuildPersonalContribution() const { return guildContribution_; }
    std::int64_t CampJunGong() const { return campJunGong_; }
    std::int64_t CampJunXian() const { return campJunXian_; }
    std::int64_t PropertyPower() const { return propertyPower_; }
    std::int64_t KillPoint() const { return killPoint_; }
    std::int64_t get_KillPoint() const { return killPoint_; }
    std::int64_t ZhanGong() const { return zhanGong_; }
    std::int64_t SkillExp() const { return skillExp_; }
    std::int64_t JudianRes() const { return judianRes_; }
    std::int64_t JudianResMax() const { return judianResMax_; }
    // The getters ending in Str shorten amounts from 1000000 upwards, so their text must not be
    // parsed back into a number.
    std::string SilverStr() const { return ParseCurrencyValToStr(silver_); }
    std::string SilverBindStr() const { return ParseCurrencyValToStr(silverBind_); }
    std::string YuanBaoStr() const { return ParseCurrencyValToStr(yuanBao_); }
    std::string YuanBaoBindStr() const { return ParseCurrencyValToStr(yuanBaoBind_); }
    std::string GuildPersonalContributionStr() const { return ParseCurrencyValToStr(guildContribution_); }
    std::string CampJunGongStr() const { return ParseCurrencyValToStr(campJunGong_); }
    std::string CampJunXianStr() const { return ParseCurrencyValToStr(campJunXian_); }
    std::string PropertyPowerStr() const { return ParseCurrencyValToStr(propertyPower_); }
    std::string JudianResStr() const { return ParseCurrencyValToStr(judianRes_); }
    std::string JudianResMaxStr() const { return ParseCurrencyValToStr(judianResMax_); }

    static std::string ParseCurrencyValToStr(std::int64_t value);
    std::int64_t GetSoulStarNumerical(int index) const;
    // Adds both kinds one to one, without the exchange rate. The check for type 206 applies the
    // rate, so the two can disagree about the same amount.
    std::int64_t GetTotalSilver() const { return silver_ + silverBind_; }
    bool IsEnoughTotalSilver(std::int64_t amount) const { return GetTotalSilver() >= amount; }
    std::int64_t GetCurrencyVal(std::int32_t itemId) const;
    // Writes out all digits, unlike the shortened texts above.
    std::string GetCurrencyValStr(std::int32_t itemId) const { return std::to_string(GetCurrencyVal(itemId)); }
    std::int64_t GetCurrencyNumByConsumeInfo(const ConsumeInfo* entry) const;
    std::int64_t CouldGetMaxCount(const pb::PBPropsInfo* price) const;

    // Type 207 is the one type for which allowExchange makes a difference; the wrappers below pass
    // it on regardless.
    bool IsEnoughCurrencyByType(std::int32_t itemType, std::int64_t amount, bool showMessage, bool allowExchange) const;
    bool IsEnoughSilver(std::int64_t a, bool show, bool exchange) const { return IsEnoughCurrencyByType(202, a, show, exchange); }
    bool IsEnoughSilverBind(std::int64_t a, bool show, bool exchange) const { return IsEnoughCurrencyByType(206, a, show, exchange); }
    bool IsEnoughYuanBao(std::int64_t a, bool show, bool exchange) const { return IsEnoughCurrencyByType(203, a, show, exchange); }
    bool IsEnoughYuanBaoBind(std::int64_t a, bool show, bool exchange) const { return IsEnoughCurrencyByType(207, a, show, exchange); }
    bool IsEnoughCurrencyByPropsInfo(const pb::PBPropsInfo* price, std::int64_t amount, bool showMessage) const;
    static void ParseNoCurrencyMsgCode(int code);

    // The third argument's type picks the overload: a bool checks the player's own balance, an
    // int32 is taken as the owned amount. Passing an integer as a flag would therefore compare the
    // price with 0 or 1.
    std::string GetCurrencyRichLabel(std::int32_t itemId, std::int32_t count, bool checkEnough, int size) const;
    std::string GetCurrencyRichLabel(const ConsumeInfo* entry, bool checkEnough) const;
    std::string GetCurrencyRichLabel(const pb::PBPropsInfo* price, bool checkEnough) const;
    // Red when `count` exceeds `owned`; the four moneys and the guild fund only.
    static std::string GetCurrencyRichLabel(std::int32_t itemId, std::int32_t count, std::int32_t owned, int size);
    static std::string GetCurrencyRichLabel(const pb::PBPropsInfo* price, std::int32_t owned);
    // The icon alone.
    static std::string GetMoneyRichLabel(const ConfItemBase* item, int size);
    static bool AllowExchagne(std::int64_t bound, std::int64_t other, std::int64_t amount, std::int64_t& boundUsed,
                              std::int64_t& otherNeeded, bool allow, float rate);
    // The case without exchange: the bound amount has to cover the price alone.
    static bool NotAllowExchange(std::int64_t bound, std::int64_t amount) { return bound >= amount; }

    // A null record is ignored. The silent flag does not hold back the change events, and reason
    // travels as the extra value of the silver and bound silver awards.
    void UpdatePlayerCurrencyData(const pb::PBPlayerNumericalData* data, bool silent, int reason);
    static void SendAwardEvent(int type, std::int64_t oldValue, std::int64_t newValue, int extra);
    bool DoOtherNumerical(const pb::PBCurNumerical* entry);

    // The callback may run during this call, later from a dialog, or not at all.
    void PayCurrency(std::int32_t itemId, std::int64_t amount, const PayCurrencyDelegate& onPaid, bool showMessage);
    void PayCurrency(const pb::PBPropsInfo* price, std::int32_t quantity, const PayCurrencyDelegate& onPaid,
                     bool showMessage);
    // The result tells whether the item type was handled here, not whether the payment succeeded.
    bool PayYuanBaoCommit(const ConfItemBase* item, std::int64_t amount, const PayCurrencyDelegate& onPaid);
    static void GotoChargePanelCommit();
    // By the item type that names the currency kind.
    void CostCurrency(pb::EItemChildType itemType, std::int64_t amount, bool allowExchange, const ParamDelegate& onCost,
                            const runtime::BoxArray& args);
    // Looks up the item's type and continues as the overload above; an unknown item does nothing.
    void CostCurrency(std::int32_t itemId, std::int64_t amount, bool allowExchange, const ParamDelegate& onCost,
                      const runtime::BoxArray& args);

private:
    // Each dialog runs the callback it was opened for, however many costs
    // were asked for since.
    static void ShowDialogBox(const std::string& textKey, std::int32_t baseItemId, std::int64_t boundAmount,
                              std::int32_t exchangeItemId, std::int64_t exchangeAmount, const ParamDelegate& onCost,
                              const runtime::BoxArray& args);

    // 64 bits wide, while labels and award events carry int32 amounts. Updates skip negative
    // values from the record, so these do not drop below zero.
    std::int64_t silver_ = 0, silverBind_ = 0, yuanBao_ = 0, yuanBaoBind_ = 0, fashionQuality_ = 0, tianMing_ = 0,
                 guildContribution_ = 0, campJunGong_ = 0, campJunXian_ = 0, propertyPower_ = 0, killPoint_ = 0,
                 zhanGong_ = 0;
    // Item type 224 + n is stored at index n - 1, so type 225 is at 0 and type 236 at 11.
    std::array<std::int64_t, 12> soulStarNumericals_{};
    std::int64_t judianRes_ = 0, judianResMax_ = 0, skillExp_ = 0;
};

}  // namespace zt
