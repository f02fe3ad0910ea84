#pragma once

#include "platform/engine/Component.h"

namespace zt {

// The personal shop's sell view: the bag items that may be listed and the
// player's own listings. The personal shop panel adds it to a child object,
// starts it once and removes it with the panel.
class CPersonalSellShopPanel : public engine::MonoBehaviour {
public:
    // Finds the widgets and registers the own-list events.
    void OnStart();
    // Ends the event registrations.
    void OnRemove();
    // Shown by the sell tab: rebuilds the bag list and asks for the own list.
    void ShowPanel();
};

}  // namespace zt
