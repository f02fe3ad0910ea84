#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The 3-D model view of a window. For now it keeps which entity's or NPC
// sheet's model it was asked to show (0 for none).
class ZtUIAvatar : public engine::MonoBehaviour {
public:
    void ShowAvatarByEntityId(int entityId) { shownEntityId = entityId; }
    void ShowAvatarByNpcId(int sheetId) { shownNpcId = sheetId; }
    void RemoveEntity() {
        shownEntityId = 0;
        shownNpcId = 0;
    }
    int shownEntityId = 0;
    int shownNpcId = 0;
};

}  // namespace zt
