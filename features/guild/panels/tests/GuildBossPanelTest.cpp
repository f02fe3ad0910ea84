/*
 * Drives the guild boss window with boss data that comes either as the server's answer when the
 * window opens or as a pushed event while it is open. The fixture configures two bosses, the
 * Dragon and the Tiger, and Data builds an answer with which a call passes each check. Tests
 * change single values of it and then look at rows, buttons, dialogs, refusal codes and sent
 * requests. Confirmed calls and the way to a boss run behind a progress bar, so those tests also
 * move the frames on before they look at what was sent.
 */
#include <memory>

#include "features/activities/ActivityManager.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/guild/panels/UIGuildBossPanel.h"
#include "features/guild/panels/tests/GuildSidePanelTestSupport.h"
#include "features/items/UIItemNormalScr.h"
#include "protocol/messages/guild_admin.pb.h"
#include "richtext/NewUIRichLabel.h"
#include "testing/GuildSidePanelBuilder.h"
#include "ui/controls/UIListView.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"
#include "world/hud/ZtUIAvatar.h"

// The guild boss window: the boss list and the selected boss's details from
// the boss data, the call button's checks in their order, the 3 s call and
// the way to an appeared boss.
namespace zt::guildsidetest {
namespace {

using P = UIGuildBossPanel;
constexpr int BossActivity = 900;
// The assets cover the cost with 10 to spare, so a call is affordable unless a case lowers them;
// the limits tried below are Cost and Cost - 1.
constexpr int Assets = 50, Cost = 40;
// The item that stands for the guild's assets.
constexpr int GuildFund = 9;

class GuildBossPanelTest : public GuildSidePanelTest {
public:
    void AddConfiguration(testing::ItemFixtureBuilder& items) override {
        GuildSidePanelTest::AddConfiguration(items);
        // The price of a call names this item, so it is added to what the base fixture configures.
        items.Item({.id = GuildFund, .type = 217});
    }
    void SetUp() override {
        GuildSidePanelTest::SetUp();
        AddText(P::TextGroup, P::CallLeftKey, "{0} of {1} left");
        AddText(P::TextGroup, P::CallNoneKey, "all {0} used");
        AddText(P::TextGroup, P::GoQuestionKey, "go to the boss?");
        AddText(P::TextGroup, P::CallQuestionKey, "call for {0}?");
        AddText(P::TextGroup, P::CallTitleKey, "Boss call");
        AddPanel(P::PanelName, *testing::GuildBossPanelPrefab());
        ConfGuildBossInfo* boss = Config()->mutable_guild_boss();
        boss->set_open_times(3);
        // The digits stand for titles from the left: 110 lets titles 1 and 2 call and refuses
        // title 3. The cases of the call button test show each of these, and also a mask with
        // other digits.
        boss->set_open_right_mask(110);
        boss->set_activity_id(BossActivity);
        boss->mutable_boss_data()->clear();
        // The bosses differ on purpose: the Dragon has six awards, more than the window's slots,
        // and the Tiger one, which leaves slots to hide. The guild level of 5 in Data is enough
        // for both.
        for (auto [id, level, awards] : {std::tuple{Dragon, 1, "1,1;2,2;3,3;4,4;5,5;6,6"}, {Tiger, 3, "7,1"}}) {
            ConfGuildBossData& row = boss->mutable_boss_data()->emplace_back();
            row.set_boss_id(id);
            row.set_guild_level(level);
            row.set_boss_des(std::string("about ") + std::to_string(id));
            row.set_boss_name_texture("name" + std::to_string(id));
            row.set_drop_awrad(awards);
            row.set_drop_awrad_des("drops of " + std::to_string(id));
        }
        // Without an open activity the call button would stop at the activity check before
        // reaching the level and the cost.
        Activity(ActivityInfo::StateOpen);
    }
    // Stores a new record under the boss's activity id, so a test can call it again to change the
    // state.
    static void Activity(int state) {
        auto info = std::make_shared<ActivityInfo>();
        info->id = BossActivity;
        info->state = state;
        Singleton<ActivityManager>::GetInstance()->SetActivityInfo(info);
    }
    // The boss data a title-1 officer sees with one call used.
    static pb::PBGuildBossData Data(int status = 1, int bossId = 0) {
        // One of three calls is used, no boss is out, the title may call, and level and assets
        // suffice. Tests rely on this start: a refusal then comes from the one thing they change.
        pb::PBGuildBossData data;
        data.set_called_times(1);
        data.set_boss_status(status);
        data.set_title(1);
        data.set_boss_id(bossId);
        pb::PBPropsInfo* price = data.mutable_call_consume()->add_props_list();
        price->set_tpl_id(GuildFund);
        price->set_item_num(Cost);
        data.set_guild_assets(Assets);
        data.set_guild_level(5);
        return data;
    }
    // The window open on the server's answer to its request.
    P* OpenWith(const pb::PBGuildBossData& data) {
        pb::PBMsgS2CGuildBossDataResponse answer;
        *answer.mutable_data() = data;
        // The answer has to be in place before the window opens, because opening it sends the
        // request.
        server.AnswerRequest(pb::ID_C2S_GUILD_BOSS_DATA_REQUEST, pb::ID_S2C_GUILD_BOSS_DATA_RESPONSE,
                             answer.SerializeAsString());
        P* panel = Open<P>(P::PanelName);
        // Waits for the data to reach the window. Both failures, no window and no data, come back
        // as null, so one assertion in the test catches either.
        if (!panel || !Held([&] { return panel->bossData() != nullptr; })) return nullptr;
        return panel;
    }
    // Hands boss data to the open window as the controller's event, with no request or server
    // answer. The event gets its own copy, so a test may go on changing its data afterwards.
    static void Push(const pb::PBGuildBossData& data) {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(
            GuildController::EventBossData, true, 0.0f, std::make_shared<const pb::PBGuildBossData>(data));
    }
    // A missing child counts as inactive, so a mistyped path is noticed only where a test expects
    // true.
    static bool Active(P* panel, const char* path) {
        engine::GameObject* object = ObjectCommon::GetChild(panel->gameObject(), path);
        return object && object->activeSelf();
    }
    static UIGuildBossItem* RowAt(P* panel, int index) { return panel->list()->GetInstance<UIGuildBossItem>(index); }
    static DialogBoxManager* Dialogs() { return Singleton<DialogBoxManager>::GetInstance(); }
    static bool DialogShown() {
        return SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(DialogBoxManager::DialogPanelName);
    }
};

TEST_F(GuildBossPanelTest, TheAnswerListsTheBossesAndTheSelectedRowShowsItsDetails) {
    P* panel = OpenWith(Data());
    ASSERT_NE(panel, nullptr);
    // Opening the window asks for the data exactly once.
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_BOSS_DATA_REQUEST), 1u);
    ASSERT_EQ(panel->list()->GetChildInstanceCount(), 2);
    EXPECT_EQ(RowAt(panel, 0)->nameLabel()->text(), "Dragon");
    EXPECT_EQ(RowAt(panel, 1)->nameLabel()->text(), "Tiger");
    EXPECT_TRUE(RowAt(panel, 0)->highlight()->activeSelf());
    EXPECT_FALSE(RowAt(panel, 1)->highlight()->activeSelf());

    // Row 0: the boss's model, picture, texts, the first four awards, calls left and the cost.
    {
        ASSERT_EQ(panel->selected()->boss_id(), Dragon);
        // The boss a call would go to is kept beside the selected row's data; with no boss out,
        // both are the Dragon.
        EXPECT_EQ(panel->bossToCall(), Dragon);
        auto* avatar = ObjectCommon::GetChildComponent<ZtUIAvatar>(panel->gameObject(), P::AvatarPath);
        EXPECT_EQ(avatar->shownNpcId, Dragon);
        auto* picture = ObjectCommon::GetChildComponent<UITextureController>(panel->gameObject(), P::NamePicturePath);
        EXPECT_EQ(picture->texturePath, P::PictureFolder);
        EXPECT_EQ(picture->textureName, "name9001");
        EXPECT_EQ(ObjectCommon::GetChildUILabel(panel->gameObject(), P::DescriptionPath)->text(), "about 9001");
        EXPECT_EQ(ObjectCommon::GetChildUILabel(panel->gameObject(), P::AwardDescriptionPath)->text(), "drops of 9001");
        // Three calls allowed less the one already used.
        EXPECT_EQ(panel->callNumLabel()->text(), "2 of 3 left");
        for (int i = 0; i < P::AwardSlots; ++i) {
            auto* slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(panel->gameObject(),
                                                                          "Awards/Item" + std::to_string(i));
            EXPECT_TRUE(slot->gameObject()->activeSelf()) << "six awards fill all four slots";
            // Slot i holds the award at the same position, so items 1 to 4 are shown and 5 and 6
            // are left out.
            EXPECT_EQ(slot->TplID(), i + 1);
        }
        EXPECT_TRUE(Active(panel, P::CostGroupPath));
        EXPECT_FALSE(panel->costLabel()->text().empty());
        EXPECT_TRUE(Active(panel, P::CallButtonPath));
        EXPECT_FALSE(Active(panel, P::GoButtonPath));
    }

    // The second row: one award, the others hidden; the highlight follows.
    Click(RowAt(panel, 1)->gameObject(), "");
    EXPECT_EQ(panel->selected()->boss_id(), Tiger);
    EXPECT_TRUE(RowAt(panel, 1)->highlight()->activeSelf());
    EXPECT_FALSE(RowAt(panel, 0)->highlight()->activeSelf());
    EXPECT_TRUE(Active(panel, "Awards/Item0"));
    EXPECT_FALSE(Active(panel, "Awards/Item1"));

    // Every answer rebuilds the list and goes back to the first boss.
    Push(Data());
    EXPECT_EQ(panel->selected()->boss_id(), Dragon);
    EXPECT_EQ(panel->list()->GetChildInstanceCount(), 2);

    // Closing forgets the data: a reopened window waits for a fresh answer.
    guildpanel::ShowPanel(P::PanelName, false);
    // The panel object still exists after it is hidden, which is why its state can be read here.
    EXPECT_EQ(panel->bossData(), nullptr);
    EXPECT_EQ(panel->bossToCall(), 0);
}

TEST_F(GuildBossPanelTest, AnAppearedBossOffersTheWayInOnItsOwnRowOnly) {
    // The Tiger is out while the window opens on the Dragon, so both kinds of row can be compared
    // without new data.
    P* panel = OpenWith(Data(GuildController::BossAppear, Tiger));
    ASSERT_NE(panel, nullptr);
    // Row 0 is not the called boss: call button and cost.
    EXPECT_TRUE(Active(panel, P::CallButtonPath));
    EXPECT_FALSE(Active(panel, P::GoButtonPath));
    EXPECT_TRUE(Active(panel, P::CostGroupPath));
    Click(RowAt(panel, 1)->gameObject(), "");
    EXPECT_FALSE(Active(panel, P::CallButtonPath));
    EXPECT_TRUE(Active(panel, P::GoButtonPath));
    EXPECT_FALSE(Active(panel, P::CostGroupPath)) << "no cost for the boss that is out";

    // Calling while a boss is out asks whether to go to it instead.
    Click(RowAt(panel, 0)->gameObject(), "");
    Click(panel->gameObject(), P::CallButtonPath);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Dialogs()->strMessageInfo(), "go to the boss?");
    EXPECT_EQ(Dialogs()->strTitleInfo(), "Boss call");
    // Right is the dialog's confirming button; it runs the action tied to the question.
    Dialogs()->TriggerFun(DialogBoxManager::Right);
    EXPECT_TRUE(Shown(CommonProgressManager::PanelName)) << "the 3 s way in";
    // Although the call button was used, confirming leads to the boss that is out and must not
    // send a call.
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_BOSS_CALL_REQUEST), 0u);

    // Go on the called boss's row: the way in, and the window closes.
    Click(RowAt(panel, 1)->gameObject(), "");
    Click(panel->gameObject(), P::GoButtonPath);
    EXPECT_FALSE(Shown(P::PanelName));
    // The bar takes 3 s, so 3.5 s of frames see it through to its end.
    frames.Run(3.5f);
    // The way in was already started once by the confirmed question, yet a single enter request is
    // expected.
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildBossEnterRequest>(pb::ID_C2S_GUILD_BOSS_ENTER_REQUEST, 1).size(), 1u);
}

TEST_F(GuildBossPanelTest, AnAnswerWithoutDataListsTheBossesButShowsNoDetails) {
    P* panel = OpenWith(Data());
    ASSERT_NE(panel, nullptr);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(
        GuildController::EventBossData, true, 0.0f, std::shared_ptr<const pb::PBGuildBossData>());
    // The rows come from the configuration and therefore remain; everything that depends on the
    // server's data is gone.
    EXPECT_EQ(panel->list()->GetChildInstanceCount(), 2);
    EXPECT_EQ(panel->bossData(), nullptr);
    EXPECT_FALSE(Active(panel, P::CallButtonPath));
    EXPECT_FALSE(Active(panel, P::GoButtonPath));
    EXPECT_EQ(panel->callNumLabel()->text(), "");
    guildtest::EventLog log;
    // Both buttons are hidden now, so the handlers are called directly. Without data they must
    // return silently, with neither a refusal code nor a dialog.
    panel->OnCreateBtnClick();
    panel->OnGotoBtnClick();
    EXPECT_TRUE(log.codes.empty());
    EXPECT_FALSE(DialogShown());
}

TEST_F(GuildBossPanelTest, GoWithoutAnAppearedBossIsRefused) {
    guildtest::EventLog log;
    P* panel = OpenWith(Data());
    ASSERT_NE(panel, nullptr);
    // The button is not shown while no boss is out, so the handler is called directly to reach its
    // own check. The refusal must also leave the window open.
    panel->OnGotoBtnClick();
    EXPECT_EQ(log.codes, std::vector<std::string>{"50133"});
    EXPECT_TRUE(Shown(P::PanelName));
}

// Each case changes one thing of a call that would pass; the checks run in
// the window's order, so a case shows the first refusal that applies.
TEST_F(GuildBossPanelTest, TheCallButtonChecksInOrder) {
    P* panel = OpenWith(Data());
    ASSERT_NE(panel, nullptr);
    // Each case holds the inputs of one click and what must follow. An empty list of codes with a
    // null dialog means that the click does nothing visible; dialog holds just the beginning of
    // the expected question.
    struct Case {
        const char* what;
        int mask;
        int title, status, called, activity, level, assets;
        bool withCost;
        std::vector<std::string> codes;
        const char* dialog;
    } cases[] = {
        {"title 3 under mask 110", 110, 3, 1, 1, 1, 5, Assets, true, {"50109"}, nullptr},
        {"title 2 under mask 110", 110, 2, 1, 1, 1, 5, Assets, true, {}, "call for"},
        {"mask 0 lets no one call", 0, 1, 1, 1, 1, 5, Assets, true, {"50109"}, nullptr},
        {"a mask that is not binary does nothing", 12, 1, 1, 1, 1, 5, Assets, true, {}, nullptr},
        {"an appeared boss offers the way in", 110, 1, 2, 3, 2, 0, 0, true, {}, "go to"},
        {"calls used up come before the other checks", 110, 1, 1, 3, 2, 0, 0, true, {"50134"}, nullptr},
        {"the activity closed", 110, 1, 1, 1, ActivityInfo::StateNotOpen, 0, 0, true, {"50270"}, nullptr},
        {"an activity nobody knows stops silently", 110, 1, 1, 1, -1, 0, 0, true, {}, nullptr},
        {"the guild below the boss's level", 110, 1, 1, 1, 1, 0, 0, true, {"50135 Dragon 1"}, nullptr},
        {"no cost does nothing", 110, 1, 1, 1, 1, 5, 0, false, {}, nullptr},
        {"assets one below the cost", 110, 1, 1, 1, 1, 5, Cost - 1, true, {"50331"}, nullptr},
        {"assets equal to the cost", 110, 1, 1, 1, 1, 5, Cost, true, {}, "call for"},
    };
    // The order shows in cases that would fail several checks. With level 0 and assets 0, a boss
    // that is out still brings its question, and used-up calls still give 50134 rather than the
    // level or cost refusal.
    guildtest::EventLog log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Config()->mutable_guild_boss()->set_open_right_mask(c.mask);
        // -1: the boss names an activity the activity manager does not know.
        Config()->mutable_guild_boss()->set_activity_id(c.activity < 0 ? BossActivity + 1 : BossActivity);
        // In the unknown-activity case the usual activity is left open, so the silent stop can
        // come only from the id that has no record.
        Activity(c.activity < 0 ? ActivityInfo::StateOpen : c.activity);
        pb::PBGuildBossData data = Data(c.status);
        data.set_title(c.title);
        data.set_called_times(c.called);
        data.set_guild_level(c.level);
        data.set_guild_assets(c.assets);
        // Removes the price altogether, which differs from a price of zero: the click must then
        // stop without a code.
        if (!c.withCost) data.clear_call_consume();
        // The push also selects the first boss again, so each case is about the Dragon, whose
        // level 1 appears in the level refusal.
        Push(data);
        // The dialog and the recorded codes outlive a case. Both are cleared before the click, or
        // a case that expects nothing would see what the one before left.
        Dialogs()->HidDialogBox();
        log.clear();
        Click(panel->gameObject(), P::CallButtonPath);
        EXPECT_EQ(log.codes, c.codes);
        EXPECT_EQ(DialogShown(), c.dialog != nullptr);
        if (c.dialog) {
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the message begins with the expected words.
            EXPECT_EQ(Dialogs()->strMessageInfo().rfind(c.dialog, 0), 0u) << Dialogs()->strMessageInfo();
        }
    }
    // The questions are never confirmed here, so even the cases that pass each check send no call.
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_BOSS_CALL_REQUEST), 0u);
}

TEST_F(GuildBossPanelTest, ConfirmingACallRunsTheThreeSecondBarThenCallsAndCloses) {
    P* panel = OpenWith(Data());
    ASSERT_NE(panel, nullptr);
    // Selects the Tiger first, so that the boss id checked at the end proves that the push moved
    // the call's target back and not just the highlight.
    Click(RowAt(panel, 1)->gameObject(), "");
    Push(Data());  // back on row 0, the Dragon
    Click(panel->gameObject(), P::CallButtonPath);
    ASSERT_TRUE(DialogShown());
    Dialogs()->TriggerFun(DialogBoxManager::Right);
    EXPECT_TRUE(Shown(CommonProgressManager::PanelName));
    EXPECT_EQ(Singleton<CommonProgressManager>::GetInstance()->curProgressType, 1);
    // Stops half a second short of the bar's 3 s; the next run goes half a second past it, so the
    // request must fall between the two checks.
    frames.Run(2.5f);
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_BOSS_CALL_REQUEST), 0u) << "not before the bar ends";
    frames.Run(1.0f);
    const auto calls = Sent<pb::PBMsgC2SGuildBossCallRequest>(pb::ID_C2S_GUILD_BOSS_CALL_REQUEST, 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].boss_id(), Dragon);
    // The controller remembers that this player made the call, and the window closes once it is
    // sent.
    EXPECT_TRUE(guilds()->get_IsCalledBossOfMine());
    EXPECT_FALSE(Shown(P::PanelName));
}

}  // namespace
}  // namespace zt::guildsidetest
