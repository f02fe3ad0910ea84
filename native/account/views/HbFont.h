#pragma once

namespace zt::iOS {
class UIView;
}

namespace zt {

// Fonts of the account layouts shrink on narrow screens: every label,
// button title and text field a layout makes gets the system font of its
// size times S / 375 (S the screen's shorter side, when under 375), unless
// it (a button: its title label) carries the tag 333. Runs as the nib
// loader's hook.
class HbFont {
public:
    static constexpr int KeepTag = 333;

    static double Factor();
    static void Apply(iOS::UIView& view);
    // Makes Apply the nib loader's hook.
    static void Install();
};

}  // namespace zt
