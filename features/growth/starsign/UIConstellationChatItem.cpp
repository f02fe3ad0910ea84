/*
 * Runs one comment bubble through its short life. Awake records the prefab's head position and
 * bubble width, OnInitItem copies a comment in, resizes the bubble and restarts the tweens, and
 * the end of the bubble's fade calls Finished, which hides the object. Taps take one of three
 * ways: a message if the comment can't be upvoted, a local count for robots, or a request through
 * the manager. The bubble works on its own copy of the comment, so a change meant to last must
 * also reach the manager's list.
 */
#include "features/growth/starsign/UIConstellationChatItem.h"

#include "features/social/PortraitManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

void UIConstellationChatItem::Awake() {
    engine::GameObject* root = gameObject();
    head_ = engine::Ref<UIRenderTextureAtlasIcon>(ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(root, HeadPath));
    if (head_) {
        // Taken before OnInitItem moves the head. Later offsets are measured from this point, so
        // reuse does not add one shift to the next.
        headStart_ = head_->gameObject()->transform()->localPosition();
        headFade_ = engine::Ref<TweenAlpha>(head_->gameObject()->GetComponent<TweenAlpha>());
    }
    label_ = engine::Ref<UILabel>(ObjectCommon::GetChildUILabel(root, LabelPath));
    bubble_ = engine::Ref<UISprite>(ObjectCommon::GetChildComponent<UISprite>(root, BubblePath));
    if (bubble_) {
        bubbleStartWidth_ = bubble_->width();
        bubbleFade_ = engine::Ref<TweenAlpha>(bubble_->gameObject()->GetComponent<TweenAlpha>());
        // Assigned, so running this again replaces the handler instead of adding one.
        ZtUIEventListener::Get(bubble_->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickLikes(); });
    }
    move_ = engine::Ref<TweenPosition>(root->GetComponent<TweenPosition>());
    scale_ = engine::Ref<TweenScale>(root->GetComponent<TweenScale>());
    upvoteEffect_ = engine::Ref<UIParticleController>(ObjectCommon::GetChildComponent<UIParticleController>(root, UpvoteEffectPath));
}

// Null clears the stored comment and hides head and text without starting a tween, so this call
// does not lead to Finished.
void UIConstellationChatItem::OnInitItem(const ConstellationCommentInfo* info) {
    if (upvoteEffect_) upvoteEffect_->Stop();
    if (info)
        info_ = *info;
    else
        info_.reset();
    if (!info) {
        if (head_) head_->gameObject()->SetActive(false);
        if (label_) label_->gameObject()->SetActive(false);
        return;
    }
    // Without a label the width stays at the start value and the head's shift below is 0.
    int width = bubbleStartWidth_;
    if (label_) {
        label_->gameObject()->SetActive(true);
        label_->set_text(info->content);
        // Measured after the text is set, or it would be the previous comment's size. A print of
        // 155 by 24 gives a bubble 200 wide and 49 high.
        const engine::Vector2 printed = label_->printedSize();
        width = static_cast<int>(printed.x) + ExtraWidth;
        if (bubble_) {
            bubble_->set_width(width);
            bubble_->set_height(static_cast<int>(printed.y) + ExtraHeight);
        }
    }
    if (head_) {
        // The head follows the bubble's left edge.
        head_->gameObject()->SetActive(true);
        // With a start width of 300, a bubble of 200 moves the head 100 to the right, and one of
        // 350 moves it 50 to the left.
        head_->gameObject()->transform()->SetLocalPosition(
            {headStart_.x + static_cast<float>(bubbleStartWidth_ - width), headStart_.y, headStart_.z});
        PortraitManager::SetIcon(head_.get(), info->role.role_face(), info->role.portrait_id(), false);
    }
    for (UITweener* tween : {static_cast<UITweener*>(move_.get()), static_cast<UITweener*>(scale_.get()),
                             static_cast<UITweener*>(headFade_.get())}) {
        if (!tween) continue;
        // A reused bubble's tweens rest at their end, so they are rewound before playing. A
        // missing tween is skipped.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    if (bubbleFade_) {
        // Only this fade reports its end, so its length decides when the bubble hides and can be
        // reused.
        bubbleFade_->SetOnFinished([this] { Finished(); });
        bubbleFade_->ResetToBeginning();
        bubbleFade_->PlayForward();
    }
}

// Puts the faded bubble back to full opacity before hiding the whole object. The stored comment
// stays until the next OnInitItem.
void UIConstellationChatItem::Finished() {
    if (head_) head_->SetGray(false);
    if (bubble_) {
        engine::Color colour = bubble_->color();
        colour.a = 1.0f;
        bubble_->set_color(colour);
    }
    gameObject()->SetActive(false);
}

void UIConstellationChatItem::OnClickLikes() {
    if (!info_) return;
    if (!info_->canUpvote) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(ConstellationManager::AlreadyUpvotedCode, runtime::BoxArray());
        return;
    }
    // The server never heard of a robot: counted here only.
    if (info_->isRobot) {
        // The copy changes first: 7 becomes 8 and canUpvote turns false, so a second tap ends in
        // the message above.
        ++info_->upvotes;
        info_->canUpvote = false;
        // The list keeps the count for the bubble that shows this comment next.
        for (ConstellationCommentInfo& c : Singleton<ConstellationManager>::GetInstance()->currentCommentInfoList)
            if (c.isRobot && c.content == info_->content && c.commentTime == info_->commentTime) {
                // Matched by text and time, not by id, and without stopping at the first hit, so
                // every equal robot entry gets the same count.
                c.upvotes = info_->upvotes;
                c.canUpvote = false;
            }
        ShowUpvoteEffect(info_->commentId);
        return;
    }
    // Nothing changes locally for a real comment; count and effect are left to the manager.
    Singleton<ConstellationManager>::GetInstance()->OnClickUpvote(info_->commentId);
}

// Ignores an id other than the one shown, so a caller can offer the same id to several bubbles.
void UIConstellationChatItem::ShowUpvoteEffect(std::int32_t commentId) {
    if (info_ && info_->commentId == commentId && upvoteEffect_) upvoteEffect_->Play();
}

}  // namespace zt
