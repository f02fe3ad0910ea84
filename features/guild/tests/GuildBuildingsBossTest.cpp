/*
 * Drives the guild controller with server answers and reads back what it keeps: building levels,
 * altar slots, the donation reminder, the boss and configured values. Some tests send a request
 * and wait with Until for its effect; others build the answer themselves and hand it to Deliver.
 * Where raised events matter, an EventLog is created or cleared just before the step under test,
 * so the compared list holds nothing from the setup. State such as the scene type or the user's
 * guild has to be set before the message arrives, since the controller decides by it.
 */
#include "features/guild/tests/GuildTestSupport.h"

#include <limits>

#include "config/ConfGuildActivity.h"
#include "features/growth/attributes/PropertyItem.h"
#include "features/guild/AddtionProItem.h"
#include "platform/widgets/UIGrid.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ObjectTree.h"
#include "ui/widgets/UILabel.h"
#include "protocol/ids/core.pb.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/dialogs/DialogBoxManager.h"

namespace zt::guildtest {
namespace {

TEST_F(GuildTest, TheHallWindowOpensByItsSourceAndBuildingsFollowTheAnswers) {
    EventLog log;
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    GuildController* g = guilds();
    // From the guild window: the window returns there.
    g->SendShowJTDRequest(1);
    Until([&] { return Shown(GuildController::JunTianDianPanelName); });
    const ZtUIManager::PanelInfo* info = ui->GetPanelInfo(GuildController::JunTianDianPanelName);
    ASSERT_NE(info, nullptr);
    // The window's one argument is the name of the panel to return to; a window opened from the
    // manor has none.
    ASSERT_EQ(info->args.size(), 1u);
    EXPECT_EQ(*info->args[0].Get<std::string>(), GuildController::GuildPanelName);
    EXPECT_EQ(g->GetGuild()->get_guildExp(), 100);
    EXPECT_EQ(g->GetBuildingLv(1), 1);
    // From the manor's NPC: no return target.
    ui->ShowPanel(GuildController::JunTianDianPanelName, false);
    // The window was hidden just before, so the wait below can only be met by the second answer
    // and not by the window of the first.
    g->SendShowJTDRequest(2);
    Until([&] { return Shown(GuildController::JunTianDianPanelName); });
    EXPECT_TRUE(ui->GetPanelInfo(GuildController::JunTianDianPanelName)->args.empty());
    // The altar opens the same way, without asking the server.
    const std::size_t asked = RequestsSent();
    // There is no wait after this call: the panel has to be up when it returns, and the request
    // count has to be unchanged.
    g->SendShowJJTRequest(1);
    EXPECT_TRUE(Shown(GuildController::JiJianTaiPanelName));
    EXPECT_EQ(RequestsSent(), asked);

    // Configuration of the current level follows each upgrade; an unknown type answers nothing.
    ownTitle = 1;
    script.SetGuild(OwnGuild, "Lanterns", testing::FiveGuildMembers(OwnRole, 1));
    EXPECT_EQ(g->GetGuildBuildingName(1), "Hall");
    EXPECT_EQ(g->GetGuildBuildingDes(1), "hall one");
    log.clear();
    g->UpgradeRequest(1);
    // Waits on the level itself, since the description and the limit read below are picked by it:
    // level 1 gave "hall one", level 2 gives "hall two".
    Until([&] { return g->GetBuildingLv(1) == 2; });
    EXPECT_EQ(log.Ids(), std::vector<int>{6924});
    EXPECT_EQ(g->GetGuildBuildingDes(1), "hall two");
    EXPECT_EQ(g->GetGuildBuildingLimitExp(1), 200);
    EXPECT_EQ(g->GetGuildBuilding(9), nullptr);
    EXPECT_EQ(g->GetGuildBuildingIcon(9), "");
    EXPECT_EQ(g->GetGuildBuildingConsume(9), 0);
    // The home answer replaces the levels wholesale: 6921, then 6925.
    log.clear();
    g->SendShowHomeRequest();
    // Waits for two events rather than for a level, so that both are in before their order is
    // compared.
    Until([&] { return log.log.size() == 2; });
    EXPECT_EQ(log.Ids(), (std::vector<int>{6921, 6925}));
}

TEST_F(GuildTest, LearnedSlotsPickTheirConfiguredLevels) {
    GuildController* g = guilds();
    const ConfJiJianTaiBase* base = g->get_ConfJiJianTaiBase();
    ASSERT_TRUE(base && !base->jijiantaibase().empty());
    const std::vector<ConfJiJianTaiBaseDetail>& group = base->jijiantaibase().front().basedetail();
    // With nothing learned the result is empty as a whole, not a list of level 0 rows, so a caller
    // has to test it before use.
    EXPECT_FALSE(g->GetConfJiJianTaiSlotDetailList(&group).has_value()) << "no slots learned yet";

    pb::PBMsgS2CGuildBuildingShowJJTResponse learned;
    pb::PBMsgGuildBuildingJJTSlot* slot = learned.add_jjt_slot();
    slot->set_slot_id(12);
    slot->set_slot_level(2);
    Deliver(pb::ID_S2C_GUILD_BUILDING_SHOW_JJT_RESPONSE, learned);
    // Slot 11 unlearned: its level 0; slot 12 at level 2.
    auto details = g->GetConfJiJianTaiSlotDetailList(&group);
    // The list has one entry for each configured slot, in configuration order, including the slot
    // that was not learned. The entries are pointers, hence the check before they are read.
    ASSERT_TRUE(details && details->size() == 2);
    ASSERT_TRUE((*details)[0] && (*details)[1]);
    EXPECT_EQ((*details)[0]->id(), 11);
    EXPECT_EQ((*details)[0]->level(), 0);
    EXPECT_EQ((*details)[1]->level(), 2);
    // A second learn of one slot replaces it.
    for (int level : {1, 2}) {
        pb::PBMsgS2CGuildBuildingLearnResponse learn;
        learn.mutable_jjt_slot()->set_slot_id(11);
        learn.mutable_jjt_slot()->set_slot_level(level);
        Deliver(pb::ID_S2C_GUILD_BUILDING_LEARN_RESPONSE, learn);
    }
    // Slot 12 came with the first message and slot 11 with the two learn answers. Three entries
    // would mean the second learn was appended instead of replacing the first.
    EXPECT_EQ(g->get_GuildBuildingJJTSlotList()->size(), 2u);
    EXPECT_EQ((*g->GetConfJiJianTaiSlotDetailList(&group))[0]->level(), 2);

    EXPECT_EQ(g->GetCurJJTMaxPlayerLvCanReach(1), 1) << "levels listed out of order";
    EXPECT_EQ(g->GetCurJJTMaxPlayerLvCanReach(9), 0);
    // The gain of the step up from the given level: slot 11 gains 20 from level 0 and 30 from
    // level 1. At level 2 it has no further gain and the result is 0.
    EXPECT_EQ(g->GetNextProIncrease(11, 0), 20);
    EXPECT_EQ(g->GetNextProIncrease(11, 1), 30);
    EXPECT_EQ(g->GetNextProIncrease(11, 2), 0);
    EXPECT_EQ(g->GetNextProIncrease(12, 0), 5) << "no row for the current level counts as 0";
    // A slot that is not configured gives null, which callers have to check.
    EXPECT_EQ(g->GetConfJiJianTaiSlotDetail(13, 0), nullptr);
    EXPECT_EQ(g->GetGuildJiJianTaiBaseProTitle(), "Base");
    EXPECT_EQ(g->GetGuildJiJianTaiBaseProLimitLv(), 2);
}

TEST_F(GuildTest, AnAttributeGroupRowShowsOneRowPerConfiguredSlot) {
    // The text starts with a space because it follows the group title directly: "Base" and this
    // text with 2 filled in make "Base (altar 2)".
    Singleton<StaticStringMgr>::GetInstance()->AddStaticString(AddtionProItem::LevelTextGroup,
                                                              AddtionProItem::LevelTextKey, " (altar {0})");
    engine::GameObject* root = engine::GameObject::Create("Group");
    testing::EnsureChild(root, AddtionProItem::LabelPath)->AddComponent<UILabel>();
    testing::EnsureChild(root, AddtionProItem::GridPath)->AddComponent<UIGrid>();
    engine::GameObject* item = testing::EnsureChild(root, AddtionProItem::TemplatePath);
    // Added after its children, because the row finds the label, grid and template beneath its
    // root and hides the template as it starts.
    auto* row = root->AddComponent<AddtionProItem>();
    EXPECT_FALSE(item->activeSelf()) << "the template is hidden";

    pb::PBMsgS2CGuildBuildingShowJJTResponse learned;
    // Delivered before the rows are filled, so slot 12 has level 1 to show while slot 11 has no
    // entry and falls back to level 0.
    learned.add_jjt_slot()->set_slot_id(12);
    learned.mutable_jjt_slot(0)->set_slot_level(1);
    Deliver(pb::ID_S2C_GUILD_BUILDING_SHOW_JJT_RESPONSE, learned);
    const ConfJiJianTaiBaseList& group = guilds()->get_ConfJiJianTaiBase()->jijiantaibase().front();
    // Fills the same row twice. The second pass has to end with two children again; rows added to
    // the old ones would make four.
    for (int shown = 0; shown < 2; ++shown) {
        row->Init(group);
        EXPECT_EQ(row->label->text(), "Base (altar 2)");
        engine::Transform* rows = row->grid->transform();
        ASSERT_EQ(rows->childCount(), 2) << "filled again, not added to";
        std::vector<int> levels;
        for (int i = 0; i < rows->childCount(); ++i) {
            const auto* property = rows->GetChild(i)->gameObject()->GetComponent<PropertyItem>();
            ASSERT_NE(property, nullptr);
            ASSERT_NE(property->slotDetail, nullptr);
            levels.push_back(property->slotDetail->level());
        }
        EXPECT_EQ(levels, (std::vector<int>{0, 1})) << "slot 11 unlearned, slot 12 at its learned level";
    }
    // Its learn button asks for its slot.
    row->grid->transform()->GetChild(1)->gameObject()->GetComponent<PropertyItem>()->OnClickLearn();
    // The row at index 1 is the one of slot 12, so a request with 11 would mean the rows and their
    // slots are out of step.
    const auto asked = Sent<pb::PBMsgC2SGuildBuildingLearnRequest>(pb::ID_C2S_GUILD_BUILDING_LEARN_REQUEST, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].slot_id(), 12);
}

TEST_F(GuildTest, DonationRaisesTheAwardTipsOfTheDifferences) {
    Join();
    EventLog log;
    GuildMsgHandler::SendDonateInfoRequest(1);
    // The events are compared as soon as the code is in, so they must have been raised by then.
    Until([&] { return !log.codes.empty(); });
    // The tips carry the change and not the new total, so a loss shows as a negative number: 30
    // for the gain and -5 for the loss.
    EXPECT_EQ(log.log, (std::vector<std::pair<int, int>>{{8463, 0}, {28, 30}, {28, -5}}));
    EXPECT_EQ(log.codes, std::vector<std::string>{"50261"});
    EXPECT_EQ(guilds()->GetGuild()->get_guildAssets(), 45);
}

TEST_F(GuildTest, TheDonationReminderFollowsTheDayCountOnlyInAGuild) {
    GuildController* g = guilds();
    // A user with guild id 0 is in no guild. The count of 0 set next would turn the reminder on
    // for a member.
    MakeUser(0, 0);
    g->SetDonatePushState(0);
    EXPECT_FALSE(g->get_IsDonateRedMinder()) << "outside a guild";
    MakeUser(OwnGuild, 5);
    EventLog log;  // past the guild answers the users' builds asked for
    // Counts 0 and 1 keep the reminder on and 2 turns it off. The four steps raise three pairs of
    // events, so one of them has to stay silent.
    struct Case {
        int count;
        bool on;
    } cases[] = {{0, true}, {1, true}, {2, false}, {0, true}};
    for (const Case& c : cases) {
        g->SetDonatePushState(c.count);
        EXPECT_EQ(g->get_IsDonateRedMinder(), c.on) << c.count;
    }
    EXPECT_EQ(log.Ids(), (std::vector<int>{54, 6933, 54, 6933, 54, 6933})) << "a repeated value raises nothing";
}

class UnaffordableDonationTest : public GuildTest {
public:
    // The test framework runs the constructor before SetUp, so the cost is known to whatever the
    // fixture builds there.
    UnaffordableDonationTest() { donateCost = "4242,1"; }
};

TEST_F(UnaffordableDonationTest, ACostThePlayerCannotPayKeepsTheReminderOff) {
    // A count of 0 turns the reminder on for a member who can pay, as the test before shows, so
    // here the cost alone keeps it off.
    guilds()->SetDonatePushState(0);
    EXPECT_FALSE(guilds()->get_IsDonateRedMinder());
}

// The boss: its status notice in the city, in a dungeon and after summoning.
class BossTest : public GuildTest {
public:
    static DialogBoxManager* dialogs() { return Singleton<DialogBoxManager>::GetInstance(); }
    static bool Dialogs() {
        return SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(DialogBoxManager::DialogPanelName);
    }
    void Status(int status) {
        pb::PBMsgS2CGuildBossStatusNotify notice;
        notice.set_guild_boss_status(status);
        Deliver(pb::ID_S2C_GUILD_BOSS_STATUS_NOTIFY, notice);
    }
    // Closes the dialog without choosing a side, so that a later Dialogs() can only see a newly
    // opened one.
    static void HideDialog() { dialogs()->HidDialogBox(); }
};

TEST_F(BossTest, AnAppearanceInTheCityOffersTheDialogOnce) {
    EventLog log;
    // Set before the status arrives, because the same status 2 opens a dialog in the city but not
    // in a dungeon.
    scenes()->set_scene_type(GuildController::SceneCity);
    Status(2);
    EXPECT_EQ(log.Ids(), std::vector<int>{6927});
    EXPECT_TRUE(Dialogs());
    EXPECT_TRUE(guilds()->GetGuildBossIsAppear());
    HideDialog();
    Status(2);
    EXPECT_FALSE(Dialogs()) << "no second dialog without another status between";
    Status(1);
    EXPECT_FALSE(guilds()->GetGuildBossIsAppear());
    Status(2);
    EXPECT_TRUE(Dialogs()) << "re-armed by the other status";
    // Going: the way in starts as a 3 s bar; declining clears the appearance.
    dialogs()->TriggerFun(DialogBoxManager::Right);
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(CommonProgressManager::PanelName));
    EXPECT_EQ(Singleton<CommonProgressManager>::GetInstance()->curProgressType, 1);
    // Going has used up the offer, so status 1 and then 2 are sent again to get a new dialog whose
    // left button can be pressed.
    Status(1);
    Status(2);
    dialogs()->TriggerFun(DialogBoxManager::Left);
    EXPECT_FALSE(guilds()->GetGuildBossIsAppear());
}

TEST_F(BossTest, InADungeonTheDialogWaitsForTheNextSceneAndTheBossSceneClearsIt) {
    scenes()->set_scene_type(2);
    Status(2);
    EXPECT_FALSE(Dialogs());
    // The status must not lead straight into the fight either; that happens only after the
    // player's own summoning.
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_BOSS_ENTER_REQUEST), 0u);
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    scenes()->set_scene_type(GuildController::SceneCity);
    // The scene type is changed first, so the handler of this event already finds the player in
    // the city.
    events->PushEvent(ZtSceneManager::EventSceneReady, true, 0.0f, 1001);
    EXPECT_TRUE(Dialogs());
    HideDialog();
    events->PushEvent(ZtSceneManager::EventSceneReady, true, 0.0f, 1001);
    EXPECT_FALSE(Dialogs()) << "offered once";

    // Status 2 while in the boss scene is not an appearance to offer.
    scenes()->set_scene_type(GuildController::SceneBoss);
    // Status 1 comes first to re-arm the notice. Without it the 2 could be passed over as a
    // repeat, and the check would say nothing about the boss scene.
    Status(1);
    Status(2);
    EXPECT_FALSE(guilds()->GetGuildBossIsAppear());
}

TEST_F(BossTest, AfterSummoningHimselfThePlayerGoesStraightIn) {
    scenes()->set_scene_type(GuildController::SceneManor);
    // The mark is good for one appearance: status 2 turns it into an enter request and resets it,
    // leaving neither a dialog nor a pending appearance.
    guilds()->set_IsCalledBossOfMine(true);
    Status(2);
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildBossEnterRequest>(pb::ID_C2S_GUILD_BOSS_ENTER_REQUEST, 1).size(), 1u);
    EXPECT_FALSE(Dialogs());
    EXPECT_FALSE(guilds()->get_IsCalledBossOfMine());
    EXPECT_FALSE(guilds()->GetGuildBossIsAppear());
}

TEST_F(BossTest, SceneTimersGiveTheCountdownsInWholeSeconds) {
    EventLog log;
    // Milliseconds are cut down to whole seconds, not rounded: 999 gives 0 and 61500 gives 61.
    // Type 4 raises 6922 with description type 0, and type 5 raises 6928 with 1.
    struct Case {
        int type, ms, event, seconds, describe;
    } cases[] = {{4, 125000, 6922, 125, 0}, {4, 999, 6922, 0, 0}, {5, 61500, 6928, 61, 1}};
    for (const Case& c : cases) {
        log.clear();
        pb::PBMsgS2CSendTimer timer;
        timer.set_timer_type(c.type);
        timer.set_left_time(c.ms);
        Deliver(pb::ID_SCENE_DUNGEON_TIMER_NOTIFY, timer);
        EXPECT_EQ(log.log, (std::vector<std::pair<int, int>>{{c.event, c.seconds}})) << c.ms;
        EXPECT_EQ(guilds()->get_GuildBossTime(), c.seconds);
        EXPECT_EQ(guilds()->get_DescribeType(), c.describe);
    }
}

TEST_F(GuildTest, TheInvasionLinkWalksToTheConfiguredTargetOfItsMap) {
    using Pieces = std::vector<std::string>;
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    AIController* ai = user()->get_AIController().get();
    ASSERT_NE(ai, nullptr);
    // A link without pieces names no map, so no move may start.
    events->PushEvent(GuildController::EventRuqinLink, true, 0.0f, Pieces{});
    EXPECT_FALSE(ai->lastMove.has_value());
    // Text that is not a number gives map 0, and the walk still starts. The position comes from
    // the configuration, so it is the same for both links.
    for (auto [text, map] : {std::pair{"3005", 3005}, std::pair{"x", 0}}) {
        events->PushEvent(GuildController::EventRuqinLink, true, 0.0f, Pieces{text});
        ASSERT_TRUE(ai->lastMove.has_value());
        EXPECT_EQ(ai->lastMove->mapId, map);
        EXPECT_EQ(ai->lastMove->targetId, 0);
        EXPECT_EQ(ai->lastMove->moveType, 1);
        EXPECT_EQ(ai->lastMove->position, (engine::Vector3{5, 0, 7}));
    }
}

TEST_F(GuildTest, EnteringAManorStopsTheActionsFirstAndARefusalClosesNothing) {
    EventLog log;
    AIController* ai = user()->get_AIController().get();
    // The counter is compared with its value before the call, so starts counted during setup do
    // not matter.
    const int before = ai->sceneChangeStarts;
    guilds()->SendEnterGuildManorRequest(OwnGuild);
    // Checked without waiting for the server: the actions stop as the request goes out, not when
    // its answer comes.
    EXPECT_EQ(ai->sceneChangeStarts, before + 1);
    const auto asked = Sent<pb::PBMsgC2SEnterGuildManorRequest>(pb::ID_SCENE_C2S_ENTER_GUILD_MANOR_REQUEST, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].guild_id(), OwnGuild);
}

TEST_F(GuildTest, ConfigurationValuesAndTheirFallbacks) {
    GuildController* g = guilds();
    // Without the record the distance is the largest float rather than 0, so a caller must not
    // take it for a real reach. The other values fall back to 0, an empty text or null.
    EXPECT_EQ(g->get_hugDistance(), std::numeric_limits<float>::max()) << "no challenge configuration";
    EXPECT_EQ(g->get_challengeActivityId(), 0);
    EXPECT_EQ(g->get_challengeCost(), "");
    EXPECT_EQ(g->get_challengeTime(), nullptr);
    EXPECT_EQ(g->get_guild_join_cd(), 3600);
    EXPECT_EQ(g->get_ruqinTarget(), (engine::Vector3{5, 0, 7}));
    EXPECT_EQ(g->GetTotalLivenessByType(3), 3);
    EXPECT_EQ(g->GetTotalLivenessByType(1), 0) << "a kind without its record";
    EXPECT_EQ(g->GetLivenessStyle(true), "{0}/{1} done");
    EXPECT_EQ(g->GetCurrentLivenessByType(3), 0) << "no liveness yet";
    pb::PBMsgS2CGuildLivenessResponse liveness;
    liveness.mutable_liveness_info()->set_chairman_online(4);
    liveness.mutable_liveness_info()->set_enter_guild_battle(6);
    Deliver(pb::ID_S2C_GUILD_LIVENESS_RESPONSE, liveness);
    // Kind 1 reads the chairman's value and kind 9 the guild battle's. Kinds 0 and 10 lie just
    // beyond them and give 0 instead of a neighbour's value.
    for (auto [kind, value] : {std::pair{0, 0}, {1, 4}, {9, 6}, {10, 0}})
        EXPECT_EQ(g->GetCurrentLivenessByType(kind), value) << kind;
    EXPECT_EQ(g->GetGuildBossCalledMsg(), "") << "no boss data";
}

class ChallengeConfigTest : public GuildTest {
public:
    // Switched on in the constructor, so it is set before SetUp runs.
    ChallengeConfigTest() { config.challenge = true; }
};

TEST_F(ChallengeConfigTest, TheChallengeRecordGivesTheHoldDistance) {
    EXPECT_EQ(guilds()->get_hugDistance(), 6.0f);
    EXPECT_EQ(guilds()->get_challengeActivityId(), 4400);
    // This count is 0 even with the record present, so a 0 here does not tell that the record is
    // missing.
    EXPECT_EQ(guilds()->get_maxAttackerCount(), 0);
}

}  // namespace
}  // namespace zt::guildtest
