#pragma once

#include <string>
#include <vector>

#include "core/CommonDelegate.h"
#include "platform/engine/GameObject.h"

namespace zt {

class SingleManager;

// Walks the start-up steps over frames so that the loading screen keeps
// moving: resources, configuration, managers, handlers, the first panel.
class GameInitController : public engine::MonoBehaviour {
public:
    using Action = runtime::Delegate<void()>;

    void Init(Action onDone);
    void Update() override;

    // Loading-bar value from the step progresses and their weights.
    float progress() const;

    bool isRunning = false;
    bool resourcesReady = false;
    // Warm-up switches; both off by default.
    bool initSheetConfig = false;
    bool compileSheetProto = false;
    float progress_xml = 0.0f;
    float progress_sheet = 0.0f;
    float progress_sheet_proto = 0.0f;
    float progress_mgr = 0.0f;
    float shader_progress() const;

    // Names of the three warmed sheets and of the sheet-type list object.
    static constexpr const char* WarmSheetA = "ConfItemBase";
    static constexpr const char* WarmSheetB = "ConfSkill";
    static constexpr const char* WarmSheetKeyed = "ConfStaticString";
    static constexpr const char* AllSheetProtoName = "ConfAllSheetProto";
    static constexpr const char* FirstPanel = "CHudMainPanel";
    static constexpr const char* FirstCameraState = "Normal";

    void InitResources();
    void OnInitResourcesEnd();
    void ConfigMgrInit();
    void InitManager();
    void InitManager2();
    std::vector<std::string> GetAllSheetProto();
    // Warms one record type up with the schema runtime.
    void Comp(const std::string& typeName);

    // Managers whose Init threw: they are left out of the frame loop.
    const std::vector<SingleManager*>& failedManagers() const { return failedManagers_; }

private:
    engine::IEnumerator InitAsync(Action onDone);
    engine::IEnumerator InitXmlConfigAsync();
    engine::IEnumerator InitSheetConfigAsync();
    engine::IEnumerator CompileSheetProto();
    engine::IEnumerator InitSingleManagerAsync();

    Action onDone_;
    std::vector<SingleManager*> failedManagers_;
};

}  // namespace zt
