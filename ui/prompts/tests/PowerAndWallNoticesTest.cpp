/*
 * Tests the power notice, the wall panel and the scrolling wall line one at a time, each on a
 * small tree of its own with no screen panel around it. The tests call the components directly,
 * step frames of chosen length and then read texts, positions and flags. The frame lengths matter,
 * since the checks sit close to the moments when a count, a tween or a crossing ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "richtext/NewUIRichLabel.h"
#include "testing/FrameStepper.h"
#include "testing/ObjectTree.h"
#include "ui/UiScripts.h"
#include "ui/controls/UIFeedbackInfo.h"
#include "ui/prompts/UIFightPowerUp.h"
#include "ui/prompts/UITelevationWallInfo.h"
#include "ui/prompts/UITelevationWallPanel.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

class NoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
    }
    UIFightPowerUp* PowerNotice() {
        auto* root = engine::GameObject::Create("FightPowerUp");
        for (const char* label : {UIFightPowerUp::PowerPath, UIFightPowerUp::UpLabelPath, UIFightPowerUp::DownLabelPath})
            testing::EnsureChild(root, label)->AddComponent<UILabel>();
        for (const char* mark : {UIFightPowerUp::UpMarkPath, UIFightPowerUp::DownMarkPath})
            testing::EnsureChild(root, mark)->AddComponent<UISprite>();
        return root->AddComponent<UIFightPowerUp>();
    }
    // The template gets only its label and background. The panel's Awake supplies the
    // UIFeedbackInfo, so the tree has to be complete before the panel is added.
    UITelevationWallPanel* Wall() {
        auto* root = engine::GameObject::Create("TelevationWall");
        auto* line = testing::EnsureChild(root, UITelevationWallPanel::TemplatePath);
        testing::EnsureChild(line, "Label")->AddComponent<NewUIRichLabel>();
        testing::EnsureChild(line, "Background")->AddComponent<UISprite>();
        return root->AddComponent<UITelevationWallPanel>();
    }
    // Reads the part's own flag, so a hidden parent does not count.
    static bool Shown(engine::Component* part) { return part->gameObject()->activeSelf(); }

    testing::FrameStepper stepper;
};

TEST_F(NoticesTest, APowerRiseCountsUpLingersAndHides) {
    UIFightPowerUp* notice = PowerNotice();
    // The new power comes first and the old one second: the label starts at 1000 and climbs to
    // 1500.
    notice->OnPowerChange(1500, 1000);
    EXPECT_EQ(notice->powerLabel->text(), "1000");
    EXPECT_TRUE(Shown(notice->upMark.get()) && Shown(notice->upLabel.get()));
    EXPECT_FALSE(Shown(notice->downMark.get()) || Shown(notice->downLabel.get()));
    EXPECT_EQ(notice->upLabel->text(), "+500");

    // Frames of exact binary lengths, so the count lands on whole values.
    stepper.Run(0.5f, 0.125f);
    EXPECT_EQ(notice->powerLabel->text(), "1250");
    // The 500 points take one second, so 0.5 s gave 1250 and this quarter second adds 125. One
    // long frame in place of two short ones shows that the count follows elapsed time and not the
    // number of frames.
    stepper.Step(0.25f);
    EXPECT_EQ(notice->powerLabel->text(), "1375");
    // This brings the total to 1.125 s, one frame past the end of the count, and the label must
    // hold at 1500 without overshooting.
    stepper.Run(0.375f, 0.125f);
    EXPECT_EQ(notice->powerLabel->text(), "1500");
    EXPECT_TRUE(notice->isLingering);
    stepper.Run(0.75f, 0.125f);
    EXPECT_TRUE(Shown(notice)) << "still lingering";
    stepper.Run(0.25f, 0.125f);
    EXPECT_FALSE(Shown(notice));
    EXPECT_FALSE(notice->isLingering);
}

TEST_F(NoticesTest, APowerDropShowsTheDownMarkAndMissingWidgetsShowNothing) {
    UIFightPowerUp* notice = PowerNotice();
    notice->OnPowerChange(900, 1000);
    EXPECT_TRUE(Shown(notice->downMark.get()) && Shown(notice->downLabel.get()));
    EXPECT_FALSE(Shown(notice->upMark.get()) || Shown(notice->upLabel.get()));
    EXPECT_EQ(notice->downLabel->text(), "-100");
    notice->Hide();
    EXPECT_FALSE(notice->isCounting);
    EXPECT_FALSE(Shown(notice));

    // With no labels or marks to fill, the notice must not even start counting.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<UIFightPowerUp>();
    bare->OnPowerChange(10, 20);
    EXPECT_FALSE(bare->isCounting);
}

TEST_F(NoticesTest, TheWallShowsOneLinePerMoveTimeAndKeepsThree) {
    UITelevationWallPanel* wall = Wall();
    auto raise = [&](const std::string& text) {
        ClientEvent event;
        // Boxes the text as parameter 0, the one HandleEvent reads.
        event.SetEvent(1214, runtime::BoxArray{runtime::Box(text)}, 0.0f);
        wall->HandleEvent(event);
    };
    raise("");
    for (const char* text : {"one", "two", "three", "four", "five"}) raise(text);
    ASSERT_EQ(wall->pendingTexts.size(), 5u) << "the empty text is not queued";

    std::vector<std::string> entered;
    std::vector<float> at;
    UIFeedbackInfo* first = nullptr;
    UIFeedbackInfo* second = nullptr;
    // Bounded at 200 steps, or 10 s, so a wall that stops showing lines fails the test instead of
    // hanging it. A new line is recognised by its text at the front of the list, which works
    // because the five texts differ.
    for (int i = 0; i < 200 && entered.size() < 5; ++i) {
        stepper.Step(0.05f);
        if (wall->shownInfos.empty()) continue;
        const std::string newest = wall->shownInfos.front()->label->text();
        if (!entered.empty() && entered.back() == newest) continue;
        entered.push_back(newest);
        at.push_back(engine::Time::time());
        // The plain pointers identify the lines later on; pooled lines are reused, not destroyed.
        if (entered.size() == 1) first = wall->shownInfos.front().get();
        if (entered.size() == 2) second = wall->shownInfos.front().get();
        if (entered.size() == 4) {
            EXPECT_FALSE(first->gameObject()->activeSelf()) << "the first goes at once when the fourth enters";
            EXPECT_TRUE(second->finished) << "and the second starts fading";
            ASSERT_EQ(wall->shownInfos.size(), 3u);
        }
        EXPECT_LE(wall->shownInfos.size(), 3u);
    }
    EXPECT_EQ(entered, (std::vector<std::string>{"one", "two", "three", "four", "five"}));
    // The small tolerance absorbs rounding in the summed frame times.
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], wall->moveTime - 1e-4f) << i;
    // The fourth text freed the first line. The second is dropped only after the fifth text has
    // picked its line, so the first is the one to be reused.
    EXPECT_EQ(wall->shownInfos.front().get(), first) << "the freed line carries the fifth text";

    // Longer than the 0.2 s tween, so the lines have come to rest, yet short enough that the
    // fading third one is still listed.
    stepper.Run(0.3f, 0.05f);
    std::vector<float> heights;
    for (const auto& line : wall->shownInfos) heights.push_back(line->transform()->localPosition().y);
    EXPECT_EQ(heights, (std::vector<float>{42.0f, 84.0f, 126.0f}));

    wall->CloseAllInfos();
    EXPECT_TRUE(wall->shownInfos.empty());
    EXPECT_EQ(wall->AddInfo(""), nullptr);
}

TEST_F(NoticesTest, AScrollingLineWiderThanItsPanelCrossesItInTenSeconds) {
    int finished = 0;
    // The callback is set for the class, not for one line, and counts both endings below.
    UITelevationWallInfo::SetPanelRange([&] { ++finished; }, 200.0f, 0.0f);
    auto* root = engine::GameObject::Create("WallInfo");
    testing::EnsureChild(root, UITelevationWallInfo::LabelPath)->AddComponent<NewUIRichLabel>()->set_width(300);
    auto* line = root->AddComponent<UITelevationWallInfo>();
    line->SetData("news", -20.0f);
    EXPECT_EQ(line->transform()->localPosition(), engine::Vector3(100, 0, 0));
    // The rise from -20 to 0 takes half a second, so a quarter second reaches -10.
    stepper.Step(0.25f);
    EXPECT_FLOAT_EQ(line->transform()->localPosition().y, -10.0f) << "half way up its rise";
    // Five seconds in, the line has gone from 100 to 0, half of its way to -100. It still plays at
    // 9.75 s and ends with the frame that reaches 10 s.
    stepper.Run(4.75f, 0.25f);
    EXPECT_NEAR(line->transform()->localPosition().x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(line->transform()->localPosition().y, 0.0f);
    stepper.Run(4.75f, 0.25f);
    EXPECT_TRUE(line->IsPlaying());
    stepper.Run(0.25f, 0.25f);
    EXPECT_NEAR(line->transform()->localPosition().x, -100.0f, 1e-3f);
    EXPECT_FALSE(line->IsPlaying());
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(finished, 1);

    // A narrow line stays put and leaves upward when replaced.
    line->textLabel->set_width(150);
    line->SetData("short", 0.0f);
    EXPECT_EQ(line->transform()->localPosition(), engine::Vector3::zero());
    line->SetReplace();
    // A replaced line rises 15 units in this first quarter second and is finished after the
    // second.
    stepper.Step(0.25f);
    EXPECT_FLOAT_EQ(line->transform()->localPosition().y, 15.0f);
    stepper.Step(0.25f);
    EXPECT_FALSE(line->IsPlaying());
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace zt
