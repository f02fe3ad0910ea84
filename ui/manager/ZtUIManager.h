#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/ConfUIInfo.h"
#include "core/SingleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Box.h"

namespace zt {

class ClientEvent;
class UIPanelBase;

// Panels by name: loaded from their prefabs on first use, placed under the
// panel or main parent at their layer's depth, shown and hidden; panels of
// exclusive layers close each other, and hidden panels are released later.
class ZtUIManager : public SingleBase<ZtUIManager> {
public:
    struct PanelInfo {
        std::string name;
        std::string fromPanel;
        runtime::BoxArray args;
        bool isShow = false;
        std::shared_ptr<const ConfUIPanelInfo> config;
        engine::Ref<engine::GameObject> panelObj;
        float destroyTime = 0.0f;
    };
    // One saved `openWindows` list and the window whose opening saved it.
    struct SavedWindows {
        std::string owner;
        std::vector<std::string> windows;
    };

    static constexpr int updateInterval = 10;
    static constexpr float closeDelay = 10.0f;
    static constexpr int MainLayer = 0;
    static constexpr int IndependentLayer = 99;
    static constexpr int FullScreenLayer = 1;
    // Hidden panels kept before the oldest is released at once.
    static constexpr size_t MaxClosedPanels = 5;
    static constexpr const char* UIRootName = "UIRoot";
    static constexpr const char* PanelParentName = "PanelParent";
    static constexpr const char* MainParentName = "MainParent";
    // The interface layer's name, also the prefix of panel script class names.
    static constexpr const char* UILayerName = "UI";
    static constexpr const char* PreloadPanelName = "UIConfirmDialogPanel";
    // Client event whose parameter 0 is a list of texts describing a panel to open.
    static constexpr int OpenUIEventId = 40;
    // Outside text naming a panel is bounded.
    static constexpr size_t MaxPanelNameBytes = 64;
    static constexpr size_t MaxOpenTextBytes = 4096;

    void Init() override;
    void DoUpdate(float deltaTime) override;
    void OnReConnect() override { Clear(); }
    void Clear() override;

    void ShowPanel(const std::string& name, bool show, const std::string& fromPanel = {},
                   const runtime::BoxArray& args = {});
    bool IsPanelVisible(const std::string& name) const;
    bool IsInitOver(const std::string& name) const;
    engine::GameObject* GetUIObjForPath(std::string_view path) const;
    void OpenPanel(const std::vector<std::string>& entries);
    void OnOpenUIEvent(const ClientEvent& event);
    static int get_UILayer();
    static void showMain(bool visible);

    void AddRollbackParams(const std::string& name, const runtime::BoxArray& data) { rollbackArgs[name] = data; }
    void CloseWindowToRollback(const std::string& name);
    void ShowRollbackPanels(const std::string& name);
    void BackToHud();
    // The session's end: every window it left open closes, on every layer,
    // one still loading comes hidden, and nothing opens in its place (no
    // saved list or rollback is restored, and both are dropped). Kept: the
    // main layer's panels, which the next play state shows again and the way
    // back hides with their parent, the resident panels, and `kept`. While
    // it runs, a request to show any other panel (a window's close asking
    // for the one it came from) is refused and logged.
    void CloseSessionWindows(const std::vector<std::string>& kept);
    bool DestroyPanel(const std::string& name, bool checkTime);
    void ClearRes();

    void RegisterEvents();
    void PreLoad();

    const PanelInfo* GetPanelInfo(const std::string& name) const;
    UIPanelBase* GetPanel(const std::string& name) const;
    // True while the last request for the name was a show.
    bool IsPanelShown(const std::string& name) const;
    // Every panel IsPanelShown answers true for, by name.
    std::vector<std::string> ShownPanels() const;
    static engine::Transform* panelParent() { return panelParent_.get(); }
    static engine::Transform* mainParent() { return mainParent_.get(); }

    std::deque<PanelInfo> panelInfos;  // insertion order; records never move
    std::vector<std::string> openWindows;
    std::vector<std::string> closedPanels;
    std::vector<std::string> residentPanels;
    std::vector<SavedWindows> windowStack;
    std::unordered_map<std::string, std::vector<std::string>> rollbackPanels;
    std::unordered_map<std::string, runtime::BoxArray> rollbackArgs;

private:
    PanelInfo* Find(const std::string& name);
    const PanelInfo* Find(const std::string& name) const;
    void openPanelInternal(const std::string& name);
    void closeInternal(const std::string& name);
    void OnPanelLoaded(const std::string& name, engine::GameObject* object);
    void OnPanelShow(const std::string& name);
    std::vector<std::string> closeOther(const ConfUIPanelInfo& config);
    void AddPanelToRollback(const PanelInfo& record, const std::vector<std::string>& closed);
    void openOther(PanelInfo& record);
    static UIPanelBase* AddPanelScript(engine::GameObject* object);
    void RequestLoad(const std::string& name);

    std::unordered_map<std::string, size_t> index_;
    std::unordered_map<std::string, bool> lastRequest_;
    // The panels CloseSessionWindows keeps, while it runs.
    const std::vector<std::string>* sessionKept_ = nullptr;
    inline static engine::Ref<engine::Transform> panelParent_;
    inline static engine::Ref<engine::Transform> mainParent_;
};

}  // namespace zt
