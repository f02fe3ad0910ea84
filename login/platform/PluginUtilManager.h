#pragma once

#include <string>

#include "core/MonoBehaviourSingle.h"

namespace zt {

// The game side of the native portrait plug-in (cloud upload, taking or
// picking a head image, deleting it) and of the low-device test. The plug-in
// answers this component's object by method name.
class PluginUtilManager : public MonoBehaviourSingle<PluginUtilManager> {
public:
    void OnInit() override;

    static void Init();
    static void QCloudInit(const std::string& receiver);
    static void SDKQCloudInit(const std::string& receiver) { QCloudInit(receiver); }
    // useCamera true: the camera; false: the photo library.
    static void StartUploadHeadImage(bool useCamera, const std::string& fileId);
    static void SDKStartUploadHeadImage(bool useCamera, const std::string& fileId);
    static void DeleteHeadImage(const std::string& fileId);
    static void SDKDeleteHeadImage(const std::string& fileId) { DeleteHeadImage(fileId); }
    static bool IsLowDeviceByFlag(const std::string& flag);
    static bool SDKIsLowDeviceByFlag(const std::string&) { return false; }

    void onSelectPhotoFinish(const std::string& text);
    void onDeletePhotoFinish(const std::string& text);
};

}  // namespace zt
