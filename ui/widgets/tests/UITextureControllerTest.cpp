/*
 * Checks that the texture controller holds one use of the texture it shows and gives it back when
 * the picture changes, is cleared or is destroyed. SetUp writes a small bundle set with two
 * pictures, starts the resource explorer and waits for its callback before it creates the
 * controller. Tests request a picture with SetTextureRes, step frames until Shown sees it on the
 * widget, and read the use count from the resource manager's cache through Uses.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/UITexture.h"
#include "resources/loading/ResourceExplorer.h"
#include "resources/runtime/UIResourceManager.h"
#include "testing/BundleSetBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/UITextureController.h"

namespace zt {
namespace {

class UITextureControllerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::Texture2D picture(4, 4);
        for (const char* name : {"Hall", "Gate"})
            set.Bundle(2, UIResourceManager::TextureKey("bg", name))
                .AddTexture(std::string("assets/bg/") + name + ".png", picture);
        set.Write();
        int started = 0;
        ResourceExplorer::GetInstance()->Init([&started] { ++started; });
        ASSERT_TRUE(stepper.StepUntil([&] { return started > 0; }, 50));
        resources = UIResourceManager::GetInstance();
        controller = engine::GameObject::Create("Picture")->AddComponent<UITextureController>();
        widget = controller->GetComponent<UITexture>();
    }
    // A missing cache entry counts as 0, so a 0 alone does not tell a dropped record from an idle
    // one.
    int Uses(const std::string& name) {
        const auto* entry = resources->textureCache().Find(UIResourceManager::TextureKey("bg", name));
        return entry ? entry->refCount : 0;
    }
    bool Shown() { return stepper.StepUntil([&] { return widget->mainTexture() != nullptr; }, 50); }

    testing::BundleSetBuilder set;
    testing::FrameStepper stepper;
    UIResourceManager* resources = nullptr;
    UITextureController* controller = nullptr;
    UITexture* widget = nullptr;
};

TEST_F(UITextureControllerTest, LoadsOnceAndGivesTheTextureBackBeforeTheNext) {
    ASSERT_NE(widget, nullptr) << "the widget is added at wake-up";
    controller->SetTextureRes("bg", "Hall");
    // Asked again before a frame has run in between.
    controller->SetTextureRes("bg", "Hall");
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Uses("Hall"), 1) << "the same folder and name load once";
    EXPECT_EQ(controller->texturePath + "/" + controller->textureName, "bg/Hall");

    controller->SetTextureRes("bg", "Gate");
    // No frame has run since the request, so the old use is given back within the call.
    EXPECT_EQ(Uses("Hall"), 0);
    EXPECT_FALSE(resources->HasTextureRecord(UIResourceManager::TextureKey("bg", "Hall")));
    EXPECT_EQ(widget->mainTexture(), nullptr) << "the old texture is not left showing";
    // The widget was just seen empty, so the texture awaited here can only be the new one.
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Uses("Gate"), 1);

    // An empty name clears the widget and returns what it showed.
    controller->SetTextureRes("bg", "");
    EXPECT_EQ(widget->mainTexture(), nullptr);
    EXPECT_EQ(Uses("Gate"), 0);
    EXPECT_EQ(controller->textureName, "");
    EXPECT_EQ(controller->texturePath, "");
}

TEST_F(UITextureControllerTest, DestroyingTheObjectReturnsItsTextureAndALateAnswerIsDropped) {
    controller->SetTextureRes("bg", "Hall");
    ASSERT_TRUE(Shown());
    // Destroy is given a frame to take effect, unlike DestroyImmediate below.
    engine::Object::Destroy(controller->gameObject());
    stepper.Step();
    EXPECT_EQ(Uses("Hall"), 0);

    // A load still under way when the controller goes answers nobody.
    auto* other = engine::GameObject::Create("Other")->AddComponent<UITextureController>();
    other->SetTextureRes("bg", "Gate");
    engine::Object::DestroyImmediate(other->gameObject());
    stepper.StepFrames(5);
    EXPECT_EQ(Uses("Gate"), 0);
}

}  // namespace
}  // namespace zt
