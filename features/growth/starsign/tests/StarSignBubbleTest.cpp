/*
 * Tests one comment bubble on its own, without the page that normally feeds it. SetUp builds the
 * bubble's tree with a monospace font and known start sizes, so that each expected size and
 * position can be worked out from the text length. OnInitItem hands the bubble a comment, after
 * which it resizes and fades as frames pass, or reacts to OnClickLikes. The outcome is read from
 * the sprite, the recorded effect calls, the notices raised and the requests sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/growth/starsign/ConstellationManager.h"
#include "features/growth/starsign/UIConstellationChatItem.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/star_sign.pb.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "testing/FontBuilder.h"
#include "testing/ObjectTree.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

// A comment bubble of the lucky page: sized to its text, its head on the
// bubble's left edge, fading out once and hiding itself, and a tap that
// upvotes once (locally for a robot comment).
namespace zt {
namespace {

using Bubble = UIConstellationChatItem;
constexpr int StartWidth = 200;
// Chosen with StartWidth so that the head begins exactly on the left edge of a centred bubble 200
// wide.
constexpr float HeadX = -100.0f;

class StarSignBubbleTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        // A refused second tap raises a notice with this text.
        items.MsgCode(ConstellationManager::AlreadyUpvotedCode, "already upvoted");
        items.Install();
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        Connect();
        root = engine::GameObject::Create("Chat");
        root->AddComponent<TweenPosition>();
        root->AddComponent<TweenScale>();
        engine::GameObject* head = testing::EnsureChild(root, Bubble::HeadPath);
        head->AddComponent<UIRenderTextureAtlasIcon>();
        head->AddComponent<TweenAlpha>();
        head->transform()->SetLocalPosition({HeadX, 10.0f, 0.0f});
        // Monospace 8 px glyphs, 16 px lines.
        auto* label = testing::EnsureChild(root, Bubble::LabelPath)->AddComponent<UILabel>();
        // Far larger than any text used here, so that no text is wrapped or shrunk and the
        // measured size depends on its characters alone.
        label->SetDimensions(1000, 100);
        label->set_bitmapFont(testing::FontBuilder::Monospace(16, 8, 16));
        engine::GameObject* sprite = testing::EnsureChild(root, Bubble::BubblePath);
        sprite->AddComponent<UISprite>()->set_width(StartWidth);
        // A two second fade leaves room to look at the bubble halfway through.
        sprite->AddComponent<TweenAlpha>()->duration = 2.0f;
        testing::EnsureChild(root, Bubble::UpvoteEffectPath)->AddComponent<UIParticleController>();
        bubble = root->AddComponent<Bubble>();
        frames.Step();
    }
    template <class T>
    T* Get(const char* path) const {
        return ObjectCommon::GetChildComponent<T>(root, path);
    }
    // Every comment starts with 4 upvotes, so a counted tap shows as 5.
    static ConstellationCommentInfo Comment(int id, std::string text, bool robot = false, bool canUpvote = true) {
        ConstellationCommentInfo info;
        info.commentId = id;
        info.content = std::move(text);
        info.isRobot = robot;
        info.canUpvote = canUpvote;
        info.upvotes = 4;
        return info;
    }
    std::size_t EffectPlays() const {
        const auto& calls = Get<UIParticleController>(Bubble::UpvoteEffectPath)->calls;
        // Filters for "Play", so other calls recorded on the controller do not change the count.
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), "Play"));
    }
    // Texts of all notices so far, in the order raised; the list grows over the test and is never
    // cleared.
    std::vector<std::string> Notices() const {
        std::vector<std::string> shown;
        for (const bagtest::Raised& r : events.Of(MsgCodeManager::NoticeEvent)) shown.push_back(r.args.at(0));
        return shown;
    }

    engine::GameObject* root = nullptr;
    Bubble* bubble = nullptr;
    bagtest::EventLog events{{MsgCodeManager::NoticeEvent}};
};

TEST_F(StarSignBubbleTest, TheBubbleFitsItsTextAndHidesItselfAfterFading) {
    struct Case {
        const char* text;
        int width, height;
    };
    // Printed 8 x 16 for one character: 45 wider and 25 higher.
    for (const Case& c : {Case{"A", 53, 41}, Case{"hello", 85, 41}}) {
        const char* text = c.text;
        // The first case ends with the bubble hidden, so it has to be shown again before the next
        // comment.
        root->SetActive(true);
        const ConstellationCommentInfo info = Comment(3, text);
        bubble->OnInitItem(&info);
        const UISprite* sprite = Get<UISprite>(Bubble::BubblePath);
        // "hello" is 5 x 8 = 40 wide, and 40 + 45 gives 85; the height stays at 16 + 25 = 41, as
        // both texts take one line.
        EXPECT_EQ(sprite->width(), c.width) << text;
        EXPECT_EQ(sprite->height(), c.height) << text;
        const engine::Vector3 head = ObjectCommon::GetChild(root, Bubble::HeadPath)->transform()->localPosition();
        // The head moves by what the bubble lost in width: for "A" that is 200 - 53 = 147, giving
        // x = 47, and for "hello" 115, giving 15. Both count from the start values, so reusing the
        // bubble must not add up the shifts.
        EXPECT_FLOAT_EQ(head.x, HeadX + static_cast<float>(StartWidth - sprite->width())) << "on the left edge";
        EXPECT_FLOAT_EQ(head.y, 10.0f);

        frames.Step(1.0f);
        EXPECT_TRUE(root->activeSelf()) << "still fading";
        // Bounded at 200 steps of 0.1 seconds, so a bubble that never hides fails the test and
        // does not hang it.
        ASSERT_TRUE(frames.StepUntil([&] { return !root->activeSelf(); }, 200, 0.1f)) << text;
        // The alpha has to be back at full, or the next comment in this bubble would start out
        // invisible.
        EXPECT_FLOAT_EQ(Get<UISprite>(Bubble::BubblePath)->color().a, 1.0f);
    }
}

TEST_F(StarSignBubbleTest, ATapUpvotesOnceAndARobotOnlyLocally) {
    // The manager holds its own entry for the comment. The tap has to mark that one too, since
    // another bubble is filled from the list and would otherwise allow a second upvote.
    Singleton<ConstellationManager>::GetInstance()->currentCommentInfoList = {Comment(-1, "robot", true)};
    const ConstellationCommentInfo robot = Comment(-1, "robot", true);
    bubble->OnInitItem(&robot);
    bubble->OnClickLikes();
    EXPECT_EQ(bubble->info()->upvotes, 5);
    EXPECT_EQ(EffectPlays(), 1u);
    EXPECT_FALSE(Singleton<ConstellationManager>::GetInstance()->currentCommentInfoList[0].canUpvote)
        << "the next bubble of this comment knows";
    // The second tap changes nothing but the notices: the count stays at 5 and no effect plays.
    bubble->OnClickLikes();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"already upvoted"}));
    EXPECT_EQ(bubble->info()->upvotes, 5);

    // This comment arrives already upvoted, so even the first tap on it is refused, which makes
    // two notices.
    const ConstellationCommentInfo upvoted = Comment(8, "seen", false, false);
    bubble->OnInitItem(&upvoted);
    bubble->OnClickLikes();
    EXPECT_EQ(Notices().size(), 2u);

    const ConstellationCommentInfo fresh = Comment(9, "new");
    bubble->OnInitItem(&fresh);
    bubble->OnClickLikes();
    const auto sent = Sent(pb::ID_C2S_STAR_SIGN_UPVOTE_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgC2SStarSignUpvoteRequest request;
    request.ParseFromString(sent[0].body);
    EXPECT_EQ(request.comment_id(), 9);
    // Still the one play from the robot comment: a real comment waits for the server, whereas the
    // robot's effect played at once.
    EXPECT_EQ(EffectPlays(), 1u) << "the server's answer plays the effect";
    // The bubble now shows comment 9, so an answer for 8 must not play here, although it held that
    // comment before.
    bubble->ShowUpvoteEffect(8);
    EXPECT_EQ(EffectPlays(), 1u);
    bubble->ShowUpvoteEffect(9);
    EXPECT_EQ(EffectPlays(), 2u);
}

}  // namespace
}  // namespace zt
