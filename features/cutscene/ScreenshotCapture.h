#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/Component.h"

namespace zt {

// Records the screen frame by frame at a fixed game-time rate: Start sets the
// engine's capture frame rate to frameRate, then one PNG per rendered frame,
// named by the frame number, goes to a folder under the data root's capture
// folder. A folder name that would leave it (a path, "..") is refused for the
// capture folder.
class ScreenshotCapture : public engine::MonoBehaviour {
public:
    static constexpr const char* CaptureRoot = "capture";

    void Start() override;
    void Update() override;
    // Where the frames go; empty before Start.
    const std::filesystem::path& outputFolder() const { return output_; }
    static std::string FileName(int frame);

    std::string folder = "frames";
    int frameRate = 24;

private:
    std::filesystem::path output_;
};


}  // namespace zt
