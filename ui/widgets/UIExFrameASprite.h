#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Delegate.h"
#include "platform/widgets/UISprite.h"

namespace zt {

class UIAtlas;

// One frame of a frame animation.
struct FASprite {
    std::shared_ptr<UIAtlas> atlas;
    std::string spriteName;
};

// A sprite that flips through atlas sprites at a fixed interval of seconds
// or of updates (the rich text's animated emoticons). Stopped until Play.
class UIExFrameASprite : public UISprite {
public:
    enum IntervalType { ByFrame = 1, BySecond = 2 };
    // Lets whoever counts atlas uses give one back when an animation is cleared.
    using ReduceAtlasCountDelegate = runtime::Delegate<void(UIExFrameASprite*, const std::string&)>;
    static ReduceAtlasCountDelegate onReduceAtlasCount;

    std::vector<FASprite> mFrames;
    int mIntervalFrame = 0;
    int mIntervalType = BySecond;
    bool mLoop = true;
    int mFrameIndex = 0;
    int mFrameCounter = 0;
    float mElapsed = 0.0f;
    float mIntervalSec = 0.0333f;
    bool mStopped = true;

    // Shows frame 0.
    void Init();
    void Play() { mStopped = false; }
    void Stop() { mStopped = true; }
    void SetIntervalSec(float seconds);
    void SetIntervalFrame(int updates);
    void PlayNextFrame(int count);
    // Empties the frames; the sprite keeps showing what it showed.
    void Clear();
    void OnUpdate();

    void Start() override;
    void Update() override { OnUpdate(); }

private:
    void Show(const FASprite& frame);
};

}  // namespace zt
