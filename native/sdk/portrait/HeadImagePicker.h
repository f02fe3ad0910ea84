#pragma once

#include <optional>
#include <string>

namespace zt {

// The photo module's stand-in: instead of the camera or the album it
// "picks" the image bytes it was given, stores them under the file id on
// the portrait store (`portrait.store.url` of native_settings.cfg, ids
// following it) and answers the plug-in receiver named by `QCloudInit`:
// "onSelectPhotoFinish" with the photo's address (empty when nothing was
// picked or the store refused), "onDeletePhotoFinish" with "success" or
// "fail". Requests run off the main thread; answers arrive on it.
class HeadImagePicker {
public:
    static constexpr const char* kStoreSetting = "portrait.store.url";

    // Test and demo side: the image the next pick hands over; none: the
    // player cancels the pick.
    static void SetPickedImage(std::optional<std::string> bytes);

    static void QCloudInit(const std::string& receiver);
    static void StartUploadHeadImage(int useCamera, const std::string& fileId);
    static void DeleteHeadImage(const std::string& fileId);
};

}  // namespace zt
