/*
 * Opens the two world-level panels on widget trees built in code, plays the server's part, and
 * checks what the panels show and which requests leave the client. SetUp fakes the clock, fills
 * the text tables, builds both trees and connects last. A test opens a panel with Show, feeds it
 * through AnswerData or AnswerRanks and reads the widgets back with Text, Shown and Awards. The
 * waits inside Answer and Sent hold the frame clock still, so they use up none of a running
 * countdown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClientCommon.h"
#include "core/TimeManager.h"
#include "features/growth/worldlevel/UIWorldLevelPanel.h"
#include "features/growth/worldlevel/UIWorldLevelTipsPanel.h"
#include "features/growth/worldlevel/WorldLevelHandler.h"
#include "features/growth/worldlevel/WorldLevelSubItem.h"
#include "features/growth/worldlevel/WorldLevelTabItem.h"
#include "features/growth/worldlevel/tests/WorldLevelTestSupport.h"
#include "features/items/UIItemNormalScr.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/UIHeadIcon.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/DateTime.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/fight_growth.pb.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/exui/ExUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/CodeItemSlot.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/NoticeRecorder.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/UIListView.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

// The two world-level panels over the loopback server: what opening asks
// for, the figures and the countdown of the tips panel on the manual clock,
// and the full panel's tabs, rank rows, own award and claim button.
namespace zt {
namespace {

using namespace worldleveltest;
using Tips = UIWorldLevelTipsPanel;
using Window = UIWorldLevelPanel;
using testing::EnsureChild;
constexpr std::int64_t ServerNow = 1700000000;

class WorldLevelPanelsTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // The server clock follows the frame clock, as the timers do.
        runtime::DateTime::SetNowProviderForTest([] {
            // At frame time 2.5 this gives the ticks of second 1700000002.5. The sum is made in
            // double and cast only after the multiplication, so fractions of a second are kept.
            return runtime::DateTime::UnixEpochTicks +
                   static_cast<std::int64_t>((static_cast<double>(ServerNow) + engine::Time::time()) *
                                             runtime::TimeSpan::TicksPerSecond);
        });
        TimeManager::setServerTime(static_cast<std::int32_t>(ServerNow));
        Install();
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        testing::RecordNotices(Notice, notices);
        auto* texts = StaticStringMgr::GetInstance();
        const int growth = static_cast<int>(EStaticStringType::Growth);
        // The wording differs from key to key, so an expected text proves which key was chosen as
        // well as the figure: rate 1500 must read "bonus 15%" and rate -500 "reduction 5%".
        texts->AddStaticString(growth, Window::ExpUpKey, "bonus {0}%");
        texts->AddStaticString(growth, Window::ExpDownKey, "reduction {0}%");
        texts->AddStaticString(growth, Window::ProgressKey, "{0}/{1}");
        texts->AddStaticString(growth, Window::MyRankKey, "my rank {0}");
        texts->AddStaticString(growth, Window::ClaimedKey, "claimed");
        texts->AddStaticString(growth, Window::ClaimKey, "claim");
        // The countdown picks one of these patterns by the time left: two days read "2d0h0m0s" and
        // three seconds read "3s".
        texts->AddStaticString(ClientCommon::LeftTimeType, ClientCommon::KeyDayHourMinuteSecond, "{0}d{1}h{2}m{3}s");
        texts->AddStaticString(ClientCommon::LeftTimeType, ClientCommon::KeyMinuteSecond, "{0}m{1}s");
        texts->AddStaticString(ClientCommon::LeftTimeType, ClientCommon::KeySecond, "{0}s");
        user = Player();
        tips = MakeTips();
        window = MakeWindow();
        // Both panels are handed to the fixture before InitManager runs, under the names by which
        // the tests later open them.
        panels.Panel(WorldLevelManager::TipsPanelName, 2);
        panels.Object(WorldLevelManager::TipsPanelName, tips);
        panels.Panel(WorldLevelManager::WorldLevelPanelName, 2);
        panels.Object(WorldLevelManager::WorldLevelPanelName, window);
        panels.InitManager();
        // Connecting comes last, when the handlers, the texts and the panels an answer may touch
        // are in place.
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override {
        testing::DestroyNetManager();
        // The provider is set for the whole process, so left in place it would give later tests
        // this fake clock.
        runtime::DateTime::SetNowProviderForTest(nullptr);
    }

    static engine::GameObject* MakeTips() {
        engine::GameObject* root = engine::GameObject::Create(WorldLevelManager::TipsPanelName);
        // The root stays inactive while it is built, so the panel component added at the end finds
        // its whole child tree when the panel is first shown.
        root->SetActive(false);
        // The tree is built from the panel's own path constants, so a changed path is followed
        // here without an edit.
        for (const char* path : {Tips::CurLevelPath, Tips::ExpRatePath, Tips::ProgressPath, Tips::CountDownLabelPath})
            EnsureChild(root, path)->AddComponent<UILabel>();
        EnsureChild(root, Tips::GotoBtnPath)->AddComponent<UIButton>();
        EnsureChild(root, Tips::IntroduceBtnPath)->AddComponent<UIButton>();
        root->AddComponent<Tips>();
        return root;
    }
    static UIListView* List(engine::GameObject* root, const char* path) {
        auto* list = EnsureChild(root, path)->AddComponent<UIListView>();
        // The longest list in these tests has 7 rows, so a limit of 20 leaves room for an instance
        // of each row and GetInstance can return any of them.
        list->maxInstance = 20;
        engine::GameObject* row = EnsureChild(root, std::string(path) + "/Row");
        // The template hangs under the list itself and would show as a row of its own if it were
        // active.
        row->SetActive(false);
        list->itemTemplate = row;
        return list;
    }
    static engine::GameObject* MakeWindow() {
        engine::GameObject* root = engine::GameObject::Create(WorldLevelManager::WorldLevelPanelName);
        root->SetActive(false);
        for (const char* path : {Window::CurLevelPath, Window::ProgressPath, Window::ExpRatePath, Window::MyRankPath,
                                 Window::ClaimLabelPath})
            EnsureChild(root, path)->AddComponent<UILabel>();
        for (const char* path : {Window::BackBtnPath, Window::ClaimBtnPath, Window::IntroduceBtnPath})
            EnsureChild(root, path)->AddComponent<UIButton>();
        EnsureChild(root, Window::AwardGridPath)->AddComponent<UIGrid>();
        testing::CodeItemSlot(EnsureChild(root, Window::AwardItemPath));

        // The widgets and the row script go on the template; the rows are copies of it and bring
        // them along.
        engine::GameObject* tab = List(root, Window::TabListPath)->itemTemplate.get();
        EnsureChild(tab, WorldLevelTabItem::LevelLabelPath)->AddComponent<UILabel>();
        EnsureChild(tab, WorldLevelTabItem::SelectPath);
        // The button sits on the tab's root because WorldLevelTabItem looks for it on its own
        // object, not on a child.
        tab->AddComponent<UIButton>();
        tab->AddComponent<WorldLevelTabItem>();

        engine::GameObject* rank = List(root, Window::RankListPath)->itemTemplate.get();
        EnsureChild(rank, WorldLevelSubItem::NamePath)->AddComponent<UILabel>();
        EnsureChild(rank, WorldLevelSubItem::TipPath)->AddComponent<UILabel>();
        EnsureChild(rank, WorldLevelSubItem::HeadPath)->AddComponent<UIHeadIcon>();
        EnsureChild(rank, WorldLevelSubItem::RankLabelPath)->AddComponent<ExUIRichLabel>();
        EnsureChild(rank, WorldLevelSubItem::RankSpritePath)->AddComponent<UISprite>();
        EnsureChild(rank, WorldLevelSubItem::AwardGridPath)->AddComponent<UIGrid>();
        // WorldLevelSubItem takes this slot as the template for its awards. It lies beside the
        // award grid, so emptying the grid does not destroy it.
        testing::CodeItemSlot(EnsureChild(rank, WorldLevelSubItem::AwardItemPath));
        rank->AddComponent<WorldLevelSubItem>();

        root->AddComponent<Window>();
        return root;
    }

    static ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
    void Show(const std::string& name) {
        UI()->ShowPanel(name, true);
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return UI()->IsPanelVisible(name); }));
        // Being visible does not yet mean being filled: the extra frames let work that follows the
        // opening, such as creating the list rows, take place.
        frames.StepFrames(3);
    }
    // Waits with the game's clock held: a slow delivery must not run a
    // countdown the answer starts (or ends) before it arrives.
    void Answer(int id, const google::protobuf::MessageLite& body, const std::function<bool()>& arrived) {
        ASSERT_TRUE(server.Send(id, body.SerializeAsString()));
        ASSERT_TRUE(testing::PumpUntil(frames, arrived, testing::LoopbackWait, 0.0f));
    }
    void AnswerData(const pb::PBMsgS2CWorldLevelDataResponse& data) {
        // Arrival is noticed by the address of the stored answer changing, from null for the first
        // one. This relies on the manager putting a new answer in a new object; one that overwrote
        // the old object would leave the address alone and the wait would time out.
        const auto* before = Manager()->worldLevelResponse();
        Answer(pb::ID_S2C_WORLD_LEVEL_DATA_RESPONSE, data, [&] { return Manager()->worldLevelResponse() != before; });
    }
    void AnswerRanks(const pb::PBMsgS2CWorldLevelRankResponse& ranks) {
        // Compared within the answer's own level, so an answer for another level does not end the
        // wait. For a level with nothing stored yet, the address changes from null.
        const auto* before = Manager()->GetRankListByLevel(ranks.world_level());
        Answer(pb::ID_S2C_WORLD_LEVEL_RANK_RESPONSE, ranks,
               [&] { return Manager()->GetRankListByLevel(ranks.world_level()) != before; });
    }
    // The requests `id` sent so far, once `atLeast` of them are in and a
    // marker behind them too, so that one more would be counted.
    std::size_t Sent(int id, std::size_t atLeast) {
        EXPECT_TRUE(testing::PumpUntil(frames, [&] { return server.ReceivedWithId(id).size() >= atLeast; },
                                       testing::LoopbackWait, 0.0f));
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        return server.ReceivedWithId(id).size();
    }
    static std::string Text(engine::GameObject* root, const std::string& path) {
        // EnsureChild makes a child that is missing, so a mistyped path does not fail there: it
        // yields a fresh object that has no label for GetComponent to find.
        return EnsureChild(root, path)->GetComponent<UILabel>()->text();
    }
    static bool Shown(engine::GameObject* root, const std::string& path) { return EnsureChild(root, path)->activeSelf(); }
    // The template ids of the item slots under a grid.
    static std::vector<int> Awards(engine::GameObject* grid) {
        std::vector<int> ids;
        // The ids come in child order, which is the order the slots were added in. Children
        // without a slot are passed over, while inactive slots count like active ones.
        for (int i = 0; i < grid->transform()->childCount(); ++i)
            if (auto* slot = grid->transform()->GetChild(i)->gameObject()->GetComponent<UIItemNormalScr>())
                ids.push_back(slot->TplID());
        return ids;
    }
    UIListView* Tabs() { return EnsureChild(window, Window::TabListPath)->GetComponent<UIListView>(); }
    UIListView* RankRows() { return EnsureChild(window, Window::RankListPath)->GetComponent<UIListView>(); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    testing::UiPanelFixture panels;
    NetManager* net = nullptr;
    UserEntity* user = nullptr;
    engine::GameObject *tips = nullptr, *window = nullptr;
    std::vector<std::string> notices;
};

TEST_F(WorldLevelPanelsTest, TipsPanelShowsTheFiguresAndCountsDownToTheWindowsEnd) {
    Show(WorldLevelManager::TipsPanelName);
    EXPECT_EQ(Sent(pb::ID_C2S_WORLD_LEVEL_DATA_REQUEST, 1), 1u) << "opening asks for the data";

    // Level 3's window is 2 days long and ends 3 s after now.
    const int end = static_cast<int>(TimeManager::GetCurTime()) + 3;
    // The third argument is the start of the window. Two days are 172800 s, so a start that far
    // before end makes the window run out 3 s from now.
    AnswerData(Data(3, 10, end - 2 * 86400, 1500));
    EXPECT_EQ(Text(tips, Tips::CurLevelPath), "3");
    EXPECT_EQ(Text(tips, Tips::ExpRatePath), "bonus 15%");
    EXPECT_EQ(Text(tips, Tips::ProgressPath), "10/50");
    EXPECT_TRUE(Shown(tips, Tips::CountDownPath));
    // One tick a second on the same clock; the first one past the end stops
    // it. The answer's arrival decides where in a second the ticks fall.
    std::vector<std::string> seen;
    // before holds the time ahead of the latest step and endedAt the time after the step that
    // emptied the label, so the moment of stopping lies between the two.
    double endedAt = 0, before = 0;
    // Sixty steps of 0.1 s cover 6 s, twice the countdown. One that does not stop leaves endedAt
    // at 0 and fails the check below instead of looping on.
    for (int i = 0; i < 60 && endedAt == 0; ++i) {
        before = TimeManager::GetCurTime();
        frames.Step(0.1f);
        const std::string now = Text(tips, Tips::CountDownLabelPath);
        // The label can be empty before the first tick too, so an empty text counts as the end
        // only after some text has been seen.
        if (now.empty() && !seen.empty()) endedAt = TimeManager::GetCurTime();
        // Several steps fall within one second, so a text is stored only when it differs from the
        // last one.
        if (!now.empty() && (seen.empty() || seen.back() != now)) seen.push_back(now);
    }
    ASSERT_GT(endedAt, 0) << "the countdown ended";
    EXPECT_GE(static_cast<int>(endedAt), end);
    EXPECT_LT(before, end + 1.0) << "no later than one interval past the end";
    const std::vector<std::string> all{"3s", "2s", "1s"};
    // The first tick may come after "3s" has already passed, so two texts are enough.
    ASSERT_GE(seen.size(), 2u);
    // What was seen must be the tail of the full list: with two texts it has to be "2s", "1s", so
    // a skipped or repeated second in the middle still fails.
    EXPECT_EQ(seen, std::vector<std::string>(all.end() - static_cast<std::ptrdiff_t>(seen.size()), all.end()));
    EXPECT_FALSE(Shown(tips, Tips::CountDownPath));

    // A reduction, and nobody broken through: no countdown.
    AnswerData(Data(4, 0, end, -500));
    // The sign picks the text and the figure is shown without it: -500 reads as a reduction of 5%.
    EXPECT_EQ(Text(tips, Tips::ExpRatePath), "reduction 5%");
    EXPECT_EQ(Text(tips, Tips::ProgressPath), "0/80");
    EXPECT_FALSE(Shown(tips, Tips::CountDownPath));
}

TEST_F(WorldLevelPanelsTest, AWindowAlreadyOverEndsTheCountdownAtTheFirstTickAndClosingStopsIt) {
    Show(WorldLevelManager::TipsPanelName);
    // The window began three days ago and lasts two, so it has been over for a day when the answer
    // arrives.
    AnswerData(Data(3, 10, static_cast<int>(TimeManager::GetCurTime()) - 3 * 86400, 0));
    // A rate of zero takes the bonus text, not the reduction text.
    EXPECT_EQ(Text(tips, Tips::ExpRatePath), "bonus 0%");
    frames.Step();
    EXPECT_FALSE(Shown(tips, Tips::CountDownPath));
    EXPECT_EQ(Text(tips, Tips::CountDownLabelPath), "");

    // A fresh answer starts the countdown again after the first one has ended, this time with the
    // full two days ahead.
    AnswerData(Data(3, 10, static_cast<int>(TimeManager::GetCurTime()), 0));
    frames.Step();
    // Which text appears depends on whether the clock has entered the next second by the time of
    // the tick, so both neighbours are accepted.
    const std::string left = Text(tips, Tips::CountDownLabelPath);
    EXPECT_TRUE(left == "2d0h0m0s" || left == "1d23h59m59s") << left << ": two days from now";
    // The countdown is still running here, with nearly two days left, so the empty label and
    // hidden object checked below come from the closing and not from the end of the window.
    UI()->ShowPanel(WorldLevelManager::TipsPanelName, false);
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !UI()->IsPanelVisible(WorldLevelManager::TipsPanelName); }));
    EXPECT_FALSE(Shown(tips, Tips::CountDownPath));
    EXPECT_EQ(Text(tips, Tips::CountDownLabelPath), "");
}

TEST_F(WorldLevelPanelsTest, RateNotifyWhileAPanelIsOpenAsksForTheDataAgain) {
    pb::PBMsgS2CWorldLevelExpRateNotify notify;
    // 300 hundredths of a percent are 3%, the figure the wait below looks for in the player's
    // buffs.
    notify.set_rate(300);
    Show(WorldLevelManager::TipsPanelName);
    ASSERT_EQ(Sent(pb::ID_C2S_WORLD_LEVEL_DATA_REQUEST, 1), 1u);
    Answer(pb::ID_S2C_WORLD_LEVEL_EXP_RATE_NOTIFY, notify, [&] { return user->get_BufferState()->GetWorldExpRate() == 3; });
    // The count is a total: one request from the opening and one from the notify. A second request
    // caused by the same notify would make it 3.
    EXPECT_EQ(Sent(pb::ID_C2S_WORLD_LEVEL_DATA_REQUEST, 2), 2u);
}

TEST_F(WorldLevelPanelsTest, PanelsOpenFromTheConfiguredRoleLevelOnly) {
    // 29 is one below the configured role level of 30, so both calls end in a notice and open
    // nothing.
    Player(29);
    WorldLevelManager::OpenWorldLevelTipsPanel("UIrole_panel");
    WorldLevelManager::OpenWorldLevelPanel("RankUIPanel");
    // Gives a panel opened by mistake a few frames to appear before its absence is checked.
    frames.StepFrames(3);
    EXPECT_EQ(notices, (std::vector<std::string>{"world level closed", "world level closed"}));
    EXPECT_FALSE(UI()->IsPanelVisible(WorldLevelManager::TipsPanelName));

    Player(30);
    WorldLevelManager::OpenWorldLevelTipsPanel("UIrole_panel");
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return UI()->IsPanelVisible(WorldLevelManager::TipsPanelName); }));
    frames.StepFrames(3);
    EXPECT_TRUE(WorldLevelManager::IsWorldLevelTipsPanelShow());
    EXPECT_FALSE(WorldLevelManager::IsWorldLevelRankListPanelShow());
    EnsureChild(tips, Tips::IntroduceBtnPath)->GetComponent<UIButton>()->OnClick();
    EXPECT_EQ(Singleton<CommonRuleManager>::GetInstance()->shownCommonRules(), std::vector<int>{61});
}

TEST_F(WorldLevelPanelsTest, TabsRankRowsAndTheOwnAwardFollowTheSelectedLevel) {
    Show(WorldLevelManager::WorldLevelPanelName);
    EXPECT_EQ(Sent(pb::ID_C2S_WORLD_LEVEL_DATA_REQUEST, 1), 1u);
    // The stored index (0) selects the first tab at once.
    ASSERT_EQ(Sent(pb::ID_C2S_WORLD_LEVEL_RANK_REQUEST, 1), 1u);
    // Index 0 is the first configured level, 3, so the request sent without a click must name that
    // level.
    EXPECT_EQ(server.ReceivedAs<pb::PBMsgC2SWorldLevelRankRequest>(pb::ID_C2S_WORLD_LEVEL_RANK_REQUEST)[0].world_level(), 3);
    // These row pointers are used again further down, after answers and presses have refreshed the
    // window, so the tab list has to keep its row objects.
    const auto tabs = Tabs()->GetInstanceList<WorldLevelTabItem>();
    ASSERT_EQ(tabs.size(), 3u);
    // Gives one digit per tab in row order, so "010" means that the second of three tabs, and no
    // other, shows its marker. The rows are fetched anew on each call.
    auto marks = [&] {
        std::string shown;
        for (WorldLevelTabItem* tab : Tabs()->GetInstanceList<WorldLevelTabItem>())
            shown += Shown(tab->gameObject(), WorldLevelTabItem::SelectPath) ? '1' : '0';
        return shown;
    };
    EXPECT_EQ(Text(tabs[2]->gameObject(), WorldLevelTabItem::LevelLabelPath), "5");
    EXPECT_EQ(marks(), "100");

    AnswerData(Data(3, 12, 0, 1500));
    EXPECT_EQ(Text(window, Window::CurLevelPath), "3");
    EXPECT_EQ(Text(window, Window::ProgressPath), "12/50");
    EXPECT_EQ(Text(window, Window::ExpRatePath), "bonus 15%");

    // Ranks 1, 2 and 5 held (the player second), 5 rows at least.
    AnswerRanks(Ranks(3, {{1, 5}, {5, 8}, {2, RoleId}}));
    // The rows are read after a further frame, which lets the list refresh with the new answer.
    frames.Step();
    struct Row {
        std::string name, tip, rank, sprite;
        bool head;
        std::vector<int> awards;
    };
    // Ranks 1 to 3 have a sprite and no number, 4 and 5 the reverse. Rank 5 was sent second and
    // rank 2 last, so rows filled by position in the answer would show the wrong names. An unheld
    // rank has the tip in place of name and head.
    const Row expected[] = {{"role5", "", "", "worldlevel_rank_1", true, {AwardItem, BonusItem}},
                            {"role77", "", "", "worldlevel_rank_2", true, {AwardItem}},
                            {"", "nobody yet", "", "worldlevel_rank_3", false, {}},
                            {"", "nobody yet", "4", "", false, {}},
                            {"role8", "", "5", "", true, {BonusItem}}};
    // Fatal, as the loop below reads rows 0 to 4.
    ASSERT_EQ(RankRows()->totalCount, 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        WorldLevelSubItem* row = RankRows()->GetInstance<WorldLevelSubItem>(i);
        ASSERT_TRUE(row);
        engine::GameObject* go = row->gameObject();
        EXPECT_EQ(Text(go, WorldLevelSubItem::NamePath), expected[i].name);
        EXPECT_EQ(Text(go, WorldLevelSubItem::TipPath), expected[i].tip);
        EXPECT_EQ(EnsureChild(go, WorldLevelSubItem::RankLabelPath)->GetComponent<ExUIRichLabel>()->text(), expected[i].rank);
        EXPECT_EQ(EnsureChild(go, WorldLevelSubItem::RankSpritePath)->GetComponent<UISprite>()->spriteName(),
                  expected[i].sprite);
        EXPECT_EQ(Shown(go, WorldLevelSubItem::HeadPath), expected[i].head);
        EXPECT_EQ(Awards(EnsureChild(go, WorldLevelSubItem::AwardGridPath)), expected[i].awards);
    }
    // Index 4 is rank 5, held by role 8, so the press must open the interaction panel for that
    // role, with the kind 4 that WorldLevelSubItem passes.
    EnsureChild(RankRows()->GetInstance<WorldLevelSubItem>(4)->gameObject(), WorldLevelSubItem::HeadPath)
        ->GetComponent<UIHeadIcon>()
        ->OnIconBtnClick();
    ASSERT_EQ(Singleton<CommonInteractManager>::GetInstance()->opened().size(), 1u);
    EXPECT_EQ(Singleton<CommonInteractManager>::GetInstance()->opened()[0].roleId, 8);
    EXPECT_EQ(Singleton<CommonInteractManager>::GetInstance()->opened()[0].kind, 4);

    // The player's own rank, award and claim.
    EXPECT_EQ(Text(window, Window::MyRankPath), "my rank 2");
    // The player is second at level 3, so the window's own grid must match the awards of the row
    // for rank 2.
    EXPECT_EQ(Awards(EnsureChild(window, Window::AwardGridPath)), std::vector<int>{AwardItem});
    UIButton* claim = EnsureChild(window, Window::ClaimBtnPath)->GetComponent<UIButton>();
    EXPECT_TRUE(claim->gameObject()->activeSelf());
    // The button is shown because the player has a rank here, and enabled because the award of
    // this level is not yet marked as claimed.
    EXPECT_TRUE(claim->isEnabled());
    EXPECT_EQ(Text(window, Window::ClaimLabelPath), "claim");
    claim->OnClick();
    ASSERT_EQ(Sent(pb::ID_C2S_WORLD_LEVEL_GET_AWARD_REQUEST, 1), 1u);
    EXPECT_EQ(server.ReceivedAs<pb::PBMsgC2SWorldLevelGetAwardRequest>(pb::ID_C2S_WORLD_LEVEL_GET_AWARD_REQUEST)[0].world_level(), 3);
    ASSERT_TRUE(server.Send(pb::ID_S2C_WORLD_LEVEL_GET_AWARD_RESPONSE, AwardBody(0)));
    // The disabled button is the sign that the answer was handled, so the label can be read right
    // after it without another wait.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !claim->isEnabled(); }));
    EXPECT_EQ(Text(window, Window::ClaimLabelPath), "claimed");
    // The claim is marked in the rank answer already stored, so the count stays at the one request
    // sent on opening.
    EXPECT_EQ(Sent(pb::ID_C2S_WORLD_LEVEL_RANK_REQUEST, 1), 1u) << "no new rank request";

    // A closed tab keeps the selection.
    tabs[2]->OnBtnClick();
    // Level 5 is configured but its tab is not open, so the press gives the notice of
    // ClosedTabCode and leaves both the level and the marker alone.
    EXPECT_EQ(notices, std::vector<std::string>{"tab closed"});
    EXPECT_EQ(Manager()->get_CurrentTagLevel(), 3);
    EXPECT_EQ(marks(), "100");

    // Level 4, where the player has no rank and more roles than rows are held.
    tabs[1]->gameObject()->GetComponent<UIButton>()->OnClick();
    // The marker moves with the press itself, before any ranks of level 4 have arrived.
    EXPECT_EQ(marks(), "010");
    // One request for level 3 and one for level 4; the press on the closed tab added none.
    ASSERT_EQ(Sent(pb::ID_C2S_WORLD_LEVEL_RANK_REQUEST, 2), 2u);
    AnswerRanks(Ranks(4, {{1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}, {6, 16}, {7, 17}}));
    frames.Step();
    EXPECT_EQ(RankRows()->totalCount, 7) << "a longer list is shown whole";
    // Roles 11 to 17 do not include the player. The claim button is then hidden, not just
    // disabled, and the award and rank text left from level 3 must be cleared.
    EXPECT_FALSE(claim->gameObject()->activeSelf());
    EXPECT_EQ(Awards(EnsureChild(window, Window::AwardGridPath)), std::vector<int>{});
    EXPECT_EQ(Text(window, Window::MyRankPath), "");

    // Destroying the window forgets the selection; the answers stay.
    UI()->ShowPanel(WorldLevelManager::WorldLevelPanelName, false);
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !UI()->IsPanelVisible(WorldLevelManager::WorldLevelPanelName); }));
    EXPECT_EQ(Manager()->get_CurrentTagLevel(), 4) << "closing keeps it";
    EXPECT_TRUE(UI()->DestroyPanel(WorldLevelManager::WorldLevelPanelName, false));
    // The selection is read after two more frames, which lets the destruction of the window run
    // its course.
    frames.StepFrames(2);
    EXPECT_EQ(Manager()->get_CurrentTagLevel(), 0);
    // The claim mark lives in the manager's stored answer for level 3, so it outlasts both the
    // change of tab and the window.
    EXPECT_TRUE(Manager()->GetRankListByLevel(3)->is_get_award());
}

}  // namespace
}  // namespace zt
