#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The 3-D model view of a window. For now it keeps which entity's model it
// was asked to show (0 for none).
class ZtUIAvatar : public engine::MonoBehaviour {
public:
    void ShowAvatarByEntityId(int entityId) { shownEntityId = entityId; }
    void RemoveEntity() { shownEntityId = 0; }
    int shownEntityId = 0;
};

}  // namespace zt
