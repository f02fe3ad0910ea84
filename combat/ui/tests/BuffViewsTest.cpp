/*
 * Checks the row of buff icons and the buff tips panel against buffs put on the player through
 * BuffExt. The fixture installs buff rows, time texts and prefabs, and its frame helper advances
 * the engine, the client time and the entities together. Tests add buffs, step frames where a
 * widget needs its Start or a timed refresh, and compare what the widgets show.
 */
#include <gtest/gtest.h>

#include "combat/fight/BuffExt.h"
#include "combat/ui/UIBuffIconManager.h"
#include "combat/ui/UIBuffTipsPanel.h"
#include "combat/ui/tests/SkillScreensFixture.h"
#include "core/ClientCommon.h"
#include "core/ClientTime.h"
#include "richtext/strings/StaticStringMgr.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt::skillscreens {
namespace {

using testing::SkillScreensPrefab;
constexpr int FirstBuff = 4001, Count = 12;

// Buff rows 4001 to 4012 shown in the interface ("b1" to "b12"); buffs are
// put on the player with identify ids 1, 2, ... in the order the tests add them.
class BuffViewsTest : public SkillScreensTest {
protected:
    void Tables(testing::CombatConfigBuilder& tables) override {
        for (int i = 0; i < Count; ++i) {
            const std::string n = std::to_string(i + 1);
            // The row id, icon and texts share one number, so index 0 becomes row 4001 with "b1",
            // and an icon name alone tells which buff is shown.
            tables.Buff({.id = FirstBuff + i, .uiShow = 1, .icon = "b" + n, .name = "Buff " + n, .des = "does " + n});
        }
        tables.Buff({.id = BuffExt::WorldLevelUpBuff, .uiShow = 1, .icon = "world", .name = "World",
                     .des = "experience +{0}%"});
    }
    void SetUp() override {
        SkillScreensTest::SetUp();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        // The seconds are padded to two digits, so 65 seconds read "1:05".
        texts->AddStaticString(ClientCommon::LeftTimeType, ClientCommon::KeyMinuteSecond, "{0}:{1:00}");
        texts->AddStaticString(ClientCommon::LeftTimeType, ClientCommon::KeySecond, "{0}s");
        // The prefabs are installed before the manager starts, and a frame passes before the atlas
        // is put in.
        SkillScreensPrefab::Install(ui);
        ui.InitManager();
        Frame();
        InstallAtlas();
    }
    // Use this instead of stepping the frames directly when time matters: client time and entities
    // move only when told to, and the entities are updated with the engine time just reached.
    void Frame(float seconds = testing::FrameStepper::DefaultFrame) {
        frames.Step(seconds);
        Singleton<ClientTime>::GetInstance()->OnUpdateTime();
        Singleton<EntityManager>::GetInstance()->UpdateAllEntity(engine::Time::time(), seconds);
    }
    // A buff of row FirstBuff + n - 1 lasting `ms` (-1 permanent) of `allMs`.
    void Run(float seconds) {
        // Steps whole frames until the time is reached, so it can run over by up to one frame;
        // checks on elapsed time need some tolerance.
        for (float done = 0; done < seconds; done += testing::FrameStepper::DefaultFrame) Frame();
    }
    // The number serves as identify id and picks the row: Add(3) puts row 4003 on entity 1 with
    // identify id 3.
    static void Add(int n, int ms = 60000, int allMs = 60000, int stack = 1) {
        BuffExt::AddBuff(1, n, FirstBuff + n - 1, ms, allMs, stack);
    }
    UIBuffIconManager* Row() {
        row = Instantiate<UIBuffIconManager>(&SkillScreensPrefab::BuffIconRow, "BuffIcons");
        Frame();
        return row;
    }
    // Lists the icon names in display order. Row() must have been called, as it sets the pointer
    // used here.
    std::vector<std::string> Icons() const {
        std::vector<std::string> out;
        for (const auto& icon : row->shownIcons) out.push_back(icon->icon->iconPath());
        return out;
    }
    UIBuffTipsPanel* OpenTips(runtime::BoxArray args = {}) {
        auto* manager = SingleBase<ZtUIManager>::GetInstance();
        manager->ShowPanel(UIBuffTipsPanel::PanelName, true, {}, args);
        // Opening takes some frames. Waiting for the started panel as well as the visible one
        // keeps tests from reading rows before its Start has run.
        EXPECT_TRUE(frames.StepUntil([&] {
            auto* panel = dynamic_cast<UIBuffTipsPanel*>(manager->GetPanel(UIBuffTipsPanel::PanelName));
            return manager->IsPanelVisible(UIBuffTipsPanel::PanelName) && panel && panel->isStarted();
        }));
        return dynamic_cast<UIBuffTipsPanel*>(manager->GetPanel(UIBuffTipsPanel::PanelName));
    }
    static bool TipsShown() { return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(UIBuffTipsPanel::PanelName); }

    testing::UiPanelFixture ui;
    UIBuffIconManager* row = nullptr;
};

// Both ends are included: Names(3, 10) gives the eight names "b3" to "b10".
std::vector<std::string> Names(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back("b" + std::to_string(i));
    return out;
}

TEST_F(BuffViewsTest, TheRowShowsTheNewestEightOldestFirstOneTemplateWidthApart) {
    Row();
    Add(1);
    // A new icon wakes when shown and draws from its Start, a frame later.
    EXPECT_EQ(Icons(), std::vector<std::string>{""});
    Frame();
    EXPECT_EQ(Icons(), Names(1, 1));
    // Every later rebuild reuses the icons it has, drawn at once.
    for (int n = 2; n <= 10; ++n) Add(n);
    ASSERT_EQ(row->shownIcons.size(), 8u);
    EXPECT_EQ(Icons(), Names(3, 10));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(row->shownIcons[i]->transform()->localPosition().x,
                  -100.0f + static_cast<float>(i * SkillScreensPrefab::IconWidth));
    // Counted with all eight icons in place, so the eleventh buff has to reuse one of them.
    const int children = row->transform()->childCount();
    Add(11);
    EXPECT_EQ(Icons(), Names(4, 11));
    EXPECT_EQ(row->transform()->childCount(), children) << "no icon made once eight exist";
}

TEST_F(BuffViewsTest, StackCountFromTwoAndFillOnceASecond) {
    Row();
    Add(1, 10000, 10000, 1);
    Add(2, 10000, 10000, 2);
    Add(3, -1);
    Frame();
    ASSERT_EQ(row->shownIcons.size(), 3u);
    EXPECT_EQ(row->shownIcons[0]->countLabel->text(), "");
    EXPECT_EQ(row->shownIcons[1]->countLabel->text(), "2");
    // The mask shows the elapsed share. One second of a 10000 ms buff is 0.1, and the tolerance of
    // 0.02 allows 0.2 seconds for frames that run over.
    const float before = row->shownIcons[0]->cdMask->fillAmount();
    Run(0.5f);
    EXPECT_EQ(row->shownIcons[0]->cdMask->fillAmount(), before) << "refreshed before a second passed";
    Run(0.5f);
    EXPECT_NEAR(row->shownIcons[0]->cdMask->fillAmount(), 0.1f, 0.02f);
    // The kit keeps an empty fill as its hidden minimum.
    EXPECT_LE(row->shownIcons[2]->cdMask->fillAmount(), UIWidget::HiddenAlpha) << "a permanent buff";
}

TEST_F(BuffViewsTest, ADestroyedRowHearsNoMoreBuffChanges) {
    Row();
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    // Compared as a difference, since other objects may listen to the same event.
    const std::size_t listeners = events->ListenerCount(BuffExt::EventBuffsChanged);
    engine::Object::Destroy(row->gameObject());
    // The count is taken after a frame, which gives the destruction time to take effect.
    Frame();
    EXPECT_EQ(events->ListenerCount(BuffExt::EventBuffsChanged), listeners - 1);
    Add(1);  // would reach the freed row
}

TEST_F(BuffViewsTest, TipsShrinkAShortListAndScrollALongOne) {
    using P = SkillScreensPrefab;
    // A row grows by the height its description has beyond the single text line already included
    // in the template row.
    const int rowHeight = P::RowHeight + P::DescHeight - P::FontSize;
    struct Case {
        int buffs;
        bool scrolls;
    };
    // Two buffs still fit and three do not. Both cases use the same player, so the buffs are
    // removed at the end to let the next case start from an empty list.
    for (Case c : {Case{2, false}, Case{3, true}}) {
        for (int n = 1; n <= c.buffs; ++n) Add(n);
        UIBuffTipsPanel* tips = OpenTips();
        ASSERT_NE(tips, nullptr);
        ASSERT_EQ(tips->shownRows.size(), static_cast<std::size_t>(c.buffs));
        for (int i = 0; i < c.buffs; ++i)
            EXPECT_EQ(tips->shownRows[i]->transform()->localPosition().y, 90.0f - static_cast<float>(i * rowHeight));
        const int total = c.buffs * rowHeight;
        const engine::Vector4 clip = tips->scrollPanel->baseClipRegion();
        if (c.scrolls) {
            EXPECT_EQ(clip.w, P::ClipHeight);
            EXPECT_EQ(tips->background->height(), P::ClipHeight + 2 * P::BgMargin);
        } else {
            EXPECT_EQ(clip.w, total + 4);
            // The centre moves up by half the height that was cut, which keeps the top edge in
            // place: shrinking a clip of 200 to 120 would move it by 40.
            EXPECT_EQ(clip.y, (P::ClipHeight - (total + 4)) / 2);
            EXPECT_EQ(tips->background->height(), total + 4 + 2 * P::BgMargin);
        }
        EXPECT_EQ(tips->scrollCollider->enabled(), c.scrolls) << c.buffs;
        // Removing the last buff must also close the panel, which the next check relies on.
        for (int n = 1; n <= c.buffs; ++n) BuffExt::RemoveBuff(1, n);
        EXPECT_FALSE(TipsShown()) << "closes itself with the last buff";
        frames.Step();
    }
}

TEST_F(BuffViewsTest, TipsRowsShowNameCountTimeAndTheWorldRate) {
    Add(1, 65000, 65000, 3);
    // Brings the second row without an Add: the rate change itself produces the world buff, and
    // 150 goes into its description.
    user->get_BufferState()->ChangeWorldLevelExpRate(150);
    UIBuffTipsPanel* tips = OpenTips();
    ASSERT_EQ(tips->shownRows.size(), 2u);
    // The rows are told apart by identify id, so the test does not depend on their order.
    COneBuffTips* plain = tips->shownRows[0]->buff->identifyId == 1 ? tips->shownRows[0].get() : tips->shownRows[1].get();
    COneBuffTips* world = plain == tips->shownRows[0].get() ? tips->shownRows[1].get() : tips->shownRows[0].get();
    EXPECT_EQ(plain->nameLabel->text(), "Buff 1");
    EXPECT_EQ(plain->countLabel->text(), "3");
    EXPECT_EQ(world->descLabel->text(), "experience +150%");
    EXPECT_EQ(world->countLabel->text(), "");
    EXPECT_EQ(world->timeLabel->text(), "") << "permanent";
    EXPECT_EQ(plain->timeLabel->text(), "1:05");
    Frame(0.5f);
    EXPECT_EQ(plain->timeLabel->text(), "1:05") << "not before a second";
    // With the half second above, 2.5 seconds have now passed since the text read "1:05".
    Run(2.0f);
    EXPECT_EQ(plain->timeLabel->text(), "1:02");
    // Another entity's change leaves the list alone.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(BuffExt::EventBuffsChanged, true, 0.0f, 99);
    EXPECT_EQ(tips->shownRows.size(), 2u);
}

TEST_F(BuffViewsTest, ATapOnAnIconOpensTheTips) {
    Row();
    Add(1);
    // A new icon draws from its Start, so a frame has to pass before it is tapped.
    Frame();
    Tap(row->shownIcons[0]->icon->gameObject());
    EXPECT_TRUE(frames.StepUntil([] { return TipsShown(); }));
}

}  // namespace
}  // namespace zt::skillscreens
