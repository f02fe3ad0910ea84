#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"

namespace zt {

namespace pb {
class PBMsgS2COpenJianHunSkillResponse;
class PBMsgC2SJianHunStatusNotify;
}  // namespace pb

// The awakening messages: the record notify (794), the awaken answer (793)
// and the awaken request (792, an empty body).
class AwakenHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;
    static void StartAwakeRequest();
    void OnAwakenResponse(int id, const std::shared_ptr<pb::PBMsgS2COpenJianHunSkillResponse>& message);
    void OnDataNotify(int id, const std::shared_ptr<pb::PBMsgC2SJianHunStatusNotify>& message);
};

}  // namespace zt
