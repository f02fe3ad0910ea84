/*
 * Shows the tip for one tangled fight gift. OnShow takes the gift id and a world position from the
 * panel arguments, lets ShowGiftInfo fill the window from the gift's skill row, then moves the
 * window there. If the arguments don't fit, the panel closes itself instead.
 */
#include "features/pvp/UItangledfight_gifttip_panel.h"

#include <string>

#include "features/pvp/TangledFightManager.h"
#include "features/pvp/UItangledfight_main_panel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UISprite.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UItangledfight_gifttip_panel, UIPanelBase) {}

void UItangledfight_gifttip_panel::OnStart() {
    engine::GameObject* root = gameObject();
    window = ObjectCommon::GetChild(root, WindowPath);
    background = ObjectCommon::GetChildUISprite(root, BackgroundPath);
    icon = ObjectCommon::GetChildUISprite(root, IconPath);
    nameLabel = ObjectCommon::GetChildUILabel(root, NamePath);
    descLabel = ObjectCommon::GetChildUILabel(root, DescPath);
    OnTangledFightClick(ObjectCommon::GetChild(root, ClosePath), [this] { OnCloseBtnClick(); });
}

void UItangledfight_gifttip_panel::OnShow() {
    // Both values are read only when at least two arguments came; a null from either one means
    // nothing can be shown or placed, so the tip closes.
    const std::int32_t* giftId = args.size() >= 2 ? args[0].Get<std::int32_t>() : nullptr;
    const engine::Vector3* position = args.size() >= 2 ? args[1].Get<engine::Vector3>() : nullptr;
    if (!giftId || !position) {
        OnCloseBtnClick();
        return;
    }
    ShowGiftInfo(*giftId);
    // Only the window object is moved, not the panel's root, so the close button, which lies
    // outside it, stays in place.
    if (engine::GameObject* moved = window.get()) moved->transform()->SetPosition(*position);
}

void UItangledfight_gifttip_panel::ShowGiftInfo(std::int32_t giftId) {
    const ConfTangledFightSkill* row = Singleton<TangledFightManager>::GetInstance()->GetTangledFightSkill(giftId);
    // An unknown id is logged and leaves the icon and texts unchanged.
    if (!row) {
        engine::Debug::LogError("UItangledfight_gifttip_panel: no gift " + std::to_string(giftId));
        return;
    }
    if (UISprite* sprite = icon.get()) sprite->set_spriteName(row->skill_icon());
    if (UILabel* label = nameLabel.get()) label->set_text(row->name());
    if (UILabel* label = descLabel.get()) label->set_text(row->skill_desc());
}

void UItangledfight_gifttip_panel::OnCloseBtnClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(TangledFightManager::GiftTipPanelName, false);
}

}  // namespace zt
