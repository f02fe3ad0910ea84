/*
 * Builds comment rows through a real list view and checks what their child objects display for
 * given comment data. The fixture makes one template object with the child paths the row class
 * names, hands it to a UIListView, and lets frames pass so that rows can fill themselves. The
 * tests box a comment, add it as list data, then read labels and active flags back from the row's
 * children. One test also fires the head's click and reads the result from the
 * CommonInteractManager singleton.
 */
#include <gtest/gtest.h>

#include <string>

#include "features/growth/starsign/ConstellationManager.h"
#include "features/growth/starsign/UIConstellationCommentItem.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/UIHeadIcon.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "testing/FrameStepper.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

// A row of the comment history: what it shows of its comment, the upvote
// button or the upvoted mark, and the head opening the commenter's menu.
namespace zt {
namespace {

using Row = UIConstellationCommentItem;

class StarSignCommentRowTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::GameObject* template_ = engine::GameObject::Create("Row");
        testing::EnsureChild(template_, Row::HeadPath)->AddComponent<UIHeadIcon>();
        for (const char* path : {Row::NamePath, Row::TimePath, Row::ContentPath, Row::UpvotesPath})
            testing::EnsureChild(template_, path)->AddComponent<UILabel>();
        testing::EnsureChild(template_, Row::UpvotedPath)->AddComponent<UISprite>();
        testing::EnsureChild(template_, Row::UpvoteButtonPath)->AddComponent<UIButton>();
        // The template is switched off before it becomes the list's itemTemplate, so it does not
        // act as a row of its own.
        template_->SetActive(false);
        list = engine::GameObject::Create("List")->AddComponent<UIListView>();
        list->itemTemplate = engine::Ref<engine::GameObject>(template_);
        frames.Step();
    }
    Row* Add(const ConstellationCommentInfo& info) {
        // The list takes its data boxed, which is what lets a test pass a value of a different
        // type through the same call.
        Row* row = list->AddDataItem<Row>(runtime::Box(info));
        frames.StepFrames(2);
        return row;
    }
    static std::string Text(Row* row, const char* path) { return ObjectCommon::GetChildUILabel(row->gameObject(), path)->text(); }
    static bool Active(Row* row, const char* path) { return ObjectCommon::GetChild(row->gameObject(), path)->activeSelf(); }

    testing::FrameStepper frames;
    UIListView* list = nullptr;
};

TEST_F(StarSignCommentRowTest, ARowShowsItsCommentAndOffersTheUpvoteWhileItMay) {
    ConstellationCommentInfo open;
    open.commentId = 12;
    open.role.set_name("Ann");
    open.role.set_role_id(501);
    open.content = "nice stars";
    open.upvotes = 7;
    open.commentTime = 1700000000;
    open.canUpvote = true;
    // The copy differs from the first comment in its id and canUpvote alone, so a difference in
    // the button or the mark comes from that flag.
    ConstellationCommentInfo done = open;
    done.commentId = 13;
    done.canUpvote = false;

    Row* first = Add(open);
    Row* second = Add(done);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Text(first, Row::NamePath), "Ann");
    EXPECT_EQ(Text(first, Row::ContentPath), "nice stars");
    EXPECT_EQ(Text(first, Row::UpvotesPath), "7");
    // Only the length, 16 characters, is compared, because the hour and even the day shown for a
    // timestamp depend on the time zone used.
    EXPECT_EQ(Text(first, Row::TimePath).size(), std::string("2023-11-14 22:13").size());
    EXPECT_TRUE(Active(first, Row::UpvoteButtonPath));
    EXPECT_FALSE(Active(first, Row::UpvotedPath));
    EXPECT_FALSE(Active(second, Row::UpvoteButtonPath));
    EXPECT_TRUE(Active(second, Row::UpvotedPath));

    // The click handler is called directly with the role id set above, without any input going
    // through the head.
    ObjectCommon::GetChildComponent<UIHeadIcon>(first->gameObject(), Row::HeadPath)->onClick(501);
    const auto& opened = Singleton<CommonInteractManager>::GetInstance()->opened();
    // The assertion ends the test on a wrong size, so opened[0] is not read from an empty list.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].roleId, 501);
    EXPECT_EQ(opened[0].kind, Row::InteractKind);
}

TEST_F(StarSignCommentRowTest, DataOfAnotherKindLeavesTheRowEmpty) {
    // A boxed int is no ConstellationCommentInfo: the row is still created, but its info() stays
    // empty.
    Row* row = list->AddDataItem<Row>(runtime::Box(5));
    frames.StepFrames(2);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->info());
}

}  // namespace
}  // namespace zt
