#pragma once

#include <cstdint>

namespace engine {

// Key codes the game tests; the numbers are the engine's.
enum class KeyCode : std::int32_t {
    None = 0,
    Tab = 9,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7,
    A = 97, B = 98, D = 100, F = 102, G = 103, H = 104, K = 107, L = 108, O = 111, P = 112, Q = 113,
    R = 114, S = 115, T = 116, U = 117, W = 119, X = 120, Y = 121, Z = 122,
    Keypad0 = 256,
    KeypadMinus = 269,
    KeypadPlus = 270,
    UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276,
    RightShift = 303, LeftShift = 304, RightControl = 305, LeftControl = 306, RightAlt = 307, LeftAlt = 308,
    Mouse0 = 323,
};

// Keyboard state. There is no keyboard: tests and tools press and release
// keys, and a key pressed during frame n reads as "down" in frame n only.
class Input {
public:
    static bool anyKey();
    static bool GetKey(KeyCode key);
    static bool GetKey(int key) { return GetKey(static_cast<KeyCode>(key)); }
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyDown(int key) { return GetKeyDown(static_cast<KeyCode>(key)); }
    static bool GetKeyUp(KeyCode key);

    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void ReleaseAll();
};

}  // namespace engine
