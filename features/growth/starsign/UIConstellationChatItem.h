#pragma once

#include <cstdint>
#include <optional>

#include "features/growth/starsign/ConstellationManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"

namespace zt {

class TweenAlpha;
class TweenPosition;
class TweenScale;
class UILabel;
class UIParticleController;
class UIRenderTextureAtlasIcon;
class UISprite;

// One floating comment bubble of the lucky page: the commenter's head and
// the text in a bubble sized to it, drifting and fading out once; the page
// reuses a bubble once it has hidden itself. A tap upvotes the comment.
class UIConstellationChatItem : public engine::MonoBehaviour {
public:
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* LabelPath = "Label";
    static constexpr const char* BubblePath = "Bubble";
    static constexpr const char* UpvoteEffectPath = "UpvoteEffect";
    // The bubble's margin around the printed text.
    static constexpr int ExtraWidth = 45, ExtraHeight = 25;

    void Awake() override;
    void OnInitItem(const ConstellationCommentInfo* info);
    void OnClickLikes();
    void ShowUpvoteEffect(std::int32_t commentId);
    void Finished();

    const std::optional<ConstellationCommentInfo>& info() const { return info_; }

private:
    engine::Ref<UIRenderTextureAtlasIcon> head_;
    engine::Vector3 headStart_{};
    engine::Ref<UILabel> label_;
    engine::Ref<UISprite> bubble_;
    int bubbleStartWidth_ = 0;
    engine::Ref<TweenPosition> move_;
    engine::Ref<TweenScale> scale_;
    engine::Ref<TweenAlpha> headFade_;
    engine::Ref<TweenAlpha> bubbleFade_;
    engine::Ref<UIParticleController> upvoteEffect_;
    std::optional<ConstellationCommentInfo> info_;
};

}  // namespace zt
