#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"
#include "protocol/messages/camp.pb.h"

namespace zt {

// The camp battle's messages (module 27, 6921 to 6930): each notification or
// answer goes to the camp battle manager, and the two rank requests leave
// from here. An answer that arrives as none is ignored.
class CampBattleMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    static void SendCBGuildRequest();
    static void SendCBRoleRequest();

    void OnCampBattleNotify(int id, const std::shared_ptr<pb::PBMsgS2CJudianDataNotify>& message);
    void OnCBClearRoleNotify(int id, const std::shared_ptr<pb::PBMsgS2CJudianClearRoleNotify>& message);
    void OnCBGuildResponse(int id, const std::shared_ptr<pb::PBMsgS2CJudianGuildDataResponse>& message);
    void OnCBRoleResponse(int id, const std::shared_ptr<pb::PBMsgS2CJudianRoleDataResponse>& message);
    void OnCampBattleResultNotify(int id, const std::shared_ptr<pb::PBMsgS2CJudianResultNotify>& message);
    void OnZhanZiChangeNotify(int id, const std::shared_ptr<pb::PBMsgS2CJudianZhanziNotify>& message);
    void OnFlagStateNotify(int id, const std::shared_ptr<pb::PBMsgS2CDaqiStateNotify>& message);
};

}  // namespace zt
