/*
 * Keeps the client's copy of the player's marriage and turns server notices, NPC menu events and
 * configured operation names into state changes, requests and panels. Notices store their data
 * first and then raise an event or open a panel, because the receivers read the state back from
 * here. A confirmation lives in roles, ready, MarryStatus and endTime, which are set and cleared
 * together; a wedding march lives in marchNotify. The red point checks compare day and
 * relationship counts with the configured gifts and the claimed indices in marryData.
 */
#include "features/social/MarryManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "config/PBMarryConfig.h"
#include "core/ClientEventManager.h"
#include "core/ClientTime.h"
#include "core/ConfigTextFormat.h"
#include "core/MonoBehaviourSingle.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/social/FriendMgr.h"
#include "features/social/MarryConfig.h"
#include "features/social/MarryMsgHandler.h"
#include "features/team/TeamManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

// Walks the table in order and returns the operation with exactly this name, or null. The callers
// test for null before calling the result.
template <class Op, std::size_t N>
Op Find(const std::array<std::pair<std::string_view, Op>, N>& table, std::string_view name, std::string_view kind) {
    // An empty name means that no operation was configured, so it gives null without the error
    // logged below for an unknown one.
    if (name.empty()) return nullptr;
    for (const auto& [known, op] : table)
        if (known == name) return op;
    engine::Debug::LogError("MarryManager: unknown " + std::string(kind) + " operation \"" + std::string(name) + "\"");
    return nullptr;
}

template <class... Args>
void Prompt(int code, Args&&... args) {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, std::forward<Args>(args)...);
}

std::string Text(int group, std::string_view key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(group, key);
}

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
void OpenPanel(const char* name) { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(name, true); }
MarryConfig* Config() { return MarryConfig::get_instance(); }
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

bool Contains(const google::protobuf::RepeatedField<std::int32_t>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void MarryManager::OnInit() {
    ClientEventManager* events = Events();
    events->RegisterEvent(ProposeEvent, ZT_DELEGATE(this, &MarryManager::SendMarryRequestClientEvent));
    events->RegisterEvent(BreakEvent, ZT_DELEGATE(this, &MarryManager::SendBreakMarryRequestClientEvent));
    events->RegisterEvent(ForceBreakEvent, ZT_DELEGATE(this, &MarryManager::SendForceBreakMarryRequestClientEvent));
    events->RegisterEvent(KeyDayGiftEvent, ZT_DELEGATE(this, &MarryManager::GetKeyDayGiftClientEvent));
    events->RegisterEvent(IntroEvent, ZT_DELEGATE(this, &MarryManager::MarryIntroClientEvent));
    events->RegisterEvent(NormalMarchEvent, ZT_DELEGATE(this, &MarryManager::StartNormalMarchClientEvent));
    events->RegisterEvent(HighClassMarchEvent, ZT_DELEGATE(this, &MarryManager::StartHighClassMarchClientEvent));
}

// elapsedDays and relationship keep their old values here. The next call that recomputes them
// gives 0, because married is already false.
void MarryManager::Clear() {
    married = false;
    husband = false;
    marryData.reset();
    marryBase.Clear();
    marchNotify.reset();
    ClearConfirmation();
    freeGiftRedPoint = {};
    missionRedPoint = {};
    keyDayRedPoint = {};
}

// --- the marriage record ---

void MarryManager::InitPB(const pb::PBRoleMarryData* data) {
    if (!data) return;
    marryData = *data;
    // A record without a base still replaces the gift lists and the free gift time, but leaves
    // married, husband and marryBase as they were and raises no event.
    if (!data->has_marry_base()) return;
    marryBase = data->marry_base();
    // Every type other than single counts as married; husband then tells the two sides apart.
    married = marryBase.marry_type() != pb::E_MARRY_SINGLE;
    husband = marryBase.marry_type() == pb::E_MARRY_HUSBAND;
    if (married) marryDate = ClientTime::GetDateTime(static_cast<std::uint32_t>(marryBase.marry_time()));
    // Raised last, because the user entity copies marryBase on this event and must find the new
    // values.
    Events()->PushEvent(MarryDataEvent, true, 0.0f);
}

void MarryManager::ComputeTimeSpan() { timeSpan = ClientTime::GetServerDeltaTime(marryBase.marry_time()); }

// Without recompute this returns the number left by the last recomputing call, which may be older
// than the current day. With it the span since marry_time is measured anew, and a player who is
// not married gets 0.
int MarryManager::GetElapsedDays(bool recompute) {
    if (!recompute) return elapsedDays;
    elapsedDays = 0;
    if (married && marryData && marryData->has_marry_base()) {
        ComputeTimeSpan();
        // A marriage time ahead of the server clock gives a negative span, which counts as day 0.
        elapsedDays = std::max(timeSpan.Days(), 0);
    }
    return elapsedDays;
}

// The points are kept in the friend record of the partner, not in the marriage record. A partner
// who is not found in the friend list gives 0.
int MarryManager::GetRelationship(bool recompute) {
    if (!recompute) return relationship;
    relationship = 0;
    if (married && marryData && marryData->has_marry_base()) {
        const pb::PBFriend* partner = Singleton<FriendMgr>::GetInstance()->GetFriendInfoByRoleId(marryBase.partner_id());
        if (partner) relationship = partner->relationship();
    }
    return relationship;
}

// Claimed gifts are stored as positions in the configured gift list, not as point or day values,
// so reordering that list would change which gifts count as claimed.
bool MarryManager::HasGetPointGift(int index) const { return marryData && Contains(marryData->point_gift(), index); }
bool MarryManager::HasGetKeyDayGift(int index) const { return marryData && Contains(marryData->keyday_gift(), index); }

// Notes the claim locally so that the checks stop offering the gift before a new record arrives. A
// repeated index does no harm, since the list is only searched for presence.
void MarryManager::GetPointGiftSuccess(int index) {
    if (!marryData) marryData.emplace();
    marryData->add_point_gift(index);
    Events()->PushEvent(PointGiftEvent, false, 0.0f);
}

void MarryManager::FlushLastFreeTime(int time) {
    // The time can arrive before a record does; an empty one is made to hold it.
    if (!marryData) marryData.emplace();
    marryData->set_last_free_gift(time);
}

void MarryManager::CancelFreeGiftRedPoint() {
    if (!married || !freeGiftRedPoint.HasRedPoint()) return;
    freeGiftRedPoint.MarkPrompt();
    Events()->PushEvent(FreeGiftDotEvent, false, 0.0f);
}

// The free gift renews by calendar day, not after 24 hours: taken at 23:59, it is available again
// at 00:01. A time of 0 stands for a gift never taken.
bool MarryManager::IsHasFreeGift(int lastFreeTime) {
    if (lastFreeTime == 0) return true;
    const runtime::DateTime now = ClientTime::GetCurServerDateTime();
    const runtime::DateTime last = ClientTime::GetDateTime(static_cast<std::uint32_t>(lastFreeTime));
    // All three parts are needed, as the same day number comes back in other months and years.
    return now.Day() != last.Day() || now.Month() != last.Month() || now.Year() != last.Year();
}

// --- the confirmation ---

void MarryManager::ClearConfirmation() {
    roles = {};
    ready = {};
    // An open confirmation window compares this with its own kind on each frame, so resetting it
    // is enough to make the window close.
    MarryStatus = StatusNone;
    endTime = 0.0f;
}

void MarryManager::StartConfirmation(std::int32_t status, std::int32_t husbandRole, std::int32_t wifeRole,
                                     const char* panel) {
    roles = {husbandRole, wifeRole};
    MarryStatus = status;
    ComputeEndTime();
    // Opened last: the window closes itself at once if MarryStatus does not match, and it reads
    // the roles and the time left while it fills in.
    OpenPanel(panel);
}

void MarryManager::MarryRequestNotify(const pb::PBMsgS2CMarryNotify* notify) {
    if (!notify) return;
    // The old confirmation goes first in either case. A timeout notice needs nothing more, while a
    // new request must not inherit the ready marks of the last one.
    ClearConfirmation();
    if (notify->marry_status() == pb::E_STATUS_TIMEOUT) return;
    StartConfirmation(StatusMarry, notify->husband_role_id(), notify->wife_role_id(), AffirmPanelName);
}

void MarryManager::BreakMarryRequestNotify(const pb::PBMsgS2CBreakMarryNotify* notify) {
    if (!notify) return;
    ClearConfirmation();
    if (notify->marry_status() == pb::E_STATUS_TIMEOUT) return;
    StartConfirmation(StatusBreak, notify->husband_role_id(), notify->wife_role_id(), BreakPanelName);
}

// One refusal ends the confirmation for both, while any other answer marks that role as agreed.
// The event follows the change, so listeners already see the new marks or the cleared status.
void MarryManager::Answer(std::int32_t roleId, int affirm, int event) {
    if (affirm == pb::Marry_Refuse)
        ClearConfirmation();
    else
        SetRoleReady(roleId);
    Events()->PushEvent(event, true, 0.0f);
}

void MarryManager::MarryAffirmRequestNotify(const pb::PBMsgS2CMarryAffirmNotify* notify) {
    if (notify) Answer(notify->role_id(), notify->affirm(), MarryAnswerEvent);
}

void MarryManager::BreakMarryAffirmRequestNotify(const pb::PBMsgS2CBreakMarryAffirmNotify* notify) {
    if (notify) Answer(notify->role_id(), notify->affirm(), BreakAnswerEvent);
}

void MarryManager::SetRoleReady(std::int32_t roleId) {
    // The position in roles fixes the mark, 0 for the husband and 1 for the wife. A role outside
    // the pair changes nothing.
    for (std::size_t i = 0; i < roles.size(); ++i)
        if (roles[i] == roleId) ready[i] = true;
}

bool MarryManager::IsReady(int index) const { return (index == 0 || index == 1) && ready[index]; }

// Finds the local player among the two roles by role id. Without a user entity, without its data
// or with a player who is not in the pair, the answer is false.
bool MarryManager::IsUserReady() const {
    const UserEntity* user = User();
    const pb::PBPlayerMainData* data = user ? user->get_PlayerData() : nullptr;
    if (!data) return false;
    for (std::size_t i = 0; i < roles.size(); ++i)
        if (roles[i] == data->role_id()) return ready[i];
    return false;
}

bool MarryManager::IsAllReady() const { return ready[0] && ready[1]; }

const pb::PBPlayerMainData* MarryManager::GetTempPlayerMainData(int index) const {
    if (index != 0 && index != 1) return nullptr;
    return GetPlayerMainData(roles[index]);
}

// Team data is tried first, so a member can be shown even without an entity here; a player entity
// is the second source. The result points into the record that was found, is not the caller's to
// free, and is null when neither source knows the role.
const pb::PBPlayerMainData* MarryManager::GetPlayerMainData(std::int32_t roleId) {
    if (TeamPlayerPtr member = Singleton<TeamManager>::GetInstance()->GetTeamPlayerByRoleId(roleId))
        if (member->has_player_data()) return &member->player_data();
    const PlayerEntity* player = Singleton<EntityManager>::GetInstance()->GetPlayerEntityByRoleId(roleId);
    return player ? player->get_PlayerData() : nullptr;
}

float MarryManager::LeftTime() const {
    // Both values are milliseconds and the result is seconds: an end at 95000 with the clock at
    // 80500 leaves 14.5.
    const float left = (endTime - static_cast<float>(Singleton<ClientTime>::GetInstance()->get_TickTime())) * 0.001f;
    return std::max(left, 0.0f);
}

// Starts the answer window at the current tick. The configured time is in seconds, so 60 becomes
// 60000 milliseconds; without configuration the default of 30 seconds gives 30000.
float MarryManager::ComputeEndTime() {
    const auto* config = Config()->get_marryConfig();
    const float window = config && config->marry_base() ? static_cast<float>(config->marry_base()->affirm_time_out()) * 1000.0f
                                                        : DefaultAffirmSeconds * 1000.0f;
    endTime = static_cast<float>(Singleton<ClientTime>::GetInstance()->get_TickTime()) + window;
    return endTime;
}

// --- the wedding march ---

void MarryManager::SetMarchDataNotify(const pb::PBMsgS2CMarchDataNotify* notify) {
    if (!notify) return;
    marchNotify = *notify;
    // Status 0 ends the march. The data is dropped before the panel is told, so a visible panel
    // finds no march when it reads the state.
    if (notify->march_status() == 0) marchNotify.reset();
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    if (ui->IsPanelVisible(MarchPanelName))
        Events()->PushEvent(MarchDataEvent, false, 0.0f);
    else if (GetMarchLeftTime() > 0)
        OpenPanel(MarchPanelName);
}

void MarryManager::EndMarryMarch() { marchNotify.reset(); }

std::int32_t MarryManager::GetMarchLeftTime() const {
    if (!marchNotify) return 0;
    // Added in 64 bits, so that a start time in seconds plus the duration cannot overflow. A start
    // at 1700000000 lasting 600, seen at 1700000450, leaves 150 seconds; a march already over
    // gives 0.
    const std::int64_t left = static_cast<std::int64_t>(marchNotify->begin_time()) + marchNotify->exist_time() -
                              Singleton<ClientTime>::GetInstance()->GetCurServerTime();
    return static_cast<std::int32_t>(std::max<std::int64_t>(left, 0));
}

const pb::PBCandyData* MarryManager::GetCurCandyData() const {
    if (!marchNotify || !marchNotify->has_march_data()) return nullptr;
    // Candy kinds are used up in list order: the first with a count left is the current one, and
    // null means that none is left.
    for (const pb::PBCandyData& candy : marchNotify->march_data().candy_list())
        if (candy.count() != 0) return &candy;
    return nullptr;
}

void MarryManager::SendXiTang() {
    if (const pb::PBCandyData* candy = GetCurCandyData()) MarryMsgHandler::SendMarchCandyRequest(candy->xitang_type(), 1);
}

// Works out the price of the chosen march and asks the player before starting it. Only the first
// entry of the cost list is used, and a march without a cost starts without a question.
void MarryManager::PromptStartMarryMarch() {
    const auto* march = Config()->GetMarryMarchData(marchType);
    std::optional<std::vector<ConsumeInfo>> cost;
    if (march) cost = ConsumeManager::GetConsumeInfoList(march->cost_list());
    if (!cost || cost->empty()) {
        // Clear keeps the last cost, so it must be dropped here; otherwise StartMarryMarch would
        // judge a free march by an old price.
        marchCost.reset();
        StartMarryMarch();
        return;
    }
    marchCost = cost->front();
    bool enough = false;
    // This call fills in both the text and enough. march cannot be null from here on, since a cost
    // was read from it.
    const std::string costText = ConsumeManager::GetCurrencyDataString(&*marchCost, enough);
    marchCostEnough = enough;
    // The dialog's OK runs StartMarryMarch later, which reads marchType, marchCost and
    // marchCostEnough as members; they must be in place before the dialog opens.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, FormatConfigText(Text(TextGroup, MarchPromptKey), march->desc(), costText), {}, {},
        DialogBoxManager::ParamDelegate([this](const runtime::Box&) { StartMarryMarch(); }));
}

void MarryManager::StartMarryMarch() {
    // With no cost, or with a cost found affordable when the dialog was built, the request goes to
    // the server. Otherwise the item and its count go to PayCurrency and no march request is sent.
    if (!marchCost || marchCostEnough) {
        MarryMsgHandler::SendMarchRequest(marchType);
        return;
    }
    Singleton<CurrencyDataMgr>::GetInstance()->PayCurrency(marchCost->itemId, marchCost->count, {}, true);
}

// --- client events of the NPC menu ---

void MarryManager::SendMarryRequestClientEvent(const ClientEvent&) { MarryMsgHandler::SendMarryRequest(); }
void MarryManager::SendBreakMarryRequestClientEvent(const ClientEvent&) { MarryMsgHandler::SendBreakMarryRequest(); }

void MarryManager::SendForceBreakMarryRequestClientEvent(const ClientEvent&) {
    if (!married) {
        Prompt(ForceBreakSingleCode);
        return;
    }
    // No request is sent yet. The deadline and the status are set before the panel opens so that
    // it can read them, while roles and ready are left alone, as this kind has no second player to
    // wait for.
    ComputeEndTime();
    MarryStatus = StatusForceBreak;
    OpenPanel(ForceBreakPanelName);
}

void MarryManager::GetKeyDayGiftClientEvent(const ClientEvent&) {
    if (married)
        MarryMsgHandler::SendKeyDayGiftRequest();
    else
        Prompt(NotMarriedGiftCode);
}

void MarryManager::MarryIntroClientEvent(const ClientEvent&) {
    Singleton<CommonRuleManager>::GetInstance()->ShowCommonRule(Config()->GetRuleId());
}

void MarryManager::StartNormalMarchClientEvent(const ClientEvent&) {
    // Set before the prompt, because both the price look-up and the later request read the type
    // from this member.
    marchType = pb::E_MARCH_NORMAL;
    PromptStartMarryMarch();
}

void MarryManager::StartHighClassMarchClientEvent(const ClientEvent&) {
    marchType = pb::E_MARCH_HIGHCLASS;
    PromptStartMarryMarch();
}

// --- queries of other features ---

void MarryManager::Tolk2Npc(const ConfRuntime::PBMarryNPCInfo* npc) {
    UserEntity* user = User();
    if (!npc || !user) return;
    // The user entity may have no AI controller, in which case nothing happens.
    if (const auto& ai = user->get_AIController()) ai->DoTalk(npc->map_id(), npc->npc_id());
}

// A user without player data counts as locked and gets no message. With no marriage configuration
// the required level is 0.
bool MarryManager::IsFunctionOpen(bool showMessage) {
    const UserEntity* user = User();
    if (!user || !user->get_PlayerData()) return false;
    const int openLevel = Config()->GetOpenLv();
    if (user->get_Level() >= openLevel) return true;
    if (showMessage) Prompt(LockedCode, openLevel);
    return false;
}

bool MarryManager::HasRedPoint() {
    if (!married) return false;
    // Stops at the first check that is true, so the later ones may not have refreshed their red
    // points or cached numbers. The mission check takes no part.
    return CheckRoseLoveRedPoint() || CheckJiNianRiRedPoint() || CheckFriedPointRedPoint();
}

bool MarryManager::IsMarryTitle(int titleId) {
    const MarryManager* self = GetInstance();
    // A non-zero marryTitleId wins over the configured title.
    const int marryTitle = self->marryTitleId != 0 ? self->marryTitleId : Config()->get_marry_title_id();
    // Id 0 is ruled out by itself, since with no title configured marryTitle is 0 too and would
    // match a player who wears none.
    return titleId != 0 && titleId == marryTitle;
}

std::string MarryManager::GetMarryTitleText(const PlayerEntity* player) {
    const pb::PBRoleMarryBase* base = player ? player->GetMarryBase() : nullptr;
    if (!base || base->partner_name().empty()) return {};
    // The key follows the player's own side while the name put into the text is the partner's: a
    // husband gets the husband text with his wife's name.
    const char* key = base->marry_type() == pb::E_MARRY_HUSBAND ? HusbandTitleKey : WifeTitleKey;
    return FormatConfigText(Text(TextGroup, key), base->partner_name());
}

std::string MarryManager::GetMarryPartnerName(const pb::PBPlayerMainData* mainData) {
    if (mainData && !mainData->marry_base().partner_name().empty()) return mainData->marry_base().partner_name();
    return Text(0, NoPartnerKey);
}

// --- the operations the activity rows name ---

MarryManager::CheckOperation MarryManager::FindCheckOperation(std::string_view name) {
    // The strings are what the configuration must spell, letter for letter, so a method can be
    // renamed but its string cannot without changing the data. A new operation needs a row here
    // and a larger array size.
    static const std::array<std::pair<std::string_view, CheckOperation>, 4> table{{
        {"CheckJiNianRiRedPoint", &MarryManager::CheckJiNianRiRedPoint},
        {"CheckRoseLoveRedPoint", &MarryManager::CheckRoseLoveRedPoint},
        {"CheckFriedPointRedPoint", &MarryManager::CheckFriedPointRedPoint},
        {"CheckMissionRedPoint", &MarryManager::CheckMissionRedPoint},
    }};
    return Find(table, name, "check");
}

MarryManager::TextOperation MarryManager::FindTextOperation(std::string_view name) {
    static const std::array<std::pair<std::string_view, TextOperation>, 1> table{{
        {"GetJiNianRiDesFunc", &MarryManager::GetJiNianRiDesFunc},
    }};
    return Find(table, name, "text");
}

MarryManager::DoOperation MarryManager::FindDoOperation(std::string_view name) {
    static const std::array<std::pair<std::string_view, DoOperation>, 4> table{{
        {"OnClickJiNianRi", &MarryManager::OnClickJiNianRi},
        {"OnClickRoseLove", &MarryManager::OnClickRoseLove},
        {"OnClickFriendPoint", &MarryManager::OnClickFriendPoint},
        {"OnClickMission", &MarryManager::OnClickMission},
    }};
    return Find(table, name, "action");
}

// Check operations are member functions and need this object, unlike the text and action
// operations, which are static. An unresolved name reads as no red point.
bool MarryManager::InvokeCheckFunc(std::string_view name) {
    auto op = FindCheckOperation(name);
    return op ? (this->*op)() : false;
}

std::string MarryManager::InvokeGetStringFunc(std::string_view name) {
    auto op = FindTextOperation(name);
    return op ? op() : std::string();
}

void MarryManager::InvokeDoFunc(std::string_view name) {
    if (auto op = FindDoOperation(name)) op();
}

bool MarryManager::CheckJiNianRiRedPoint() {
    if (!married) return false;
    // Recomputing here also refreshes the cached days that GetJiNianRiDesFunc reads later.
    const int days = GetElapsedDays(true);
    bool claimable = false;
    if (const auto* gifts = Config()->GetMarryKeyDayGiftList())
        for (std::size_t i = 0; i < gifts->size() && !claimable; ++i)
            claimable = days >= (*gifts)[i].key_time() && !HasGetKeyDayGift(static_cast<int>(i));
    keyDayRedPoint.SetRedPoint(claimable);
    // The answer is taken from the red point object rather than from claimable, as
    // MarkJiNianRiRedPoint acts on that object too.
    return keyDayRedPoint.HasRedPoint();
}

bool MarryManager::CheckRoseLoveRedPoint() {
    if (!married) return false;
    // Without a record the time is 0, which counts as a gift never taken.
    freeGiftRedPoint.SetRedPoint(IsHasFreeGift(marryData ? marryData->last_free_gift() : 0));
    return freeGiftRedPoint.HasRedPoint();
}

// Has no red point object of its own, so nothing can mark it as seen: it stays true until every
// reached gift is claimed.
bool MarryManager::CheckFriedPointRedPoint() {
    if (!married) return false;
    const int points = GetRelationship(true);
    if (const auto* gifts = Config()->GetMarryPointGiftList())
        for (std::size_t i = 0; i < gifts->size(); ++i)
            if (points >= (*gifts)[i].point() && !HasGetPointGift(static_cast<int>(i))) return true;
    return false;
}

std::string MarryManager::GetJiNianRiDesFunc() {
    MarryManager* self = GetInstance();
    if (self->married) {
        // Uses the cached day count and does not recompute it, so the text is as current as the
        // last recomputing call.
        const int days = self->GetElapsedDays(false);
        // Asks for no fallback to the last gift, so once all key days have passed there is no gift
        // and the general text below is used.
        if (const auto* gift = Config()->GetKeyDayGiftAnim(days, false)) {
            const std::string des = Config()->GetMarryTypeDes(gift->key_time());
            // The number is the days still to go: on day 95 with a gift for day 99 the text gets
            // 4. A gift without a description falls through to the general text.
            if (!des.empty()) return FormatConfigText(Text(TextGroup, NextKeyDayKey), des, gift->key_time() - days);
        }
    }
    return Text(TextGroup, NoKeyDayKey);
}

void MarryManager::OnClickJiNianRi() {
    // Set before the panel opens, so that it can read which kind of award was asked for: 1 from
    // here, 2 from OnClickFriendPoint.
    GetInstance()->awardType = 1;
    OpenPanel(AwardPanelName);
}

void MarryManager::OnClickFriendPoint() {
    GetInstance()->awardType = 2;
    OpenPanel(AwardPanelName);
}

void MarryManager::OnClickRoseLove() {
    const MarryManager* self = GetInstance();
    if (!self->married) {
        Prompt(NotMarriedGiftCode);
        return;
    }
    // The same test feeds the red point, so both follow one rule. When today's gift is already
    // taken the player gets a message and no request is sent.
    if (IsHasFreeGift(self->marryData ? self->marryData->last_free_gift() : 0))
        MarryMsgHandler::SendGetFreeGiftRequest();
    else
        Prompt(FreeGiftTakenCode);
}

void MarryManager::OnClickMission() { Prompt(MissionCode); }

}  // namespace zt
