/*
 * Checks the treasure tree's window by delivering server answers and reading back its rows, counts
 * and costs. The window is built in code, with the labels and buttons its components work on, and
 * opened through the UI manager; Open has to come first, since the answers are drawn by a started
 * panel. A tree answer replaces the whole history, while a donation answer redraws the rows it
 * carries and the counts. Row texts contain a local time, so each test fixes the time zone before
 * anything is drawn.
 */
#include "features/guild/tests/GuildTestSupport.h"

#include <string>
#include <vector>

#include "features/guild/UIJuBaoTreePanel.h"
#include "features/items/ItemTipsManager.h"
#include "platform/widgets/UITexture.h"
#include "protocol/messages/guild_building.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/CodeItemSlot.h"
#include "testing/ObjectTree.h"
#include "testing/ScopedTimeZone.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/UILabel.h"

// The treasure tree's donation window over the loopback server: the history
// rows and their texts against the day's caps, the counts and the donations.
namespace zt::guildtest {
namespace {

using P = UIJuBaoTreePanel;
using Item = UIJuBaoTreeItem;
using Child = UIJubaoChildPanel;
// Height given to the template's label. The rows are stacked by it, so the expected positions are
// multiples of 30.
constexpr int RowHeight = 30;
// 2025-12-30 12:00 UTC.
constexpr int Noon = 1767096000;

// Type 1 is the ordinary donation and type 2 the luxury one. The default time prints as 12-30
// 12:00 under the UTC zone the tests set.
pb::PBMsgGuildBuildingDonate Donation(const std::string& name, int type, int time = Noon) {
    pb::PBMsgGuildBuildingDonate donation;
    donation.set_name(name);
    donation.set_donate_type(type);
    donation.set_donate_time(time);
    return donation;
}

class JuBaoTreePanelTest : public GuildTest {
public:
    // Set in the constructor because the fixture's SetUp, which runs later, is where the
    // configuration gets built.
    JuBaoTreePanelTest() { donateCost = "1,200"; }
    void AddConfiguration(testing::ItemFixtureBuilder& items) override {
        items.MsgCode(P::CodeNoSilver, "no silver");
        // The returned object is kept so that panel() and Text() can reach the window's parts
        // without asking the UI manager.
        window = panels.CodePanel<P>(P::PanelName, 2, [](engine::GameObject* root) {
            for (const char* path : {P::SilverBindPath, P::SilverPath, P::YuanBaoBindPath, P::YuanBaoPath, P::ContributionPath})
                testing::EnsureChild(root, path)->AddComponent<UILabel>();
            testing::EnsureChild(root, P::TexturePath)->AddComponent<UITexture>();
            engine::GameObject* item = testing::EnsureChild(root, P::ItemTemplatePath);
            testing::EnsureChild(item, Item::LabelPath)->AddComponent<UILabel>()->set_height(RowHeight);
            // Added after the label child, so the row component finds its label already in place.
            item->AddComponent<Item>();
            for (const char* path : {P::OrdinaryPath, P::LuxuryPath}) {
                engine::GameObject* child = testing::EnsureChild(root, path);
                for (const char* label : {Child::CountPath, Child::CostPath}) testing::EnsureChild(child, label)->AddComponent<UILabel>();
                testing::CodeItemSlot(testing::EnsureChild(child, Child::RewardPath));
                testing::EnsureChild(child, Child::DonateBtnPath);
                child->AddComponent<Child>();
            }
        });
    }
    // The gain texts take time, name, experience and assets, the capped ones just time and name.
    // "splurged" marks the luxury variants, so the drawn text alone tells which of the four was
    // chosen.
    void SetUp() override {
        GuildTest::SetUp();
        auto* texts = StaticStringMgr::GetInstance();
        texts->AddStaticString(Item::TextType, Item::OrdinaryGainKey, "{0} {1}: +{2} exp +{3} assets");
        texts->AddStaticString(Item::TextType, Item::LuxuryGainKey, "{0} {1} splurged: +{2} exp +{3} assets");
        texts->AddStaticString(Item::TextType, Item::OrdinaryCappedKey, "{0} {1}");
        texts->AddStaticString(Item::TextType, Item::LuxuryCappedKey, "{0} {1} splurged");
    }
    // Being shown is not enough: the wait also covers the panel's start, so that an answer
    // delivered afterwards meets a panel that is ready to draw it.
    void Open() {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(P::PanelName, true);
        Until([this] { return Shown(P::PanelName) && panel()->isStarted(); });
    }
    P* panel() const { return window->GetComponent<P>(); }
    // The counts are the day's totals and are passed separately from the history, so a test can
    // pair one donation with a count of 9.
    void Tree(const std::vector<pb::PBMsgGuildBuildingDonate>& donations, int ordinary, int luxury) {
        pb::PBMsgS2CGuildBuildingShowJBSResponse answer;
        for (const auto& d : donations) *answer.add_donate() = d;
        answer.set_ordinary_donate_count(ordinary);
        answer.set_luxury_donate_count(luxury);
        Deliver(pb::ID_S2C_GUILD_BUILDING_SHOW_JBS_RESPONSE, answer);
    }
    // The defaulted comparison lets whole lists of rows be compared at once, position included.
    struct Row {
        bool shown;
        float y;
        std::string text;
        bool operator==(const Row&) const = default;
    };
    // Hidden rows are listed too, so the size tells how many rows exist, not how many can be seen.
    // Visibility is read from the label's object, the position from the row itself.
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        for (const auto& item : panel()->items()) {
            UILabel* label = item->label();
            rows.push_back({label->gameObject()->activeSelf(), item->locolPosition().y, label->text()});
        }
        return rows;
    }
    std::string Text(const char* path) const { return testing::EnsureChild(window, path)->GetComponent<UILabel>()->text(); }

    engine::GameObject* window = nullptr;
};

TEST_F(JuBaoTreePanelTest, TreeDataDrawsTheFirstDonationOnTopAndAShorterTreeAnswerHidesTheRest) {
    testing::ScopedTimeZone zone("UTC0");
    Open();
    EXPECT_EQ(Sent<pb::PBMsgC2SGuildBuildingShowJBSRequest>(pb::ID_C2S_GUILD_BUILDING_SHOW_JBS_REQUEST, 1).size(), 1u);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_FALSE(Rows()[0].shown) << "the template row starts hidden";

    // With three donations the first stands at (3 - 1) * 30 = 60, the second at 30 and the last at
    // 0. The times lie a minute apart, so a row drawn from the wrong donation shows in its text.
    Tree({Donation("Ann", 1), Donation("Bo", 2, Noon + 60), Donation("Cy", 1, Noon + 120)}, 1, 2);
    EXPECT_EQ(Rows(), (std::vector<Row>{{true, 2.0f * RowHeight, "[12-30 12:00] Ann: +50 exp +20 assets"},
                                        {true, 1.0f * RowHeight, "[12-30 12:01] Bo splurged: +100 exp +300 assets"},
                                        {true, 0.0f, "[12-30 12:02] Cy: +50 exp +20 assets"}}));
    EXPECT_EQ(Text("Right/Ordinary/Count"), "1/2");
    EXPECT_EQ(Text("Right/Luxury/Count"), "2/3");
    EXPECT_EQ(Text("Right/Ordinary/Cost"), "200");
    EXPECT_EQ(Text("Right/Luxury/Cost"), "100");

    // One donation uses the first row at (1 - 1) * 30 = 0; the two rows left over are hidden, not
    // destroyed.
    Tree({Donation("Di", 1)}, 1, 2);
    const auto rows = Rows();
    // Has to stop the test on failure, since the lines below index three rows.
    ASSERT_EQ(rows.size(), 3u) << "rows are pooled";
    EXPECT_EQ(rows[0], (Row{true, 0.0f, "[12-30 12:00] Di: +50 exp +20 assets"}));
    EXPECT_FALSE(rows[1].shown);
    EXPECT_FALSE(rows[2].shown);
}

TEST_F(JuBaoTreePanelTest, RowsShowTheCappedTextOnceTheDaysCountReachesACap) {
    testing::ScopedTimeZone zone("UTC0");
    Open();
    struct Case {
        const char* name;
        int type, ordinary, luxury;
        const char* text;
    };
    // Caps: 500 experience, 1000 assets; ordinary 50 and 20 a donation, luxury 100 and 300.
    const std::vector<Case> cases = {
        {"ordinary below both caps", 1, 9, 0, "[12-30 12:00] Ann: +50 exp +20 assets"},
        {"ordinary at the experience cap", 1, 10, 0, "[12-30 12:00] Ann"},
        {"luxury below both caps", 2, 0, 3, "[12-30 12:00] Ann splurged: +100 exp +300 assets"},
        {"luxury over the assets cap", 2, 0, 4, "[12-30 12:00] Ann splurged"},
        {"the other type's count does not count", 1, 0, 9, "[12-30 12:00] Ann: +50 exp +20 assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same window serves all cases, so each answer also has to replace the text the
        // previous one left.
        Tree({Donation("Ann", c.type)}, c.ordinary, c.luxury);
        EXPECT_EQ(Rows().at(0).text, c.text);
    }
}

TEST_F(JuBaoTreePanelTest, DonatingSendsItsTypeAndTheAnswerRedrawsCountsButHidesNoRows) {
    testing::ScopedTimeZone zone("UTC0");
    Open();
    Tree({Donation("Ann", 1), Donation("Bo", 2), Donation("Cy", 1)}, 0, 0);
    // Luxury is clicked first, so the expected order 2, 1 would expose buttons that send each
    // other's type.
    ZtUIEventListener::Get(testing::EnsureChild(window, "Right/Luxury/BtnDonate"))->Click();
    ZtUIEventListener::Get(testing::EnsureChild(window, "Right/Ordinary/BtnDonate"))->Click();
    std::vector<int> types;
    for (const auto& sent : Sent<pb::PBMsgC2SGuildBuildingDonateRequest>(pb::ID_C2S_GUILD_BUILDING_DONATE_REQUEST, 2))
        types.push_back(sent.donate_type());
    EXPECT_EQ(types, (std::vector<int>{2, 1}));
    // The server's answers carry no history: the counts change, the rows stay.
    Until([this] { return Text("Right/Ordinary/Count") == "1/2"; });
    EXPECT_EQ(Text("Right/Luxury/Count"), "0/3");
    EXPECT_EQ(Rows().size(), 3u);

    // Made by hand to carry one donation while three rows are showing. The first row is redrawn at
    // position 0, and unlike after a tree answer the other two stay visible.
    pb::PBMsgS2CGuildBuildingDonateResponse answer;
    *answer.add_donate() = Donation("Di", 2);
    answer.set_donate_type(2);
    answer.set_ordinary_donate_count(1);
    answer.set_luxury_donate_count(1);
    Deliver(pb::ID_S2C_GUILD_BUILDING_DONATE_RESPONSE, answer);
    const auto rows = Rows();
    EXPECT_EQ(rows[0], (Row{true, 0.0f, "[12-30 12:00] Di splurged: +100 exp +300 assets"}));
    EXPECT_TRUE(rows[1].shown);
    EXPECT_TRUE(rows[2].shown) << "a shorter donation answer leaves the surplus rows";
    EXPECT_EQ(Text("Right/Luxury/Count"), "1/3");
}

TEST_F(JuBaoTreePanelTest, ARefusedDonationReachesOnlyTheReturnCodeHook) {
    testing::ScopedTimeZone zone("UTC0");
    Open();
    Tree({Donation("Ann", 1)}, 1, 0);
    // Started after the window is open and filled, so it records just the refusal.
    EventLog log;
    pb::PBMsgS2CGuildBuildingDonateResponse refused;
    refused.set_ret(P::CodeNoSilver);
    // The refusal carries a count of 2 and a donation by Bo, both different from what is on
    // screen. Had the panel applied it, the count would read 2/2 or the row would name Bo.
    refused.set_ordinary_donate_count(2);
    *refused.add_donate() = Donation("Bo", 2);
    Deliver(pb::ID_S2C_GUILD_BUILDING_DONATE_RESPONSE, refused);
    EXPECT_EQ(log.codes, std::vector<std::string>{"no silver"}) << "shown once, by the hook";
    // No item tips appear, since a refused donation brings no reward.
    EXPECT_TRUE(Singleton<ItemTipsManager>::GetInstance()->shownItems().empty());
    EXPECT_EQ(Text("Right/Ordinary/Count"), "1/2");
    EXPECT_EQ(Rows().at(0).text, "[12-30 12:00] Ann: +50 exp +20 assets");
}

}  // namespace
}  // namespace zt::guildtest
