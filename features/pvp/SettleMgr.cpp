/*
 * Stores what the server reports at the end of a dungeon and serves it to the settlement screens.
 * A victory notify sets the settlement kind, picks the player's own statistics and the bonuses out
 * of the message, and opens the victory panel last, so the data is in place when the panel reads
 * it. A defeat stores only its reason and opens the failure panel. The item queries work on the
 * stored statistics, while the bonus queries join the stored additions with rows of a
 * configuration loaded on first use.
 */
#include "features/pvp/SettleMgr.h"

#include <algorithm>

#include "config/ConfClientSetting.h"
#include "config/ConfExpAdd.h"
#include "config/ConfItemBase.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "core/services/ClientSettings.h"
#include "features/activities/ActivityManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/pvp/XinmoManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

void Show(const char* panel) { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(panel, true); }

// Bound and unbound coins count alike; GetSC and GetUserTrophy split the items by this one test,
// so each item lands in exactly one of them.
bool IsCoin(int tplId) {
    const int type = PackItemHelpFunction::GetItemTypeByTplId(tplId);
    return type == SettleMgr::CoinType || type == SettleMgr::BindCoinType;
}

std::vector<pb::PBDungeonStatics> Copy(const google::protobuf::RepeatedPtrField<pb::PBDungeonStatics>& statics) {
    return {statics.begin(), statics.end()};
}

}  // namespace

// The scene decides the kind, and the Xinmo test wins if both tests hold.
void SettleMgr::OnDungeonStaticsNotify(const google::protobuf::RepeatedPtrField<pb::PBDungeonStatics>& statics,
                                       const pb::PBDungeonAddition* addition) {
    ZtSceneManager* scenes = Singleton<ZtSceneManager>::GetInstance();
    if (SingleBase<XinmoManager>::GetInstance()->IsXinmoDungeon(scenes->get_scene_id()))
        settleType = Xinmo;
    else if (scenes->get_ruqinDungeon())
        settleType = Ruqin;
    else
        settleType = Common;
    // A working copy is needed because GenerateSettleInfos erases from the list it is given, and
    // the message's field is const.
    std::vector<pb::PBDungeonStatics> entries = Copy(statics);
    GenerateSettleInfos(entries);
    GenerateCommonExpAddInfos(addition);
    OpenSettlePanel();
}

// The kind comes from the message itself here, not from the scene. The bonuses go to their own
// list, apart from the common ones.
void SettleMgr::OnJianmenStaticsNotify(const google::protobuf::RepeatedPtrField<pb::PBDungeonStatics>& statics,
                                       const pb::PBDungeonAddition* addition, bool lastStage) {
    settleType = Jianmen;
    finalResult = lastStage ? 1 : 0;
    std::vector<pb::PBDungeonStatics> entries = Copy(statics);
    GenerateSettleInfos(entries);
    GenerateJianMenExpAddInfos(addition);
    OpenSettlePanel();
}

void SettleMgr::OnDungeonLose(int, const pb::PBMsgS2CDungeonLose& message) {
    loseReason = message.reason();
    Show(FailedPanelName);
}

void SettleMgr::GenerateSettleInfos(std::vector<pb::PBDungeonStatics>& statics) {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return;
    // Searching from the back makes the last entry win when a role is listed twice.
    for (auto it = statics.rbegin(); it != statics.rend(); ++it)
        if (it->role_id() == user->get_role_id()) {
            myStatics = *it;
            // A reverse iterator's base() points one past its element, hence the std::next. With
            // the match at index 1 of 3, it.base() is index 2 and next(it).base() is index 1. The
            // entry is copied before this, as erase destroys it, and the return must follow
            // because the iterators are no longer valid.
            statics.erase(std::next(it).base());
            return;
        }
}

void SettleMgr::GenerateCommonExpAddInfos(const pb::PBDungeonAddition* addition) {
    // A null addition leaves the list as it was; otherwise the list is replaced, not extended.
    if (addition) commonAdditions.assign(addition->addition_list().begin(), addition->addition_list().end());
}

void SettleMgr::GenerateJianMenExpAddInfos(const pb::PBDungeonAddition* addition) {
    if (addition) jianmenAdditions.assign(addition->addition_list().begin(), addition->addition_list().end());
}

void SettleMgr::OpenSettlePanel() { Show(VictoryPanelName); }

// Equal items must compare false both ways, or the sort's behaviour is undefined. Class 5 template
// 300 goes before class 3 template 100; within one class template 100 goes before 300.
bool SettleMgr::ItemBefore(const pb::PBPropsInfo* a, const pb::PBPropsInfo* b) {
    if (a == b || !a) return false;
    if (!b) return true;
    const int classA = GetItemClass(a->tpl_id()), classB = GetItemClass(b->tpl_id());
    if (classA != classB) return classA > classB;
    return a->tpl_id() < b->tpl_id();
}

std::vector<pb::PBPropsInfo> SettleMgr::GetItems() {
    if (!myStatics || !myStatics->has_props_list()) return {};
    auto* items = myStatics->mutable_props_list()->mutable_props_list();
    // Pointers are sorted instead of whole messages. They point into the stored list, so the
    // sorted copy is built in full before the swap. The swap leaves myStatics itself in sorted
    // order, and the caller gets a copy.
    std::vector<const pb::PBPropsInfo*> order;
    order.reserve(static_cast<size_t>(items->size()));
    for (const pb::PBPropsInfo& item : *items) order.push_back(&item);
    std::stable_sort(order.begin(), order.end(), &SettleMgr::ItemBefore);
    google::protobuf::RepeatedPtrField<pb::PBPropsInfo> sorted;
    for (const pb::PBPropsInfo* item : order) *sorted.Add() = *item;
    items->Swap(&sorted);
    return {items->begin(), items->end()};
}

// Sums amounts, not entries: 50 of type 202 and 20 of type 206 give 70.
int SettleMgr::GetSC() {
    int coins = 0;
    for (const pb::PBPropsInfo& item : GetItems())
        if (IsCoin(item.tpl_id())) coins += item.item_num();
    return coins;
}

std::vector<pb::PBPropsInfo> SettleMgr::GetUserTrophy() {
    std::vector<pb::PBPropsInfo> trophies;
    for (const pb::PBPropsInfo& item : GetItems())
        if (!IsCoin(item.tpl_id())) trophies.push_back(item);
    return trophies;
}

// A template without a row, or a row without its basics, falls back to DefaultItemClass and so
// sorts among the items of class 6.
int SettleMgr::GetItemClass(int tplId) {
    const ConfItemBase* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tplId, true);
    return row && row->item_basiscs() ? row->item_basiscs()->item_class() : DefaultItemClass;
}

// 0 picks the defeat countdown and 1 the victory one; another value or absent settings give 0.
int SettleMgr::GetCountdown(int which) {
    const ConfSettleSetting* setting = services::ClientSettings().get_settle_setting();
    if (!setting) return 0;
    if (which == 0) return setting->lose_countdown();
    if (which == 1) return setting->win_countdown();
    return 0;
}

std::string SettleMgr::Tips(int activityId, const char* key) {
    const ActivityInfo* info = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(activityId);
    if (!info) return {};
    return FormatConfigText(StaticStringMgr::GetInstance()->GetStaticString(TipGroup, key), info->get_canJoinNum(),
                            info->get_maxJoinNum());
}

const ConfExpAdd* SettleMgr::ExpAddConfig() {
    // Only a found table is kept, so a failed lookup is tried again on the next call.
    if (!confExpAdd) confExpAdd = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfExpAdd>(ExpAddConfigName, "SettleMgr");
    return confExpAdd;
}

std::vector<ExpAddItemSort> SettleMgr::GetExpAddCommomInfos() { return GetExpAddInfos(commonAdditions); }

std::vector<ExpAddItemSort> SettleMgr::GetExpAddJianMenInfos() { return GetExpAddInfos(jianmenAdditions); }

std::vector<ExpAddItemSort> SettleMgr::GetExpAddInfos(const std::vector<pb::PBAddition>& additions) {
    const ConfExpAdd* config = ExpAddConfig();
    if (!config) return {};
    std::vector<ExpAddItemSort> tags;
    // Additions with no matching row are dropped. Rows form the outer loop, so equal weights keep
    // the table's order through the stable sort. With row 1 of weight 20 and row 2 of weight 10,
    // additions 1 and 2 come out as 2, 1.
    for (const ConfExpAddDetail& row : config->expdetail())
        for (const pb::PBAddition& addition : additions)
            if (addition.add_type() == row.index()) tags.push_back({row.weight(), addition});
    std::stable_sort(tags.begin(), tags.end(),
                     [](const ExpAddItemSort& a, const ExpAddItemSort& b) { return a.sortWeight < b.sortWeight; });
    return tags;
}

// The first row with this index wins. An empty optional means no table or no row, which a caller
// can tell from a row whose text is empty.
std::optional<std::string> SettleMgr::GetExpAddString(int addType) {
    if (const ConfExpAdd* config = ExpAddConfig())
        for (const ConfExpAddDetail& row : config->expdetail())
            if (row.index() == addType) return row.des();
    return std::nullopt;
}

std::optional<std::string> SettleMgr::GetUnactiveDes(const pb::PBAddition& addition) {
    if (const ConfExpAdd* config = ExpAddConfig())
        for (const ConfExpAddDetail& row : config->expdetail())
            if (row.index() == addition.add_type()) return row._des1();
    return std::nullopt;
}

}  // namespace zt
