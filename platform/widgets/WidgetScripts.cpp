// The widget kit's script classes, under the names prefab data and the binder use.
#include "platform/widgets/WidgetScripts.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/touch/EasyJoystick.h"
#include "platform/touch/EasyTouch.h"
#include "platform/touch/VirtualScreen.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/TweenHeight.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenRotation.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/TweenWidth.h"
#include "platform/widgets/UIButtonColor.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UIPlaySound.h"
#include "platform/widgets/UIRect.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UITweener.h"
#include "platform/widgets/UIWidgetContainer.h"

namespace zt {

ZT_SCRIPT(UIRect, engine::MonoBehaviour) {}
ZT_SCRIPT(UIWidgetContainer, engine::MonoBehaviour) {}
ZT_SCRIPT(UIButtonColor, UIWidgetContainer) {
    t.Field("tweenTarget", &UIButtonColor::tweenTarget);
    t.Field("hover", &UIButtonColor::hover);
    t.Field("pressed", &UIButtonColor::pressed);
    t.Field("disabledColor", &UIButtonColor::disabledColor);
    t.Field("duration", &UIButtonColor::duration);
    t.Method("OnHover", &UIButtonColor::OnHover);
    t.Method("OnPress", &UIButtonColor::OnPress);
    t.Method("OnDragOver", &UIButtonColor::OnDragOver);
    t.Method("OnDragOut", &UIButtonColor::OnDragOut);
    t.Method("OnSelect", &UIButtonColor::OnSelect);
}
ZT_SCRIPT(UIFont, engine::MonoBehaviour) {
    t.Field("mLineHeight", &UIFont::mLineHeight);
    t.Field("mReplacement", &UIFont::mReplacement);
    t.Field("mDynamicFont", &UIFont::mDynamicFont);
    t.Field("mDynamicFontSize", &UIFont::mDynamicFontSize);
    t.Field("mDynamicFontStyle", &UIFont::mDynamicFontStyle);
}
ZT_SCRIPT(UIToggle, engine::MonoBehaviour) {}
ZT_SCRIPT(UISlider, engine::MonoBehaviour) {}
ZT_SCRIPT(UISprite, engine::MonoBehaviour) {}
ZT_SCRIPT(UIPlaySound, engine::MonoBehaviour) {
    t.Method("OnClick", &UIPlaySound::OnClick);
    t.Method("OnHover", &UIPlaySound::OnHover);
    t.Method("OnPress", &UIPlaySound::OnPress);
    t.Method("OnSelect", &UIPlaySound::OnSelect);
}
ZT_SCRIPT(UICamera, engine::MonoBehaviour) {
    t.Field("eventReceiverMask", &UICamera::eventReceiverMask);
    t.Field("useMouse", &UICamera::useMouse);
    t.Field("useTouch", &UICamera::useTouch);
    t.Field("useKeyboard", &UICamera::useKeyboard);
    t.Field("mouseDragThreshold", &UICamera::mouseDragThreshold);
    t.Field("mouseClickThreshold", &UICamera::mouseClickThreshold);
    t.Field("touchDragThreshold", &UICamera::touchDragThreshold);
    t.Field("touchClickThreshold", &UICamera::touchClickThreshold);
    t.Field("rangeDistance", &UICamera::rangeDistance);
}
ZT_SCRIPT(UITweener, engine::MonoBehaviour) {
    t.Field("method", &UITweener::method);
    t.Field("style", &UITweener::style);
    t.Field("ignoreTimeScale", &UITweener::ignoreTimeScale);
    t.Field("delay", &UITweener::delay);
    t.Field("duration", &UITweener::duration);
    t.Field("steeperCurves", &UITweener::steeperCurves);
    t.Field("tweenGroup", &UITweener::tweenGroup);
    t.Method("PlayForward", &UITweener::PlayForward);
    t.Method("PlayReverse", &UITweener::PlayReverse);
    t.Method("ResetToBeginning", &UITweener::ResetToBeginning);
    t.Method("Toggle", &UITweener::Toggle);
}
#define ZT_TWEEN_SCRIPT(Class)                 \
    ZT_SCRIPT(Class, UITweener) {              \
        t.Field("from", &Class::from);         \
        t.Field("to", &Class::to);             \
    }
ZT_TWEEN_SCRIPT(TweenPosition)
ZT_TWEEN_SCRIPT(TweenScale)
ZT_TWEEN_SCRIPT(TweenRotation)
ZT_TWEEN_SCRIPT(TweenAlpha)
ZT_TWEEN_SCRIPT(TweenColor)
ZT_TWEEN_SCRIPT(TweenWidth)
ZT_TWEEN_SCRIPT(TweenHeight)
#undef ZT_TWEEN_SCRIPT
// The touch kit's components, registered with the widget kit's.
ZT_SCRIPT(EasyTouch, engine::MonoBehaviour) {}
ZT_SCRIPT(VirtualScreen, engine::MonoBehaviour) {}
ZT_SCRIPT(EasyJoystick, engine::MonoBehaviour) {
    t.Field("joystickName", &EasyJoystick::joystickName);
    t.Field("enable", &EasyJoystick::enable);
    t.Field("interactionType", &EasyJoystick::interactionType);
    t.Field("zoneRadius", &EasyJoystick::zoneRadius);
    t.Field("touchSize", &EasyJoystick::touchSize);
    t.Field("areaRect", &EasyJoystick::areaRect);
}

void RegisterWidgetScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, UIRect);
    ZT_USE_SCRIPT(r, UIWidgetContainer);
    ZT_USE_SCRIPT(r, UIButtonColor);
    ZT_USE_SCRIPT(r, UIFont);
    ZT_USE_SCRIPT(r, UIToggle);
    ZT_USE_SCRIPT(r, UISlider);
    ZT_USE_SCRIPT(r, UISprite);
    ZT_USE_SCRIPT(r, UIPlaySound);
    ZT_USE_SCRIPT(r, UICamera);
    ZT_USE_SCRIPT(r, UITweener);
    ZT_USE_SCRIPT(r, TweenPosition);
    ZT_USE_SCRIPT(r, TweenScale);
    ZT_USE_SCRIPT(r, TweenRotation);
    ZT_USE_SCRIPT(r, TweenAlpha);
    ZT_USE_SCRIPT(r, TweenColor);
    ZT_USE_SCRIPT(r, TweenWidth);
    ZT_USE_SCRIPT(r, TweenHeight);
    ZT_USE_SCRIPT(r, EasyTouch);
    ZT_USE_SCRIPT(r, VirtualScreen);
    ZT_USE_SCRIPT(r, EasyJoystick);
}

}  // namespace zt
