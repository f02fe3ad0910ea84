#pragma once

#include <optional>

#include "features/growth/starsign/ConstellationManager.h"
#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class UIButton;
class UIHeadIcon;
class UILabel;
class UISprite;

// One row of the lucky page's comment history: the commenter's head and
// name, the time, the text and the upvotes, with the upvote button while the
// player may still upvote it.
class UIConstellationCommentItem : public UIListItem {
public:
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* TimePath = "Time";
    static constexpr const char* ContentPath = "Content";
    static constexpr const char* UpvotesPath = "Upvotes";
    static constexpr const char* UpvotedPath = "Upvoted";
    static constexpr const char* UpvoteButtonPath = "UpvoteButton";
    static constexpr const char* TimeFormat = "yyyy-MM-dd HH:mm";
    // The interaction menu's kind for a commenter.
    static constexpr int InteractKind = 4;

    void Awake() override;
    void OnInitItem() override;
    void OnHeadIconClick();
    void OnClickUpvoteBtn();

    const std::optional<ConstellationCommentInfo>& info() const { return info_; }

private:
    engine::Ref<UIHeadIcon> head_;
    engine::Ref<UILabel> name_;
    engine::Ref<UILabel> time_;
    engine::Ref<UILabel> content_;
    engine::Ref<UILabel> upvotes_;
    engine::Ref<UISprite> upvoted_;
    engine::Ref<UIButton> upvoteButton_;
    std::optional<ConstellationCommentInfo> info_;
};

}  // namespace zt
