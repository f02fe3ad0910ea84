/*
 * Tracks which open panels want the shared mask and places the mask beneath the last one.
 * SetMaskWindow checks the manager and configuration, updates the list, then moves or hides the
 * mask.
 */
#include "ui/framework/UIMainMaskManager.h"

#include <algorithm>

#include "ui/framework/GameUIManager.h"
#include "ui/framework/UIConfigManager.h"

namespace zt {

void UIMainMaskManager::SetMaskWindow(const std::string& name, bool open) {
    GameUIManager* manager = GameUIManager::get_instance();
    // Visibility is checked only for opening: a closing panel must still get through to leave the
    // list.
    if (!manager || (open && !manager->IsPanelVisible(name))) {
        set_isOverUI(false);
        return;
    }
    const ConfUIPanelInfo* config = UIConfigManager::GetInstance()->GetPanelInfo(name);
    if (!config || !config->is_mask()) {
        set_isOverUI(false);
        return;
    }
    auto at = std::find(maskWindows.begin(), maskWindows.end(), name);
    if (open && at == maskWindows.end()) maskWindows.push_back(name);
    if (!open && at != maskWindows.end()) maskWindows.erase(at);
    if (maskWindows.empty()) {
        manager->HidePanelActive(MaskPanelName);
    } else {
        const std::string& top = maskWindows.back();
        if (top.empty()) {
            set_isOverUI(false);
            return;
        }
        // With the top panel at depth 40, the mask goes to 39.
        manager->SetPanelDepth(MaskPanelName, manager->GetPanelDepth(top) - 1);
    }
    set_isOverUI(manager->IsPanelVisible(MaskPanelName));
}

void UIMainMaskManager::PreLoadMaskPanel() {
    if (GameUIManager* manager = GameUIManager::get_instance()) manager->PreLoadPanel(MaskPanelName);
}

}  // namespace zt
