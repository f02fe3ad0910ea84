#include "ui/widgets/UIExFrameASprite.h"

#include "platform/engine/ScriptRegistry.h"

#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIAtlas.h"

namespace zt {

ZT_SCRIPT(UIExFrameASprite, UISprite) {
    t.Field("mIntervalFrame", &UIExFrameASprite::mIntervalFrame);
    t.Field("mIntervalType", &UIExFrameASprite::mIntervalType);
    t.Field("mLoop", &UIExFrameASprite::mLoop);
    t.Field("mIntervalSec", &UIExFrameASprite::mIntervalSec);
}


UIExFrameASprite::ReduceAtlasCountDelegate UIExFrameASprite::onReduceAtlasCount;

namespace {
[[maybe_unused]] const bool hooked = [] {
    engine::StaticState::AddResetHook([] { UIExFrameASprite::onReduceAtlasCount = nullptr; });
    return true;
}();
}  // namespace

void UIExFrameASprite::Show(const FASprite& frame) {
    set_atlas(frame.atlas);
    set_spriteName(frame.spriteName);
}

void UIExFrameASprite::Init() {
    if (!mFrames.empty()) Show(mFrames.front());
}

void UIExFrameASprite::SetIntervalSec(float seconds) {
    mIntervalType = BySecond;
    mIntervalSec = seconds;
    mIntervalFrame = 0;
}

void UIExFrameASprite::SetIntervalFrame(int updates) {
    mIntervalType = ByFrame;
    mIntervalFrame = updates;
    mIntervalSec = 0.0f;
}

void UIExFrameASprite::PlayNextFrame(int count) {
    if (++mFrameIndex >= count) {
        mFrameIndex = 0;
        if (!mLoop) mStopped = true;
    }
    if (mFrameIndex < static_cast<int>(mFrames.size())) Show(mFrames[mFrameIndex]);
}

void UIExFrameASprite::Clear() {
    if (onReduceAtlasCount && !mFrames.empty() && mFrames.front().atlas)
        onReduceAtlasCount(this, mFrames.front().atlas->name());
    mFrames.clear();
}

void UIExFrameASprite::OnUpdate() {
    const int count = static_cast<int>(mFrames.size());
    if (count >= 2 && !mStopped) {
        if (mIntervalType == BySecond) {
            mElapsed += engine::Time::deltaTime();
            // The excess is dropped: a frame lasts at least the interval, in whole updates.
            if (mElapsed > mIntervalSec) {
                mElapsed = 0.0f;
                PlayNextFrame(count);
            }
        } else if (mIntervalType == ByFrame) {
            if (++mFrameCounter > mIntervalFrame) {
                mFrameCounter = 0;
                PlayNextFrame(count);
            }
        }
    }
    UISprite::Update();
}

void UIExFrameASprite::Start() {
    UISprite::Start();
    Init();
}

}  // namespace zt
