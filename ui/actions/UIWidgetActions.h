#pragma once

#include <string>
#include <vector>

#include "ui/actions/ActionExecuterDelegate.h"

namespace engine {
class GameObject;
}

namespace zt {

// The interface steps of action scripts: a widget's size, its colour and the
// alpha of its panel (or widget), to a value or by an amount. Scripts know
// them once Init has run.
class UIWidgetActions {
public:
    using Parameters = std::vector<std::string>;

    // Registers SizeTo, SizeBy, ColorTo, ColorBy, AlphaTo and AlphaBy with
    // every player; names already taken keep their executer.
    static void Init();

#define ZT_WIDGET_ACTION(Name)                                                                        \
    static ExecuterHandle Name(engine::GameObject* target, const Parameters& parameters, Ease ease, \
                               const CalculateDelegate& calculate, const ActionCompletion& onComplete)
    // width, height, duration
    ZT_WIDGET_ACTION(SizeToAction);
    ZT_WIDGET_ACTION(SizeByAction);
    // red, green, blue, [alpha], duration: colour bytes; the amounts of
    // ColorBy keep their sign.
    ZT_WIDGET_ACTION(ColorToAction);
    ZT_WIDGET_ACTION(ColorByAction);
    // alpha, duration
    ZT_WIDGET_ACTION(AlphaToAction);
    ZT_WIDGET_ACTION(AlphaByAction);
#undef ZT_WIDGET_ACTION
};

}  // namespace zt
