#pragma once

#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "protocol/records/player.pb.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class UILabel;
class UIRenderTextureAtlasIcon;
class UISprite;

// One player of the chat window's member list (private partners or
// friends, as the chat manager shows them); a tap opens the private chat.
class UIChatMemberItem : public UIListItem {
public:
    static constexpr const char* BackgroundPath = "Bg";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* OccupationPath = "Occupation";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* NotFriendPath = "NotFriend";
    static constexpr const char* OfflinePath = "Offline";
    static constexpr const char* BadgePath = "Badge";
    static constexpr const char* BadgeLabelPath = "Badge/Count";
    static constexpr const char* ClickPath = "Click";
    // What a badge shows from 100 unread on.
    static constexpr const char* ManyUnreadText = "99+";

    // A badge count as the chat shows it.
    static std::string BadgeText(int count);

    void Awake() override;
    void OnInitItem() override;
    void OnMemberClick(engine::GameObject*);
    const std::optional<pb::PBPlayerMainData>& get_role() const { return role; }

private:
    std::optional<pb::PBPlayerMainData> role;
    engine::Ref<UISprite> background;
    engine::Ref<UILabel> levelLabel, nameLabel, newBadgeLabel;
    engine::Ref<UIRenderTextureAtlasIcon> headIcon, occupationIcon;
    engine::Ref<engine::GameObject> notFriendMark, offlineMark, newBadge;
};

}  // namespace zt
