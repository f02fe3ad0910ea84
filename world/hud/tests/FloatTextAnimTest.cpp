/*
 * Checks how a floating text fades: a clip animates the controller's alpha, and the controller
 * passes it on to the labels below. Clips are written as asset files under a temporary data root
 * and loaded through HeadInfoMgr, the way SetAnimClip finds them by name. Time moves only through
 * the frame stepper, so each expected alpha can be worked out from the steps taken.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Animation.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/bundle/asset_bundle.pb.h"
#include "platform/engine/bundle/engine_assets.pb.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/HeadInfoMgr.h"
#include "world/hud/FloatTextAnimController.h"
#include "world/hud/HudHeadScripts.h"

// A floating text's animation: the clip's curve drives the controller's
// alpha, which scales every widget under the text by its own alpha.
namespace zt {
namespace {

// The clip "name" of `seconds` in the resources HeadInfoMgr reads, with an
// alpha falling from 1 to 0 over it.
engine::AnimationClipPtr FadeClip(const std::string& name, float seconds) {
    // The file carries just a name and a length. The curve is added to the clip object that
    // HeadInfoMgr hands back, so the test relies on SetAnimClip getting that same object later.
    engine::pb::Asset asset;
    asset.set_kind("AnimationClip");
    asset.set_name(name);
    engine::pb::AnimationClipData data;
    data.set_length(seconds);
    asset.set_data(data.SerializeAsString());
    const std::filesystem::path file = std::filesystem::path(engine::Application::dataPath()) / "Resources" /
                                       (std::string(HeadInfoMgr::FloatTextAnimFolder) + name + ".asset");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << asset.SerializeAsString();
    engine::AnimationClipPtr clip = Singleton<HeadInfoMgr>::GetInstance()->GetFloatTextAnimClip(name);
    // Linear takes start time, start value, end time and end value: for 2 seconds the alpha is 0.5
    // at time 1.
    if (clip) clip->SetFloatCurve("alpha", std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 1, seconds, 0)));
    return clip;
}

class FloatTextAnimTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Install(engine::ScriptOrigin::Game, &RegisterHudHeadScripts);
        text = engine::GameObject::Create("text");
        label = engine::GameObject::Create("label")->AddComponent<UILabel>();
        label->transform()->SetParent(text->transform(), false);
        // An alpha other than 1 shows that the controller multiplies the label's own value instead
        // of overwriting it.
        label->set_alpha(0.5f);
        controller = text->AddComponent<FloatTextAnimController>();
        // A frame of no length starts the scripts, with the label already in place, without using
        // up clip time.
        frames.Step(0.0f);
    }

    testing::FrameStepper frames;
    engine::GameObject* text = nullptr;
    UILabel* label = nullptr;
    FloatTextAnimController* controller = nullptr;
};

TEST_F(FloatTextAnimTest, TheClipsAlphaScalesTheWidgetsByTheirOwnAlphaUntilItEnds) {
    ASSERT_NE(FadeClip("rise", 1.0f), nullptr);
    engine::Animation* animation = controller->SetAnimClip("rise");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(controller->clipName, "rise");
    EXPECT_EQ(controller->SetAnimClip("rise"), animation) << "the installed clip again changes nothing";
    EXPECT_EQ(animation->GetClipCount(), 1);

    controller->Play();
    EXPECT_FLOAT_EQ(controller->alpha, 1.0f);
    EXPECT_FALSE(controller->IsAnimEnd());
    // After the first step the field holds 0.75. The second step's update gives the label 0.75 *
    // 0.5 = 0.375, and then the clip lowers the field to 0.5.
    frames.Step(0.25f);
    frames.Step(0.25f);
    EXPECT_NEAR(controller->alpha, 0.5f, 1e-3f) << "the clip writes the field after the scripts' update";
    EXPECT_NEAR(label->alpha(), 0.375f, 1e-3f) << "a frame later the widgets follow: 0.75 of the label's own 0.5";
    // No time passes, so the field stays at 0.5 and the label catches up: 0.5 * 0.5 = 0.25.
    frames.Step(0.0f);
    EXPECT_NEAR(label->alpha(), 0.25f, 1e-3f);
    // Another full second brings the total to 1.5, well past the clip's single second.
    frames.StepFrames(4, 0.25f);
    EXPECT_TRUE(controller->IsAnimEnd());
    EXPECT_NEAR(label->alpha(), 0.0f, 0.01f);
}

TEST_F(FloatTextAnimTest, AnotherClipReplacesTheFirstWithItsSuffixTakenOffAndNoneLeavesNothing) {
    ASSERT_NE(FadeClip("rise", 1.0f), nullptr);
    ASSERT_NE(FadeClip("drop_float", 2.0f), nullptr);
    engine::Animation* animation = controller->SetAnimClip("rise");
    // The same Animation component is reused, and its count of 1 below shows that "rise" was taken
    // out.
    EXPECT_EQ(controller->SetAnimClip("drop_float"), animation);
    EXPECT_EQ(controller->clipName, "drop");
    EXPECT_EQ(animation->GetClipCount(), 1);
    // A failed lookup returns null but leaves the installed clip's name as it was.
    EXPECT_EQ(controller->SetAnimClip("missing"), nullptr);
    EXPECT_EQ(controller->clipName, "drop");

    // PlayEx installs the clip named in animName itself, so no SetAnimClip call is needed first.
    controller->animName = "rise";
    controller->PlayEx();
    EXPECT_EQ(controller->clipName, "rise");
    EXPECT_FALSE(controller->IsAnimEnd());
    controller->Stop();
    EXPECT_TRUE(controller->IsAnimEnd());
    FloatTextAnimController* bare = engine::GameObject::Create("bare")->AddComponent<FloatTextAnimController>();
    EXPECT_TRUE(bare->IsAnimEnd()) << "no animation: ended";
}

}  // namespace
}  // namespace zt
