// The panel framework's script classes; each class's block lives in its own
// source, the header-only ones here.
#include "ui/UiScripts.h"

#include "platform/widgets/UIFont.h"

#include "platform/engine/ScriptRegistry.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"
#include "richtext/ExUIRichLabel.h"
#include "richtext/NewUIRichLabel.h"
#include "ui/controls/UIConfirmDialogPanel.h"
#include "ui/manager/EventOnClick.h"
#include "ui/manager/EventTriggerListener.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIToggleColor.h"
#include "ui/controls/UITreeView.h"
#include "ui/widgets/UICenterOnChild.h"
#include "ui/widgets/ExUIDragPanelContents.h"
#include "ui/widgets/ExUIDraggablePanel.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"
#include "ui/widgets/UIWidget.h"
#include "ui/controls/UIConnectingPanel.h"
#include "ui/controls/TipsController.h"
#include "ui/controls/UILoading.h"
#include "ui/controls/UIMaskPanel.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/framework/ReflectionScript.h"
#include "ui/widgets/TweenPath.h"
#include "ui/widgets/UIEffectSubTemplete.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

// Three of the five hooks can be reached by name; OnRemove and OnRegisterEvent have no entry. The
// hooks are virtual, so a call through these pointers runs the override of the actual panel class.
ZT_SCRIPT(UIPanelBase, engine::MonoBehaviour) {
    // The compiler checks the member pointer but not the string beside it. Renaming a method in
    // C++ leaves the registered name as it was, so a rename has to treat the two as separate
    // decisions, here and in the blocks below.
    t.Method("OnStart", &UIPanelBase::OnStart);
    t.Method("OnShow", &UIPanelBase::OnShow);
    t.Method("OnClose", &UIPanelBase::OnClose);
}
// The entry points at the bare member. A value written through it goes past set_index, so the
// row's object is not renamed and the row is not flagged for a refresh. The list view, the
// variable size flag and the bound data have no entry and are set from code.
ZT_SCRIPT(UIListItem, engine::MonoBehaviour) { t.Field("index", &UIListItem::index); }
ZT_SCRIPT(ZtUIEventListener, engine::MonoBehaviour) {
    // Click and OnClick are separate entries for separate methods, so a caller that goes by name
    // has to pick the right one.
    t.Method("Click", &ZtUIEventListener::Click);
    t.Method("OnSubmit", &ZtUIEventListener::OnSubmit);
    t.Method("OnClick", &ZtUIEventListener::OnClick);
    t.Method("OnDoubleClick", &ZtUIEventListener::OnDoubleClick);
    t.Method("OnHover", &ZtUIEventListener::OnHover);
    t.Method("OnPress", &ZtUIEventListener::OnPress);
    t.Method("OnSelect", &ZtUIEventListener::OnSelect);
    t.Method("OnScroll", &ZtUIEventListener::OnScroll);
    t.Method("OnDragStart", &ZtUIEventListener::OnDragStart);
    t.Method("OnDrag", &ZtUIEventListener::OnDrag);
    t.Method("OnDragOver", &ZtUIEventListener::OnDragOver);
    t.Method("OnDragOut", &ZtUIEventListener::OnDragOut);
    t.Method("OnDragEnd", &ZtUIEventListener::OnDragEnd);
    t.Method("OnDrop", &ZtUIEventListener::OnDrop);
    t.Method("OnKey", &ZtUIEventListener::OnKey);
    t.Method("OnTooltip", &ZtUIEventListener::OnTooltip);
    t.Method("OnLongPress", &ZtUIEventListener::OnLongPress);
}
// Only click and press have entries here. The other events that ZtUIEventListener lists, such as
// hover or drag, cannot be reached by name through this block.
ZT_SCRIPT(EventOnClick, engine::MonoBehaviour) {
    t.Method("OnClick", &EventOnClick::OnClick);
    t.Method("OnPress", &EventOnClick::OnPress);
}
// An empty block still ties the class to its base and gives the registration list below something
// to name; it just adds no members of its own.
ZT_SCRIPT(EventTriggerListener, engine::MonoBehaviour) {}

// The base given here is UIRect, and UILabel in turn gives UIWidget as its base. Size, depth,
// colour and pivot are therefore listed once, here, and the label's block holds only what it adds.
ZT_SCRIPT(UIWidget, UIRect) {
    t.Field("mColor", &UIWidget::mColor);
    t.Field("mPivot", &UIWidget::mPivot);
    t.Field("mWidth", &UIWidget::mWidth);
    t.Field("mHeight", &UIWidget::mHeight);
    t.Field("mDepth", &UIWidget::mDepth);
    t.Field("autoResizeCollider", &UIWidget::autoResizeCollider);
}
ZT_SCRIPT(UILabel, UIWidget) {
    // A property pairs a getter with a setter, while a field points straight at the member.
    // Writing "abc" to text runs set_text, but writing 24 to mFontSize only stores 24 and runs no
    // label code. Choose between the two by whether a write has to do more than store the value.
    t.Property("text", &UILabel::text, &UILabel::set_text);
    t.Field("mFont", &UILabel::mFont);
    t.Field("mTrueTypeFont", &UILabel::mTrueTypeFont);
    t.Field("mFontSize", &UILabel::mFontSize);
    t.Field("mFontStyle", &UILabel::mFontStyle);
    t.Field("mAlignment", &UILabel::mAlignment);
    t.Field("mEncoding", &UILabel::mEncoding);
    t.Field("mMaxLineCount", &UILabel::mMaxLineCount);
    t.Field("mOverflow", &UILabel::mOverflow);
    t.Field("mSpacingX", &UILabel::mSpacingX);
    t.Field("mSpacingY", &UILabel::mSpacingY);
    t.Field("mOverflowEllipsis", &UILabel::mOverflowEllipsis);
    t.Field("mKey", &UILabel::mKey);
    t.Field("mValue", &UILabel::mValue);
    t.Field("mEffectStyle", &UILabel::mEffectStyle);
    t.Field("mEffectColor", &UILabel::mEffectColor);
    t.Field("mEffectDistance", &UILabel::mEffectDistance);
    t.Field("mShrinkToFit", &UILabel::mShrinkToFit);
    t.Field("mMaxLineWidth", &UILabel::mMaxLineWidth);
    t.Field("mMaxLineHeight", &UILabel::mMaxLineHeight);
    t.Method("SetCurrentProgress", &UILabel::SetCurrentProgress);
    t.Method("SetCurrentPercent", &UILabel::SetCurrentPercent);
    t.Method("SetCurrentSelection", &UILabel::SetCurrentSelection);
}
// UIPanel is a UIRect with clipping and depth, and is no relation of UIPanelBase, whose block
// holds the opening and closing hooks. A class that gives UIPanel as its base gets no such hooks
// from it.
ZT_SCRIPT(UIPanel, UIRect) {
    // UIWidget's block registers the same name. Neither class is the base of the other, so the
    // name alone does not tell which depth is meant; the component does.
    t.Field("mDepth", &UIPanel::mDepth);
    t.Field("mAlpha", &UIPanel::mAlpha);
    t.Field("mClipping", &UIPanel::mClipping);
    t.Field("mClipRange", &UIPanel::mClipRange);
    t.Field("mClipOffset", &UIPanel::mClipOffset);
    t.Field("mClipSoftness", &UIPanel::mClipSoftness);
}
ZT_SCRIPT(UIButton, UIButtonColor) {
    // Goes through set_isEnabled on a write, unlike the plain fields that follow, which are stored
    // without running any button code.
    t.Property("isEnabled", &UIButton::isEnabled, &UIButton::set_isEnabled);
    t.Field("highlightOnDrag", &UIButton::highlightOnDrag);
    // The button has two parallel sets of images, one by sprite name and one by 2D sprite. Each
    // covers hover, pressed and disabled; neither has an entry for the normal state in this block.
    t.Field("hoverSpriteName", &UIButton::hoverSpriteName);
    t.Field("labelType", &UIButton::labelType);
    t.Field("label", &UIButton::label);
    t.Field("richLabel", &UIButton::richLabel);
    t.Field("newRichLabel", &UIButton::newRichLabel);
    t.Field("pressedSpriteName", &UIButton::pressedSpriteName);
    t.Field("disabledSpriteName", &UIButton::disabledSpriteName);
    t.Field("hoverSprite2D", &UIButton::hoverSprite2D);
    t.Field("pressedSprite2D", &UIButton::pressedSprite2D);
    t.Field("disabledSprite2D", &UIButton::disabledSprite2D);
    t.Field("snapPixels", &UIButton::snapPixels);
    t.Field("useClickInterval", &UIButton::useClickInterval);
    t.Field("clickInterval", &UIButton::clickInterval);
    t.Field("intervalMessage", &UIButton::intervalMessage);
    t.Method("OnClick", &UIButton::OnClick);
}
ZT_SCRIPT(UIToggleColor, engine::MonoBehaviour) {
    t.Field("targetWidget", &UIToggleColor::targetWidget);
    t.Field("offColor", &UIToggleColor::offColor);
    t.Field("onColor", &UIToggleColor::onColor);
    // The registered name has a capital T, as the getter does. The two colours and the target
    // widget are plain fields, so writing them does not run set_Toggle.
    t.Property("Toggle", &UIToggleColor::Toggle, &UIToggleColor::set_Toggle);
}
ZT_SCRIPT(UIScrollView, engine::MonoBehaviour) {
    t.Field("movement", &UIScrollView::movement);
    t.Field("dragEffect", &UIScrollView::dragEffect);
    t.Field("restrictToPanel", &UIScrollView::restrictToPanel);
    t.Field("lockIfContentFits", &UIScrollView::lockIfContentFits);
    t.Field("customAxes", &UIScrollView::customAxes);
    t.Field("softDragStart", &UIScrollView::softDragStart);
    t.Field("rubberBandDrag", &UIScrollView::rubberBandDrag);
    t.Field("wheelFactor", &UIScrollView::wheelFactor);
    t.Field("momentumGain", &UIScrollView::momentumGain);
    t.Field("momentumDamping", &UIScrollView::momentumDamping);
    t.Field("horizontalBar", &UIScrollView::horizontalBar);
    t.Field("verticalBar", &UIScrollView::verticalBar);
    t.Field("barVisibility", &UIScrollView::barVisibility);
    t.Field("contentPivot", &UIScrollView::contentPivot);
    t.Field("scale", &UIScrollView::scale);
    t.Field("relativePositionOnReset", &UIScrollView::relativePositionOnReset);
    t.Method("Press", &UIScrollView::Press);
    t.Method("Drag", &UIScrollView::Drag);
    t.Method("Scroll", &UIScrollView::Scroll);
    // The cast picks the overload that takes no arguments. Without it the bare address of an
    // overloaded method is ambiguous, because the registration has no target type to choose by.
    t.Method("ResetPosition", static_cast<void (UIScrollView::*)()>(&UIScrollView::ResetPosition));
}
// Several names match UIScrollView's, such as restrictToPanel and dragEffect, but the base here is
// engine::MonoBehaviour. These are entries of their own, and a change to the scroll view's block
// does not carry over.
ZT_SCRIPT(ExUIDraggablePanel, engine::MonoBehaviour) {
    t.Field("stopSpringOnPress", &ExUIDraggablePanel::stopSpringOnPress);
    t.Field("restrictToPanel", &ExUIDraggablePanel::restrictToPanel);
    t.Field("lockIfContentFits", &ExUIDraggablePanel::lockIfContentFits);
    t.Field("dragEffect", &ExUIDraggablePanel::dragEffect);
    // DragSpeed, ContentPivot and AllowDrag run their setters on a write; the entries in lower
    // case are stored directly.
    t.Property("DragSpeed", &ExUIDraggablePanel::DragSpeed, &ExUIDraggablePanel::set_DragSpeed);
    t.Field("momentumGain", &ExUIDraggablePanel::momentumGain);
    t.Field("relativePositionOnReset", &ExUIDraggablePanel::relativePositionOnReset);
    // UIScrollView registers its contentPivot as a plain field, with a small c. Here the name has
    // a capital and a write runs set_ContentPivot, so the two are not interchangeable.
    t.Property("ContentPivot", &ExUIDraggablePanel::ContentPivot, &ExUIDraggablePanel::set_ContentPivot);
    // Separate from AllowDrag below: writing this field does not run set_AllowDrag.
    t.Field("dragEnabled", &ExUIDraggablePanel::dragEnabled);
    t.Field("keepSpringTarget", &ExUIDraggablePanel::keepSpringTarget);
    t.Field("moveCollider", &ExUIDraggablePanel::moveCollider);
    t.Field("cellSize", &ExUIDraggablePanel::cellSize);
    t.Property("AllowDrag", &ExUIDraggablePanel::AllowDrag, &ExUIDraggablePanel::set_AllowDrag);
}
ZT_SCRIPT(ExUIDragPanelContents, engine::MonoBehaviour) {
    t.Field("draggablePanel", &ExUIDragPanelContents::draggablePanel);
    t.Field("panel", &ExUIDragPanelContents::panel);
    // Press and drag are the only events with entries here; scrolling has none, although
    // UIScrollView registers a Scroll method.
    t.Method("OnPress", &ExUIDragPanelContents::OnPress);
    t.Method("OnDrag", &ExUIDragPanelContents::OnDrag);
}
// Six data entries and no method: the methods entry is itself a field that holds data, not
// something to call.
ZT_SCRIPT(ReflectionScript, engine::MonoBehaviour) {
    t.Field("scriptName", &ReflectionScript::scriptName);
    t.Field("members", &ReflectionScript::members);
    t.Field("arrays", &ReflectionScript::arrays);
    t.Field("methods", &ReflectionScript::methods);
    t.Field("scripts", &ReflectionScript::scripts);
    t.Field("scriptArrays", &ReflectionScript::scriptArrays);
}
// Classes whose behaviour comes with their own folders; the binder tests them by identity.
ZT_SCRIPT(UIEffectSubTemplete, engine::MonoBehaviour) {}
// The base is what matters in an empty block. This class and UIMaskPanel are panels through
// UIPanelBase, whose block already lists the hooks, so nothing is repeated here.
ZT_SCRIPT(UIConnectingPanel, UIPanelBase) {}
ZT_SCRIPT(UIMaskPanel, UIPanelBase) {}
// Unlike the two panels above it, this class has UIPanel as its base, so the OnStart, OnShow and
// OnClose entries of UIPanelBase do not apply to it.
ZT_SCRIPT(UILoading, UIPanel) {}
ZT_SCRIPT(TipsController, engine::MonoBehaviour) {}

// Hands the classes to the given registration one at a time. Writing a ZT_SCRIPT block is not
// enough: this function registers only the classes named in its body, so a new class needs both
// its block and a line here. Every block above has its line.
void RegisterUiScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, UIPanelBase);
    ZT_USE_SCRIPT(r, UIConfirmDialogPanel);
    ZT_USE_SCRIPT(r, UIListItem);
    ZT_USE_SCRIPT(r, UITestCommond);
    ZT_USE_SCRIPT(r, UICommondInfo);
    ZT_USE_SCRIPT(r, UIGMListItemInfo);
    ZT_USE_SCRIPT(r, UIHelpLine);
    ZT_USE_SCRIPT(r, ZtUIEventListener);
    ZT_USE_SCRIPT(r, EventOnClick);
    ZT_USE_SCRIPT(r, EventTriggerListener);
    // The block for this class stands in ui/UIListView.cpp, next to the methods of both the view
    // and its rows, while the block for UIListItem is in this source.
    ZT_USE_SCRIPT(r, UIListView);
    ZT_USE_SCRIPT(r, UIWidget);
    // Follows its base UIWidget. Where a block above gives a base that is also in this list, the
    // base comes first; keep to that when adding a class.
    ZT_USE_SCRIPT(r, UILabel);
    ZT_USE_SCRIPT(r, NewUIRichLabel);
    ZT_USE_SCRIPT(r, ExUIRichLabel);
    ZT_USE_SCRIPT(r, UIPanel);
    ZT_USE_SCRIPT(r, UIButton);
    ZT_USE_SCRIPT(r, UIToggleColor);
    ZT_USE_SCRIPT(r, UITreeView);
    ZT_USE_SCRIPT(r, UITreeMainItem);
    ZT_USE_SCRIPT(r, UITreeChildItem);
    ZT_USE_SCRIPT(r, UIScrollView);
    ZT_USE_SCRIPT(r, ExUIDraggablePanel);
    ZT_USE_SCRIPT(r, ExUIDragPanelContents);
    ZT_USE_SCRIPT(r, UICenterOnChild);
    ZT_USE_SCRIPT(r, MyUIEventListener);
    ZT_USE_SCRIPT(r, UIWidgetCornerCut);
    ZT_USE_SCRIPT(r, UISpriteCornerCut);
    ZT_USE_SCRIPT(r, UIWidgetPolygonClip);
    ZT_USE_SCRIPT(r, UISpritePolygonClip);
    ZT_USE_SCRIPT(r, UITexturePolygonClip);
    ZT_USE_SCRIPT(r, UISpriteMirror);
    ZT_USE_SCRIPT(r, UITemplateController);
    ZT_USE_SCRIPT(r, UIButtonController);
    ZT_USE_SCRIPT(r, SSUIButtonController);
    ZT_USE_SCRIPT(r, UIImageButtonController);
    ZT_USE_SCRIPT(r, UIInputController);
    ZT_USE_SCRIPT(r, UIProgressBarController);
    ZT_USE_SCRIPT(r, UISliderController);
    ZT_USE_SCRIPT(r, UIScrollTextController);
    ZT_USE_SCRIPT(r, AtlasChecker);
    ZT_USE_SCRIPT(r, UIRenderTextureAtlasIcon);
    ZT_USE_SCRIPT(r, UITab);
    ZT_USE_SCRIPT(r, UITabGroup);
    ZT_USE_SCRIPT(r, ReflectionScript);
    ZT_USE_SCRIPT(r, UIParticleController);
    ZT_USE_SCRIPT(r, UIParticleWidget);
    ZT_USE_SCRIPT(r, UIParticleSystem);
    ZT_USE_SCRIPT(r, UIParticleAdapterResolution);
    ZT_USE_SCRIPT(r, UIExFrameASprite);
    ZT_USE_SCRIPT(r, UIEffectTemplete);
    ZT_USE_SCRIPT(r, UIDynamicBg);
    ZT_USE_SCRIPT(r, ExUIWidget);
    ZT_USE_SCRIPT(r, ExUIDynamicSprite);
    ZT_USE_SCRIPT(r, UIProgressBarEx);
    // Has an empty block above, so this line registers its identity and base without named
    // members.
    ZT_USE_SCRIPT(r, UIEffectSubTemplete);
    ZT_USE_SCRIPT(r, TweenPath);
    ZT_USE_SCRIPT(r, TweenCameraView);
    ZT_USE_SCRIPT(r, TweenClipValue);
    ZT_USE_SCRIPT(r, TweenUILabelValue);
    ZT_USE_SCRIPT(r, SpringExPanel);
    ZT_USE_SCRIPT(r, UIAnimationEffects);
    ZT_USE_SCRIPT(r, EnhancelScrollView);
    ZT_USE_SCRIPT(r, EnhanceItem);
    ZT_USE_SCRIPT(r, UIConnectingPanel);
    ZT_USE_SCRIPT(r, UIMaskPanel);
    // Its base UIPanel is registered well before it, as UIPanelBase is for the two panels just
    // above.
    ZT_USE_SCRIPT(r, UILoading);
    ZT_USE_SCRIPT(r, TipsController);
    // From here to the end, no class has its block in this source. To add a field or method to one
    // of them, change the block where it stands; the line here stays as it is.
    ZT_USE_SCRIPT(r, UIBoxTips);
    ZT_USE_SCRIPT(r, UIBoxTipsPanel);
    ZT_USE_SCRIPT(r, UIHintTips);
    ZT_USE_SCRIPT(r, UIAreaTips);
    ZT_USE_SCRIPT(r, UISmallTipsPanel);
    ZT_USE_SCRIPT(r, MTPromptItem);
    ZT_USE_SCRIPT(r, MTPromptItemPanel);
    ZT_USE_SCRIPT(r, UICommonProgressPanel);
    ZT_USE_SCRIPT(r, UIFeedbackInfo);
    ZT_USE_SCRIPT(r, UIMultiKillTips);
    ZT_USE_SCRIPT(r, UISpecialAwardItem);
    ZT_USE_SCRIPT(r, UISpecialAwardTips);
    ZT_USE_SCRIPT(r, CPromptPanel);
    ZT_USE_SCRIPT(r, CScreenPromptPanel);
    ZT_USE_SCRIPT(r, WaitTimeManager);
    ZT_USE_SCRIPT(r, UIWaitPanel);
    ZT_USE_SCRIPT(r, UIFightPowerUp);
    ZT_USE_SCRIPT(r, UITelevationWallPanel);
    ZT_USE_SCRIPT(r, UITelevationWallInfo);
    ZT_USE_SCRIPT(r, UIRulePanel);
    ZT_USE_SCRIPT(r, UIRuleImagePanel);
    ZT_USE_SCRIPT(r, UIRuleItem);
    ZT_USE_SCRIPT(r, UIConsumeConfirmPanel);
    ZT_USE_SCRIPT(r, UIGainConfirmPanel);
    ZT_USE_SCRIPT(r, UIJoystickContorlPanel);
    ZT_USE_SCRIPT(r, CHudTopLeftPanel);
    ZT_USE_SCRIPT(r, DemoUIPlayerInfo);
    ZT_USE_SCRIPT(r, UIHudActivityState);
    ZT_USE_SCRIPT(r, HudButton);
    ZT_USE_SCRIPT(r, UIHudButton);
    ZT_USE_SCRIPT(r, CHudButtonsPanel);
    ZT_USE_SCRIPT(r, CHudMenuPanels);
    ZT_USE_SCRIPT(r, UIHudPanel);
    ZT_USE_SCRIPT(r, UIHudTriggerPanel);
}

}  // namespace zt
