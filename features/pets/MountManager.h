#pragma once

#include <memory>
#include <vector>

#include "config/ConfMountConfig.h"
#include "core/ClientEventManager.h"
#include "core/Singleton.h"
#include "features/pets/MountEquipInfo.h"
#include "features/pets/MountInfo.h"
#include "platform/runtime/Box.h"
#include "protocol/records/bag.pb.h"

namespace zt {

class CharacterEntity;

// The player's mounts as the client knows them: one MountInfo per mount of
// the configuration with its lock state and power, the activated mount, the
// mount chosen in the mount window, the totals, the red points and the ride
// cool-down; and the player's ride logic, which sends the mount requests.
// The riding itself happens on the entity (MountAbility) when the server
// reports it.
class MountManager : public Singleton<MountManager> {
public:
    static constexpr const char* MountConfigName = "ConfMountConfig";
    static constexpr const char* MountPanelName = "UIMountPanel";
    static constexpr int EventActivateChanged = 8552;
    static constexpr int EventMountListChanged = 8553;
    static constexpr int EventRideStopped = 8554;
    static constexpr int EventEnterGame = 8555;
    static constexpr int EventHudRedPoints = 54;
    static constexpr int ActivatedAlreadyCode = 51250;
    static constexpr int RideProgressType = 4;
    static constexpr int EventMountEquipChanged = 8556;
    static constexpr int EventMountEquipTrained = 8557;
    static constexpr int EventMountEquipTrainRefused = 8558;
    static constexpr int LevelUpCode = 51271;
    static constexpr int BlessGainedCode = 51270;
    // Static texts (group 25) of the equipment window.
    static constexpr int MountTextGroup = 25;
    static constexpr const char* EquipNameKey = "mount_equip_name_{0}_{1}";
    static constexpr const char* RateGradeKey = "mount_equip_rate_{0}";
    static constexpr const char* TopLevelKey = "mount_equip_max_level";
    static constexpr const char* RoleLevelKey = "mount_equip_need_level";

    void OnInit() override;
    // A reconnect keeps the ride's cool-down: its bar runs on.
    void OnReConnect() override { ClearMounts(); }
    // The way back also ends the cool-down, whose bar it closes without the
    // bar's callbacks: the next session could never ride otherwise.
    void Clear() override;

    // --- queries -------------------------------------------------------------
    const ConfMountConfig* get_mountConfig();
    std::vector<MountInfo*>& GetAllMountInfo();
    int GetAllMountCount() { return static_cast<int>(GetAllMountInfo().size()); }
    std::vector<MountInfo*> GetMountInfoList(int layerType);
    MountInfo* GetMountInfo(int mountId);
    const ConfMountItem* GetConfMountItem(int mountId);
    MountInfo* GetCurSelMountInfo() const { return curSelMountInfo; }
    bool IsSeletMount(int mountId) const { return curSelMountInfo && curSelMountInfo->mountId == mountId; }
    bool HasActivateMount() const { return activateMountId != 0; }
    bool IsActivateMount(int mountId) const { return mountId != 0 && mountId == activateMountId; }
    int get_activateMountId() const { return activateMountId; }
    bool IsInRideCD() const { return isInRideCD; }
    static bool IsRiding();
    static bool IsFlying();
    bool GetMountFuncIndicator(int tab) const { return tab == 0 || tab == 1 ? mountFuncIndicators[tab] : false; }
    int get_mountTotalPower() const { return mountTotalPower; }
    int get_curMountUnlockNum() const { return curMountUnlockNum; }
    const std::vector<ConfEquipBaseProperty>& get_totalPropertyList() const { return totalPropertyList; }
    int get_mountEquipTotalPower() const { return mountEquipTotalPower; }
    int get_mountEquipRefreshTime() const { return mountEquipRefreshTime; }

    // --- the equipment slots ---------------------------------------------------
    const std::vector<MountEquipInfo>& get_mountEquipList() const { return mountEquipList; }
    MountEquipInfo* GetMountEquipInfo(int equipId);
    const ConfMountEquipItem* GetMountEquipConf(int equipType);
    static const ConfMountEquipLevel* GetMountEquipLevelConf(const ConfMountEquipItem* item, int level);
    // The first grade whose top level reaches `level`.
    const ConfMountEquipGradeItem* GetMountEquipGradeConf(int level);
    static std::string GetMountEquipIcon(const ConfMountEquipGradeItem* gradeItem, int equipType);
    std::string GetMountEquipName(int equipId, int level);
    int GetMountEquipRuleID();
    void OnSelectMountEquip(MountEquipInfo* info) { curSelMountEquip = info; }
    MountEquipInfo* GetCurSelMountEquip() const { return curSelMountEquip; }
    bool IsSeletMountEquip(int equipId) const { return curSelMountEquip && curSelMountEquip->equipId == equipId; }
    static bool IsMountEquipCanUpgrade(const MountEquipInfo* info, std::string& reason);
    // A word for the success chance, growing with the bless value.
    std::string GetMountEquipUpgradeRateDesc(int zhufu, const ConfMountEquipLevel* levelConf);
    static int GetMountEquipNextProperty(const MountEquipInfo* info, int propertyType);
    bool HasUnlockMountEquip() const;
    std::optional<std::vector<ConfEquipBaseProperty>> GetMountEquipTotalProperty();
    const std::vector<ConfEquipBaseProperty>* GetCurResonanceProperty(int& level);
    const std::vector<ConfEquipBaseProperty>* GetNextResonanceProperty(int level, bool& isMax, int& nextLevel, int& count);
    bool get_isCostReplace() const { return isCostReplace; }
    void set_isCostReplace(bool value) { isCostReplace = value; }
    bool get_isLockBless() const { return isLockBless; }
    void set_isLockBless(bool value) { isLockBless = value; }
    // The bless button: the selected slot's training request, once its cost
    // is covered (the training item may be paid in yuanbao while cost
    // replacement is on); whether it was sent.
    bool OnClickUpgradeMountEquip(const pb::PBPropsInfo* yuanbaoCost);
    void OnPayCurrencyDelegate();
    void OnMountEquipTrainResponse(const pb::PBMountEquipItem* curEquip, int equipPower);
    void OnUnlockMountEquipTrain();
    void OnMountEquipChangeNotice(const pb::PBMountEquipItemList* equips, int equipPower);

    // --- commands ------------------------------------------------------------
    void OnSelectMount(MountInfo* info);
    void RefreshSelMountInfo(const std::vector<MountInfo*>* list, int itemId);
    void SortMountList();
    // Unlocked mounts first, then by configuration index.
    static bool CompareMountInfo(const MountInfo* a, const MountInfo* b);
    std::vector<const pb::PBMount*> SortPlayerMountList(const google::protobuf::RepeatedPtrField<pb::PBMount>& mounts);
    void SetMountFuncIndicator(int tab, bool value) {
        if (tab == 0 || tab == 1) mountFuncIndicators[tab] = value;
    }
    void ClearMountIndicator();
    static void OnHandleRideLogic();
    static void SendMountRideRequest(bool quiet);
    static void SendChangeFlyHeight();
    static void OnChangeFlyHeight();
    static void OnHandleAIArrivedLogic(CharacterEntity* entity, int layer, int mountPathHandle);
    void OnHandleMountGotoLogic();
    static void RefreshTotalProperty(std::vector<ConfEquipBaseProperty>* total,
                                     const std::vector<ConfEquipBaseProperty>* source);
    static ConfEquipBaseProperty* GetMountPropertyByType(std::vector<ConfEquipBaseProperty>* list, int type);

    // --- from the mount messages -----------------------------------------------
    void ActivateMount(int mountId);
    void OnMountInfoResponse(const google::protobuf::RepeatedPtrField<pb::PBMount>& mounts, const pb::PBMountEquipItemList* equips,
                             int skinPower, int equipPower, int refreshTime);
    void OnMountRideResponse(int seconds);
    void OnMountStopNotice();

    // --- the ride progress bar's callbacks ---------------------------------------
    void OnClickCancelRide(const runtime::BoxArray& args);
    void OnRideCDEnd(const runtime::BoxArray& args);
    void OnInterruptRide(const runtime::BoxArray& args);

    // --- red points ----------------------------------------------------------
    void CheckShowMountFacadeIndicator();
    void CheckShowMountCultivateIndicator() { mountFuncIndicators[1] = false; }
    void CheckShowMountIndicator();
    void OnRefreshMountRedReminder(const ClientEvent& event);

    // The HUD's mount button red point.
    bool showMountIndicator = false;

private:
    static void Raise(int eventId);
    // The mount and equipment lists and the selections.
    void ClearMounts();
    void BuildMountEquipList(const pb::PBMountEquipItemList* equips);
    // Grade, icon and next-level properties of an unlocked slot's level.
    void RefreshMountEquipGrade(MountEquipInfo& info, const ConfMountEquipItem* conf, bool keepMissingNext);
    // The selected slot's cost, split at ';' and the full-width semicolon.
    std::vector<std::string> SelectedCostParts() const;
    void SendTrainRequest();

    const ConfMountConfig* mountConfig = nullptr;
    std::vector<std::unique_ptr<MountInfo>> ownedInfos;
    std::vector<MountInfo*> mountInfoList;
    bool listBuilt = false;
    MountInfo* curSelMountInfo = nullptr;
    int activateMountId = 0;
    bool isInRideCD = false;
    bool mountFuncIndicators[2] = {false, false};
    int mountTotalPower = 0;
    int curMountUnlockNum = 0;
    std::vector<ConfEquipBaseProperty> totalPropertyList;
    int mountEquipTotalPower = 0;
    int mountEquipRefreshTime = 0;
    std::vector<MountEquipInfo> mountEquipList;
    MountEquipInfo* curSelMountEquip = nullptr;
    bool isCostReplace = false;
    bool isLockBless = false;
};

}  // namespace zt
