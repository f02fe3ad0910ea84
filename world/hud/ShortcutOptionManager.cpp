#include "world/hud/ShortcutOptionManager.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIRoot.h"
#include "world/ai/AutoBattleDataManager.h"

namespace zt {

namespace {
const ConfRuntime::PBWarning* Warning() { return Singleton<AutoBattleDataManager>::GetInstance()->GetWarningConf(); }
}  // namespace

engine::Color ShortcutOptionManager::get_friendPlayerColor() const {
    const auto* warning = Warning();
    return warning ? engine::Color(warning->friend_name_color()) : engine::Color::green();
}

engine::Color ShortcutOptionManager::get_enemyPlayerColor() const {
    const auto* warning = Warning();
    return warning ? engine::Color(warning->enemy_name_color()) : engine::Color::green();
}

engine::Color ShortcutOptionManager::get_teammatePlayerColor() const {
    const auto* warning = Warning();
    return warning ? engine::Color(warning->teammate_name_color()) : engine::Color::blue();
}

engine::Color ShortcutOptionManager::get_slaughterPlayerColor() const {
    const auto* warning = Warning();
    return warning ? engine::Color(warning->slaughter_color()) : engine::Color::red();
}

std::string ShortcutOptionManager::GetShowPlayerHPSpriteNameAndSetNameColor(const CharacterEntity* entity,
                                                                            UILabel* nameLabel) const {
    if (!entity) return {};
    const auto* warning = Warning();
    engine::Color colour;
    std::string sprite;
    switch (entity->get_EntityLogicType()) {
        case 13:
            colour = get_teammatePlayerColor();
            if (warning) sprite = warning->teammate_bar_name();
            break;
        case 12:
            colour = get_enemyPlayerColor();
            if (warning) sprite = warning->enemy_bar_name();
            break;
        case 11:
            colour = get_friendPlayerColor();
            if (warning) sprite = warning->friend_bar_name();
            break;
        default:
            if (!entity->IsSlaughterPlayer()) return {};
            colour = get_slaughterPlayerColor();
            if (warning) sprite = warning->slaughter_bar_name();
            break;
    }
    if (nameLabel) nameLabel->set_color(colour);
    return sprite;
}

engine::Vector3 ShortcutOptionManager::Position(int width, int height) const {
    engine::Vector3 touch = engine::Input::mousePosition();
    if (engine::Input::touchCount() > 0) {
        const engine::Vector2 at = engine::Input::GetTouch(0).position;
        touch = engine::Vector3(at.x, at.y, 0);
    }
    // Interface units per pixel; before any interface root scaled itself, one.
    const float factor = UIRoot::pixelFactor > 0.0f ? UIRoot::pixelFactor : 1.0f;
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const float halfWidth = screenWidth * factor * 0.5f, halfHeight = screenHeight * factor * 0.5f;
    // The interface's origin is the screen's middle; the box hangs right and down from the finger.
    float x = (touch.x - screenWidth * 0.5f) * factor;
    float y = (touch.y - screenHeight * 0.5f) * factor;
    x = std::max(-halfWidth, std::min(x, halfWidth - static_cast<float>(width)));
    y = std::min(halfHeight, std::max(y, -halfHeight + static_cast<float>(height)));
    return engine::Vector3(x, y, 0);
}

void ShortcutOptionManager::ShowPanel() {
    ++panelShows;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, true);
}

}  // namespace zt
