#pragma once

#include <string>

#include "platform/engine/Vector3.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UIPanel;
class UISprite;

// A text box standing on a world point, shown for the item tips and closed
// by the next click anywhere.
// Prefab paths: "Window" with "Window/Background" and "Window/Label".
class UIBoxTipsPanel : public UIPanelBase {
public:
    void OnStart() override;
    void OnShow() override;
    void OnClose() override;

    void ShowBoxTips(const std::string& text);
    // With flag false the box stands on the point, its height above it;
    // with flag true it goes to the world origin.
    void SetWindowPosition(bool flag, const engine::Vector3& point);
    // At the point, moved along x only as far as keeps the box inside the
    // panel's area; a box wider than the area keeps its left edge in.
    void FixedWindowPosition(const engine::Vector3& point);

    engine::Ref<engine::Transform> windowRoot;
    engine::Ref<UISprite> background;
    engine::Ref<UILabel> textLabel;
    engine::Ref<UIPanel> ownPanel;
};

}  // namespace zt
