/*
 * Keeps the pointer's visibility in one process-wide flag that starts as true; the first access
 * registers a hook that restores it.
 */
#include "platform/engine/Cursor.h"

#include "platform/engine/StaticState.h"

namespace engine {

namespace {
bool& Visible() {
    static bool visible = true;
    static const bool registered = [] {
        StaticState::AddResetHook([] { Visible() = true; });
        return true;
    }();
    (void)registered;
    return visible;
}
}  // namespace

bool Cursor::visible() { return Visible(); }
void Cursor::set_visible(bool on) { Visible() = on; }

}  // namespace engine
