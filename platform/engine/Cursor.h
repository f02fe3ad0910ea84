#pragma once

namespace engine {

// The pointer's visibility: nothing is drawn headless, the setting is kept
// so that what a script asked for can be read back. Every test starts with
// it shown.
class Cursor {
public:
    static bool visible();
    static void set_visible(bool on);
};

}  // namespace engine
