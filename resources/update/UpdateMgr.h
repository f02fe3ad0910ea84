#pragma once

#include <string>
#include <vector>

#include "core/CommonDelegate.h"
#include "platform/engine/GameObject.h"

namespace zt {

// Rebuilds the writable script folder from the packaged copy at every
// launch, file by file as the packaged script list names them ("path|md5"
// per line), then calls back. A bad line or a failed copy is logged and
// skipped: the callback always comes.
class UpdateMgr : public engine::MonoBehaviour {
public:
    static constexpr const char* ScriptListName = "files.txt";
    static constexpr float CallbackDelaySeconds = 0.1f;
    static constexpr const char* UpdateTimeFormat = "yyyyMMddHHmmss";

    DelegateVoidVoid onInitDone;
    std::vector<std::string> downloadedFiles;

    void init(DelegateVoidVoid callback);
    void CheckExtractResource();
    void onOneDownloaded(const std::string& path) { downloadedFiles.push_back(path); }
    bool IsDownOK(const std::string& path) const;
    void OnUpdateFailed() {}
    // Whether `folder` may be deleted with its contents: the script folder
    // below the persistent (or, in the editor, the development) folder.
    static bool IsDeletableScriptFolder(const std::string& folder);

    engine::IEnumerator OnExtractResource();
    engine::IEnumerator OnUpdateResource();
};

}  // namespace zt
