/*
 * Keeps the sign-in state from server answers and combines it with the configured milestones to
 * tell the page what can be claimed. Requests go out through AwardMsgHandler, and the On...Res
 * methods store the answers and then push a redraw. OnInit loads the configuration, but InitData
 * must run before the month row and milestone list exist, and again after Clear. Milestones are
 * addressed by row index here, while the server identifies them by their sign-in count.
 */
#include "features/activities/SignInManager.h"

#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/TimeManager.h"
#include "features/activities/AwardMgr.h"
#include "features/activities/AwardMsgHandler.h"
#include "features/items/CurrencyDataMgr.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"

namespace zt {

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

void PushRedPoints() { Events()->PushEvent(AwardMgr::AwardViewEvent, true, 0.0f, AwardMgr::ViewRefreshRedPoint); }

// The gate for answers with a code; a refusal is logged and changes nothing.
template <class T>
bool Accepted(const T* message, const char* what) {
    if (!message) return false;
    if (!AwardMsgHandler::Passes(message->ret_code())) {
        engine::Debug::LogError(std::string("SignInManager: ") + what + " refused with code " +
                                std::to_string(message->ret_code()));
        return false;
    }
    // An accepted code without signin_info also counts as a failure. Reading the absent field
    // would give protobuf defaults and overwrite the stored counts with zeros.
    return message->has_signin_info();
}
}  // namespace

void SignInManager::OnInit() {
    config_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfSignins>(ConfigName, "SignInManager");
}

// config_ survives, as it is loaded once in OnInit. Dropping AccumulateAwardConf makes
// Milestones() null until InitData runs again.
void SignInManager::Clear() {
    SignTimes = 0;
    AccumulateSignInDays.reset();
    TodayIsSign = false;
    AccumulateSignNum = 0;
    ReplenishSignNum = 0;
    replenishTimes_ = 0;
    AccumulateSignInDaysIndex = 0;
    AccumulateAwardConf = nullptr;
    ConfMonth_ = nullptr;
}

void SignInManager::SigninInfoRequest() { AwardMsgHandler::SigninInfoRequest(); }
void SignInManager::SignIn() { AwardMsgHandler::SigninRequest(); }
void SignInManager::ReplenishSignin() { AwardMsgHandler::ReplenishSigninRequest(); }

// Sends the selected row's sign-in count, not its index: with rows at 3, 7 and 15, index 1 asks
// for 7. The range check matters because the index is a public field.
void SignInManager::ObtainAccumulateSigninAward() const {
    const auto* rows = Milestones();
    if (!rows || AccumulateSignInDaysIndex < 0 || AccumulateSignInDaysIndex >= static_cast<int>(rows->size())) return;
    AwardMsgHandler::ObtainAccumulateSigninAwardReq((*rows)[AccumulateSignInDaysIndex].signin_times());
}

void SignInManager::StoreCommon(const pb::PBSigninInfo& info) {
    SignTimes = info.signin_times();
    // The optional is filled even when the list is empty, which keeps "nothing claimed" apart from
    // "no answer yet".
    AccumulateSignInDays.emplace(info.obtained_accumulate_signin_awards().begin(),
                                 info.obtained_accumulate_signin_awards().end());
}

void SignInManager::OnSigninInfoRes(const pb::PBMsgS2CSigninInfoRes* message) {
    if (!message || !message->has_signin_info()) return;
    const pb::PBSigninInfo& info = message->signin_info();
    StoreCommon(info);
    TodayIsSign = info.today_is_signed();
    AccumulateSignNum = info.accumulate_signin_times();
    ReplenishSignNum = info.retroactive_replenish_times();
    replenishTimes_ = info.replenish_times();
    // All fields are stored before the events are pushed, so listeners read the new state. The
    // last argument differs by answer: true here, absent after a sign-in, false after a make-up or
    // a milestone claim.
    Events()->PushEvent(RedrawEvent, true, 0.0f, true);
    PushRedPoints();
}

void SignInManager::OnSigninRes(const pb::PBMsgS2CSigninRes* message) {
    if (!Accepted(message, "sign-in")) return;
    const pb::PBSigninInfo& info = message->signin_info();
    StoreCommon(info);
    TodayIsSign = info.today_is_signed();
    AccumulateSignNum = info.accumulate_signin_times();
    Events()->PushEvent(RedrawEvent, true, 0.0f);
    PushRedPoints();
}

// TodayIsSign is left alone, because a make-up answer is used here for the make-up counters and
// the accumulated count.
void SignInManager::OnReplenishSigninRes(const pb::PBMsgS2SReplenishSigninRes* message) {
    if (!Accepted(message, "make-up")) return;
    const pb::PBSigninInfo& info = message->signin_info();
    StoreCommon(info);
    ReplenishSignNum = info.retroactive_replenish_times();
    replenishTimes_ = info.replenish_times();
    AccumulateSignNum = info.accumulate_signin_times();
    Events()->PushEvent(RedrawEvent, true, 0.0f, false);
}

void SignInManager::OnObtainAccumulateSigninAwardRes(const pb::PBMsgS2CObtainAccumulateSigninAwardRes* message) {
    if (!Accepted(message, "milestone claim")) return;
    // A claim refreshes the claimed list, which is what turns this milestone's
    // IsAccumulateAwardGet to true.
    StoreCommon(message->signin_info());
    Events()->PushEvent(RedrawEvent, true, 0.0f, false);
    PushRedPoints();
}

void SignInManager::InitData() {
    // Cleared first, so a month without a row leaves null and not the previous month's row. Both
    // pointers refer into config_ and own nothing.
    ConfMonth_ = nullptr;
    AccumulateAwardConf = nullptr;
    if (!config_) return;
    const int month = TimeManager::get_CurrenTime().Month();
    for (const ConfMonth& row : config_->month_config())
        if (row.month() == month) {
            ConfMonth_ = &row;
            break;
        }
    AccumulateAwardConf = config_->accumulate_award_config();
}

// The price depends on the make-ups already done: with replenishTimes_ at 2, the third price row
// applies. Past the last row, or without a price, the label is empty. Just the first entry of the
// row's consume list is shown.
std::string SignInManager::GetReplenishSigninCost() const {
    if (!config_ || !config_->replenish_cost_config()) return {};
    const auto& prices = config_->replenish_cost_config()->replenish_cost();
    if (replenishTimes_ < 0 || static_cast<std::size_t>(replenishTimes_) >= prices.size()) return {};
    const auto entries = ConsumeManager::GetConsumeInfoList(prices[replenishTimes_].consume_list());
    if (!entries || entries->empty()) return {};
    return CurrencyDataMgr::GetInstance()->GetCurrencyRichLabel(&entries->front(), false);
}

const std::vector<ConfMonthAccumulateAward>* SignInManager::Milestones() const {
    return AccumulateAwardConf ? &AccumulateAwardConf->accumulate_award() : nullptr;
}

// No milestone list gives nullopt, while an index outside the list gives an empty string, so
// callers can tell the two apart.
std::optional<std::string> SignInManager::GetAccumulateTitle(int i) const {
    const auto* rows = Milestones();
    if (!rows) return std::nullopt;
    if (i < 0 || i >= static_cast<int>(rows->size())) return std::string();
    return runtime::Format(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, AccumulateTitleKey),
                           (*rows)[i].signin_times());
}

bool SignInManager::IsAccumulateAwardGet(int i) const {
    const auto* rows = Milestones();
    // Unknown rows and a missing claimed list count as claimed, so IsGetAccumulateAward doesn't
    // offer them.
    if (!rows || i < 0 || i >= static_cast<int>(rows->size()) || !AccumulateSignInDays) return true;
    const std::int32_t key = (*rows)[i].signin_times();
    for (std::int32_t claimed : *AccumulateSignInDays)
        if (claimed == key) return true;
    return false;
}

bool SignInManager::IsEnoughAccumulate(int i) const {
    const auto* rows = Milestones();
    // True for a bad index is harmless to IsGetAccumulateAward, since IsAccumulateAwardGet is also
    // true there and blocks the claim.
    if (!rows || i < 0 || i >= static_cast<int>(rows->size())) return true;
    return AccumulateSignNum >= (*rows)[i].signin_times();
}

bool SignInManager::IsHaveAccumulateAward() const {
    // Before the page has drawn once there is no milestone list yet: the
    // red point stays on until then.
    const auto* rows = Milestones();
    if (!rows || !AccumulateSignInDays) return true;
    for (int i = 0; i < static_cast<int>(rows->size()); ++i)
        if (IsGetAccumulateAward(i)) return true;
    return false;
}

// Picks the first unclaimed row, whether or not it has been reached. With rows at 3, 7 and 15 and
// 3 claimed, it gives index 1; with all claimed it stays on the last, index 2.
int SignInManager::GetGetAccumulateAwardIndex() const {
    const auto* rows = Milestones();
    if (!rows || !AccumulateSignInDays || AccumulateSignInDays->empty()) return 0;
    for (int i = 0; i < static_cast<int>(rows->size()); ++i)
        if (!IsAccumulateAwardGet(i)) return i;
    return rows->empty() ? 0 : static_cast<int>(rows->size()) - 1;
}

std::optional<std::vector<ConsumeInfo>> SignInManager::GetAccumulateAward(int i) const {
    const auto* rows = Milestones();
    if (!rows || rows->empty()) return std::nullopt;
    // Clamping makes a bad index show the nearest row's award, and the empty check above
    // guarantees that row 0 exists.
    if (i < 0) i = 0;
    if (i >= static_cast<int>(rows->size())) i = static_cast<int>(rows->size()) - 1;
    return ConsumeManager::GetConsumeInfoList((*rows)[i].award_list());
}

// Unlike the overload with an index, this one moves the page's selection to the first unclaimed
// milestone, so a later ObtainAccumulateSigninAward claims that row.
std::optional<std::vector<ConsumeInfo>> SignInManager::GetAccumulateAward() {
    AccumulateSignInDaysIndex = GetGetAccumulateAwardIndex();
    return GetAccumulateAward(AccumulateSignInDaysIndex);
}

void SignInManager::SetAccumulateSignInDaysIndex(int i) {
    if (i < 0) i = 0;
    // The upper limit needs a non-empty list: with 3 rows, 5 becomes 2. Without rows the index is
    // stored as given, and its readers check the range again.
    if (const auto* rows = Milestones(); rows && !rows->empty() && i >= static_cast<int>(rows->size()))
        i = static_cast<int>(rows->size()) - 1;
    AccumulateSignInDaysIndex = i;
}

}  // namespace zt
