/*
 * Keeps the private conversations: who the partners are, how many new messages wait for each, and
 * which partner is current. Two maps keyed by role id work together, m_privateTargets for player
 * data and m_privateChats for counts, rows and online state. Opening a chat fills both before the
 * private tab is shown, and the contact list fills them in bulk before saved conversations are
 * read.
 */
#include "features/chat/NewChatManager.h"
#include "features/chat/NewChatPrivateContentController.h"
#include "features/social/FriendMgr.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {
const UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
}  // namespace

void NewChatManager::ChatWithPrivateTarget(const pb::PBPlayerMainData* target) {
    if (!target) return;
    m_selectTab = true;
    m_privateTarget = *target;
    m_privateTargetRoleId = target->role_id();
    if (ChatPrivateInfo* info = m_privateChats.Find(m_privateTargetRoleId))
        info->set_NewChatCount(0);
    else
        m_privateChats.GetOrAdd(m_privateTargetRoleId, ChatPrivateInfo(m_privateTargetRoleId));
    // A partner already known keeps the stored player data, so the passed record fills gaps here
    // but does not refresh the map; m_privateTarget above does take the new copy.
    if (!m_privateTargets.Contains(m_privateTargetRoleId)) m_privateTargets.Set(m_privateTargetRoleId, *target);
    OpenChatPanel(TabPrivate);
}

void NewChatManager::OnChatPrivateToTarget(const pb::PBPlayerMainData* target) {
    if (target)
        if (ChatPrivateInfo* info = m_privateChats.Find(target->role_id())) info->set_NewChatCount(0);
    ChatWithPrivateTarget(target);
}

void NewChatManager::ResetNewChatCount(int tab) {
    if (tab != TabPrivate) return;
    if (ChatPrivateInfo* info = m_privateChats.Find(m_privateTargetRoleId)) info->set_NewChatCount(0);
}

void NewChatManager::SwitchChatTargetList(bool privateState) {
    m_privateState = privateState;
    Raise(RedrawEvent);
}

// Rebuilds the shared m_chatRoles in place, so a reference from an earlier call sees its contents
// change. Without a user entity the previous list is returned untouched, because the player's own
// id is needed to leave them out.
const std::vector<pb::PBPlayerMainData>& NewChatManager::GetChatRoleList() {
    const UserEntity* user = User();
    if (!user) return m_chatRoles;
    m_chatRoles.clear();
    const int own = user->get_role_id();
    if (m_privateState) {
        for (const auto& [roleId, data] : m_privateTargets)
            if (data.role_id() != own) m_chatRoles.push_back(data);
    } else {
        FriendMgr* friends = Singleton<FriendMgr>::GetInstance();
        for (int i = 0; i < friends->GetFriendsCount(); ++i)
            if (const pb::PBFriend* f = friends->GetFriendInfoByIndex(i))
                if (f->has_role_info() && f->role_info().role_id() != own) m_chatRoles.push_back(f->role_info());
    }
    return m_chatRoles;
}

// The friend record decides when there is one; the conversation's own flag serves just for
// partners who are not friends, and an unknown role counts as offline.
bool NewChatManager::GetChatRoleOnLineState(int roleId) const {
    if (const pb::PBFriend* f = Singleton<FriendMgr>::GetInstance()->GetFriendInfoByRoleId(roleId))
        return f->is_online() == 1;
    const ChatPrivateInfo* info = m_privateChats.Find(roleId);
    return info && info->OnLine;
}

void NewChatManager::OnFriendOnLineNotify(int roleId, bool online) {
    if (ChatPrivateInfo* info = m_privateChats.Find(roleId)) info->SetOnLineOffLine(online);
}

void NewChatManager::OnInitPrivateTargetInfo(const std::vector<const pb::PBFriend*>& contacts) {
    for (const pb::PBFriend* contact : contacts) {
        if (!contact || !contact->has_role_info()) continue;
        const int roleId = contact->role_info().role_id();
        m_privateTargets.Set(roleId, contact->role_info());
        m_privateChats.GetOrAdd(roleId, ChatPrivateInfo(roleId));
    }
    Singleton<NewChatPrivateContentController>::GetInstance()->ReadFile(m_privateChats);
}

// Picks the first conversation in map order with a count above 0, not the newest one. When none
// has, roleId is set to 0.
bool NewChatManager::CheckShowPrivateTarget(int& roleId) const {
    for (const auto& [id, info] : m_privateChats)
        if (info.get_NewChatCount() > 0) {
            roleId = id;
            return true;
        }
    roleId = 0;
    return false;
}

int NewChatManager::GetNewPirvateChatCount(int roleId) const {
    const ChatPrivateInfo* info = m_privateChats.Find(roleId);
    return info ? info->get_NewChatCount() : 0;
}

int NewChatManager::get_m_privateCount() const {
    int sum = 0;
    for (const auto& [id, info] : m_privateChats) sum += info.get_NewChatCount();
    return sum;
}

}  // namespace zt
