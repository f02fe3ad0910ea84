/*
 * Declares the store for the player's social lists and the orders used to sort friends. The lists
 * come in two stages: an unset optional means the server has not sent it yet, while an empty
 * vector means it has nothing in it. The count and index queries hide that difference by returning
 * 0 or null in both cases. Friends exist twice, as the received list and as a display copy without
 * the player's own role, and each has its own index access.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "features/team/TeamTipsItemInfo.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/records/chat_social.pb.h"
#include "protocol/records/settings_social.pb.h"

namespace zt {

class ConfFriend;

// The player's social graph as the server last reported it: friends, the
// black list, invitations, search results and recommendations. Requests go
// out through FriendMgrHandler; answers come back through it.
class FriendMgr : public Singleton<FriendMgr> {
public:
    static constexpr const char* ConfigName = "ConfFriend";
    // Event ids passed to Raise. The invitation notice uses three of them together: 30, 35 and 54.
    static constexpr int InviteRedPointEvent = 30, ListChangedEvent = 33, InviterListEvent = 35,
                         RecommendEvent = 52, SearchEvent = 53, HudRedPointEvent = 54;
    // Message codes for Prompt, each shown after the server has confirmed the action, not when the
    // request is sent.
    static constexpr int InviteSentCode = 50200, InviteAcceptedCode = 50001, BlackRemovedCode = 50002;

    void OnInit() override;

    // --- requests ----------------------------------------------------------------
    void SearchFriend(const std::string& name);
    void AddFriend(int roleId);
    void AddFriend(const std::string& name);
    void HandleFriendRequest(int roleId, bool accept);
    void HandleClearFriendRequest();
    void DeleteFriend(int roleId);
    void AddToBlackList(int roleId);
    void DeleteFromBlackList(int roleId);
    void SendGetRecommendList();
    void InitData();

    // --- answers and notices -----------------------------------------------------
    void OnPlayerSearchResponse(const pb::PBMsgS2CPlayerSearchResponse* response);
    void OnFriendInviteResponse(const pb::PBMsgS2CFriendInviteResponse* response);
    void OnFriendInviteByNameResponse(const pb::PBMsgS2CFriendInviteByNameResponse* response);
    void OnFriendInviteOptionResponse(const pb::PBMsgS2CFriendInviteOptionResponse* response);
    void OnFriendDeleteResponse(const pb::PBMsgS2CFriendDeleteResponse* response);
    void OnFriendInviteNotice(const pb::PBMsgS2CFriendInviteNotice* notice);
    void OnFriendAddNotice(const pb::PBMsgS2CFriendAddNotice* notice);
    void OnFriendDeleteNotice(const pb::PBMsgS2CFriendDeleteNotice* notice);
    void OnFriendBlackAddResponse(const pb::PBMsgS2CFriendBlackAddResponse* response);
    void OnFriendBlackDeleteResponse(const pb::PBMsgS2CFriendBlackDeleteResponse* response);
    void OnFriendListResponse(const pb::PBMsgS2CFriendListResponse* response);
    void OnFriendRecommendResponse(const pb::PBMsgS2CFriendRecommendResponse* response);
    void OnFriendInviteClearResponse(const pb::PBMsgS2CFriendInviteClearResponse* response);
    // online is stored as given; the message handler passes 1 for online and 0 for offline.
    void OnChangeFriendOnLineState(int roleId, int online);

    // --- queries -------------------------------------------------------------------
    bool IsInFriend(int roleId) const { return GetFriendInfoByRoleId(roleId) != nullptr; }
    bool IsInBlack(int roleId) const;
    // 1 friend (also when blacklisted), 2 blacklisted, 0 neither.
    int GetRelationshipType(int roleId) const;
    const pb::PBFriend* GetFriendInfoByRoleId(int roleId) const;
    int GetFriendsCount() const { return Count(friendList); }
    // With refresh true, rebuilds the display copy from friendList; with false, returns the copy
    // as last built. The reference is to the member itself, so a later refresh changes what the
    // caller sees.
    const std::vector<pb::PBFriend>& GetFriendsListEx(bool refresh);
    // Indexes the display copy, so call GetFriendsListEx(true) first. The same index in
    // GetFriendInfoByIndex can mean another friend, since only the copy drops the player's own
    // role.
    const pb::PBFriend* GetFriendInfoByIndexEx(int i) const { return At(displayFriendList, i); }
    const pb::PBFriend* GetFriendInfoByIndex(int i) const { return friendList ? At(*friendList, i) : nullptr; }
    int GetBlackListCount() const { return Count(blackList); }
    const pb::PBBlack* GetBlackInfoByIndex(int i) const { return blackList ? At(*blackList, i) : nullptr; }
    // Counts open invitations; "Quest" in these names refers to inviterList.
    int GetQuestCount() const { return Count(inviterList); }
    const pb::PBInviter* GetQuestInfoByIndex(int i) const { return inviterList ? At(*inviterList, i) : nullptr; }
    int GetRoleInfoListCount() const { return Count(searchList); }
    const pb::PBPlayerMainData* GetRoleInfoByIndex(int i) const { return searchList ? At(*searchList, i) : nullptr; }
    int GetRecommendListCount() const { return Count(recommendList); }
    const pb::PBPlayerMainData* GetRecommedInfoByIndex(int i) const {
        return recommendList ? At(*recommendList, i) : nullptr;
    }
    bool ShowFriendIndicator() const { return HasNewFriendQuest; }
    bool IsFriendModuleOpend() const { return true; }
    bool get_HasNewFriendQuest() const { return HasNewFriendQuest; }
    // Use this rather than writing the field: only the setter runs the callback.
    void set_HasNewFriendQuest(bool value);
    // Holds a single callback; a second call replaces the first, and an empty function turns it
    // off. It is not run at registration.
    void SetNewFriendInviteNotify(std::function<void()> callback) { newInviteNotify = std::move(callback); }
    // The friend order: online first, then intimacy, then the latest leave
    // time; -1, 0 or 1.
    static int CompareFunc(const pb::PBFriend* a, const pb::PBFriend* b);

    // Returns whether a friend was removed, which lets callers raise an event only for a real
    // change. Raises nothing itself.
    bool DeleteFriendFromList(int roleId);
    void DeleteInviteFromList(int roleId);
    void DeleteElementFromBlackList(int roleId);

    // Holds its own copy of a friend, so it stays valid when friendList is sorted or shrinks, but
    // does not follow later updates.
    std::optional<pb::PBFriend> selectedFriend;
    // Unset until the first list answer; single additions before that are dropped, as the full
    // list brings the complete state.
    std::optional<std::vector<pb::PBFriend>> friendList;
    // Looked up once in OnInit; null before that.
    const ConfFriend* friendConf = nullptr;
    std::optional<std::vector<pb::PBBlack>> blackList;
    // Set by the list answer or by the first invitation notice, whichever comes first.
    std::optional<std::vector<pb::PBInviter>> inviterList;
    std::optional<std::vector<pb::PBPlayerMainData>> searchList;
    std::optional<std::vector<pb::PBPlayerMainData>> recommendList;
    // Never unset, only empty; changes solely when GetFriendsListEx is asked to refresh.
    std::vector<pb::PBFriend> displayFriendList;
    int roleListMode = 0;
    bool HasNewFriendQuest = false;
    std::function<void()> newInviteNotify;

private:
    template <class T>
    static int Count(const std::optional<std::vector<T>>& list) {
        return list ? static_cast<int>(list->size()) : 0;
    }
    // Gives null for a negative index or one past the end: with 3 entries, 0 to 2 are valid. The
    // sign is tested before the cast, as -1 would turn into a huge size_t.
    template <class T>
    static const T* At(const std::vector<T>& list, int i) {
        return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
    }
    void Raise(int eventId) const;
};

// The order of the friends the team feature offers to invite: online first,
// then intimacy, level and combat power, each greater first.
class CCompareFriend {
public:
    static int Compare(const TeamTipsItemInfo& a, const TeamTipsItemInfo& b);
    // Makes the class usable as a "less than" for standard sorts: equal items give false both
    // ways, as a strict weak ordering demands.
    bool operator()(const TeamTipsItemInfo& a, const TeamTipsItemInfo& b) const { return Compare(a, b) < 0; }
};

}  // namespace zt
