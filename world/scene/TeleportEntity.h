#pragma once

#include "world/entities/CharacterEntity.h"

namespace zt {

// A portal of the scene (creature types 4, 8 and 11): its model with a
// trigger box on the teleport layer. The player's own character walking in
// asks the server to teleport (and opens the portal's function), opens the
// dungeon entry panel or asks to leave the dungeon, by the portal's kind.
class TeleportEntity : public CharacterEntity {
public:
    // The panel a dungeon portal opens on entry and closes on exit.
    static constexpr const char* DungeonEntryPanelName = "UIDungeonEntryPanel";

    int get_EntityType() const override { return 2; }
    int get_GetLayerMask() const override;
    // 32 for a teleport, 36 for the dungeon portals, 0 otherwise.
    int get_EntityLogicType() const override;
    pb::ERelationType GetRelation() override { return pb::RELATION_NETURAL; }
    bool BuildEntityInternal() override;
    bool BuildEntity_End() override;
    void Clear() override;

    void OnTriggerEnter();
    void OnTriggerExit();

private:
    HandleTriggerEvent EnterHandler() { return HandleTriggerEvent(this, &TeleportEntity::OnTriggerEnter); }
    HandleTriggerEvent ExitHandler() { return HandleTriggerEvent(this, &TeleportEntity::OnTriggerExit); }
};

}  // namespace zt
