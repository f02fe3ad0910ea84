/*
 * Steps the guild challenge HUD and its baby, result and statistics windows through game time by
 * hand. Server notices go straight into the challenge manager, the windows react to its state and
 * events, and the outcome is read back from labels, shown panels, sound players and the requests
 * the server received. A window that is not registered as a panel is built as an inactive object
 * tree, given its component, and then activated, so its children and data exist before it starts.
 * The manager and the panel registry are singletons, so cases within one test share their state
 * and each loop has to undo or account for the case before it.
 */
#include "features/guild/tests/GuildBattleTestSupport.h"

#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "features/guild/GuildChallengeManager.h"
#include "features/activities/ActivityManager.h"
#include "features/guild/UIKickGuildHudPanel.h"
#include "features/guild/UIkickguild_baby_panel.h"
#include "features/guild/UIkickguild_final_panel.h"
#include "features/guild/UIkickguild_member_panel.h"
#include "ui/UIListView.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/CodeItemSlot.h"
#include "features/pvp/ScreenPromptManager.h"
#include "platform/engine/Time.h"
#include "protocol/ids/guild.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/guild_challenge.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "shell/SoundData.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayer.h"
#include "testing/ActivityFixture.h"
#include "testing/ConfigContainerWriter.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/widgets/UILabel.h"

// The challenge HUD bar on the manual clock: the ready countdown with the
// baby's announcement, and the struggle bar of a held baby.
namespace zt::guildtest {
namespace {

using Hud = UIKickGuildHudPanel;
// The struggle steps treat OwnEntity as the player's own entity. The other two only have to differ
// from it and from each other.
constexpr int OwnEntity = OwnRole + 1000, OtherEntity = 4242, HolderEntity = 4343;
// These ids serve both as keys of the ConfAudio rows and as the values Playing compares, so
// configuration and checks cannot drift apart.
constexpr int WinSound = 81, LoseSound = 82;

class KickGuildHudTest : public GuildBattleTest {
public:
    // Set in the constructor because gtest runs it before SetUp, so the flag is in place before
    // any set-up work reads the configuration.
    KickGuildHudTest() { config.challenge = true; }
    void AddConfiguration(testing::ItemFixtureBuilder& items) override {
        GuildBattleTest::AddConfiguration(items);
        panels.Panel(ScreenPromptManager::ReadyPanelName, 3);
        // The builder creates labels at the panel's own path constants, so the window finds them
        // when it starts. The returned root is kept to read those labels later.
        baby = panels.CodePanel<UIkickguild_baby_panel>(Hud::BabyPanelName, 2, [](engine::GameObject* root) {
            for (const char* path : {UIkickguild_baby_panel::NamePath, UIkickguild_baby_panel::SidePath})
                testing::EnsureChild(root, path)->AddComponent<UILabel>();
        });
        testing::ActivitiesConfigSpec activities;
        // The winning sound comes first and the losing one second; the result test relies on this
        // order to tell the two apart.
        activities.resultAudio = {WinSound, LoseSound};
        items.Object(ActivityManager::ConfigName, "ConfActivitiesConfig", testing::ActivitiesConfigBytes(activities));
        for (int sound : {WinSound, LoseSound})
            items.SheetRow(sound, "ConfAudio", testing::RowMessage().Int32(1, sound).String(11, "result").Int32(16, 300).bytes(),
                           SoundData::AudioSheetName);
    }
    // Builds a fresh HUD and stores it in root, replacing the earlier pointer, so a caller that
    // loops must destroy the previous HUD first. The ready time has to be announced before this
    // call if the HUD is to find a countdown already running.
    Hud* ShowHud() {
        root = engine::GameObject::Create("KickGuildHud");
        testing::EnsureChild(root, Hud::CountdownPath)->AddComponent<UILabel>();
        for (const char* path : {Hud::AttackerNamePath, Hud::DefenderNamePath})
            testing::EnsureChild(root, path)->AddComponent<UILabel>();
        // The component is added while the object is inactive, so its start-up waits for
        // SetActive(true) instead of running in the middle of construction.
        root->SetActive(false);
        Hud* hud = root->AddComponent<Hud>();
        root->SetActive(true);
        // A frame of zero length lets the HUD start without using up any of the countdown.
        frames.Step(0.0f);
        return hud;
    }
    static GuildChallengeManager* challenge() { return SingleBase<GuildChallengeManager>::GetInstance(); }
    UILabel* Countdown() { return testing::EnsureChild(root, Hud::CountdownPath)->GetComponent<UILabel>(); }
    // The large countdown's seconds when it is on screen, else -1.
    static int Prompt() {
        auto* ui = SingleBase<ZtUIManager>::GetInstance();
        if (!ui->IsPanelShown(ScreenPromptManager::ReadyPanelName)) return -1;
        // Unpacks the first opening argument as a 32-bit integer without a null check, so it holds
        // only for a panel opened with such a number.
        return *ui->GetPanelInfo(ScreenPromptManager::ReadyPanelName)->args[0].Get<std::int32_t>();
    }
    // Frames of `frame` seconds; counts the times the large countdown opens.
    void Run(float seconds, float frame = 0.1f) {
        // The end is fixed up front and compared with a small tolerance, so a rounding shortfall
        // in the summed frame times does not cost one more frame. Run(1.5f, 1.5f) is therefore
        // exactly one frame.
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < end - 1e-6) {
            frames.Step(frame);
            if (Prompt() != -1) {
                ++prompts;
                promptAt.push_back(Countdown()->text());
                // The prompt is closed in the same pass that counts it. Left open, it would be
                // counted again on every later frame, and prompts would no longer mean openings.
                SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ScreenPromptManager::ReadyPanelName, false);
            }
        }
    }
    // An id of 0 leaves its submessage unset, which is how the steps express a baby nobody holds.
    // The notice goes directly to the manager, so its handlers run before this returns.
    static void Fight(int babyEntity, int holderEntity) {
        auto notice = std::make_shared<pb::PBMsgS2CGuildChallengeFightDataNotify>();
        if (babyEntity) notice->mutable_baobei()->set_entity_id(babyEntity);
        if (holderEntity) notice->mutable_holder()->set_entity_id(holderEntity);
        challenge()->OnGuildChallengeFightDataNotify(notice);
    }
    static bool BarShown() { return SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(CommonProgressManager::PanelName); }

    static bool Playing(int sound) {
        // The player list may contain null entries, hence the check before the id is compared.
        for (SoundPlayer* player : SingleBase<SoundManager>::GetInstance()->playerList())
            if (player && player->AudioConfId() == sound) return true;
        return false;
    }
    std::string BabyLabel(const char* path) { return testing::EnsureChild(baby, path)->GetComponent<UILabel>()->text(); }

    // Belongs to the HUD most recently built by ShowHud; Countdown reads through it, so it is
    // valid only after that call.
    engine::GameObject* root = nullptr;
    engine::GameObject* baby = nullptr;
    int prompts = 0;
    // The countdown label's text at the moment of each opening counted by Run, in order.
    std::vector<std::string> promptAt;
};

TEST_F(KickGuildHudTest, ReadyCountdownAnnouncesTheBabyOnceAtFiveSecondsLeft) {
    struct Case {
        const char* name;
        int leafTime;
        float hitchAt;  // seconds into the countdown of one long frame, 0 for none
        int prompts;
    };
    // The announcement belongs to the moment five seconds are left. Ten seconds pass it once, a
    // long frame may jump over it but must still announce once, and a countdown of four seconds
    // starts below it and so never announces.
    const std::vector<Case> cases = {
        {"ten seconds", 10, 0.0f, 1},
        {"a frame hitch skips the fifth second", 10, 4.55f, 1},
        {"shorter than the announcement", 4, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts = 0;
        promptAt.clear();
        // The manager takes milliseconds, so 10 becomes 10000.
        challenge()->OnShowKickGuildReadyTime(c.leafTime * 1000);
        Hud* hud = ShowHud();
        EXPECT_TRUE(Countdown()->gameObject()->activeSelf());
        if (c.hitchAt > 0) {
            // Frames of 0.1 s overshoot 4.55 to 4.6 s, leaving 5.4 s. The long frame of 1.5 s then
            // lands at 6.1 s with 3.9 s left, which the label shows as 4, so no frame ever falls
            // within the fifth second.
            Run(c.hitchAt);
            // One stalled frame whose game time jumps past the fifth second.
            const float cap = engine::Time::maximumDeltaTime();
            // The engine caps how much game time one frame may add. Without a higher cap the 1.5 s
            // frame would be cut short and might not cross the fifth second. The cap is global, so
            // it is put back right after.
            engine::Time::SetMaximumDeltaTime(2.0f);
            Run(1.5f, 1.5f);
            engine::Time::SetMaximumDeltaTime(cap);
            EXPECT_EQ(Countdown()->text(), "4") << "the fifth second was skipped";
        }
        // Completes every case to its leafTime plus 1.5 s. With the hitch, 4.55 + 1.5 s are
        // already spent, so 11.5 - 6.05 = 5.45 s remain.
        Run(static_cast<float>(c.leafTime) + 1.5f - (c.hitchAt > 0 ? c.hitchAt + 1.5f : 0.0f));
        EXPECT_EQ(prompts, c.prompts);
        // The text is compared only without a hitch, because after the jump the label has already
        // moved past 5 when the prompt opens.
        if (c.prompts && c.hitchAt == 0) { EXPECT_EQ(promptAt, std::vector<std::string>{"5"}); }
        EXPECT_FALSE(Countdown()->gameObject()->activeSelf()) << "the label hides at the end";
        EXPECT_FALSE(hud->readyTimerActive());
        // Destroy takes effect with the frame, so one is stepped before the next case builds its
        // own HUD; otherwise two HUDs could answer the same ready time.
        engine::Object::Destroy(root);
        frames.Step(0.0f);
    }
}

TEST_F(KickGuildHudTest, ANewReadyTimeRestartsTheCountdownAndClosingTheHudStopsIt) {
    challenge()->OnShowKickGuildReadyTime(10000);
    Hud* hud = ShowHud();
    Run(2.0f);
    // The second ready time arrives two seconds into the first. Half a second later 19.5 s remain,
    // shown as 20, whereas the old countdown would have had 7.5 s left.
    challenge()->OnShowKickGuildReadyTime(20000);
    Run(0.5f);
    EXPECT_EQ(Countdown()->text(), "20") << "counted from the new ready time";
    root->SetActive(false);
    frames.Step(0.0f);
    EXPECT_FALSE(hud->readyTimerActive());
    // Longer than the 20 s that were left, so a timer surviving the closed HUD would have reached
    // its announcement and changed the label by now.
    Run(25.0f);
    EXPECT_EQ(prompts, 0) << "a closed HUD announces nothing";
    EXPECT_EQ(Countdown()->text(), "20");
}

TEST_F(KickGuildHudTest, TheAnnouncementOpensTheBabyWindowForItsConfiguredSeconds) {
    using B = UIkickguild_baby_panel;
    auto* texts = StaticStringMgr::GetInstance();
    texts->AddStaticString(B::TextType, B::AttackerKey, "we attack");
    texts->AddStaticString(B::TextType, B::DefenderKey, "we defend");
    // The baby's name is delivered before the window opens, since the window takes it from the
    // fight data the manager already holds.
    auto notice = std::make_shared<pb::PBMsgS2CGuildChallengeFightDataNotify>();
    notice->mutable_baobei()->set_entity_id(OtherEntity);
    notice->mutable_baobei()->mutable_main_data()->set_name("Bao");
    challenge()->OnGuildChallengeFightDataNotify(notice);

    challenge()->OnShowKickGuildReadyTime(6000);
    ShowHud();
    // Six seconds reach the announcement after about one, well within 30 frames of 0.1 s.
    // StepUntil is used instead of Run because Run would close the prompt, whose arguments are
    // needed below.
    ASSERT_TRUE(frames.StepUntil([] { return Prompt() != -1; }, 30, 0.1f));
    EXPECT_EQ(Countdown()->text(), "5");
    EXPECT_EQ(Prompt(), Hud::BabyAnnounceSeconds);
    EXPECT_FALSE(Shown(Hud::BabyPanelName));
    auto* info = SingleBase<ZtUIManager>::GetInstance()->GetPanelInfo(ScreenPromptManager::ReadyPanelName);
    const auto* doneRef = info->args.at(2).Get<CommonDelegate::ParamDelegate>();
    ASSERT_NE(doneRef, nullptr);
    // Copied out of the panel's arguments so that it can be called once per case, whatever happens
    // to the panel's stored arguments in between.
    const CommonDelegate::ParamDelegate done = *doneRef;

    struct Case {
        const char* name;
        int attackerGuild;
        const char* side;
    };
    const int own = user()->get_GuildID();
    // The side depends on whether the competition's attacking guild is the player's own; own + 1
    // is simply a different guild.
    for (const Case& c : {Case{"attacking", own, "we attack"}, Case{"defending", own + 1, "we defend"}}) {
        SCOPED_TRACE(c.name);
        auto competition = std::make_shared<pb::PBGuildChallengeCompetition>();
        competition->mutable_attacker()->set_guild_id(c.attackerGuild);
        challenge()->curCompetition = competition;
        // Calling the completion callback directly replaces waiting for the large countdown to
        // finish. It is what opens the baby window.
        done(runtime::BoxArray{});
        // Zero-length frames let the window open and start without consuming its display time, so
        // the 2.8 s and 3.2 s checks below bracket the 3 s closely.
        ASSERT_TRUE(frames.StepUntil([this] { return Shown(Hud::BabyPanelName) && baby->GetComponent<B>()->isStarted(); }, 30,
                                     0.0f));
        EXPECT_EQ(BabyLabel(B::NamePath), "Bao");
        EXPECT_EQ(BabyLabel(B::SidePath), c.side);
        frames.Run(2.8f, 0.1f);
        EXPECT_TRUE(Shown(Hud::BabyPanelName)) << "shown for the configured 3 s";
        frames.Run(0.4f, 0.1f);
        EXPECT_FALSE(Shown(Hud::BabyPanelName));
    }
}

TEST_F(KickGuildHudTest, AHeldBabyGetsOneStruggleBarPerHoldAndItsEndAsksToBreakFree) {
    Hud* hud = ShowHud();
    struct Step {
        const char* name;
        int baby, holder;
        bool bar;
    };
    // The steps build on one another. The third repeats the hold to show that nothing reopens, and
    // the fifth follows a release, so a new bar is due.
    const std::vector<Step> steps = {
        {"another player is the baby", OtherEntity, HolderEntity, false},
        {"the player is held", OwnEntity, HolderEntity, true},
        {"still held: the open bar stays", OwnEntity, HolderEntity, true},
        {"free again", OwnEntity, 0, false},
        {"held again", OwnEntity, HolderEntity, true},
        {"someone else is the baby now", OtherEntity, HolderEntity, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Fight(s.baby, s.holder);
        frames.Step(0.0f);
        EXPECT_EQ(hud->struggleShown, s.bar);
        EXPECT_EQ(BarShown(), s.bar);
    }

    // A bar started and then another notice of the same hold: it keeps running to its end.
    Fight(OwnEntity, HolderEntity);
    frames.Step(0.0f);
    ASSERT_TRUE(BarShown());
    // The click starts the bar. The same hold is reported again after 2.0 s, and 3.2 s more
    // complete 5.2 s in total; a bar restarted by that notice would have had only the last 3.2 s.
    hud->OnStruggleBtnClick();
    frames.Run(2.0f);
    Fight(OwnEntity, HolderEntity);
    frames.Run(3.2f);
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildChallengeStruggleRequest>(pb::ID_C2S_GUILD_CHALLENGE_STRUGGLE_REQUEST, 1).size(), 1u);
    EXPECT_FALSE(hud->struggleShown);
    Fight(OwnEntity, HolderEntity);
    EXPECT_TRUE(hud->struggleShown) << "still held after the request: a new bar";
}

TEST_F(KickGuildHudTest, TheResultShowsItsSideAndRewardAndLeavesOnceByButtonOrCountdown) {
    using F = UIkickguild_final_panel;
    StaticStringMgr::GetInstance()->AddStaticString(0, PackItemHelpFunction::CountFormatKey, "{0}");
    StaticStringMgr::GetInstance()->AddStaticString(F::LeaveTextType, F::LeaveKey, "leave in {0}");
    SingleBase<SoundManager>::GetInstance()->Init();
    struct Case {
        const char* name;
        bool win;
        bool byButton;
    };
    for (const Case& c : {Case{"won, left by the button", true, true}, Case{"lost, left by the countdown", false, false}}) {
        SCOPED_TRACE(c.name);
        // The server's record of requests spans both cases, so each case measures from the count
        // it starts with.
        const std::size_t leavesBefore = SentCount(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST);
        auto result = std::make_shared<pb::PBMsgS2CGuildChallengeClearBonusNotify>();
        result->set_win(c.win);
        // The two amounts differ on purpose: a reward of 999 would show that the wrong field was
        // drawn.
        result->set_bang_gong(35);
        result->set_guild_assets(999);
        challenge()->clearBonusData = result;
        challenge()->leafTime = 0;
        engine::GameObject* final = engine::GameObject::Create(GuildChallengeManager::FinalPanelName);
        for (const char* path : {F::WinPath, F::LosePath, F::StatisticsBtnPath}) testing::EnsureChild(final, path);
        testing::EnsureChild(final, F::LeaveLabelPath)->AddComponent<UILabel>();
        UIItemNormalScr* slot = testing::CodeItemSlot(testing::EnsureChild(final, F::RewardPath));
        // The count member as a label, so its text can be read back.
        auto* count = testing::EnsureChild(final, "Reward/Count")->AddComponent<UILabel>();
        for (UIItemMemberInfo& member : slot->m_itemMembers)
            if (member.id == 7) member = {7, UIItemMemberInfo::Label, engine::Ref<engine::Component>(count)};
        final->SetActive(false);
        F* panel = final->AddComponent<F>();
        final->SetActive(true);
        frames.Step(0.0f);
        EXPECT_EQ(testing::EnsureChild(final, F::WinPath)->activeSelf(), c.win);
        EXPECT_EQ(testing::EnsureChild(final, F::LosePath)->activeSelf(), !c.win);
        auto* reward = testing::EnsureChild(final, F::RewardPath)->GetComponent<UIItemNormalScr>();
        EXPECT_EQ(reward->TplID(), 7001);
        EXPECT_EQ(reward->MemberValue(7), "35") << "the contribution, not the guild's assets";
        EXPECT_TRUE(Playing(c.win ? WinSound : LoseSound)) << "the result's own sound";
        if (c.byButton) {
            // The player leaves three seconds in, and the 12 s run further down passes the tenth
            // second, so a countdown still alive after the button would send a second leave.
            frames.Run(3.0f);
            panel->OnLeaveBtnClick();
            EXPECT_EQ(challenge()->clearBonusData, nullptr) << "the match data is cleared";
        } else {
            // At 9.5 s half a second is left, which the label rounds up to 1, and nothing may have
            // been cleared yet.
            frames.Run(9.5f);
            EXPECT_NE(challenge()->clearBonusData, nullptr) << "not before the tenth second";
            EXPECT_EQ(testing::EnsureChild(final, F::LeaveLabelPath)->GetComponent<UILabel>()->text(), "leave in 1");
        }
        frames.Run(12.0f);
        EXPECT_EQ(Sent<pb::PBMsgC2SLeaveDungeonRequest>(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST, leavesBefore + 1).size(),
                  leavesBefore + 1);
        EXPECT_EQ(SentCount(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST), leavesBefore + 1) << "one leave";
        engine::Object::Destroy(final);
        frames.Step(0.0f);
    }
}

// The login level's load raises no scene event: the way back's removal of
// every entity (1403) ends the result's countdown, which would leave a
// dungeon of the next session and clear its match data.
TEST_F(KickGuildHudTest, TheWayBackToLoginEndsTheResultsCountdownWithoutLeaving) {
    using F = UIkickguild_final_panel;
    auto result = std::make_shared<pb::PBMsgS2CGuildChallengeClearBonusNotify>();
    challenge()->clearBonusData = result;
    engine::GameObject* final = engine::GameObject::Create(GuildChallengeManager::FinalPanelName);
    testing::EnsureChild(final, F::LeaveLabelPath)->AddComponent<UILabel>();
    final->SetActive(false);
    final->AddComponent<F>();
    final->SetActive(true);
    frames.Step(0.0f);
    frames.Run(3.0f);

    // Pushed three seconds into the ten-second countdown. The following 12 s run well past its
    // end, so a surviving timer would have sent its leave and cleared the data.
    ClientEventManager::GetInstance()->PushEvent(EntityManager::EventAllRemoved, true, 0.0f);
    frames.Run(12.0f);
    EXPECT_EQ(SentAfterFlush(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST), 0u);
    EXPECT_EQ(challenge()->clearBonusData, result) << "the next session's match data is not the old one's to clear";
    engine::Object::Destroy(final);
    frames.Step(0.0f);
}

TEST_F(KickGuildHudTest, StatisticsListTheOwnGuildsFightersAgainstTheSidesMaximum) {
    using M = UIkickguild_member_panel;
    using Row = UIKickGuildMember;
    engine::GameObject* window = engine::GameObject::Create("UIkickguild_member_panel");
    for (const char* path : {M::SidePath, M::CountPath}) testing::EnsureChild(window, path)->AddComponent<UILabel>();
    auto* list = testing::EnsureChild(window, M::ListPath)->AddComponent<UIListView>();
    engine::GameObject* row = testing::EnsureChild(window, std::string(M::ListPath) + "/Row");
    for (const char* path : {Row::KillPath, Row::HoldPath, Row::DeathPath}) testing::EnsureChild(row, path)->AddComponent<UILabel>();
    testing::EnsureChild(row, Row::KickBtnPath);
    // The row gets its component after its labels, and is then hidden, because it serves only as
    // the template the list copies.
    row->AddComponent<Row>();
    row->SetActive(false);
    list->itemTemplate = row;
    window->SetActive(false);
    window->AddComponent<M>();

    auto notice = std::make_shared<pb::PBMsgS2CGuildChallengeFightDataNotify>();
    const int guild = user()->get_GuildID();
    // The other guild's entry sits between the two own ones and has the most kills, so both a
    // missing filter and a reordering by score would change the expected list.
    for (const auto& [role, guildId, kills] : std::vector<std::tuple<int, int, int>>{{601, guild, 3}, {701, guild + 1, 9}, {602, guild, 1}}) {
        pb::PBGuildChallengeRoleData* entry = notice->add_role_data();
        entry->mutable_role_data()->set_role_id(role);
        entry->mutable_role_data()->set_guild_id(guildId);
        entry->set_kill(kills);
        entry->set_hold_times(2);
        entry->set_death(kills + 1);
    }
    challenge()->OnGuildChallengeFightDataNotify(notice);
    // The window opens only after the notice, so its rows must come from the data the manager has
    // kept.
    window->SetActive(true);
    frames.Step(0.0f);
    frames.Step(0.0f);
    std::vector<std::string> kills;
    for (Row* shown : list->GetInstanceList<Row>()) {
        kills.push_back(testing::EnsureChild(shown->gameObject(), Row::KillPath)->GetComponent<UILabel>()->text());
        EXPECT_FALSE(testing::EnsureChild(shown->gameObject(), Row::KickBtnPath)->activeSelf());
    }
    EXPECT_EQ(kills, (std::vector<std::string>{"3", "1"})) << "only the own guild, in server order";
    // Two entries belong to the own guild. No competition is set in this test, so the maximum
    // shown is 0.
    EXPECT_EQ(testing::EnsureChild(window, M::CountPath)->GetComponent<UILabel>()->text(), "2/0");
}

}  // namespace
}  // namespace zt::guildtest
