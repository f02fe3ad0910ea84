/*
 * Drives the lucky page over a connected fixture. SetUp installs config and texts, adds a user of
 * sign 3, connects, and then builds the page's object tree by path before activating it. The tests
 * hand server answers straight to the ConstellationManager singleton and read the result back from
 * the page's labels, active flags and bubble pool. Presses run the buttons' own delegates, and the
 * requests they cause are read from the test server. The bubble tests move time on with
 * frames.Step, so the step length decides how many bubbles come up.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "features/growth/starsign/ConstellationManager.h"
#include "features/growth/starsign/UIConstellationChatItem.h"
#include "features/growth/starsign/UILuckyConstellationPanel.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/star_sign.pb.h"
#include "testing/CodeItemSlot.h"
#include "testing/ObjectTree.h"
#include "testing/StarSignFixture.h"
#include "ui/controls/UITab.h"
#include "ui/widgets/EnhancelScrollView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"

// The lucky page: at most two lucky cards, the bubbles cycling one per
// interval, the history's page controls and tabs, and the comment input.
namespace zt {
namespace {

using Page = UILuckyConstellationPanel;
// Seconds between two bubbles. SetUp gives it to the bubble template and the cycling test steps by
// it, so one step is one bubble; changing it on one side only would break the expected order.
constexpr float Interval = 0.25f;

class LuckyStarSignPageTest : public bagtest::ConnectedBag {
protected:
    // The order matters: config and strings are installed before the message codes are
    // initialised, the handlers are registered before connecting, and the page is built last, over
    // a finished world.
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        // The notice text that the talk test expects when a comment is refused.
        items.MsgCode(ConstellationManager::NoCommentsLeftCode, "no comments left");
        testing::StarSignConfigSpec spec;
        spec.commentCount = 2;
        // Two texts for two template buttons: Template0 shows "t1" and Template1 shows "t2".
        spec.templates = {{0, {"t1", "t2"}}};
        testing::AddStarSignConfig(items, spec);
        // Short patterns make the expected texts easy to derive: the heading "Lucky:" followed by
        // " [{0}]" for each name gives "Lucky: [Aries] [Taurus]".
        testing::AddStarSignStrings(items, {{Page::LuckyHeadingKey, "Lucky:"},
                                            {Page::LuckyNameKey, " [{0}]"},
                                            {Page::CommentCountKey, "{0}/{1}"},
                                            {Page::PageKey, "{0} of {1}"},
                                            {"Constellation_1", "Aries"},
                                            {"Constellation_2", "Taurus"},
                                            {"Constellation_3", "Gemini"}});
        items.Install();
        pb::PBEntity user;
        user.set_entity_id(1);
        // Calling the mutable accessor marks the position as present, although its fields keep
        // their defaults.
        user.mutable_position();
        user.set_star_sign(3);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, user);
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        Connect();

        root = engine::GameObject::Create(Page::PanelName);
        auto* carousel = testing::EnsureChild(root, Page::CarouselPath)->AddComponent<EnhancelScrollView>();
        carousel->curveMode = false;
        engine::GameObject* card = testing::EnsureChild(root, "CardTemplate");
        testing::CodeItemSlot(card);
        // Kept inactive because it serves as the carousel's item template and is not a card to be
        // shown itself.
        card->SetActive(false);
        carousel->itemTemplate = engine::Ref<engine::GameObject>(card);
        carousel->itemParent = engine::Ref<engine::Transform>(carousel->transform());
        for (const char* path : {Page::LuckyLabelPath, Page::CountLabelPath, Page::PageLabelPath})
            testing::EnsureChild(root, path)->AddComponent<UILabel>();
        for (const char* path : {Page::HistoryButtonPath, Page::TalkButtonPath, Page::HistoryClosePath, Page::LeftPath,
                                 Page::RightPath, Page::TalkClosePath, Page::SendPath})
            testing::EnsureChild(root, path)->AddComponent<UIButton>();
        testing::EnsureChild(root, Page::TalkRedPointPath);
        engine::GameObject* bubble = testing::EnsureChild(root, Page::BubbleTemplatePath);
        // The pace of the cycling is taken from this delay on the template, not from a setting of
        // the page.
        bubble->AddComponent<TweenPosition>()->delay = Interval;
        testing::EnsureChild(bubble, UIConstellationChatItem::LabelPath)->AddComponent<UILabel>();
        testing::EnsureChild(bubble, UIConstellationChatItem::BubblePath)->AddComponent<UISprite>();
        // A bubble's copy fades in the tween's default second, four intervals.
        testing::EnsureChild(bubble, UIConstellationChatItem::BubblePath)->AddComponent<TweenAlpha>();
        bubble->SetActive(false);
        // Tab 0 is the recent history, tab 1 is yesterday's.
        for (int i = 0; i < 2; ++i)
            testing::EnsureChild(root, std::string(Page::HistoryTabsPath) + "/Tab" + std::to_string(i))->AddComponent<UITab>();
        testing::EnsureChild(root, Page::HistoryListPath);
        testing::EnsureChild(root, Page::InputPath)->AddComponent<UIInput>();
        testing::EnsureChild(root, Page::WorldPath)->AddComponent<UIToggle>();
        // The buttons stand in the order of the configured template texts; each has its own label
        // child for the text.
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* button =
                testing::EnsureChild(root, "Talk/Templates/Template" + std::to_string(i));
            button->AddComponent<UIButton>();
            testing::EnsureChild(button, Page::TemplateLabelName)->AddComponent<UILabel>();
        }
        // Both views start hidden, so a test that finds one active knows that the press opened it.
        ObjectCommon::GetChild(root, Page::HistoryPath)->SetActive(false);
        ObjectCommon::GetChild(root, Page::TalkPath)->SetActive(false);
        // The component is added while the root is inactive, so the page comes alive only on the
        // activation below, with the whole tree in place. The single frame step then lets it start
        // before a test looks at it.
        root->SetActive(false);
        page = root->AddComponent<Page>();
        root->SetActive(true);
        frames.Step();
    }
    static ConstellationManager* Stars() { return Singleton<ConstellationManager>::GetInstance(); }
    engine::GameObject* Child(const std::string& path) const { return ObjectCommon::GetChild(root, path); }
    std::string Text(const char* path) const { return ObjectCommon::GetChildUILabel(root, path)->text(); }
    // Runs the onClick delegates directly, without a pointer event. Nothing here checks that the
    // button is active or visible, so a test has to assert that for itself.
    void Press(const std::string& path) const {
        kit::EventDelegate::Execute(ObjectCommon::GetChildComponent<UIButton>(root, path)->onClick);
    }
    // Texts are numbered from 1: Comments(3) holds "c1", "c2" and "c3" in that order, and
    // Comments(0) is an empty list.
    static google::protobuf::RepeatedPtrField<pb::PBStarSignComment> Comments(int count) {
        google::protobuf::RepeatedPtrField<pb::PBStarSignComment> list;
        for (int i = 1; i <= count; ++i) *list.Add() = testing::MakeStarSignComment(i, 0, false, "c" + std::to_string(i));
        return list;
    }
    template <class T>
    std::vector<T> Requests(int id, std::size_t atLeast) {
        // The result is dropped on purpose: this call only asks for at least that many messages of
        // the id, and the next line reads them parsed as T. The list covers the whole test so far,
        // so a second request is found at index 1.
        Sent(id, atLeast);
        return server.ReceivedAs<T>(id);
    }

    engine::GameObject* root = nullptr;
    Page* page = nullptr;
    bagtest::EventLog events{{MsgCodeManager::NoticeEvent}};
};

// The notice names three signs, but label and carousel both stop at two, keeping the notice's
// order: Gemini is the one left out.
TEST_F(LuckyStarSignPageTest, ThreeLuckySignsGiveTwoCardsAndTwoNames) {
    pb::PBMsgS2CLuckyStarSignNotify notify;
    for (int s : {1, 2, 3}) notify.add_lucky()->set_star_sign(s);
    Stars()->OnLuckyStarSignNotify(false, notify.lucky(), 1, 3);
    page->RefreshLuckyInfo(true);
    EXPECT_EQ(Text(Page::LuckyLabelPath), "Lucky: [Aries] [Taurus]");
    const auto* carousel = ObjectCommon::GetChildComponent<EnhancelScrollView>(root, Page::CarouselPath);
    ASSERT_TRUE(carousel->items);
    EXPECT_EQ(carousel->items->size(), 2u);
    EXPECT_FALSE(Child(Page::TalkRedPointPath)->activeSelf());
    // No button was pressed: showing the page is enough to request the comments, and the refresh
    // above does not request them again.
    EXPECT_EQ(Sent(pb::ID_C2S_STAR_SIGN_COMMENT_VIEW_REQUEST, 1).size(), 1u) << "asked for on showing";
}

// Samples the pool after every interval and lists each comment as it comes up. With a one second
// fade and a quarter second interval, about four bubbles are visible at once, so the pool must
// grow to that size and then reuse what has faded.
TEST_F(LuckyStarSignPageTest, BubblesCycleOnePerIntervalAndABusyBubbleIsNotReused) {
    Stars()->OnLuckyStarSignNotify(false, {}, 2, 5);
    Stars()->OnStarSignCommentViewResponse(Comments(4));
    // The last two arguments of the notice, 2 and 5, fill the "{0}/{1}" pattern.
    EXPECT_EQ(Text(Page::CountLabelPath), "2/5");
    std::map<const UIConstellationChatItem*, std::string> before;
    std::vector<std::string> shown;
    // Twenty intervals are five seconds, enough for four comments to come round more than twice.
    for (int k = 0; k < 20; ++k) {
        frames.Step(Interval);
        // The bubble that came up in this interval.
        for (const auto& bubble : page->chatItemPool()) {
            if (!bubble->gameObject()->activeSelf() || !bubble->info()) continue;
            // A bubble counts as new when its text differs from the last sample. One just added to
            // the pool has no entry, so the map yields an empty string and its first comment
            // counts.
            if (before[bubble.get()] != bubble->info()->content) shown.push_back(bubble->info()->content);
        }
        // The snapshot is rebuilt each round. A hidden bubble is stored as empty, so a bubble that
        // faded and returns with the same comment is still counted again.
        before.clear();
        for (const auto& bubble : page->chatItemPool())
            before[bubble.get()] = bubble->gameObject()->activeSelf() && bubble->info() ? bubble->info()->content : "";
    }
    // Guards the range below: begin() + 8 would run past the end of a shorter list.
    ASSERT_GE(shown.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 8),
              (std::vector<std::string>{"c1", "c2", "c3", "c4", "c1", "c2", "c3", "c4"}));
    // Four come up while the first still fades; later ones take faded bubbles again.
    EXPECT_GE(page->chatItemPool().size(), 4u);
    // The upper bound shows the reuse: without it, twenty intervals would have left about twenty
    // bubbles in the pool.
    EXPECT_LE(page->chatItemPool().size(), 6u);

    // Closing must hide the bubbles at once, even those in the middle of a fade.
    page->OnClose();
    for (const auto& bubble : page->chatItemPool()) EXPECT_FALSE(bubble->gameObject()->activeSelf());
    // Two more seconds, eight intervals, in which a cycle still running would bring up new
    // bubbles.
    for (int i = 0; i < 8; ++i) frames.Step(0.25f);
    for (const auto& bubble : page->chatItemPool()) EXPECT_FALSE(bubble->gameObject()->activeSelf()) << "stopped";
}

// An empty answer must not even create a bubble, so the pool itself is checked and not just what
// is visible. Twelve steps give three seconds for one to appear.
TEST_F(LuckyStarSignPageTest, NoCommentsNoBubbles) {
    Stars()->OnStarSignCommentViewResponse(Comments(0));
    for (int i = 0; i < 12; ++i) frames.Step(0.25f);
    EXPECT_TRUE(page->chatItemPool().empty());
}

TEST_F(LuckyStarSignPageTest, HistoryPagesShowTheirControlsAndYesterdayHidesThem) {
    Press(Page::HistoryButtonPath);
    EXPECT_TRUE(Child(Page::HistoryPath)->activeSelf());
    auto pages = Requests<pb::PBMsgC2SStarSignCommentRecentRequest>(pb::ID_C2S_STAR_SIGN_COMMENT_RECENT_REQUEST, 1);
    ASSERT_EQ(pages.size(), 1u);
    // The request's tab field carries the page number here, counted from 0, and not which history
    // tab is open.
    EXPECT_EQ(pages[0].tab(), 0);

    struct Case {
        int page;
        bool left, right;
        const char* label;
    };
    // Pages count from 0 and the second argument of the answer is the last page, so page 1 with
    // last page 2 reads "2 of 3". Left is hidden on the first page, right on the last. The order
    // matters too: the loop ends on page 2, which the request after the tab change has to repeat.
    for (const Case& c : {Case{0, false, true, "1 of 3"}, Case{1, true, true, "2 of 3"}, Case{2, true, false, "3 of 3"}}) {
        Stars()->OnStarSignCommentRecentResponse(c.page, 2, Comments(2));
        EXPECT_EQ(Child(Page::LeftPath)->activeSelf(), c.left) << c.page;
        EXPECT_EQ(Child(Page::RightPath)->activeSelf(), c.right) << c.page;
        EXPECT_EQ(Text(Page::PageLabelPath), c.label);
    }
    // Yesterday's comments come as one list without pages, so both arrows and the page label must
    // go.
    page->OnClickCommentTab(1);
    ASSERT_EQ(Sent(pb::ID_C2S_STAR_SIGN_COMMENT_YESTERDAY_REQUEST, 1).size(), 1u);
    Stars()->OnStarSignCommentYesterdayResponse(Comments(1));
    for (const char* path : {Page::LeftPath, Page::RightPath, Page::PageLabelPath})
        EXPECT_FALSE(Child(path)->activeSelf()) << path;
    page->OnClickCommentTab(0);
    pages = Requests<pb::PBMsgC2SStarSignCommentRecentRequest>(pb::ID_C2S_STAR_SIGN_COMMENT_RECENT_REQUEST, 2);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].tab(), 2) << "the current recent page again";
}

// Follows one comment from template to sending: first refused with nothing left, then sent after a
// notice grants some. The input has to keep its text through the refusal, since the second send
// expects "t2" without filling it in again.
TEST_F(LuckyStarSignPageTest, TheTalkViewOffersTemplatesAndStaysOpenWithoutCommentsLeft) {
    Press(Page::TalkButtonPath);
    ASSERT_TRUE(Child(Page::TalkPath)->activeSelf());
    EXPECT_EQ(ObjectCommon::GetChildUILabel(root, "Talk/Templates/Template1/Label")->text(), "t2");
    Press("Talk/Templates/Template1");
    EXPECT_EQ(ObjectCommon::GetChildComponent<UIInput>(root, Page::InputPath)->value(), "t2");

    // No notice has set a comment count yet, so the send ends in the "no comments left" message
    // and the view stays open for another try.
    Press(Page::SendPath);
    ASSERT_EQ(events.Of(MsgCodeManager::NoticeEvent).size(), 1u);
    EXPECT_EQ(events.Of(MsgCodeManager::NoticeEvent)[0].args.at(0), "no comments left");
    EXPECT_TRUE(Child(Page::TalkPath)->activeSelf());

    // One of five comments is now left, which lets the same button send.
    Stars()->OnLuckyStarSignNotify(false, {}, 1, 5);
    ObjectCommon::GetChildComponent<UIToggle>(root, Page::WorldPath)->set_value(true);
    Press(Page::SendPath);
    const auto sent = Requests<pb::PBMsgC2SStarSignCommentRequest>(pb::ID_C2S_STAR_SIGN_COMMENT_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].content(), "t2");
    EXPECT_TRUE(sent[0].send_to_world());
    // Calls the manager's handler for the accepted comment directly; the view closes on this
    // answer.
    Stars()->OnStarSignCommentResponse();
    EXPECT_FALSE(Child(Page::TalkPath)->activeSelf()) << "an accepted comment closes the input";
}

}  // namespace
}  // namespace zt
