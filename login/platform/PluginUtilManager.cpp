/*
 * Passes portrait requests to global native functions and takes their answers back as messages.
 * OnInit registers the two answer names, and each handler logs its text and hands it on to
 * PortraitManager.
 */
#include "login/platform/PluginUtilManager.h"

#include "core/ScreenLogMgr.h"
#include "features/social/PortraitManager.h"
#include "login/platform/PlatformConstants.h"
#include "platform/ios/NativeExports.h"

namespace zt {

void PluginUtilManager::OnInit() {
    // The handler is found by this exact text, so it must stay equal to the name the plug-in
    // sends.
    RegisterMessage("onSelectPhotoFinish", [this](const runtime::Box& text) { onSelectPhotoFinish(text.As<std::string>()); });
    RegisterMessage("onDeletePhotoFinish", [this](const runtime::Box& text) { onDeletePhotoFinish(text.As<std::string>()); });
}

// The receiver object exists before the plug-in is told its name.
void PluginUtilManager::Init() {
    GetInstance();
    QCloudInit(PlatformConstants::PluginReceiver);
}

// The leading :: picks the global native function. Without it the name would mean this method,
// which would call itself without end.
void PluginUtilManager::QCloudInit(const std::string& receiver) { ::QCloudInit(receiver.c_str()); }

void PluginUtilManager::StartUploadHeadImage(bool useCamera, const std::string& fileId) {
    ::StartUploadHeadImage(useCamera ? 1 : 0, fileId.c_str());
}

void PluginUtilManager::SDKStartUploadHeadImage(bool useCamera, const std::string& fileId) {
    // Logged before the native call, so the request is on record even if that call fails.
    ScreenLogMgr::AddLog("PluginUtilManager: upload head image, camera " + std::string(useCamera ? "true" : "false") +
                         ", file " + fileId);
    StartUploadHeadImage(useCamera, fileId);
}

void PluginUtilManager::DeleteHeadImage(const std::string& fileId) { ::DeleteHeadImage(fileId.c_str()); }

// Asks the native side, unlike SDKIsLowDeviceByFlag, which answers false without asking.
bool PluginUtilManager::IsLowDeviceByFlag(const std::string& flag) { return ::IsLowDeviceByFlag(flag.c_str()); }

void PluginUtilManager::onSelectPhotoFinish(const std::string& text) {
    ScreenLogMgr::AddLog("PluginUtilManager: photo selected: " + text);
    PortraitManager::GetInstance()->SelectPhotoFinish(text);
}

void PluginUtilManager::onDeletePhotoFinish(const std::string& text) {
    ScreenLogMgr::AddLog("PluginUtilManager: photo deleted: " + text);
    PortraitManager::GetInstance()->DeletePhotoFinish(text);
}

}  // namespace zt
