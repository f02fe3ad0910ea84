#include <gtest/gtest.h>

#include <filesystem>

#include "features/cutscene/ScreenshotCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

class ScreenshotCaptureTest : public testing::DataRootTest {
protected:
    static int Files(const std::filesystem::path& folder) {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.path().extension() == ".png";
        return count;
    }
    testing::FrameStepper frames;
};

TEST_F(ScreenshotCaptureTest, TwoSecondsAtTwentyFourFramesWriteFortyEightFramesUnderTheCaptureFolder) {
    auto* capture = engine::GameObject::Create("Capture")->AddComponent<ScreenshotCapture>();
    frames.Step(0.0f);  // Start
    const std::filesystem::path folder = capture->outputFolder();
    ASSERT_EQ(folder, engine::Application::dataRoot() / "capture" / "frames");
    const int before = Files(folder);
    frames.StepFrames(48, 1.0f / capture->frameRate);
    EXPECT_EQ(Files(folder) - before, 48);
}

TEST_F(ScreenshotCaptureTest, AFolderOutsideTheCaptureFolderIsRefused) {
    for (const char* name : {"../escape", "/tmp/abs", "..", "a/b"}) {
        SCOPED_TRACE(name);
        auto* capture = engine::GameObject::Create("Capture")->AddComponent<ScreenshotCapture>();
        capture->folder = name;
        frames.Step(0.0f);
        EXPECT_EQ(capture->outputFolder(), engine::Application::dataRoot() / "capture");
        engine::Object::DestroyImmediate(capture->gameObject());
    }
}

}  // namespace
}  // namespace zt
