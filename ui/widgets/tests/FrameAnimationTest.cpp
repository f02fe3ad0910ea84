/*
 * Steps frame animations, timed effect sequences and a content-sized background through simulated
 * time and compares what they show or record. The fixture supplies an atlas with three named
 * sprites and a stepper that advances the clock. Tests set a component's fields, start it, step,
 * and then read its state, so expected lists hold the state after an update and not the one before
 * the first. Effects carry no asset and just log their calls, which makes the order of starts and
 * stops readable as plain strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIAtlas.h"
#include "testing/FrameStepper.h"
#include "ui/widgets/UIDynamicBg.h"
#include "ui/widgets/UIEffectTemplete.h"
#include "ui/widgets/UIExFrameASprite.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {
namespace {

// No texture or material is set up, because the tests read sprite names and the atlas pointer and
// draw nothing.
std::shared_ptr<UIAtlas> FramesAtlas() {
    auto atlas = std::make_shared<UIAtlas>();
    atlas->SetName("Emoticons");
    for (const char* name : {"f0", "f1", "f2"}) {
        UISpriteData sprite;
        sprite.name = name;
        sprite.SetRect(0, 0, 16, 16);
        atlas->spriteList.push_back(sprite);
    }
    return atlas;
}

class FrameAnimationTest : public ::testing::Test {
protected:
    // Frame i is named "f" plus i and refers to the fixture's atlas, which holds f0 to f2, so a
    // count above 3 would name a sprite the atlas does not have.
    UIExFrameASprite* Animation(int frames) {
        auto* sprite = engine::GameObject::Create("Emoticon")->AddComponent<UIExFrameASprite>();
        for (int i = 0; i < frames; ++i) sprite->mFrames.push_back({atlas, "f" + std::to_string(i)});
        return sprite;
    }
    // The frame shown after each of `updates` updates.
    std::vector<std::string> Run(UIExFrameASprite* sprite, int updates) {
        std::vector<std::string> shown;
        for (int i = 0; i < updates; ++i) {
            frames.Step(Frame);
            shown.push_back(sprite->spriteName());
        }
        return shown;
    }

    // Exact in binary, so the counted time compares as written.
    static constexpr float Frame = 0.125f;
    std::shared_ptr<UIAtlas> atlas = FramesAtlas();
    testing::FrameStepper frames;
};

TEST_F(FrameAnimationTest, SecondsChangeTheFrameOnceMoreThanTheIntervalHasPassedWithoutCarryingTheExcess) {
    UIExFrameASprite* sprite = Animation(3);
    sprite->SetIntervalSec(0.3f);
    sprite->Play();
    // 0.375 s > 0.3 s at the third update; the 0.075 s over is dropped, so
    // the next change again takes three updates.
    EXPECT_EQ(Run(sprite, 9),
              (std::vector<std::string>{"f0", "f0", "f1", "f1", "f1", "f2", "f2", "f2", "f0"}));
    EXPECT_EQ(sprite->atlas(), atlas.get());
}

TEST_F(FrameAnimationTest, AOneShotEndsBackOnItsFirstFrameAndStops) {
    UIExFrameASprite* sprite = Animation(3);
    sprite->mLoop = false;
    sprite->SetIntervalFrame(0);
    sprite->Play();
    // With interval 0 each update changes the frame. Play leaves f0 showing, so the first recorded
    // name is already f1; the third update wraps to f0 and ends the run there.
    EXPECT_EQ(Run(sprite, 5), (std::vector<std::string>{"f1", "f2", "f0", "f0", "f0"}));
    EXPECT_TRUE(sprite->mStopped);
}

TEST_F(FrameAnimationTest, UpdateCountsSingleFramesAndStoppedAnimationsHoldTheirFrame) {
    // The interval is the number of updates skipped between changes. With interval 1 the first
    // update is skipped and the second changes f0 to f1, which gives f0, f1, f1, f2.
    struct Case {
        const char* name;
        int frames;
        int interval;
        bool play;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"every update", 2, 0, true, {"f1", "f0", "f1", "f0"}},
        {"every second update", 3, 1, true, {"f0", "f1", "f1", "f2"}},
        {"one frame never advances", 1, 0, true, {"f0", "f0", "f0", "f0"}},
        {"not played", 3, 0, false, {"f0", "f0", "f0", "f0"}},
    };
    for (const Case& c : cases) {
        UIExFrameASprite* sprite = Animation(c.frames);
        sprite->SetIntervalFrame(c.interval);
        // An interval in frames must leave the one in seconds at zero, or the two ways of timing
        // would compete.
        EXPECT_EQ(sprite->mIntervalSec, 0.0f);
        if (c.play) sprite->Play();
        EXPECT_EQ(Run(sprite, 4), c.shown) << c.name;
    }
}

TEST_F(FrameAnimationTest, ClearingKeepsTheShownSpriteAndReportsTheAtlasOnce) {
    UIExFrameASprite* sprite = Animation(3);
    sprite->SetIntervalFrame(0);
    sprite->Play();
    Run(sprite, 1);
    std::vector<std::string> reported;
    // The hook belongs to the class and not to one sprite, so the callback checks which sprite
    // reported.
    UIExFrameASprite::onReduceAtlasCount = [&](UIExFrameASprite* who, const std::string& name) {
        EXPECT_EQ(who, sprite);
        reported.push_back(name);
    };
    sprite->Clear();
    // The second call finds no frames left and must report nothing. The first reports a single
    // name although three frames shared the atlas.
    sprite->Clear();
    EXPECT_EQ(reported, (std::vector<std::string>{"Emoticons"}));
    EXPECT_TRUE(sprite->mFrames.empty());
    EXPECT_EQ(Run(sprite, 2), (std::vector<std::string>{"f1", "f1"}));
}

// Effects record what they were asked (no effect name: nothing loads).
UIParticleController* Effect(const char* name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go->AddComponent<UIParticleController>();
}

TEST_F(FrameAnimationTest, AnEffectSequenceStartsItsStepsApartThenTheFinalEffectThenStopsThemAll) {
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    engine::GameObject* root = engine::GameObject::Create("Sequence");
    root->transform()->SetLocalPosition(engine::Vector3(5, 5, 5));
    auto* sequence = root->AddComponent<UIEffectTemplete>();
    // Gives each step its own object under the root, with one effect below it, so calls can be
    // told apart by step.
    auto step = [&](const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(root->transform(), false);
        auto* sub = go->AddComponent<UIEffectSubTemplete>();
        sub->mEffect1 = Effect("Effect1", go->transform());
        return sub;
    };
    UIEffectSubTemplete* a = step("A");
    UIEffectSubTemplete* b = step("B");
    sequence->mSteps = {a, nullptr, b};
    sequence->mFinalEffect = Effect("Final", root->transform());
    sequence->mAnchor = anchor->transform();
    sequence->StartCoroutine(sequence->Init());
    // Checked before any frame is stepped: Init must move the root under the anchor and reset its
    // offset of (5, 5, 5) as soon as the coroutine starts.
    EXPECT_EQ(root->transform()->parent(), anchor->transform());
    EXPECT_EQ(root->transform()->localPosition(), engine::Vector3::zero());

    using Calls = std::vector<std::string>;
    // The seconds are added to those of earlier calls, while the call lists are cumulative. The
    // checks fall at 0.03, 0.07, 0.12, 0.58 and 0.63 s, so B starts between 0.03 and 0.07, the
    // final effect between 0.07 and 0.12, and the stops come after 0.58.
    auto at = [&](float seconds, const Calls& first, const Calls& second, const Calls& final) {
        frames.Run(seconds, 0.01f);
        EXPECT_EQ(a->mEffect1->calls, first) << "A by " << seconds;
        EXPECT_EQ(b->mEffect1->calls, second) << "B by " << seconds;
        EXPECT_EQ(sequence->mFinalEffect->calls, final) << "final by " << seconds;
    };
    at(0.03f, {"Play"}, {}, {});  // the missing step adds no wait
    at(0.04f, {"Play"}, {"Play"}, {});
    at(0.05f, {"Play"}, {"Play"}, {"Play"});
    at(0.46f, {"Play"}, {"Play"}, {"Play"});
    at(0.05f, {"Play", "Stop"}, {"Play", "Stop"}, {"Play", "Stop"});
}

TEST_F(FrameAnimationTest, ASequenceWithoutStepsOnlyMovesUnderItsAnchor) {
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    auto* sequence = engine::GameObject::Create("Empty")->AddComponent<UIEffectTemplete>();
    sequence->mFinalEffect = Effect("Final", sequence->transform());
    sequence->mAnchor = anchor->transform();
    sequence->StartCoroutine(sequence->Init());
    // One second is longer than the 0.63 s the full sequence above needs, so a final effect that
    // was merely late would show up here.
    frames.Run(1.0f);
    EXPECT_EQ(sequence->transform()->parent(), anchor->transform());
    EXPECT_TRUE(sequence->mFinalEffect->calls.empty());
}

TEST_F(FrameAnimationTest, ADynamicBackgroundFollowsItsContentPlusTheMargins) {
    auto* background = engine::GameObject::Create("Bg")->AddComponent<UIWidget>();
    auto* content = engine::GameObject::Create("Text")->AddComponent<UIWidget>();
    content->SetDimensions(300, 120);
    auto* sizing = background->gameObject()->AddComponent<UIDynamicBg>();
    sizing->mBackground = background;
    sizing->mContent = content;
    frames.Step();
    // The margins add 50 in total to each dimension: 300 + 50 wide and 120 + 50 high.
    EXPECT_EQ(background->width(), 350);
    EXPECT_EQ(background->height(), 170);
    content->SetDimensions(200, 40);
    frames.Step();
    EXPECT_EQ(background->width(), 250);
    EXPECT_EQ(background->height(), 90);
    // A recorded content size leaves that side alone.
    sizing->mRecordedWidth = 200;
    // A width of 10 differs from the 250 that the content would give, so any resize of that side
    // would be noticed.
    background->set_width(10);
    frames.Step();
    EXPECT_EQ(background->width(), 10);
    EXPECT_EQ(background->height(), 90);
}

}  // namespace
}  // namespace zt
