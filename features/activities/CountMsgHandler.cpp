/*
 * Feeds the server's counter messages into CountController. Both messages use the same record
 * type, so the id alone decides whether the list is replaced or patched.
 */
#include "features/activities/CountMsgHandler.h"

#include "features/activities/CountController.h"
#include "net/NetManager.h"
#include "protocol/ids/scene.pb.h"

namespace zt {

void CountMsgHandler::RegisterMessageHandler() {
    NetManager* net = MonoBehaviourSingle<NetManager>::GetInstance();
    net->Register<pb::PBS2CRoleCountNofity>(pb::ID_MODULE_COUNT_NOTIFY,
                                            ZT_DELEGATE(this, &CountMsgHandler::CountNotify));
    net->Register<pb::PBS2CRoleCountNofity>(pb::ID_MODULE_COUNT_MODIFY_NOTIFY,
                                            ZT_DELEGATE(this, &CountMsgHandler::CountModifyNotify));
}

void CountMsgHandler::CountNotify(int, const std::shared_ptr<pb::PBS2CRoleCountNofity>& message) {
    if (message) Singleton<CountController>::GetInstance()->InitCountData(*message);
}

void CountMsgHandler::CountModifyNotify(int, const std::shared_ptr<pb::PBS2CRoleCountNofity>& message) {
    // Entries arriving before the first CountNotify have no effect, because UpdateCountData needs
    // a list to patch.
    if (message) Singleton<CountController>::GetInstance()->UpdateCountData(*message);
}

}  // namespace zt
