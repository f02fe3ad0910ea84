#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "protocol/messages/battlefield.pb.h"

namespace zt {

// The battlefield: its matching numbers, scores, fighters and result as the
// module-16 messages bring them (the last record of each kind is kept).
class BattlefiledManager : public Singleton<BattlefiledManager> {
public:
    static constexpr int BattleDataEvent = 6513, MatchPlayerEvent = 6515;
    // Static strings of group Social naming the two camps.
    static constexpr const char* RedCampKey = "BattlefieldRedCamp";
    static constexpr const char* BlueCampKey = "BattlefieldBlueCamp";
    static std::string redCampName();
    static std::string blueCampName();

    int CurMatcherCount = 0;
    int maxMatcherCount = 0;
    // Seconds left until the match; the HUD's countdown decrements it.
    int leafMatchTime = 0;

    void OnAssistsChange() { ++assists; }
    int get_AssistsNum() const { return assists; }
    void set_AssistsNum(int count) { assists = count; }
    void OnBattleDataChange(int red, int blue, const google::protobuf::RepeatedPtrField<pb::PBBattleFiledRoleData>& roles);
    void OnBattleFinalNotify(const std::shared_ptr<pb::PBMsgS2CBattlefieldClearBonus>& record) { finalResult = record; }
    void OnMatchPlayerChange(int current, int max, int endTime);
    void OnMaxKillChange(int multiKill) { maxKill = multiKill; }
    void OnRoleInfoNotify(const std::shared_ptr<pb::PBMsgS2CBattleFighterNotify>& record) { fighters = record; }

    int assists = 0;
    int scoreRed = 0, scoreBlue = 0;
    std::vector<pb::PBBattleFiledRoleData> roleData;
    std::shared_ptr<pb::PBMsgS2CBattlefieldClearBonus> finalResult;
    int maxKill = 0;
    std::shared_ptr<pb::PBMsgS2CBattleFighterNotify> fighters;

    // The side (1 or 2) of a role on the battlefield; 0 for a role not
    // placed. Least form: the sides are set, not yet read from the fighters.
    int GetRoleCampByRoleId(int roleId) const {
        const auto found = roleCamps.find(roleId);
        return found == roleCamps.end() ? 0 : found->second;
    }
    std::map<int, int> roleCamps;
};

}  // namespace zt
