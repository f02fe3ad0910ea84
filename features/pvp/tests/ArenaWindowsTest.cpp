/*
 * Builds bare object trees holding the nodes and components the arena panels look up, opens the
 * panels through the UI manager and compares what they show and send with scripted data. Data
 * reaches a window by two roads: a scripted reply to a request the window causes, or a summary
 * handed straight to the manager. Time moves by stepped frames, so delays such as the 3 s before
 * the result are checked by running just short of them and then past them. Request counts on the
 * server grow through a whole test, so expected totals are cumulative.
 */
#include <gtest/gtest.h>

#include "features/activities/ActivityManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pvp/OfflineArenaManager.h"
#include "features/pvp/UICommonKillPromptPanel.h"
#include "features/pvp/UIofflinearena_main_panel.h"
#include "features/pvp/UIofflinearena_windows.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "ui/DialogBoxManager.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/PropertyManager.h"
#include "world/hud/ZtUIAvatar.h"

// The arena's windows against the loopback server: the main window and its
// opponent rows, the challenge and purchase road, the fight summary with
// the kill prompt and the result window, the top, history and reward windows.
namespace zt {
namespace {

using namespace pvptest;
using Arena = OfflineArenaManager;
using Main = UIofflinearena_main_panel;
using Row = UIArenaRoleItem;
using Final = UIofflinearena_final_panel;

Arena* Manager() { return Singleton<Arena>::GetInstance(); }

// Child creates the node where the path has none yet, so the same call serves for building a
// window and for looking into it later.
void Labels(engine::GameObject* root, std::initializer_list<const char*> paths) {
    for (const char* path : paths) Child(root, path)->AddComponent<UILabel>();
}

// Builds the row completely, switches it off and then hands it over as the template. The rows the
// tests read are the list's own instances, fetched by index, not this object.
UIListView* List(engine::GameObject* root, const char* path, const std::function<void(engine::GameObject*)>& row) {
    auto* list = Child(root, path)->AddComponent<UIListView>();
    engine::GameObject* item = Child(root, std::string(path) + "/Row");
    row(item);
    item->SetActive(false);
    list->itemTemplate = item;
    return list;
}

std::string TextOf(engine::GameObject* root, const std::string& path) {
    UILabel* label = Child(root, path)->GetComponent<UILabel>();
    return label ? label->text() : "<none>";
}

// Goes through the listener on the node itself, so a click needs no pointer position and no drawn
// button.
void Click(engine::GameObject* root, const std::string& path) { ZtUIEventListener::Get(Child(root, path))->Click(); }

// Stores the arena's activity record, replacing what readers saw before. canJoinNum takes the used
// count, not the remaining one: 2 and 5 print as "2/5". One purchase costs 30 of item 2, and that
// 30 ends up in the purchase question.
ActivityInfo& ArenaActivity(int used, int allowed, int bought, int buyable) {
    auto info = std::make_shared<ActivityInfo>();
    info->id = Arena::ActivityId;
    info->canJoinNum = used;
    info->maxJoinNum = allowed;
    info->buyNum = bought;
    info->maxBuyNum = buyable;
    info->buyComsumes = std::vector<ConsumeInfo>{{.itemId = 2, .tag = {}, .count = 30}};
    Singleton<ActivityManager>::GetInstance()->SetActivityInfo(info);
    return *info;
}

class ArenaWindowsTest : public PvpTest {
protected:
    // Sets up in dependency order: configuration and windows first, then texts, hero and the
    // scripted replies. Tests that need other replies change the script after this and before they
    // open the window concerned.
    void SetUp() override {
        testing::RankArenaConfigBuilder conf;
        // Rewards are "item,count" pairs split by semicolons. The first tier has four pairs, one
        // more than a row has slots; the second has two, one fewer. Place 12 of the scripted
        // player falls into the second tier, 4 to 20.
        conf.Reward({.desc = "Top 3", .minRank = 1, .maxRank = 3, .reward = "1,500;2001,3;2001,1;1,9"})
            .Reward({.desc = "tier_art", .minRank = 4, .maxRank = 20, .reward = "1,100;2001,2", .useArt = true})
            .RuleId(3);
        // The windows are registered from inside Start, through the callback, while texts and hero
        // follow once Start has returned.
        Start(conf, [this] { AddWindows(); });
        InstallTexts();
        hero = AddHero();
        hero->get_Attributes()->get_PropertyMgr()->set_currentPower(6100);
        script.FillDemo();
    }
    // Each callback gives its root the children the panel works with. Row and item components go
    // on last, when the labels and avatars below them are in place.
    void AddWindows() {
        main = AddPanel<Main>(Arena::MainPanelName, [](engine::GameObject* root) {
            Labels(root, {Main::RankLabelPath, Main::BestRankLabelPath, Main::PowerLabelPath, Main::TimesLabelPath, Main::StreakLabelPath});
            // Buttons need no widget here: a node at the right path is enough to carry the click
            // listener.
            for (const char* path : {Main::ExitPath, Main::AddPath, Main::RulePath, Main::AwardPath, Main::TopPath, Main::HistoryPath,
                                     Main::RankPath, Main::RefreshPath})
                Child(root, path);
            for (int i = 0; i < 3; ++i) Child(root, "Reward/Slot" + std::to_string(i))->AddComponent<UIItemNormalScr>();
            List(root, Main::ListPath, [](engine::GameObject* row) {
                Labels(row, {Row::NamePath, Row::RankPath, Row::PowerPath});
                Child(row, Row::AvatarPath)->AddComponent<ZtUIAvatar>();
                Child(row, Row::RoleButtonPath);
                Child(row, Row::ChallengeButtonPath);
                row->AddComponent<Row>();
            });
        });
        kill = AddPanel<UICommonKillPromptPanel>(UICommonKillPromptPanel::PanelName);
        final = AddPanel<Final>(Arena::FinalPanelName, [](engine::GameObject* root) {
            Child(root, Final::RewardPath)->AddComponent<UIItemNormalScr>();
            Child(root, Final::ResultSpritePath)->AddComponent<UISprite>();
            Labels(root, {Final::ResultLabelPath, Final::LeaveLabelPath});
        });
        // The line template is complete but inactive. The panel makes one line per history entry
        // from it, and the tests count those lines by their UIChallengeRecordItem.
        history = AddPanel<UIofflinearena_history_panel>(Arena::HistoryPanelName, [](engine::GameObject* root) {
            Child(root, UIofflinearena_history_panel::ScrollPath)->AddComponent<UIScrollView>();
            engine::GameObject* line = Child(root, UIofflinearena_history_panel::TemplatePath);
            Child(line, UIChallengeRecordItem::LabelPath)->AddComponent<UILabel>();
            line->AddComponent<UIChallengeRecordItem>();
            line->SetActive(false);
        });
        // The top places are fixed nodes rather than list rows, so each one carries its own item
        // component from the start.
        top = AddPanel<UIofflinearena_top_panel>(Arena::TopPanelName, [](engine::GameObject* root) {
            for (const char* path : UIofflinearena_top_panel::ItemPaths) {
                engine::GameObject* item = Child(root, path);
                Labels(item, {UIChallengeRankItem::NamePath, UIChallengeRankItem::PowerPath});
                Child(item, UIChallengeRankItem::AvatarPath)->AddComponent<ZtUIAvatar>();
                item->AddComponent<UIChallengeRankItem>();
            }
        });
        award = AddPanel<UIofflinearena_award_panel>(Arena::AwardPanelName, [](engine::GameObject* root) {
            List(root, UIofflinearena_award_panel::ListPath, [](engine::GameObject* row) {
                Labels(row, {UIOfflineRewardItem::DescLabelPath});
                Child(row, UIOfflineRewardItem::DescSpritePath)->AddComponent<UISprite>();
                for (int i = 0; i < 3; ++i) Child(row, "Slot" + std::to_string(i))->AddComponent<UIItemNormalScr>();
                row->AddComponent<UIOfflineRewardItem>();
            });
        });
        // The purchase offer appears in the shared dialog box, so that panel has to be present
        // too.
        panels.DialogPanel();
    }
    // Short texts that make the placeholder order visible. In the result text {0} is the opponent,
    // {1} the outcome and {2} the change of place. The two history texts leave {0} out and begin
    // with the opponent at {1}.
    static void InstallTexts() {
        auto* texts = StaticStringMgr::GetInstance();
        texts->AddStaticString(Arena::TextGroup, Arena::WinKey, "won");
        texts->AddStaticString(Arena::TextGroup, Arena::LoseKey, "lost");
        texts->AddStaticString(Arena::TextGroup, Arena::RankUpKey, "up to {0}");
        texts->AddStaticString(Arena::TextGroup, Arena::RankDownKey, "down to {0}");
        texts->AddStaticString(Arena::TextGroup, Arena::RankSameKey, "kept");
        texts->AddStaticString(Arena::TextGroup, Arena::BuyMessageKey, "buy for {0}?");
        texts->AddStaticString(Arena::TextGroup, Final::ResultKey, "{0}: {1}, {2}");
        texts->AddStaticString(Arena::TextGroup, UIChallengeRecordItem::ActiveKey, "I fought {1}: {2}, {3}");
        texts->AddStaticString(Arena::TextGroup, UIChallengeRecordItem::PassiveKey, "{1} fought me: {2}, {3}");
        texts->AddStaticString(Final::CountdownGroup, Final::CountdownKey, "Leave ({0})");
    }
    bool Shown(const char* panel) const { return UI()->IsPanelVisible(panel); }
    // Showing is followed by two frames so that the panel has run before a test reads it. Data
    // that comes from the server needs a further wait.
    void Open(const char* panel) {
        UI()->ShowPanel(panel, true);
        frames.StepFrames(2);
    }
    // Gives null while the list has no row at that index, which OpenMain uses as its sign that the
    // rows are not there yet.
    Row* RowAt(int index) { return Child(main, Main::ListPath)->GetComponent<UIListView>()->GetInstance<Row>(index); }
    // Opens the main window and waits for the list.
    void OpenMain() {
        // Counting from the present total lets the helper work after earlier requests. It needs a
        // manager without a stored list, because with one no request goes out and the first wait
        // fails. Row 2 is the last of the three scripted opponents. A failed ASSERT here leaves
        // the helper, not the calling test.
        const size_t asked = server.ReceivedWithId(pb::ID_C2S_LXJJ_CHALLEGELIST_REQUEST).size();
        Open(Arena::MainPanelName);
        ASSERT_TRUE(PumpUntil([&] { return server.ReceivedWithId(pb::ID_C2S_LXJJ_CHALLEGELIST_REQUEST).size() > asked; }));
        ASSERT_TRUE(PumpUntil([&] { return RowAt(2) != nullptr; }));
    }
    // The arguments the prompt was opened with: kind, name and face or NPC template, in that
    // order.
    const runtime::BoxArray& KillArgs() { return kill->GetComponent<UICommonKillPromptPanel>()->args; }

    // Set while the windows are built. The name final is allowed for a member because the word is
    // special only in certain places of a declaration.
    engine::GameObject *main = nullptr, *kill = nullptr, *final = nullptr, *history = nullptr, *top = nullptr, *award = nullptr;
    UserEntity* hero = nullptr;
};

// Follows one window through its first opening, a reopening from the stored list and an activity
// update while it is on screen.
TEST_F(ArenaWindowsTest, MainWindowShowsTheOwnNodeTheRewardOfThePlaceAndTheOpponents) {
    ArenaActivity(2, 5, 0, 3);
    OpenMain();
    EXPECT_EQ(TextOf(main, Main::RankLabelPath), "12");
    EXPECT_EQ(TextOf(main, Main::BestRankLabelPath), "9");
    EXPECT_EQ(TextOf(main, Main::StreakLabelPath), "2");
    // The power is the one SetUp gave the hero, while place, best place and streak come from the
    // scripted data.
    EXPECT_EQ(TextOf(main, Main::PowerLabelPath), "6100");
    EXPECT_EQ(TextOf(main, Main::TimesLabelPath), "2/5");
    // Place 12: a tier of two rewards shows two slots and hides the third.
    auto slot = [&](int i) { return Child(main, "Reward/Slot" + std::to_string(i)); };
    EXPECT_TRUE(slot(0)->activeSelf());
    // Item 2001 is the second pair of "1,100;2001,2", so slots are filled in the order of the
    // configuration.
    EXPECT_EQ(slot(1)->GetComponent<UIItemNormalScr>()->TplID(), 2001);
    EXPECT_FALSE(slot(2)->activeSelf());
    // Rows in server order; an NPC shows its model by template.
    EXPECT_EQ(TextOf(RowAt(0)->gameObject(), Row::NamePath), "Swordsman");
    EXPECT_EQ(TextOf(RowAt(0)->gameObject(), Row::PowerPath), "5200");
    EXPECT_EQ(TextOf(RowAt(2)->gameObject(), Row::NamePath), "Gatekeeper");
    // 7001 is the template id of the NPC in the last row.
    EXPECT_EQ(Child(RowAt(2)->gameObject(), Row::AvatarPath)->GetComponent<ZtUIAvatar>()->shownNpcId, 7001);
    // Reopened with the list stored: no new request.
    UI()->ShowPanel(Arena::MainPanelName, false);
    frames.Step();
    Open(Arena::MainPanelName);
    // Settling gives a wrongly sent request time to arrive; without it the count of 1 below could
    // be read too early.
    Settle();
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_LXJJ_CHALLEGELIST_REQUEST).size(), 1u);
    // The counter follows the activity's update.
    ArenaActivity(3, 5, 0, 3);
    // A new record alone does not redraw the label; the event does. It is pushed for immediate
    // delivery, so the label is read without stepping a frame.
    Events()->PushEvent(Main::ActivityDataEvent, true, 0.0f);
    EXPECT_EQ(TextOf(main, Main::TimesLabelPath), "3/5");
}

// Clicks the same row under four activity states. Three of them send the challenge and leave the
// decision to the server; one stops in the client with a purchase offer.
TEST_F(ArenaWindowsTest, ChallengeButtonSendsOrOffersAPurchase) {
    OpenMain();
    struct Case {
        int used, allowed, bought, buyable;
        bool withActivity;
        bool offersPurchase;
    };
    const Case cases[] = {
        {2, 5, 0, 3, true, false},   // challenges left
        {5, 5, 1, 3, true, true},    // used up, purchases left
        {5, 5, 3, 3, true, false},   // used up, nothing to buy: the server says why
        {0, 0, 0, 0, false, false},  // no activity record
    };
    DialogBoxManager* dialogs = Singleton<DialogBoxManager>::GetInstance();
    size_t challenges = 0;
    // Recording starts before the first click and runs over all four cases, so the notice count
    // below is a total.
    EventRecorder notices({107});
    auto usedUpNotices = [&] {
        int n = 0;
        // Get returns null when the argument holds another type, so it is tested before it is
        // read. Notices with other texts on the same event do not count.
        for (const auto& args : notices.args) n += !args.empty() && args[0].Get<std::string>() && *args[0].Get<std::string>() == "code 51900";
        return n;
    };
    for (const Case& c : cases) {
        // The trace value tells the cases apart: 200, 501, 503 and 0.
        SCOPED_TRACE(c.used * 100 + c.bought);
        // Drops the record of the previous case, as the last case must find none at all.
        Singleton<ActivityManager>::GetInstance()->Clear();
        if (c.withActivity) ArenaActivity(c.used, c.allowed, c.bought, c.buyable);
        dialogs->Clear();
        script.summary.Clear();  // no fight follows
        // The script answers with a refusal code, so no challenge leads to a fight and the window
        // stays open for the next case.
        script.challengeCode = 60001;
        ZtUIEventListener::Get(Child(RowAt(1)->gameObject(), Row::ChallengeButtonPath))->Click();
        if (c.offersPurchase) {
            // The 30 is the count in the activity's purchase cost. The used-up notice comes along
            // with the offer, and this is the one case that raises it.
            EXPECT_EQ(dialogs->strMessageInfo(), "buy for 30?");
            EXPECT_EQ(usedUpNotices(), 1);
            continue;
        }
        // Counts the clicks that must reach the server. The purchase case has already left the
        // loop body, so the wait asks for 1, 2 and 3.
        ++challenges;
        ASSERT_TRUE(PumpUntil([&] { return server.ReceivedWithId(pb::ID_C2S_LXJJ_CHALLEGE_REQUEST).size() == challenges; }));
        const auto sent = Sent<pb::PBMsgC2SLXJJChallegeRequest>(pb::ID_C2S_LXJJ_CHALLEGE_REQUEST).back();
        EXPECT_EQ(sent.type(), pb::ELIXIANJINGJI_ROLE);
        // Id and place are those of the clicked row, index 1.
        EXPECT_EQ(sent.role_id(), 2002);
        EXPECT_EQ(sent.rank(), 10);
    }
    Settle();
    // Three requests for four clicks: after settling, the purchase case has still sent nothing.
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_LXJJ_CHALLEGE_REQUEST).size(), 3u);
    // A refused challenge keeps the window open.
    EXPECT_TRUE(Shown(Arena::MainPanelName));
}

// Runs a whole won fight over the loopback server: challenge, kill prompt, result window,
// countdown, a single leave request and a fresh list on the next opening.
TEST_F(ArenaWindowsTest, AWonFightShowsTheOpponentThenTheResultWindowCountsDownToLeaving) {
    OpenMain();
    ZtUIEventListener::Get(Child(RowAt(0)->gameObject(), Row::ChallengeButtonPath))->Click();
    // 4199 closes the main window; the summary shows the kill prompt.
    ASSERT_TRUE(PumpUntil([&] { return Shown(UICommonKillPromptPanel::PanelName); }));
    // The start of the 3 s wait, taken as soon as the prompt is seen.
    const float summaryAt = static_cast<float>(engine::Time::timeAsDouble());
    EXPECT_FALSE(Shown(Arena::MainPanelName));
    // The fight drops the stored list, which is why the opening at the end of this test sends a
    // second list request.
    EXPECT_FALSE(Manager()->hasChallengeList());
    ASSERT_GE(KillArgs().size(), 3u);
    // Kind 2 is a win, and the prompt then shows the beaten opponent with face 3.
    EXPECT_EQ(*KillArgs()[0].Get<std::int32_t>(), 2);
    EXPECT_EQ(*KillArgs()[1].Get<std::string>(), "Swordsman");
    EXPECT_EQ(*KillArgs()[2].Get<std::int32_t>(), 3);
    // The result window exactly 3 s after the summary.
    frames.StepUntil([&] { return engine::Time::timeAsDouble() - summaryAt > 2.9; });
    EXPECT_FALSE(Shown(Arena::FinalPanelName));
    frames.Run(0.2f);
    ASSERT_TRUE(Shown(Arena::FinalPanelName));
    frames.Step();
    EXPECT_EQ(Child(final, Final::ResultSpritePath)->GetComponent<UISprite>()->spriteName(), Final::WinSprite);
    // "{0}: {1}, {2}" filled with the opponent, "won" and "up to 8".
    EXPECT_EQ(TextOf(final, Final::ResultLabelPath), "Swordsman: won, up to 8");
    EXPECT_EQ(Child(final, Final::RewardPath)->GetComponent<UIItemNormalScr>()->TplID(), 1);
    std::vector<std::string> counts;
    // Runs until the leave request arrives. The limit of 510 rounds ends the loop when it never
    // comes.
    for (int i = 0; i < 17 * 30 && server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).empty(); ++i) {
        const std::string text = TextOf(final, Final::LeaveLabelPath);
        // Stores a text only when it differs from the last one, so many frames give one entry per
        // second: index 0 holds 15 and index 14 holds 1.
        if (counts.empty() || counts.back() != text) counts.push_back(text);
        frames.Step();
        // The condition is true from the start, so this call does not hold the loop up.
        testing::PumpUntil(frames, [] { return true; });
    }
    ASSERT_GE(counts.size(), 15u);
    EXPECT_EQ(counts[0], "Leave (15)");
    EXPECT_EQ(counts[1], "Leave (14)");
    EXPECT_EQ(counts[14], "Leave (1)");
    ASSERT_TRUE(PumpUntil([&] { return !server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).empty(); }));
    EXPECT_FALSE(Shown(Arena::FinalPanelName));
    // Three more seconds and a settle show that the finished countdown does not send the leave
    // request again.
    frames.Run(3.0f);
    Settle();
    EXPECT_EQ(server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).size(), 1u);
    // The next opening fetches a new list.
    Open(Arena::MainPanelName);
    ASSERT_TRUE(PumpUntil([&] { return server.ReceivedWithId(pb::ID_C2S_LXJJ_CHALLEGELIST_REQUEST).size() == 2; }));
}

// Hands summaries straight to the manager, without a challenge before them, and leaves by the
// button before the countdown ends.
TEST_F(ArenaWindowsTest, SummaryPromptsForAnNpcWinAndALossAndLeavingEarlySendsOnce) {
    struct Case {
        bool win;
        pb::PBMsgLXJJRankNode against;
        // What the prompt must show. After a win it is the opponent, here the NPC with its
        // template 7001; after a loss it is the own hero with face 4.
        int kind;
        const char* name;
        int face;
    };
    const Case cases[] = {{true, testing::MakeArenaNpc(31, "Gatekeeper", 11, 4000, 7001), 2, "Gatekeeper", 7001},
                          {false, testing::MakeArenaRole(2001, "Swordsman", 8, 5200, 3), 1, "Hero", 4}};
    size_t leaves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto notify = std::make_shared<pb::PBMsgS2CLXJJSummaryNotify>();
        notify->mutable_result()->set_win(c.win);
        // Places count downward to the best. From 5 to 5 gives "kept", from 5 to 7 gives "down to
        // 7".
        notify->mutable_result()->set_before_rank(5);
        notify->mutable_result()->set_after_rank(c.win ? 5 : 7);
        *notify->mutable_result()->mutable_against() = c.against;
        Manager()->OnLXJJSummary(notify);
        frames.StepFrames(2);
        ASSERT_TRUE(Shown(UICommonKillPromptPanel::PanelName));
        EXPECT_EQ(*KillArgs()[0].Get<std::int32_t>(), c.kind);
        EXPECT_EQ(*KillArgs()[1].Get<std::string>(), c.name);
        EXPECT_EQ(*KillArgs()[2].Get<std::int32_t>(), c.face);
        // The prompt is closed by hand at once. The result window keeps its own 3 s wait and still
        // appears within the 3.2 s below.
        UI()->ShowPanel(UICommonKillPromptPanel::PanelName, false);
        frames.Run(3.2f);
        ASSERT_TRUE(Shown(Arena::FinalPanelName));
        EXPECT_EQ(Child(final, Final::ResultSpritePath)->GetComponent<UISprite>()->spriteName(), c.win ? Final::WinSprite : Final::LoseSprite);
        EXPECT_EQ(TextOf(final, Final::ResultLabelPath), c.win ? "Gatekeeper: won, kept" : "Swordsman: lost, down to 7");
        // Two seconds into the countdown of 15, so the click comes well before the automatic
        // leave.
        frames.Run(2.0f);
        Click(final, Final::LeavePath);
        ++leaves;
        EXPECT_FALSE(Shown(Arena::FinalPanelName));
        // Sixteen seconds outlast the rest of the countdown. If the click had left it running, a
        // second request would show in the total.
        frames.Run(16.0f);
        Settle();
        EXPECT_EQ(server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).size(), leaves);
    }
    // Opened without its summary: nothing shown, no countdown.
    UI()->ShowPanel(Arena::FinalPanelName, true);
    // Longer than a full countdown of 15 s, so a countdown started without a summary would have
    // sent its request by now.
    frames.Run(17.0f);
    Settle();
    EXPECT_EQ(server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).size(), leaves);
}

// Opens the history twice with the same three entries, so lines left over from the first opening
// would show up as extra ones in the second.
TEST_F(ArenaWindowsTest, HistoryLinesStackByTheirPrintedHeightAndAreRebuiltOnReopening) {
    script.history.Clear();
    for (int i = 0; i < 3; ++i) {
        pb::PBMsgLXJJHistory* entry = script.history.add_history();
        // Entry 0 is an own attack, won from place 10 to 8. Entry 1 is an attack by the other
        // side, and entries 1 and 2 are losses that keep place 10.
        entry->set_active(i != 1);
        entry->set_win(i == 0);
        entry->set_before_rank(10);
        entry->set_after_rank(i == 0 ? 8 : 10);
        *entry->mutable_against() = script.challengeList.list(i);
    }
    // Collects the direct children of the scroll view that carry a record item. The template is
    // not among them, since the result is empty once the window has closed.
    auto lines = [&] {
        std::vector<engine::GameObject*> found;
        for (engine::Transform* child : Child(history, UIofflinearena_history_panel::ScrollPath)->transform()->children())
            if (child->gameObject()->GetComponent<UIChallengeRecordItem>()) found.push_back(child->gameObject());
        return found;
    };
    for (int opening = 0; opening < 2; ++opening) {
        Open(Arena::HistoryPanelName);
        ASSERT_TRUE(PumpUntil([&] { return lines().size() == 3; }));
        const auto shown = lines();
        float expected = 0.0f;
        for (engine::GameObject* line : shown) {
            // Each line starts below the ones before it, with a gap of 20: for heights h0 and h1
            // the third line lies at -(h0 + h1 + 40). Heights are read from the printed text, so
            // longer texts push later lines down.
            EXPECT_FLOAT_EQ(line->transform()->localPosition().y, -expected);
            expected += Child(line, UIChallengeRecordItem::LabelPath)->GetComponent<UILabel>()->printedSize().y + 20.0f;
        }
        EXPECT_EQ(TextOf(shown[0], UIChallengeRecordItem::LabelPath), "I fought Swordsman: won, up to 8");
        EXPECT_EQ(TextOf(shown[1], UIChallengeRecordItem::LabelPath), "Archer fought me: lost, kept");
        UI()->ShowPanel(Arena::HistoryPanelName, false);
        // The lines are looked for one frame after hiding, which leaves room for their removal.
        frames.Step();
        EXPECT_TRUE(lines().empty());
    }
}

TEST_F(ArenaWindowsTest, TopWindowNeedsThreeEntriesAndRewardWindowListsEveryTier) {
    // The order 2, 0, 1 differs from the challenge list, so the places can match only if the
    // window follows the order of the ranking.
    script.rankList.mutable_list()->Add()->CopyFrom(script.challengeList.list(2));
    script.rankList.mutable_list()->Add()->CopyFrom(script.challengeList.list(0));
    Open(Arena::TopPanelName);
    // Waits until the manager holds the two entries. The empty name below therefore means a list
    // that is too short, not one that has not arrived.
    ASSERT_TRUE(PumpUntil([&] { return Manager()->challengeRankList() != nullptr; }));
    EXPECT_EQ(TextOf(Child(top, "Top1"), UIChallengeRankItem::NamePath), "");
    UI()->ShowPanel(Arena::TopPanelName, false);
    frames.Step();
    // The third entry exists only in the script, so the next opening has to fetch the ranking
    // again to fill Top3.
    script.rankList.mutable_list()->Add()->CopyFrom(script.challengeList.list(1));
    Open(Arena::TopPanelName);
    ASSERT_TRUE(PumpUntil([&] { return TextOf(Child(top, "Top3"), UIChallengeRankItem::NamePath) == "Archer"; }));
    EXPECT_EQ(TextOf(Child(top, "Top1"), UIChallengeRankItem::NamePath), "Gatekeeper");
    EXPECT_EQ(TextOf(Child(top, "Top2"), UIChallengeRankItem::PowerPath), "5200");

    // The tiers come from the configuration, not from a reply, so the two frames in Open are
    // enough and nothing is pumped.
    Open(Arena::AwardPanelName);
    UIListView* list = Child(award, UIofflinearena_award_panel::ListPath)->GetComponent<UIListView>();
    ASSERT_EQ(list->totalCount, 2);
    auto* first = list->GetInstance<UIOfflineRewardItem>(0);
    auto* second = list->GetInstance<UIOfflineRewardItem>(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(TextOf(first->gameObject(), UIOfflineRewardItem::DescLabelPath), "Top 3");
    EXPECT_FALSE(Child(first->gameObject(), UIOfflineRewardItem::DescSpritePath)->activeSelf());
    // Four rewards show the first three.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Child(first->gameObject(), "Slot" + std::to_string(i))->activeSelf());
    // With useArt the description is a sprite name and the label is hidden. Without it, as in the
    // first tier, the text is shown and the sprite is hidden.
    EXPECT_EQ(Child(second->gameObject(), UIOfflineRewardItem::DescSpritePath)->GetComponent<UISprite>()->spriteName(), "tier_art");
    EXPECT_FALSE(Child(second->gameObject(), UIOfflineRewardItem::DescLabelPath)->activeSelf());
    // Two rewards fill slots 0 and 1 and leave the third hidden.
    EXPECT_FALSE(Child(second->gameObject(), "Slot2")->activeSelf());
}

}  // namespace
}  // namespace zt
