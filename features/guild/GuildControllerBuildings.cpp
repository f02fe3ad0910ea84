/*
 * Turns guild building configuration and server answers into what the building windows show.
 * Requests leave through GuildMsgHandler; each answer handler checks the return code first, then
 * replaces or patches the held lists and raises an event or opens a window. The lookups by type
 * join a configuration row with the level held in GuildBuildingInfoList, so texts, icons and costs
 * follow the last accepted answer. Slot lookups read an index that SetJiJianTaiSlotDetailDic has
 * to fill beforehand. The donation part compares the configured price and limit with the player's
 * count to switch a reminder.
 */
#include <algorithm>

#include "config/ConfGuild.h"
#include "config/ConfGuildActivity.h"
#include "config/Exp_info.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildMsgHandler.h"
#include "features/items/ItemUtils.h"
#include "features/shop/ShopDataManager.h"
#include "platform/engine/Debug.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// A refused building answer is shown by the return-code handler and logged.
bool BuildingAnswerPasses(int ret, const char* answer) {
    if (GuildController::CheckRetCode(ret)) return true;
    engine::Debug::LogError(std::string("GuildController: ") + answer + " refused with code " + std::to_string(ret));
    return false;
}
}  // namespace

// --- configuration ----------------------------------------------------------------------------------

const ConfGuildBuilding* GuildController::get_ConfGuildBuilding() {
    // A successful lookup is kept for later calls, while a failed one leaves the pointer null, so
    // the next call tries again. The narrower configuration getters go through this one and hand a
    // null on to their callers.
    if (!ConfGuildBuilding_)
        ConfGuildBuilding_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfGuildBuilding>(
            BuildingConfigName, "GuildController");
    return ConfGuildBuilding_;
}

const ConfJiJianTai* GuildController::get_ConfGuildJiJianTai() {
    const ConfGuildBuilding* config = get_ConfGuildBuilding();
    return config ? config->jijiantai() : nullptr;
}

const ConfJiJianTaiBase* GuildController::get_ConfJiJianTaiBase() {
    const ConfJiJianTai* jjt = get_ConfGuildJiJianTai();
    return jjt ? jjt->baselist() : nullptr;
}

const ConfJiJianTaiSlotList* GuildController::get_ConfJiJianTaiSlotList() {
    const ConfJiJianTai* jjt = get_ConfGuildJiJianTai();
    return jjt ? jjt->slotlist() : nullptr;
}

// Level 0 stands both for a list that has not arrived yet and for a type the list does not
// contain, so a caller cannot tell the two apart from the result.
int GuildController::GetBuildingLv(int type) const {
    if (!GuildBuildingInfoList) return 0;
    for (const GuildBuildingBriefPtr& brief : *GuildBuildingInfoList)
        if (brief->type() == type) return brief->level();
    return 0;
}

// The result points into the loaded configuration and is not owned by the caller. Null covers a
// missing configuration, a missing section and an unknown type alike.
const ConfGuildBuildingList* GuildController::GetGuildBuilding(int type) {
    const ConfGuildBuilding* config = get_ConfGuildBuilding();
    if (!config || !config->juntiandian()) return nullptr;
    for (const ConfGuildBuildingList& building : config->juntiandian()->building())
        if (building.type() == type) return &building;
    return nullptr;
}

std::string GuildController::GetGuildBuildingName(int type) {
    const ConfGuildBuildingList* building = GetGuildBuilding(type);
    return building ? building->name() : std::string();
}

// Joins two sources: the building's rows come from the configuration, the level from the server's
// list. If the list says a type is at level 3, the row whose level() is 3 is returned. A building
// without a held level is looked up at level 0, which gives null unless the configuration has such
// a row. The text, icon and cost getters below all depend on this match.
const ConfGuildBuildingDetail* GuildController::GetGuildBuildingDetail(int type) {
    const ConfGuildBuildingList* building = GetGuildBuilding(type);
    if (!building) return nullptr;
    const int level = GetBuildingLv(type);
    for (const ConfGuildBuildingDetail& detail : building->upgrade())
        if (detail.level() == level) return &detail;
    return nullptr;
}

std::string GuildController::GetGuildBuildingDes(int type) {
    const ConfGuildBuildingDetail* d = GetGuildBuildingDetail(type);
    return d ? d->des() : std::string();
}
std::string GuildController::GetGuildBuildingCurFunction(int type) {
    const ConfGuildBuildingDetail* d = GetGuildBuildingDetail(type);
    return d ? d->curfuction() : std::string();
}
std::string GuildController::GetGuildBuildingNextFunction(int type) {
    const ConfGuildBuildingDetail* d = GetGuildBuildingDetail(type);
    return d ? d->nextfuction() : std::string();
}
std::string GuildController::GetGuildBuildingIcon(int type) {
    const ConfGuildBuildingDetail* d = GetGuildBuildingDetail(type);
    return d ? d->icon() : std::string();
}
// A result of 0 can mean a configured 0 or no matching row; the two number getters that follow
// share this convention.
int GuildController::GetGuildBuildingLimitExp(int type) {
    const ConfGuildBuildingDetail* d = GetGuildBuildingDetail(type);
    return d ? d->need_guild_exp() : 0;
}
int GuildController::GetGuildBuildingLimitLv(int type) {
    const ConfGuildBuildingDetail* d = GetGuildBuildingDetail(type);
    return d ? d->need_jtd_level() : 0;
}
int GuildController::GetGuildBuildingConsume(int type) {
    const ConfGuildBuildingDetail* d = GetGuildBuildingDetail(type);
    return d ? d->consume() : 0;
}

// A repeated (slot, level) pair keeps its first row.
void GuildController::SetJiJianTaiSlotDetailDic() {
    const ConfJiJianTaiSlotList* slots = get_ConfJiJianTaiSlotList();
    if (!slots) return;
    // Clearing has to come before the refill: emplace does not overwrite, so on a rebuild the rows
    // of the previous run would win over the new ones. The index holds pointers into the
    // configuration rows, not copies.
    jjtSlotDetailDic.clear();
    for (const ConfJiJianTaiSlotDetail& detail : slots->slot()) jjtSlotDetailDic[detail.id()].emplace(detail.level(), &detail);
}

// Both steps use find, so asking for an unknown slot or level adds no empty entry to the index.
const ConfJiJianTaiSlotDetail* GuildController::GetConfJiJianTaiSlotDetail(int slotId, int level) const {
    auto slot = jjtSlotDetailDic.find(slotId);
    if (slot == jjtSlotDetailDic.end()) return nullptr;
    auto detail = slot->second.find(level);
    return detail == slot->second.end() ? nullptr : detail->second;
}

// No value means that the base rows or the learned slots are not there at all, whereas an empty
// vector means there were no base rows to match. Otherwise the result runs parallel to
// baseDetails, one entry per row in the same order, and an entry is null where the index has no
// row for that slot and level. Callers have to check each pointer.
std::optional<std::vector<const ConfJiJianTaiSlotDetail*>> GuildController::GetConfJiJianTaiSlotDetailList(
    const std::vector<ConfJiJianTaiBaseDetail>* baseDetails) const {
    if (!baseDetails || !GuildBuildingJJTSlotList) return std::nullopt;
    std::vector<const ConfJiJianTaiSlotDetail*> details;
    for (const ConfJiJianTaiBaseDetail& base : *baseDetails) {
        // A slot absent from the learned list stays at 0, so its level 0 row is looked up rather
        // than the slot being skipped, which keeps the result aligned with baseDetails.
        int learned = 0;
        for (const GuildJJTSlotPtr& slot : *GuildBuildingJJTSlotList)
            if (slot->slot_id() == base.slot_id()) {
                learned = slot->slot_level();
                break;
            }
        details.push_back(GetConfJiJianTaiSlotDetail(base.slot_id(), learned));
    }
    return details;
}

// Only rows whose required level equals jjtLevel count, not those below it. A level that no row
// names therefore gives 0, even when lower levels have rows.
int GuildController::GetCurJJTMaxPlayerLvCanReach(int jjtLevel) {
    const ConfJiJianTaiSlotList* slots = get_ConfJiJianTaiSlotList();
    if (!slots) return 0;
    std::vector<int> levels;
    for (const ConfJiJianTaiSlotDetail& detail : slots->slot())
        if (detail.need_jjt_level() == jjtLevel) levels.push_back(detail.level());
    std::sort(levels.begin(), levels.end(), [](int a, int b) { return CompFun(a, b) < 0; });
    return levels.empty() ? 0 : levels.back();
}

// Without a row for the current level the current value counts as 0.
int GuildController::GetNextProIncrease(int slotId, int level) const {
    // At the highest configured level there is no next row, and the increase is reported as 0.
    const ConfJiJianTaiSlotDetail* next = GetConfJiJianTaiSlotDetail(slotId, level + 1);
    if (!next) return 0;
    const ConfJiJianTaiSlotDetail* current = GetConfJiJianTaiSlotDetail(slotId, level);
    // With a value of 100 at level 3 and 130 at level 4, level 3 gives 30. With no row for level 0
    // and a value of 20 at level 1, level 0 gives 20.
    return next->property_value() - (current ? current->property_value() : 0);
}

// The first base row alone supplies the title. The emptiness test must stay ahead of front(),
// which is undefined on an empty list; the limit getter below is built the same way.
std::string GuildController::GetGuildJiJianTaiBaseProTitle() {
    const ConfJiJianTaiBase* base = get_ConfJiJianTaiBase();
    return base && !base->jijiantaibase().empty() ? base->jijiantaibase().front().des() : std::string();
}

int GuildController::GetGuildJiJianTaiBaseProLimitLv() {
    const ConfJiJianTaiBase* base = get_ConfJiJianTaiBase();
    return base && !base->jijiantaibase().empty() ? base->jijiantaibase().front().jijiantai_level() : 0;
}

// --- building answers -------------------------------------------------------------------------------

void GuildController::SendShowHomeRequest() { GuildMsgHandler::SendShowHomeRequest(); }

// A refused answer returns before the list is touched, so the levels from the last accepted answer
// remain in use.
void GuildController::OnShowHomeResponse(const std::shared_ptr<pb::PBMsgS2CGuildBuildingShowHomeResponse>& response) {
    if (!response || !BuildingAnswerPasses(response->ret(), "buildings answer")) return;
    std::vector<GuildBuildingBriefPtr> list;
    // Each entry points at a brief inside the response and shares ownership of the whole response,
    // so the message lives as long as one of its entries is held.
    for (const pb::PBMsgGuildBuildingBrief& brief : response->building_brief()) list.emplace_back(response, &brief);
    GuildBuildingInfoList = std::move(list);
    Raise(EventBuildingLevels);
    Raise(EventJJTSlots);
}

void GuildController::SendShowJTDRequest(int source) {
    // The window opens only once the answer arrives, so the source is remembered until then. A
    // second request sent before the answer overwrites it, and the window then follows the newer
    // source.
    jtdOpenSource = source;
    GuildMsgHandler::SendShowJTDRequest();
}

// Experience, assets and levels are stored before the window is opened at the end, so the window
// finds the values of this answer when it reads them.
void GuildController::OnShowJTDResponse(const std::shared_ptr<pb::PBMsgS2CGuildBuildingShowJTDResponse>& response) {
    if (!response || !BuildingAnswerPasses(response->ret(), "hall answer")) return;
    SetGuildExp(response->guild_exp());
    SetGuildAssets(response->guild_assets());
    std::vector<GuildBuildingBriefPtr> list;
    for (const pb::PBMsgGuildBuildingBrief& brief : response->building_brief()) list.emplace_back(response, &brief);
    GuildBuildingInfoList = std::move(list);
    OnGuildShowJunTianDian();
}

namespace {
// Source 1: from the guild window, which the building window returns to;
// source 2: from the building's NPC in the manor.
void ShowBuildingWindow(const char* panel, int source) {
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    // A source other than 1 or 2 opens no window; for the hall answer this means the data is
    // updated and nothing else is shown.
    if (source == 2) ui->ShowPanel(panel, true);
    else if (source == 1)
        ui->ShowPanel(panel, true, "", {runtime::Box(std::string(GuildController::GuildPanelName))});
}
}  // namespace

void GuildController::OnGuildShowJunTianDian() { ShowBuildingWindow(JunTianDianPanelName, jtdOpenSource); }

void GuildController::OnGuildShowJiJianTai(int source) { ShowBuildingWindow(JiJianTaiPanelName, source); }

void GuildController::UpgradeRequest(int type) { GuildMsgHandler::UpgradeRequest(type); }

// Patches the one upgraded building instead of replacing the list. A type that the list does not
// contain is not added, yet the assets are still updated and the event still raised.
void GuildController::OnUpgradeResponse(const std::shared_ptr<pb::PBMsgS2CGuildBuildingUpgradeResponse>& response) {
    if (!response || !BuildingAnswerPasses(response->ret(), "upgrade answer")) return;
    if (!response->has_building_brief() || !GuildBuildingInfoList) return;
    for (GuildBuildingBriefPtr& brief : *GuildBuildingInfoList)
        if (brief->type() == response->building_brief().type()) {
            // This entry now keeps the upgrade response alive, while its neighbours stay tied to
            // the response they came from.
            brief = GuildBuildingBriefPtr(response, &response->building_brief());
            break;
        }
    SetGuildAssets(response->guild_assets());
    Raise(EventBuildingUpgraded);
}

// The answer replaces the whole slot list, so a slot it leaves out counts as level 0 from now on
// in GetConfJiJianTaiSlotDetailList.
void GuildController::OnShowJJTResponse(const std::shared_ptr<pb::PBMsgS2CGuildBuildingShowJJTResponse>& response) {
    if (!response || !BuildingAnswerPasses(response->ret(), "learned slots answer")) return;
    std::vector<GuildJJTSlotPtr> list;
    for (const pb::PBMsgGuildBuildingJJTSlot& slot : response->jjt_slot()) list.emplace_back(response, &slot);
    GuildBuildingJJTSlotList = std::move(list);
    Raise(EventJJTSlots);
}

void GuildController::SendJJTLearnRequest(int slotId) { GuildMsgHandler::SendJJTLearnRequest(slotId); }

// Unlike an upgraded building, a slot that is not in the list yet is appended, which covers
// learning it for the first time. A known slot is replaced in place and keeps its position.
void GuildController::OnLearnResponse(const std::shared_ptr<pb::PBMsgS2CGuildBuildingLearnResponse>& response) {
    if (!response || !BuildingAnswerPasses(response->ret(), "learn answer")) return;
    if (!response->has_jjt_slot() || !GuildBuildingJJTSlotList) return;
    GuildJJTSlotPtr learned(response, &response->jjt_slot());
    auto it = std::find_if(GuildBuildingJJTSlotList->begin(), GuildBuildingJJTSlotList->end(),
                           [&](const GuildJJTSlotPtr& s) { return s->slot_id() == learned->slot_id(); });
    if (it != GuildBuildingJJTSlotList->end()) *it = learned;
    else GuildBuildingJJTSlotList->push_back(learned);
    Raise(EventJJTLearned);
}

void GuildController::ShowQBY() {
    Singleton<ShopDataManager>::GetInstance()->OpenShopByConfShopType(GuildShopType, 0, 0, GuildPanelName);
}

// --- donation ---------------------------------------------------------------------------------------

void GuildController::SetDonatePushState(int ordinaryDonateCount) {
    // Outside a guild the method returns without touching the reminder.
    if (!get_IsInGuild()) return;
    const ConfGuildBuilding* config = get_ConfGuildBuilding();
    const ConfJuBaoShu* tree = config ? config->jubaoshu() : nullptr;
    const JubaoDonate* ordinary = tree ? tree->ordinary_donate() : nullptr;
    if (!ordinary) {
        set_IsDonateRedMinder(false);
        return;
    }
    const bool affordable = ItemUtils::IsConsumeEnough(ordinary->consume_list(), false, false, false);
    // The count must be below the limit: with a limit of 3 and an affordable price, 2 donations
    // switch the reminder on and 3 switch it off.
    set_IsDonateRedMinder(affordable && ordinaryDonateCount < ordinary->max_count());
}

void GuildController::set_IsDonateRedMinder(bool on) {
    // Events go out only on a real change, so the state can be recomputed often without redraws.
    // The field is set before the events are raised, so a listener that reads it gets the new
    // value.
    if (on == IsDonateRedMinder) return;
    IsDonateRedMinder = on;
    Raise(EventHudReminders);
    Raise(EventReminder);
}

// Each gain is pushed as a tip of its own, experience first, and a gain of 0 is pushed as well.
void GuildController::ShowGuildAward(int expGain, int assetsGain) {
    Events()->PushEvent(EventAwardTips, true, 0.0f, AwardTipGuildExp, expGain);
    Events()->PushEvent(EventAwardTips, true, 0.0f, AwardTipGuildAssets, assetsGain);
}

}  // namespace zt
