/*
 * Passes creature drop notices from the network layer to PropsMgr once registered, dropping those
 * that are null or have no item list.
 */
#include "features/items/PropsMsgHandler.h"

#include "features/items/PropsMgr.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "protocol/ids/scene.pb.h"

namespace zt {

void PropsMsgHandler::RegisterMessageHandler() {
    MonoBehaviourSingle<NetManager>::GetInstance()->Register<pb::PBMsgS2CCreatureDropNotify>(
        pb::ID_SCENE_CREATURE_DROP_NOTIFY, ZT_DELEGATE(this, &PropsMsgHandler::OnPropsDrop));
}

void PropsMsgHandler::OnPropsDrop(int, const std::shared_ptr<pb::PBMsgS2CCreatureDropNotify>& message) {
    if (!message || !message->has_props_list()) {
        engine::Debug::LogError("PropsMsgHandler: a drop notice without its item list");
        return;
    }
    // The manager gets a plain pointer; the shared pointer held by the caller keeps the message
    // alive during this call.
    Singleton<PropsMgr>::GetInstance()->OnPropsDrop(message.get());
}

}  // namespace zt
