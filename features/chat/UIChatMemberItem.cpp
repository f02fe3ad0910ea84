/*
 * Fills one row of the chat member list and opens a private chat when it is tapped. Awake binds
 * the child widgets and the tap handler once; OnInitItem then uses the row's index to pick a
 * player from the chat manager and draws level, portrait, name, friend state and unread badge. The
 * player is kept in role, which is what the tap hands back to the manager.
 */
#include "features/chat/UIChatMemberItem.h"

#include "core/Singleton.h"
#include "features/chat/NewChatManager.h"
#include "features/social/FriendMgr.h"
#include "features/social/PortraitManager.h"
#include "platform/widgets/UISprite.h"
#include "protocol/enums/entity.pb.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

std::string UIChatMemberItem::BadgeText(int count) { return count >= 100 ? ManyUnreadText : std::to_string(count); }

void UIChatMemberItem::Awake() {
    engine::GameObject* row = gameObject();
    background = ObjectCommon::GetChildUISprite(row, BackgroundPath);
    levelLabel = ObjectCommon::GetChildUILabel(row, LevelPath);
    headIcon = ObjectCommon::GetRenderTextureAtlasIcon(row, HeadPath);
    occupationIcon = ObjectCommon::GetRenderTextureAtlasIcon(row, OccupationPath);
    nameLabel = ObjectCommon::GetChildUILabel(row, NamePath);
    notFriendMark = ObjectCommon::GetChild(row, NotFriendPath);
    offlineMark = ObjectCommon::GetChild(row, OfflinePath);
    newBadge = ObjectCommon::GetChild(row, BadgePath);
    newBadgeLabel = ObjectCommon::GetChildUILabel(row, BadgeLabelPath);
    if (newBadge) newBadge->SetActive(false);
    if (engine::GameObject* click = ObjectCommon::GetChild(row, ClickPath))
        ZtUIEventListener::Get(click)->onClick = ZT_DELEGATE(this, &UIChatMemberItem::OnMemberClick);
}

void UIChatMemberItem::OnInitItem() {
    auto* chat = Singleton<NewChatManager>::GetInstance();
    const std::vector<pb::PBPlayerMainData>& roles = chat->GetChatRoleList();
    // An index outside the list returns before anything is touched, so the row keeps its previous
    // player and display.
    if (index < 0 || index >= static_cast<int>(roles.size())) return;
    // A copy, so a later tap does not depend on the manager's list still holding this entry.
    role = roles[static_cast<size_t>(index)];
    if (levelLabel) levelLabel->set_text(std::to_string(role->role_level()));
    const bool online = chat->GetChatRoleOnLineState(role->role_id());
    PortraitManager::SetIcon(headIcon.get(), role->role_face(), role->portrait_id(), !online);
    if (background) background->SetGray(!online);
    if (occupationIcon) occupationIcon->SetIcon(pb::PBOccupationType_Name(role->occupation()));
    if (nameLabel) nameLabel->set_text(role->name());
    // Hidden first because only a friend record can turn it on. For a player who is not a friend,
    // being offline shows only in the grey portrait and background.
    ObjectCommon::SetObjActive(offlineMark.get(), false);
    const pb::PBFriend* friendRecord = Singleton<FriendMgr>::GetInstance()->GetFriendInfoByRoleId(role->role_id());
    ObjectCommon::SetObjActive(notFriendMark.get(), friendRecord == nullptr);
    if (friendRecord) ObjectCommon::SetObjActive(offlineMark.get(), friendRecord->is_online() != 1);
    const int unread = chat->GetNewPirvateChatCount(role->role_id());
    ObjectCommon::SetObjActive(newBadge.get(), unread > 0);
    if (unread > 0 && newBadgeLabel) newBadgeLabel->set_text(BadgeText(unread));
}

void UIChatMemberItem::OnMemberClick(engine::GameObject*) {
    // Until a player has been loaded, a tap does nothing.
    if (role) Singleton<NewChatManager>::GetInstance()->ChatWithPrivateTarget(&*role);
}

}  // namespace zt
