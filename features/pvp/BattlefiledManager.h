#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/timer/vp_Timer.h"
#include "protocol/messages/battlefield.pb.h"

namespace zt {

// The battlefield as the module-16 messages bring it: matching progress,
// both camps' rosters and scores, the fighters' score records, the own
// multi-kills and assists, and the final result. The activity message
// handler forwards the messages here and sends the two requests.
//   auto* field = Singleton<BattlefiledManager>::GetInstance();
//   if (!field->get_matchState()) field->SendMatchRequest();
class BattlefiledManager : public Singleton<BattlefiledManager> {
public:
    static constexpr int BattleDataEvent = 6513, MatchPlayerEvent = 6515;
    static constexpr int RedCamp = 1, BlueCamp = 2;
    // Battle results: none yet or a draw, the own camp won, the own camp lost.
    static constexpr int ResultNone = 0, ResultWin = 1, ResultLose = 2;
    static constexpr const char* MatchPanelName = "UIBattlefieldMatchPanel";
    static constexpr const char* FinalPanelName = "UIBattlefieldFinalPanel";
    static constexpr const char* DataPanelName = "UIBattlefieldDataPanel";
    // The battlefield activity, also the id of its rule and rule picture.
    static constexpr int ActivityId = 1001010009;
    // Static strings of group Social naming the two camps.
    static constexpr const char* RedCampKey = "BattlefieldRedCamp";
    static constexpr const char* BlueCampKey = "BattlefieldBlueCamp";
    static std::string redCampName();
    static std::string blueCampName();

    ~BattlefiledManager() override;
    void OnInit() override { Reset(); }
    void Clear() override { Reset(); }
    // Drops the matching numbers, the score records and the result; the camp
    // scores and rosters stay until the next notify replaces them.
    void Reset();

    void SendMatchRequest();
    void SendMatchCancelRequest();

    void OnMatchPlayerChange(int current, int max, int endTime);
    void OnRoleInfoNotify(const std::shared_ptr<pb::PBMsgS2CBattleFighterNotify>& record);
    void OnMaxKillChange(int multiKill);
    void OnAssistsChange();
    void OnBattleDataChange(int red, int blue, const google::protobuf::RepeatedPtrField<pb::PBBattleFiledRoleData>& roles);
    void OnBattleFinalNotify(const std::shared_ptr<pb::PBMsgS2CBattlefieldClearBonus>& record);

    bool get_matchState() const;
    int get_AssistsNum() const { return assists; }
    void set_AssistsNum(int count) { assists = count; }
    // Null before the first fighter notify.
    const google::protobuf::RepeatedPtrField<pb::PBPlayerMainData>* redRoleList() const;
    const google::protobuf::RepeatedPtrField<pb::PBPlayerMainData>* blueRoleList() const;
    bool GetPlayerMainData(std::int32_t roleId, int& camp, const pb::PBPlayerMainData*& data) const;
    int GetRoleCampByRoleId(std::int32_t roleId) const;
    int get_myCamp() const;
    // Highest score first; null before the first score notify.
    const std::vector<pb::PBBattleFiledRoleData>* get_roleBattleData() const;
    const pb::PBBattleFiledRoleData* GetBattleRoleData(std::int32_t roleId) const;
    // An all-zero record without an own entity; none when the own role has no record.
    std::optional<pb::PBBattleFiledRoleData> get_selfRoleData() const;
    // 1-based place in the score order; 0 when absent.
    int GetRoleRank(std::int32_t roleId) const;
    int get_battleResult() const;
    std::vector<pb::PBPropsInfo> get_finalAward() const;

    int redScoreTotal = 0;
    int blueScoreTotal = 0;
    int maxKillNum = 0;
    int CurMatcherCount = 0;
    int maxMatcherCount = 0;
    // Seconds of matching left. Counted down here once a second from each
    // matching status; the views only show it, so any number of them shown
    // at once cannot make it fall faster.
    int leafMatchTime = 0;
    int assists = 0;
    std::shared_ptr<pb::PBMsgS2CBattleFighterNotify> fighters;
    std::optional<std::vector<pb::PBBattleFiledRoleData>> roleBattleData;
    std::shared_ptr<pb::PBMsgS2CBattlefieldClearBonus> finalNotify;

private:
    void OnMatchTick(float elapsed);
    void OnMatchEnd() {}
    void StopMatchCountdown() { matchTimer.Cancel(); }
    static std::int32_t OwnRoleId(bool& found);

    vp_Timer::Handle matchTimer;
};

}  // namespace zt
