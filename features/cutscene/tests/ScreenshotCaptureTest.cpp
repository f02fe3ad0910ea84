/*
 * Steps a capture component through frames under a test data root and checks how many PNG files a
 * stretch of game time leaves on disk, then which folder it settles on when given a bad name. Both
 * tests need one step before they read outputFolder, since Start runs in that step.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "features/cutscene/ScreenshotCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

class ScreenshotCaptureTest : public testing::DataRootTest {
protected:
    // Looks at the folder's own entries, not at subfolders. The iterator throws if the folder does
    // not exist, so capture must have started first.
    static int Files(const std::filesystem::path& folder) {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) count += entry.path().extension() == ".png";
        return count;
    }
    testing::FrameStepper frames;
};

TEST_F(ScreenshotCaptureTest, TwoSecondsOfGameTimeAtTwentyFourFramesWriteFortyEightFramesUnderTheCaptureFolder) {
    auto* capture = engine::GameObject::Create("Capture")->AddComponent<ScreenshotCapture>();
    frames.Step(0.0f);  // Start
    EXPECT_EQ(engine::Time::captureFramerate(), 24);
    const std::filesystem::path folder = capture->outputFolder();
    ASSERT_EQ(folder, engine::Application::dataRoot() / "capture" / "frames");
    // Taken before the loop, so a file written during the Start frame stays out of the 48.
    const int before = Files(folder);
    const double start = engine::Time::timeAsDouble();
    // Real frames come fast and slow; game time still moves 1/24 s a frame.
    int stepped = 0;
    // The 1e-6 margin absorbs rounding in the summed 1/24 s steps, and the cap of 100 ends the
    // loop if game time stands still.
    const float realFrames[] = {0.005f, 0.1f, 0.25f};
    while (engine::Time::timeAsDouble() - start < 2.0 - 1e-6 && stepped < 100) frames.Step(realFrames[stepped++ % 3]);
    EXPECT_EQ(stepped, 48);
    EXPECT_EQ(Files(folder) - before, 48);
    EXPECT_TRUE(std::filesystem::exists(folder / ScreenshotCapture::FileName(engine::Time::frameCount())));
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
