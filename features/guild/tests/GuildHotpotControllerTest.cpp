/*
 * Moves the guild hot pot controller through its steps with events and server answers, and checks
 * the step, the queue of waiting offers, the requests sent and the codes shown. The player gathers
 * food, then eats it, puts it back or gives it to a member; offers arriving meanwhile wait in the
 * queue until he is done. Scene, area and activity reach the controller separately, and together
 * they decide whether it invites the player and runs its refresh timer. Helpers such as Gathered,
 * Dealt, Offer and OfferDealt play the server's part. Steps are often forced with set_hotpotState,
 * so a test may begin in the middle of the flow.
 */
#include "features/guild/tests/HotpotTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/timer/vp_Timer.h"
#include "protocol/messages/scene_world.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameInitController.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "world/states/BaseStateCommand.h"

namespace zt::guildtest {
namespace {

using Step = GuildHotpotController::Step;

class HotpotControllerTest : public HotpotTest {};

class HotpotStartUpTest : public HotpotTest {
public:
    // The flag is cleared in the constructor because GoogleTest runs that before SetUp, so the
    // test body begins without a controller.
    HotpotStartUpTest() { makeController = false; }
};

// Entering the game in the manor at the pot while the party starts: the scene
// load and the activity start come before the area notice, the first message
// that asks for the controller.
TEST_F(HotpotStartUpTest, TheFirstSceneLoadAndActivityStartReachTheControllerMadeAtStartUp) {
    // A controller that already existed would hear the events anyway and hide whether start-up
    // makes one.
    ASSERT_FALSE(Singleton<GuildHotpotController>::HasInstance());
    // InitManager has to come before the two events: a controller made later, on the area notice,
    // would have heard neither of them.
    engine::GameObject::Create("GameInit")->AddComponent<GameInitController>()->InitManager();
    events()->PushEvent(ZtSceneManager::EventSceneReady, true, 0.0f, Hotpot::ManorSceneId);
    events()->PushEvent(GuildHotpotController::EventActivityStart, true, 0.0f, std::vector<int>{Hotpot::ActivityId});
    pb::PBMsgS2CEnterAreaNotify area;
    area.set_area_id(Hotpot::AreaId);
    Deliver(pb::ID_SCENE_S2C_ENTER_AREA_NOTIFY, area);
    EXPECT_EQ(hotpot()->get_CurrentAreaId(), Hotpot::AreaId);
    EXPECT_TRUE(hotpot()->get_IsInGuildScene());
    // One update is run by hand between the events and the questions about the activity and the
    // timer, so the opening may be worked out in OnUpdate and not in the event handler.
    hotpot()->OnUpdate(testing::FrameStepper::DefaultFrame);
    EXPECT_TRUE(hotpot()->get_IsActivityOpen());
    EXPECT_TRUE(hotpot()->CheckTimerRunning()) << "in the manor, at the pot, with the party open";
}

// No load is asked for here; the getters themselves must deliver the configured values.
TEST_F(HotpotControllerTest, TheConfigurationIsReadOnFirstUse) {
    EXPECT_EQ(hotpot()->get_feedLimit(), Hotpot::FeedCount);
    EXPECT_EQ(hotpot()->get_progressTimeRange(), std::make_pair(Hotpot::SweepMin, Hotpot::SweepMax));
    EXPECT_EQ(hotpot()->get_teleportPos(), engine::Vector3(10.0f, 0.0f, 20.0f));
    EXPECT_EQ(hotpot()->get_hotpotState(), Step::Idle);
}

// Each row starts in a step (an offer waiting where the step needs one),
// delivers one answer and ends in a step with the codes it showed.
TEST_F(HotpotControllerTest, AnswersMoveTheStepAsTheTableSays) {
    enum Message { Gather, GatherNothing, GatherRefused, PutBack, Eat, Give, DealRefused, OfferNotice, OfferEaten,
                   OfferRefusedByPlayer, OfferAnswerRefused };
    struct Case {
        const char* name;
        int from;
        bool offerWaiting;
        Message message;
        int to;
        // A code is logged together with its arguments: "50303 Rowan 501" is code 50303 with the
        // member's name and the gathered food, while an eaten offer logs 502, the food that was
        // offered.
        std::vector<std::string> codes;
        // An offer being shown still counts as waiting: an offer arriving while idle moves the
        // step to Offered and leaves 1 in the queue. It goes only when its own answer succeeds.
        std::size_t offersLeft;
    };
    const Case cases[] = {
        {"food gathered", Step::Gathering, false, Gather, Step::HoldingFood, {}, 0},
        {"nothing gathered", Step::Gathering, false, GatherNothing, Step::Idle, {"-50814"}, 0},
        {"gathering refused", Step::Gathering, false, GatherRefused, Step::Idle, {std::to_string(Refused)}, 0},
        {"put back", Step::HoldingFood, false, PutBack, Step::Idle, {"50305 501"}, 0},
        {"eaten", Step::HoldingFood, false, Eat, Step::Idle, {"50306 501"}, 0},
        {"given", Step::ChoosingMember, false, Give, Step::Idle, {"50303 Rowan 501"}, 0},
        {"dealing refused", Step::HoldingFood, false, DealRefused, Step::Idle, {std::to_string(Refused)}, 0},
        {"an offer while idle", Step::Idle, false, OfferNotice, Step::Offered, {}, 1},
        {"an offer while holding food", Step::HoldingFood, false, OfferNotice, Step::HoldingFood, {}, 1},
        {"an offer while gathering", Step::Gathering, false, OfferNotice, Step::Gathering, {}, 1},
        {"dealing with food shows the waiting offer", Step::HoldingFood, true, Eat, Step::Offered, {"50306 501"}, 1},
        {"an offer eaten", Step::Offered, true, OfferEaten, Step::Idle, {"50306 502"}, 0},
        {"an offer refused", Step::Offered, true, OfferRefusedByPlayer, Step::Idle, {}, 0},
        {"an offer answer refused keeps the offer", Step::Offered, true, OfferAnswerRefused, Step::Offered,
         {std::to_string(Refused)}, 1},
    };
    AddMember(605, "Rowan");
    EventLog log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one controller, so each begins by clearing it. Gathering food then gives
        // the later messages a food to name and leaves the player holding it, so that the offer on
        // the next line waits in the queue. Only after that is the step forced to the row's start
        // and the log emptied, which keeps the codes of the preparation out of the comparison.
        hotpot()->Clear();
        Gathered(Food);
        if (c.offerWaiting) Offer(605, OtherFood);
        hotpot()->set_hotpotState(c.from);
        log.clear();
        // The first argument of Dealt is what was done with the food: 1 puts it back, 2 eats it, 3
        // gives it to the role in the third argument. For OfferDealt 1 means eaten and 2 refused.
        // The second argument is the number of times eaten so far.
        switch (c.message) {
            case Gather: Gathered(Food); break;
            case GatherNothing: Gathered(0); break;
            case GatherRefused: Gathered(Food, Refused); break;
            case PutBack: Dealt(1, 1); break;
            case Eat: Dealt(2, 2); break;
            case Give: Dealt(3, 0, 605); break;
            case DealRefused: Dealt(2, 2, 0, Refused); break;
            case OfferNotice: Offer(605, OtherFood); break;
            case OfferEaten: OfferDealt(1, 3); break;
            case OfferRefusedByPlayer: OfferDealt(2, 0); break;
            // This differs from OfferEaten in the return code only, so the code alone must keep
            // the offer in the queue and the step at Offered.
            case OfferAnswerRefused: OfferDealt(1, 3, Refused); break;
        }
        EXPECT_EQ(hotpot()->get_hotpotState(), c.to);
        EXPECT_EQ(log.codes, c.codes);
        EXPECT_EQ(hotpot()->FeedQueueSize(), c.offersLeft);
    }
}

TEST_F(HotpotControllerTest, AnOfferWhileHoldingFoodWaitsForTheDealAndIsEatenWithItsFood) {
    AddMember(605, "Rowan");
    Gathered(Food);
    ASSERT_EQ(hotpot()->get_hotpotState(), Step::HoldingFood);
    Offer(605, OtherFood);
    EXPECT_EQ(hotpot()->get_hotpotState(), Step::HoldingFood) << "the offer does not interrupt";
    // Eating the player's own food frees him, and the waiting offer is shown at once without
    // another message from the server.
    Dealt(2, 1);
    EXPECT_EQ(hotpot()->get_hotpotState(), Step::Offered);
    EXPECT_EQ(hotpot()->get_AwardTimes(), 1);
    EXPECT_EQ(hotpot()->get_GotFoodId(), Food) << "the gathered food is remembered after the deal";
    // Peeking leaves the offer in the queue; it is still needed when the player answers it.
    EXPECT_EQ(hotpot()->PeekFeedInfo().roleId, 605);
    const auto& requests = user()->get_StatesCommand()->requests;
    // Calling back() on an empty vector is undefined, so the test stops here if no request was
    // made.
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), (BaseStateCommand::Request{16, false, 4, false, 0.0f})) << "the eating pose";

    hotpot()->OnEatGift();
    const auto answers = Sent<pb::PBMsgC2SHotPotFeedDealRequest>(pb::ID_C2S_HOT_POT_FEED_DEAL_REQUEST, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].deal_type(), 1);
    // OnEatGift only sent the request. This answer from the server brings the step back to Idle
    // and the number of times eaten to 2.
    OfferDealt(1, 2);
    EXPECT_EQ(hotpot()->get_hotpotState(), Step::Idle);
    EXPECT_EQ(hotpot()->get_AwardTimes(), 2);
}

TEST_F(HotpotControllerTest, NullOffersAreSkippedAndRefusingOffersDropsThemAll) {
    // An offer needs both a giver and a food; a 0 in either place makes it null.
    Offer(0, OtherFood);
    Offer(605, 0);
    EXPECT_EQ(hotpot()->get_hotpotState(), Step::Idle) << "null offers are no offers";
    EXPECT_EQ(hotpot()->FeedQueueSize(), 0u) << "and are dropped when the queue is looked at";

    // Holding food keeps both offers in the queue; while idle, the first would be shown at once.
    hotpot()->set_hotpotState(Step::HoldingFood);
    Offer(605, OtherFood);
    Offer(606, Food);
    GuildHotpotMsgHandler::HotPotSettingRequest(true);
    const auto settings = Sent<pb::PBMsgC2SHotPotSettingRequest>(pb::ID_C2S_HOT_POT_SETTING_REQUEST, 1);
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_TRUE(settings[0].not_accept_feed());
    pb::PBMsgS2CHotPotSettingResponse refused;
    refused.set_ret_code(Refused);
    // The flag must not change when the request is sent, only when the server accepts it, so it is
    // still false after this refusal.
    Deliver(pb::ID_S2C_HOT_POT_SETTING_RESPONSE, refused);
    EXPECT_FALSE(hotpot()->get_NoRecieveFeed()) << "a refused setting keeps the old one";
    // The successful answer carries no value, so the controller has to take the new setting from
    // what was asked before, and must still know it after the refusal in between.
    Deliver(pb::ID_S2C_HOT_POT_SETTING_RESPONSE, pb::PBMsgS2CHotPotSettingResponse());
    EXPECT_TRUE(hotpot()->get_NoRecieveFeed());
    EXPECT_EQ(hotpot()->FeedQueueSize(), 2u) << "offers wait while the player holds food";
    // Putting the food back would normally bring up the next offer. With offers declined, the
    // queue goes from 2 to 0 and the step ends at Idle.
    Dealt(1, 0);
    EXPECT_EQ(hotpot()->get_hotpotState(), Step::Idle);
    EXPECT_EQ(hotpot()->FeedQueueSize(), 0u) << "every waiting offer is dropped";
}

TEST_F(HotpotControllerTest, TheMemberListHoldsGuildmatesInViewSortedByEatsThenGifts) {
    EventLog log;
    hotpot()->set_hotpotState(Step::HoldingFood);
    FeedList({});
    EXPECT_EQ(log.codes, std::vector<std::string>{"50300"}) << "nobody in view";
    EXPECT_EQ(hotpot()->get_hotpotState(), Step::HoldingFood);
    // No list at all is different from an empty one: with nothing kept from earlier, the
    // controller can only report that nobody is there.
    EXPECT_FALSE(hotpot()->get_canFeedRoleList().has_value());

    AddMember(605, "Rowan");
    AddMember(606, "Hazel");
    AddMember(607, "Ash");
    AddMember(608, "Elm");
    // This entity belongs to another guild. It is given the highest counts below, so it would come
    // first if the guild were not checked.
    AddMember(609, "Stranger", OwnGuild + 1);
    // Each entry is role, times eaten and gifts. Role 606 leads with 3 eats; 607 and 605 tie at 1,
    // so 2 gifts against 0 decide; 608 has no entry, counts as 0 and comes last.
    FeedList({{605, 1, 0}, {606, 3, 1}, {607, 1, 2}, {609, 9, 9}});
    EXPECT_EQ(hotpot()->get_hotpotState(), Step::ChoosingMember);
    ASSERT_TRUE(hotpot()->get_canFeedRoleList().has_value());
    std::vector<int> order;
    for (const HotpotRoleInfo& info : *hotpot()->get_canFeedRoleList()) order.push_back(info.roleId);
    EXPECT_EQ(order, (std::vector<int>{606, 607, 605, 608})) << "more eats first, then more gifts; 608 unlisted";
    // A listed member's data comes from the message, not from his entity, whose name is Hazel.
    EXPECT_EQ(hotpot()->get_canFeedRoleList()->front().playerMainData.name(), "listed 606");
    EXPECT_EQ(hotpot()->get_canFeedRoleList()->back().playerMainData.name(), "Elm") << "unlisted: from the entity";

    // With nobody in view the last list is shown again.
    for (int role : {605, 606, 607, 608, 609}) Singleton<EntityManager>::GetInstance()->RemoveEntity(role + 1000);
    // The step is set back so that the change to ChoosingMember can be seen to come from this
    // second, empty list.
    hotpot()->set_hotpotState(Step::HoldingFood);
    log.clear();
    FeedList({});
    EXPECT_TRUE(log.codes.empty());
    EXPECT_EQ(hotpot()->get_hotpotState(), Step::ChoosingMember);
    EXPECT_EQ(hotpot()->get_canFeedRoleList()->size(), 4u);
}

TEST_F(HotpotControllerTest, EqualMembersKeepTheirOrderInView) {
    AddMember(605, "Rowan");
    AddMember(606, "Hazel");
    AddMember(607, "Ash");
    // All three tie on both counts, so the result is just the order in which they were collected.
    // It holds only with a stable sort; an unstable one could swap them.
    FeedList({{605, 2, 1}, {606, 2, 1}, {607, 2, 1}});
    std::vector<int> order;
    for (const HotpotRoleInfo& info : *hotpot()->get_canFeedRoleList()) order.push_back(info.roleId);
    EXPECT_EQ(order, (std::vector<int>{607, 606, 605})) << "the view is walked from its end; ties stay put";
}

TEST_F(HotpotControllerTest, GiftCountsLimitWhoMayBeGivenFood) {
    EventLog log;
    pb::PBMsgS2CHotPotFeedDealNotify refusedGift;
    refusedGift.set_team_mate_id(605);
    // Type 2 means the member refused the gift: it neither counts towards his limit nor shows a
    // code. Type 1, set on the copy below, means he ate it and adds one.
    refusedGift.set_deal_type(2);
    refusedGift.set_food_id(Food);
    Deliver(pb::ID_S2C_HOT_POT_FEED_DEAL_NOTIFY, refusedGift);
    EXPECT_EQ(hotpot()->GetFeedCountByRoleId(605), 0);
    EXPECT_TRUE(log.codes.empty());
    pb::PBMsgS2CHotPotFeedDealNotify eaten = refusedGift;
    eaten.set_deal_type(1);
    Deliver(pb::ID_S2C_HOT_POT_FEED_DEAL_NOTIFY, eaten);
    EXPECT_EQ(hotpot()->GetFeedCountByRoleId(605), 1);
    EXPECT_FALSE(hotpot()->IsMemberFeedEnough(605));
    Deliver(pb::ID_S2C_HOT_POT_FEED_DEAL_NOTIFY, eaten);
    EXPECT_TRUE(hotpot()->IsMemberFeedEnough(605)) << "two gifts are the configured limit";
    EXPECT_EQ(log.codes, (std::vector<std::string>{"50304 501", "50304 501"}));

    pb::PBMsgS2CHotPotFeedCountNotify counts;
    // This notice sets totals and does not add to them: the times eaten become 2 and role 606 goes
    // straight to 5, above the limit of two gifts.
    counts.set_eat_times(2);
    auto* entry = counts.add_feed_count();
    entry->set_role_id(606);
    entry->set_count(5);
    Deliver(pb::ID_S2C_HOT_POT_FEED_COUNT_NOTIFY, counts);
    EXPECT_EQ(hotpot()->get_AwardTimes(), 2);
    EXPECT_EQ(hotpot()->GetFeedCountByRoleId(606), 5);
    EXPECT_EQ(hotpot()->GetFeedCountByRoleId(605), 2) << "unmentioned members keep their count";
}

TEST_F(HotpotControllerTest, TheOpeningInvitesOnceAndTheRefreshRunsOnlyAtThePot) {
    auto* dialogs = Singleton<DialogBoxManager>::GetInstance();
    // Another activity and a closed hot pot do nothing.
    events()->PushEvent(GuildHotpotController::EventActivityStart, true, 0.0f, std::vector<int>{951});
    EXPECT_FALSE(hotpot()->get_waitForActivityTime());
    // Level 10 is too low, so this start opens nothing and does not use up the single invitation;
    // the same start at level 30 does both.
    user()->get_Attributes()->set_level(10);
    OpenActivity();
    EXPECT_FALSE(hotpot()->get_IsActivityOpen()) << "below the opening level";
    user()->get_Attributes()->set_level(30);

    // The player is in the manor but away from the pot, the case in which he is invited and the
    // timer has to stay off.
    EnterManor(false);
    OpenActivity();
    EXPECT_TRUE(hotpot()->get_IsActivityOpen());
    EXPECT_TRUE(hotpot()->get_askedToGo());
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::DoubleButton);
    EXPECT_FALSE(hotpot()->CheckTimerRunning()) << "not at the pot";

    // Confirming walks to the pot in the manor.
    dialogs->TriggerFun(DialogBoxManager::Right);
    const auto& move = user()->get_AIController()->lastMove;
    ASSERT_TRUE(move.has_value());
    // Map 0 stands for a walk within the current scene; from outside, the manor's own scene id is
    // given instead.
    EXPECT_EQ(move->mapId, 0);
    EXPECT_EQ(move->position, engine::Vector3(10.0f, 0.0f, 20.0f));

    // The invitation never shows twice in a run, not even after a return to login.
    dialogs->HidDialogBox();
    // The dialog manager is emptied so that its type reads None, and a second invitation would be
    // noticed.
    dialogs->Clear();
    // Clear resets the state of the party but must leave askedToGo alone, or the player would be
    // invited again.
    hotpot()->Clear();
    EXPECT_TRUE(hotpot()->get_askedToGo());
    OpenActivity();
    EXPECT_EQ(dialogs->currentType(), DialogBoxManager::None);

    // At the pot the step is refreshed every 5 s; leaving stops it.
    EnterManor(true);
    EXPECT_TRUE(hotpot()->CheckTimerRunning());
    int refreshes = 0;
    // The delegate refers to the local counter, so it has to be unregistered before the test ends;
    // otherwise a later refresh event would write to a variable that no longer exists.
    EventDelegate count([&](const ClientEvent&) { ++refreshes; });
    events()->RegisterEvent(GuildHotpotController::EventRefreshPanel, count);
    Until([&] { return Shown(GuildHotpotController::PartyPanelName); });
    // Refreshes raised while the panel was opening are not wanted, so counting starts afresh. Then
    // 4.9 s bring none, and 0.2 s more pass the 5 s mark and bring exactly one.
    refreshes = 0;
    frames.Run(4.9f);
    EXPECT_EQ(refreshes, 0);
    frames.Run(0.2f);
    EXPECT_EQ(refreshes, 1);
    hotpot()->OnAreaChangeNotify(7);
    EXPECT_FALSE(hotpot()->CheckTimerRunning());
    refreshes = 0;
    // Six seconds are longer than the period of 5 s, so a timer still running would be caught.
    frames.Run(6.0f);
    EXPECT_EQ(refreshes, 0);
    events()->UnRegisterEvent(GuildHotpotController::EventRefreshPanel, count);
}

// The activity opens in all three rows; only the invitation is held back, each time for a
// different reason.
TEST_F(HotpotControllerTest, NoInvitationInADungeonOrWithoutAGuildOrAtThePot) {
    struct Case {
        const char* name;
        int sceneType, guildId;
        bool atPot;
    };
    const Case cases[] = {
        {"in a dungeon", 3, OwnGuild, false},
        {"without a guild", 1, 0, false},
        {"already at the pot", 6, OwnGuild, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenes()->set_scene_type(c.sceneType);
        // Guild id 0 stands for no guild. Scene type and guild are set before the activity opens,
        // because that is when the invitation is decided.
        user()->get_pbEntity()->mutable_player_main_data()->set_guild_id(c.guildId);
        EnterManor(c.atPot);
        OpenActivity();
        EXPECT_TRUE(hotpot()->get_IsActivityOpen());
        // The flag must stay false, since it is set once and kept: a row that wrongly asked would
        // also hide the invitation from the rows after it.
        EXPECT_FALSE(hotpot()->get_askedToGo());
        EXPECT_EQ(Singleton<DialogBoxManager>::GetInstance()->currentType(), DialogBoxManager::None);
    }
}

TEST_F(HotpotControllerTest, OutsideTheManorTheWalkCrossesToIt) {
    // The test has not entered the manor, so the walk has to name the manor's scene as its
    // destination.
    hotpot()->GoToHotpot();
    const auto& move = user()->get_AIController()->lastMove;
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->mapId, Hotpot::ManorSceneId);
    EXPECT_EQ(move->targetId, 0) << "no portals";
    EXPECT_EQ(move->moveType, 1);
}

TEST_F(HotpotControllerTest, TheJoinsTextNamesJoinsLeftAndAllowed) {
    // The text is built from this template, so it has to be registered before the controller is
    // asked for it.
    Singleton<StaticStringMgr>::GetInstance()->AddStaticString(GuildHotpotController::TextGroup,
                                                                GuildHotpotController::JoinsKey, "{0}/{1}");
    ActivityInfo* info = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(Hotpot::ActivityId);
    pb::PBActivity record;
    record.set_gains_times(1);
    // A bought join raises the number allowed: 2 configured plus 1 bought gives the 3 after the
    // slash.
    record.set_buy_times(1);
    // The record goes into the ActivityInfo handed out by the manager, where the controller finds
    // it by activity id. It is filled in first, because the assignment copies it.
    info->activityData = record;
    EXPECT_EQ(hotpot()->HotpotTodayOpenTimes(), "1/3") << "two configured joins and one bought";
}

}  // namespace
}  // namespace zt::guildtest
