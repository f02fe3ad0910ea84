/*
 * Feeds server notices to the challenge manager and checks what comes of them: raised events,
 * opened panels, stored data and requests sent back. A test delivers a notice, waits with Until
 * where a panel or dialog is expected, then presses a dialog button or steps frames. The manager
 * is a singleton that keeps its state between deliveries, so tests that loop over cases clear it
 * at the start of each one. The scene type and the user's title are set before a delivery, as the
 * manager decides by them when the notice arrives.
 */
#include "features/guild/tests/GuildBattleTestSupport.h"

#include <limits>

#include "platform/engine/Time.h"
#include "protocol/ids/guild.pb.h"
#include "protocol/ids/social.pb.h"
#include "protocol/messages/hold.pb.h"
#include "ui/dialogs/DialogBoxManager.h"

// The inter-guild challenge against the loopback server: the target list and
// taken times, war books and the red point, the start dialog, the fight data,
// the automatic pick-up of the enemy baby and the end of the fight.
namespace zt::guildtest {
namespace {

constexpr int BabyEntity = 900;

pb::PBGuildBrief Brief(int guildId, const std::string& name) {
    pb::PBGuildBrief brief;
    brief.set_guild_id(guildId);
    brief.set_guild_name(name);
    return brief;
}

// The names carry the guild ids, so a dialog text such as "attacker 9" tells which side and which
// guild it was built from.
pb::PBGuildChallengeLetter Letter(int attacker, int defender) {
    pb::PBGuildChallengeLetter letter;
    *letter.mutable_attacker() = Brief(attacker, "attacker " + std::to_string(attacker));
    *letter.mutable_defender() = Brief(defender, "defender " + std::to_string(defender));
    return letter;
}

// Guild challenge events as they are raised, with their first int parameter.
class ChallengeEvents {
public:
    ChallengeEvents() {
        // Events with other ids go unrecorded, so the exact lists compared in the tests speak for
        // these ids alone.
        for (int id : {54, 6930, 6931, 8400, 8401, 8402, 8404})
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
                id, EventDelegate([this](const ClientEvent& e) {
                    int first = -1;
                    e.GetParameter(0, first);
                    log.emplace_back(e.eventId(), first);
                }));
    }
    std::vector<std::pair<int, int>> log;
};

class GuildChallengeTest : public GuildBattleTest {
public:
    GuildChallengeTest() { config.challenge = true; }  // a hold distance of 6

    bool DialogShown() const { return Shown(DialogBoxManager::DialogPanelName); }
    std::string DialogText() const { return dialog()->strMessageInfo(); }
    void InstallTexts() {
        // The {0} is filled with a guild name, so the dialog checks show which guild was picked
        // and not just that a dialog opened.
        auto* texts = StaticStringMgr::GetInstance();
        texts->AddStaticString(14, GuildChallengeManager::StartKey, "fight {0}?");
        texts->AddStaticString(14, GuildChallengeManager::LetterReceivedKey, "war book from {0}");
    }
    void FightData(int babyGuild, int babyEntity = BabyEntity) {
        // The entity is added before the notice that names it, so the manager can find the baby by
        // its id. It stands at x 10, the point from which the reach cases are measured.
        AddEntity(babyEntity, 10, 0, babyGuild);
        pb::PBMsgS2CGuildChallengeFightDataNotify notice;
        notice.mutable_baobei()->set_entity_id(babyEntity);
        notice.mutable_baobei()->mutable_main_data()->set_name("Bao");
        pb::PBGuildChallengeRoleData* role = notice.add_role_data();
        role->mutable_role_data()->set_guild_id(OwnGuild);
        role->set_kill(3);
        notice.add_role_data()->mutable_role_data()->set_guild_id(EnemyGuild);
        Deliver(pb::ID_S2C_GUILD_CHALLENGE_FIGHT_DATA_NOTIFY, notice);
    }
    // Frames of `seconds`, each running the challenge manager's frame step.
    void Run(float seconds) {
        // Game time decides the end. The slack of 1e-6 absorbs float rounding: twelve steps of
        // 0.1f sum to slightly less than 1.2f, and without it a thirteenth step would run.
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < end - 1e-6) {
            frames.Step(0.1f);
            challenges()->DoUpdate(0.1f);
        }
    }
};

TEST_F(GuildChallengeTest, TheTargetListAndItsTakenTimesOpenTheWarBookUpToFive) {
    ChallengeEvents events;
    pb::PBMsgS2CGuildChallengeListResponse list;
    *list.add_guild_list() = Brief(EnemyGuild, "Ravens");
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_LIST_RESPONSE, list);
    ASSERT_EQ(challenges()->guildList->size(), 1);
    EXPECT_EQ(events.log, (std::vector<std::pair<int, int>>{{8400, 0}}));
    EXPECT_TRUE(challenges()->CanChallengeTime(1300)) << "no taken times yet";

    // Selecting no guild must send nothing, so the first request found below has to be the one for
    // guild 9.
    challenges()->SelectInviteGuild(nullptr);
    challenges()->SelectInviteGuild(std::make_shared<pb::PBGuildBrief>(Brief(EnemyGuild, "Ravens")));
    const auto asked = Sent<pb::PBMsgC2SGuildChallengeCompetitionTimeRequest>(
        pb::ID_C2S_GUILD_CHALLENGE_COMPETITION_TIME_REQUEST, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].guild_id(), EnemyGuild);

    EventLog log;
    pb::PBMsgS2CGuildChallengeCompetitionTimeResponse times;
    times.set_guild_id(EnemyGuild);
    // Six times are one more than is accepted: the answer gives the code text, opens no panel and
    // stores nothing.
    for (int t : {1000, 1100, 1200, 1300, 1400, 1500}) times.add_competition_time(t);
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_COMPETITION_TIME_RESPONSE, times);
    EXPECT_EQ(log.codes, std::vector<std::string>{"too many"});
    EXPECT_FALSE(Shown(GuildChallengeManager::WarBookPanelName));
    EXPECT_TRUE(challenges()->CanChallengeTime(1300)) << "six taken times are not kept";

    // Dropping 1500 leaves five times, the most that is accepted. The panel opens, 1300 now counts
    // as taken and 1500 is free.
    times.mutable_competition_time()->RemoveLast();
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_COMPETITION_TIME_RESPONSE, times);
    Until([&] { return Shown(GuildChallengeManager::WarBookPanelName); });
    const ZtUIManager::PanelInfo* info = SingleBase<ZtUIManager>::GetInstance()->GetPanelInfo(GuildChallengeManager::WarBookPanelName);
    ASSERT_EQ(info->args.size(), 1u);
    EXPECT_EQ((*info->args[0].Get<std::shared_ptr<const pb::PBGuildBrief>>())->guild_id(), EnemyGuild);
    EXPECT_FALSE(challenges()->CanChallengeTime(1300));
    EXPECT_TRUE(challenges()->CanChallengeTime(1500));

    // An accepted war book closes the panel and selects the sent tab; a refused one changes nothing.
    pb::PBMsgS2CGuildChallengeDateResponse date;
    date.set_retcode(Refused);
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_DATE_RESPONSE, date);
    EXPECT_TRUE(Shown(GuildChallengeManager::WarBookPanelName));
    date.set_retcode(0);
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_DATE_RESPONSE, date);
    EXPECT_FALSE(Shown(GuildChallengeManager::WarBookPanelName));
    pb::PBMsgS2CGuildChallengeDateAnswerResponse answer;
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_DATE_ANSWER_RESPONSE, answer);
    // Skips the 8400 of the target list, checked above. What remains has to be exactly two tab
    // changes, 1 from the accepted war book and 0 from the answer, so the refused one raised
    // nothing.
    const std::vector<std::pair<int, int>> tabs(events.log.begin() + 1, events.log.end());
    EXPECT_EQ(tabs, (std::vector<std::pair<int, int>>{{8404, 1}, {8404, 0}}));
}

TEST_F(GuildChallengeTest, TheWarBooksLeftOfExtremeServerCountsWrapAsTheirInt) {
    constexpr int Lowest = std::numeric_limits<std::int32_t>::min(), Highest = std::numeric_limits<std::int32_t>::max();
    // What is left is max minus sent, wrapped to 32 bits. Highest - (-1) is 2147483648 and wraps
    // to Lowest; Lowest - Highest is -4294967295 and wraps to 1; 100000 - Lowest is 2147583648 and
    // wraps to -2147383648. Signed overflow is undefined in C++, so the subtraction must not be
    // done in plain int.
    const struct {
        int max, sent, left;
    } cases[] = {{5, 2, 3}, {Highest, -1, Lowest}, {Lowest, Highest, 1}, {100000, Lowest, Lowest + 100000}};
    for (const auto& c : cases) {
        auto data = std::make_shared<pb::PBGuildChallengeData>();
        data->set_max_send_letter_count(c.max);
        data->set_send_letter_count(c.sent);
        // Handed to the manager directly, since the arithmetic alone is tested here.
        challenges()->OnGuildChallengeData(data);
        EXPECT_EQ(challenges()->canJoinTimes(), c.left) << c.max << " " << c.sent;
        EXPECT_EQ(challenges()->maxJoinTimes(), c.max);
    }
}

TEST_F(GuildChallengeTest, ReceivedWarBooksRaiseTheRedPointOnceForTheLeader) {
    struct Case {
        int title;
        std::vector<int> counts;  // received war books in each data message
        int raised;               // red-point refreshes
    };
    // For the leader, title 1, two messages with the same 2 war books refresh once, and messages
    // with none never do. Title 5 gets no refresh even when the number grows from 2 to 3.
    const Case cases[] = {{1, {2, 2}, 1}, {1, {0, 0}, 0}, {5, {2, 3}, 0}};
    ChallengeEvents events;
    for (const Case& c : cases) {
        // Forgets the number and the red point of the case before; otherwise the next case would
        // be compared with old war books.
        challenges()->Clear();
        MakeUser(OwnGuild, c.title);
        // Emptied after the user is built, so events raised by that are not counted for the case.
        events.log.clear();
        for (int count : c.counts) {
            pb::PBMsgS2CGuildChallengeDataNotify notify;
            for (int i = 0; i < count; ++i) *notify.mutable_data()->add_receive_letter() = Letter(EnemyGuild, OwnGuild);
            notify.mutable_data()->set_response_letter_count(count);
            Deliver(pb::ID_S2C_GUILD_CHALLENGE_DATA_NOTIFY, notify);
        }
        int raised = 0;
        // Adds 1 for an event 54 and 0 for the other recorded ids.
        for (auto [id, arg] : events.log) raised += id == 54;
        EXPECT_EQ(raised, c.raised) << "title " << c.title;
        EXPECT_EQ(challenges()->hasNewChallenge, c.raised > 0);
        EXPECT_EQ(challenges()->letterNum, c.counts.back());
    }
    // A competition answer lands the same way; fewer war books count as news too.
    pb::PBMsgS2CGuildChallengeCompetitionResponse answer;
    *answer.mutable_data()->add_receive_letter() = Letter(EnemyGuild, OwnGuild);
    // The last case left a user with title 5, who gets no red point, and 3 war books. The leader
    // now receives an answer with one, which is the drop tested here.
    MakeUser(OwnGuild, 1);
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_COMPETITION_RESPONSE, answer);
    EXPECT_TRUE(challenges()->hasNewChallenge);
    EXPECT_EQ(challenges()->receiveLetter->size(), 1);
    EXPECT_EQ(challenges()->challengeStateDesc(), GuildChallengeManager::StateReceivedKey);
}

TEST_F(GuildChallengeTest, AReceivedWarBookOffersTheDefendingLeaderItsPage) {
    InstallTexts();
    ChallengeEvents events;
    // The same notice is delivered twice with only the user's title changed in between, so the
    // dialog can be put down to the title.
    pb::PBMsgS2CGuildChallengeReceiveLetterNotify notify;
    *notify.mutable_letter() = Letter(EnemyGuild, OwnGuild);
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_RECEIVE_LETTER_NOTIFY, notify);
    EXPECT_EQ(events.log, (std::vector<std::pair<int, int>>{{54, 0}})) << "a member gets the red point alone";
    EXPECT_FALSE(DialogShown());

    MakeUser(OwnGuild, 1);
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_RECEIVE_LETTER_NOTIFY, notify);
    EXPECT_EQ(events.log.size(), 1u) << "the red point is already on";
    Until([&] { return DialogShown(); });
    EXPECT_EQ(DialogText(), "war book from attacker 9");
    dialog()->TriggerFun(DialogBoxManager::Right);
    Until([&] { return Shown(GuildChallengeManager::MainPanelName); });
    const ZtUIManager::PanelInfo* info = SingleBase<ZtUIManager>::GetInstance()->GetPanelInfo(GuildChallengeManager::MainPanelName);
    ASSERT_EQ(info->args.size(), 1u);
    // The panel gets the tab as its argument, so it opens on the received war books instead of its
    // usual page.
    EXPECT_EQ(*info->args[0].Get<std::int32_t>(), GuildChallengeManager::ReceivedLettersTab);
}

TEST_F(GuildChallengeTest, TheStartDialogShowsOutsideTheChallengeDungeonOnly) {
    InstallTexts();
    pb::PBMsgS2CGuildChallengeCompetitionStartNotify start;
    pb::PBGuildChallengeCompetition* competition = start.mutable_competition();
    *competition->mutable_attacker() = Brief(EnemyGuild, "Ravens");
    *competition->mutable_defender() = Brief(OwnGuild, "Lanterns");
    // Inside the challenge dungeon the notice is dropped entirely: no dialog opens and no
    // competition is stored.
    scenes()->set_scene_type(GuildChallengeManager::ChallengeSceneType);
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_COMPETITION_START_NOTIFY, start);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(challenges()->curCompetition, nullptr);

    scenes()->set_scene_type(1);
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_COMPETITION_START_NOTIFY, start);
    Until([&] { return DialogShown(); });
    // The own guild defends here, so the text has to name the attacker; the dialog shows the
    // opponent and not a fixed side.
    EXPECT_EQ(DialogText(), "fight Ravens?");
    // Camp 1 is the attacker's and camp 2 the defender's.
    EXPECT_EQ(challenges()->GetRoleCampByGuildId(EnemyGuild), 1);
    EXPECT_EQ(challenges()->GetRoleCampByGuildId(OwnGuild), 2);
    // Opened beforehand so that the test can see the panel close when the player agrees to fight.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(GuildChallengeManager::MainPanelName, true);
    Until([&] { return Shown(GuildChallengeManager::MainPanelName); });
    dialog()->TriggerFun(DialogBoxManager::Right);
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildChallengeEnterRequest>(pb::ID_C2S_GUILD_CHALLENGE_ENTER_REQUEST, 1).size(), 1u);
    EXPECT_FALSE(Shown(GuildChallengeManager::MainPanelName));

    // A second notice inside the dungeon keeps the competition under way.
    scenes()->set_scene_type(GuildChallengeManager::ChallengeSceneType);
    *competition->mutable_attacker() = Brief(55, "Others");
    // The notice now names guild 55 as attacker. Had it been stored, the id read below would be 55
    // instead of 9.
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_COMPETITION_START_NOTIFY, start);
    EXPECT_EQ(challenges()->curCompetition->attacker().guild_id(), EnemyGuild);
}

TEST_F(GuildChallengeTest, FightDataAndTheEndOfTheFightClearedOnLeaving) {
    ChallengeEvents events;
    pb::PBMsgS2CGuildChallengeCompetitionStartNotify start;
    *start.mutable_competition()->mutable_attacker() = Brief(OwnGuild, "Lanterns");
    // The two counts differ to show which one is read: the own guild attacks, so the player number
    // is 4 and not the defenders' 7.
    start.mutable_competition()->set_cur_attacker_count(4);
    start.mutable_competition()->set_cur_defender_count(7);
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_COMPETITION_START_NOTIFY, start);
    EXPECT_TRUE(challenges()->isAttacker());
    EXPECT_EQ(challenges()->curPlayerNum(), 4);
    FightData(EnemyGuild);
    EXPECT_EQ(events.log.back().first, 6931);
    EXPECT_EQ(challenges()->babyName(), "Bao");
    // The notice carried a row for each guild; the list keeps the own guild's, the one with 3
    // kills.
    ASSERT_EQ(challenges()->roleData().size(), 1u);
    EXPECT_EQ(challenges()->roleData()[0].kill(), 3);

    pb::PBMsgS2CGuildChallengeClearBonusNotify bonus;
    bonus.set_win(true);
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_CLEAR_BONUS, bonus);
    Until([&] { return Shown(GuildChallengeManager::FinalPanelName); });
    EXPECT_TRUE(challenges()->clearBonusData->win());
    // Drops the competition, the baby and the result together. The own guild was camp 1 a moment
    // ago and has to be 0 now, which stands for no side.
    challenges()->ClearMatachData();
    EXPECT_EQ(challenges()->GetRoleCampByGuildId(OwnGuild), 0);
    EXPECT_EQ(challenges()->guildBaby, nullptr);
    EXPECT_EQ(challenges()->clearBonusData, nullptr);
    EXPECT_EQ(challenges()->babyName(), "");
}

TEST_F(GuildChallengeTest, TheEnemyBabyIsAskedForAtMostTwiceASecondWhileInReach) {
    struct Case {
        const char* what;
        int babyGuild;
        bool carried;
        float playerX;  // the baby stands at x 10
        std::size_t requests;  // in 1.2 s
    };
    // The hold distance is 6 and the baby stands at x 10: from x 4 the gap is exactly 6 and still
    // counts, from 3.5 it is 6.5 and does not. One request at the start and one after each half
    // second make 3 in 1.2 s.
    const Case cases[] = {{"in reach", EnemyGuild, false, 5, 3},
                          {"at the edge", EnemyGuild, false, 4, 3},
                          {"out of reach", EnemyGuild, false, 3.5f, 0},
                          {"own baby", OwnGuild, false, 5, 0},
                          {"carried", EnemyGuild, true, 5, 0}};
    // Raised by one for each case, so no baby inherits the guild or carried state of an earlier
    // one, and the target of a request shows which case it belongs to.
    int baby = BabyEntity;
    for (const Case& c : cases) {
        challenges()->ClearMatachData();
        user()->SetPosition(engine::Vector3(c.playerX, 0, 0));
        FightData(c.babyGuild, ++baby);
        // This case matches "in reach" in guild and position, so the held state alone must keep
        // the requests back.
        if (c.carried)
            Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(baby)->ChangeHugState(
                nullptr, pb::HOLD_STATE_BE_HOLD);
        // Counted behind a flush both before and after the run, so no request still on its way is
        // missed, and the difference leaves out those of earlier cases.
        const std::size_t before = SentAfterFlush(pb::ID_C2S_HOLD_REQUEST);
        Run(1.2f);
        EXPECT_EQ(SentAfterFlush(pb::ID_C2S_HOLD_REQUEST) - before, c.requests) << c.what;
        if (c.requests) {
            // The last request is taken because the server's list also holds those of earlier
            // cases.
            EXPECT_EQ(Sent<pb::PBMsgC2SHoldRequest>(pb::ID_C2S_HOLD_REQUEST, 1).back().target_id(), baby);
        }
    }
}

// The unset hold distance reads as the largest float, which a plain comparison would take as
// reaching everything. The baby is an enemy's and 1 away, so the manager has to refuse because of
// the missing configuration.
TEST_F(GuildBattleTest, NoBabyIsAskedForWithoutAConfiguredReach) {
    AddEntity(BabyEntity, 1, 0, EnemyGuild);
    user()->SetPosition(engine::Vector3(0, 0, 0));
    pb::PBMsgS2CGuildChallengeFightDataNotify notice;
    notice.mutable_baobei()->set_entity_id(BabyEntity);
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_FIGHT_DATA_NOTIFY, notice);
    // Ten steps make one second, long enough for more than one request at the usual half-second
    // pace.
    for (int i = 0; i < 10; ++i) {
        frames.Step(0.1f);
        challenges()->DoUpdate(0.1f);
    }
    EXPECT_EQ(SentAfterFlush(pb::ID_C2S_HOLD_REQUEST), 0u);
}

}  // namespace
}  // namespace zt::guildtest
