/*
 * Exercises the control that shows screen effects at its anchors. A request either starts at once
 * or waits in fxQueue until playingFx is empty, a static switch can drop it, and a number after a
 * colon in its spec adds a sound. An effect that ends goes back through its control, which may
 * start the next waiting one; without a control it destroys itself. The fixture steps time in
 * frames, so an effect ends on the first frame past its time and not exactly at it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "combat/effects/tests/EffectFixture.h"
#include "combat/ui/UIScreenFxControl.h"
#include "combat/ui/UIScreenFxInfo.h"
#include "core/ComponentPool.h"
#include "platform/engine/GameObject.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayer.h"
#include "testing/CompanionConfigBuilder.h"
#include "ui/widgets/UIParticleController.h"

namespace zt::effecttest {
namespace {

// A control with two anchors; interface effects "fx_win" (1 s) and
// "fx_lose" (2 s) load from effect bundles; sound 12 is configured.
class ScreenFxControlTest : public EffectFixture {
protected:
    // The effects are declared before Start, and the sound row is installed before the control is
    // made. The anchors go into the list in the order that Add's position counts them: 0 is
    // Centre, 1 is Top.
    void SetUp() override {
        EffectFixture::SetUp();
        Effect({.name = "fx_win", .duration = 1.0f});
        Effect({.name = "fx_lose", .duration = 2.0f});
        Start();
        testing::CompanionConfigBuilder()
            .Row("ConfAudio", 12, "ConfAudio",
                 testing::RowMessage().Int32(1, 12).String(11, "fanfare").Int32(13, 1).Int32(16, 3))
            .Install();
        engine::GameObject* go = engine::GameObject::Create("ScreenFx");
        for (const char* name : {"Centre", "Top"}) {
            engine::GameObject* anchor = engine::GameObject::Create(name);
            anchor->transform()->SetParent(go->transform(), false);
            anchor->transform()->SetLocalPosition(engine::Vector3(0, name[0] == 'T' ? 300.0f : 0.0f, 0));
            anchors.push_back(anchor->transform());
        }
        control = go->AddComponent<UIScreenFxControl>();
        control->anchors = {anchors[0], anchors[1]};
    }

    // Takes the position as a plain int, so that a test can pass one without an anchor, such as 7.
    void Add(const std::string& spec, int pos, bool queued, bool checkDisable) {
        control->AddUIScreenFxInfo(spec, static_cast<ScreenUIEffectPos>(pos), queued, checkDisable);
    }
    // The effect names on display, in list order.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        // A null entry or one without a particle reads "?", so it fails the comparison instead of
        // crashing the test.
        for (const auto& fx : control->playingFx) names.push_back(fx && fx->particle ? fx->particle->m_EffectName : "?");
        return names;
    }
    // Searches the live effect objects and not the control's list, so it also finds an effect that
    // Playing misses, such as one started while the control closes.
    static std::vector<std::string> Running() {
        std::vector<std::string> names;
        for (UIScreenFxInfo* fx : engine::FindObjectsOfType<UIScreenFxInfo>())
            names.push_back(fx->particle ? fx->particle->m_EffectName : "?");
        return names;
    }
    // A player counts when it has a nonzero sound id and isn't Free, which leaves idle players
    // out.
    static std::vector<int> SoundsPlaying() {
        std::vector<int> ids;
        for (SoundPlayer* p : SingleBase<SoundManager>::GetInstance()->playerList())
            if (p->AudioConfId() != 0 && p->state() != SoundPlayer::Free) ids.push_back(p->AudioConfId());
        return ids;
    }

    std::vector<engine::Transform*> anchors;
    UIScreenFxControl* control = nullptr;
};

TEST_F(ScreenFxControlTest, UnqueuedRequestsPlayTogetherAndQueuedOnesWaitForEveryPlayingEffect) {
    Add("fx_win", 0, false, false);
    Add("fx_lose", 1, false, false);
    ASSERT_EQ(Playing(), (std::vector<std::string>{"fx_win", "fx_lose"}));
    EXPECT_EQ(control->playingFx[0]->transform()->parent(), anchors[0]);
    EXPECT_EQ(control->playingFx[1]->transform()->parent(), anchors[1]);
    Add("fx_win", 0, true, false);
    // There is no anchor 7, yet the request is queued and later plays, as the third timeline entry
    // shows.
    Add("fx_lose", 7, true, false);
    // An empty spec is dropped: neither list grows.
    Add("", 0, false, false);
    EXPECT_EQ(control->fxQueue.size(), 2u);
    EXPECT_EQ(Playing().size(), 2u);

    // What plays, each time it changes, with the seconds since the start; each
    // effect ends at the first frame a tenth of a second past its duration.
    std::vector<std::pair<float, std::vector<std::string>>> timeline;
    const float start = engine::Time::time();
    std::vector<std::string> last = Playing();
    // 120 frames of 0.0625 s make 7.5 s, enough for the 5.375 s expected, and the limit ends the
    // loop if an effect never does.
    for (int i = 0; i < 120 && !last.empty(); ++i) {
        Frame(0.0625f);
        if (Playing() == last) continue;
        last = Playing();
        timeline.emplace_back(engine::Time::time() - start, last);
    }
    // fx_win is due at 1.1 s and ends at frame 18, 1.125 s; fx_lose is due at 2.1 s and ends at
    // frame 34, 2.125 s. The queued pair then follows: 2.125 + 1.125 = 3.25 and 3.25 + 2.125 =
    // 5.375. A waiting effect starts in the same frame the last one ends, so no empty list is
    // recorded between them.
    ASSERT_EQ(timeline.size(), 4u);
    EXPECT_EQ(timeline[0].second, std::vector<std::string>{"fx_lose"}) << "the queue still waits";
    EXPECT_NEAR(timeline[0].first, 1.125f, 0.02f);
    EXPECT_EQ(timeline[1].second, std::vector<std::string>{"fx_win"}) << "the first waiting one, when none plays";
    EXPECT_NEAR(timeline[1].first, 2.125f, 0.02f);
    EXPECT_EQ(timeline[2].second, std::vector<std::string>{"fx_lose"});
    EXPECT_NEAR(timeline[2].first, 3.25f, 0.02f);
    EXPECT_TRUE(timeline[3].second.empty());
    EXPECT_NEAR(timeline[3].first, 5.375f, 0.02f);
    EXPECT_TRUE(control->fxQueue.empty());
    EXPECT_TRUE(Running().empty()) << "every effect object is back in the pool";
}

TEST_F(ScreenFxControlTest, TheOffSwitchDropsOnlyRequestsThatAskToBeChecked) {
    // One fx_lose already plays when the request under test comes, so a queued request has
    // something to wait for. Playing 2 means it joined, waiting 1 means it was queued, and 1 with
    // 0 means it was dropped.
    struct Case {
        const char* what;
        bool off, queued, checkDisable;
        size_t playing, waiting;
    } cases[] = {
        {"on, checked, unqueued", false, false, true, 2, 0},
        {"on, checked, queued", false, true, true, 1, 1},
        {"off, unchecked, unqueued", true, false, false, 2, 0},
        {"off, unchecked, queued", true, true, false, 1, 1},
        {"off, checked, unqueued", true, false, true, 1, 0},
        {"off, checked, queued", true, true, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The switch is static and keeps the value of the case before, so it is put back first and
        // set again just for the request under test.
        UIScreenFxControl::set_disableScreenEffect(false);
        Add("fx_lose", 0, false, false);
        UIScreenFxControl::set_disableScreenEffect(c.off);
        Add("fx_win", 0, c.queued, c.checkDisable);
        EXPECT_EQ(control->playingFx.size(), c.playing);
        EXPECT_EQ(control->fxQueue.size(), c.waiting);
        // Giving fx_lose back can start a waiting fx_win outside the list, which is why time has
        // to run before the next case.
        control->OnClose();
        control->fxQueue.clear();
        Run(3.0f);  // whatever the close let through runs out
        ASSERT_TRUE(Running().empty());
    }
}

TEST_F(ScreenFxControlTest, TheTextAfterAColonIsASoundPlayedWithTheEffect) {
    // The sound is the text between the first colon and the next, and it must be a whole nonzero
    // number: "12:9" plays 12, while "12x" and "0" play nothing.
    struct Case {
        const char* spec;
        bool sound;
    } cases[] = {{"fx_win:12", true}, {"fx_win:0", false}, {"fx_win:12x", false}, {"fx_win:", false},
                 {"fx_win:12:9", true}, {"fx_win", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        Add(c.spec, 0, false, false);
        EXPECT_EQ(Playing(), std::vector<std::string>{"fx_win"}) << "the effect is the part before the colon";
        EXPECT_EQ(SoundsPlaying(), c.sound ? std::vector<int>{12} : std::vector<int>{});
        // A sound left playing would be counted in the next case.
        for (SoundPlayer* p : SingleBase<SoundManager>::GetInstance()->playerList()) p->stop();
        control->OnClose();
        Frame();
    }
}

TEST_F(ScreenFxControlTest, ClosingReturnsThePlayingEffectsAndLetsOnlyTheFirstWaitingOneRunOutOnItsOwn) {
    Add("fx_lose", 0, false, false);
    Add("fx_lose", 1, false, false);
    Add("fx_win", 0, true, false);
    Add("fx_lose", 0, true, false);
    Frame();
    // Both fx_lose go back to the pool. After the second return nothing plays, so the first
    // waiting request, fx_win, starts; the fx_lose behind it is dropped with the queue.
    control->OnClose();
    EXPECT_TRUE(control->playingFx.empty());
    EXPECT_TRUE(control->fxQueue.empty());
    EXPECT_EQ(Running(), std::vector<std::string>{"fx_win"}) << "started by the last return, outside the list";

    // 1.25 s covers the 1.1 s of fx_win, but not the 2.1 s of an fx_lose that had wrongly
    // followed.
    Run(1.25f);
    EXPECT_TRUE(Running().empty()) << "back in the pool by itself";
    EXPECT_TRUE(control->playingFx.empty()) << "and nothing after it";

    control->OnRemove();
    EXPECT_EQ(SingleBase<ComponentPool>::GetInstance()->Find(engine::TypeOf<UIScreenFxInfo>()), nullptr)
        << "the effect pool is emptied";
}

TEST_F(ScreenFxControlTest, AnEffectWithoutAControlDestroysItselfWhenItsTimeIsUp) {
    // The Ref turns false once its object is destroyed, so the end can be watched without keeping
    // a raw pointer to it.
    engine::Ref<UIScreenFxInfo> fx = engine::GameObject::Create("Loose")->AddComponent<UIScreenFxInfo>();
    fx->Play("fx_win");
    // At 1.0 s the effect is still due another tenth of a second; by 1.25 s it must be gone.
    Run(1.0f);
    ASSERT_TRUE(fx);
    Run(0.25f);
    EXPECT_FALSE(fx) << "no control to return to";
}

}  // namespace
}  // namespace zt::effecttest
