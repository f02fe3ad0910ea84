/*
 * Shows one row of the comment history from the list item's boxed data. OnInitItem keeps a copy of
 * the comment, and the two click handlers read that copy when tapped, so handlers bound once still
 * act on whichever comment the row shows now.
 */
#include "features/growth/starsign/UIConstellationCommentItem.h"

#include "core/TimeManager.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/UIHeadIcon.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

namespace {

// Wraps the result in a Ref; a child not found gives an empty one, which the callers test.
template <class T>
engine::Ref<T> Find(engine::GameObject* root, const char* path) {
    return engine::Ref<T>(ObjectCommon::GetChildComponent<T>(root, path));
}

void Show(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

void UIConstellationCommentItem::Awake() {
    engine::GameObject* root = gameObject();
    head_ = Find<UIHeadIcon>(root, HeadPath);
    name_ = Find<UILabel>(root, NamePath);
    time_ = Find<UILabel>(root, TimePath);
    content_ = Find<UILabel>(root, ContentPath);
    upvotes_ = Find<UILabel>(root, UpvotesPath);
    upvoted_ = Find<UISprite>(root, UpvotedPath);
    upvoteButton_ = Find<UIButton>(root, UpvoteButtonPath);
    if (upvoteButton_) upvoteButton_->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnClickUpvoteBtn(); }));
}

// Data of another type clears the copy, which disables both taps, but leaves the widgets as they
// were.
void UIConstellationCommentItem::OnInitItem() {
    const ConstellationCommentInfo* info = get_data().Get<ConstellationCommentInfo>();
    if (!info) {
        info_.reset();
        return;
    }
    info_ = *info;
    if (name_) name_->set_text(info->role.name());
    // The comment's time is server time and is converted before formatting.
    if (time_) time_->set_text(TimeManager::ConvertServerTime2ClientTime(info->commentTime).ToString(TimeFormat));
    if (content_) content_->set_text(info->content);
    if (head_) {
        head_->gameObject()->SetActive(true);
        head_->SetHeadIcon(info->role);
        // Set only while empty, since the row is filled again for other comments.
        if (!head_->onClick) head_->onClick = [this](std::int32_t) { OnHeadIconClick(); };
    }
    // Button and mark are opposites, so exactly one of them is switched on.
    Show(upvoteButton_.get(), info->canUpvote);
    Show(upvoted_.get(), !info->canUpvote);
    if (upvotes_) upvotes_->set_text(std::to_string(info->upvotes));
}

void UIConstellationCommentItem::OnHeadIconClick() {
    if (info_) Singleton<CommonInteractManager>::GetInstance()->ShowPanel(info_->role, InteractKind);
}

// The row changes nothing itself; a new count appears when it is filled again.
void UIConstellationCommentItem::OnClickUpvoteBtn() {
    if (info_ && info_->canUpvote) Singleton<ConstellationManager>::GetInstance()->OnClickUpvote(info_->commentId);
}

}  // namespace zt
