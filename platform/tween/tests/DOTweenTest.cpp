/*
 * Checks tweens by running the clock for a stretch and comparing the animated value, the
 * completion count and the active state with numbers worked out by hand. Value supplies the
 * animated float and counts completions, and the fixture's Run moves time on. The last test needs
 * no clock and calls the easing curves directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/DOTween.h"
#include "testing/FrameStepper.h"

namespace {

using zt::DOTween;
using zt::Ease;

struct Value {
    float v = 0.0f;
    int completed = 0;
    // The three lambdas hold this, so a Value must stay where it is for as long as its tween can
    // still run.
    zt::TweenerPtr Tween(float end, float seconds) {
        return DOTween::To([this] { return v; }, [this](float x) { v = x; }, end, seconds)->OnComplete([this] {
            ++completed;
        });
    }
};

class DOTweenTest : public ::testing::Test {
protected:
    void Run(float seconds) { frames.Run(seconds, 0.1f); }
    zt::testing::FrameStepper frames;
};

TEST_F(DOTweenTest, RunsToItsEndAndCompletesOnce) {
    Value value;
    value.v = 2.0f;
    // The run goes from 2 to 12, so half a second of linear easing gives 2 + 10 * 0.5 = 7. The
    // second Run passes the end at 1.0 s, and the exact comparison shows that the value stops on
    // 12.
    auto tween = value.Tween(12.0f, 1.0f)->SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(value.v, 7.0f, 1e-4f);  // from where it stood when it started
    EXPECT_TRUE(tween->IsActive());
    Run(0.6f);
    EXPECT_EQ(value.v, 12.0f);
    EXPECT_EQ(value.completed, 1);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(DOTweenTest, ClockAndEase) {
    struct Case {
        const char* what;
        // Kept as a number to test the numbering itself, which 0 and 1 rely on.
        int ease;
        float timeScale;
        bool unscaled;
        float after;  // seconds of clock
        float expected;
    };
    // Each tween goes from 0 to 10 in one second, so expected is ten times the eased progress:
    // OutQuad at 0.5 is 0.75, giving 7.5, and one second at time scale 0.5 is half the way, giving
    // 5.
    const std::vector<Case> cases = {
        {"the kit's default eases out", 0, 1.0f, false, 0.5f, 7.5f},
        {"easing 1 is linear", 1, 1.0f, false, 0.5f, 5.0f},
        {"in quad", static_cast<int>(Ease::InQuad), 1.0f, false, 0.5f, 2.5f},
        {"on scaled time", 1, 0.5f, false, 1.0f, 5.0f},
        {"unscaled when asked", 1, 0.5f, true, 0.5f, 5.0f},
        {"paused game time holds it", 1, 0.0f, false, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Most cases stop half way, leaving a tween whose Value has gone out of scope. It must be
        // killed before time moves again.
        DOTween::KillAll();
        engine::Time::SetTimeScale(c.timeScale);
        Value value;
        value.Tween(10.0f, 1.0f)->SetEase(c.ease)->SetUpdate(c.unscaled);
        Run(c.after);
        EXPECT_NEAR(value.v, c.expected, 1e-4f);
    }
}

TEST_F(DOTweenTest, KillWithAndWithoutCompleting) {
    Value a, b;
    auto first = a.Tween(10.0f, 1.0f);
    auto second = b.Tween(10.0f, 1.0f)->SetDelay(0.5f);
    Run(0.3f);
    EXPECT_EQ(b.v, 0.0f);  // still waiting
    first->Kill();
    // Completing works even during the delay: the value jumps to its end and the callback runs,
    // whereas a plain Kill leaves a.v part-way and silent.
    second->Kill(true);
    EXPECT_LT(a.v, 10.0f);
    EXPECT_EQ(a.completed, 0);
    EXPECT_EQ(b.v, 10.0f);
    EXPECT_EQ(b.completed, 1);
    second->Kill(true);  // once only
    EXPECT_EQ(b.completed, 1);
}

TEST_F(DOTweenTest, ScaleOfATransformEndsWithItsTarget) {
    auto* go = engine::GameObject::Create("tip");
    go->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
    int done = 0;
    zt::DOScale(go->transform(), 1.0f, 0.3f)->OnComplete([&] { ++done; });
    Run(0.4f);
    EXPECT_TRUE(go->transform()->localScale() == engine::Vector3(1, 1, 1));
    EXPECT_EQ(done, 1);

    zt::DOScale(go->transform(), 0.0f, 0.3f)->OnComplete([&] { ++done; });
    // The first tween has finished, so just the second is counted, and killing it leaves done at
    // 1.
    EXPECT_EQ(zt::DOKill(go->transform()), 1);
    auto last = zt::DOScale(go->transform(), 0.0f, 0.3f)->OnComplete([&] { ++done; });
    engine::Object::Destroy(go);
    Run(0.4f);
    EXPECT_FALSE(last->IsActive());
    EXPECT_EQ(done, 1);
}

TEST(EaseTest, EndsAndShapes) {
    // Relies on the enumerators being consecutive and InOutBounce being the last; one added after
    // it needs a new bound.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(zt::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(zt::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f) << e;
        // 0.999 gets past the end checks in Evaluate and so tests the formulas. InCirc is steep
        // there and gives about 0.955, which is why the tolerance is wide.
        EXPECT_NEAR(zt::Evaluate(static_cast<Ease>(e), 0.999f), 1.0f, 0.05f) << e;
    }
    EXPECT_NEAR(zt::Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(zt::Evaluate(Ease::OutBack, 0.5f), 1.0877f, 1e-3f);  // overshoots
    EXPECT_NEAR(zt::Evaluate(Ease::OutBounce, 0.5f), 0.765625f, 1e-5f);
    EXPECT_NEAR(zt::Evaluate(Ease::InCubic, 0.5f), 0.125f, 1e-6f);
    EXPECT_NEAR(zt::Evaluate(Ease::InOutExpo, 0.5f), 0.5f, 1e-5f);
}

}  // namespace
