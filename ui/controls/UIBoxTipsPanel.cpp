/*
 * Places a text box at a world point. On showing, the shared BoxTips object supplies the text and
 * the point, and its hide handler is added to the global click event; closing takes the same
 * handler off again, so the two hooks must stay paired. The window is moved first and measured
 * afterwards, since the background's world corners follow it.
 */
#include "ui/controls/UIBoxTipsPanel.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "ui/controls/BoxTips.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

ZT_SCRIPT(UIBoxTipsPanel, UIPanelBase) {}

void UIBoxTipsPanel::OnStart() {
    engine::GameObject* go = gameObject();
    if (engine::GameObject* window = ObjectCommon::GetChild(go, "Window")) windowRoot = window->transform();
    background = ObjectCommon::AddChildComponent<UISprite>(go, "Window/Background");
    textLabel = ObjectCommon::AddChildComponent<UILabel>(go, "Window/Label");
    ownPanel = go->GetComponent<UIPanel>();
}

void UIBoxTipsPanel::OnShow() {
    IBoxTips& tips = BoxTips();
    UICamera::onClick += tips.hideHandler();
    ShowBoxTips(tips.text());
    SetWindowPosition(false, tips.position());
}

void UIBoxTipsPanel::OnClose() { UICamera::onClick -= BoxTips().hideHandler(); }

void UIBoxTipsPanel::ShowBoxTips(const std::string& text) {
    // An empty text leaves the label with what it showed before.
    if (!textLabel || text.empty()) return;
    textLabel->set_text(text);
}

void UIBoxTipsPanel::SetWindowPosition(bool flag, const engine::Vector3& point) {
    if (!windowRoot) return;
    windowRoot->SetPosition(point);
    if (flag) {
        windowRoot->SetPosition(engine::Vector3::zero());
        return;
    }
    if (!background) return;
    const auto corners = background->worldCorners();
    windowRoot->SetPosition(point + (corners[1] - corners[0]));
}

void UIBoxTipsPanel::FixedWindowPosition(const engine::Vector3& point) {
    if (!windowRoot) return;
    windowRoot->SetPosition(point);
    if (!background || !ownPanel) return;
    const auto box = background->worldCorners();
    const auto area = ownPanel->worldCorners();
    float shift = 0.0f;
    if (box[2].x > area[2].x) shift = area[2].x - box[2].x;
    // Tested with the first shift applied, and it replaces that shift, so the left edge wins. With
    // an area from -5 to 5, a box from 3 to 7 gets -2. A box from -6 to 7 gets -2 first, which
    // would put its left edge at -8, so the shift becomes 1.
    if (box[0].x + shift < area[0].x) shift = area[0].x - box[0].x;
    windowRoot->SetPosition(point + engine::Vector3(shift, 0.0f, 0.0f));
}

}  // namespace zt
