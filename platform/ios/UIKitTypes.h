/*
 * Plain value types and flag constants shared by the views. The structs are aggregates, filled in
 * member order and compared member by member with exact doubles. The state and event enums are bit
 * masks, which controls combine and test with bitwise operators.
 */
#pragma once

#include <string>

namespace zt::iOS {

struct UIColor {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double alpha = 1.0;
    bool operator==(const UIColor&) const = default;

    // Black with zero alpha, so it compares unequal to blackColor().
    static UIColor clearColor() { return {0, 0, 0, 0}; }
    static UIColor whiteColor() { return {1, 1, 1, 1}; }
    static UIColor blackColor() { return {0, 0, 0, 1}; }
};

struct UIFont {
    std::string fontName = ".SFUIText";
    double pointSize = 17.0;
    bool operator==(const UIFont&) const = default;

    static UIFont systemFontOfSize(double size) { return {".SFUIText", size}; }
    static UIFont boldSystemFontOfSize(double size) { return {".SFUIText-Semibold", size}; }
    static UIFont fontWithName(std::string name, double size) { return {std::move(name), size}; }
};

struct UIEdgeInsets {
    double top = 0.0;
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    bool operator==(const UIEdgeInsets&) const = default;
};

// Normal is the absence of flags, not a bit: it can be looked up as key 0 but not tested with a
// mask.
enum UIControlState {
    UIControlStateNormal = 0,
    UIControlStateHighlighted = 1 << 0,
    UIControlStateDisabled = 1 << 1,
    UIControlStateSelected = 1 << 2,
};

enum UIControlEvents {
    UIControlEventTouchDown = 1 << 0,
    UIControlEventTouchUpInside = 1 << 6,
    UIControlEventTouchUpOutside = 1 << 7,
    UIControlEventValueChanged = 1 << 12,
    UIControlEventEditingDidBegin = 1 << 16,
    UIControlEventEditingChanged = 1 << 17,
    UIControlEventEditingDidEnd = 1 << 18,
    UIControlEventEditingDidEndOnExit = 1 << 19,
    // Covers bits 0 to 27, and so all the events above.
    UIControlEventAllEvents = 0x0FFFFFFF,
};

enum NSTextAlignment { NSTextAlignmentLeft = 0, NSTextAlignmentCenter = 1, NSTextAlignmentRight = 2 };

}  // namespace zt::iOS
