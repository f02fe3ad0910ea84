#pragma once

#include <vector>

#include "core/Singleton.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

// The candidates of the last tap on the world, from which the option pop-up
// would let the player pick. Least form until the pop-up is built: it keeps
// the list and opens the pop-up only when a tap hit more than one candidate.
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
    void ShowPanel() { ++panelShows; }
    int panelShows = 0;

private:
    std::vector<int> hitList;
};

}  // namespace zt
