#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

class UILabel;

namespace ConfRuntime {
class PBWarning;
}

// The candidates of the last tap on the world, from which the option pop-up
// lets the player pick, and the questions the touch controller and the
// target panels ask of a character: task NPC, player, boss or building, and
// the colour and health-bar sprite a player gets by its relation. The hit
// list keeps entity ids, so a character leaving view meanwhile is simply
// not found.
class ShortcutOptionManager : public Singleton<ShortcutOptionManager> {
public:
    static constexpr const char* PanelName = "UIShortcutOption_panel";
    // Raised (immediate, false) when the pop-up is asked for.
    static constexpr int EventPanelShown = 117;
    static constexpr float DefaultDesignHeight = 720.0f;

    void ClearList() { hitList.clear(); }
    void AddList(CharacterEntity* entity) {
        if (entity) hitList.push_back(entity->get_entityId());
    }
    const std::vector<int>& get_EntityHitList() const { return hitList; }
    // Creature type 1 (NPC) or 6 (client NPC) in its sheet row.
    bool IsTaskNpc(CharacterEntity* entity) const;
    bool IsTargetPlayer(const CharacterEntity* entity) const {
        return entity && (entity->IsPlayer() || entity->IsRobotPlayer());
    }
    // False only when the tap hit several characters and this one is a task NPC: the pop-up picks then.
    bool IsHanderTarget(CharacterEntity* entity) const { return !(hitList.size() > 1 && IsTaskNpc(entity)); }
    // Several hits, or one that is still in view and is not `entityId`.
    bool IfShowPanel(int entityId) const;
    // Whether a new target gets the target panel.
    bool IsShowTargetView(const CharacterEntity* entity) const {
        return entity && (entity->IsBoss() || entity->IsPlayer() || entity->IsRobotPlayer() || entity->IsSelfBuilding() ||
                          entity->IsEnemyBuilding());
    }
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
    // Kept once the auto-battle settings have them.
    const ConfRuntime::PBWarning* get_warningConf() const;
    // Centre of a panel of that size near the last touch, in interface units
    // from the screen's middle, with the screen's edge rules of the pop-up.
    engine::Vector3 Position(int width, int height) const;
    // Opens the option pop-up by its name.
    void ShowPanel();

private:
    std::vector<int> hitList;
    mutable const ConfRuntime::PBWarning* warningConf = nullptr;
};

}  // namespace zt
