#include "world/hud/ShortcutOptionManager.h"

#include "ui/widgets/UILabel.h"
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

}  // namespace zt
