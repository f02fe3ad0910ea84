/*
 * Drives the march panel against a scripted loopback server: the script holds the march's time
 * window and the candy left, a march request makes the server answer, and the panel that appears
 * is checked through its widgets, the requests it sends and the events it raises. The clock and
 * the script must be set before the request goes out.
 */
#include "features/social/UImarry_march.h"
#include "features/social/tests/MarryTestSupport.h"
#include "testing/MarryPanelBuilder.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"

// The wedding march panel: the time left on server seconds, the candy button
// handing out one piece or opening the shop, and hiding when time is up.
namespace zt {
namespace {

using namespace marrytest;
using P = UImarry_march;

// 2026-03-15 12:00 UTC.
constexpr int Noon = 1773576000;

class MarryMarchPanelTest : public MarryPanelTest {
protected:
    void SetUp() override {
        MarryPanelTest::SetUp();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(MarryManager::TextGroup, P::TimeKey, "{0}:{1}");
        texts->AddStaticString(MarryManager::TextGroup, P::CountKey, "x{0}");
        panels.Panel(P::PanelName, 2);
        panels.Prefab(P::PanelName, *testing::MarryMarchPanelPrefab());
        panels.InitManager();
        Singleton<ClientTime>::GetInstance()->OnUpdateTime();
        ServerNow(Noon);
        // The march begins at the server's present second, so all 65 seconds remain and the label
        // starts at 01:05.
        script.marchBegin = Noon;
        script.marchSeconds = 65;
    }
    P* Panel() { return Visible<P>(P::PanelName); }
    // Candies are (kind, pieces left) pairs. The result is null when the panel is not visible and
    // initialised in time, so callers assert on it before use.
    P* March(std::vector<std::pair<int, int>> candies) {
        script.candies = candies;
        MarryMsgHandler::SendMarchRequest(1);
        if (!Pump([&] { return Panel() && Panel()->IsInit(); })) return nullptr;
        return Panel();
    }
};

TEST_F(MarryMarchPanelTest, TheCandyButtonHandsOutOnePieceAndTheCountFollows) {
    Events events({P::ShownEvent});
    P* panel = March({{1, 0}, {2, 3}});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(events.Count(P::ShownEvent), 1);
    EXPECT_EQ(panel->timeLabel()->text(), "01:05");
    EXPECT_EQ(panel->countLabel()->text(), "x3") << "the first kind with pieces left";
    EXPECT_FALSE(panel->emptyMark()->activeSelf());
    EXPECT_EQ(panel->picture()->texturePath, "candy");
    EXPECT_EQ(panel->picture()->textureName, "fine");

    Click(panel->gameObject(), P::CandyPath);
    const auto handed = Sent<pb::PBMsgC2SMarchCandyRequest>(pb::ID_C2S_MARCH_CANDY_REQUEST, 1);
    ASSERT_EQ(handed.size(), 1u);
    // Kind 1 has no pieces, so the click asks for kind 2, whose count then drops from 3 to 2.
    EXPECT_EQ(handed[0].xitang_type(), 2);
    EXPECT_EQ(handed[0].count(), 1);
    ASSERT_TRUE(Pump([&] { return panel->countLabel()->text() == "x2"; })) << "the march notice refreshes it";

    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(P::ButtonShowEvent, true, 0.0f, false);
    EXPECT_FALSE(panel->candyGroup()->activeSelf());
}

TEST_F(MarryMarchPanelTest, WithoutCandyTheButtonOpensTheShop) {
    P* panel = March({{1, 0}, {2, 0}});
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->emptyMark()->activeSelf());
    EXPECT_EQ(panel->countLabel()->text(), "");
    Click(panel->gameObject(), P::CandyPath);
    EXPECT_TRUE(Shown(P::CandyShopName));
    // Sent settles the connection even when waiting for zero requests, so one still on its way
    // would be caught.
    EXPECT_TRUE(Sent<pb::PBMsgC2SMarchCandyRequest>(pb::ID_C2S_MARCH_CANDY_REQUEST, 0).empty());
}

TEST_F(MarryMarchPanelTest, ThePanelCountsDownAndHidesWhenTheTimeIsUp) {
    P* panel = March({{1, 2}});
    ASSERT_NE(panel, nullptr);
    Events events({P::OverEvent});
    Run(10.0f);
    // Opening the panel can use up time too, so the remainder is bounded and read back rather than
    // expected to be exactly 55.
    const int left = panel->leftTime();
    EXPECT_LT(left, 60);
    EXPECT_GT(left, 0);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // Running two seconds past the end also shows that the over event is not raised again on later
    // ticks.
    Run(static_cast<float>(left) + 2.0f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(events.Count(P::OverEvent), 1);
    EXPECT_EQ(panel->timeLabel()->text(), "00:00");
}

}  // namespace
}  // namespace zt
