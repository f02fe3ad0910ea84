#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace zt {

class ClientEvent;

// What the promotion window knows of its refine, engrave and advance tabs:
// it shows the tab of the current kind, forwards the answers' effects and
// asks for the cost to be redrawn when the bag changed.
class UIEquipPromotePanelBase : public engine::MonoBehaviour {
public:
    virtual void Show() = 0;
    virtual void PlayParticle(std::int32_t value) = 0;
    // `event` is the bag event that caused the redraw, null when the window
    // itself asks.
    virtual void FlushCostItem(const ClientEvent* event) = 0;
};

}  // namespace zt
