#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/services/GameState.h"
#include "platform/engine/GameObject.h"
#include "resources/update/FileList.h"
#include "resources/update/UpdateMessageType.h"

namespace zt {

class InstallData;
class UpdateRes;

// The start-up update, once per launch: installs the packaged content when
// the installed application differs, offers or forces an application
// upgrade, brings the resource files up to the announced version, then
// hands back to the shell (ZtGame::OnUpdateEnd).
class UpdateController : public engine::MonoBehaviour {
public:
    static constexpr int32_t ServerListTimedOut = -22514;
    static constexpr int32_t NoNetwork = -22513;
    static constexpr int32_t FilesFailed = -22512;
    static constexpr int32_t ServerListNotABundle = -22509;
    static constexpr int32_t ServerListUnreadable = -22508;
    static constexpr float ServerListTimeoutSeconds = 10.0f;
    // Free space beyond the download that EnoughSpace asks for.
    static constexpr uint64_t SpaceMargin = 209715200;

    static UpdateController* get_instance();

    std::unique_ptr<FileList> localFileList;
    std::unique_ptr<FileList> serverFileList;
    engine::Ref<InstallData> installData;
    engine::Ref<UpdateRes> updateRes;

    static std::string get_localFolder();
    static std::string get_localFileListPath();
    static bool EnoughSpace(uint64_t bytes);
    // One information line with the text, the frame number and the date and time.
    static void UpdateLog(std::string_view text);
    FileList* get_LocaFileList();
    void set_LocaFileList(std::unique_ptr<FileList> list) { localFileList = std::move(list); }
    bool LoadLocalFileList();
    static void QuitGame();
    // The one quit action every dialog offers.
    static const UpdateAction& QuitAction();

    void BeginUpdate();
    void UpdateResEnd(bool success, int32_t code);

private:
    void CheckLocalBundleFolder();
    void CheckInstall();
    void CheckUpdate();
    void CheckVersion();
    engine::IEnumerator CheckResComplete();
    void StartUpdate();
    engine::IEnumerator LoadFileListFromServer();
    void ShowUpdateFailed(int32_t code);
    void UpdateEnd();
    void UpdateApp();
    void OpenURL();
    InstallData* GetInstallData();
};

// Game state 1 of the update; nothing registers it, the shell calls BeginUpdate.
class UpdateState final : public GameState {
public:
    UpdateState() { StateID = 1; }
    void EnterState(GameState* previous) override;
    void LeaveState(GameState*) override {}
    void OnUpdate() override {}
};

struct VersionEvent {
    static constexpr const char* VersionChecked = "VersionChecked";
    static constexpr const char* VersionUpdated = "VersionUpdated";
};

}  // namespace zt
