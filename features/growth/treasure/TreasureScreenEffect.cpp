/*
 * Shows the effect by activating the object this component sits on.
 */
#include "features/growth/treasure/TreasureScreenEffect.h"

#include "platform/engine/GameObject.h"

namespace zt {

void TreasureScreenEffect::Show() { gameObject()->SetActive(true); }

}  // namespace zt
