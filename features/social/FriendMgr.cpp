/*
 * Keeps the client's copy of friends, black list, invitations, search hits and recommendations in
 * step with the server. A request method only fills a record and passes it to FriendMgrHandler;
 * the lists change later, when the matching On... method receives the answer or notice. Answers
 * with a return code go through Passes before a list is filled or extended, and many updates end
 * in Raise so that listeners read the lists again. InitData has to be answered before friends and
 * black list entries can be added one by one, because those two lists stay unset until then.
 */
#include "features/social/FriendMgr.h"

#include <algorithm>

#include "config/ConfFriend.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/social/FriendMgrHandler.h"
#include "login/location/LBSManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {

// Decides whether an answer counts as a success. An installed return code handler has the final
// word, even for code 0; without one, only 0 passes.
bool Passes(int code) {
    const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler;
    return handler ? handler(code, runtime::BoxArray()) : code == 0;
}

// Hands a message code to MsgCodeManager with an empty argument array, so it suits only messages
// that need no values filled in.
void Prompt(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray()); }

// Matches an entry of any of the role lists by role id. An entry without role_info never matches,
// not even for role id 0, so a default id is not mistaken for a real one.
template <class T>
bool HasRole(const T& entry, int roleId) {
    return entry.has_role_info() && entry.role_info().role_id() == roleId;
}

// Erases at most one entry and tells whether it did. A list that was never received counts as "not
// found" and stays unset. Erasing shifts the later entries, so pointers and indexes taken from the
// list before are stale afterwards.
template <class T>
bool RemoveFirst(std::optional<std::vector<T>>& list, int roleId) {
    if (!list) return false;
    const auto it = std::find_if(list->begin(), list->end(), [&](const T& e) { return HasRole(e, roleId); });
    if (it == list->end()) return false;
    list->erase(it);
    return true;
}

}  // namespace

void FriendMgr::OnInit() {
    friendConf = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfFriend>(ConfigName, "FriendMgr");
}

// Pushes an event by id with the same fixed arguments each time. The entry that changed is not
// passed along, so a listener has to read the manager's lists, which is why callers update them
// before raising.
void FriendMgr::Raise(int eventId) const {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(eventId, true, 0.0f);
}

void FriendMgr::SearchFriend(const std::string& name) {
    if (name.empty()) return;
    // Searching for one's own exact name sends nothing. Without a user entity or its player data
    // the check is skipped and the search goes out.
    if (const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity())
        if (const pb::PBPlayerMainData* own = user->get_PlayerData(); own && own->name() == name) return;
    pb::PBMsgC2SPlayerSearchRequest request;
    request.set_role_name(name);
    FriendMgrHandler::SearchFriend(&request);
}

void FriendMgr::AddFriend(int roleId) {
    pb::PBMsgC2SFriendInviteRequest request;
    request.set_role_id(roleId);
    FriendMgrHandler::AddFriend(&request);
}

// Invites by name through its own request record; an empty name sends nothing. The answer arrives
// in OnFriendInviteByNameResponse, not in OnFriendInviteResponse.
void FriendMgr::AddFriend(const std::string& name) {
    if (name.empty()) return;
    pb::PBMsgC2SFriendInviteByNameRequest request;
    request.set_user_name(name);
    FriendMgrHandler::AddFriend(&request);
}

// Sends the decision only. The invitation stays in inviterList until OnFriendInviteOptionResponse
// or another answer removes it.
void FriendMgr::HandleFriendRequest(int roleId, bool accept) {
    pb::PBMsgC2SFriendInviteOptionRequest request;
    request.set_role_id(roleId);
    request.set_opt(accept);
    FriendMgrHandler::HandleFriendRequest(&request);
}

void FriendMgr::HandleClearFriendRequest() { FriendMgrHandler::HandleClearFriendRequest(); }

void FriendMgr::DeleteFriend(int roleId) {
    pb::PBMsgC2SFriendDeleteRequest request;
    request.set_role_id(roleId);
    FriendMgrHandler::DeleteFriend(&request);
}

// The local lists stay as they are until OnFriendBlackAddResponse confirms the change and moves
// the role.
void FriendMgr::AddToBlackList(int roleId) {
    pb::PBMsgC2SFriendBlackAddRequest request;
    request.set_role_id(roleId);
    FriendMgrHandler::AddToBlackList(&request);
}

void FriendMgr::DeleteFromBlackList(int roleId) {
    pb::PBMsgC2SFriendBlackDeleteRequest request;
    request.set_role_id(roleId);
    FriendMgrHandler::DeleteFromBlackList(&request);
}

void FriendMgr::SendGetRecommendList() { FriendMgrHandler::SendGetRecommendFriendRequest(); }

// Asks for the full lists with an empty record; OnFriendListResponse then replaces friends, black
// list and invitations together.
void FriendMgr::InitData() {
    const pb::PBMsgC2SFriendListRequest request;
    FriendMgrHandler::InitData(&request);
}

// Returns -1 when a goes first. The first differing field decides: an offline friend with
// relationship 500 against an online one with 10 gives 1, so the online friend leads. Null or
// identical pointers compare as equal.
int FriendMgr::CompareFunc(const pb::PBFriend* a, const pb::PBFriend* b) {
    if (!a || !b || a == b) return 0;
    if (a->is_online() != b->is_online()) return a->is_online() > b->is_online() ? -1 : 1;
    if (a->relationship() != b->relationship()) return a->relationship() > b->relationship() ? -1 : 1;
    if (a->leave_time() != b->leave_time()) return a->leave_time() > b->leave_time() ? -1 : 1;
    return 0;
}

void FriendMgr::OnFriendListResponse(const pb::PBMsgS2CFriendListResponse* response) {
    if (!response) return;
    // emplace replaces the whole list and also marks it as received, even when the answer holds no
    // friends. Later single additions rely on that.
    friendList.emplace(response->friend_list().begin(), response->friend_list().end());
    // The stable sort keeps the server's order among friends that CompareFunc calls equal.
    std::stable_sort(friendList->begin(), friendList->end(),
                     [](const pb::PBFriend& a, const pb::PBFriend& b) { return CompareFunc(&a, &b) < 0; });
    blackList.emplace(response->black_list().begin(), response->black_list().end());
    inviterList.emplace(response->inviter_list().begin(), response->inviter_list().end());
    Raise(ListChangedEvent);
}

void FriendMgr::OnPlayerSearchResponse(const pb::PBMsgS2CPlayerSearchResponse* response) {
    if (!response || !Passes(response->retcode())) return;
    searchList.emplace(response->role_info().begin(), response->role_info().end());
    Raise(SearchEvent);
}

void FriendMgr::OnFriendRecommendResponse(const pb::PBMsgS2CFriendRecommendResponse* response) {
    if (!response) return;
    LBSManager* lbs = Singleton<LBSManager>::GetInstance();
    // Ranks a recommended player: 0 for the same location as ours, 1 for another location, 2
    // without location data.
    auto group = [&](const pb::PBPlayerMainData& p) {
        if (!p.has_lbs_info()) return 2;
        return lbs->IsSameLocation(p.lbs_info().city()) ? 0 : 1;
    };
    recommendList.emplace(response->player_list().begin(), response->player_list().end());
    // Sorting by group alone with a stable sort keeps the server's order inside each group:
    // players ranked 2, 0, 1, 0 come out as 0, 0, 1, 2, with the second player still ahead of the
    // fourth.
    std::stable_sort(recommendList->begin(), recommendList->end(),
                     [&](const pb::PBPlayerMainData& a, const pb::PBPlayerMainData& b) { return group(a) < group(b); });
    Raise(RecommendEvent);
}

void FriendMgr::OnFriendInviteResponse(const pb::PBMsgS2CFriendInviteResponse* response) {
    if (response && Passes(response->retcode())) Prompt(InviteSentCode);
}

void FriendMgr::OnFriendInviteByNameResponse(const pb::PBMsgS2CFriendInviteByNameResponse* response) {
    // Passes is called here for what the handler does with the code; its result is not needed, as
    // no list changes.
    if (response) Passes(response->retcode());
}

void FriendMgr::OnFriendInviteNotice(const pb::PBMsgS2CFriendInviteNotice* notice) {
    if (!notice) return;
    // Unlike friends and black list, the invitations are created on demand, so a notice that comes
    // before the full list is kept.
    if (!inviterList) inviterList.emplace();
    inviterList->insert(inviterList->end(), notice->inviter().begin(), notice->inviter().end());
    // Only the notice that turns the flag on raises the events. While it stays on, further notices
    // just extend the list; after set_HasNewFriendQuest(false) the next notice raises them again.
    if (HasNewFriendQuest) return;
    set_HasNewFriendQuest(true);
    Raise(InviteRedPointEvent);
    Raise(InviterListEvent);
    Raise(HudRedPointEvent);
}

// The callback runs on each call, whether or not the value changed, and sees the new value because
// the flag is stored first.
void FriendMgr::set_HasNewFriendQuest(bool value) {
    HasNewFriendQuest = value;
    if (newInviteNotify) newInviteNotify();
}

void FriendMgr::OnFriendInviteOptionResponse(const pb::PBMsgS2CFriendInviteOptionResponse* response) {
    if (!response) return;
    if (Passes(response->retcode()) && response->opt()) {
        Prompt(InviteAcceptedCode);
        // The new friend goes to the end, without a new sort, and only if the full list has been
        // received.
        if (friendList && response->has_friend_list()) friendList->push_back(response->friend_list());
        Raise(ListChangedEvent);
    }
    // The invitation is answered either way: it leaves the list.
    if (response->role_id() != 0) {
        // Role id 0 is skipped above as "no role given"; there would be no invitation to look up.
        DeleteInviteFromList(response->role_id());
        Raise(InviterListEvent);
    }
}

void FriendMgr::OnFriendInviteClearResponse(const pb::PBMsgS2CFriendInviteClearResponse* response) {
    if (!response || !Passes(response->retcode())) return;
    if (inviterList) inviterList->clear();
    Raise(InviterListEvent);
}

void FriendMgr::OnFriendAddNotice(const pb::PBMsgS2CFriendAddNotice* notice) {
    if (!notice || !notice->has_friend_add()) return;
    if (friendList) friendList->push_back(notice->friend_add());
    // A new friend no longer needs an open invitation, whichever side's answer made the
    // friendship.
    if (notice->friend_add().has_role_info()) DeleteInviteFromList(notice->friend_add().role_info().role_id());
}

void FriendMgr::OnFriendDeleteNotice(const pb::PBMsgS2CFriendDeleteNotice* notice) {
    if (notice) DeleteFriendFromList(notice->role_id());
}

void FriendMgr::OnFriendDeleteResponse(const pb::PBMsgS2CFriendDeleteResponse* response) {
    if (!response || !Passes(response->retcode())) return;
    DeleteFriendFromList(response->role_id());
    Raise(ListChangedEvent);
}

void FriendMgr::OnFriendBlackAddResponse(const pb::PBMsgS2CFriendBlackAddResponse* response) {
    if (!response || !Passes(response->retcode())) return;
    // The role id is read from the nested role_info, so an answer without it cannot be applied to
    // any list.
    if (!response->has_black() || !response->black().has_role_info()) return;
    const int roleId = response->black().role_info().role_id();
    if (blackList) blackList->push_back(response->black());
    DeleteInviteFromList(roleId);
    // A blacklisted role leaves the friends too. The event depends on whether a friend was really
    // removed.
    if (DeleteFriendFromList(roleId)) Raise(ListChangedEvent);
}

void FriendMgr::OnFriendBlackDeleteResponse(const pb::PBMsgS2CFriendBlackDeleteResponse* response) {
    if (!response || !Passes(response->retcode())) return;
    Prompt(BlackRemovedCode);
    DeleteElementFromBlackList(response->role_id());
    Raise(ListChangedEvent);
}

// Changes the flag in place: the friend keeps its position in friendList, and the copy in
// displayFriendList follows at the next refresh.
void FriendMgr::OnChangeFriendOnLineState(int roleId, int online) {
    if (!friendList) return;
    for (pb::PBFriend& f : *friendList)
        if (HasRole(f, roleId)) f.set_is_online(online);
}

bool FriendMgr::IsInBlack(int roleId) const {
    return blackList && std::any_of(blackList->begin(), blackList->end(),
                                    [&](const pb::PBBlack& b) { return HasRole(b, roleId); });
}

// Friendship is tested first, so a role found in both lists yields 1.
int FriendMgr::GetRelationshipType(int roleId) const {
    if (IsInFriend(roleId)) return 1;
    return IsInBlack(roleId) ? 2 : 0;
}

// The pointer leads into friendList and is valid only until that list next changes; copy the
// record to keep it.
const pb::PBFriend* FriendMgr::GetFriendInfoByRoleId(int roleId) const {
    if (!friendList) return nullptr;
    for (const pb::PBFriend& f : *friendList)
        if (HasRole(f, roleId)) return &f;
    return nullptr;
}

const std::vector<pb::PBFriend>& FriendMgr::GetFriendsListEx(bool refresh) {
    if (!refresh) return displayFriendList;
    // Rebuilt from scratch, so an unset friendList gives an empty display list rather than old
    // entries.
    displayFriendList.clear();
    if (friendList) displayFriendList = *friendList;
    // Takes the player's own role out of the copy; friendList itself is left untouched.
    if (const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity()) {
        const int own = user->get_role_id();
        const auto it = std::find_if(displayFriendList.begin(), displayFriendList.end(),
                                     [&](const pb::PBFriend& f) { return f.role_info().role_id() == own; });
        if (it != displayFriendList.end()) displayFriendList.erase(it);
    }
    return displayFriendList;
}

bool FriendMgr::DeleteFriendFromList(int roleId) { return RemoveFirst(friendList, roleId); }
void FriendMgr::DeleteInviteFromList(int roleId) { RemoveFirst(inviterList, roleId); }
void FriendMgr::DeleteElementFromBlackList(int roleId) { RemoveFirst(blackList, roleId); }

int CCompareFriend::Compare(const TeamTipsItemInfo& a, const TeamTipsItemInfo& b) {
    // Only memberState 1 counts as online; all other values rank together as offline. With equal
    // state and relationship, level 60 goes before level 50 whatever the combat power.
    const bool aOnline = a.memberState == 1, bOnline = b.memberState == 1;
    if (aOnline != bOnline) return aOnline ? -1 : 1;
    if (a.relationship != b.relationship) return a.relationship > b.relationship ? -1 : 1;
    if (a.level != b.level) return a.level > b.level ? -1 : 1;
    if (a.combatPower != b.combatPower) return a.combatPower > b.combatPower ? -1 : 1;
    return 0;
}

}  // namespace zt
