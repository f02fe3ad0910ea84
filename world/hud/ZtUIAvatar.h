#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The 3-D model view of a window. For now it keeps which entity's, player
// model's or NPC sheet's model it was asked to show (0 for none).
class ZtUIAvatar : public engine::MonoBehaviour {
public:
    void ShowAvatarByEntityId(int entityId) { shownEntityId = entityId; }
    void ShowAvatarByNpcId(int sheetId) {
        shownNpcId = sheetId;
        shownOccupation = 0;
    }
    // A player's model by occupation and gender in its look (the look record
    // is handed on unchanged).
    void ShowModelAvatarByInfo(int occupation, int gender) {
        shownOccupation = occupation;
        shownGender = gender;
        shownNpcId = 0;
    }
    // A mount's model by its mount id.
    void ShowAvatarByMountId(int mountId) { shownMountId = mountId; }
    // The player's own model wearing an effect (0 for none).
    void ShowAvatarByUser(int afxId) {
        shownUser = true;
        shownAfxId = afxId;
    }
    void RemoveEntity() {
        shownEntityId = 0;
        shownNpcId = 0;
        shownUser = false;
        shownAfxId = 0;
    }
    int shownEntityId = 0;
    int shownNpcId = 0;
    int shownOccupation = 0, shownGender = 0;
    bool shownUser = false;
    int shownAfxId = 0;
    int shownMountId = 0;
};

}  // namespace zt
