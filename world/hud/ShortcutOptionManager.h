#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

class UILabel;

// The candidates of the last tap on the world, from which the option pop-up
// lets the player pick. It keeps the list and asks for the pop-up only when
// a tap hit more than one candidate.
class ShortcutOptionManager : public Singleton<ShortcutOptionManager> {
public:
    static constexpr const char* PanelName = "UIShortcutOption_panel";

    void ClearList() { hitList.clear(); }
    void AddList(CharacterEntity* entity) {
        if (entity) hitList.push_back(entity->get_entityId());
    }
    const std::vector<int>& get_EntityHitList() const { return hitList; }
    bool IsTargetPlayer(const CharacterEntity* entity) const { return entity && entity->IsPlayer() && !entity->IsUser(); }
    bool IsTaskNpc(const CharacterEntity* entity) const { return entity && entity->IsNpc(); }
    bool IsHanderTarget(const CharacterEntity* entity) const { return entity != nullptr; }
    bool IfShowPanel(int /*entityId*/) const { return hitList.size() > 1; }
    // Whether a new target gets the target panel: anyone but the player.
    bool IsShowTargetView(const CharacterEntity* entity) const { return entity && !entity->IsUser(); }
    // Which view of the target panel a character gets.
    bool IsShowBossUI(const CharacterEntity* entity) const { return entity && entity->IsBoss(); }
    bool IsShowBuildingUI(const CharacterEntity* entity) const {
        return entity && (entity->IsSelfBuilding() || entity->IsEnemyBuilding());
    }
    bool IsShowPlayerUI(const CharacterEntity* entity) const {
        return entity && (entity->IsPlayer() || entity->IsRobotPlayer() || entity->IsTeammatePlayer() ||
                          entity->IsSlaughterPlayer());
    }
    // The health-bar sprite of a player by its relation (logic types 13
    // teammate, 12 enemy, 11 friend, else a slaughter player), colouring
    // `nameLabel` when given; empty for anyone else or without the warning
    // settings, whose colours default to green, green, blue and red.
    std::string GetShowPlayerHPSpriteNameAndSetNameColor(const CharacterEntity* entity, UILabel* nameLabel) const;
    engine::Color get_friendPlayerColor() const;
    engine::Color get_enemyPlayerColor() const;
    engine::Color get_teammatePlayerColor() const;
    engine::Color get_slaughterPlayerColor() const;
    // Interface position of the top left corner of a box of that size (in
    // interface units) hung at the last touch point and moved back inside
    // the screen where it would leave it.
    engine::Vector3 Position(int width, int height) const;
    // Opens the option pop-up by its name.
    void ShowPanel();
    int panelShows = 0;

private:
    std::vector<int> hitList;
};

}  // namespace zt
