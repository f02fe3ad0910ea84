/*
 * Shows an image piece by asking the application's getter to fill the sprite's frame list.
 * OnRichNodeChange makes the first request with a completion callback; when that fires,
 * ImageLoadComplete asks again and initialises the sprite. The getter is shared by the whole class
 * and dropped on a static-state reset.
 */
#include "richtext/exui/ExUIRSImage.h"

#include "platform/engine/StaticState.h"
#include "richtext/exui/ExUIRichCommon.h"
#include "richtext/exui/ExUIRichTextNode.h"

namespace zt {

ExUIRSImage::Delegate_GetSprite& ExUIRSImage::spriteGetter() {
    static Delegate_GetSprite getter = [] {
        engine::StaticState::AddResetHook([] { spriteGetter() = nullptr; });
        return Delegate_GetSprite();
    }();
    return getter;
}

void ExUIRSImage::OnExUIRSDestroy() {
    ExUIRSBase::OnExUIRSDestroy();
    sprite = nullptr;
}

void ExUIRSImage::Clear() {
    ExUIRSBase::Clear();
    if (sprite) sprite->Clear();
}

void ExUIRSImage::SetAlpha(float a) {
    if (sprite) sprite->set_alpha(a);
}

void ExUIRSImage::UpdateDepth() {
    if (sprite) sprite->set_depth(sprite->depth() + 1);
}

void ExUIRSImage::SetImageClipCircle(bool on) {
    if (!sprite) return;
    if (on)
        sprite->postFillHandler = &ExUIRichCommon::ChangeSimpleSpriteToCircle;
    else
        sprite->postFillHandler = nullptr;
}

void ExUIRSImage::OnRichNodeChange() {
    if (!sprite) return;
    sprite->SetIntervalFrame(richNode_ ? richNode_->frameInterval : 0);
    if (!spriteGetter() || !richNode_) return;
    engine::Ref<ExUIRSImage> self(this);
    // The callback may fire late, so it holds a reference it can check instead of the bare this
    // pointer.
    spriteGetter()(richNode_->imageName, sprite->mFrames, sprite, [self] {
        if (ExUIRSImage* image = self.get()) image->ImageLoadComplete();
    });
    // Nothing shows until the atlas is ready.
    if (sprite->mFrames.empty()) sprite->set_atlas(nullptr);
}

void ExUIRSImage::ImageLoadComplete() {
    // The current node's name is used, so a span reused meanwhile asks for its new image. The
    // empty callback stops a further round.
    if (sprite && spriteGetter() && richNode_) spriteGetter()(richNode_->imageName, sprite->mFrames, sprite, nullptr);
    if (sprite) sprite->Init();
}

}  // namespace zt
