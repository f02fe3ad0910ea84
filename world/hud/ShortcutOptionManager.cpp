/*
 * Answers how a tapped or targeted character is to be treated and where the option pop-up goes.
 * IfShowPanel judges the stored hit list, the colour and sprite methods map a player's relation to
 * the warning settings, and Position turns the last touch into a panel centre. The settings are
 * fetched lazily through get_warningConf, which the colour getters and the sprite method share.
 */
#include "world/hud/ShortcutOptionManager.h"

#include <algorithm>

#include "config/ConfCharacterSheet.h"
#include "core/ClientEventManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/widgets/UICamera.h"
#include "world/entities/EntityManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIRoot.h"
#include "world/ai/AutoBattleDataManager.h"

namespace zt {

const ConfRuntime::PBWarning* ShortcutOptionManager::get_warningConf() const {
    // Only a found record ends the lookups: while the settings return null, the next call asks
    // again.
    if (!warningConf) warningConf = Singleton<AutoBattleDataManager>::GetInstance()->GetWarningConf();
    return warningConf;
}

bool ShortcutOptionManager::IsTaskNpc(CharacterEntity* entity) const {
    if (!entity) return false;
    const ConfCharacterSheet* row = entity->get_confCharacterSheet();
    return row && (row->creature_type() == 1 || row->creature_type() == 6);
}

bool ShortcutOptionManager::IfShowPanel(int entityId) const {
    if (hitList.empty()) return false;
    // Ids are counted as they were added, without a check for duplicates or for characters still
    // in view. With one hit, list {7} gives false for entityId 7, and true for entityId 9 if 7 is
    // still in view.
    if (hitList.size() >= 2) return true;
    const int only = hitList.front();
    return Singleton<EntityManager>::GetInstance()->GetEntity(only) != nullptr && only != entityId;
}

engine::Color ShortcutOptionManager::get_friendPlayerColor() const {
    const auto* warning = get_warningConf();
    return warning ? engine::Color(warning->friend_name_color()) : engine::Color::green();
}

engine::Color ShortcutOptionManager::get_enemyPlayerColor() const {
    const auto* warning = get_warningConf();
    return warning ? engine::Color(warning->enemy_name_color()) : engine::Color::green();
}

engine::Color ShortcutOptionManager::get_teammatePlayerColor() const {
    const auto* warning = get_warningConf();
    return warning ? engine::Color(warning->teammate_name_color()) : engine::Color::blue();
}

engine::Color ShortcutOptionManager::get_slaughterPlayerColor() const {
    const auto* warning = get_warningConf();
    return warning ? engine::Color(warning->slaughter_color()) : engine::Color::red();
}

std::string ShortcutOptionManager::GetShowPlayerHPSpriteNameAndSetNameColor(const CharacterEntity* entity,
                                                                            UILabel* nameLabel) const {
    if (!entity) return {};
    const auto* warning = get_warningConf();
    engine::Color colour;
    std::string sprite;
    // The logic type outranks the slaughter test: a slaughter player of type 12 gets the enemy
    // colour and bar.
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
            // Leaves before the colouring below, so the label keeps its colour for anyone without
            // one of these relations.
            if (!entity->IsSlaughterPlayer()) return {};
            colour = get_slaughterPlayerColor();
            if (warning) sprite = warning->slaughter_bar_name();
            break;
    }
    // Reached without warning settings too; the label then gets the fallback colour while the
    // returned sprite name is empty.
    if (nameLabel) nameLabel->set_color(colour);
    return sprite;
}

engine::Vector3 ShortcutOptionManager::Position(int width, int height) const {
    engine::Vector3 p = engine::Vector3::zero();
    engine::Camera* camera = UICamera::currentCamera();
    // Outside an interface event there may be no current camera, so the first listed interface
    // camera stands in.
    if (!camera && !UICamera::list().empty() && UICamera::list().front())
        camera = UICamera::list().front()->cachedCamera();
    // Without an interface camera the touch counts as the screen's middle.
    if (camera) {
        const engine::Vector2 touch = UICamera::lastTouchPosition();
        const float designHeight = !UIRoot::roots.empty() && UIRoot::roots.front()
                                       ? static_cast<float>(UIRoot::roots.front()->contentHeight)
                                       : DefaultDesignHeight;
        // Scales world units to interface units by half the design height: with 720, a world y of
        // 0.5 becomes 180.
        p = camera->ScreenToWorldPoint(engine::Vector3(touch.x, touch.y, 0)) * designHeight / 2.0f;
    }
    const float halfScreenWidth = static_cast<float>(engine::Screen::width()) / 2.0f;
    const float halfScreenHeight = static_cast<float>(engine::Screen::height()) / 2.0f;
    // Halved as integers, as the panel sizes are.
    const float halfWidth = static_cast<float>(width / 2);
    const float halfHeight = static_cast<float>(height / 2);
    float x = p.x;
    // An overflowing panel is not clamped to the edge; its centre moves to half a panel from the
    // screen's middle. On a screen 1280 wide, a panel of 300 at x = -600 would reach -750, beyond
    // -640, so x becomes 150. The next check already works on this new x.
    if (x - halfWidth < -halfScreenWidth) x = halfWidth;
    if (halfWidth + x > halfScreenWidth) x = -halfWidth;
    float y = p.y;
    if (y - halfHeight < -halfScreenHeight) y = -halfHeight;
    if (halfHeight + y > halfScreenHeight) y = halfHeight;
    return engine::Vector3(x, y, 0);
}

void ShortcutOptionManager::ShowPanel() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, true);
    // Raised after the show call, so listeners hear of the pop-up once the UI manager has been
    // asked for it.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(EventPanelShown, true, 0.0f, false);
}

}  // namespace zt
