#include "features/guild/tests/GuildTestSupport.h"

#include <string>
#include <vector>

#include "features/guild/GuildChallengeManager.h"
#include "features/guild/UIkickguild_warmsg_panel.h"
#include "protocol/ids/guild.pb.h"
#include "protocol/messages/guild_challenge.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ObjectTree.h"
#include "ui/UIListView.h"
#include "ui/widgets/UILabel.h"

// The answers to the war books the guild sent, over the loopback server.
namespace zt::guildtest {
namespace {

using W = UIkickguild_warmsg_panel;
using Row = UIWarBookEmailItem;

class WarBookRepliesTest : public GuildTest {
public:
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
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildChallengeDateLetterRequest>(pb::ID_C2S_GUILD_CHALLENGE_DATE_LETTER_REQUEST, 1).size(), 1u);

    pb::PBMsgS2CGuildChallengeDateLetterResponse answer;
    auto* agreed = answer.add_letter();
    agreed->set_guild_name("Pines");
    agreed->set_agree(true);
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

}  // namespace
}  // namespace zt::guildtest
