#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfSoulStarConfig.h"
#include "core/Singleton.h"
#include "protocol/records/star_sign.pb.h"

namespace zt {

class ClientEvent;
struct ConsumeInfo;

// One soul star as the server last reported it, with the configuration of
// its current and next level looked up when its level changed.
class SoulStarInfo {
public:
    std::int32_t starSignId = 0;
    std::int32_t level = 0;
    std::int32_t curIndex = 0;
    std::int32_t curExp = 0;
    std::int32_t power = 0;
    bool isMaxLevel = false;
    bool showRedPoint = false;
    std::string upgradeConsume;
    std::vector<pb::PBBasicProperty> properties;
    const ConfEquipBaseProperty* nextLevelProperty = nullptr;
    const ConfSoulStarLevel* curLevelConf = nullptr;
    const ConfSoulStarMap* mapConf = nullptr;

    const ConfSoulStarPoint* GetCurStarPointConf() const;
    std::int32_t GetPointCount() const;
    std::string GetPointActiveEffect() const;
    std::int32_t GetCurMaxExp() const;
};

// The twelve soul stars (one per star sign), their attribute totals, the
// resonance over them and the red points of training and upgrading. The
// totals live in the manager's own copies of the configured lists, so the
// configuration stays as it was read.
class SoulStarManager : public Singleton<SoulStarManager> {
public:
    static constexpr const char* ConfigName = "ConfSoulStarConfig";
    static constexpr const char* OverviewPanelName = "UISoulStarPanel";
    static constexpr const char* DetailPanelName = "UISoulStarInfoPanel";
    static constexpr int StarCount = 12;
    static constexpr int SoulStarTabPosition = 2;
    static constexpr int ChangedEvent = 8609;
    static constexpr int RedPointEvent = 8611;
    static constexpr int TrainGainCode = 51357, UpgradeCode = 51358, LuckyTrainCode = 51359, PointFullCode = 51360;
    // Currency family of star sign n is n + this.
    static constexpr int CurrencyFamilyBase = 224;

    ~SoulStarManager() override;
    void OnInit() override;
    void OnUpdate(float) override {}
    void OnReConnect() override {}
    // The state survives a return to the login screen; the next init notify replaces it.
    void Clear() override {}

    void OnSoulStarInitNotify(const google::protobuf::RepeatedPtrField<pb::PBSoulStar>& list, std::int32_t power);
    void OnSoulStarTrainResponse(std::int32_t starSignId, const pb::PBSoulStar* star, std::int32_t power);
    void OnSoulStarUpgradeResponse(std::int32_t starSignId, const pb::PBSoulStar* star, std::int32_t power);
    static void OnClickSoulStarUp(std::int32_t starSignId, bool train);

    SoulStarInfo* GetSoulStarInfo(std::int32_t starSignId);
    const ConfSoulStarLevel* GetSoulStarLevelInfo(std::int32_t starSignId, std::int32_t level);
    const ConfSoulStarResonance* GetSoulStarResonanceInfo(std::int32_t level);
    const ConfSoulStarMap* GetSoulStarMapInfo(std::int32_t starSignId);
    static const ConfSoulStarMapPoint* GetSoulStarMapInfo(const ConfSoulStarMap* map, std::int32_t index);
    static std::string GetConsumeLabelText(const ConsumeInfo* entry);

    // Null without the configured list or without a next resonance level.
    std::optional<std::vector<ConfEquipBaseProperty>> GetNextResonanceProperty() const;
    void RefreshTotalBaseProperty();
    void ClearBaseProperty();
    void RefreshBaseProperty(const std::vector<pb::PBBasicProperty>& list);
    void RefreshResonanceInfo();
    void RefreshResonanceProperty();
    static void RefreshResonancePropertyValue(std::vector<ConfEquipBaseProperty>* target,
                                              const std::vector<ConfEquipBaseProperty>* source);

    bool CheckSoulStarIndicator(SoulStarInfo* info);
    bool CheckSoulStarTabIndicator();
    void CheckAllSoulStarIndicator();
    void OnRefreshSoulStarRedReminder(const ClientEvent& event);

    const ConfSoulStarConfig* soulStarConfig();
    std::int32_t totalPower = 0;
    std::int32_t resonanceLevel = 0;
    bool isMaxResonanceLevel() const { return nextResonanceConf == nullptr; }
    bool showSoulStaTabRedReminder = false;
    std::array<std::unique_ptr<SoulStarInfo>, StarCount> soulStarInfos;
    // Null until the configuration names the lists.
    std::vector<ConfEquipBaseProperty>* basePropertyList();
    std::vector<ConfEquipBaseProperty>* resonancePropertyList();
    const ConfSoulStarResonance* nextResonanceConf = nullptr;
    std::int32_t nextResonanceProgress = 0;

private:
    void ReadLevelConf(SoulStarInfo& info);
    std::int32_t LowestLevel() const;
    void TakePropertyLists();

    const ConfSoulStarConfig* config_ = nullptr;
    std::optional<std::vector<ConfEquipBaseProperty>> baseProperties_;
    std::optional<std::vector<ConfEquipBaseProperty>> resonanceProperties_;
};

}  // namespace zt
