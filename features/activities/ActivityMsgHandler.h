#pragma once

#include <cstdint>

#include "net/MsgHandlerBase.h"

namespace zt {

// The activity module's requests that NPC functions send (least form: the
// activity answers come with the activity features).
class ActivityMsgHandler : public MsgHandlerBase {
public:
    static void SendChallengeDemonsRequest(std::int32_t entityId);
    static void SendJianmenChallengeRequest();
    static void SendJianmenChallengeAcceptRequest();
    static void SendCinemaChallengeRequest(std::int32_t sceneId);
    static void SendEnterCangbaotuDungeonRequest(std::int32_t npcId, std::int32_t dungeonId);
    static void SendEnterRuqinRequest(std::int32_t entityId);
};

}  // namespace zt
