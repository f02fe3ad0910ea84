#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zt {

// The file and device tool of the resource installer and the HUD. On the
// phone its device operations answer fixed values; its file operations work.
class PluginTool {
public:
    static PluginTool* instance();

    int VersionCode = 0;

    // Appends every file under the application's data path and `folder` to
    // the tool's list (files of a folder before its sub-folders') and returns
    // the list's count. The list is not emptied between calls.
    int GetAssetFilesNumber(const std::string& folder);
    // The list's entry at `index`; empty outside the list.
    std::string GetAssetFileName(int index) const;
    static void GetAllFilesByRecursion(std::unique_ptr<std::vector<std::string>>& list, const std::string& folder);
    static void GetAllFilesByRecursion2(std::vector<std::string>& list, const std::string& folder);
    // Copies, creating the target's folder and replacing an existing target;
    // false and a warning when the copy fails.
    static bool CopyFile(const std::string& source, const std::string& target);
    static bool CopyAFile(const std::string& source, const std::string& target) { return CopyFile(source, target); }
    static bool AssetFileExist(const std::string& path);

    bool Init() { return true; }
    bool InitPlugin() { return true; }
    bool HasViberator() { return false; }
    bool HasDataFile() { return false; }
    // The network signal in bars; this platform reports none (-1).
    int netState = -1;
    int GetNetState() { return netState; }
    std::string GetResPath() { return {}; }
    std::string GetBundleId() { return {}; }
    std::string GetBundleVersion() { return {}; }
    std::string GetSDCardPath() { return {}; }
    std::string GetSysPath() { return {}; }
    std::string GetMobileCPUInfo() { return {}; }
    std::string GetFromClipboard() { return {}; }
    std::string GetAvailMemory() { return {}; }
    std::string GetTotalMemory() { return {}; }
    std::string GetAllMemoryInfo() { return {}; }
    long GetSDFreeSize() { return sdFreeBytes; }
    long GetFreeSize() { return 0; }
    long GetInstallAssetsSDCardSize() { return installAssetsFreeBytes; }
    // The free space the device reports for installed content; the phone
    // reports none (0). Tests set a figure.
    long installAssetsFreeBytes = 0;
    // The free storage card space; the phone reports none (0). Tests set a figure.
    long sdFreeBytes = 0;
    int GetBrightness() { return 0; }
    bool CopyToClipboard(const std::string& text) { return text.empty(); }
    void HitHard() {}
    void Install() {}
    void Install(const std::string&) {}
    void OpenUrl(const std::string&) {}
    void CopyAssets() {}
    void AndroidMess(const std::string&) {}
    void AndroidMessDoubleButton(const std::string&) {}
    void AndroidShowProgressDialog(const std::string&) {}
    void AndroidCancleProgressDialog() {}
    void EnableLockScreen(bool) {}
    void SetBrightness(int) {}

    const std::vector<std::string>& files() const { return *files_; }

private:
    std::unique_ptr<std::vector<std::string>> files_ = std::make_unique<std::vector<std::string>>();
};

}  // namespace zt
