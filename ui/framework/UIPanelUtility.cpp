/*
 * Forwards both shortcuts to ZtUIManager::ShowPanel under one fixed panel name.
 */
#include "ui/framework/UIPanelUtility.h"

#include "ui/ZtUIManager.h"

namespace zt {

void UIPanelUtility::HandleHudPanel(bool show) { ZtUIManager::GetInstance()->ShowPanel(HudPanelName, show); }

void UIPanelUtility::HandleHudPanelWithoutEffect(bool show) { HandleHudPanel(show); }

}  // namespace zt
