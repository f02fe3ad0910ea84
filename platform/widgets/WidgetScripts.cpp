// The widget kit's script classes, under the names prefab data and the binder use.
#include "platform/widgets/WidgetScripts.h"

#include "platform/widgets/WidgetAssetKinds.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/touch/EasyJoystick.h"
#include "platform/touch/EasyTouch.h"
#include "platform/touch/VirtualScreen.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/TweenHeight.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenRotation.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/TweenWidth.h"
#include "platform/widgets/UI2DSprite.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIButtonColor.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIPlaySound.h"
#include "platform/widgets/UIPlayTween.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIRect.h"
#include "platform/widgets/UIScrollBar.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UITweener.h"
#include "platform/widgets/UIWidgetContainer.h"
#include "platform/widgets/UIWrapContent.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"
#include "ui/widgets/UIWidget.h"

namespace zt {

// An empty body names the class and its base and lists no fields or methods of its own.
ZT_SCRIPT(UIRect, engine::MonoBehaviour) {}
ZT_SCRIPT(UIWidgetContainer, engine::MonoBehaviour) {}
// Fields are bound by the quoted name and methods likewise, so a C++ member can be renamed freely
// while its string has to stay as the prefab data spells it.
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
// Describes what the sprite classes have in common. UISprite, UITexture and UI2DSprite name it as
// their base and list just what they add, so a shared field belongs here and not in each of them.
ZT_SCRIPT(UIBasicSprite, UIWidget) {
    t.Field("mType", &UIBasicSprite::mType);
    t.Field("mFillDirection", &UIBasicSprite::mFillDirection);
    // Bound as a property, so a write goes through set_fillAmount instead of straight into a
    // member as with the fields around it.
    t.Property("fillAmount", &UIBasicSprite::fillAmount, &UIBasicSprite::set_fillAmount);
    t.Field("mInvert", &UIBasicSprite::mInvert);
    t.Field("mFlip", &UIBasicSprite::mFlip);
}
ZT_SCRIPT(UISprite, UIBasicSprite) {
    t.Field("mAtlas", &UISprite::mAtlas);
    t.Field("mSpriteName", &UISprite::mSpriteName);
}
ZT_SCRIPT(UITexture, UIBasicSprite) {
    t.Field("mTexture", &UITexture::mTexture);
    // The name in the data and the member differ here: "mMat" fills mMaterial. Changing the string
    // to match the member would lose the value stored under the old name.
    t.Field("mMat", &UITexture::mMaterial);
    t.Field("mRect", &UITexture::mRect);
}
ZT_SCRIPT(UI2DSprite, UIBasicSprite) { t.Field("mSprite", &UI2DSprite::mSprite); }
// The base description for UISlider and UIScrollBar, which add one entry each.
ZT_SCRIPT(UIProgressBar, UIWidgetContainer) {
    t.Field("thumb", &UIProgressBar::thumb);
    t.Field("mBG", &UIProgressBar::mBG);
    t.Field("mFG", &UIProgressBar::mFG);
    t.Field("mFill", &UIProgressBar::mFill);
    t.Field("numberOfSteps", &UIProgressBar::numberOfSteps);
    // A property for the same reason as fillAmount: set_value runs on a write, where a plain field
    // would be changed without it.
    t.Property("value", &UIProgressBar::value, &UIProgressBar::set_value);
}
ZT_SCRIPT(UISlider, UIProgressBar) { t.Method("OnKey", &UISlider::OnKey); }
ZT_SCRIPT(UIScrollBar, UIProgressBar) { t.Field("mSize", &UIScrollBar::mSize); }
// Lists the settings and the click handler. The change list and the click hooks (onChange,
// clickFirstCallback, clickWhileOffCallback) are absent, as they hold callables that code assigns.
ZT_SCRIPT(UIToggle, UIWidgetContainer) {
    t.Field("group", &UIToggle::group);
    t.Field("activeSprite", &UIToggle::activeSprite);
    t.Field("startsActive", &UIToggle::startsActive);
    t.Field("optionCanBeNone", &UIToggle::optionCanBeNone);
    t.Method("OnClick", &UIToggle::OnClick);
}
// Layout settings alone, with no handler: nothing here lets the grid be driven by a message name.
ZT_SCRIPT(UIGrid, UIWidgetContainer) {
    t.Field("arrangement", &UIGrid::arrangement);
    t.Field("sorting", &UIGrid::sorting);
    t.Field("pivot", &UIGrid::pivot);
    t.Field("maxPerLine", &UIGrid::maxPerLine);
    t.Field("cellWidth", &UIGrid::cellWidth);
    t.Field("cellHeight", &UIGrid::cellHeight);
    t.Field("hideInactive", &UIGrid::hideInactive);
    t.Field("keepWithinPanel", &UIGrid::keepWithinPanel);
}
// Shares `sorting` and `hideInactive` with UIGrid by name only; the two classes are siblings under
// UIWidgetContainer, so each binds its own member.
ZT_SCRIPT(UITable, UIWidgetContainer) {
    t.Field("columns", &UITable::columns);
    t.Field("direction", &UITable::direction);
    t.Field("sorting", &UITable::sorting);
    t.Field("hideInactive", &UITable::hideInactive);
    t.Field("padding", &UITable::padding);
}
// `horizontal` and `onInitializeItem` are not listed. A component therefore keeps the class
// default, horizontal, until code changes it, and the row handler has to be set from code.
ZT_SCRIPT(UIWrapContent, engine::MonoBehaviour) {
    t.Field("itemSize", &UIWrapContent::itemSize);
    t.Field("cullContent", &UIWrapContent::cullContent);
    t.Field("minIndex", &UIWrapContent::minIndex);
    t.Field("maxIndex", &UIWrapContent::maxIndex);
}
// The handlers take selection and key events by name; the fields above them are the settings that
// data may fill.
ZT_SCRIPT(UIInput, UIWidgetContainer) {
    t.Field("label", &UIInput::label);
    t.Field("inputType", &UIInput::inputType);
    t.Field("validation", &UIInput::validation);
    t.Field("characterLimit", &UIInput::characterLimit);
    t.Field("defaultText", &UIInput::defaultText);
    t.Method("OnSelect", &UIInput::OnSelect);
    t.Method("OnKey", &UIInput::OnKey);
}
// `items` and `itemData` are bound as two separate lists, so data fills them independently of one
// another.
ZT_SCRIPT(UIPopupList, UIWidgetContainer) {
    t.Field("items", &UIPopupList::items);
    t.Field("itemData", &UIPopupList::itemData);
    t.Method("OnClick", &UIPopupList::OnClick);
}
// One handler is listed per kind of event the trigger can receive. The clickCallback hook is set
// from code and so is not part of the description.
ZT_SCRIPT(UIPlayTween, engine::MonoBehaviour) {
    t.Field("tweenTarget", &UIPlayTween::tweenTarget);
    t.Field("tweenGroup", &UIPlayTween::tweenGroup);
    t.Field("trigger", &UIPlayTween::trigger);
    t.Field("playDirection", &UIPlayTween::playDirection);
    t.Field("resetOnPlay", &UIPlayTween::resetOnPlay);
    t.Field("includeChildren", &UIPlayTween::includeChildren);
    t.Method("OnClick", &UIPlayTween::OnClick);
    t.Method("OnDoubleClick", &UIPlayTween::OnDoubleClick);
    t.Method("OnHover", &UIPlayTween::OnHover);
    t.Method("OnPress", &UIPlayTween::OnPress);
    t.Method("OnSelect", &UIPlayTween::OnSelect);
}
// Methods only: the listener takes no settings from data. An event name missing from this list
// could not be found through the description, so a new handler in the class needs its line here
// too.
ZT_SCRIPT(UIEventListener, engine::MonoBehaviour) {
    t.Method("OnSubmit", &UIEventListener::OnSubmit);
    t.Method("OnClick", &UIEventListener::OnClick);
    t.Method("OnDoubleClick", &UIEventListener::OnDoubleClick);
    t.Method("OnHover", &UIEventListener::OnHover);
    t.Method("OnPress", &UIEventListener::OnPress);
    t.Method("OnSelect", &UIEventListener::OnSelect);
    t.Method("OnScroll", &UIEventListener::OnScroll);
    t.Method("OnDragStart", &UIEventListener::OnDragStart);
    t.Method("OnDrag", &UIEventListener::OnDrag);
    t.Method("OnDragOver", &UIEventListener::OnDragOver);
    t.Method("OnDragOut", &UIEventListener::OnDragOut);
    t.Method("OnDragEnd", &UIEventListener::OnDragEnd);
    t.Method("OnDrop", &UIEventListener::OnDrop);
    t.Method("OnKey", &UIEventListener::OnKey);
    t.Method("OnTooltip", &UIEventListener::OnTooltip);
}
// OnPan is bound beside OnDrag and OnScroll, so the three ways of moving a view are separate entry
// points, each needing its own line.
ZT_SCRIPT(UIDragScrollView, engine::MonoBehaviour) {
    t.Field("scrollView", &UIDragScrollView::scrollView);
    t.Method("OnPress", &UIDragScrollView::OnPress);
    t.Method("OnDrag", &UIDragScrollView::OnDrag);
    t.Method("OnScroll", &UIDragScrollView::OnScroll);
    t.Method("OnPan", &UIDragScrollView::OnPan);
}
ZT_SCRIPT(UIPlaySound, engine::MonoBehaviour) {
    t.Method("OnClick", &UIPlaySound::OnClick);
    t.Method("OnHover", &UIPlaySound::OnHover);
    t.Method("OnPress", &UIPlaySound::OnPress);
    t.Method("OnSelect", &UIPlaySound::OnSelect);
}
// Fields only. Mouse and touch have their own drag and click thresholds, so tuning one pair leaves
// the other as it was.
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
// Settings and controls shared by the tweens below. The class is abstract, since OnUpdate is pure
// virtual, so an object can carry one of its subclasses but never a bare UITweener. The animation
// curves and onFinished are not listed.
ZT_SCRIPT(UITweener, engine::MonoBehaviour) {
    t.Field("method", &UITweener::method);
    t.Field("style", &UITweener::style);
    t.Field("ignoreTimeScale", &UITweener::ignoreTimeScale);
    t.Field("delay", &UITweener::delay);
    t.Field("duration", &UITweener::duration);
    t.Field("steeperCurves", &UITweener::steeperCurves);
    t.Field("tweenGroup", &UITweener::tweenGroup);
    t.Field("isPath", &UITweener::isPath);
    // These four take no arguments, so a name is enough to call them. Play needs to be told its
    // direction, which is why its two fixed forms stand here in its place.
    t.Method("PlayForward", &UITweener::PlayForward);
    t.Method("PlayReverse", &UITweener::PlayReverse);
    t.Method("ResetToBeginning", &UITweener::ResetToBeginning);
    t.Method("Toggle", &UITweener::Toggle);
}
// Each tween has its own `from` and `to`, and UITweener declares neither. The macro forms the
// member pointers from the class itself, so the two may have a different type in every tween.
#define ZT_TWEEN_SCRIPT(Class)         \
    ZT_SCRIPT(Class, UITweener) {      \
        t.Field("from", &Class::from); \
        t.Field("to", &Class::to);     \
    }
// A class added to this list has to derive from UITweener and have accessible members called
// `from` and `to`, or the expansion does not compile. TweenScale, for one, expands to a
// description with UITweener as base and those two fields.
ZT_TWEEN_SCRIPT(TweenPosition)
ZT_TWEEN_SCRIPT(TweenScale)
ZT_TWEEN_SCRIPT(TweenRotation)
ZT_TWEEN_SCRIPT(TweenAlpha)
ZT_TWEEN_SCRIPT(TweenColor)
ZT_TWEEN_SCRIPT(TweenWidth)
ZT_TWEEN_SCRIPT(TweenHeight)
#undef ZT_TWEEN_SCRIPT
ZT_SCRIPT(SpringPanel, engine::MonoBehaviour) {
    t.Field("target", &SpringPanel::target);
    t.Field("strength", &SpringPanel::strength);
}
// Repeats `target` and `strength` from SpringPanel because both classes are described directly
// under MonoBehaviour, with no common spring base to hold them.
ZT_SCRIPT(SpringPosition, engine::MonoBehaviour) {
    t.Field("target", &SpringPosition::target);
    t.Field("strength", &SpringPosition::strength);
    t.Field("worldSpace", &SpringPosition::worldSpace);
    t.Field("ignoreTimeScale", &SpringPosition::ignoreTimeScale);
}

// The touch kit's components, registered with the widget kit's.
ZT_SCRIPT(EasyTouch, engine::MonoBehaviour) {}
ZT_SCRIPT(VirtualScreen, engine::MonoBehaviour) {}
// Settings and textures only; the joystick has no handler that is called by name.
ZT_SCRIPT(EasyJoystick, engine::MonoBehaviour) {
    t.Field("joystickName", &EasyJoystick::joystickName);
    t.Field("enable", &EasyJoystick::enable);
    t.Field("interactionType", &EasyJoystick::interactionType);
    t.Field("zoneRadius", &EasyJoystick::zoneRadius);
    t.Field("touchSize", &EasyJoystick::touchSize);
    t.Field("areaRect", &EasyJoystick::areaRect);
    t.Field("areaTexture", &EasyJoystick::areaTexture);
    t.Field("touchTexture", &EasyJoystick::touchTexture);
    t.Field("deadTexture", &EasyJoystick::deadTexture);
}

// Describing a class above is not enough: it also has to be named here to be registered. Among the
// classes in this list a base comes before those derived from it, as with UIWidgetContainer before
// UIButtonColor, so put a new class after its base.
void RegisterWidgetScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, UIRect);
    ZT_USE_SCRIPT(r, UIWidgetContainer);
    ZT_USE_SCRIPT(r, UIButtonColor);
    // Fonts and atlases are data assets and not components, hence AddScriptable with an explicit
    // name. RegisterWidgetAssetKinds uses the same two strings and its decoders reject a record
    // whose type differs, so the names must agree in both places.
    r.AddScriptable<UIFont>("UIFont");
    r.AddScriptable<UIAtlas>("UIAtlas");
    // May run on every registration, as its static guard registers the kinds just once. It sits
    // beside the two classes because its decoders pass their records on as ScriptableObjects and
    // expect a UIFont or UIAtlas back.
    RegisterWidgetAssetKinds();
    // The common sprite description goes in ahead of the three classes built on it.
    ZT_USE_SCRIPT(r, UIBasicSprite);
    ZT_USE_SCRIPT(r, UISprite);
    ZT_USE_SCRIPT(r, UITexture);
    ZT_USE_SCRIPT(r, UI2DSprite);
    // UISlider and UIScrollBar follow, as both name this class as their base.
    ZT_USE_SCRIPT(r, UIProgressBar);
    ZT_USE_SCRIPT(r, UISlider);
    ZT_USE_SCRIPT(r, UIScrollBar);
    ZT_USE_SCRIPT(r, UIToggle);
    ZT_USE_SCRIPT(r, UIGrid);
    ZT_USE_SCRIPT(r, UITable);
    ZT_USE_SCRIPT(r, UIWrapContent);
    ZT_USE_SCRIPT(r, UIInput);
    ZT_USE_SCRIPT(r, UIPopupList);
    ZT_USE_SCRIPT(r, UIPlayTween);
    ZT_USE_SCRIPT(r, UIEventListener);
    ZT_USE_SCRIPT(r, UIDragScrollView);
    ZT_USE_SCRIPT(r, UIPlaySound);
    ZT_USE_SCRIPT(r, UICamera);
    // The shared tween description comes first, then the seven tweens made by the macro.
    ZT_USE_SCRIPT(r, UITweener);
    ZT_USE_SCRIPT(r, TweenPosition);
    ZT_USE_SCRIPT(r, TweenScale);
    ZT_USE_SCRIPT(r, TweenRotation);
    ZT_USE_SCRIPT(r, TweenAlpha);
    ZT_USE_SCRIPT(r, TweenColor);
    ZT_USE_SCRIPT(r, TweenWidth);
    ZT_USE_SCRIPT(r, TweenHeight);
    ZT_USE_SCRIPT(r, TypewriterEffect);
    ZT_USE_SCRIPT(r, SpringPanel);
    ZT_USE_SCRIPT(r, SpringPosition);
    ZT_USE_SCRIPT(r, EasyTouch);
    ZT_USE_SCRIPT(r, VirtualScreen);
    ZT_USE_SCRIPT(r, EasyJoystick);
}

}  // namespace zt
