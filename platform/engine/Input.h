#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace engine {

// Key codes the game tests; the numbers are the engine's.
enum class KeyCode : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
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
    JoystickButton0 = 330,
};

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen, in pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// Keyboard, mouse, touch and axis state. There is no device: tests and tools
// set the state, and a key or button pressed during frame n reads as "down"
// in frame n only. Touches are read as set until they are set again.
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

    static int touchCount();
    // The touch at `index` in the list as set; a default touch outside it.
    static Touch GetTouch(int index);
    static void SetTouches(std::vector<Touch> touches);

    static Vector3 mousePosition();
    static void SetMousePosition(const Vector3& position);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static void SetMouseButton(int button, bool held);

    // Named axes and buttons ("Horizontal", "Mouse ScrollWheel", "Submit"...).
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
    static void SetAxis(std::string_view name, float value);
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static void SetButton(std::string_view name, bool held);
};

}  // namespace engine
