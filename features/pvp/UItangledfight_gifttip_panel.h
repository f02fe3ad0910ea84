#pragma once

#include <cstdint>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UISprite;

// The gift tip: icon, name and description of a gift, placed at the icon
// that was tapped. Its arguments are the gift id and that icon's world position.
class UItangledfight_gifttip_panel : public UIPanelBase {
public:
    static constexpr const char* WindowPath = "Window";
    static constexpr const char* BackgroundPath = "Window/Background";
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr const char* IconPath = "Window/Icon";
    static constexpr const char* NamePath = "Window/Name";
    static constexpr const char* DescPath = "Window/Desc";

    void OnStart() override;
    void OnShow() override;
    void ShowGiftInfo(std::int32_t giftId);
    void OnCloseBtnClick();

    engine::Ref<engine::GameObject> window;
    engine::Ref<UISprite> background, icon;
    engine::Ref<UILabel> nameLabel, descLabel;
};

}  // namespace zt
