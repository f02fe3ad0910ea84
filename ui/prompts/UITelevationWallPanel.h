#pragma once

#include <vector>

#include "core/ClientEventManager.h"
#include "platform/engine/Component.h"

namespace zt {

// The notice wall (least form): it keeps the ids of the events handed to it.
class UITelevationWallPanel : public engine::MonoBehaviour {
public:
    void HandleEvent(const ClientEvent& event) { handled.push_back(event.eventId()); }

    std::vector<int> handled;
};

}  // namespace zt
