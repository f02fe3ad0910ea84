/*
 * Keeps the player's mount list, selection, totals and red points in step with the configuration
 * and the server's messages, and turns ride input into requests. The list is built lazily from the
 * configuration with every mount locked; OnMountInfoResponse then fills in lock state and power
 * and re-sorts it. Ride commands change nothing on the entity here: they check the local state and
 * send a message. MountInfo pointers handed out, the selection among them, survive sorting but end
 * at ClearMounts.
 */
#include "features/pets/MountManager.h"

#include <algorithm>

#include "config/ConfMountSheet.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/ItemUtils.h"
#include "features/pets/MountAbility.h"
#include "features/pets/MountMsgHandler.h"
#include "features/social/HugManager.h"
#include "net/MsgCodeManager.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

// Null while there is no player entity, so each caller tests the result before use.
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

}  // namespace

void MountManager::Raise(int eventId) { ClientEventManager::GetInstance()->PushEvent(eventId, true, 0.0f); }

// The red points get their first check when the enter-game event arrives, through
// OnRefreshMountRedReminder.
void MountManager::OnInit() {
    ClientEventManager::GetInstance()->RegisterEvent(
        EventEnterGame, ZT_DELEGATE(this, &MountManager::OnRefreshMountRedReminder));
}

void MountManager::Clear() {
    ClearMounts();
    isInRideCD = false;
}

// The raw pointers in mountInfoList and curSelMountInfo refer to objects owned by ownedInfos, so
// all three are emptied together. Resetting listBuilt makes the next GetAllMountInfo build a new
// list, with every mount locked until the server reports again. The cached configuration stays.
void MountManager::ClearMounts() {
    mountInfoList.clear();
    ownedInfos.clear();
    listBuilt = false;
    curSelMountInfo = nullptr;
    mountEquipList.clear();
    curSelMountEquip = nullptr;
    isCostReplace = false;
}

// Looks the configuration up again on each call until it is found, then keeps the pointer. Callers
// must accept null before that.
const ConfMountConfig* MountManager::get_mountConfig() {
    if (!mountConfig)
        mountConfig = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfMountConfig>(MountConfigName,
                                                                                             "MountManager");
    return mountConfig;
}

std::vector<MountInfo*>& MountManager::GetAllMountInfo() {
    if (listBuilt) return mountInfoList;
    // Built only once the configuration is there: a list made without it
    // would stay empty for the whole session.
    const ConfMountConfig* config = get_mountConfig();
    if (!config) return mountInfoList;
    // A flag of its own, rather than a test for an empty list, lets a configuration without mounts
    // count as built too.
    listBuilt = true;
    const std::vector<ConfMountItem>& items = config->mount();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ConfMountItem& item = items[i];
        auto info = std::make_unique<MountInfo>();
        // The position in the configuration is kept because sorting moves the entries;
        // CompareMountInfo orders by it among mounts of equal lock state.
        info->index = static_cast<int>(i);
        info->mountId = item.id();
        info->unlockType = item.unlock_type();
        info->unlockItem = item.unlock_item();
        // A cost that yields no list becomes an empty one, so later code can loop over it or test
        // empty() without a further case.
        info->unlockCost = ConsumeManager::GetConsumeInfoList(item.unlock_item()).value_or(std::vector<ConsumeInfo>());
        info->propertyList = item.property();
        info->mountSheet =
            XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfMountSheet>(item.id(), "ConfMountSheet");
        // The raw pointer has to be taken before the move on the next line, which leaves info
        // null. Since the objects live on the heap, growth of either vector does not move them.
        mountInfoList.push_back(info.get());
        ownedInfos.push_back(std::move(info));
    }
    return mountInfoList;
}

// Returns a copy in the current order of the full list. Mounts without a sheet have no layer to
// compare and are left out.
std::vector<MountInfo*> MountManager::GetMountInfoList(int layerType) {
    std::vector<MountInfo*> list;
    for (MountInfo* info : GetAllMountInfo())
        if (info->mountSheet && info->mountSheet->mount_layer_type() == layerType) list.push_back(info);
    return list;
}

MountInfo* MountManager::GetMountInfo(int mountId) {
    for (MountInfo* info : GetAllMountInfo())
        if (info->mountId == mountId) return info;
    return nullptr;
}

const ConfMountItem* MountManager::GetConfMountItem(int mountId) {
    const ConfMountConfig* config = get_mountConfig();
    if (!config) return nullptr;
    for (const ConfMountItem& item : config->mount())
        if (item.id() == mountId) return &item;
    return nullptr;
}

bool MountManager::IsRiding() {
    const UserEntity* user = User();
    return user && user->get_Mount()->get_riding();
}

// True only once the mount has settled in the sky; rising, changing layer and coming down all
// count as not flying.
bool MountManager::IsFlying() {
    const UserEntity* user = User();
    return user && user->get_Mount()->get_MountStatus() == MountAbility::StatusInSky;
}

// --- commands ---------------------------------------------------------------------------------

void MountManager::OnSelectMount(MountInfo* info) {
    // Choosing the same mount again raises no event. A new choice, null included, does, and also
    // puts out that mount's red point.
    if (info == curSelMountInfo) return;
    curSelMountInfo = info;
    if (info) info->showIndicator = false;
    Raise(EventMountListChanged);
}

// Picks the selection for a list in three steps: the first mount whose unlock cost contains
// itemId, else the present selection if its id is still listed, else the first entry. An itemId of
// 0 or less skips the first step, and an empty list leaves no selection. No event is raised,
// unlike in OnSelectMount.
void MountManager::RefreshSelMountInfo(const std::vector<MountInfo*>* list, int itemId) {
    if (!list) {
        curSelMountInfo = nullptr;
        return;
    }
    if (itemId > 0)
        for (MountInfo* info : *list)
            for (const ConsumeInfo& cost : info->unlockCost)
                if (cost.itemId == itemId) {
                    curSelMountInfo = info;
                    return;
                }
    if (curSelMountInfo)
        for (MountInfo* info : *list)
            if (info->mountId == curSelMountInfo->mountId) return;
    curSelMountInfo = list->empty() ? nullptr : list->front();
}

bool MountManager::CompareMountInfo(const MountInfo* a, const MountInfo* b) {
    // Null entries go last, and two nulls compare as equal, which keeps the strict ordering
    // std::stable_sort requires.
    if (!a || !b) return a && !b;
    if (a->isLock != b->isLock) return !a->isLock;
    return a->index < b->index;
}

void MountManager::SortMountList() {
    std::stable_sort(mountInfoList.begin(), mountInfoList.end(), &CompareMountInfo);
}

// Puts the server's mounts into configuration order and drops those the configuration does not
// know; with no configured mounts the server's order stays. Server ids 3, 1, 9 with configured ids
// 1, 2, 3 give 1, 3. The result points into the passed field, which must outlive it.
std::vector<const pb::PBMount*> MountManager::SortPlayerMountList(
    const google::protobuf::RepeatedPtrField<pb::PBMount>& mounts) {
    std::vector<const pb::PBMount*> sorted;
    const ConfMountConfig* config = get_mountConfig();
    if (!config || config->mount().empty()) {
        for (const pb::PBMount& mount : mounts) sorted.push_back(&mount);
        return sorted;
    }
    for (const ConfMountItem& item : config->mount()) {
        auto found = std::find_if(mounts.begin(), mounts.end(),
                                  [&](const pb::PBMount& mount) { return mount.mount_id() == item.id(); });
        if (found != mounts.end()) sorted.push_back(&*found);
    }
    return sorted;
}

void MountManager::ClearMountIndicator() {
    showMountIndicator = false;
    mountFuncIndicators[0] = mountFuncIndicators[1] = false;
    for (MountInfo* info : GetAllMountInfo()) info->showIndicator = false;
}

// One button for both directions: it asks to dismount or descend while riding and to ride
// otherwise.
void MountManager::OnHandleRideLogic() {
    UserEntity* user = User();
    if (!user) return;
    const MountAbility* mount = user->get_Mount();
    if (mount->get_riding()) {
        const int status = mount->get_MountStatus();
        // Ignores the press while a height transition is under way.
        if (status != MountAbility::StatusNone && status != MountAbility::StatusInSky) return;
        // The first press in the high sky layer only comes down to the low one.
        if (user->get_MoveAbility()->HighStatus == 2)
            MountMsgHandler::SendMountChangeSkyLayerReport(pb::LAYER_LOW_SKY);
        else
            MountMsgHandler::SendMountRestRequest();
        return;
    }
    if (Singleton<MountManager>::GetInstance()->isInRideCD) return;
    // Auto-fight is stopped before the ride is requested, but only once the cool-down check has
    // passed.
    if (user->get_IsAutoFight()) user->StopAutoFight();
    SendMountRideRequest(false);
}

// A user held by the hug check sends nothing; quiet is handed on to that check.
void MountManager::SendMountRideRequest(bool quiet) {
    if (HugManager::CheckUserHugState(quiet)) return;
    MountMsgHandler::SendMountRideRequest();
}

// Toggles between the two sky layers: HighStatus 1 asks for the high one, 2 for the low one. With
// other values nothing is sent.
void MountManager::SendChangeFlyHeight() {
    UserEntity* user = User();
    if (!user) return;
    const int status = user->get_MoveAbility()->HighStatus;
    if (status == 1)
        MountMsgHandler::SendMountChangeSkyLayerReport(pb::LAYER_HIGH_SKY);
    else if (status == 2)
        MountMsgHandler::SendMountChangeSkyLayerReport(pb::LAYER_LOW_SKY);
}

void MountManager::OnChangeFlyHeight() { (void)User(); }

void MountManager::OnHandleAIArrivedLogic(CharacterEntity* entity, int layer, int mountPathHandle) {
    // Acts only for a riding entity that arrived with layer 0 and a non-zero handle. Handle 1 asks
    // to dismount; other values ask for the low layer, and only from HighStatus 2.
    if (!entity || layer != 0 || !entity->get_Mount()->get_riding() || mountPathHandle == 0) return;
    if (mountPathHandle == 1) {
        MountMsgHandler::SendMountRestRequest();
        return;
    }
    if (entity->get_MoveAbility()->HighStatus == 2) MountMsgHandler::SendMountChangeSkyLayerReport(pb::LAYER_LOW_SKY);
}

void MountManager::OnHandleMountGotoLogic() {
    MountInfo* info = curSelMountInfo;
    if (!info) return;
    if (!info->isLock) {
        // Activating the mount that is already active would change nothing, so it shows a message
        // instead of sending a request.
        if (info->mountId == 0 || info->mountId != activateMountId)
            MountMsgHandler::SendMountActivateRequest(info->mountId);
        else
            SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(ActivatedAlreadyCode, runtime::BoxArray());
        return;
    }
    if (info->unlockCost.empty()) return;
    const ConsumeInfo& cost = info->unlockCost.front();
    // For unlock types other than 1 the first cost item's tips panel opens and nothing is sent.
    if (info->unlockType != 1) {
        Singleton<ItemTipsManager>::GetInstance()->ShowItemTipsPanel(cost.itemId, false, true, false, false);
        return;
    }
    if (ItemUtils::IsConsumeEnough(cost.itemId, cost.count, true, true))
        MountMsgHandler::SendMountChangeSkyLayerReport(info->mountId);
}

// Finds the entry of a type or appends one with value 0, so a caller can add to it at once. The
// append may reallocate the list, so pointers from earlier calls must not be kept across another
// one.
ConfEquipBaseProperty* MountManager::GetMountPropertyByType(std::vector<ConfEquipBaseProperty>* list, int type) {
    if (!list) return nullptr;
    for (ConfEquipBaseProperty& entry : *list)
        if (entry.property_type() == type) return &entry;
    ConfEquipBaseProperty& added = list->emplace_back();
    added.set_property_type(type);
    added.set_property_value(0);
    return &added;
}

// Adds source to total type by type: a total of type 1 = 10 and a source of type 1 = 5, type 2 = 3
// give type 1 = 15, type 2 = 3. Nothing is cleared first; the caller decides where a sum starts.
void MountManager::RefreshTotalProperty(std::vector<ConfEquipBaseProperty>* total,
                                        const std::vector<ConfEquipBaseProperty>* source) {
    if (!total || !source) return;
    for (const ConfEquipBaseProperty& entry : *source) {
        ConfEquipBaseProperty* sum = GetMountPropertyByType(total, entry.property_type());
        // As a 32-bit int wraps.
        sum->set_property_value(static_cast<int>(static_cast<unsigned>(sum->property_value()) +
                                                 static_cast<unsigned>(entry.property_value())));
    }
}

// --- from the mount messages -----------------------------------------------------------------------

void MountManager::ActivateMount(int mountId) {
    activateMountId = mountId;
    Raise(EventMountListChanged);
    // The event carries whether a mount is active at all; id 0 stands for none.
    ClientEventManager::GetInstance()->PushEvent(EventActivateChanged, true, 0.0f, activateMountId != 0);
}

// Power, unlock count and property totals are set anew from each message. Mounts missing from it
// keep their lock state and power but add nothing to the new totals.
void MountManager::OnMountInfoResponse(const google::protobuf::RepeatedPtrField<pb::PBMount>& mounts,
                                       const pb::PBMountEquipItemList* equips, int skinPower, int equipPower,
                                       int refreshTime) {
    mountTotalPower = skinPower;
    curMountUnlockNum = 0;
    mountEquipTotalPower = equipPower;
    mountEquipRefreshTime = refreshTime;
    BuildMountEquipList(equips);
    totalPropertyList.clear();
    bool lockChanged = false;
    for (const pb::PBMount& mount : mounts) {
        MountInfo* info = GetMountInfo(mount.mount_id());
        // A mount the configuration does not list is passed over and does not count as unlocked.
        if (!info) continue;
        if (info->isLock != !mount.unlock()) {
            info->isLock = !mount.unlock();
            lockChanged = true;
        }
        if (mount.unlock()) {
            ++curMountUnlockNum;
            RefreshTotalProperty(&totalPropertyList, &info->propertyList);
        }
        info->mountPower = mount.mount_power();
    }
    // An empty mount list sends no event, though the totals and the equipment list above have been
    // replaced by then.
    if (mounts.empty()) return;
    // The order depends only on lock state and the fixed index, so it can change only when a lock
    // does.
    if (lockChanged) SortMountList();
    ClientEventManager::GetInstance()->PushEvent(EventMountListChanged, true, 0.0f, lockChanged);
}

// Zero seconds means no bar and no cool-down. Otherwise isInRideCD blocks further ride requests
// from OnHandleRideLogic until the bar ends or is interrupted, or Clear resets it.
void MountManager::OnMountRideResponse(int seconds) {
    if (seconds == 0) return;
    isInRideCD = true;
    CommonProgressManager::GetInstance()->InitProgress(
        RideProgressType, true, seconds, std::string(), ZT_DELEGATE(this, &MountManager::OnClickCancelRide),
        ZT_DELEGATE(this, &MountManager::OnRideCDEnd), ZT_DELEGATE(this, &MountManager::OnInterruptRide));
}

void MountManager::OnMountStopNotice() { Raise(EventRideStopped); }

// Only tells the server; the cool-down flag is left to the other two callbacks.
void MountManager::OnClickCancelRide(const runtime::BoxArray&) { MountMsgHandler::SendMountStopReport(); }
void MountManager::OnRideCDEnd(const runtime::BoxArray&) { isInRideCD = false; }
void MountManager::OnInterruptRide(const runtime::BoxArray&) { isInRideCD = false; }

// --- red points ---------------------------------------------------------------------------------

void MountManager::CheckShowMountFacadeIndicator() {
    mountFuncIndicators[0] = false;
    for (MountInfo* info : GetAllMountInfo()) {
        info->showIndicator = false;
        if (info->isLock && !info->unlockItem.empty())
            info->showIndicator = ItemUtils::IsConsumeEnough(info->unlockItem, false, false, false);
        if (info->showIndicator) mountFuncIndicators[0] = true;
    }
}

void MountManager::CheckShowMountIndicator() {
    // Both tab flags must be current before they are combined into the HUD's flag.
    CheckShowMountFacadeIndicator();
    CheckShowMountCultivateIndicator();
    showMountIndicator = mountFuncIndicators[0] || mountFuncIndicators[1];
}

void MountManager::OnRefreshMountRedReminder(const ClientEvent&) {
    // While the mount window is open the red points are left as they are.
    if (ZtUIManager::GetInstance()->IsPanelVisible(MountPanelName)) return;
    CheckShowMountIndicator();
    if (showMountIndicator) Raise(EventHudRedPoints);
}

}  // namespace zt
