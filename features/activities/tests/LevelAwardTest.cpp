/*
 * Exercises the level awards from the server's frames up to the rows a player sees. SetUp installs
 * four configured levels (10, 20, 100 and 120) and a user at level 100, then opens the connection.
 * Tests feed answers in through List and Claimed, which wait for a visible effect before
 * returning, and then compare the manager's claimed list, the logged events, the recorded notices
 * and the built page. The user entity holds the current level and LevelAwardManager the claimed
 * ones, so a red point or a button's look always depends on both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/activities/AwardMgr.h"
#include "features/activities/LevelAwardManager.h"
#include "features/activities/UILevelAwardPanel.h"
#include "features/activities/UIaward_panel.h"
#include "features/items/UIItemNormalScr.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/messages/signin_award.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/NoticeRecorder.h"
#include "testing/ObjectTree.h"
#include "testing/WelfareConfigBuilder.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The level awards over the loopback server: the claimed list, claims and
// their answers, the red point, the welfare tab and the page's rows.
namespace zt {
namespace {

using P = UILevelAwardPanel;
using Item = LevelAwardItem;
// Return code a claim answer carries in place of 0. SetUp maps it to the text "refused", which is
// how a refusal is recognised among the notices.
constexpr int Refused = -7;

class LevelAwardTest : public bagtest::ConnectedBag {
protected:
    // Order matters: the config and message texts go in before the manager is fetched, the user
    // entity must exist before SetLevel reaches through get_userEntity(), and the handlers are
    // registered before the connection opens, so no answer can arrive without one.
    void SetUp() override {
        auto items = bagtest::StandardItems();
        items.MsgCode(Item::LevelTooLowCode, "level {0} needed").MsgCode(Refused, "refused");
        // The rows are not in level order, while the page test expects 10 before 120 and 20 before
        // 100, so that order cannot simply be the config's. "2001,2;2002,1" holds two item types,
        // and level 100 has an empty award string.
        items.Object(LevelAwardManager::ConfigName, "ConfLevelAward",
                     testing::ConfLevelAwardBytes({{20, "twenty", "2001,1"},
                                                   {120, "one twenty", "2001,2;2002,1"},
                                                   {10, "ten", "2002,3"},
                                                   {100, "hundred", ""}}));
        items.Install();
        // {0} takes the user's level and {1} the row's target, so the row for 120 reads "100/120".
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(0, UIGrowupAward::LevelKey, "{0}/{1}");
        pb::PBEntity user;
        user.set_entity_id(1);
        // Calling the mutable accessor marks the position submessage as present, with default
        // coordinates, although its result is unused.
        user.mutable_position();
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, user);
        SetLevel(100);
        testing::RecordNotices(107, notices);
        awards = Singleton<LevelAwardManager>::GetInstance();
        NetHandlerRegister::RegisterAllHandler();
        Connect();
    }
    // Changes just the attribute. The page test pushes LevelChangedEvent itself afterwards to make
    // the panel react.
    static void SetLevel(int level) {
        Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(level);
    }
    // Sends a complete claimed list and waits until the manager holds exactly these levels in this
    // order. It returns void because gtest's ASSERT macros need that; a failed assertion therefore
    // leaves this helper but not the test that called it.
    void List(const std::vector<int>& levels) {
        pb::PBMsgS2CLevelAwardQueryListResponse answer;
        for (int level : levels) answer.add_level_targrt(level);
        ASSERT_TRUE(Deliver(pb::ID_C2S_LEVEL_AWARD_LIST_QUERY_RESPONSE, answer.SerializeAsString(),
                            [&] { return awards->GetAwardLevelList() == levels; }));
    }
    // The caller passes the condition to wait for, because the two outcomes show up differently:
    // code 0 raises ClaimedEvent, while a refusal shows up as a notice.
    bool Claimed(int level, int code, const std::function<bool()>& done) {
        pb::PBMsgS2CLevelAwardItemDrawResponse answer;
        answer.set_level_tartget(level);
        answer.set_ret_code(code);
        return Deliver(pb::ID_S2C_LEVEL_AWARD_ITEM_DRAW_RESPONSE, answer.SerializeAsString(), done);
    }
    // The claims the server got, counted once a list query sent behind them has arrived.
    std::vector<int> ClaimsSent() {
        // A click that sends nothing gives nothing to wait for, so the query acts as an end
        // marker. Its earlier count is taken first, because queries sent before would otherwise
        // satisfy the wait at once.
        const std::size_t markers = server.ReceivedWithId(pb::ID_C2S_LEVEL_AWARD_LIST_QUERY_REQUEST).size();
        awards->SendLevelAwardListGetAwardReq();
        EXPECT_EQ(Sent(pb::ID_C2S_LEVEL_AWARD_LIST_QUERY_REQUEST, markers + 1).size(), markers + 1);
        std::vector<int> levels;
        for (const auto& frame : server.ReceivedWithId(pb::ID_C2S_LEVEL_AWARD_ITEM_DAWN_REQUEST)) {
            pb::PBMsgC2SLevelAwardItemDrawRequest request;
            EXPECT_TRUE(request.ParseFromString(frame.body));
            levels.push_back(request.level_tartget());
        }
        return levels;
    }
    // Lays out the objects at the paths the panel and its rows use, with the widgets placed on the
    // row template that the rows are made from. The panel component is added last, so the children
    // and widgets are already in place when it first looks for them. Rows are read after two
    // frames.
    UILevelAwardPanel* BuildPanel() {
        engine::GameObject* root = engine::GameObject::Create("UILevelAwardPanel");
        using testing::EnsureChild;
        EnsureChild(root, P::ScrollPath)->AddComponent<UIScrollView>();
        EnsureChild(root, P::GridPath)->AddComponent<UIGrid>();
        engine::GameObject* row = EnsureChild(root, P::RowTemplatePath);
        EnsureChild(row, Item::DesPath)->AddComponent<UILabel>();
        EnsureChild(row, Item::LevelPath)->AddComponent<UILabel>();
        EnsureChild(row, Item::AwardGridPath)->AddComponent<UIGrid>();
        EnsureChild(row, Item::SlotTemplatePath)->AddComponent<UIItemNormalScr>();
        engine::GameObject* button = EnsureChild(row, Item::ClaimBtnPath);
        button->AddComponent<UIButton>();
        button->AddComponent<UISprite>();
        EnsureChild(row, Item::ClaimedPath);
        UILevelAwardPanel* panel = root->AddComponent<UILevelAwardPanel>();
        frames.Step();
        frames.Step();
        return panel;
    }
    // Returns the rows in the grid's child order, which is the order the page test checks.
    // Children without the row component are skipped.
    static std::vector<Item*> Rows(UILevelAwardPanel* panel) {
        std::vector<Item*> rows;
        for (engine::Transform* child : panel->grid()->transform()->children())
            if (auto* item = child->gameObject()->GetComponent<Item>())
                rows.push_back(item);
        return rows;
    }

    LevelAwardManager* awards = nullptr;
    std::vector<std::string> notices;
    bagtest::EventLog events{{LevelAwardManager::ClaimedEvent, AwardMgr::HudButtonRedPointEvent}};
};

// An answer replaces the list and does not merge into it: after {10, 20, 99} and then {120}, level
// 10 no longer counts as claimed. A reconnection empties the list, so it has to be asked for
// again.
TEST_F(LevelAwardTest, TheBuiltPlayerAsksForTheClaimedListAndEachAnswerReplacesIt) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UserEntity::EventUserBuilt, true, 0.0f);
    EXPECT_EQ(Sent(pb::ID_C2S_LEVEL_AWARD_LIST_QUERY_REQUEST, 1).size(), 1u);
    List({10, 20, 99});
    List({120});
    EXPECT_TRUE(awards->IsGetAward(120));
    EXPECT_FALSE(awards->IsGetAward(10));
    EXPECT_TRUE(events.Of(LevelAwardManager::ClaimedEvent).empty()) << "a list raises nothing";
    awards->OnReConnect();
    EXPECT_TRUE(awards->GetAwardLevelList().empty());
}

// Answering 20 twice leaves {10, 20} but brings the event count to 2. The refusal for 100 is
// awaited through its notice, and the final count of 2 shows that it raised no event.
TEST_F(LevelAwardTest, AClaimAnswerAddsItsLevelOnceAndRaisesEachTimeARefusalChangesNothing) {
    List({10});
    ASSERT_TRUE(Claimed(20, 0, [&] { return events.Of(LevelAwardManager::ClaimedEvent).size() == 1; }));
    ASSERT_TRUE(Claimed(20, 0, [&] { return events.Of(LevelAwardManager::ClaimedEvent).size() == 2; }));
    EXPECT_EQ(awards->GetAwardLevelList(), (std::vector<int>{10, 20}));
    ASSERT_TRUE(Claimed(100, Refused, [&] { return !notices.empty(); }));
    EXPECT_EQ(notices, std::vector<std::string>{"refused"});
    EXPECT_EQ(awards->GetAwardLevelList(), (std::vector<int>{10, 20}));
    EXPECT_EQ(events.Of(LevelAwardManager::ClaimedEvent).size(), 2u);
}

// The red point needs an unclaimed configured level that the user has reached; the tab needs just
// an unclaimed one. At level 15 with 10 claimed, the levels 20, 100 and 120 are still open but out
// of reach, so the tab shows without a red point.
TEST_F(LevelAwardTest, TheRedPointAndTheTabFollowTheConfiguredLevels) {
    struct Case {
        const char* name;
        int level;
        std::vector<int> claimed;
        bool redPoint;
        bool tab;
    };
    for (const Case& c : std::vector<Case>{
             {"nothing claimed yet", 100, {}, true, true},
             {"exactly at a target level", 20, {10}, true, true},
             {"below every unclaimed level", 15, {10}, false, true},
             {"every reached level claimed", 100, {10, 20, 100}, false, true},
             // As many levels as rows, one of them unconfigured: 120 is still to claim.
             {"an unconfigured level counts for nothing", 120, {10, 20, 100, 99}, true, true},
             {"every configured level claimed", 150, {120, 10, 100, 20}, false, false},
         }) {
        SCOPED_TRACE(c.name);
        // Both inputs are overwritten for each case, so the cases do not depend on their order.
        SetLevel(c.level);
        List(c.claimed);
        EXPECT_EQ(awards->IsShowRedPoint(), c.redPoint);
        EXPECT_EQ(awards->IsShowLevelAwardLeftTag(), c.tab);
        EXPECT_EQ(awards->IsAllAwardGet(), !c.tab);
        // AwardMgr looks the red point up by page index and has to agree with the manager's own
        // answer.
        EXPECT_EQ(Singleton<AwardMgr>::GetInstance()->GetIsShowRedPointByIndex(AwardMgr::LevelAwardIndex), c.redPoint);
    }
}

TEST_F(LevelAwardTest, ThePageListsUnclaimedThenClaimedAndEachButtonClaimsOrNamesTheLevel) {
    List({20, 100});
    UILevelAwardPanel* panel = BuildPanel();
    std::vector<int> order;
    for (Item* row : Rows(panel)) order.push_back(row->targetLevel());
    // Claimed 20 once shared its key with unclaimed 120.
    EXPECT_EQ(order, (std::vector<int>{10, 120, 20, 100}));

    // At level 100 the targets 10, 20 and 100 are reached and carry ReadySprite, while 120 carries
    // LockedSprite. Claiming does not change the sprite: it hides the button and shows the marker
    // instead.
    struct Look {
        int level;
        bool button;
        const char* sprite;
        bool marker;
    };
    const std::vector<Item*> rows = Rows(panel);
    const std::vector<Look> looks{{10, true, Item::ReadySprite, false},
                                  {120, true, Item::LockedSprite, false},
                                  {20, false, Item::ReadySprite, true},
                                  {100, false, Item::ReadySprite, true}};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        SCOPED_TRACE(looks[i].level);
        EXPECT_EQ(rows[i]->claimButton()->gameObject()->activeSelf(), looks[i].button);
        EXPECT_EQ(rows[i]->claimSprite()->spriteName(), looks[i].sprite);
        EXPECT_EQ(rows[i]->claimedMarker()->activeSelf(), looks[i].marker);
        EXPECT_EQ(rows[i]->levelLabel()->text(), "100/" + std::to_string(looks[i].level));
    }
    EXPECT_EQ(rows[0]->desLabel()->text(), "ten");
    // Row 1 is level 120, whose award string "2001,2;2002,1" yields two item types and, a frame
    // later, two slots in the award grid.
    EXPECT_EQ(rows[1]->GetItemTypeNum(), 2);
    frames.Step();
    EXPECT_EQ(rows[1]->awardGrid()->transform()->childCount(), 2);

    // Row 1 is the locked 120 and row 0 the reached 10. The locked click produces the
    // LevelTooLowCode notice with its level filled in and sends no claim, so the server sees 10
    // alone.
    rows[1]->ClickGetAward();
    rows[0]->ClickGetAward();
    EXPECT_EQ(ClaimsSent(), std::vector<int>{10});
    EXPECT_EQ(notices, std::vector<std::string>{"level 120 needed"});

    // The claim's answer and a level change redraw the page and refresh the HUD's red points.
    const std::size_t hudBefore = events.Of(AwardMgr::HudButtonRedPointEvent).size();
    ASSERT_TRUE(Claimed(10, 0, [&] { return events.Of(LevelAwardManager::ClaimedEvent).size() == 1; }));
    // The redraw is read after a frame. Level 10 has moved from the unclaimed group into the
    // claimed one, which turns 10, 120, 20, 100 into 120, 10, 20, 100.
    frames.Step();
    order.clear();
    for (Item* row : Rows(panel)) order.push_back(row->targetLevel());
    EXPECT_EQ(order, (std::vector<int>{120, 10, 20, 100}));
    // 130 passes the last locked target, so row 0, still level 120, switches to ReadySprite.
    SetLevel(130);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(P::LevelChangedEvent, true, 0.0f, 130);
    frames.Step();
    EXPECT_EQ(panel->shownLevel(), 130);
    EXPECT_EQ(Rows(panel)[0]->claimSprite()->spriteName(), Item::ReadySprite);
    // One refresh comes from the claim's answer and one from the level change.
    EXPECT_EQ(events.Of(AwardMgr::HudButtonRedPointEvent).size(), hudBefore + 2);
}

}  // namespace
}  // namespace zt
