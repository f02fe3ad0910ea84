#pragma once

#include <memory>

#include "net/MsgHandlerBase.h"

namespace zt {

namespace pb {
class PBMsgS2CSoulStarInitNotify;
class PBMsgS2CSoulStarTrainResponse;
class PBMsgS2CSoulStarUpgradeResponse;
}  // namespace pb

// The soul-star answers of the star-sign module: the init notify and, once
// their return code passed, the train and upgrade answers go to
// SoulStarManager. The requests are the star-sign handler's.
class SoulStarMsgHandler : public MsgHandlerBase {
public:
    void RegisterMessageHandler() override;

    void OnSoulStarInitNotify(int id, const std::shared_ptr<pb::PBMsgS2CSoulStarInitNotify>& msg);
    void OnSoulStarTrainResponse(int id, const std::shared_ptr<pb::PBMsgS2CSoulStarTrainResponse>& resp);
    void OnSoulStarUpgradeResponse(int id, const std::shared_ptr<pb::PBMsgS2CSoulStarUpgradeResponse>& resp);
};

}  // namespace zt
