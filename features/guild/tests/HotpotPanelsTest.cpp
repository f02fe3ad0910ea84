/*
 * Drives the hot pot's windows through the guild client and checks what is shown, played and sent
 * as the activity moves from step to step. A test changes the state by delivering a server
 * message, clicking a button or reporting an area change; the controller then chooses the windows
 * and the test reads them back. Windows take some frames to load, so a state change has to be
 * followed by Settle before a panel is looked up or its visibility compared. Time advances with
 * the stepped frames, which is how countdowns and the timing game's sweep are brought to a chosen
 * moment.
 */
#include "features/guild/UIGuildHotpotFoodPanel.h"
#include "features/guild/UIGuildHotpotGatherPanel.h"
#include "features/guild/UIGuildHotpotPlayersPanel.h"
#include "features/guild/tests/HotpotTestSupport.h"
#include "platform/engine/Random.h"
#include "platform/timer/vp_Timer.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UIToggle.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/SoundData.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayer.h"
#include "testing/HotpotPanelBuilder.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt::guildtest {
namespace {

using C = GuildHotpotController;

// The four windows with their prefabs on the layer that opens and closes
// without displacing others,
// the pot's sounds, the player at the pot with the activity open.
class HotpotPanelsTest : public HotpotTest {
public:
    // Replaces the base fixture's version instead of extending it: that one registers the same
    // four names with a plain prefab, which has none of the children these tests click and read.
    void AddPanels(testing::ItemFixtureBuilder& items) override {
        panels.Panel(C::PartyPanelName, ZtUIManager::IndependentLayer);
        panels.Prefab(C::PartyPanelName, *testing::HotpotPartyPanelPrefab());
        panels.Panel(C::GatherPanelName, ZtUIManager::IndependentLayer);
        panels.Prefab(C::GatherPanelName, *testing::HotpotGatherPanelPrefab());
        panels.Panel(C::FoodPanelName, ZtUIManager::IndependentLayer);
        panels.Prefab(C::FoodPanelName, *testing::HotpotFoodPanelPrefab());
        panels.Panel(C::PlayersPanelName, ZtUIManager::IndependentLayer);
        panels.Prefab(C::PlayersPanelName, *testing::HotpotPlayersPanelPrefab());
        // The sound's number serves both as the row's key and as the row's first field, so the two
        // must stay equal.
        for (int sound : {Hotpot::PotSound, Hotpot::TakeOutSound})
            items.SheetRow(sound, "ConfAudio",
                           testing::RowMessage().Int32(1, sound).String(11, "pot").Int32(16, 300).bytes(),
                           SoundData::AudioSheetName);
    }
    // The base runs first because it sets up the client and makes the controller. The player then
    // enters at the pot before the activity opens, and the final Settle leaves the party window
    // and the timing game showing, which is the state the tests start from.
    void SetUp() override {
        HotpotTest::SetUp();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(C::TextGroup, UIGuildHotpotFoodPanel::RefuseKey, "Refuse");
        // The first argument is the plain caption and the second the seconds left, giving "Refuse
        // 9" one second into a countdown of ten.
        texts->AddStaticString(C::TextGroup, UIGuildHotpotFoodPanel::RefuseCountdownKey, "{0} {1}");
        texts->AddStaticString(C::TextGroup, UIGuildHotpotFoodPanel::EatCountKey, "eaten {0}/{1}");
        SingleBase<SoundManager>::GetInstance()->Init();
        EnterManor(true);
        OpenActivity();
        Settle();
    }
    // Frames until the requested windows have loaded and shown.
    void Settle() {
        for (int i = 0; i < 3; ++i) frames.Step();
    }
    // Gives null when the panel is not loaded, is loaded but hidden, or is of another class, so
    // callers assert on the result before using it.
    template <class T>
    static T* PanelOf(const char* name) {
        UIPanelBase* panel = SingleBase<ZtUIManager>::GetInstance()->GetPanel(name);
        return panel && SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(name) ? dynamic_cast<T*>(panel) : nullptr;
    }
    // Calls the listener's handler directly, without any pointer input. The assertion returns from
    // this function alone: with a wrong path the test is marked failed but carries on after the
    // call.
    static void Click(UIPanelBase* panel, const char* path) {
        engine::GameObject* object = ObjectCommon::GetChild(panel->gameObject(), path);
        ASSERT_NE(object, nullptr) << path;
        ZtUIEventListener::Get(object)->onClick(object);
    }
    // The order is timing game, food, member list, and the expected vectors in the tests rely on
    // it. The party window is left out, so tests that care about it check it separately.
    std::vector<bool> Windows() const {
        return {Shown(C::GatherPanelName), Shown(C::FoodPanelName), Shown(C::PlayersPanelName)};
    }
    // The controller holds a positive id while the pot's sound plays and 0 once it has stopped.
    static bool PotSounds() { return hotpot()->get_hotpotSoundId() > 0; }
};

TEST_F(HotpotPanelsTest, EachStepShowsItsWindowsWithThePotSound) {
    AddMember(605, "Rowan");
    struct Case {
        int step;
        std::vector<bool> windows;  // timing game, food, member list
    };
    // The rows run in order against one controller, so each begins with the windows and state the
    // row before it left. The member list opens on top of the food window and goes away again when
    // the step returns to holding food.
    const Case cases[] = {
        {C::Idle, {true, false, false}},         {C::Gathering, {true, false, false}},
        {C::HoldingFood, {false, true, false}},  {C::ChoosingMember, {false, true, true}},
        {C::HoldingFood, {false, true, false}},  {C::Offered, {false, true, false}},
        {C::Idle, {false, true, false}},
    };
    ASSERT_TRUE(Shown(C::PartyPanelName));
    // Delivered before the loop so that there is food in hand for the steps that show it.
    Gathered(Food);
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        // The offer has to arrive before its step is shown. It is still unanswered at the last
        // row, which is why asking for Idle there keeps the food window open and the state ends as
        // Offered.
        if (c.step == C::Offered) Offer(605, OtherFood);
        hotpot()->UpdatePanel(c.step);
        Settle();
        EXPECT_EQ(Windows(), c.windows);
        EXPECT_TRUE(PotSounds());
    }
    EXPECT_EQ(hotpot()->get_hotpotState(), C::Offered) << "idle with an offer waiting is the offer";
}

TEST_F(HotpotPanelsTest, WalkingOutWhileHoldingFoodClosesEverythingAndForgetsTheStep) {
    Gathered(Food);
    Settle();
    ASSERT_EQ(Windows(), (std::vector<bool>{false, true, false}));
    ASSERT_TRUE(PotSounds());
    // Started after the gathering, so the log holds just what leaving the pot reports.
    EventLog log;
    // Area 7 stands for a place in the manor away from the pot, the same number EnterManor uses
    // for that.
    hotpot()->OnAreaChangeNotify(7);
    Settle();
    EXPECT_EQ(Windows(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Shown(C::PartyPanelName));
    EXPECT_EQ(hotpot()->get_hotpotSoundId(), 0) << "the pot sound stopped";
    EXPECT_EQ(log.codes, std::vector<std::string>{"50302"});
    EXPECT_EQ(hotpot()->get_hotpotState(), C::Idle);
}

TEST_F(HotpotPanelsTest, TheTimingGameSweepsBothWaysAndSendsTheTruncatedStrength) {
    auto* gather = PanelOf<UIGuildHotpotGatherPanel>(C::GatherPanelName);
    ASSERT_NE(gather, nullptr);
    // Seeding, drawing once and seeding again with the same number makes the panel's own draw
    // repeat the expected one. This holds as long as the click takes no other random number before
    // the sweep time.
    engine::Random::InitState(42);
    const float expected = engine::Random::Range(Hotpot::SweepMin, Hotpot::SweepMax);
    engine::Random::InitState(42);
    Click(gather, UIGuildHotpotGatherPanel::ButtonPath);
    EXPECT_EQ(hotpot()->get_hotpotState(), C::Gathering);
    EXPECT_FLOAT_EQ(gather->sweepTime(), expected) << "drawn from the seeded generator within the range";
    auto* slider = ObjectCommon::GetChildUISlider(gather->gameObject(), UIGuildHotpotGatherPanel::SliderPath);
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->gameObject()->activeSelf());

    // The clock carries the bar up over one sweep time and down over the next.
    const float sweep = gather->sweepTime();
    // Time moves in whole frames, so the bar lands near the half and not exactly on it; hence the
    // tolerance of 0.1.
    frames.Run(sweep * 0.5f);
    const float rising = gather->progressValue();
    EXPECT_NEAR(rising, 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(slider->value(), rising);
    // Together with the first half this makes 1.25 sweeps: one complete sweep up, then a quarter
    // of the way down, so the bar stands at 2 - 1.25 = 0.75.
    frames.Run(sweep * 0.75f);
    EXPECT_LT(gather->progressValue(), 1.0f);
    EXPECT_EQ(gather->sweepCount(), 1);
    EXPECT_NEAR(gather->progressValue(), 0.75f, 0.1f) << "on its way back";

    struct Case {
        float sweeps;
        int lidao;
    };
    // The position follows the sweeps up to 1 and back down to 0, and the strength is that
    // position times 100, cut off. So 0.999 gives 99.9 and is sent as 99 where rounding would give
    // 100, while 1.5 sweeps is half way back and gives 50.
    const Case cases[] = {{0.001f, 0}, {0.999f, 99}, {1.0f, 100}, {1.5f, 50}, {2.0f, 0}};
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sweeps);
        // The argument is the time since the sweep began, not a step added to it: the first case
        // puts the bar back near 0 although 1.25 sweeps have already passed.
        gather->UpdateProgress(sweep * c.sweeps);
        Click(gather, UIGuildHotpotGatherPanel::ButtonPath);
        // Requests pile up over the cases, so the expected number grows by one each time and the
        // newest is the last.
        const auto requests = Sent<pb::PBMsgC2SHotPotSearchRequest>(pb::ID_C2S_HOT_POT_SEARCH_REQUEST, ++sent);
        ASSERT_EQ(requests.size(), sent);
        EXPECT_EQ(requests.back().lidao(), c.lidao);
        EXPECT_EQ(hotpot()->get_hotpotState(), C::Gathering) << "the step waits for the answer";
        const float stopped = gather->progressValue();
        // Lets time pass after the click; a sweep still running would have moved the bar by then.
        frames.Run(0.3f);
        EXPECT_EQ(gather->progressValue(), stopped) << "the sweep stops with the click";
    }
}

TEST_F(HotpotPanelsTest, AnUnansweredOfferIsRefusedAfterTenSecondsCountingDown) {
    AddMember(605, "Rowan");
    Offer(605, Food);
    Settle();
    auto* food = PanelOf<UIGuildHotpotFoodPanel>(C::FoodPanelName);
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->showFoodId(), Food);
    auto* toggle = ObjectCommon::GetChildUIToggle(food->gameObject(), UIGuildHotpotFoodPanel::TogglePath);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->gameObject()->activeSelf());
    EXPECT_FALSE(toggle->value());
    // The food belongs to the giver, so the buttons for food in hand stay hidden.
    EXPECT_FALSE(ObjectCommon::GetChild(food->gameObject(), UIGuildHotpotFoodPanel::OwnGroupPath)->activeSelf());
    UILabel* caption = ObjectCommon::GetChildUILabel(food->gameObject(), UIGuildHotpotFoodPanel::RefuseLabelPath);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Refuse");
    std::vector<std::string> captions;
    // One sample a second: the caption has no number at first, then shows 10 - 1 = 9 after the
    // first second and 1 after the ninth.
    for (int second = 1; second <= 9; ++second) {
        frames.Run(1.0f);
        captions.push_back(caption->text());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Refuse 9", "Refuse 8", "Refuse 7", "Refuse 6", "Refuse 5",
                                                  "Refuse 4", "Refuse 3", "Refuse 2", "Refuse 1"}));
    EXPECT_EQ(SentCount(pb::ID_C2S_HOT_POT_FEED_DEAL_REQUEST), 0u);
    // The tenth second brings the count to 0 and sends the refusal, deal type 2.
    frames.Run(1.0f);
    const auto answers = Sent<pb::PBMsgC2SHotPotFeedDealRequest>(pb::ID_C2S_HOT_POT_FEED_DEAL_REQUEST, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].deal_type(), 2);
    EXPECT_EQ(caption->text(), "Refuse 0");
    // Longer than another full countdown, so a timer that started over would have sent a second
    // refusal.
    frames.Run(12.0f);
    EXPECT_EQ(SentCount(pb::ID_C2S_HOT_POT_FEED_DEAL_REQUEST), 1u) << "refused once";

    // The toggle asks for the opposite of the setting in force.
    Click(food, UIGuildHotpotFoodPanel::TogglePath);
    const auto settings = Sent<pb::PBMsgC2SHotPotSettingRequest>(pb::ID_C2S_HOT_POT_SETTING_REQUEST, 1);
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_TRUE(settings[0].not_accept_feed());
}

TEST_F(HotpotPanelsTest, FoodInHandIsPutBackAtOnceOrGivenThroughTheMemberList) {
    AddMember(605, "Rowan");
    Gathered(Food);
    Settle();
    auto* food = PanelOf<UIGuildHotpotFoodPanel>(C::FoodPanelName);
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->showFoodId(), Food);
    EXPECT_TRUE(ObjectCommon::GetChild(food->gameObject(), UIGuildHotpotFoodPanel::OwnGroupPath)->activeSelf());
    EXPECT_FALSE(ObjectCommon::GetChild(food->gameObject(), UIGuildHotpotFoodPanel::OfferGroupPath)->activeSelf());
    EXPECT_FALSE(ObjectCommon::GetChildUIToggle(food->gameObject(), UIGuildHotpotFoodPanel::TogglePath)
                     ->gameObject()
                     ->activeSelf());

    // Give asks for the list; the answer opens it; give again closes it.
    Click(food, UIGuildHotpotFoodPanel::GivePath);
    EXPECT_EQ(Sent<pb::PBMsgC2SHotPotFeedListRequest>(pb::ID_C2S_HOT_POT_FEED_LIST_REQUEST, 1).size(), 1u);
    // Member 605 has eaten once and received no gifts.
    FeedList({{605, 1, 0}});
    Settle();
    EXPECT_EQ(Windows(), (std::vector<bool>{false, true, true}));
    auto* players = PanelOf<UIGuildHotpotPlayersPanel>(C::PlayersPanelName);
    ASSERT_NE(players, nullptr);
    ASSERT_EQ(players->list()->datas().size(), 1u);
    // Get returns a pointer to the stored shared pointer, hence the two dereferences below.
    const auto* row = players->list()->datas()[0].Get<std::shared_ptr<const HotpotRoleInfo>>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((*row)->roleId, 605);
    Click(food, UIGuildHotpotFoodPanel::GivePath);
    Settle();
    EXPECT_EQ(hotpot()->get_hotpotState(), C::HoldingFood);
    EXPECT_EQ(Windows(), (std::vector<bool>{false, true, false}));
    // The count is still 1 because closing the list asks the server nothing.
    EXPECT_EQ(SentCount(pb::ID_C2S_HOT_POT_FEED_LIST_REQUEST), 1u);

    // Putting back shows the timing game before the server answers.
    Click(food, UIGuildHotpotFoodPanel::PutBackPath);
    const auto deals = Sent<pb::PBMsgC2SHotPotSearchDealRequest>(pb::ID_C2S_HOT_POT_SEARCH_DEAL_REQUEST, 1);
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_EQ(deals[0].deal_type(), 1);
    // Putting food back involves no team mate, so the id stays 0.
    EXPECT_EQ(deals[0].team_mate_id(), 0);
    Settle();
    EXPECT_EQ(hotpot()->get_hotpotState(), C::Idle);
    EXPECT_EQ(Windows(), (std::vector<bool>{true, false, false}));
}

TEST_F(HotpotPanelsTest, GatheredFoodIsTakenOutWithItsSoundAndTheEatCount) {
    // Started before the food arrives but after SetUp has opened the timing game, so that first
    // opening's entry code is not in the log.
    EventLog log;
    Gathered(Food);
    Settle();
    auto* food = PanelOf<UIGuildHotpotFoodPanel>(C::FoodPanelName);
    ASSERT_NE(food, nullptr);
    bool takenOut = false;
    // The sound is found by its configuration id among the manager's players; null entries are
    // skipped.
    for (SoundPlayer* player : SingleBase<SoundManager>::GetInstance()->playerList())
        takenOut = takenOut || (player && player->AudioConfId() == Hotpot::TakeOutSound);
    EXPECT_TRUE(takenOut) << "food of class 4 comes out with its sound";
    UILabel* count = ObjectCommon::GetChildUILabel(food->gameObject(), UIGuildHotpotFoodPanel::EatCountPath);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "eaten 0/3");
    EXPECT_TRUE(log.codes.empty()) << "the timing game's entry code shows only when it opens";

    // Back to the timing game: its opening shows the entry code.
    Click(food, UIGuildHotpotFoodPanel::PutBackPath);
    Settle();
    EXPECT_EQ(log.codes, std::vector<std::string>{"50301"});
}

// The login level loads before the controller's clear: the way back's
// removal of every entity (1403) closes the party, so an offer's countdown
// refuses nothing meanwhile.
TEST_F(HotpotPanelsTest, TheWayBackToLoginClosesThePartyBeforeAnOfferIsRefused) {
    AddMember(605, "Rowan");
    Offer(605, Food);
    Settle();
    ASSERT_TRUE(Shown(C::FoodPanelName));
    // Half of the ten seconds pass first, so the countdown is well under way when the party
    // closes.
    frames.Run(5.0f);
    ClientEventManager::GetInstance()->PushEvent(EntityManager::EventAllRemoved, true, 0.0f);
    Settle();
    EXPECT_EQ(Windows(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Shown(C::PartyPanelName));
    // Brings the total to 17 seconds, past the moment the refusal would have been due.
    frames.Run(12.0f);
    EXPECT_TRUE(Sent<pb::PBMsgC2SHotPotFeedDealRequest>(pb::ID_C2S_HOT_POT_FEED_DEAL_REQUEST, 0).empty())
        << "no refusal after the way back, past the time its count-down would have sent one";
}

TEST_F(HotpotPanelsTest, ClosedWindowsGetNoLateTicks) {
    auto* gather = PanelOf<UIGuildHotpotGatherPanel>(C::GatherPanelName);
    ASSERT_NE(gather, nullptr);
    // The count covers every running timer, so the test compares against this starting value,
    // which already includes the pot's refresh. The sweep adds one, and leaving ends both: idle +
    // 1 - 2 = idle - 1.
    const int idle = vp_Timer::ActiveCount();
    Click(gather, UIGuildHotpotGatherPanel::ButtonPath);
    EXPECT_EQ(vp_Timer::ActiveCount(), idle + 1) << "the sweep";
    hotpot()->OnAreaChangeNotify(7);
    Settle();
    EXPECT_FALSE(Shown(C::GatherPanelName));
    EXPECT_EQ(vp_Timer::ActiveCount(), idle - 1) << "the sweep and the pot's refresh both ended";

    // An offer's countdown ends with its window.
    AddMember(605, "Rowan");
    // Walking out closed the party, so the player has to be back at the pot before the offer can
    // show its window.
    EnterManor(true);
    Offer(605, Food);
    Settle();
    ASSERT_TRUE(Shown(C::FoodPanelName));
    hotpot()->OnAreaChangeNotify(7);
    Settle();
    frames.Run(12.0f);
    EXPECT_EQ(SentCount(pb::ID_C2S_HOT_POT_FEED_DEAL_REQUEST), 0u) << "no refusal from a closed window";
}

}  // namespace
}  // namespace zt::guildtest
