/*
 * Runs the title window against its own catalogue, a loopback connection and a clock that follows
 * the engine's manual time. SetUp prepares catalogue, texts, connection and player; a test then
 * sets the worn or owned titles, calls Open and acts through tab, row and button callbacks or
 * client events. Results are read through Rows, Tabs and HighlightedRow, from the widgets on show,
 * and through TitleManager's selection. The worn title must be set before Open, because it decides
 * the first selection. Tests that open several windows destroy each root before the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "features/fashion/RoleMsgHandler.h"
#include "features/fashion/TitleManager.h"
#include "features/fashion/UITitleChildItem.h"
#include "features/fashion/UITitleNavigateItem.h"
#include "features/fashion/tests/TitleTestSupport.h"
#include "features/fashion/tests/TitleWindowTestSupport.h"
#include "features/items/CurrencyDataMgr.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/runtime/DateTime.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/records/chat_social.pb.h"
#include "protocol/records/player.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/entities/AttributeAbility.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The title window on its own object tree: which tab and title opening
// shows, tab and row clicks, the right side's looks, buttons and remaining
// time on the manual clock, and the power subscription's lifetime.
namespace zt {
namespace {

using namespace titletest;

constexpr std::int64_t ServerNow = 1700000000;
constexpr int Day = 86400;

class TitleWindowTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // Makes the current time run with the manual clock: at engine time 0 it is ServerNow, and
        // after sixty seconds of frames it is a minute later. The sum is taken in double and cast
        // last, which keeps fractions of a second. The provider outlives the fixture, so TearDown
        // has to remove it.
        runtime::DateTime::SetNowProviderForTest([] {
            return runtime::DateTime::UnixEpochTicks +
                   static_cast<std::int64_t>((static_cast<double>(ServerNow) + engine::Time::time()) *
                                             runtime::TimeSpan::TicksPerSecond);
        });
        // 1700000000 is below the 32-bit limit of 2147483647, so the narrowing cast keeps the
        // value.
        TimeManager::setServerTime(static_cast<std::int32_t>(ServerNow));
        testing::ItemFixtureBuilder items;
        // The first tab is not of type 1; type 6 lists nothing.
        testing::AddTitles(items,
                           {{.type = 2, .name = "Second", .titles = {40}},
                            {.type = 1, .name = "Honour", .titles = {10, 11}},
                            {.type = 3, .name = "Battle", .titles = {20}},
                            {.type = 4, .name = "Wide", .titles = {30}},
                            {.type = 5, .name = "Effect", .titles = {50}},
                            {.type = 6, .name = "Empty"}},
                           {{.id = 10,
                             .nodes = {{101, "Brave"}, {102, "Braver"}},
                             .quality = "ITEM_COLOR_PURPLE",
                             .ownMaxTime = 4 * Day,
                             .attributes = {{"PROPERTY_ATTACK", "100"}, {"PROPERTY_HP_PERCENTAGE", "250"}},
                             .depict = "BraveDepict",
                             .obtain = "BraveObtain"},
                            {.id = 11, .nodes = {{111, "Sage"}}},
                            {.id = 20, .nodes = {{201, "Warlord"}}},
                            {.id = 30, .nodes = {{301, "Star"}}},
                            {.id = 40, .nodes = {{401, "Runner"}}},
                            {.id = 50, .nodes = {{501, "Flame"}}, .effectId = 900}});
        items.Install();
        StaticStringMgr* texts = StaticStringMgr::GetInstance();
        // The remaining-time text takes days, hours and minutes in that order, so three days, five
        // hours and twenty minutes read 3d5h20m.
        for (auto [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {Window::ActivateKey, "activate"},
                 {Window::DeactivateKey, "deactivate"},
                 {Window::WearKey, "wear"},
                 {Window::TakeOffKey, "take off"},
                 {Window::PermanentKey, "forever"},
                 {Window::RemainTimeKey, "{0}d{1}h{2}m"},
                 {"BraveDepict", "A brave one."},
                 {"BraveObtain", "Be brave."}})
            texts->AddStaticString(0, key, text);
        texts->AddStaticString(1, "PROPERTY_ATTACK", "Attack");
        texts->AddStaticString(1, "PROPERTY_HP_PERCENTAGE", "HP");
        // Handlers are registered before the connection is made. The player is added before any
        // window opens, because the window follows the power through the player's attributes.
        NetHandlerRegister::RegisterAllHandler();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position()->set_x(0);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
        ASSERT_NE(Player(), nullptr);
    }
    void TearDown() override {
        testing::DestroyNetManager();
        runtime::DateTime::SetNowProviderForTest(nullptr);
    }
    static UserEntity* Player() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
    // Marks each entry of the title, since the catalogue keeps a list of entries per title. The
    // entries are written directly and not through a message, so a test with an open window
    // selects the title again to see the change.
    static void Own(int titleId, int gotTime = static_cast<int>(ServerNow)) {
        for (TitleInfo& info : *Titles()->GetTitleInfoListById(titleId)) {
            info.set_HasGot(true);
            info.set_GotTime(gotTime);
        }
    }
    // Builds and opens the window.
    Window* Open() {
        // The component goes onto a finished tree, and one frame is stepped before a test reads
        // the window. Both pointers are overwritten here, so a caller that opens again must
        // destroy the old root first.
        root = TitleWindowTree();
        window = root->AddComponent<Window>();
        frames.Step();
        return window;
    }
    // Skips null and inactive instances, so that counts and indexes match the rows on show.
    std::vector<UITitleChildItem*> Rows() const {
        std::vector<UITitleChildItem*> rows;
        for (UITitleChildItem* row : window->titleList->GetInstanceList<UITitleChildItem>())
            if (row && row->gameObject()->activeSelf()) rows.push_back(row);
        return rows;
    }
    std::vector<int> RowTitles() const {
        std::vector<int> ids;
        for (UITitleChildItem* row : Rows()) ids.push_back(row->Entry()->get_TitleId());
        return ids;
    }
    // Index of the highlighted title row, -1 for none.
    int HighlightedRow() const {
        // The index counts visible rows only, and the first highlighted one wins.
        const auto rows = Rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->highlight->gameObject()->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    // Unlike Rows this does not filter, so the tab that lists no titles is counted too.
    std::vector<UITitleNavigateItem*> Tabs() const {
        return window->tabList->GetInstanceList<UITitleNavigateItem>();
    }
    static bool Shown(engine::Component* widget) { return widget->gameObject()->activeSelf(); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    engine::GameObject* root = nullptr;
    Window* window = nullptr;
};

TEST_F(TitleWindowTest, OpeningShowsTypeOneWithItsFirstTitleOrTheWornTitleWhenThatTabHasIt) {
    struct Case {
        const char* what;
        int worn;
        int selected, highlighted;
    };
    // Title 20 belongs to type 3, but opening still lands on type 1: title 10 is selected for the
    // right side while no row is highlighted. With title 11 worn, the second row's title is
    // selected and its row highlighted.
    for (const Case& c : {Case{"nothing worn", 0, 10, 0}, Case{"a type 1 title worn", 11, 11, 1},
                          Case{"a type 3 title worn", 20, 10, -1}}) {
        SCOPED_TRACE(c.what);
        Titles()->set_WearTitleId(c.worn);
        Titles()->set_TitleWarning(true);
        // Registered after set_TitleWarning(true), so the single 8565 comes from opening the
        // window, which lowers the warning. The recorder belongs to one case and unregisters its
        // listeners at the end of it.
        EventTexts events({TitleManager::TitleWarningEvent});
        Open();
        EXPECT_EQ(window->curTabType, 1);
        ASSERT_EQ(Tabs().size(), 6u);
        EXPECT_TRUE(Shown(Tabs()[0]->selectedBg)) << "the first tab row, though it is of type 2";
        EXPECT_EQ(RowTitles(), (std::vector<int>{10, 11})) << "the titles of type 1";
        EXPECT_EQ(Titles()->get_CurSelectTid(), c.selected);
        EXPECT_EQ(HighlightedRow(), c.highlighted);
        EXPECT_FALSE(Titles()->get_TitleWarning());
        EXPECT_EQ(events.Take(), std::vector<std::string>{"8565"});
        // Without this the old window would stay alive and keep reacting to events beside the next
        // one.
        engine::Object::DestroyImmediate(root);
    }
}

TEST_F(TitleWindowTest, TabsChangeTheMiddleListAndItsLayoutAndARowClickTheRightSide) {
    // Title 50 stands only in tab 5, so the other tabs do not find the worn title and leave the
    // selection at 10.
    Titles()->set_WearTitleId(50);
    Open();
    // Finds the tab by its type and not by its position, since the type 2 tab comes first. Types
    // are unique in this catalogue, so one tab is clicked.
    auto clickTab = [&](int type) {
        for (UITitleNavigateItem* tab : Tabs())
            if (tab->Tab()->get_Type() == type) tab->OnBackGroundClickCallBack();
    };
    clickTab(1);
    EXPECT_EQ(RowTitles(), (std::vector<int>{10, 11})) << "the current tab again changes nothing";
    clickTab(3);
    EXPECT_EQ(RowTitles(), std::vector<int>{20});
    EXPECT_EQ(Titles()->get_CurSelectTid(), 10) << "the worn title is in neither tab: the selection stays";
    EXPECT_EQ(HighlightedRow(), -1);
    // Type 3 places two titles per line on a background 400 wide; type 4 below halves both, to one
    // per line and 200.
    EXPECT_EQ(window->titleList->maxPerLine, 2);
    EXPECT_EQ(window->middleBg->width(), 400);
    clickTab(6);
    EXPECT_EQ(RowTitles(), std::vector<int>{20}) << "a tab without titles keeps the rows";
    EXPECT_EQ(Titles()->get_CurSelectTid(), 10);

    clickTab(4);
    EXPECT_EQ(window->titleList->maxPerLine, 1);
    EXPECT_EQ(window->middleBg->width(), 200);
    EXPECT_FALSE(Shown(window->mirrorBg));
    EXPECT_EQ(window->titleItem->transform()->localPosition(), engine::Vector3(1, 0, 0));
    clickTab(5);
    EXPECT_EQ(Titles()->get_CurSelectTid(), 50) << "the worn title's tab selects it";
    EXPECT_EQ(HighlightedRow(), 0);
    EXPECT_TRUE(Shown(window->mirrorBg));
    EXPECT_FALSE(Shown(window->nameBg));
    EXPECT_FALSE(window->decoration->activeSelf());
    EXPECT_EQ(window->titleItem->transform()->localPosition(), engine::Vector3(0, 1, 0));
    // The button is moved by way of its parent, so whatever shares that parent moves with it.
    EXPECT_EQ(window->wearBtn->transform()->parent()->localPosition(), engine::Vector3(0, 4, 0));

    clickTab(1);
    // Marks title 11 in the data; the refresh then draws the row again with its red point.
    Titles()->UpdateTitleNewByTitleId(11);
    window->RefreshMiddleTitleUpdate();
    // The pointer is used again after another refresh, which relies on the list reusing its row
    // instances instead of creating new ones.
    UITitleChildItem* sage = Rows()[1];
    EXPECT_TRUE(Shown(sage->redPoint));
    sage->OnBackGroundClick();
    EXPECT_EQ(Titles()->get_CurSelectTid(), 11);
    EXPECT_EQ(HighlightedRow(), 1);
    EXPECT_FALSE(Shown(sage->redPoint));
    EXPECT_FALSE(Titles()->GetFstTitleInfoById(11)->get_IsNew()) << "cleared for good";
    // Draws from the data once more: the red point would come back here if the click had only
    // hidden the widget.
    window->RefreshMiddleTitleUpdate();
    EXPECT_FALSE(Shown(sage->redPoint));
}

TEST_F(TitleWindowTest, TheRightSideShowsTheTitlesLooksAndButtonsThatSendOnlyForAnOwnedTitle) {
    Open();
    // Title 10 has two nodes: the child list, not the single view.
    EXPECT_TRUE(Shown(window->childList));
    EXPECT_FALSE(Shown(window->titleItem));
    // The child list puts the colour code in front of the name and leaves it open, while the
    // single view further down closes it, as in [ffffff]Sage[-].
    EXPECT_EQ(window->childList->items, (std::vector<std::string>{"[a020f0]Brave", "[a020f0]Braver"}));
    EXPECT_EQ(window->childList->value(), "[a020f0]Brave");
    EXPECT_EQ(window->content->descLabel->text(), "A brave one.");
    EXPECT_EQ(window->content->obtainLabel->text(), "Be brave.");
    // The attack value is shown as configured, while the percentage is held in hundredths of a
    // percent: 250 / 100 gives 2.5.
    EXPECT_EQ(window->content->attrsLabel->text(), "Attack +100\nHP +2.5%");
    EXPECT_TRUE(window->activateBtn->GrayState()) << "not owned";
    // Title 10 is not owned yet, so neither call may send. The count of one wear request further
    // down settles this for the wear button, because an earlier request would have reached the
    // server first.
    window->OnTitleWearCallBack();
    window->OnTitleActivationCallBack();

    Own(10);
    Rows()[1]->OnBackGroundClick();  // 11, one node
    EXPECT_FALSE(Shown(window->childList));
    EXPECT_TRUE(Shown(window->titleItem));
    EXPECT_EQ(window->titleItem->nameLabel->text(), "[ffffff]Sage[-]");
    // Going to title 11 and back draws the right side again, this time with title 10 owned, so the
    // button is no longer grey.
    Rows()[0]->OnBackGroundClick();
    EXPECT_FALSE(window->activateBtn->GrayState());
    EXPECT_EQ(window->wearLabel->text(), "wear");
    EXPECT_EQ(window->activateLabel->text(), "activate");
    window->OnTitleWearCallBack();
    window->OnTitleActivationCallBack();
    // The requests travel over the loopback connection, so frames are pumped until both have
    // arrived and the counts can be trusted.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] {
        return !server.ReceivedWithId(pb::ID_C2S_WEAR_TITLE_REQUEST).empty() &&
               !server.ReceivedWithId(pb::ID_C2S_CHOOSE_TITLE_REQUEST).empty();
    }));
    EXPECT_EQ(server.ReceivedAs<pb::PBC2STitleRequest>(pb::ID_C2S_WEAR_TITLE_REQUEST).size(), 1u)
        << "the request made before owning it was not sent";
    // The request carries node 101, the one the child list shows as its value, and not the title
    // id 10.
    EXPECT_EQ(server.ReceivedAs<pb::PBC2STitleRequest>(pb::ID_C2S_WEAR_TITLE_REQUEST)[0].title_id(), 101);

    // The answers' state change redraws the buttons and the row's mark.
    Titles()->set_WearTitleId(10);
    // No answer is sent from the server here, so the test sets the state itself and raises the
    // event that an accepted answer would raise.
    Titles()->set_ChooseTitleId(10);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(TitleManager::TitleStateChangedEvent, true, 0.0f);
    EXPECT_EQ(window->wearLabel->text(), "take off");
    EXPECT_EQ(window->activateLabel->text(), "deactivate");
    EXPECT_TRUE(Shown(Rows()[0]->wornMark));
    // The selected title is now the worn one, so the same button sends the request to take it off.
    window->OnTitleWearCallBack();
    ASSERT_TRUE(testing::PumpUntil(
        frames, [&] { return !server.ReceivedWithId(pb::ID_C2S_UNWEAR_TITLE_REQUEST).empty(); }));
}

TEST_F(TitleWindowTest, RemainingTimeCountsDaysHoursAndMinutesEverySixtySecondsUntilItExpires) {
    struct Case {
        const char* what;
        int titleId, secondsLeft;
        std::string text;  // empty: hidden
    };
    // The got time is worked back from the seconds left: now - 4 days + secondsLeft. With 278430 s
    // left the label reads 3d5h20m, dropping the last 30 s, and 90 s read one minute. Thirty
    // seconds also read one minute, so a title that is still running does not show 0d0h0m. At 0 s
    // the label is hidden.
    const int lasts = 4 * Day;
    for (const Case& c : {Case{"days", 10, 3 * Day + 5 * 3600 + 20 * 60 + 30, "3d5h20m"},
                          Case{"ninety seconds", 10, 90, "0d0h1m"}, Case{"thirty seconds", 10, 30, "0d0h1m"},
                          Case{"expired", 10, 0, ""}, Case{"not owned", 10, -lasts, ""},
                          Case{"permanent", 11, 0, "forever"}}) {
        SCOPED_TRACE(c.what);
        Titles()->InitTitleDictByConf();
        // The value -lasts stands for not owned and skips Own, leaving the entries as
        // InitTitleDictByConf made them. Title 11 passes with 0 and is owned; it has no time
        // limit, so its got time does not matter.
        if (c.secondsLeft > -lasts) {
            // Engine time is added because the windows opened by earlier cases have moved the
            // clock on; without it the later cases would have less time left than they state.
            Own(c.titleId, static_cast<int>(ServerNow + engine::Time::time()) - lasts + c.secondsLeft);
        }
        // Wearing the title makes the window open on it. The permanent case needs this, because
        // title 11 is not the first title of its tab.
        Titles()->set_WearTitleId(c.titleId);
        Open();
        EXPECT_EQ(Shown(window->timeLabel), !c.text.empty());
        if (!c.text.empty()) {
            EXPECT_EQ(window->timeLabel->text(), c.text);
        }
        engine::Object::DestroyImmediate(root);
    }

    // Ninety seconds left, then the refresh every sixty.
    Titles()->InitTitleDictByConf();
    Titles()->set_WearTitleId(10);
    Own(10, static_cast<int>(ServerNow + engine::Time::time()) - lasts + 90);
    Open();
    EXPECT_EQ(window->timeLabel->text(), "0d0h1m");
    // The first refresh is due at 60 s, so at 59 s the timer is still waiting. At 61 s that
    // refresh has found about 30 s left and kept the label. The second, near 120 s, comes about 30
    // s after the end and hides it.
    frames.Run(59.0f);
    EXPECT_TRUE(window->timeTimer.Active());
    frames.Run(2.0f);
    EXPECT_TRUE(Shown(window->timeLabel)) << "about 29 s left";
    frames.Run(60.0f);
    EXPECT_FALSE(Shown(window->timeLabel)) << "expired at the next refresh";
    EXPECT_TRUE(window->timeTimer.Active()) << "re-armed";
    // Disabling the object is enough to cancel the timer; the window does not have to be
    // destroyed.
    root->SetActive(false);
    EXPECT_FALSE(window->timeTimer.Active()) << "closing cancels it";
}

TEST_F(TitleWindowTest, ThePowerLabelFollowsThePlayersPowerAndARemovedWindowIsNoLongerCalled) {
    pb::PBPlayerNumericalData numbers;
    numbers.set_title_power(1234);
    CurrencyDataMgr::GetInstance()->UpdatePlayerCurrencyData(&numbers, true, 0);
    Open();
    EXPECT_EQ(window->powerLabel->text(), "1234");
    // The label takes its number from CurrencyDataMgr, and the attribute update is the signal to
    // read it again: the update carries power 5, yet the label shows 1300.
    numbers.set_title_power(1300);
    CurrencyDataMgr::GetInstance()->UpdatePlayerCurrencyData(&numbers, true, 0);
    pb::PBPlayerNumericalData power;
    power.set_power(5);
    Player()->get_Attributes()->UpdatePlayerNumericalData(power);
    EXPECT_EQ(window->powerLabel->text(), "1300");

    // The player's entity leaves the manager (a return to login) while it
    // still lives; the window goes after it.
    std::shared_ptr<EntityBase> kept = Singleton<EntityManager>::GetInstance()->get_allEntity()[0];
    // The shared pointer taken above keeps the entity alive after the manager lets go of it. From
    // here the manager returns no player, so a window being destroyed cannot find its entity there
    // and has to unsubscribe from the one it subscribed to.
    Singleton<EntityManager>::GetInstance()->RemoveEntity(1);
    ASSERT_EQ(Player(), nullptr);
    engine::Object::DestroyImmediate(root);
    // The component went with its root, so the fixture's pointer is cleared to keep later code
    // from using it.
    window = nullptr;
    // Would reach the destroyed window if its handler had stayed on the entity.
    power.set_power(6);
    kept->AsCharacter()->get_Attributes()->UpdatePlayerNumericalData(power);
    // Shows that the update did take effect on the entity, so the test does not pass merely
    // because nothing was raised.
    EXPECT_EQ(kept->AsCharacter()->get_Attributes()->get_power(), 6);
}

}  // namespace
}  // namespace zt
