/*
 * Takes the settlement panels from data to screen: a test hands statistics or a lose message to
 * the SettleMgr singleton, lets the panel come up, advances the frames by hand and then reads
 * labels, active flags and the leave requests that reached the server. The fixture builds object
 * trees with the nodes the checks need and supplies the texts, items and countdown lengths behind
 * the expected numbers. For the victory screen, Settled has to come before Open, because the panel
 * shows what the manager holds. Leave requests add up over a whole test, so expected counts are
 * running totals.
 */
#include <gtest/gtest.h>

#include "features/items/CPackagePanel.h"
#include "features/items/UIItemNormalScr.h"
#include "features/items/UITrophy.h"
#include "features/pvp/SettleMgr.h"
#include "features/pvp/UISettlePanels.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/ids/scene.pb.h"
#include "testing/SettleFixture.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/UILabel.h"
#include "world/scene/ZtSceneManager.h"

// The settlement screens against the loopback server: the victory screen's
// items, coins, bonus tags and leave countdowns by kind, the all-awards list,
// the failure screen's countdown and options, and a scene change stopping
// every countdown.
namespace zt {
namespace {

using namespace pvptest;
using testing::Addition;
using testing::Statics;
using Victory = UIvictory_single_panel;
using Failed = UIMessionFailedPanel;

SettleMgr* Mgr() { return Singleton<SettleMgr>::GetInstance(); }

std::string TextOf(engine::GameObject* root, const std::string& path) {
    UILabel* label = Child(root, path)->GetComponent<UILabel>();
    return label ? label->text() : "<none>";
}

void Click(engine::GameObject* root, const std::string& path) { ZtUIEventListener::Get(Child(root, path))->Click(); }

// The row is filled before it becomes the template, so that copies made from it carry its
// components. It is switched off so that the template itself does not show as an entry.
UIListView* List(engine::GameObject* root, const char* path, const std::function<void(engine::GameObject*)>& row) {
    auto* list = Child(root, path)->AddComponent<UIListView>();
    engine::GameObject* item = Child(root, std::string(path) + "/Row");
    row(item);
    item->SetActive(false);
    list->itemTemplate = item;
    return list;
}

std::string ButtonLabel(const char* button) { return std::string(button) + "/" + Victory::ButtonLabelPath; }

class SettleScreensTest : public PvpTest {
protected:
    void SetUp() override {
        Start(testing::RankArenaConfigBuilder(), [this] {
            InstallTexts();
            victory = Overlay<Victory>(SettleMgr::VictoryPanelName, [](engine::GameObject* root) {
                Child(root, Victory::GridPath)->AddComponent<UIGrid>();
                for (int i = 1; i <= Victory::SlotCount; ++i)
                    Child(root, "Award/Grid/Item" + std::to_string(i))->AddComponent<UIItemNormalScr>();
                Child(root, Victory::ShowAllPath);
                Child(root, Victory::NoAwardPath);
                for (const char* path : {Victory::ExpLabelPath, Victory::CoinLabelPath, Victory::JianmenTipPath, Victory::RuqinTipPath})
                    Child(root, path)->AddComponent<UILabel>();
                // The countdown text lands on the label below the button of the settled kind, so
                // the four buttons that can carry a count each get one.
                for (const char* button : {Victory::LeaveBtnPath, Victory::JianmenStateBtnPath, Victory::RuqinStateBtnPath,
                                           Victory::XinmoLeaveBtnPath})
                    Child(root, ButtonLabel(button))->AddComponent<UILabel>();
                Child(root, Victory::XinmoNextBtnPath);
                List(root, Victory::ExpAddListPath, [](engine::GameObject* row) {
                    Child(row, ExpAddTagItem::ActiveLabelPath)->AddComponent<UILabel>();
                    Child(row, ExpAddTagItem::InactiveLabelPath)->AddComponent<UILabel>();
                    row->AddComponent<ExpAddTagItem>();
                });
            });
            all = Overlay<UIcheckallaward_panel>(SettleMgr::AllAwardPanelName, [](engine::GameObject* root) {
                Child(root, UIcheckallaward_panel::ExitPath);
                List(root, UIcheckallaward_panel::ListPath, [](engine::GameObject* row) {
                    Child(row, "Slot")->AddComponent<UIItemNormalScr>();
                    row->AddComponent<UITrophy>();
                });
            });
            failed = Overlay<Failed>(SettleMgr::FailedPanelName, [](engine::GameObject* root) {
                Child(root, Failed::ReasonPath)->AddComponent<UILabel>();
                Child(root, Failed::CountdownPath)->AddComponent<UILabel>();
                for (const char* path : Failed::TextPaths) Child(root, path)->AddComponent<UILabel>();
                for (const char* path : Failed::DecorationPaths) Child(root, path);
                Child(root, Failed::LeavePath);
                for (const char* path : Failed::OptionPaths) Child(root, path);
            });
            AddPanel<UIPanelBase>(CPackagePanel::EvolutionPanelName);
        });
        hero = AddHero();
    }
    // The settlement screens lie over the other windows.
    template <class T>
    engine::GameObject* Overlay(const std::string& name, const std::function<void(engine::GameObject*)>& build) {
        engine::GameObject* root = engine::GameObject::Create(name);
        build(root);
        root->SetActive(false);
        // The panel component comes last, on a finished and inactive tree, so the nodes it may
        // look up exist whenever it starts looking for them.
        root->AddComponent<T>();
        panels.Panel(name, ZtUIManager::IndependentLayer);
        panels.Object(name, root);
        return root;
    }
    void MoreConfig(testing::ItemFixtureBuilder& items) const override {
        items.Item({.id = 3, .type = SettleMgr::BindCoinType, .itemClass = 1, .name = "bound silver"});
        for (int id = 11; id <= 16; ++id) items.Item({.id = id, .type = 101, .itemClass = id % 3, .name = "Gear"});
        items.MsgCode(Failed::OptionCode, "code 50007");
        testing::SettleConfigBuilder conf;
        // The entry with weight 2 is added before the one with weight 1, so a list that starts
        // with the guild tag proves the sort by weight. The tests expect 15 seconds on the
        // ordinary, invasion and inner demon screens and 10 on the Jianmen and failure screens.
        conf.ExpAdd({.index = pb::EExp_TeamFull, .des = "team x{0}", .des1 = "no team", .weight = 2})
            .ExpAdd({.index = pb::EExp_Guild, .des = "guild x{0}", .des1 = "no guild", .weight = 1})
            .Countdowns(15, 10);
        conf.AddTo(items);
    }
    static void InstallTexts() {
        auto* texts = StaticStringMgr::GetInstance();
        texts->AddStaticString(Victory::TextGroup, Victory::AmountKey, "+{0}");
        texts->AddStaticString(Victory::TextGroup, Victory::LeaveCountdownKey, "Leave ({0})");
        // These two texts have no placeholder. The count is appended to them, which gives
        // "Next(10)" without a space, while the text above turns into "Leave (15)".
        texts->AddStaticString(Victory::TextGroup, Victory::JianmenLeaveKey, "Leave");
        texts->AddStaticString(Victory::TextGroup, Victory::JianmenContinueKey, "Next");
        // The key is the reason number of the lose message written as text, so reason 4 shows this
        // line.
        texts->AddStaticString(Victory::TextGroup, "4", "Out of time");
    }
    // The own statistics of a settlement of `kind`.
    void Settled(int kind, const std::vector<std::pair<int, int>>& items = {}, int finalResult = 0) {
        std::vector<pb::PBDungeonStatics> statics{Statics(77, 1234, items)};
        Mgr()->GenerateSettleInfos(statics);
        Mgr()->set_settleType(kind);
        // Written on each call, even for the default 0, so the final result of an earlier
        // settlement in the same test cannot carry over.
        Mgr()->set_finalResult(finalResult);
    }
    void Open(const char* panel) {
        UI()->ShowPanel(panel, true);
        // Two frames let the panel come up and cost 0.02 seconds, so a countdown still shows its
        // full first number afterwards.
        frames.StepFrames(2, 0.01f);
    }
    bool Shown(const char* panel) const { return UI()->IsPanelVisible(panel); }
    size_t Leaves() { return server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).size(); }
    // Waits for the leave requests on a held clock, then settles, so a
    // request more is counted too.
    size_t LeavesArrived(size_t expected) {
        // When the expected count is already reached, for example 0, there is nothing to wait for
        // here, and it is Settle that gives a surplus request time to arrive.
        testing::PumpUntil(frames, [&] { return Leaves() >= expected; }, testing::LoopbackWait, 0.0f);
        Settle(0.0f);
        return Leaves();
    }
    // The distinct texts of a label while the clock runs `seconds` in whole seconds.
    std::vector<std::string> Counted(engine::GameObject* root, const std::string& path, int seconds) {
        std::vector<std::string> texts;
        // The label is read before each step, so 14 seconds give 141 readings from 0.0 to 14.0 and
        // leave the clock at 14.1. A count of 15 thus shows its texts from 15 down to 1 without
        // having run out.
        for (int i = 0; i <= seconds * 10; ++i) {
            const std::string text = TextOf(root, path);
            // Comparing with the last text alone drops repeats within a second, while a count that
            // jumped back to an earlier number would be listed again and raise the size.
            if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
            frames.Step(0.1f);
        }
        return texts;
    }

    engine::GameObject *victory = nullptr, *all = nullptr, *failed = nullptr;
    UserEntity* hero = nullptr;
};

// The slots take the higher class first and, inside a class, the lower id. Coins are kept out of
// them and summed in the coin label, 100 + 50 = 150. That puts 11, 14, 13 and 16 into the four
// slots and leaves 12 and 15 over.
TEST_F(SettleScreensTest, VictoryShowsTheFirstFourItemsByOrderAndTheAllAwardsListEverything) {
    // Classes by id % 3: 12 and 15 (0), 13 and 16 (1), 11 and 14 (2); coins 1 (class 0) and 3 (class 1).
    Settled(SettleMgr::Common, {{11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {1, 100}, {3, 50}});
    Open(SettleMgr::VictoryPanelName);
    std::vector<int> shown;
    for (int i = 1; i <= 4; ++i) shown.push_back(Child(victory, "Award/Grid/Item" + std::to_string(i))->GetComponent<UIItemNormalScr>()->TplID());
    EXPECT_EQ(shown, (std::vector<int>{11, 14, 13, 16}));
    EXPECT_TRUE(Child(victory, Victory::ShowAllPath)->activeSelf());
    EXPECT_TRUE(Child(victory, Victory::GridPath)->activeSelf());
    EXPECT_FALSE(Child(victory, Victory::NoAwardPath)->activeSelf());
    EXPECT_EQ(TextOf(victory, Victory::ExpLabelPath), "+1234");
    EXPECT_EQ(TextOf(victory, Victory::CoinLabelPath), "+150");
    EXPECT_TRUE(Child(victory, Victory::CommonNodePath)->activeSelf());
    EXPECT_FALSE(Child(victory, Victory::XinmoNodePath)->activeSelf());

    Click(victory, Victory::ShowAllPath);
    frames.StepFrames(2, 0.01f);
    ASSERT_TRUE(Shown(SettleMgr::AllAwardPanelName));
    EXPECT_TRUE(Shown(SettleMgr::VictoryPanelName)) << "the list lies over the victory screen";
    auto* list = Child(all, UIcheckallaward_panel::ListPath)->GetComponent<UIListView>();
    std::vector<int> listed;
    for (UITrophy* row : list->GetInstanceList<UITrophy>()) listed.push_back(row->slot->TplID());
    // Here the coins are sorted in by their own class: 3 joins 13 and 16 in class 1, and 1 joins
    // 12 and 15 in class 0. Both lead their class although they came last in the settlement.
    EXPECT_EQ(listed, (std::vector<int>{11, 14, 3, 13, 16, 1, 12, 15}));
    // Closing the victory screen takes the list with it.
    UI()->ShowPanel(SettleMgr::VictoryPanelName, false);
    frames.StepFrames(2, 0.01f);
    EXPECT_FALSE(Shown(SettleMgr::AllAwardPanelName));
}

// Coins take up no slot, so a settlement of nothing but coins counts as having no award, even
// though the coin label shows 150.
TEST_F(SettleScreensTest, CoinsAloneShowTheNoAwardNodeAndFewItemsHideTheRestOfTheSlots) {
    Settled(SettleMgr::Common, {{1, 100}, {3, 50}});
    Open(SettleMgr::VictoryPanelName);
    EXPECT_FALSE(Child(victory, Victory::GridPath)->activeSelf());
    EXPECT_TRUE(Child(victory, Victory::NoAwardPath)->activeSelf());
    EXPECT_EQ(TextOf(victory, Victory::CoinLabelPath), "+150");
    EXPECT_FALSE(Child(victory, Victory::ShowAllPath)->activeSelf());
    UI()->ShowPanel(SettleMgr::VictoryPanelName, false);
    frames.StepFrames(2, 0.01f);

    Settled(SettleMgr::Common, {{11, 1}, {12, 1}});
    Open(SettleMgr::VictoryPanelName);
    EXPECT_TRUE(Child(victory, Victory::GridPath)->activeSelf());
    EXPECT_TRUE(Child(victory, "Award/Grid/Item2")->activeSelf());
    EXPECT_FALSE(Child(victory, "Award/Grid/Item3")->activeSelf());
    EXPECT_FALSE(Child(victory, Victory::ShowAllPath)->activeSelf());
}

TEST_F(SettleScreensTest, BonusTagsShowTheValueOverAHundredOrTheInactiveText) {
    // Set on the manager directly, because Settled passes statistics alone. The values are
    // percentages: 250 becomes "x2.5", and 0 selects the inactive text.
    Mgr()->commonAdditions = {Addition(pb::EExp_TeamFull, 250), Addition(pb::EExp_Guild, 0), Addition(pb::EExp_World, 300)};
    Settled(SettleMgr::Common);
    Open(SettleMgr::VictoryPanelName);
    auto rows = Child(victory, Victory::ExpAddListPath)->GetComponent<UIListView>()->GetInstanceList<ExpAddTagItem>();
    ASSERT_EQ(rows.size(), 2u) << "the unconfigured type has no tag";
    // Guild (weight 1) first: inactive.
    EXPECT_FALSE(Child(rows[0]->gameObject(), "Active")->activeSelf());
    EXPECT_TRUE(Child(rows[0]->gameObject(), "Inactive")->activeSelf());
    EXPECT_EQ(TextOf(rows[0]->gameObject(), ExpAddTagItem::InactiveLabelPath), "no guild");
    EXPECT_TRUE(Child(rows[1]->gameObject(), "Active")->activeSelf());
    EXPECT_FALSE(Child(rows[1]->gameObject(), "Inactive")->activeSelf());
    EXPECT_EQ(TextOf(rows[1]->gameObject(), ExpAddTagItem::ActiveLabelPath), "team x2.5");
}

// Each case checks the first number, one text per second, no leave before the end, a screen that
// closes by itself and the leaves that follow. A Jianmen stage with final result 0 reads "Next"
// and closes without a request; with 1 it reads "Leave" and sends one.
TEST_F(SettleScreensTest, EachKindCountsDownOnItsButtonAndThenLeavesOrStays) {
    struct Case {
        const char* name;
        int kind, finalResult;
        const char* button;
        int seconds;
        const char* first;
        size_t leaves;
    };
    const std::vector<Case> cases{
        {"ordinary", SettleMgr::Common, 0, Victory::LeaveBtnPath, 15, "Leave (15)", 1},
        {"invasion", SettleMgr::Ruqin, 0, Victory::RuqinStateBtnPath, 15, "Leave (15)", 1},
        {"inner demon", SettleMgr::Xinmo, 0, Victory::XinmoLeaveBtnPath, 15, "Leave (15)", 1},
        {"Jianmen stage", SettleMgr::Jianmen, 0, Victory::JianmenStateBtnPath, 10, "Next(10)", 0},
        {"last Jianmen stage", SettleMgr::Jianmen, 1, Victory::JianmenStateBtnPath, 10, "Leave(10)", 1},
    };
    size_t before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settled(c.kind, {}, c.finalResult);
        Open(SettleMgr::VictoryPanelName);
        // One second short of the whole count: for 15 the clock runs 14.1 seconds, so the last
        // text is seen while the screen is still open.
        const std::vector<std::string> counts = Counted(victory, ButtonLabel(c.button), c.seconds - 1);
        ASSERT_EQ(counts.size(), static_cast<size_t>(c.seconds));
        EXPECT_EQ(counts.front(), c.first);
        EXPECT_TRUE(Shown(SettleMgr::VictoryPanelName));
        EXPECT_EQ(LeavesArrived(before), before) << "not before the time";
        // Takes the clock to about 16.6 seconds for a count of 15 and 11.6 for a count of 10, past
        // the end in both cases.
        frames.Run(2.5f, 0.1f);
        EXPECT_FALSE(Shown(SettleMgr::VictoryPanelName));
        frames.Run(20.0f, 0.5f);
        before += c.leaves;
        EXPECT_EQ(LeavesArrived(before), before);
    }
}

// The click comes about 3 seconds into a count of 15. The 20 seconds after it go well beyond the
// original end, so a count still running would send a second request.
TEST_F(SettleScreensTest, PressingLeaveEarlyLeavesOnceAndTheNextBossStopsTheCount) {
    Settled(SettleMgr::Common);
    Open(SettleMgr::VictoryPanelName);
    frames.Run(3.0f, 0.1f);
    Click(victory, Victory::LeaveBtnPath);
    EXPECT_FALSE(Shown(SettleMgr::VictoryPanelName));
    frames.Run(20.0f, 0.5f);
    EXPECT_EQ(LeavesArrived(1), 1u);

    Settled(SettleMgr::Xinmo);
    Open(SettleMgr::VictoryPanelName);
    // The button for the next boss ends the count but keeps the screen open, so the total stays at
    // the one leave of the first part.
    Click(victory, Victory::XinmoNextBtnPath);
    frames.Run(20.0f, 0.5f);
    EXPECT_TRUE(Shown(SettleMgr::VictoryPanelName)) << "the screen stays under the next boss";
    EXPECT_EQ(LeavesArrived(1), 1u);
}

TEST_F(SettleScreensTest, ASceneChangeStopsEveryCountdown) {
    for (int kind : {SettleMgr::Common, SettleMgr::Jianmen, SettleMgr::Ruqin, SettleMgr::Xinmo}) {
        SCOPED_TRACE(kind);
        // Final result 1 matters for the Jianmen kind: with 0 its countdown sends no leave even
        // when it runs out, and the zero at the end of the test would prove nothing for it.
        Settled(kind, {}, 1);
        Open(SettleMgr::VictoryPanelName);
        frames.Run(2.0f, 0.1f);
        Events()->PushEvent(ZtSceneManager::EventSceneChangeStart, true, 0.0f, 0);
        // Checked without a frame in between, so the event, pushed with no delay, has to close the
        // screen during the push itself.
        EXPECT_FALSE(Shown(SettleMgr::VictoryPanelName));
        frames.Run(20.0f, 0.5f);
    }
    Mgr()->OnDungeonLose(0, [] {
        pb::PBMsgS2CDungeonLose lose;
        lose.set_reason(4);
        return lose;
    }());
    frames.StepFrames(2, 0.01f);
    ASSERT_TRUE(Shown(SettleMgr::FailedPanelName));
    Events()->PushEvent(ZtSceneManager::EventSceneChangeStart, true, 0.0f, 0);
    EXPECT_FALSE(Shown(SettleMgr::FailedPanelName));
    frames.Run(20.0f, 0.5f);
    EXPECT_EQ(LeavesArrived(0), 0u);
}

TEST_F(SettleScreensTest, FailureCountsTheLoseCountdownDownAndLeavesOnce) {
    pb::PBMsgS2CDungeonLose lose;
    lose.set_reason(4);
    Mgr()->OnDungeonLose(0, lose);
    frames.StepFrames(2, 0.01f);
    ASSERT_TRUE(Shown(SettleMgr::FailedPanelName));
    EXPECT_EQ(TextOf(failed, Failed::ReasonPath), "Out of time");
    // Watching a count of 10 for 9.1 seconds yields ten texts, and the 2 seconds run further down
    // carry it past its end.
    const std::vector<std::string> counts = Counted(failed, Failed::CountdownPath, 9);
    ASSERT_EQ(counts.size(), 10u);
    EXPECT_EQ(counts.front(), "Leave (10)");
    EXPECT_EQ(counts.back(), "Leave (1)");
    frames.Run(2.0f, 0.1f);
    EXPECT_FALSE(Shown(SettleMgr::FailedPanelName));
    EXPECT_EQ(LeavesArrived(1), 1u);

    // Leave pressed at 3 s: one request, nothing from the countdown afterwards.
    Mgr()->OnDungeonLose(0, lose);
    frames.StepFrames(2, 0.01f);
    EXPECT_EQ(TextOf(failed, Failed::CountdownPath), "Leave (10)") << "a new count";
    frames.Run(3.0f, 0.1f);
    Click(failed, Failed::LeavePath);
    // About 7 seconds of the count were left at the click, so a count still running would send its
    // request within these 15. The expected 2 includes the leave of the first part.
    frames.Run(15.0f, 0.5f);
    EXPECT_EQ(LeavesArrived(2), 2u);
}

// The options behave in three ways: 1 and 2 post the message code and keep the screen, 3 closes
// it, opens the evolution panel and leaves, and 0 closes it and leaves.
TEST_F(SettleScreensTest, FailureOptionsLeaveAndOpenTheirPanelOrOnlyShowTheCode) {
    EventRecorder codes({MsgCodeManager::NoticeEvent});
    pb::PBMsgS2CDungeonLose lose;
    lose.set_reason(4);
    Mgr()->OnDungeonLose(0, lose);
    frames.StepFrames(2, 0.01f);
    Click(failed, Failed::OptionPaths[1]);
    Click(failed, Failed::OptionPaths[2]);
    EXPECT_EQ(codes.Count(MsgCodeManager::NoticeEvent), 2);
    EXPECT_TRUE(Shown(SettleMgr::FailedPanelName));
    Click(failed, Failed::OptionPaths[3]);
    frames.StepFrames(2, 0.01f);
    EXPECT_FALSE(Shown(SettleMgr::FailedPanelName));
    EXPECT_TRUE(Shown(CPackagePanel::EvolutionPanelName));
    frames.Run(15.0f, 0.5f);
    EXPECT_EQ(LeavesArrived(1), 1u);

    Mgr()->OnDungeonLose(0, lose);
    frames.StepFrames(2, 0.01f);
    Click(failed, Failed::OptionPaths[0]);
    EXPECT_FALSE(Shown(SettleMgr::FailedPanelName));
    frames.Run(15.0f, 0.5f);
    EXPECT_EQ(LeavesArrived(2), 2u);
}

}  // namespace
}  // namespace zt
