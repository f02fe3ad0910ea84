/*
 * Drives two war book windows through the loopback server: the list of replies to books the guild
 * sent, and the panel for a received book. The first test counts the requests sent by showing the
 * list and checks the row texts drawn from one delivered response. The second takes a single panel
 * object through exit, accept and refuse, checking its labels, that it closes and which answers go
 * out. Sent messages are counted over a whole test, so the expected totals grow from step to step.
 */
#include "features/guild/tests/GuildTestSupport.h"

#include <string>
#include <vector>

#include "features/guild/GuildChallengeManager.h"
#include "features/guild/EKickTabType.h"
#include "features/guild/UIkickguild_receivebook_panel.h"
#include "features/guild/UIkickguild_warmsg_panel.h"
#include "protocol/ids/guild.pb.h"
#include "protocol/messages/guild_challenge.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ObjectTree.h"
#include "testing/ScopedTimeZone.h"
#include "ui/UIListView.h"
#include "ui/widgets/UILabel.h"

// A received war book and the answers to the war books the guild sent,
// over the loopback server.
namespace zt::guildtest {
namespace {

using W = UIkickguild_warmsg_panel;
using Row = UIWarBookEmailItem;

// Both pointers stay null until Window() has run, so a test must call it before using window or
// Rows().
class WarBookRepliesTest : public GuildTest {
public:
    // Switches the window off before adding the W component, so the component is first enabled by
    // the test's own SetActive(true). The row is inactive because it serves only as the list's
    // item template.
    W* Window() {
        window = engine::GameObject::Create(W::PanelName);
        list = testing::EnsureChild(window, W::ListPath)->AddComponent<UIListView>();
        engine::GameObject* row = testing::EnsureChild(window, std::string(W::ListPath) + "/Row");
        testing::EnsureChild(row, Row::TextPath)->AddComponent<UILabel>();
        row->AddComponent<Row>();
        row->SetActive(false);
        list->itemTemplate = row;
        window->SetActive(false);
        return window->AddComponent<W>();
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> texts;
        for (Row* shown : list->GetInstanceList<Row>())
            texts.push_back(testing::EnsureChild(shown->gameObject(), Row::TextPath)->GetComponent<UILabel>()->text());
        return texts;
    }
    engine::GameObject* window = nullptr;
    UIListView* list = nullptr;
};

TEST_F(WarBookRepliesTest, RepliesAreAskedForAtEveryShowingAndDrawnWithTheirOwnTexts) {
    auto* texts = StaticStringMgr::GetInstance();
    texts->AddStaticString(Row::TextType, Row::AgreedKey, "{0} agreed");
    texts->AddStaticString(Row::TextType, Row::RefusedKey, "{0} refused");
    Window();
    window->SetActive(true);
    frames.Step(0.0f);
    // This is the total for the test so far: one after the first showing, two after the window has
    // been hidden and shown again.
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildChallengeDateLetterRequest>(pb::ID_C2S_GUILD_CHALLENGE_DATE_LETTER_REQUEST, 1).size(), 1u);

    pb::PBMsgS2CGuildChallengeDateLetterResponse answer;
    auto* agreed = answer.add_letter();
    agreed->set_guild_name("Pines");
    agreed->set_agree(true);
    // The agree field is left unset, and an unset protobuf bool reads as false, so this letter
    // must take the refused text.
    answer.add_letter()->set_guild_name("Rocks");
    Deliver(pb::ID_S2C_GUILD_CHALLENGE_DATE_LETTER_RESPONSE, answer);
    frames.Step(0.0f);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Pines agreed", "Rocks refused"}));

    window->SetActive(false);
    frames.Step(0.0f);
    window->SetActive(true);
    frames.Step(0.0f);
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildChallengeDateLetterRequest>(pb::ID_C2S_GUILD_CHALLENGE_DATE_LETTER_REQUEST, 2).size(), 2u);
}

TEST_F(WarBookRepliesTest, AReceivedWarBookIsAnsweredOnceByAcceptOrRefuseAndExitAnswersNothing) {
    using R = UIkickguild_receivebook_panel;
    // POSIX zone strings count hours west of UTC as positive, so the minus sign puts this zone
    // east.
    testing::ScopedTimeZone zone("XST-3");
    auto* texts = StaticStringMgr::GetInstance();
    // The expected label gives the order of the placeholders: month 12, day 30, weekday Tue, hour
    // 15, minute 00. The weekday's short form is looked up by its full English name.
    texts->AddStaticString(KickDateText::TextType, KickDateText::DateKey, "{0}/{1} {2} {3}:{4}");
    texts->AddStaticString(KickDateText::WeekdayTextType, "Tuesday", "Tue");
    engine::GameObject* book = engine::GameObject::Create(R::PanelName);
    for (const char* path : {R::NamePath, R::DatePath, R::AssetsPath, R::PowerPath})
        testing::EnsureChild(book, path)->AddComponent<UILabel>();
    book->SetActive(false);
    R* panel = book->AddComponent<R>();
    panels.Panel(R::PanelName, 2);
    auto label = [&](const char* path) { return testing::EnsureChild(book, path)->GetComponent<UILabel>()->text(); };

    struct Case {
        const char* name;
        void (R::*press)();
        // Holds every answer sent since the test began, not just this case's: exit leaves it
        // empty, accept makes it {true} and refuse appends false.
        std::vector<bool> answers;
        bool withHelper;
    };
    // The order matters. Accept has no helper and expects the strength 5000 that exit left on the
    // label, so it cannot come first, and the answers build on the earlier cases.
    const std::vector<Case> cases = {
        {"exit", &R::OnExitBtnClick, {}, true},
        {"accept", &R::OnAcceptBtnClick, {true}, false},
        {"refuse", &R::OnRefuseBtnClick, {true, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pb::PBGuildChallengeLetter letter;
        letter.set_competition_time(1767096000);  // 2025-12-30 12:00 UTC, a Tuesday
        letter.mutable_attacker()->set_guild_id(77);
        letter.mutable_attacker()->set_guild_name("Pines");
        letter.mutable_attacker()->set_assets(1234);
        if (c.withHelper) letter.mutable_attacker()->mutable_xiaoshimei()->set_user_cp(5000);
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(R::PanelName, false);
        // The letter is stored while the book is still inactive, so it is in place when
        // SetActive(true) enables the panel.
        panel->args = {runtime::Box(letter)};
        book->SetActive(true);
        frames.Step(0.0f);
        EXPECT_EQ(label(R::NamePath), "Pines");
        EXPECT_EQ(label(R::DatePath), "12/30 Tue 15:00") << "local time, three hours east";
        EXPECT_EQ(label(R::AssetsPath), "1234");
        EXPECT_EQ(label(R::PowerPath), "5000") << "without a helper the last strength stays";
        (panel->*c.press)();
        EXPECT_FALSE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(R::PanelName));
        std::vector<bool> answers;
        for (const auto& sent : Sent<pb::PBMsgC2SGuildChallengeDateAnswerRequest>(
                 pb::ID_C2S_GUILD_CHALLENGE_DATE_ANSWER_REQUEST, c.answers.size())) {
            EXPECT_EQ(sent.guild_id(), 77);
            EXPECT_EQ(sent.time(), 1767096000);
            answers.push_back(sent.agree());
        }
        EXPECT_EQ(answers, c.answers);
        // Switching the book off lets the next case enable the same panel again with a new letter.
        book->SetActive(false);
        frames.Step(0.0f);
    }
}

}  // namespace
}  // namespace zt::guildtest
