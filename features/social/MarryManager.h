#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "features/items/ConsumeManager.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "protocol/messages/marry.pb.h"
#include "protocol/records/player.pb.h"
#include "protocol/records/rank_title.pb.h"
#include "ui/dialogs/CTempRedPoint.h"

namespace zt {

class ClientEvent;
class PlayerEntity;
namespace ConfRuntime {
class PBMarryNPCInfo;
}

// The local player's marriage: the record the server last sent, the
// two-person confirmation under way, the running wedding march and a few
// cached numbers. The server owns every marriage fact; this answers other
// features' questions and opens the marriage panels.
//
// The marriage panel's configuration names operations of this manager by
// text (des_func, do_func, red_check_func). Names are resolved through a
// fixed table, never by reflection, so configuration text can only pick
// among these operations.
class MarryManager : public Singleton<MarryManager> {
public:
    using CheckOperation = bool (MarryManager::*)();
    using TextOperation = std::string (*)();
    using DoOperation = void (*)();

    // Confirmation kinds of MarryStatus.
    enum Status : std::int32_t { StatusNone = 0, StatusMarry = 1, StatusBreak = 2, StatusForceBreak = 3 };

    // Client events taken from the NPC function menu.
    static constexpr int ProposeEvent = 10210, BreakEvent = 10211, ForceBreakEvent = 10212, KeyDayGiftEvent = 10213,
                         IntroEvent = 10214, NormalMarchEvent = 10224, HighClassMarchEvent = 10225;
    // Client events raised here.
    static constexpr int MarryAnswerEvent = 10220, BreakAnswerEvent = 10221, PointGiftEvent = 10222,
                         MarryDataEvent = 10223, FreeGiftDotEvent = 10226, MarchDataEvent = 10227;

    static constexpr int ForceBreakSingleCode = 52301, NotMarriedGiftCode = 52302, FreeGiftTakenCode = 52303,
                         LockedCode = 52304, MissionCode = 52305;
    static constexpr float DefaultAffirmSeconds = 30.0f;

    static constexpr const char* AffirmPanelName = "UImarry_affirm_panel";
    static constexpr const char* BreakPanelName = "UIbreak_marry_panel";
    static constexpr const char* ForceBreakPanelName = "UIforce_break_panel";
    static constexpr const char* AwardPanelName = "UImarry_award_panel";
    static constexpr const char* MarchPanelName = "UImarry_march";
    static constexpr const char* MainPanelName = "UIMarryPanel";

    // Static texts: group 23 (marriage) and group 0 (general).
    static constexpr int TextGroup = 23;
    static constexpr const char* MarchPromptKey = "MarryMarchPrompt";
    static constexpr const char* NextKeyDayKey = "MarryNextKeyDay";
    static constexpr const char* NoKeyDayKey = "MarryNoKeyDay";
    static constexpr const char* HusbandTitleKey = "MarryHusbandTitle";
    static constexpr const char* WifeTitleKey = "MarryWifeTitle";
    static constexpr const char* NoPartnerKey = "MarryNoPartner";

    void OnInit() override;
    void OnReConnect() override { Clear(); }
    // Forgets the record and the confirmation; the marriage date, the
    // caches, awardType, the candy selection, the march type and the kept
    // march cost stay, as the panels that read them may still be closing.
    void Clear() override;

    // --- the marriage record ---
    bool IsMarried() const { return married; }
    bool IsHusband() const { return husband; }
    const runtime::DateTime& GetMarryDate() const { return marryDate; }
    const runtime::TimeSpan& GetTimeSpan() const { return timeSpan; }
    const pb::PBRoleMarryData* GetMarryData() const { return marryData ? &*marryData : nullptr; }
    // The player's marriage base; the user entity copies it on event 10223.
    pb::PBRoleMarryBase marryBase;
    const pb::PBRoleMarryBase& GetMarryBase() const { return marryBase; }
    void InitPB(const pb::PBRoleMarryData* data);
    void ComputeTimeSpan();
    int GetElapsedDays(bool recompute);
    int GetRelationship(bool recompute);
    bool HasGetPointGift(int index) const;
    bool HasGetKeyDayGift(int index) const;
    void GetPointGiftSuccess(int index);
    void FlushLastFreeTime(int time);
    void CancelFreeGiftRedPoint();
    static bool IsHasFreeGift(int lastFreeTime);

    // --- the confirmation ---
    std::int32_t get_MarryStatus() const { return MarryStatus; }
    void MarryRequestNotify(const pb::PBMsgS2CMarryNotify* notify);
    void BreakMarryRequestNotify(const pb::PBMsgS2CBreakMarryNotify* notify);
    void MarryAffirmRequestNotify(const pb::PBMsgS2CMarryAffirmNotify* notify);
    void BreakMarryAffirmRequestNotify(const pb::PBMsgS2CBreakMarryAffirmNotify* notify);
    void SetRoleReady(std::int32_t roleId);
    bool IsReady(int index) const;
    bool IsUserReady() const;
    bool IsAllReady() const;
    std::int32_t GetRoleId(int index) const { return index == 0 || index == 1 ? roles[index] : 0; }
    const pb::PBPlayerMainData* GetTempPlayerMainData(int index) const;
    static const pb::PBPlayerMainData* GetPlayerMainData(std::int32_t roleId);
    float LeftTime() const;
    float ComputeEndTime();

    // --- gifts and the award panel ---
    std::int32_t get_awardType() const { return awardType; }
    void set_awardType(std::int32_t type) { awardType = type; }

    // --- the wedding march ---
    void SetMarchDataNotify(const pb::PBMsgS2CMarchDataNotify* notify);
    void EndMarryMarch();
    const pb::PBMsgS2CMarchDataNotify* GetMarchNotify() const { return marchNotify ? &*marchNotify : nullptr; }
    std::int32_t GetMarchLeftTime() const;
    bool IsInMarryMarch() const { return GetMarchLeftTime() > 0; }
    const pb::PBCandyData* GetCurCandyData() const;
    void SendXiTang();
    void PromptStartMarryMarch();
    void StartMarryMarch();
    std::int32_t get_marchType() const { return marchType; }
    const std::optional<ConsumeInfo>& get_marchCost() const { return marchCost; }
    std::int32_t selectedCandyType = 1;
    std::int32_t selectedCandyRow = 0;

    // --- queries of other features ---
    static void Tolk2Npc(const ConfRuntime::PBMarryNPCInfo* npc);
    static bool IsFunctionOpen(bool showMessage);
    bool HasRedPoint();
    void MarkRoseLoveRedPoint() { freeGiftRedPoint.MarkPrompt(); }
    void MarkJiNianRiRedPoint() { keyDayRedPoint.MarkPrompt(); }
    void MarkMissionRedPoint() { missionRedPoint.MarkPrompt(); }
    const CTempRedPoint& FreeGiftRedPoint() const { return freeGiftRedPoint; }
    const CTempRedPoint& KeyDayRedPoint() const { return keyDayRedPoint; }
    // A title id set here (0: none) stands in for the configured one.
    int marryTitleId = 0;
    static bool IsMarryTitle(int titleId);
    static std::string GetMarryTitleText(const PlayerEntity* player);
    static std::string GetMarryPartnerName(const pb::PBPlayerMainData* mainData);

    // An empty name or one outside the table yields false / empty / nothing;
    // a name outside the table is logged as an error.
    bool InvokeCheckFunc(std::string_view name);
    static std::string InvokeGetStringFunc(std::string_view name);
    static void InvokeDoFunc(std::string_view name);
    static CheckOperation FindCheckOperation(std::string_view name);
    static TextOperation FindTextOperation(std::string_view name);
    static DoOperation FindDoOperation(std::string_view name);

private:
    void ClearConfirmation();
    void StartConfirmation(std::int32_t status, std::int32_t husbandRole, std::int32_t wifeRole, const char* panel);
    void Answer(std::int32_t roleId, int affirm, int event);

    void SendMarryRequestClientEvent(const ClientEvent&);
    void SendBreakMarryRequestClientEvent(const ClientEvent&);
    void SendForceBreakMarryRequestClientEvent(const ClientEvent&);
    void GetKeyDayGiftClientEvent(const ClientEvent&);
    void MarryIntroClientEvent(const ClientEvent&);
    void StartNormalMarchClientEvent(const ClientEvent&);
    void StartHighClassMarchClientEvent(const ClientEvent&);

    bool CheckJiNianRiRedPoint();
    bool CheckRoseLoveRedPoint();
    bool CheckFriedPointRedPoint();
    bool CheckMissionRedPoint() { return false; }
    static std::string GetJiNianRiDesFunc();
    static void OnClickJiNianRi();
    static void OnClickRoseLove();
    static void OnClickFriendPoint();
    static void OnClickMission();

    bool married = false;
    bool husband = false;
    runtime::DateTime marryDate;
    runtime::TimeSpan timeSpan;
    std::optional<pb::PBRoleMarryData> marryData;
    std::optional<pb::PBMsgS2CMarchDataNotify> marchNotify;
    int elapsedDays = 0;
    int relationship = 0;
    std::array<std::int32_t, 2> roles{};
    std::array<bool, 2> ready{};
    std::int32_t MarryStatus = StatusNone;
    // Milliseconds of the client tick clock.
    float endTime = 0.0f;
    std::int32_t awardType = 0;
    std::int32_t marchType = pb::E_MARCH_NORMAL;
    std::optional<ConsumeInfo> marchCost;
    bool marchCostEnough = false;
    CTempRedPoint freeGiftRedPoint;
    CTempRedPoint missionRedPoint;
    CTempRedPoint keyDayRedPoint;
};

}  // namespace zt
