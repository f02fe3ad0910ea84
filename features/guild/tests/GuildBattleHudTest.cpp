/*
 * Builds the battle HUD's widgets by hand, feeds it timer and match messages, and steps the clock
 * in frames of known length. Timers may arrive before the HUD exists, because the countdown's
 * seconds are kept in the battle manager and read when the HUD is shown. Run collects the time
 * texts as they change, and Prompt asks the panel manager whether the large countdown was opened.
 * Time checks mostly stop half a second away from a tick, so that frame rounding cannot decide
 * them.
 */
#include "features/guild/tests/GuildBattleTestSupport.h"

#include "core/TimeManager.h"
#include "features/guild/UIGuildBattleHudPanel.h"
#include "features/guild/UIPointItem.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/guild.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/UILabel.h"

// The guild battle HUD on the manual clock: scores, points and the capture
// bar from the match data, and the time line from the ready countdown to the
// dungeon's remaining time.
namespace zt::guildtest {
namespace {

using Hud = UIGuildBattleHudPanel;

class GuildBattleHudTest : public GuildBattleTest {
public:
    void AddConfiguration(testing::ItemFixtureBuilder& items) override {
        GuildBattleTest::AddConfiguration(items);
        // The panel has to be known to the manager, because Prompt reads the manager's record of
        // it and not a widget.
        panels.Panel(ScreenPromptManager::ReadyPanelName, 3);
    }
    // The HUD bar with every widget, shown.
    Hud* ShowHud() {
        root = engine::GameObject::Create("GuildBattleHud");
        for (const char* path : Hud::LabelPaths) testing::EnsureChild(root, path)->AddComponent<UILabel>();
        for (const char* path : {Hud::TimeLabelPath, Hud::ScoreLabelPath, Hud::PositionLabelPath})
            testing::EnsureChild(root, path)->AddComponent<UILabel>();
        for (const char* path : {Hud::ReadyPath, Hud::DetailPath, Hud::RulePath, Hud::LeavePath}) testing::EnsureChild(root, path);
        for (int i = 0; i < Hud::PointCount; ++i) {
            engine::GameObject* item = testing::EnsureChild(root, runtime::Format(Hud::PointPathFormat, i));
            testing::EnsureChild(item, UIPointItem::FillPath)->AddComponent<UISprite>();
            testing::EnsureChild(item, UIPointItem::StatePath)->AddComponent<UISprite>();
            // Added after the fill and state sprites, so that they are already there when the item
            // looks for them.
            item->AddComponent<UIPointItem>();
        }
        testing::EnsureChild(root, Hud::ProgressPath)->AddComponent<UIProgressBar>();
        // With the root inactive, the HUD is not enabled while it is being added. Its enabling
        // happens at SetActive(true), with the whole tree in place.
        root->SetActive(false);
        Hud* hud = root->AddComponent<Hud>();
        root->SetActive(true);
        // One frame lets the work of the first update finish before the caller looks at the
        // widgets.
        frames.Step();
        return hud;
    }
    std::string Text(const std::string& path) { return testing::EnsureChild(root, path)->GetComponent<UILabel>()->text(); }
    UIPointItem* Point(int i) {
        return testing::EnsureChild(root, runtime::Format(Hud::PointPathFormat, i))->GetComponent<UIPointItem>();
    }
    engine::GameObject* Progress() { return testing::EnsureChild(root, Hud::ProgressPath); }
    // The time left is in milliseconds: 30000 gives 30 in leafTime. The tests send type 7 for the
    // ready countdown and type 1 for the dungeon time.
    void Timer(int type, int ms) {
        pb::PBMsgS2CSendTimer timer;
        timer.set_timer_type(type);
        timer.set_left_time(ms);
        DeliverHeld(pb::ID_SCENE_DUNGEON_TIMER_NOTIFY, timer);
    }
    // Frames of 0.1 s for `seconds`, noting each new time text.
    void Run(float seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        // The small margin keeps a sum of 0.1 steps that lands just short of the end from adding
        // one more frame.
        while (engine::Time::timeAsDouble() < end - 1e-6) {
            frames.Step(0.1f);
            const std::string text = Text(Hud::TimeLabelPath);
            // A text that stays for many frames is noted once, so a countdown leaves one entry per
            // second.
            if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        }
    }
    // The large countdown's seconds when it is on screen, else -1.
    int Prompt() {
        auto* ui = SingleBase<ZtUIManager>::GetInstance();
        if (!ui->IsPanelShown(ScreenPromptManager::ReadyPanelName)) return -1;
        // This is the number the panel was opened with, not one that counts down afterwards.
        return *ui->GetPanelInfo(ScreenPromptManager::ReadyPanelName)->args[0].Get<std::int32_t>();
    }
    // Closed by hand so that a later -1 from Prompt shows that the panel was not opened a second
    // time.
    void ClosePrompt() {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ScreenPromptManager::ReadyPanelName, false);
        frames.Step();
    }

    // Null until ShowHud has run. Run and the widget helpers work on this tree, so ShowHud has to
    // come first.
    engine::GameObject* root = nullptr;
    std::vector<std::string> shown;
};

TEST_F(GuildBattleHudTest, TheReadyCountdownPromptsOnceAtTenThenTheDungeonTimeRuns) {
    // The order matters: a dungeon timer that arrives during the countdown ends it, so the dungeon
    // time is sent first here.
    Timer(1, 600000);
    Timer(7, 30000);
    ASSERT_EQ(battles()->leafTime, 30);
    ShowHud();
    EXPECT_TRUE(testing::EnsureChild(root, Hud::ReadyPath)->activeSelf());
    // After 19.5 seconds the texts have gone from 30 down to 11, which makes 20 entries. The tick
    // to 10 is still half a second away, so there is no prompt yet.
    Run(19.5f);
    ASSERT_GE(shown.size(), 20u);
    EXPECT_EQ((std::vector<std::string>(shown.begin(), shown.begin() + 3)), (std::vector<std::string>{"30", "29", "28"}));
    EXPECT_EQ(shown.back(), "11");
    EXPECT_EQ(Prompt(), -1);
    Run(1.0f);
    EXPECT_EQ(shown.back(), "10");
    EXPECT_EQ(Prompt(), 10);
    ClosePrompt();
    Run(10.0f);
    EXPECT_EQ(shown.back(), "0");
    EXPECT_EQ(Prompt(), -1) << "started once";
    EXPECT_EQ(scenes()->get_costTime(), 0) << "the dungeon clock waits for the countdown";
    Run(1.0f);
    EXPECT_EQ(battles()->leafTime, 0);
    EXPECT_FALSE(testing::EnsureChild(root, Hud::ReadyPath)->activeSelf());
    Run(3.0f);
    const int cost = scenes()->get_costTime();
    // Three seconds can hold three or four ticks, depending on where the first one falls. The
    // expected text is therefore worked out from the cost actually counted.
    EXPECT_GE(cost, 3);
    EXPECT_LE(cost, 4);
    EXPECT_EQ(Text(Hud::TimeLabelPath), TimeManager::GetResidueTimeFormat(600 - cost));
}

TEST_F(GuildBattleHudTest, AShortCountdownPromptsAtOnceAndTheDungeonTimeEndsItEarly) {
    // The countdown starts below ten, so the prompt opens at once with the 8 seconds left.
    Timer(7, 8000);
    ShowHud();
    Run(0.5f);
    EXPECT_EQ(Prompt(), 8);
    ClosePrompt();
    Run(2.0f);
    EXPECT_EQ(Prompt(), -1);
    // The dungeon's end time arrives during the countdown: the dungeon time takes over at once.
    Timer(1, 120000);
    EXPECT_EQ(battles()->leafTime, 0);
    EXPECT_FALSE(testing::EnsureChild(root, Hud::ReadyPath)->activeSelf());
    Run(0.2f);
    // The first tick falls within 0.2 seconds of the takeover, so the text shows 120 - 1 = 119.
    // Five more seconds bring the cost to 6.
    EXPECT_EQ(scenes()->get_costTime(), 1);
    EXPECT_EQ(Text(Hud::TimeLabelPath), TimeManager::GetResidueTimeFormat(119));
    Run(5.0f);
    EXPECT_EQ(scenes()->get_costTime(), 6) << "one tick a second, not one per timer";
}

TEST_F(GuildBattleHudTest, ReopeningRestartsFromTheStoredSecondsWithoutASecondPrompt) {
    Timer(7, 12000);
    Hud* hud = ShowHud();
    Run(2.5f);
    EXPECT_EQ(Prompt(), 10);
    ClosePrompt();
    root->SetActive(false);
    EXPECT_FALSE(hud->readyTiming);
    Run(3.0f);
    // The first showing also began with "12". Without clearing, the check of the first entry would
    // pass on that old text.
    shown.clear();
    root->SetActive(true);
    Run(0.5f);
    EXPECT_EQ(shown.front(), "12");
    // The restarted countdown is now 3.5 seconds old and has passed 10 again, so a second prompt
    // would have been opened by this time.
    Run(3.0f);
    EXPECT_EQ(Prompt(), -1);
}

TEST_F(GuildBattleHudTest, ScoresPointsAndTheCaptureBarFollowTheMatchData) {
    ShowHud();
    EXPECT_FALSE(Progress()->activeSelf());
    EXPECT_EQ(Text(Hud::LabelPaths[2]), "500");
    user()->SetPosition(engine::Vector3(0, 0, 0));
    auto notice = Match();
    // Seven points are added from the highest id down for five slots. The HUD must sort them by id
    // and leave out 6 and 7, rather than keep the order of arrival.
    for (int id = 7; id >= 1; --id) {
        AddEntity(700 + id, 5.0f * id, 0);
        AddPoint(notice, id, 700 + id, id == 1 ? 90 : (id == 2 ? 50 : 10));
    }
    // The own role is added last and has the lower score, 45.5 against 80, which gives position 2.
    AddRole(notice, 3, 80);
    AddRole(notice, OwnRole, 45.5);
    Deliver(pb::ID_S2C_GUILDBATTLE_BATTLEINFO_NOTICE, notice);
    for (int i = 0; i < Hud::PointCount; ++i) EXPECT_EQ(Point(i)->pointEntityId, 701 + i) << "the five lowest ids";
    auto stateOf = [&](int i) {
        return testing::EnsureChild(root, runtime::Format(Hud::PointPathFormat, i) + "/" + UIPointItem::StatePath)
            ->GetComponent<UISprite>();
    };
    // Slots 0, 1 and 2 hold the values 90, 50 and 10, so each of the three state sprites is seen
    // once.
    EXPECT_EQ(stateOf(0)->spriteName(), UIPointItem::StateSprites[1]);
    EXPECT_EQ(stateOf(1)->spriteName(), UIPointItem::StateSprites[0]);
    EXPECT_EQ(stateOf(2)->spriteName(), UIPointItem::StateSprites[2]);
    EXPECT_FLOAT_EQ(testing::EnsureChild(root, runtime::Format(Hud::PointPathFormat, 1) + "/" + UIPointItem::FillPath)
                        ->GetComponent<UISprite>()
                        ->fillAmount(),
                    0.5f);
    EXPECT_EQ(Text(Hud::LabelPaths[1]), "120");
    EXPECT_EQ(Text(Hud::LabelPaths[4]), "340");
    EXPECT_EQ(Text(Hud::ScoreLabelPath), "45.5");
    EXPECT_EQ(Text(Hud::PositionLabelPath), "2");
    // Point 1 stands exactly at its distance: out of range, the bar stays hidden.
    EXPECT_FALSE(Progress()->activeSelf());
    // At x = 7 the player is 2 from point 1 at x = 5 and 3 from point 2 at x = 10. The bar takes
    // the value of point 1, 90, as 0.9. The notice is delivered again so that the bar is worked
    // out from the new position.
    user()->SetPosition(engine::Vector3(7, 0, 0));
    Deliver(pb::ID_S2C_GUILDBATTLE_BATTLEINFO_NOTICE, notice);
    ASSERT_TRUE(Progress()->activeSelf());
    EXPECT_FLOAT_EQ(Progress()->GetComponent<UIProgressBar>()->value(), 0.9f);
}

TEST_F(GuildBattleHudTest, LeavingAsksFirstThenSendsTheLeaveRequest) {
    ShowHud();
    ZtUIEventListener::Get(testing::EnsureChild(root, Hud::LeavePath))->Click();
    EXPECT_TRUE(dialog()->hasTitle());
    // Flushed before counting, so that a request still on its way would be noticed. Only the
    // dialog's right button may send it.
    EXPECT_EQ(SentAfterFlush(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST), 0u);
    dialog()->TriggerFun(DialogBoxManager::Right);
    EXPECT_EQ(Sent<pb::PBMsgC2SLeaveDungeonRequest>(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST, 1).size(), 1u);
    ZtUIEventListener::Get(testing::EnsureChild(root, Hud::DetailPath))->Click();
    Until([&] { return Shown(GuildBattleManager::DataPanelName); });
}

}  // namespace
}  // namespace zt::guildtest
