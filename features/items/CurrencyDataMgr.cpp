/*
 * Tells whether the player can pay a price, runs the payment flow around that answer, and builds
 * the amount texts and icon labels shown with it. The balances are fields that
 * UpdatePlayerCurrencyData writes from a server record, raising change events as it goes. Queries
 * usually start from an item id, read the item type from its config row and choose the matching
 * field by type number. PayCurrency and CostCurrency rest on the same balances: they run the
 * caller's callback at once, open a dialog that may run it later, or do nothing, and they leave
 * the balances as they were.
 */
#include "features/items/CurrencyDataMgr.h"

#include <algorithm>
#include <cmath>

#include "config/ConfClientSetting.h"
#include "config/ConfCurrencyExchangeSetting.h"
#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/services/ClientSettings.h"
#include "features/guild/GuildController.h"
#include "features/items/ConfItemGroupEx.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackDataManager.h"
#include "features/shop/ChargeManager.h"
#include "net/MsgCodeManager.h"
#include "protocol/records/item.pb.h"
#include "protocol/records/player.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/DialogBoxManager.h"

namespace zt {

namespace {
constexpr std::string_view RedColour = "[ff0000]";
// {0} and {1} take the icon size, {2} the atlas and {3} the amount, with the colour tag directly
// before the digits when the amount is red.
constexpr std::string_view LabelTemplate = "[icon size={0}x{1} atlas={2}]{3}";

// Callers test the row, and then the part of it they read, before using either.
const ConfItemBase* ItemRow(std::int32_t itemId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(itemId, true);
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at any position, so the loop below would never end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // marker is not expanded again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string StaticText(std::string_view key) { return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, key); }

// For events without arguments; events that carry values are pushed directly.
void Raise(int id) { MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(id, true, 0.0f); }

// Callers test for null and take it to mean that no exchange is possible.
const ConfCurrencyExchangeSetting* Exchange() {
    return services::ClientSettings().get_currency_setting();
}

// The rate counts in whole units; a rate below 1 means no exchange.
std::int64_t Rate(const ConfCurrencyExchangeInfo& info) {
    // Truncation drops the fraction: 2.9 counts as 2, and 0.5 becomes 0, which callers reject.
    return static_cast<std::int64_t>(std::trunc(info.exchange_rate()));
}

// Whether the bound amount, made up from the other currency at `rate`, covers
// `amount`. Without the exchange settings the bound amount must do alone.
bool BoundCovers(std::int64_t bound, std::int64_t amount, const ConfCurrencyExchangeInfo* info, std::int64_t pool) {
    if (bound >= amount) return true;
    if (!info) return false;
    const std::int64_t rate = Rate(*info);
    // A rate of 0 would price the shortfall at nothing, and the comparison below would then accept
    // any amount.
    if (rate < 1) return false;
    // With 30 bound, an amount of 100 and a rate of 2, the missing 70 costs 140, so a pool of 140
    // is enough and 139 is not.
    return (amount - bound) * rate <= pool;
}

// Has a case for each type that IsEnoughCurrencyByType reports through ParseNoCurrencyMsgCode, so
// a type added there needs a code here too. Types 225 to 236 send their own message and do not
// come through here.
int NotEnoughCode(std::int32_t type) {
    switch (type) {
        case 202: return -50602;
        case 203: return -50604;
        case 206: return -50603;
        case 207: return -50605;
        case 208: return -50704;
        case 210: return -50610;
        case 211: return -50602;
        case 213: return -50607;
        case 217: return 50331;
        case 218: return -50609;
        case 237: return -50611;
        default: return 0;
    }
}

// The types of IsMoneyKind plus the twelve soul star types, 225 to 236.
bool IsLabelKind(std::int32_t type) {
    return type == 202 || type == 206 || type == 203 || type == 207 || type == 217 || (type >= 225 && type <= 236);
}

// A plain cast would wrap: 3000000000 would turn negative, while the clamp gives 2147483647.
std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}
}  // namespace

void CurrencyDataMgr::ResetCurrency() {
    silver_ = silverBind_ = yuanBao_ = yuanBaoBind_ = killPoint_ = skillExp_ = judianRes_ = judianResMax_ = 0;
}

// Values below 1000000 keep all their digits. From there on the value is cut to whole
// ten-thousands and put into the static text, so 1239999 shows as 123 with that text around it.
std::string CurrencyDataMgr::ParseCurrencyValToStr(std::int64_t value) {
    if (value < 1000000) return std::to_string(value);
    return Replace(StaticText(TenThousandKey), "{0}", std::to_string(value / 10000));
}

// The index counts from 1 to 12 and is the item type minus 224. Anything outside that range gives
// 0 instead of reading past the array.
std::int64_t CurrencyDataMgr::GetSoulStarNumerical(int index) const {
    return index >= 1 && index <= 12 ? soulStarNumericals_[static_cast<std::size_t>(index - 1)] : 0;
}

// Takes an item id, not an item type. A missing row and a type without a case both give 0, so a 0
// does not prove that the player's balance is empty.
std::int64_t CurrencyDataMgr::GetCurrencyVal(std::int32_t itemId) const {
    const ConfItemBase* row = ItemRow(itemId);
    if (!row || !row->item_basiscs()) return 0;
    switch (row->item_basiscs()->item_type()) {
        case 202: return silver_;
        case 203: return yuanBao_;
        case 206: return silverBind_;
        case 207: return yuanBaoBind_;
        case 210: return zhanGong_;
        case 213: return guildContribution_;
        case 218: return campJunGong_;
        case 237: return judianRes_;
        case 238: return judianResMax_;
        default: return 0;
    }
}

std::int64_t CurrencyDataMgr::GetCurrencyNumByConsumeInfo(const ConsumeInfo* entry) const {
    if (!entry) return 0;
    const ConfItemBase* row = ItemRow(entry->itemId);
    if (!row || !row->item_basiscs() || !row->item_client()) return 0;
    switch (row->item_basiscs()->item_type()) {
        case 202: return silver_;
        case 203: return yuanBao_;
        case 206: return silverBind_;
        case 207: return yuanBaoBind_;
        case 237: return judianRes_;
        // Types without a case above are counted as items in the pack, by template id.
        // GetCurrencyVal differs here: it has no such fallback and gives 0.
        default: return Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(entry->itemId);
    }
}

// How many times the price can be paid from the balance of its own type, without any exchange.
// With 250 owned and a price of 100 the integer division gives 2.
std::int64_t CurrencyDataMgr::CouldGetMaxCount(const pb::PBPropsInfo* price) const {
    if (!price) return 0;
    const ConfItemBase* row = ItemRow(price->tpl_id());
    if (!row || !row->item_basiscs()) return 0;
    std::int64_t owned = 0;
    switch (row->item_basiscs()->item_type()) {
        case 202: owned = silver_; break;
        case 203: owned = yuanBao_; break;
        case 206: owned = silverBind_; break;
        case 207: owned = yuanBaoBind_; break;
        case 210: owned = zhanGong_; break;
        case 211: owned = tianMing_; break;
        case 213: owned = guildContribution_; break;
        case 218: owned = campJunGong_; break;
        case 237: owned = judianRes_; break;
        default: return 0;
    }
    // A price of zero gives 0 and keeps the division defined.
    return price->item_num() == 0 ? 0 : owned / price->item_num();
}

// Compares the balance of one item type with the amount. Types 206 and 207 may be topped up from
// 202 and 203 at the configured rate. A type without a case is never enough and shows no message.
bool CurrencyDataMgr::IsEnoughCurrencyByType(std::int32_t type, std::int64_t amount, bool showMessage,
                                             bool allowExchange) const {
    bool enough = false;
    switch (type) {
        case 202: enough = silver_ >= amount; break;
        case 203: enough = yuanBao_ >= amount; break;
        case 206: {
            const ConfCurrencyExchangeSetting* setting = Exchange();
            // Silver is offered as the pool whatever allowExchange says; the flag is read for type
            // 207 alone.
            enough = BoundCovers(silverBind_, amount, setting ? setting->sliver_exchange() : nullptr, silver_);
            break;
        }
        case 207: {
            const ConfCurrencyExchangeSetting* setting = Exchange();
            // A disallowed exchange is expressed as an empty pool: any shortfall costs at least 1
            // at a usable rate, so BoundCovers then fails unless the bound amount is enough alone.
            enough = BoundCovers(yuanBaoBind_, amount, setting ? setting->yuanbao_exchange() : nullptr,
                                 allowExchange ? yuanBao_ : 0);
            break;
        }
        case 208: enough = skillExp_ >= amount; break;
        case 210: enough = zhanGong_ >= amount; break;
        case 211: enough = tianMing_ >= amount; break;
        case 213: enough = guildContribution_ >= amount; break;
        case 217: {
            const Guild* guild = Singleton<GuildController>::GetInstance()->GetGuild();
            // Without a guild there are no assets to compare, and the answer is no without a
            // message even when showMessage is set.
            if (!guild) return false;
            enough = guild->get_guildAssets() >= amount;
            break;
        }
        case 218: enough = campJunGong_ >= amount; break;
        case 237: enough = judianRes_ >= amount; break;
        default:
            if (type >= 225 && type <= 236) {
                // Type 225 is slot 1 and type 236 is slot 12.
                const std::int64_t owned = GetSoulStarNumerical(type - 224);
                if (owned < amount && showMessage) {
                    // The message takes an item name, read from the first item of the type's
                    // family. It stays empty when the family or its client data is missing, and
                    // the message is still sent.
                    std::string name;
                    if (auto items = ConfItemGroupEx::GetConfItemsByFamily(type); items && !items->empty())
                        if (const ConfItemBaseClient* client = items->front()->item_client()) name = client->ui_name();
                    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(-50608, name);
                }
                return owned >= amount;
            }
            return false;
    }
    if (!enough && showMessage) ParseNoCurrencyMsgCode(NotEnoughCode(type));
    return enough;
}

// The price supplies the type alone. The amount compared is the argument, not the price's own
// item_num, so a caller buying several must pass the total.
bool CurrencyDataMgr::IsEnoughCurrencyByPropsInfo(const pb::PBPropsInfo* price, std::int64_t amount,
                                                  bool showMessage) const {
    if (!price) return false;
    const ConfItemBase* row = ItemRow(price->tpl_id());
    if (!row || !row->item_basiscs()) return false;
    return IsEnoughCurrencyByType(row->item_basiscs()->item_type(), amount, showMessage, false);
}

void CurrencyDataMgr::ParseNoCurrencyMsgCode(int code) {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray());
}

namespace {
// The label template with the icon's size and atlas, the amount still open.
std::string IconLabel(const ConfItemBase& row, int size) {
    // One size serves both width and height. {3} is left in place for WithAmount, or for
    // GetMoneyRichLabel to remove. The caller must have checked item_client.
    std::string label = Replace(Replace(std::string(LabelTemplate), "{0}", std::to_string(size)), "{1}",
                                std::to_string(size));
    return Replace(label, "{2}", row.item_client()->icon_atlas());
}
// For a count of 50 in red, {3} becomes [ff0000]50; otherwise it becomes just 50.
std::string WithAmount(std::string label, bool red, std::int32_t count) {
    return Replace(std::move(label), "{3}", std::string(red ? RedColour : std::string_view()) + std::to_string(count));
}
bool IsMoneyKind(std::int32_t type) { return type == 202 || type == 206 || type == 203 || type == 207 || type == 217; }
}  // namespace

std::string CurrencyDataMgr::GetCurrencyRichLabel(std::int32_t itemId, std::int32_t count, bool checkEnough,
                                                  int size) const {
    const ConfItemBase* row = ItemRow(itemId);
    if (!row || !row->item_basiscs() || !row->item_client()) return {};
    const std::int32_t type = row->item_basiscs()->item_type();
    if (!IsLabelKind(type)) return {};
    // The check is silent and passes no permission to exchange, so a type 207 price turns red once
    // the bound amount alone falls short. A type 206 price still counts silver at the exchange
    // rate.
    const bool red = checkEnough && !IsEnoughCurrencyByType(type, count, false, false);
    return WithAmount(IconLabel(*row, size), red, count);
}

std::string CurrencyDataMgr::GetCurrencyRichLabel(const pb::PBPropsInfo* price, bool checkEnough) const {
    return price ? GetCurrencyRichLabel(price->tpl_id(), price->item_num(), checkEnough, 30) : std::string();
}

// Compares with the amount the caller passes in and never looks at the balances here, so it can be
// static. Soul star types give an empty string, unlike in the overload that checks the balance.
std::string CurrencyDataMgr::GetCurrencyRichLabel(std::int32_t itemId, std::int32_t count, std::int32_t owned,
                                                  int size) {
    const ConfItemBase* row = ItemRow(itemId);
    if (!row || !row->item_basiscs() || !row->item_client() || !IsMoneyKind(row->item_basiscs()->item_type()))
        return {};
    return WithAmount(IconLabel(*row, size), count > owned, count);
}

std::string CurrencyDataMgr::GetCurrencyRichLabel(const pb::PBPropsInfo* price, std::int32_t owned) {
    return price ? GetCurrencyRichLabel(price->tpl_id(), price->item_num(), owned, 30) : std::string();
}

std::string CurrencyDataMgr::GetMoneyRichLabel(const ConfItemBase* item, int size) {
    if (!item || !item->item_basiscs() || !item->item_client()) return {};
    const std::int32_t type = item->item_basiscs()->item_type();
    // Accepts type 213 as well, which the labels with an amount do not.
    if (!IsMoneyKind(type) && type != 213 && !(type >= 225 && type <= 236)) return {};
    return Replace(IconLabel(*item, size), "{3}", "");
}

// Works out the exchange from the caller's own numbers instead of the stored balances. With 30
// bound, an amount of 100 and a rate of 2.5, the rate counts as 2 and otherNeeded is 140. Both
// outputs are written before the final test, so they are also set when the other currency is too
// low.
bool CurrencyDataMgr::AllowExchagne(std::int64_t bound, std::int64_t other, std::int64_t amount,
                                    std::int64_t& boundUsed, std::int64_t& otherNeeded, bool allow, float rate) {
    // The outputs are left untouched on this return and the next, so the caller must initialise
    // them.
    if (amount <= bound) return true;
    if (!allow) return false;
    boundUsed = bound;
    otherNeeded = static_cast<std::int64_t>(std::trunc(rate)) * (amount - bound);
    // A rate below 1 is no exchange at all.
    return otherNeeded >= 1 && otherNeeded <= other;
}

std::string CurrencyDataMgr::GetCurrencyRichLabel(const ConsumeInfo* entry, bool checkEnough) const {
    return entry ? GetCurrencyRichLabel(entry->itemId, entry->count, checkEnough, 30) : std::string();
}

// Announces a gain, not a new balance: a loss or an unchanged value sends nothing. A nonzero extra
// is added as a third event argument, so listeners must cope with both forms.
void CurrencyDataMgr::SendAwardEvent(int type, std::int64_t oldValue, std::int64_t newValue, int extra) {
    if (type == 31) return;
    const std::int64_t gain = newValue - oldValue;
    if (gain <= 0) return;
    ClientEventManager* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    // Gains beyond an int32 are announced as the largest one.
    if (extra != 0)
        events->PushEvent(AwardEvent, true, 0.0f, type, ClampToInt32(gain), extra);
    else
        events->PushEvent(AwardEvent, true, 0.0f, type, ClampToInt32(gain));
}

// Returns true when the entry's type belongs here, even if its negative value was ignored, so that
// the caller does not treat it as a soul star entry.
bool CurrencyDataMgr::DoOtherNumerical(const pb::PBCurNumerical* entry) {
    if (!entry) return false;
    const std::int64_t value = entry->numerical_value();
    if (entry->numerical_type() == 237) {
        if (value < 0) return true;
        // Has to come before the assignment, because the gain is computed from the old value.
        SendAwardEvent(30, judianRes_, value, 0);
        judianRes_ = value;
        return true;
    }
    if (entry->numerical_type() == 238) {
        if (value >= 0) judianResMax_ = value;
        return true;
    }
    return false;
}

void CurrencyDataMgr::UpdatePlayerCurrencyData(const pb::PBPlayerNumericalData* data, bool silent, int reason) {
    if (!data) return;
    // A negative value means no update: the field keeps its amount and counts as unchanged. The
    // award is sent before the field is overwritten, since it needs the old amount. Type 0 stores
    // without announcing. The result tells whether the stored amount differs from before.
    auto take = [silent](std::int64_t& field, std::int64_t value, int type, int extra) {
        if (value < 0) return false;
        if (!silent && type != 0) SendAwardEvent(type, field, value, extra);
        const bool changed = field != value;
        field = value;
        return changed;
    };
    take(silver_, data->silver(), 4, reason);
    const bool boundSilverChanged = take(silverBind_, data->silver_bind(), 5, reason);
    take(yuanBao_, data->yuanbao(), 6, 0);
    take(yuanBaoBind_, data->yuanbao_bind(), 7, 0);
    take(fashionQuality_, data->fashion_quality(), 8, 0);
    take(guildContribution_, data->bang_gong(), 10, 0);
    take(campJunGong_, data->jungong(), 14, 0);
    take(campJunXian_, data->junxian_num(), 15, 0);
    // The call must stay on the left of the ||. With the operands swapped, a change in bound
    // silver would skip it and the new skill_exp would never be stored.
    const bool skillResourcesChanged = take(skillExp_, data->skill_exp(), 0, 0) || boundSilverChanged;
    take(killPoint_, data->kill_point(), 16, 0);
    // Raised here for the fields taken so far and again at the end, once the entries below have
    // been stored as well.
    Raise(CurrencyChangedEvent);
    if (data->title_power() >= 0) {
        propertyPower_ = data->title_power();
        Raise(PowerChangedEvent);
    }
    take(zhanGong_, data->zhangong(), 17, 0);
    if (boundSilverChanged) Raise(SoulStarEvent);
    ClientEventManager* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    for (const pb::PBCurNumerical& entry : data->numerical()) {
        if (DoOtherNumerical(&entry)) continue;
        const std::int32_t type = entry.numerical_type();
        const std::int64_t value = entry.numerical_value();
        if (type < 225 || type > 236 || value < 0) continue;
        const int n = type - 224;
        std::int64_t& slot = soulStarNumericals_[static_cast<std::size_t>(n - 1)];
        // Maps types 225 to 236 to award types 18 to 29. It runs before the slot is written
        // because it needs the old value.
        if (!silent) SendAwardEvent(type - 207, slot, value, 0);
        if (slot == value) continue;
        slot = value;
        // A bound silver change has already raised this event once without a slot number, so it is
        // not repeated for single slots. Otherwise it goes out for each changed slot with its
        // number.
        if (!boundSilverChanged) events->PushEvent(SoulStarEvent, true, 0.0f, n);
        events->PushEvent(SoulStarSlotEvent, true, 0.0f, n);
    }
    if (skillResourcesChanged) Raise(SkillResourceEvent);
    if (boundSilverChanged) Raise(BoundSilverEvent);
    Raise(CurrencyChangedEvent);
}

// Types 203 and 207 are handled by PayYuanBaoCommit, which opens dialogs, so showMessage matters
// for the other types alone. For those the callback runs straight away when the balance is enough;
// type 206 may count silver without asking first.
void CurrencyDataMgr::PayCurrency(std::int32_t itemId, std::int64_t amount, const PayCurrencyDelegate& onPaid,
                                  bool showMessage) {
    const ConfItemBase* row = ItemRow(itemId);
    if (!row || !row->item_basiscs()) return;
    if (PayYuanBaoCommit(row, amount, onPaid)) return;
    if (IsEnoughCurrencyByType(row->item_basiscs()->item_type(), amount, showMessage, true) && onPaid) onPaid();
}

void CurrencyDataMgr::PayCurrency(const pb::PBPropsInfo* price, std::int32_t quantity,
                                  const PayCurrencyDelegate& onPaid, bool showMessage) {
    if (!price) return;
    // Widened before multiplying: a price of 50000 taken 50000 times is 2500000000, which does not
    // fit in an int32.
    PayCurrency(price->tpl_id(), static_cast<std::int64_t>(price->item_num()) * quantity, onPaid, showMessage);
}

// True means that the item is of type 203 or 207 and has been dealt with, not that it was paid: a
// dialog may still be open. False hands the payment back to PayCurrency.
bool CurrencyDataMgr::PayYuanBaoCommit(const ConfItemBase* item, std::int64_t amount,
                                       const PayCurrencyDelegate& onPaid) {
    if (!item || !item->item_basiscs()) return false;
    const std::int32_t type = item->item_basiscs()->item_type();
    if (type == 203) {
        if (!IsEnoughCurrencyByType(203, amount, false, false))
            GotoChargePanelCommit();
        else if (onPaid)
            onPaid();
        return true;
    }
    if (type != 207) return false;
    if (IsEnoughCurrencyByType(207, amount, false, false)) {
        if (onPaid) onPaid();
        return true;
    }
    // The bound amount is short, so the player is asked before yuanBao_ is counted towards the
    // price. The callback is captured by value because the reference need not outlive this call.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, StaticText(YuanBaoBindShortKey), "", DialogBoxManager::ParamDelegate(),
        DialogBoxManager::ParamDelegate([this, amount, onPaid](const runtime::Box&) {
            // Checked again on confirmation, now with exchange allowed, since a server record may
            // have changed the balances while the dialog was open.
            if (IsEnoughCurrencyByType(207, amount, false, true)) {
                if (onPaid) onPaid();
            } else {
                GotoChargePanelCommit();
            }
        }));
    return true;
}

void CurrencyDataMgr::GotoChargePanelCommit() {
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, StaticText(ChargePromptKey), "", DialogBoxManager::ParamDelegate(),
        DialogBoxManager::ParamDelegate([](const runtime::Box&) { ChargeManager::GotoChargePanel(""); }));
}

// Runs onCost at once when the balance covers the amount. When type 206 or 207 falls short but can
// be topped up, a dialog asks first. A shortfall that cannot be covered ends without callback or
// message, so callers must not count on hearing back.
void CurrencyDataMgr::CostCurrency(pb::EItemChildType itemType, std::int64_t amount, bool allowExchange,
                                   const ParamDelegate& onCost, const runtime::BoxArray& args) {
    // Captures by reference, which is fine because it is called before this method returns; the
    // dialog gets its own copies.
    auto pay = [&] {
        if (onCost) onCost(args);
    };
    const std::int32_t type = itemType;
    if (type == 206 || type == 207) {
        const ConfCurrencyExchangeSetting* setting = Exchange();
        const ConfCurrencyExchangeInfo* info =
            setting ? (type == 206 ? setting->sliver_exchange() : setting->yuanbao_exchange()) : nullptr;
        const std::int64_t bound = type == 206 ? silverBind_ : yuanBaoBind_;
        if (bound >= amount) return pay();
        // Without the settings, or at a rate that counts as nothing, there
        // is no exchange and the shortfall stands.
        if (!info || Rate(*info) < 1) return;
        // With 30 bound, an amount of 100 and a rate of 2 this is 140, and the dialog then shows
        // 30 of the base currency and 140 of the other.
        const std::int64_t need = Rate(*info) * (amount - bound);
        const std::int64_t pool = type == 206 ? silver_ : (allowExchange ? yuanBao_ : 0);
        if (need > pool) return;
        std::string key = info->static_str();
        const std::string named = key.empty() ? std::string() : StaticText(key);
        // A lookup that gives back nothing, or just the key, counts as a missing text; type 207
        // then borrows the silver exchange's text.
        if (type == 207 && (named.empty() || named == key) && setting->sliver_exchange())
            key = setting->sliver_exchange()->static_str();
        ShowDialogBox(key, info->base_currency_id(), bound, info->exchange_currency_id(), need, onCost, args);
        return;
    }
    // Types 206 and 207 have returned above, so the exchange flag passed here has no effect.
    if (IsEnoughCurrencyByType(type, amount, false, true)) pay();
}

void CurrencyDataMgr::CostCurrency(std::int32_t itemId, std::int64_t amount, bool allowExchange,
                                   const ParamDelegate& onCost, const runtime::BoxArray& args) {
    const ConfItemBase* row = ItemRow(itemId);
    if (!row || !row->item_basiscs()) return;
    // The cast selects the overload that takes an item type; a plain integer would be read as an
    // item id by this one.
    CostCurrency(static_cast<pb::EItemChildType>(row->item_basiscs()->item_type()), amount, allowExchange, onCost,
                 args);
}

void CurrencyDataMgr::ShowDialogBox(const std::string& textKey, std::int32_t baseItemId, std::int64_t boundAmount,
                                    std::int32_t exchangeItemId, std::int64_t exchangeAmount,
                                    const ParamDelegate& onCost, const runtime::BoxArray& args) {
    const ConfItemBase* base = ItemRow(baseItemId);
    const ConfItemBase* exchange = ItemRow(exchangeItemId);
    // Both rows are needed for the icons. Without them no dialog opens and onCost does not run.
    if (!base || !base->item_client() || !exchange || !exchange->item_client()) return;
    auto iconAmount = [](const ConfItemBase* row, std::int64_t amount) {
        return "[icon " + row->item_client()->icon() + "]" + std::to_string(amount);
    };
    // {0} receives the bound amount and {1} the amount to exchange, each behind its icon and
    // written with all its digits.
    std::string text = Replace(StaticText(textKey), "{0}", iconAmount(base, boundAmount));
    text = Replace(text, "{1}", iconAmount(exchange, exchangeAmount));
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, text, "", DialogBoxManager::ParamDelegate(),
        DialogBoxManager::ParamDelegate([onCost, args](const runtime::Box&) {
            if (onCost) onCost(args);
        }));
}

}  // namespace zt
