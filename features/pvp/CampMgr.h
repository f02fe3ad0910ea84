#pragma once

#include <cstdint>
#include <string>

#include "config/Confchange_camp.h"
#include "core/Singleton.h"
#include "protocol/messages/camp.pb.h"

namespace zt {

namespace ConfRuntime {
class PBCampConfig;
}
class ClientEvent;

// The player's camp membership as the camp answers last told it, and every
// look-up of the camp configuration ("CampConfig"). Two sources tell the
// camp: the own entity's camp id (kept current by the entity messages; read
// by `hasCamp` and the selection panels) and `CampID`, the last information
// or change answer (read by the information panel and the rank list).
// Values change only with answers: a return to login keeps them.
class CampMgr : public Singleton<CampMgr> {
public:
    static constexpr const char* campConfigName = "CampConfig";
    static constexpr const char* JoinedPanelName = "UIcampJoined_panel";
    static constexpr int CampInfoEvent = 9021;
    static constexpr int CampChangedEvent = 9022;
    static constexpr int EnterCampBattleEvent = 9023;

    ~CampMgr() override;
    void OnInit() override;

    std::int32_t CampID = 0;
    // Seconds until the camp may change again, as last sent; never counted here.
    std::int32_t ChangeCD = 0;
    std::int32_t JunGong = 0;
    std::int32_t JunXianValue = 0;
    std::int32_t JunXian = 0;

    // The own entity exists and belongs to a camp.
    static bool hasCamp();
    static bool get_hasCamp() { return hasCamp(); }
    // The cached configuration object, fetched when none is cached yet (a
    // failed fetch is tried again on the next call). The slot itself is
    // handed out so a caller with an object of its own can put it in place.
    static const ConfRuntime::PBCampConfig*& confCamp();
    static const ConfRuntime::PBCampConfig* get_confCamp() { return confCamp(); }

    // The first camp entry of that id; none for id 0, a missing list or no match.
    static const ConfcampItem* GetCampItemByID(std::int32_t id);
    static std::string GetCampNameByID(std::int32_t id);
    static std::string GetCampIconByID(std::int32_t id);
    static std::string GetCampTexByID(std::int32_t id);
    static std::string GetCampHeadIconByID(std::int32_t id);
    // The first military rank row of that level, or none.
    static const Confjunxian* GetJunXianItemByLv(std::int32_t level);
    // The own entity has reached the level a change needs.
    static bool IsCanChangeCamp();

    static void SendGetCampInfoRequest();
    static void SendJoinCamp(std::int32_t camp);
    static void SendChangeCamp(std::int32_t camp);

    void OnCampInfoResponse(const pb::PBMsgS2CCampInfoResponse* answer);
    void OnCampJoinResponse(const pb::PBMsgS2CCampJoinResponse* answer);
    void OnCampChangeResponse(const pb::PBMsgS2CCampChangeResponse* answer);
    void OnEnterCampBattleEvent(const ClientEvent& event);

private:
    const ConfRuntime::PBCampConfig* confCamp_ = nullptr;
};

}  // namespace zt
