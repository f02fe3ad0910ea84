/*
 * Writes one PNG per Update into a folder chosen once by Start. Update does nothing while that
 * path is empty, so Start has to run first.
 */
#include "features/cutscene/ScreenshotCapture.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"

namespace zt {

ZT_SCRIPT(ScreenshotCapture, engine::MonoBehaviour) {
    t.Field("folder", &ScreenshotCapture::folder);
    t.Field("frameRate", &ScreenshotCapture::frameRate);
}

namespace {

// One plain name: no separators, no "." or "..".
bool PlainName(const std::string& name) {
    // "frames" passes; an empty name, ".." and "a/b" do not.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

std::string ScreenshotCapture::FileName(int frame) {
    char name[32];
    // Frame 42 becomes frame_000042.png. The zero padding makes sorting by name follow frame order
    // up to 999999.
    std::snprintf(name, sizeof name, "frame_%06d.png", frame);
    return name;
}

void ScreenshotCapture::Start() {
    engine::Time::SetCaptureFramerate(frameRate);
    // Begins as the capture root, so a refused folder name still leaves a usable path.
    output_ = engine::Application::dataRoot() / CaptureRoot;
    if (PlainName(folder)) {
        output_ /= folder;
    } else {
        engine::Debug::LogWarning(std::string("ScreenshotCapture: the folder \"") + folder + "\" is no plain name; capturing into " +
                                  output_.string());
    }
    std::error_code error;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is no error.
    std::filesystem::create_directories(output_, error);
    if (error) engine::Debug::LogWarning(std::string("ScreenshotCapture: cannot create ") + output_.string() + ": " + error.message());
}

void ScreenshotCapture::Update() {
    if (output_.empty()) return;
    // Headless there are no pixels to read back: each frame is a small black picture.
    engine::Texture2D screen(4, 4);
    const std::vector<std::uint8_t> png = screen.EncodeToPNG();
    std::ofstream out(output_ / FileName(engine::Time::frameCount()), std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace zt
