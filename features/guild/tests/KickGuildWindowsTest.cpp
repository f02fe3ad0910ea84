/*
 * Exercises the guild challenge windows: the hub with its three tabs, the match detail, the choice
 * of an opponent and the war book that proposes a time. Panels are registered from code-built
 * object trees, opened through the UI manager, and fed by server answers that the tests deliver
 * themselves; clicks then produce requests that are read back from the server. Dates depend on two
 * pieces of global state, the clock and the time zone, so tests that check them pin one or both
 * for a scope. Request counts are cumulative within a test, which is why many checks compare with
 * an earlier total plus what the last step should have added.
 */
#include "features/guild/tests/GuildTestSupport.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/TimeManager.h"
#include "features/activities/ActivityManager.h"
#include "features/guild/EKickTabType.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/guild/UIkickguild_main_panel.h"
#include "features/guild/UIkickguild_match_panel.h"
#include "features/guild/UIkickguild_select_panel.h"
#include "features/guild/UIkickguild_warbook_panel.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIInput.h"
#include "protocol/messages/guild.pb.h"
#include "protocol/messages/guild_challenge.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ActivityFixture.h"
#include "testing/CodeItemSlot.h"
#include "testing/LogRecorder.h"
#include "testing/ObjectTree.h"
#include "testing/ScopedTimeZone.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UITab.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

// The challenge hub, the choice of an opponent and the war book, over the
// loopback server, with the clock and the time zone pinned where dates count.
namespace zt::guildtest {
namespace {

using Hub = UIkickguild_main_panel;
using Select = UIkickguild_select_panel;
using Book = UIkickguild_warbook_panel;
using Match = UIkickguild_match_panel;
using runtime::DateTime;

constexpr int Enemy = 9;
// Wednesday 2025-12-31 10:00 UTC.
const DateTime Wednesday(2025, 12, 31, 10, 0, 0, runtime::DateTimeKind::Utc);

// The device's clock stands still at `at` (UTC) for one scope.
class ClockGuard {
public:
    explicit ClockGuard(DateTime at) {
        // The ticks are captured by value, so the provider does not depend on the guard's argument
        // after construction.
        const std::int64_t ticks = at.Ticks();
        DateTime::SetNowProviderForTest([ticks] { return ticks; });
    }
    // A null provider ends the override altogether rather than restoring an earlier one, so two
    // guards must not be nested: the inner one's end would also release the outer one's clock.
    ~ClockGuard() { DateTime::SetNowProviderForTest(nullptr); }
};

pb::PBGuildBrief Brief(int id, const std::string& name) {
    pb::PBGuildBrief brief;
    brief.set_guild_id(id);
    brief.set_guild_name(name);
    return brief;
}

// Names follow the ids: OwnGuild is "Lanterns" and any other id is "Ravens", so letters from Enemy
// and from Enemy + 1 carry the same name and are told apart by id or time.
pb::PBGuildChallengeLetter Letter(int attacker, int defender, int time) {
    pb::PBGuildChallengeLetter letter;
    *letter.mutable_attacker() = Brief(attacker, attacker == OwnGuild ? "Lanterns" : "Ravens");
    *letter.mutable_defender() = Brief(defender, defender == OwnGuild ? "Lanterns" : "Ravens");
    letter.set_competition_time(time);
    return letter;
}

// Builds a list together with the row it copies. The children are created before the Row
// component, so the component finds them whenever it looks, and the template is then deactivated
// so that it does not appear as a row itself. The label and object paths must be those Row uses.
template <class Row>
UIListView* ListWithRow(engine::GameObject* root, const char* path, const std::vector<const char*>& labels,
                        const std::vector<const char*>& objects = {}) {
    auto* list = testing::EnsureChild(root, path)->AddComponent<UIListView>();
    engine::GameObject* row = testing::EnsureChild(root, std::string(path) + "/Row");
    for (const char* label : labels) testing::EnsureChild(row, label)->AddComponent<UILabel>();
    for (const char* object : objects) testing::EnsureChild(row, object);
    row->AddComponent<Row>();
    row->SetActive(false);
    list->itemTemplate = row;
    return list;
}

// Registers code-built versions of the windows and supplies the texts, items and activity they
// read. The helpers open panels, deliver answers and read labels; the four root pointers stay null
// until AddConfiguration has run.
class KickGuildWindowsTest : public GuildTest {
public:
    KickGuildWindowsTest() {
        config.challenge = true;
        // Wednesday has four times (the fourth is not shown); Friday one of two
        // parts and one whose hour is out of range.
        config.challengeDays = {{3, {"20:30:00", "21:00:00", "22:15:00", "23:00:00"}}, {5, {"20:30", "25:00:00"}}};
    }
    // The base class's version is not called here; this one adds only what the challenge windows
    // need.
    void AddConfiguration(testing::ItemFixtureBuilder& items) override {
        items.MsgCode(Hub::CodeNotLeader, "leaders only");
        items.MsgCode(Book::CodeNoTimeChosen, "choose a time");
        items.Item({.id = 7101, .family = 1, .type = 1}).Item({.id = 7102, .family = 1, .type = 1});
        // The challenge's activity (4400 in the guild configuration) pays two awards.
        testing::ActivitiesConfigSpec activities;
        // Two awards for three slots, so the hub has one slot left over to hide.
        activities.activities = {{.id = 4400, .award = "7101,2;7102,1"}};
        items.Object(ActivityManager::ConfigName, "ConfActivitiesConfig", testing::ActivitiesConfigBytes(activities));
        // These two windows are only checked for being shown, so plain panels without content are
        // enough.
        for (const char* name : {Hub::LettersPanelName, Hub::ReceiveBookPanelName})
            panels.Panel(name, 2);
        // The objects are placed at the hub's own path constants. Tabs and award slots are both
        // created TabCount times, and the fight effect records its calls so that starting and
        // stopping can be checked.
        hub = panels.CodePanel<Hub>(Hub::PanelName, 2, [](engine::GameObject* root) {
            for (int i = 0; i < Hub::TabCount; ++i)
                testing::EnsureChild(root, runtime::Format(Hub::TabPathFormat, i))->AddComponent<UITab>();
            testing::EnsureChild(root, Hub::RedPointPath);
            for (int i = 0; i < Hub::TabCount; ++i)
                testing::CodeItemSlot(testing::EnsureChild(root, runtime::Format(Hub::AwardPathFormat, i)));
            testing::EnsureChild(root, Hub::FightEffectPath)->AddComponent<UIParticleController>()->m_EffectName = "fight";
            for (const char* path : {Hub::PlayerNumPath, Hub::InviteNumPath})
                testing::EnsureChild(root, path)->AddComponent<UILabel>();
            for (const char* path : {Hub::InviteBtnPath, Hub::RefuseAllBtnPath, Hub::EnterBtnPath, Hub::LettersBtnPath})
                testing::EnsureChild(root, path);
            using M = UIKickMatchItem;
            ListWithRow<M>(root, Hub::MatchListPath, {M::DatePath, M::AttackerNamePath, M::DefenderNamePath},
                           {M::CurrentPath, M::AttackerMarkPath, M::DefenderMarkPath});
            ListWithRow<UIKickInviteItem>(root, Hub::InviteListPath, {UIKickInviteItem::DatePath, UIKickInviteItem::TextPath});
            ListWithRow<UIKickAcceptItem>(root, Hub::ReceivedListPath, {UIKickAcceptItem::DatePath, UIKickAcceptItem::TextPath});
        });
        match = panels.CodePanel<Match>(Match::PanelName, 2, [](engine::GameObject* root) {
            for (const char* path : {Match::AttackerNamePath, Match::DatePath, Match::SideTextPath})
                testing::EnsureChild(root, path)->AddComponent<UILabel>();
        });
        select = panels.CodePanel<Select>(Select::PanelName, 2, [](engine::GameObject* root) {
            testing::EnsureChild(root, Select::InputPath)->AddComponent<UIInput>();
            for (const char* path : {Select::SearchBtnPath, Select::ClearBtnPath, Select::RefreshBtnPath})
                testing::EnsureChild(root, path);
            using G = UIKickGuildItem;
            ListWithRow<G>(root, Select::ListPath, {G::NamePath, G::LevelPath, G::PowerPath, G::HelperPowerPath}, {G::GoBtnPath});
        });
        book = panels.CodePanel<Book>(Book::PanelName, 2, [](engine::GameObject* root) {
            for (const char* path : {Book::TargetNamePath, Book::SelectedTimePath})
                testing::EnsureChild(root, path)->AddComponent<UILabel>();
            testing::EnsureChild(root, Book::SelectBtnPath);
            for (int d = 0; d < Book::DayCount; ++d) {
                engine::GameObject* day = testing::EnsureChild(root, runtime::Format(Book::DayPathFormat, d));
                testing::EnsureChild(day, UIKickDate::LabelPath)->AddComponent<UILabel>();
                // Every day gets its full set of time buttons whatever the configuration holds, so
                // a test can see that buttons without a configured time stay untouched.
                for (int t = 0; t < UIKickDate::TimeCount; ++t) {
                    engine::GameObject* time = testing::EnsureChild(day, runtime::Format(UIKickDate::TimePathFormat, t));
                    auto* button = time->AddComponent<UIButton>();
                    button->label = testing::EnsureChild(time, "Label")->AddComponent<UILabel>();
                }
            }
        });
    }
    void SetUp() override {
        GuildTest::SetUp();
        Singleton<ActivityManager>::GetInstance()->InitActivity();
        auto* texts = StaticStringMgr::GetInstance();
        // The placeholders are month, day, weekday, hour and minute, so Wednesday 20:30 on the
        // last day of December reads "12/31 Wed 20:30".
        texts->AddStaticString(KickDateText::TextType, KickDateText::DateKey, "{0}/{1} {2} {3}:{4}");
        texts->AddStaticString(Hub::TextType, Hub::PlayerNumKey, "{0}/{1} fighters");
        texts->AddStaticString(Hub::TextType, Hub::InviteNumKey, "{0} of {1} left");
        texts->AddStaticString(Hub::TextType, UIKickInviteItem::SentKey, "to {0}");
        texts->AddStaticString(Hub::TextType, UIKickAcceptItem::ReceivedKey, "from {0}");
        texts->AddStaticString(Match::TextType, Match::AttackerSideKey, "attacking with {0}");
        texts->AddStaticString(Match::TextType, Match::DefenderSideKey, "defending with {0}");
        // The weekday texts are the first three letters of their keys, which gives "Wed" and "Fri"
        // in the expected dates.
        for (const char* day : {"Wednesday", "Friday"}) texts->AddStaticString(19, day, std::string(day).substr(0, 3));
        texts->AddStaticString(UIKickGuildItem::LevelTextType, UIKickGuildItem::LevelKey, " lv");
    }

    static GuildChallengeManager* challenges() { return SingleBase<GuildChallengeManager>::GetInstance(); }
    static ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
    template <class P>
    static P* Of(engine::GameObject* root) { return root->GetComponent<P>(); }
    static engine::GameObject* At(engine::GameObject* root, const std::string& path) {
        return testing::EnsureChild(root, path);
    }
    static std::string Text(engine::GameObject* root, const std::string& path) {
        return At(root, path)->GetComponent<UILabel>()->text();
    }
    static void Click(engine::GameObject* root, const std::string& path) {
        ZtUIEventListener::Get(At(root, path))->Click();
    }
    // Returns once the panel is shown, started and has sent its opening request. The frames have
    // zero length, so opening does not move the game clock.
    void Open(const std::string& name, runtime::BoxArray args = {}) {
        UI()->ShowPanel(name, true, "", std::move(args));
        Until([&] { return Shown(name.c_str()); });
        // One frame starts the panel, the next sends what its showing asked for.
        frames.StepFrames(2, 0.0f);
    }
    // Gives the player the guild title that the windows accept as leader. Tests call it midway to
    // compare the refusal with the permitted action.
    void BeLeader() { user()->get_pbEntity()->mutable_player_main_data()->set_guild_title(1); }
    UITab* Tab(int i) { return At(hub, runtime::Format(Hub::TabPathFormat, i))->GetComponent<UITab>(); }
    std::vector<bool> SelectedTabs() {
        std::vector<bool> selected;
        for (int i = 0; i < Hub::TabCount; ++i) selected.push_back(Tab(i)->selected());
        return selected;
    }
    // Delivers the whole challenge state as the server's answer, which makes an open hub redraw. A
    // changed manager field can be brought on screen by delivering the same data again.
    void Data(const pb::PBGuildChallengeData& data) {
        pb::PBMsgS2CGuildChallengeCompetitionResponse answer;
        *answer.mutable_data() = data;
        Deliver(pb::ID_S2C_GUILD_CHALLENGE_COMPETITION_RESPONSE, answer);
    }
    template <class Row>
    std::vector<std::string> Rows(const char* listPath, const char* labelPath) {
        // Collected from the list's current instances in display order, so comparisons check order
        // as well as content.
        std::vector<std::string> texts;
        for (Row* row : At(hub, listPath)->GetComponent<UIListView>()->GetInstanceList<Row>())
            texts.push_back(Text(row->gameObject(), labelPath));
        return texts;
    }
    // Both indexes count from zero in configuration order, so Time(0, 1) is Wednesday's second
    // time, 21:00.
    UIKickTime* Time(int day, int time) {
        return At(book, runtime::Format(Book::DayPathFormat, day) + "/" + runtime::Format(UIKickDate::TimePathFormat, time))
            ->GetComponent<UIKickTime>();
    }
    static UIButton* Button(UIKickTime* time) { return time->gameObject()->GetComponent<UIButton>(); }
    // The war book opened for the enemy guild by the answer of its taken times.
    void OpenBook(const std::vector<int>& taken) {
        // The opponent is chosen first, because the answer names only a guild id while the book
        // shows the chosen guild's name.
        challenges()->SelectInviteGuild(std::make_shared<pb::PBGuildBrief>(Brief(Enemy, "Ravens")));
        pb::PBMsgS2CGuildChallengeCompetitionTimeResponse times;
        times.set_guild_id(Enemy);
        for (int t : taken) times.add_competition_time(t);
        Deliver(pb::ID_S2C_GUILD_CHALLENGE_COMPETITION_TIME_RESPONSE, times);
        // Shown alone is not enough: the labels and buttons are filled only once the panel has
        // started.
        Until([&] { return Shown(Book::PanelName) && Of<Book>(book)->isStarted(); });
        frames.Step(0.0f);
    }

    engine::GameObject* hub = nullptr;
    engine::GameObject* match = nullptr;
    engine::GameObject* select = nullptr;
    engine::GameObject* book = nullptr;
};

// --- dates and times ----------------------------------------------------------------------------

TEST_F(KickGuildWindowsTest, AChallengeDayIsTheNextDateOnItsWeekdayTodayIncluded) {
    struct Case {
        DateTime now;
        int weekDay;
        int month, day;
    };
    // One instant lies just before midnight and the other just after, where a wrong day boundary
    // would show at once.
    const DateTime sunday(2025, 12, 28, 23, 30, 0, runtime::DateTimeKind::Utc);
    const DateTime saturday(2026, 1, 3, 0, 10, 0, runtime::DateTimeKind::Utc);
    // Today counts as distance 0. From Wednesday, Friday is 2 days on, January 2; Monday is 5 days
    // on, January 5; and Sunday, numbered 0, is 4 days on, January 4. The distance wraps around
    // the week and the date may cross into the next year.
    const std::vector<Case> cases = {
        {Wednesday, 3, 12, 31}, {Wednesday, 5, 1, 2}, {Wednesday, 1, 1, 5},  {Wednesday, 0, 1, 4},
        {sunday, 0, 12, 28},    {sunday, 6, 1, 3},    {saturday, 6, 1, 3}, {saturday, 0, 1, 4},
    };
    // In POSIX notation "XST-3" lies three hours east of UTC. Sunday 23:30 UTC is already Monday
    // there, yet both zones expect the same dates, so the pinned time is not shifted before the
    // weekday is taken.
    for (const char* zone : {"UTC0", "XST-3"}) {
        testing::ScopedTimeZone pinned(zone);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(zone) + " " + c.now.ToString() + " week day " + std::to_string(c.weekDay));
            ClockGuard clock(c.now);
            const DateTime date = UIKickDate::GetDateTime(c.weekDay);
            EXPECT_EQ(date.Month(), c.month);
            EXPECT_EQ(date.Day(), c.day);
            EXPECT_EQ(date.TimeOfDay(), c.now.TimeOfDay()) << "the time of day of now is kept";
        }
    }
}

TEST_F(KickGuildWindowsTest, ATimeTextGivesItsLocalHourAndMinuteAndTheStampCountsFromLocalMidnight) {
    ClockGuard clock(Wednesday);
    struct Case {
        const char* text;
        int hour, minute;
    };
    // Only a text of exactly three parts is used; two or four parts give midnight. Seconds are
    // dropped, so 7:05:59 becomes 7:05. An hour that is not a number counts as 0 while its minute
    // is kept.
    const std::vector<Case> cases = {
        {"20:30:00", 20, 30}, {"7:05:59", 7, 5}, {"20:30", 0, 0}, {"20:30:00:00", 0, 0},
        {"xx:30:00", 0, 30},  {"", 0, 0},
    };
    // 2025-12-31 00:00 UTC, and the zone's offset east of UTC in seconds.
    constexpr int Midnight = 1767139200;
    for (auto [zone, east] : {std::pair{"UTC0", 0}, std::pair{"XST-3", 3 * 3600}}) {
        testing::ScopedTimeZone pinned(zone);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(zone) + " \"" + c.text + "\"");
            const DateTime at = UIKickDate::GetDateTime(3, c.text);
            EXPECT_EQ(at.Day(), 31);
            EXPECT_EQ(at.Hour(), c.hour);
            EXPECT_EQ(at.Minute(), c.minute);
            EXPECT_EQ(at.Second(), 0);
            // For 20:30 the day adds 73800 s, which gives 1767213000 in UTC. Three hours east,
            // local midnight comes 10800 s earlier, which gives 1767202200.
            EXPECT_EQ(TimeManager::ConvertDateTimeInt(at), Midnight + c.hour * 3600 + c.minute * 60 - east);
        }
    }
}

TEST_F(KickGuildWindowsTest, ATakenTimeFromTheServerGreysItsButtonInEitherZone) {
    ClockGuard clock(Wednesday);
    testing::LogRecorder log;
    // Wednesday 20:30 local as the server stamps it in each zone.
    for (auto [zone, taken] : {std::pair{"UTC0", 1767213000}, std::pair{"XST-3", 1767202200}}) {
        SCOPED_TRACE(zone);
        // The zone has to be pinned before the book opens, because the buttons' stamps are
        // compared with the taken ones as it is drawn.
        testing::ScopedTimeZone pinned(zone);
        // The first stamp falls before that Wednesday and matches no button, which shows that only
        // an exact match greys one.
        OpenBook({1767000000, taken});
        EXPECT_EQ(Text(book, Book::TargetNamePath), "Ravens");
        EXPECT_EQ(Text(At(book, "Days/Day0"), UIKickDate::LabelPath), "Wed 12/31");
        EXPECT_EQ(Text(At(book, "Days/Day1"), UIKickDate::LabelPath), "Fri 1/2");
        std::vector<std::string> labels;
        std::vector<bool> greyed, enabled;
        for (int t = 0; t < UIKickDate::TimeCount; ++t) {
            labels.push_back(Button(Time(0, t))->label->text());
            greyed.push_back(Button(Time(0, t))->gray());
            enabled.push_back(Button(Time(0, t))->isEnabled());
        }
        // Four times are configured for Wednesday, but a day has three buttons, so 23:00 is
        // dropped.
        EXPECT_EQ(labels, (std::vector<std::string>{"20:30", "21:00", "22:15"})) << "a fourth time is not shown";
        EXPECT_EQ(greyed, (std::vector<bool>{true, false, false}));
        EXPECT_EQ(enabled, (std::vector<bool>{false, true, true}));
        EXPECT_EQ(Button(Time(1, 0))->label->text(), "00:00") << "a text of two parts is midnight";
        EXPECT_FALSE(Button(Time(1, 0))->gray());
        // 25:00 has the right number of parts but no valid hour. It is logged and its label stays
        // empty, unlike a text with the wrong number of parts, which is drawn as midnight.
        EXPECT_EQ(Button(Time(1, 1))->label->text(), "") << "an hour out of range leaves its button alone";
        EXPECT_EQ(log.Errors("challenge time \"25:00:00\""), 1);
        // Cleared so that the second zone again expects exactly one error instead of a running
        // total.
        log.lines.clear();
        EXPECT_EQ(Button(Time(1, 2))->label->text(), "") << "a day's missing times leave their buttons alone";
        EXPECT_FALSE(At(book, Book::SelectBtnPath)->activeSelf());
        // Closed before the next zone, so that the book is opened and drawn anew under the other
        // offset.
        Of<Book>(book)->OnExitBtnClick();
        frames.Step(0.0f);
    }
}

TEST_F(KickGuildWindowsTest, TheWarBookSendsTheLastFreeTimeChosenAndItsAcceptanceSwitchesTheHubToTheSentTab) {
    testing::ScopedTimeZone pinned("XST-3");
    ClockGuard clock(Wednesday);
    EventLog log;
    // The hub is opened first so that it is already listening when the accepted proposal switches
    // its tab.
    Open(Hub::PanelName);
    // The count of requests so far is the baseline; the check at the end expects exactly one more.
    const std::size_t hubAsks =
        Sent<pb::PBMsgC2SGuildChallengeCompetitoinRequest>(pb::ID_C2S_GUILD_CHALLENGE_COMPETITION_REQUEST, 1).size();
    OpenBook({1767202200});
    Book* panel = Of<Book>(book);

    // Nothing is chosen yet, so sending only raises the message code. The single date request
    // found later proves that no request left here.
    panel->OnSendBtnClick();
    EXPECT_EQ(log.codes, std::vector<std::string>{"choose a time"});
    ZtUIEventListener::Get(Time(0, 0)->gameObject())->Click();  // taken: refused
    EXPECT_EQ(panel->selectedTime, 0);
    // Two free times are chosen in turn and the second replaces the first, so 22:15 is both
    // displayed and sent.
    ZtUIEventListener::Get(Time(0, 1)->gameObject())->Click();
    ZtUIEventListener::Get(Time(0, 2)->gameObject())->Click();
    EXPECT_EQ(Text(book, Book::SelectedTimePath), "2025-12-31 22:15");
    panel->OnSendBtnClick();
    const auto sent = Sent<pb::PBMsgC2SGuildChallengeDateRequest>(pb::ID_C2S_GUILD_CHALLENGE_DATE_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].guild_id(), Enemy);
    // 22:15 is 80100 s after midnight; minus the zone's 10800 s this gives 1767208500, the UTC
    // stamp of the local time the player sees.
    EXPECT_EQ(sent[0].competition_time(), 1767139200 + 22 * 3600 + 15 * 60 - 3 * 3600);

    pb::PBMsgS2CGuildChallengeDateResponse answer;
    // The refusal comes before the acceptance on purpose: the same open book must keep its choice
    // and still react to a later success.
    answer.set_retcode(Refused);
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_DATE_RESPONSE, answer);
    EXPECT_TRUE(Shown(Book::PanelName)) << "a refusal keeps the war book with its choice";
    EXPECT_EQ(panel->selectedTime, sent[0].competition_time());
    answer.set_retcode(0);
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_DATE_RESPONSE, answer);
    EXPECT_FALSE(Shown(Book::PanelName));
    // Acceptance closes the book and moves the hub to its second tab, which asks the server for
    // fresh challenge data and so accounts for the one additional request.
    EXPECT_EQ(SelectedTabs(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Of<Hub>(hub)->curTab, KickTabInvite);
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildChallengeCompetitoinRequest>(pb::ID_C2S_GUILD_CHALLENGE_COMPETITION_REQUEST,
                                                                 hubAsks + 1).size(),
              hubAsks + 1);
}

// --- the hub ------------------------------------------------------------------------------------

TEST_F(KickGuildWindowsTest, TheHubFollowsItsOpeningArgumentAndTheTabEvents) {
    EventLog log;
    Open(Hub::PanelName);
    Hub* panel = Of<Hub>(hub);
    // Without an argument the hub works on the match tab but marks none as selected, so curTab and
    // the tabs' marks are separate things to check.
    EXPECT_EQ(panel->curTab, KickTabMatch);
    EXPECT_EQ(SelectedTabs(), (std::vector<bool>{false, false, false})) << "no argument marks no tab";
    std::vector<bool> awards;
    for (int i = 0; i < Hub::TabCount; ++i) awards.push_back(At(hub, runtime::Format(Hub::AwardPathFormat, i))->activeSelf());
    EXPECT_EQ(awards, (std::vector<bool>{true, true, false})) << "two awards, the third slot hidden";
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildChallengeCompetitoinRequest>(pb::ID_C2S_GUILD_CHALLENGE_COMPETITION_REQUEST, 1).size(), 1u);
    UI()->ShowPanel(Hub::PanelName, false);
    frames.Step(0.0f);

    // A new war book is flagged; opening on the received tab draws it and clears the flag once.
    challenges()->SetChallengePushState(true);
    // Setting the flag may log events of its own, so the log is emptied here and the check below
    // sees only what opening the hub raises.
    log.clear();
    // The tab is boxed as a 32-bit integer rather than as the enum, because a boxed value is
    // unpacked by its exact type.
    Open(Hub::PanelName, {runtime::Box(static_cast<std::int32_t>(KickTabReceived))});
    EXPECT_EQ(SelectedTabs(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(challenges()->hasNewChallenge);
    EXPECT_EQ(log.Ids(), std::vector<int>{54});
    EXPECT_FALSE(At(hub, Hub::RedPointPath)->activeSelf());

    struct Step {
        int tab;
        std::vector<bool> selected;
        std::size_t requests;  // 8706 sent by the event
    };
    // Tab 3 lies beyond the hub's three tabs: curTab still takes the value, but the marks stay on
    // the previous tab and nothing is requested.
    const std::vector<Step> steps = {{1, {false, true, false}, 1}, {0, {true, false, false}, 1}, {3, {true, false, false}, 0}};
    // Grows with the steps: 2 after the two openings, then 3, 4 and again 4 for the tab that
    // requests nothing.
    std::size_t asked = 2;  // one request per opening
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tab);
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(GuildChallengeManager::EventSelectTab, true, 0.0f,
                                                                         s.tab);
        EXPECT_EQ(panel->curTab, s.tab);
        EXPECT_EQ(SelectedTabs(), s.selected);
        asked += s.requests;
        EXPECT_EQ(Sent<pb::PBMsgC2SGuildChallengeCompetitoinRequest>(pb::ID_C2S_GUILD_CHALLENGE_COMPETITION_REQUEST, asked).size(),
                  asked);
    }
}

TEST_F(KickGuildWindowsTest, TheHubDrawsEachTabFromTheChallengeData) {
    testing::ScopedTimeZone pinned("XST-3");
    Open(Hub::PanelName);
    pb::PBGuildChallengeData data;
    pb::PBGuildChallengeCompetition* now = data.add_competition_list();
    *now->mutable_attacker() = Brief(Enemy, "Ravens");
    *now->mutable_defender() = Brief(OwnGuild, "Lanterns");
    // The guilds have different helper names, so the detail window at the end reveals whose helper
    // it picked.
    now->mutable_attacker()->mutable_xiaoshimei()->set_name("Mei");
    now->mutable_defender()->mutable_xiaoshimei()->set_name("Lin");
    now->set_competition_time(1767202200);  // Wednesday 20:30 at three hours east
    pb::PBGuildChallengeCompetition* later = data.add_competition_list();
    *later->mutable_attacker() = Brief(OwnGuild, "Lanterns");
    *later->mutable_defender() = Brief(Enemy, "Ravens");
    // Two days later at the same hour, which makes Friday, January 2, and also puts the player's
    // guild on the attacking side.
    later->set_competition_time(1767202200 + 86400 * 2);
    // The running competition is identified by its time; it equals the first entry's, so only the
    // first row carries the current mark.
    data.set_cur_competition(1767202200);
    *data.add_send_letter() = Letter(OwnGuild, Enemy, 1767202200);
    *data.add_receive_letter() = Letter(Enemy, OwnGuild, 1767202200);
    *data.add_receive_letter() = Letter(Enemy + 1, OwnGuild, 1767202200 + 3600);
    data.set_max_send_letter_count(3);
    // One of three letters is sent, so the label must show the difference, 2, and not the number
    // sent.
    data.set_send_letter_count(1);
    Data(data);

    using M = UIKickMatchItem;
    EXPECT_EQ(Rows<M>(Hub::MatchListPath, M::DatePath), (std::vector<std::string>{"12/31 Wed 20:30", "1/2 Fri 20:30"}));
    const auto rows = At(hub, Hub::MatchListPath)->GetComponent<UIListView>()->GetInstanceList<M>();
    ASSERT_EQ(rows.size(), 2u);
    std::vector<bool> current, attacker;
    for (M* row : rows) {
        current.push_back(At(row->gameObject(), M::CurrentPath)->activeSelf());
        attacker.push_back(At(row->gameObject(), M::AttackerMarkPath)->activeSelf());
        // A row shows either the attacker's or the defender's mark, never both and never neither.
        EXPECT_NE(At(row->gameObject(), M::AttackerMarkPath)->activeSelf(), At(row->gameObject(), M::DefenderMarkPath)->activeSelf());
    }
    EXPECT_EQ(current, (std::vector<bool>{true, false}));
    EXPECT_EQ(attacker, (std::vector<bool>{false, true}));
    EXPECT_EQ(Text(hub, Hub::PlayerNumPath), "0/0 fighters") << "no competition has started";
    EXPECT_EQ(At(hub, Hub::FightEffectPath)->GetComponent<UIParticleController>()->calls, std::vector<std::string>{"Stop"});

    // A started competition where the guild defends counts the defenders.
    auto started = std::make_shared<pb::PBGuildChallengeCompetition>(*now);
    started->set_cur_defender_count(4);
    started->set_max_defender_count(20);
    // The attackers' maximum is 30 and the defenders' 20, so "4/20" can come only from the
    // defending side.
    started->set_max_attacker_count(30);
    challenges()->curCompetition = started;
    // The data is unchanged; delivering it again makes the hub redraw and pick up the competition
    // set on the manager.
    Data(data);
    EXPECT_EQ(Text(hub, Hub::PlayerNumPath), "4/20 fighters");
    EXPECT_EQ(At(hub, Hub::FightEffectPath)->GetComponent<UIParticleController>()->calls.back(), "Play");

    // No answer is delivered between the tab clicks, so the other tabs draw from the challenge
    // data already held.
    Tab(1)->OnClick();
    EXPECT_EQ(Text(hub, Hub::InviteNumPath), "2 of 3 left");
    EXPECT_EQ(Rows<UIKickInviteItem>(Hub::InviteListPath, UIKickInviteItem::TextPath), std::vector<std::string>{"to Ravens"});
    Tab(2)->OnClick();
    EXPECT_EQ(Rows<UIKickAcceptItem>(Hub::ReceivedListPath, UIKickAcceptItem::DatePath),
              (std::vector<std::string>{"12/31 Wed 20:30", "12/31 Wed 21:30"}));

    Tab(0)->OnClick();
    // A match row opens its detail: the player's guild defends with its own helper.
    At(hub, Hub::MatchListPath)->GetComponent<UIListView>()->GetInstanceList<M>().at(0)->OnItemClick();
    Until([this] { return Shown(Match::PanelName) && Of<Match>(match)->isStarted(); });
    EXPECT_EQ(Text(match, Match::AttackerNamePath), "Ravens");
    EXPECT_EQ(Text(match, Match::DatePath), "12/31 Wed 20:30");
    // The first match has the player's guild as defender, so the text takes the defending wording
    // and Lin, not the attackers' Mei.
    EXPECT_EQ(Text(match, Match::SideTextPath), "defending with Lin");
}

TEST_F(KickGuildWindowsTest, LeadersAloneInviteAndOpenWarBooksAndRefuseAllAnswersEveryLetter) {
    EventLog log;
    // The hub opens on the received tab so that the letters delivered below are drawn as rows
    // there.
    Open(Hub::PanelName, {runtime::Box(static_cast<std::int32_t>(KickTabReceived))});
    Click(hub, Hub::RefuseAllBtnPath);
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildChallengeDateAnswerRequest>(pb::ID_C2S_GUILD_CHALLENGE_DATE_ANSWER_REQUEST, 0).size(), 0u)
        << "no letters, no answers";

    pb::PBGuildChallengeData data;
    *data.add_receive_letter() = Letter(Enemy, OwnGuild, 5000);
    *data.add_receive_letter() = Letter(Enemy + 1, OwnGuild, 6000);
    Data(data);
    // Fetched after the data is delivered, because the rows do not exist before. The same row is
    // clicked before and after the player becomes leader.
    auto* row = At(hub, Hub::ReceivedListPath)->GetComponent<UIListView>()->GetInstanceList<UIKickAcceptItem>().at(0);

    Click(hub, Hub::InviteBtnPath);
    row->OnItemClick();
    // Exactly two codes: one from the invite button and one from the row. Refusing an empty list
    // added none.
    EXPECT_EQ(log.codes, (std::vector<std::string>{"leaders only", "leaders only"}));
    EXPECT_FALSE(Shown(Select::PanelName));
    EXPECT_FALSE(Shown(Hub::ReceiveBookPanelName));

    BeLeader();
    row->OnItemClick();
    Until([this] { return Shown(Hub::ReceiveBookPanelName); });
    // The opened window gets the clicked row's letter as its first argument; 5000 identifies the
    // first of the two letters.
    const auto* opened = UI()->GetPanelInfo(Hub::ReceiveBookPanelName)->args.at(0).Get<pb::PBGuildChallengeLetter>();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->competition_time(), 5000);
    Click(hub, Hub::InviteBtnPath);
    Until([this] { return Shown(Select::PanelName); });

    Click(hub, Hub::RefuseAllBtnPath);
    std::vector<std::tuple<int, int, bool>> answers;
    for (const auto& a : Sent<pb::PBMsgC2SGuildChallengeDateAnswerRequest>(pb::ID_C2S_GUILD_CHALLENGE_DATE_ANSWER_REQUEST, 2))
        answers.emplace_back(a.guild_id(), a.time(), a.agree());
    // Each letter gets its own refusal, in list order, carrying the sender's guild and the
    // proposed time. Both senders have the same name, so the ids matter here.
    EXPECT_EQ(answers, (std::vector<std::tuple<int, int, bool>>{{Enemy, 5000, false}, {Enemy + 1, 6000, false}}));
}

// --- choosing the opponent ----------------------------------------------------------------------

TEST_F(KickGuildWindowsTest, TheSelectionListsTheChallengeableGuildsOrASearchAndGoAsksForTheTakenTimes) {
    Open(Select::PanelName);
    // Opening the selection already asks for the list, so the count at the end starts from one.
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildChallengeListRequest>(pb::ID_C2S_GUILD_CHALLENGE_LIST_REQUEST, 1).size(), 1u);
    pb::PBMsgS2CGuildChallengeListResponse list;
    pb::PBGuildBrief* ravens = list.add_guild_list();
    *ravens = Brief(Enemy, "Ravens");
    ravens->set_guild_level(4);
    ravens->set_combat_power(12000);
    ravens->mutable_xiaoshimei()->set_user_cp(900);
    *list.add_guild_list() = Brief(Enemy + 1, "Owls");
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_LIST_RESPONSE, list);
    // Reads the list anew on every call, because a search and its clearing replace the displayed
    // rows.
    auto names = [&] {
        std::vector<std::string> shown;
        for (auto* row : At(select, Select::ListPath)->GetComponent<UIListView>()->GetInstanceList<UIKickGuildItem>())
            shown.push_back(Text(row->gameObject(), UIKickGuildItem::NamePath));
        return shown;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Ravens", "Owls"}));
    auto* first = At(select, Select::ListPath)->GetComponent<UIListView>()->GetInstanceList<UIKickGuildItem>().at(0);
    EXPECT_EQ(Text(first->gameObject(), UIKickGuildItem::LevelPath), "4 lv");
    EXPECT_EQ(Text(first->gameObject(), UIKickGuildItem::PowerPath), "12000");
    EXPECT_EQ(Text(first->gameObject(), UIKickGuildItem::HelperPowerPath), "900");

    Select* panel = Of<Select>(select);
    UIInput* input = At(select, Select::InputPath)->GetComponent<UIInput>();
    // The input is still empty here, so this click must send nothing; the single search found
    // below comes from the second click.
    panel->OnSearchBtnClick();
    input->set_value("Ow");
    panel->OnSearchBtnClick();
    const auto searches = Sent<pb::PBMsgC2SGuildSearchRequest>(pb::ID_C2S_GUILD_SEARCH_REQUEST, 1);
    ASSERT_EQ(searches.size(), 1u) << "an empty text searches nothing";
    EXPECT_EQ(searches[0].keyword(), "Ow");
    pb::PBMsgS2CGuildSearchResponse found;
    *found.add_guild_list() = Brief(Enemy + 1, "Owls");
    Deliver(pb::ID_S2C_GUILD_SEARCH_RESPONSE, found);
    EXPECT_EQ(names(), std::vector<std::string>{"Owls"});
    // Clearing empties the input and brings back the first list without a server answer being
    // delivered, so the panel must have kept it while showing the search.
    panel->OnClearBtnClick();
    EXPECT_EQ(input->value(), "");
    EXPECT_EQ(names(), (std::vector<std::string>{"Ravens", "Owls"}));

    // Fetched again because the list has been redrawn twice since; the earlier pointer may belong
    // to a row that is no longer displayed.
    first = At(select, Select::ListPath)->GetComponent<UIListView>()->GetInstanceList<UIKickGuildItem>().at(0);
    ZtUIEventListener::Get(At(first->gameObject(), UIKickGuildItem::GoBtnPath))->Click();
    const auto asked = Sent<pb::PBMsgC2SGuildChallengeCompetitionTimeRequest>(pb::ID_C2S_GUILD_CHALLENGE_COMPETITION_TIME_REQUEST, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].guild_id(), Enemy);
    panel->OnRefreshBtnClick();
    // One request from the opening and one from the refresh, so neither the search nor its
    // clearing asked for the list again.
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildChallengeListRequest>(pb::ID_C2S_GUILD_CHALLENGE_LIST_REQUEST, 2).size(), 2u);
}

}  // namespace
}  // namespace zt::guildtest
