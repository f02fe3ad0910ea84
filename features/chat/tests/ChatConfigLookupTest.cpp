/*
 * Tests the lookups of channel rules and chat faces, and the replacement of face phrases by markup
 * in a chat text. Each test first installs its own configuration through the fixture and then asks
 * the static lookup classes, so the expected answers follow from the lists it handed in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/chat/ConfChatChannelDataEx.h"
#include "features/chat/ConfExpressionEx.h"
#include "testing/ChatFixture.h"
#include "testing/TempDataRoot.h"

// The channel rules and chat faces as the chat reads them from their two
// configuration objects, over a small fixture.
namespace zt {
namespace {

using testing::ChatChannelSpec;
using testing::FaceSpec;

class ChatConfigLookupTest : public testing::DataRootTest {
protected:
    // Leaves out an object whose list is not given.
    void Install(const std::vector<ChatChannelSpec>* channels, const std::vector<FaceSpec>* faces) {
        testing::ItemFixtureBuilder items;
        if (channels) testing::AddObject(items, testing::ChatChannelObject(*channels));
        if (faces) testing::AddObject(items, testing::ExpressionObject(*faces));
        items.Install();
    }
};

TEST_F(ChatConfigLookupTest, TheFirstEntryOfAChannelRulesIt) {
    // Channel 1 is listed twice with different numbers, so an answer from the wrong entry shows up
    // in each field. Channel 5 gives only an interval; the 100 and 0 expected for it are defaults.
    const std::vector<ChatChannelSpec> channels = {
        {.type = 1, .interval = 10, .length = 30, .level = 20},
        {.type = 5, .interval = 3},
        {.type = 1, .interval = 99, .length = 1, .level = 1},
    };
    Install(&channels, nullptr);
    struct Case {
        int channel;
        bool found;
        int interval, length, level;
    };
    const Case cases[] = {
        {1, true, 10, 30, 20},  // the later entry of channel 1 is never read
        {5, true, 3, 100, 0},
        {2, false, 0, 0, 0},
        {-1, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        const ConfChatChannelInfo* info = ConfChatChannelDataEx::GetConfChatChannelByChannelType(c.channel);
        // Past this check a null info is an expected miss, so the row can end there.
        ASSERT_EQ(info != nullptr, c.found);
        if (!info) continue;
        EXPECT_EQ(info->limit_time_interval(), c.interval);
        EXPECT_EQ(info->limit_content_length(), c.length);
        EXPECT_EQ(info->limit_level(), c.level);
    }
}

TEST_F(ChatConfigLookupTest, WithoutTheObjectsNoChannelHasRulesAndTextStaysAsWritten) {
    Install(nullptr, nullptr);
    EXPECT_FALSE(ConfChatChannelDataEx::GetConfChatChannelData());
    EXPECT_FALSE(ConfChatChannelDataEx::GetConfChatChannelByChannelType(1));
    EXPECT_EQ(ConfExpressionEx::GetConfFaceIconCount(), 0);
    EXPECT_FALSE(ConfExpressionEx::GetConfFaceIconById(1));
    EXPECT_EQ(ConfExpressionEx::ParseContent("/s hi"), "/s hi");
}

TEST_F(ChatConfigLookupTest, FacesReplaceTheirPhrasesOneFaceAtATimeInBoardOrder) {
    // Face 3's phrase "[I" occurs in the markup that face 1 writes, so the
    // later face rewrites what the earlier one produced; face 2 has no phrase.
    const std::vector<FaceSpec> faces = {
        {.id = 1, .atlas = "a", .icon = "smile", .height = 20, .width = 24, .phrase = "/s"},
        {.id = 2, .atlas = "a", .icon = "none"},
        {.id = 3, .atlas = "b", .icon = "wink", .height = 8, .width = 8, .phrase = "[I"},
        {.id = 4, .atlas = "c", .icon = "late", .phrase = "/s"},
    };
    Install(nullptr, &faces);
    // The first number is the width, the second the height. For "/s/s" face 1 writes its markup
    // twice; face 3 then swaps the leading "[I" of each for its own markup, which leaves smile
    // without its first two characters behind it. The "[I" inside the new wink is not replaced
    // again, and face 4 finds no "/s" left.
    const std::string smile = "[I=24,20]a:smile[/I]";
    const std::string wink = "[I=8,8]b:wink[/I]";
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"/s/s", wink + smile.substr(2) + wink + smile.substr(2)},
        {"x[Iy", "x" + wink + "y"},
        {"/", "/"},
    };
    for (const Case& c : cases) EXPECT_EQ(ConfExpressionEx::ParseContent(c.in), c.out) << c.in;

    // The count includes face 2, which has no phrase but can still be found by id.
    EXPECT_EQ(ConfExpressionEx::GetConfFaceIconCount(), 4);
    EXPECT_EQ(ConfExpressionEx::GetConfFaceIconByPhrases("/s")->name(), 1) << "the first face of a phrase";
    EXPECT_EQ(ConfExpressionEx::GetConfFaceIconByIcon("wink")->name(), 3);
    EXPECT_EQ(ConfExpressionEx::GetConfFaceIconById(2)->icon(), "none");
    EXPECT_FALSE(ConfExpressionEx::GetConfFaceIconById(9));
}

}  // namespace
}  // namespace zt
