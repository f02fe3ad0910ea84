/*
 * Stores a conversation's unread count first, then announces it, so listeners reading back find
 * it.
 */
#include "features/chat/ChatPrivateInfo.h"

#include "core/ClientEventManager.h"

namespace zt {

void ChatPrivateInfo::set_NewChatCount(int count) {
    newChatCount_ = count;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(NewChatCountEvent, true, 0.0f, count, roleId);
}

}  // namespace zt
