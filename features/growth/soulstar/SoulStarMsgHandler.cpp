/*
 * Routes three server messages about soul stars into SoulStarManager. Registration ties each
 * message id to a member function, which checks the message and passes its contents on; the two
 * responses must also pass the return code check first. Nothing is stored here, so a dropped
 * message leaves the manager's state as it was.
 */
#include "features/growth/soulstar/SoulStarMsgHandler.h"

#include "features/growth/soulstar/SoulStarManager.h"
#include "net/NetManager.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/star_sign.pb.h"

namespace zt {

namespace {

SoulStarManager* SoulStars() { return Singleton<SoulStarManager>::GetInstance(); }

// An installed delegate decides alone, even for code 0. Without one, only 0 passes, so code 5
// would be refused.
bool Accepted(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

}  // namespace

void SoulStarMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBMsgS2CSoulStarInitNotify>(pb::ID_S2C_SOUL_STAR_INIT_NOTIFY,
                                                  ZT_DELEGATE(this, &SoulStarMsgHandler::OnSoulStarInitNotify));
    net->Register<pb::PBMsgS2CSoulStarTrainResponse>(pb::ID_S2C_SOUL_STAR_TRAIN_RESPONSE,
                                                     ZT_DELEGATE(this, &SoulStarMsgHandler::OnSoulStarTrainResponse));
    net->Register<pb::PBMsgS2CSoulStarUpgradeResponse>(
        pb::ID_S2C_SOUL_STAR_UPGRADE_RESPONSE, ZT_DELEGATE(this, &SoulStarMsgHandler::OnSoulStarUpgradeResponse));
}

void SoulStarMsgHandler::OnSoulStarInitNotify(int, const std::shared_ptr<pb::PBMsgS2CSoulStarInitNotify>& msg) {
    // A notify without the list is dropped rather than read as an empty list.
    if (!msg || !msg->has_soul_star_list()) return;
    SoulStars()->OnSoulStarInitNotify(msg->soul_star_list().soul_star(), msg->soul_star_list().power());
}

void SoulStarMsgHandler::OnSoulStarTrainResponse(int, const std::shared_ptr<pb::PBMsgS2CSoulStarTrainResponse>& resp) {
    if (!resp || !Accepted(resp->ret_code())) return;
    // Reading an unset soul_star would yield a default message with zero fields, so absence is
    // passed on as null instead.
    SoulStars()->OnSoulStarTrainResponse(resp->star_sign_id(), resp->has_soul_star() ? &resp->soul_star() : nullptr,
                                         resp->total_power());
}

void SoulStarMsgHandler::OnSoulStarUpgradeResponse(int,
                                                   const std::shared_ptr<pb::PBMsgS2CSoulStarUpgradeResponse>& resp) {
    if (!resp || !Accepted(resp->ret_code())) return;
    SoulStars()->OnSoulStarUpgradeResponse(resp->star_sign_id(), resp->has_soul_star() ? &resp->soul_star() : nullptr,
                                           resp->total_power());
}

}  // namespace zt
