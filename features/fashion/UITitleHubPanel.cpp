/*
 * Shows the name of a title node for a short time and then hides the panel's object. The node id
 * is resolved to its title's config row, which gives the quality colour and the list of nodes to
 * search for the name. A single timer handle is shared by successive notices, so a new one
 * restarts the countdown.
 */
#include "features/fashion/UITitleHubPanel.h"

#include <string>

#include "config/ConfJianHunConfig.h"
#include "config/ConfTitle.h"
#include "config/XmlSheetConfigManager.h"
#include "features/fashion/TitleInfo.h"
#include "features/fashion/TitleManager.h"
#include "features/items/PackPredefine.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UITitleHubPanel, UIPanelBase) {}

void UITitleHubPanel::Awake() {
    UIPanelBase::Awake();
    label = ObjectCommon::GetChildComponent<UILabel>(gameObject(), LabelPath);
    if (!label) engine::Debug::LogError("UITitleHubPanel: no label");
}

void UITitleHubPanel::ShowTitleHub(int nodeId) {
    shownNodeId = nodeId;
    // Cancelled and restarted before the lookup, so the earlier countdown can't cut this notice
    // short, and the panel still hides when no config row is found.
    hideTimer.Cancel();
    vp_Timer::In(ShowSeconds, vp_Timer::Callback([this] { OnTitleHubCallBack(); }), &hideTimer);
    const ConfTitle* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTitle>(
        Singleton<TitleManager>::GetInstance()->GetConfTitleId(nodeId), TitleInfo::SheetName, true);
    if (!row) return;
    // The colour code must come before the name, as it colours the text that follows it.
    std::string text = PackPredefine::GetClassColorCode(row->quality_value());
    if (const ConfChildTitleItem* item = row->title_item())
        for (const ConfChildTitleNode& node : item->title_node())
            if (node.title_node_id() == nodeId) {
                text += node.name();
                break;
            }
    if (!text.empty() && label) label->set_text(text);
}

void UITitleHubPanel::OnTitleHubCallBack() { gameObject()->SetActive(false); }

}  // namespace zt
