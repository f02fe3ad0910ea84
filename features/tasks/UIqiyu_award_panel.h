#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/items/ConsumeManager.h"
#include "features/tasks/QiyuManager.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIItemNormalScr;
class UILabel;

// What the encounter panels share: their reward slots and the pieces each finds by path.
namespace qiyupanel {
constexpr int SlotCount = 5;
// Slot i (1 to 5) of a reward row.
constexpr const char* SlotPathFormat = "Awards/Slot{0}";
// The resource group of the completion page and share card images.
constexpr const char* TexturePath = "Texture/Qiyu";
using Slots = std::array<engine::Ref<UIItemNormalScr>, SlotCount>;
Slots FindSlots(engine::GameObject* root);
// The first five rewards into the slots; the rest of the slots hidden.
void FillSlots(const Slots& slots, const std::vector<ConsumeInfo>& awards);
void SetText(const engine::Ref<UILabel>& label, const std::string& text);
void OnClick(engine::GameObject* button, std::function<void()> action);
// The single encounter id a panel was shown with.
const std::int32_t* ShownId(const runtime::BoxArray& args);
}  // namespace qiyupanel

// The reward pop-up of a complete encounter: its title and rewards, and the
// claim (1332). A successful claim closes it.
class UIqiyu_award_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = QiyuManager::AwardPanelName;
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* ClaimPath = "Claim";
    static constexpr const char* ExitPath = "Exit";

    void OnStart() override { InitComponents(); }
    void OnShow() override;
    void OnRemove() override;
    void InitComponents();
    void OnClickClaim();
    void OnClickExit();

    std::int32_t qiyuId = 0;
    engine::Ref<UILabel> titleLabel;
    qiyupanel::Slots slots;
};

}  // namespace zt
