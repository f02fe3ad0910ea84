/*
 * Tests the received-invitations panel and the applications window from both ends: server notices
 * go in through the Invite and Apply helpers, and label texts, active objects and outgoing
 * requests are checked. Invitations are selected by pushing the row event with an index, while
 * application rows are clicked directly. Texts and prefabs have to be registered before a panel
 * opens, which the fixture's set-up does. Notices may arrive before or after the opening, and the
 * tests use both orders.
 */
#include "features/guild/panels/GuildApplyDetailPanel.h"
#include "features/guild/panels/UIGuildApplyLicencePanel.h"
#include "features/guild/panels/UIGuildInvitePanel.h"
#include "features/guild/panels/tests/GuildSidePanelTestSupport.h"
#include "features/social/CommonInteractManager.h"
#include "protocol/messages/guild.pb.h"
#include "testing/GuildSidePanelBuilder.h"
#include "ui/controls/UIListView.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/widgets/UILabel.h"

// The received invitations and the officers' application window: what each
// row and button sends, and that every change rebuilds the list.
namespace zt::guildsidetest {
namespace {

using I = UIGuildInvitePanel;
using L = UIGuildApplyLicencePanel;

class GuildInviteLicenceTest : public GuildSidePanelTest {
public:
    // The base set-up comes first because AddText and AddPanel work on the fixture it prepares.
    // The texts are made up here so that a test can tell from the wording which key a label or
    // dialog used.
    void SetUp() override {
        GuildSidePanelTest::SetUp();
        AddText(L::TextGroup, L::EmptyKey, "no applications");
        AddText(L::TextGroup, L::RefuseAllKey, "refuse them all?");
        AddText(L::TextGroup, L::RefuseAllTitleKey, "Applications");
        AddPanel(I::PanelName, *testing::GuildInvitePanelPrefab());
        AddPanel(L::PanelName, *testing::GuildLicencePanelPrefab());
    }
    // Delivers one invitation as a server notice. The figures are fixed, so a test can expect
    // "7/50" and "1234", and "Boss of Owls" for the guild Owls. Inviter and guild have different
    // numbers, so a reply that swaps them is noticed.
    void Invite(int inviter, int guildId, const std::string& name) {
        pb::PBMsgS2CGuildInviteNotify notice;
        pb::PBGuildInvite* invite = notice.mutable_guild_invite();
        invite->set_role_id(inviter);
        *invite->mutable_guild_brief() = testing::GuildBrief(guildId, name);
        invite->mutable_guild_brief()->set_mem_num(7);
        invite->mutable_guild_brief()->set_mem_num_max(50);
        invite->mutable_guild_brief()->set_combat_power(1234);
        invite->mutable_guild_brief()->mutable_chairman()->set_name("Boss of " + name);
        Deliver(pb::ID_S2C_GUILD_INVITE_NOTIFY, notice);
    }
    // Delivers one application. The level is 33 for whoever applies, and that is the value the
    // row's level label is compared with.
    void Apply(int roleId, const std::string& name) {
        pb::PBMsgS2CGuildApplyNotify notice;
        *notice.mutable_applicant()->mutable_role_data() = testing::Player(roleId, name, 33);
        Deliver(pb::ID_S2C_GUILD_APPLY_NOTIFY, notice);
    }
    static UILabel* Label(UIPanelBase* panel, const char* path) {
        return ObjectCommon::GetChildUILabel(panel->gameObject(), path);
    }
    static bool Active(UIPanelBase* panel, const char* path) {
        return ObjectCommon::GetChild(panel->gameObject(), path)->activeSelf();
    }
    // Pushes the row-click event with a zero-based index as its argument, so a test needs no row
    // object to change the selection.
    static void RowClick(int event, int index) {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(event, true, 0.0f, index);
    }
};

TEST_F(GuildInviteLicenceTest, AnInvitationArrivingWhileOpenShowsTheListWithItSelected) {
    I* panel = Open<I>(I::PanelName);
    ASSERT_NE(panel, nullptr);
    // Without invitations the hint is on and the list is off; the notice has to swap the two
    // without the panel being reopened.
    EXPECT_TRUE(Active(panel, I::EmptyPath));
    EXPECT_FALSE(Active(panel, I::ListRootPath));
    Invite(501, 31, "Owls");
    EXPECT_FALSE(Active(panel, I::EmptyPath));
    EXPECT_TRUE(Active(panel, I::ListRootPath));
    EXPECT_EQ(panel->list()->GetChildInstanceCount(), 1);
    EXPECT_EQ(Label(panel, I::NamePath)->text(), "Owls");
    EXPECT_EQ(Label(panel, I::LevelPath)->text(), "1");
    EXPECT_EQ(Label(panel, I::CountPath)->text(), "7/50");
    EXPECT_EQ(Label(panel, I::ChairmanPath)->text(), "Boss of Owls");
    EXPECT_EQ(Label(panel, I::PowerPath)->text(), "1234");
}

TEST_F(GuildInviteLicenceTest, AgreeingToTheSecondInvitationRepliesToItsInviterAndGuild) {
    // These arrive before the panel is opened, so it has to fill itself from the stored
    // invitations.
    Invite(501, 31, "Owls");
    Invite(502, 32, "Foxes");
    Invite(503, 33, "Bears");
    I* panel = Open<I>(I::PanelName);
    ASSERT_NE(panel, nullptr);
    // Index 1 is Foxes, from role 502 and guild 32. A middle row tells a real selection from a
    // fallback to the first or last one.
    RowClick(I::EventInviteRowClick, 1);
    EXPECT_EQ(panel->selectedIndex(), 1);
    EXPECT_EQ(Label(panel, I::NamePath)->text(), "Foxes");
    Click(panel->gameObject(), I::AgreeButtonPath);
    // Ignoring uses the same message as agreeing, with agree false, so both replies are read back
    // from one list in click order.
    Click(panel->gameObject(), I::IgnoreButtonPath);
    const auto replies = Sent<pb::PBMsgC2SReplyGuildInviteRequest>(pb::ID_C2S_REPLY_GUILD_INVITE_REQUEST, 2);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].role_id(), 502);
    EXPECT_EQ(replies[0].guild_id(), 32);
    EXPECT_TRUE(replies[0].agree());
    EXPECT_FALSE(replies[1].agree());

    // Ignore all: once, and the answer empties the list.
    server.AnswerRequest(pb::ID_C2S_CLEAR_GUILD_INVITE_REQUEST, pb::ID_S2C_CLEAR_GUILD_INVITE_RESPONSE, "");
    // The click comes after the answer has been scripted, so the request meets a prepared reply.
    Click(panel->gameObject(), I::IgnoreAllButtonPath);
    EXPECT_EQ(Sent<pb::PBMsgC2SClearGuildInviteRequest>(pb::ID_C2S_CLEAR_GUILD_INVITE_REQUEST, 1).size(), 1u);
    // The change depends on the server's answer and not on the click, so it is checked as a
    // condition through Held.
    ASSERT_TRUE(Held([&] { return Active(panel, I::EmptyPath); }));
    EXPECT_FALSE(Active(panel, I::ListRootPath));
}

TEST_F(GuildInviteLicenceTest, TheLicenceWindowFollowsTheApplicationsAndEachRowAnswersItsApplicant) {
    L* panel = Open<L>(L::PanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->emptyLabel()->gameObject()->activeSelf());
    EXPECT_EQ(panel->emptyLabel()->text(), "no applications");
    Apply(701, "Hopeful");
    Apply(702, "Eager");
    EXPECT_FALSE(panel->emptyLabel()->gameObject()->activeSelf());
    ASSERT_EQ(panel->list()->GetChildInstanceCount(), 2);
    // The row is fetched after both applications have arrived, because an arrival rebuilds the
    // list.
    auto* second = panel->list()->GetInstance<UIGuildLicenceTemplate>(1);
    EXPECT_EQ(second->nameLabel()->text(), "Eager");
    EXPECT_EQ(ObjectCommon::GetChildUILabel(second->gameObject(), UIGuildLicenceTemplate::LevelPath)->text(), "33");
    // The first row starts out selected without a click, which gives the next click a selection to
    // move.
    EXPECT_TRUE(panel->list()->GetInstance<UIGuildLicenceTemplate>(0)->selection()->activeSelf());

    // The row only moves the selection; the head opens the player menu.
    Click(second->gameObject(), "");
    EXPECT_TRUE(second->selection()->activeSelf());
    EXPECT_FALSE(panel->list()->GetInstance<UIGuildLicenceTemplate>(0)->selection()->activeSelf());
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_REPLY_APPLY_REQUEST), 0u);
    Click(second->gameObject(), UIGuildLicenceTemplate::PortraitPath);
    const auto& opened = Singleton<CommonInteractManager>::GetInstance()->opened();
    // A single entry also proves that the earlier click on the row itself opened no menu.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].roleId, 702);
    EXPECT_EQ(opened[0].kind, 2);

    Click(second->gameObject(), UIGuildLicenceTemplate::AgreeButtonPath);
    // The second row is still selected while the first one is refused. The reply must name 701 all
    // the same, so a row answers for its own applicant and not for the selection.
    Click(panel->list()->GetInstance<UIGuildLicenceTemplate>(0)->gameObject(), UIGuildLicenceTemplate::RefuseButtonPath);
    const auto replies = Sent<pb::PBMsgC2SGuildReplyApplyRequest>(pb::ID_C2S_GUILD_REPLY_APPLY_REQUEST, 2);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].role_id(), 702);
    EXPECT_TRUE(replies[0].agree());
    EXPECT_EQ(replies[1].role_id(), 701);
    EXPECT_FALSE(replies[1].agree());
}

TEST_F(GuildInviteLicenceTest, RefuseAllSendsNothingUntilConfirmed) {
    Apply(701, "Hopeful");
    L* panel = Open<L>(L::PanelName);
    ASSERT_NE(panel, nullptr);
    auto* dialogs = Singleton<DialogBoxManager>::GetInstance();
    Click(panel->gameObject(), L::RefuseAllButtonPath);
    EXPECT_EQ(dialogs->strMessageInfo(), "refuse them all?");
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildReplyApplyRequest>(pb::ID_C2S_GUILD_REPLY_APPLY_REQUEST, 0).size(), 0u);
    // Left is the cancelling side of the dialog and Right the confirming one. After a cancel the
    // button has to be pressed again to get a new dialog.
    dialogs->TriggerFun(DialogBoxManager::Left);
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildReplyApplyRequest>(pb::ID_C2S_GUILD_REPLY_APPLY_REQUEST, 0).size(), 0u)
        << "cancelled";
    Click(panel->gameObject(), L::RefuseAllButtonPath);
    dialogs->TriggerFun(DialogBoxManager::Right);
    const auto replies = Sent<pb::PBMsgC2SGuildReplyApplyRequest>(pb::ID_C2S_GUILD_REPLY_APPLY_REQUEST, 1);
    ASSERT_EQ(replies.size(), 1u);
    // Refusing everyone is one message with role 0, not one per applicant. With 701 waiting, a
    // reply of 701 would mean that a single refusal was sent instead.
    EXPECT_EQ(replies[0].role_id(), 0);
    EXPECT_FALSE(replies[0].agree());
}

}  // namespace
}  // namespace zt::guildsidetest
