/*
 * Works the window's title page and seat name page by clicks, and checks both the rows shown and
 * the requests sent. Ticked members and edited names are only pending until the page's confirm
 * button is clicked, and handing over the chairmanship also needs a dialog answered. The guild's
 * own titles and names change with the server's answer, so tests wait for them with Until. One
 * test skips the window and sends a request directly to check the server's refusal.
 */
#include "features/guild/panels/UIGuildEditMemberPanel.h"
#include "features/guild/panels/tests/GuildPanelTestSupport.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/messages/guild_admin.pb.h"
#include "ui/controls/UIListView.h"

// The chairman's member editing window: appointing by title, handing over
// the chairmanship and the seat names.
namespace zt {
namespace {

using namespace guildpaneltest;
using W = UIGuildEditMemberPanel;
using T = GuildSetTitlePanel;
using TitleRow = GuildSetTitle_TitleItem;
using MemberRow = GuildSetTitle_MemberItem;
using SeatRow = GuildEditNicknameTemplate;

class GuildEditMemberWindowTest : public GuildPanelTest {
public:
    // Must be set before the base SetUp runs, which the constructor guarantees.
    GuildEditMemberWindowTest() { ownTitle = 1; }
    void SetUp() override {
        GuildPanelTest::SetUp();
        panels.Prefab(GuildController::EditMemberPanelName, *testing::GuildEditMemberPanelPrefab());
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        // The placeholder takes the chosen member's name, giving \"hand over to Second?\" in the
        // dialog.
        texts->AddStaticString(0, T::HandOverKey, "hand over to {0}?");
        texts->AddStaticString(0, T::HandOverTitleKey, "chairman");
    }
    W* OpenWindow() { return Open<W>(GuildController::EditMemberPanelName); }
    // Reads the rows in list order and skips indexes without a row. It looks at the first ten
    // only, so a larger guild would need a higher limit.
    static std::vector<std::string> CandidateNames(T* page) {
        std::vector<std::string> names;
        for (int i = 0; i < 10; ++i)
            if (MemberRow* row = page->memberList()->GetInstance<MemberRow>(i)) names.push_back(row->nameLabel()->text());
        return names;
    }
};

TEST_F(GuildEditMemberWindowTest, HandingOverTheChairmanshipAsksFirstForTheOnePendingViceChairman) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    T* page = window->titlePage();
    // Every title but the plain member's, with its holders and seats.
    std::vector<std::string> counts;
    // Probes one index more than the four rows expected, so a row for plain members would show up
    // in the comparison.
    for (int i = 0; i < 5; ++i)
        if (TitleRow* row = page->titleList()->GetInstance<TitleRow>(i)) counts.push_back(row->nameLabel()->text() + " " + row->countLabel()->text());
    EXPECT_EQ(counts, (std::vector<std::string>{"Chairman 1/1", "Vice 1/2", "Guard 1/2", "Special 1/3"}));
    // The page opens on the vice chairmen: title 2 and every lower rank, in member order.
    EXPECT_EQ(CandidateNames(page), (std::vector<std::string>{"Novice", "Friend", "Warden", "Second"}));
    EXPECT_FALSE(page->memberList()->GetInstance<MemberRow>(0)->state());
    EXPECT_TRUE(page->memberList()->GetInstance<MemberRow>(3)->state()) << "the holder is ticked";

    // Title rows are in title order from 1, so row 0 is title 1, and rows 2 and 3 used further
    // down are titles 3 and 4.
    Click(page->titleList()->GetInstance<TitleRow>(0)->gameObject());
    EXPECT_EQ(guilds()->curAppointTitle, 1);
    EXPECT_EQ(CandidateNames(page), std::vector<std::string>{"Second"}) << "only vice chairmen may take over";
    MemberRow* second = page->memberList()->GetInstance<MemberRow>(0);
    EXPECT_FALSE(second->state());
    // Confirming with nobody ticked must not raise the question. The check below only rules out
    // that text, as the dialog may hold anything else.
    Click(page->gameObject(), T::ConfirmPath);
    EXPECT_NE(dialogs()->strMessageInfo(), "hand over to Second?") << "nothing pending: no question";

    Click(second->gameObject(), MemberRow::TogglePath);
    // The row's own state and the toggle widget are separate values, and the click has to change
    // both.
    EXPECT_TRUE(second->state());
    EXPECT_TRUE(second->toggle()->value());
    Click(page->gameObject(), T::ConfirmPath);
    EXPECT_EQ(dialogs()->strMessageInfo(), "hand over to Second?");
    // The question alone sends nothing; the request goes out once the dialog's right button is
    // triggered.
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_APPOINT_REQUEST), 0u);
    dialogs()->TriggerFun(DialogBoxManager::Right);
    const auto sent = Sent<pb::PBMsgC2SGuildAppointRequest>(pb::ID_C2S_GUILD_APPOINT_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].title(), 1);
    // 601 is the role id of Second, and it must be the only one in the request.
    EXPECT_EQ(std::vector<int>(sent[0].appoint_role_id().begin(), sent[0].appoint_role_id().end()), std::vector<int>{601});
    // The title changes with the server's answer, so it is polled rather than read right after the
    // request.
    Until([&] { return TitleOf(601) == 1; });
}

TEST_F(GuildEditMemberWindowTest, ChoosingATitleClearsTheTogglesOfTheLastOne) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    T* page = window->titlePage();
    Click(page->titleList()->GetInstance<TitleRow>(2)->gameObject());
    EXPECT_EQ(guilds()->curAppointTitle, 3);
    MemberRow* friendRow = page->memberList()->GetInstance<MemberRow>(1);
    // Guards the fixed index: if the order of candidates changed, the click below would tick
    // someone else.
    ASSERT_EQ(friendRow->nameLabel()->text(), "Friend");
    Click(friendRow->gameObject(), MemberRow::TogglePath);
    // One pending entry although the guard title already has a holder: the list keeps new choices,
    // not present holders.
    EXPECT_EQ(guilds()->GetNewAppointMemberList().size(), 1u);
    Click(page->titleList()->GetInstance<TitleRow>(3)->gameObject());
    // Without this clearing, Friend, ticked for title 3, would be carried over into an appointment
    // to title 4.
    EXPECT_TRUE(guilds()->GetNewAppointMemberList().empty());
    EXPECT_EQ(guilds()->curAppointTitle, 4);
}

TEST_F(GuildEditMemberWindowTest, WithoutViceChairmenTheHandOverShowsTheHintAndKeepsTheCandidates) {
    // Replaces the guild with one that has no member of title 2, so nobody qualifies to take over.
    script.SetGuild(OwnGuild, "Lanterns", {{OwnRole, "Wanderer", 1}, {603, "Warden", 3}, {605, "Novice", 5}});
    GuildMsgHandler::SendGuildMemberRequest();
    // The window must open on the new member list, so wait until all three members have arrived.
    Until([&] { return guilds()->GetGuild()->GetMemberList().size() == 3; });
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    T* page = window->titlePage();
    const std::vector<std::string> before = CandidateNames(page);
    EXPECT_EQ(before.size(), 2u);
    EXPECT_FALSE(page->emptyHint()->activeSelf());
    Click(page->titleList()->GetInstance<TitleRow>(0)->gameObject());
    EXPECT_TRUE(page->emptyHint()->activeSelf());
    EXPECT_EQ(CandidateNames(page), before);
    // The click on the chairman's row is turned down as a whole. If the title moved to 1 while the
    // old candidates stayed, a tick would count towards the wrong title.
    EXPECT_EQ(guilds()->curAppointTitle, 2) << "the appoint title stays";
}

TEST_F(GuildEditMemberWindowTest, ASeatEditedTwiceIsSentOnceWithItsLastNameAndAppliedByTheAnswer) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    window->nicknameTab()->OnClick();
    GuildEditNicknamePanel* page = window->nicknamePage();
    ASSERT_TRUE(page->gameObject()->activeSelf());
    // Seats are listed title by title: index 0 is the chairman's, 1 and 2 the vice chairmen's, 3
    // and 4 the guards'. Index 1 is therefore title 2, seat 0, and index 4 is title 3, seat 1.
    SeatRow* vice = page->list()->GetInstance<SeatRow>(1);
    ASSERT_NE(vice, nullptr);
    EXPECT_EQ(vice->input()->value(), "Vice");
    EXPECT_EQ(vice->nameLabel()->text(), "Second") << "the seat's holder";
    EXPECT_TRUE(vice->headObject()->activeSelf());
    SeatRow* secondGuard = page->list()->GetInstance<SeatRow>(4);
    EXPECT_TRUE(secondGuard->emptyObject()->activeSelf()) << "nobody holds the second guard seat";

    // Submitting twice for one seat must replace the pending name, not add a second entry.
    for (const char* name : {"Right hand", "Left hand"}) {
        vice->input()->set_value(name);
        vice->input()->Submit();
    }
    EXPECT_EQ(guilds()->GetNickName(2, 0), "Vice") << "the guild's name waits for the server";
    Click(page->gameObject(), GuildEditNicknamePanel::ConfirmPath);
    const auto sent = Sent<pb::PBMsgC2SGuildNicknameRequest>(pb::ID_C2S_GUILD_NICKNAME_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].nickname_list_size(), 1);
    EXPECT_EQ(sent[0].nickname_list(0).title(), 2);
    // Seat indexes start at 0 within each title, matching the second argument of GetNickName.
    EXPECT_EQ(sent[0].nickname_list(0).title_index(), 0);
    EXPECT_EQ(sent[0].nickname_list(0).nickname(), "Left hand");
    EXPECT_FALSE(Shown(GuildController::EditMemberPanelName));
    // The window is already closed here; the new name still reaches the guild through the answer.
    Until([&] { return guilds()->GetNickName(2, 0) == "Left hand"; });
}

TEST_F(GuildEditMemberWindowTest, ConfirmingUnchangedSeatsSendsAnEmptyListAndCloses) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    window->nicknameTab()->OnClick();
    Click(window->nicknamePage()->gameObject(), GuildEditNicknamePanel::ConfirmPath);
    // The request is sent even with nothing edited, so its list is empty rather than filled with
    // the unchanged names.
    const auto sent = Sent<pb::PBMsgC2SGuildNicknameRequest>(pb::ID_C2S_GUILD_NICKNAME_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].nickname_list_size(), 0);
    EXPECT_FALSE(Shown(GuildController::EditMemberPanelName));
}

// The window is the chairman's; the server refuses anyone else's seat names.
TEST_F(GuildEditMemberWindowTest, TheServerRefusesSeatNamesFromAViceChairman) {
    BecomeTitle(2);
    guildtest::EventLog log;
    // The seat index is left at its default of 0, so this asks to rename the first vice chairman's
    // seat, the one read back at the end.
    auto entry = std::make_shared<pb::PBGuildNickname>();
    entry->set_title(2);
    entry->set_nickname("Mine");
    GuildMsgHandler::SendGuildNickNameRequest({entry});
    // The refusal has to arrive before the name is checked; otherwise an unchanged name could just
    // mean that no answer had come yet.
    Until([&] { return !log.codes.empty(); });
    EXPECT_EQ(log.codes, std::vector<std::string>{std::to_string(testing::GuildServerScript::NoRightCode)});
    EXPECT_EQ(guilds()->GetNickName(2, 0), "Vice");
}

}  // namespace
}  // namespace zt
