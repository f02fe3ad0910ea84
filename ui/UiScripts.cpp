// The panel framework's script classes; each class's block lives in its own
// source, the header-only ones here.
#include "ui/UiScripts.h"

#include "features/chat/ChatScripts.h"
#include "features/items/ItemScripts.h"
#include "login/LoginScripts.h"
#include "world/hud/HudHeadScripts.h"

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
#include "combat/ui/SkillBarItem.h"
#include "combat/ui/UISkillbarView.h"
#include "combat/ui/UIBuffIconManager.h"
#include "combat/ui/UIBuffTipsPanel.h"
#include "combat/ui/UIRuneCaseView.h"
#include "combat/ui/UIRuneItem.h"
#include "combat/ui/UIRuneTipsPanel.h"
#include "combat/ui/UISkillItem.h"
#include "combat/ui/UISkillItemMono.h"
#include "combat/ui/UISkillMoreInfo.h"
#include "combat/ui/UISkillTipsPanel.h"
#include "combat/ui/UISkillPanel.h"
#include "combat/ui/UISkillRuneBoardPanel.h"
#include "features/items/AwardTip.h"
#include "features/cutscene/CNPCFuncPanel.h"
#include "features/cutscene/SceneTalkAI.h"
#include "features/cutscene/UIBubbleTalkInfo.h"
#include "features/cutscene/UIBubbleTalkPanel.h"
#include "features/cutscene/UIInteractionPanel.h"
#include "features/cutscene/UINPCFuncItem.h"
#include "world/hud/ZtUIAvatar.h"
#include "features/items/UIItemNormalScr.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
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
#include "world/entities/LoadUIEntity.h"
#include "world/hud/UIHeadInfo.h"

namespace zt {

ZT_SCRIPT(UIPanelBase, engine::MonoBehaviour) {
    t.Method("OnStart", &UIPanelBase::OnStart);
    t.Method("OnShow", &UIPanelBase::OnShow);
    t.Method("OnClose", &UIPanelBase::OnClose);
}
ZT_SCRIPT(UIListItem, engine::MonoBehaviour) { t.Field("index", &UIListItem::index); }
ZT_SCRIPT(ZtUIEventListener, engine::MonoBehaviour) {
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
ZT_SCRIPT(EventOnClick, engine::MonoBehaviour) {
    t.Method("OnClick", &EventOnClick::OnClick);
    t.Method("OnPress", &EventOnClick::OnPress);
}
ZT_SCRIPT(EventTriggerListener, engine::MonoBehaviour) {}

ZT_SCRIPT(UIWidget, UIRect) {
    t.Field("mColor", &UIWidget::mColor);
    t.Field("mPivot", &UIWidget::mPivot);
    t.Field("mWidth", &UIWidget::mWidth);
    t.Field("mHeight", &UIWidget::mHeight);
    t.Field("mDepth", &UIWidget::mDepth);
    t.Field("autoResizeCollider", &UIWidget::autoResizeCollider);
}
ZT_SCRIPT(UILabel, UIWidget) {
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
ZT_SCRIPT(UIPanel, UIRect) {
    t.Field("mDepth", &UIPanel::mDepth);
    t.Field("mAlpha", &UIPanel::mAlpha);
    t.Field("mClipping", &UIPanel::mClipping);
    t.Field("mClipRange", &UIPanel::mClipRange);
    t.Field("mClipOffset", &UIPanel::mClipOffset);
    t.Field("mClipSoftness", &UIPanel::mClipSoftness);
}
ZT_SCRIPT(UIButton, UIButtonColor) {
    t.Property("isEnabled", &UIButton::isEnabled, &UIButton::set_isEnabled);
    t.Field("highlightOnDrag", &UIButton::highlightOnDrag);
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
    t.Method("ResetPosition", static_cast<void (UIScrollView::*)()>(&UIScrollView::ResetPosition));
}
ZT_SCRIPT(ExUIDraggablePanel, engine::MonoBehaviour) {
    t.Field("stopSpringOnPress", &ExUIDraggablePanel::stopSpringOnPress);
    t.Field("restrictToPanel", &ExUIDraggablePanel::restrictToPanel);
    t.Field("lockIfContentFits", &ExUIDraggablePanel::lockIfContentFits);
    t.Field("dragEffect", &ExUIDraggablePanel::dragEffect);
    t.Property("DragSpeed", &ExUIDraggablePanel::DragSpeed, &ExUIDraggablePanel::set_DragSpeed);
    t.Field("momentumGain", &ExUIDraggablePanel::momentumGain);
    t.Field("relativePositionOnReset", &ExUIDraggablePanel::relativePositionOnReset);
    t.Property("ContentPivot", &ExUIDraggablePanel::ContentPivot, &ExUIDraggablePanel::set_ContentPivot);
    t.Field("dragEnabled", &ExUIDraggablePanel::dragEnabled);
    t.Field("keepSpringTarget", &ExUIDraggablePanel::keepSpringTarget);
    t.Field("moveCollider", &ExUIDraggablePanel::moveCollider);
    t.Field("cellSize", &ExUIDraggablePanel::cellSize);
    t.Property("AllowDrag", &ExUIDraggablePanel::AllowDrag, &ExUIDraggablePanel::set_AllowDrag);
}
ZT_SCRIPT(ExUIDragPanelContents, engine::MonoBehaviour) {
    t.Field("draggablePanel", &ExUIDragPanelContents::draggablePanel);
    t.Field("panel", &ExUIDragPanelContents::panel);
    t.Method("OnPress", &ExUIDragPanelContents::OnPress);
    t.Method("OnDrag", &ExUIDragPanelContents::OnDrag);
}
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
ZT_SCRIPT(LoadUIEntity, engine::MonoBehaviour) {}
ZT_SCRIPT(UIConnectingPanel, UIPanelBase) {}
ZT_SCRIPT(UIMaskPanel, UIPanelBase) {}
ZT_SCRIPT(UILoading, UIPanel) {}
ZT_SCRIPT(TipsController, engine::MonoBehaviour) {}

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
    ZT_USE_SCRIPT(r, UIListView);
    ZT_USE_SCRIPT(r, UIWidget);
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
    ZT_USE_SCRIPT(r, UIEffectSubTemplete);
    ZT_USE_SCRIPT(r, TweenPath);
    ZT_USE_SCRIPT(r, TweenCameraView);
    ZT_USE_SCRIPT(r, TweenClipValue);
    ZT_USE_SCRIPT(r, TweenUILabelValue);
    ZT_USE_SCRIPT(r, SpringExPanel);
    ZT_USE_SCRIPT(r, UIAnimationEffects);
    ZT_USE_SCRIPT(r, EnhancelScrollView);
    ZT_USE_SCRIPT(r, EnhanceItem);
    RegisterItemScripts(r);
    RegisterChatScripts(r);
    RegisterLoginScripts(r);
    RegisterHudHeadScripts(r);
    ZT_USE_SCRIPT(r, LoadUIEntity);
    ZT_USE_SCRIPT(r, UIHeadInfo);
    ZT_USE_SCRIPT(r, UIHeadPanel);
    ZT_USE_SCRIPT(r, UIBubbleTalkInfo);
    ZT_USE_SCRIPT(r, UIBubbleTalkPanel);
    ZT_USE_SCRIPT(r, SceneTalkAI);
    ZT_USE_SCRIPT(r, CNPCFuncPanel);
    ZT_USE_SCRIPT(r, UIPlayerHead);
    ZT_USE_SCRIPT(r, TeamShortcutMenuPanel);
    ZT_USE_SCRIPT(r, CTeamShortcutMenuButton);
    ZT_USE_SCRIPT(r, CTeamTipsPanel);
    ZT_USE_SCRIPT(r, CTeamTipsItem);
    ZT_USE_SCRIPT(r, UICommonInteractPanel);
    ZT_USE_SCRIPT(r, CommonInteractButton);
    ZT_USE_SCRIPT(r, UIFriendPanel);
    ZT_USE_SCRIPT(r, UIFriendQuestPanel);
    ZT_USE_SCRIPT(r, UIFriendOptionsPanel);
    ZT_USE_SCRIPT(r, UIFriendInfo);
    ZT_USE_SCRIPT(r, UIBlackInfo);
    ZT_USE_SCRIPT(r, UIRoleInfo);
    ZT_USE_SCRIPT(r, UIQuestInfo);
    ZT_USE_SCRIPT(r, CTeamHudPanel);
    ZT_USE_SCRIPT(r, UIHudTeamTemp0);
    ZT_USE_SCRIPT(r, UIHudTeamTemp1);
    ZT_USE_SCRIPT(r, CTeamBottomPanel);
    ZT_USE_SCRIPT(r, CTeamButtonType);
    ZT_USE_SCRIPT(r, CTeamPanel);
    ZT_USE_SCRIPT(r, CTeamPlayerPanel);
    ZT_USE_SCRIPT(r, CTeamPlayerItem);
    ZT_USE_SCRIPT(r, CTeamListPanel);
    ZT_USE_SCRIPT(r, UITeamListItem);
    ZT_USE_SCRIPT(r, CTeamApplyPanel);
    ZT_USE_SCRIPT(r, CTeamApplyItem);
    ZT_USE_SCRIPT(r, CTeamActivityListPanel);
    ZT_USE_SCRIPT(r, CTeamActivityItem);
    ZT_USE_SCRIPT(r, CTeamActivityChildItem);
    ZT_USE_SCRIPT(r, CTeamLevelSetPanel);
    ZT_USE_SCRIPT(r, CTeamLevelSetItem);
    ZT_USE_SCRIPT(r, UIteam_enter_panel);
    ZT_USE_SCRIPT(r, UITeamEnterMemberInfo);
    ZT_USE_SCRIPT(r, UITeammateInfo);
    ZT_USE_SCRIPT(r, UINPCFuncItem);
    ZT_USE_SCRIPT(r, UIBranchItem);
    ZT_USE_SCRIPT(r, UIInteractionPanel);
    ZT_USE_SCRIPT(r, ZtUIAvatar);
    ZT_USE_SCRIPT(r, AwardTip);
    ZT_USE_SCRIPT(r, SkillBarItem);
    ZT_USE_SCRIPT(r, UISkillbarView);
    ZT_USE_SCRIPT(r, UIBuffIconManager);
    ZT_USE_SCRIPT(r, UIBuffIcon);
    ZT_USE_SCRIPT(r, UIBuffTipsPanel);
    ZT_USE_SCRIPT(r, COneBuffTips);
    ZT_USE_SCRIPT(r, UIRuneCaseView);
    ZT_USE_SCRIPT(r, UIRuneCaseViewItem);
    ZT_USE_SCRIPT(r, UIRuneItem);
    ZT_USE_SCRIPT(r, UIRuneTipsPanel);
    ZT_USE_SCRIPT(r, UISkillItem);
    ZT_USE_SCRIPT(r, UISkillItemMono);
    ZT_USE_SCRIPT(r, UISkillMoreInfo);
    ZT_USE_SCRIPT(r, UISkillIntroducePanel);
    ZT_USE_SCRIPT(r, UISkillTipsPanel);
    ZT_USE_SCRIPT(r, UISkillRuneBoardPanel);
    ZT_USE_SCRIPT(r, UISkillPanel);
    ZT_USE_SCRIPT(r, UIConnectingPanel);
    ZT_USE_SCRIPT(r, UIMaskPanel);
    ZT_USE_SCRIPT(r, UILoading);
    ZT_USE_SCRIPT(r, TipsController);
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
    ZT_USE_SCRIPT(r, UICommonReadyPanel);
    ZT_USE_SCRIPT(r, UICommonKillPromptPanel);
    ZT_USE_SCRIPT(r, UICommonResultPanel);
    ZT_USE_SCRIPT(r, RankUIPanel);
    ZT_USE_SCRIPT(r, RankItem);
    ZT_USE_SCRIPT(r, UIofflinearena_main_panel);
    ZT_USE_SCRIPT(r, UIArenaRoleItem);
    ZT_USE_SCRIPT(r, UIofflinearena_top_panel);
    ZT_USE_SCRIPT(r, UIChallengeRankItem);
    ZT_USE_SCRIPT(r, UIofflinearena_history_panel);
    ZT_USE_SCRIPT(r, UIChallengeRecordItem);
    ZT_USE_SCRIPT(r, UIofflinearena_award_panel);
    ZT_USE_SCRIPT(r, UIOfflineRewardItem);
    ZT_USE_SCRIPT(r, UIofflinearena_final_panel);
    ZT_USE_SCRIPT(r, UIFightPowerUp);
    ZT_USE_SCRIPT(r, UITelevationWallPanel);
    ZT_USE_SCRIPT(r, UIScreenFxControl);
    ZT_USE_SCRIPT(r, UIBattleTips);
    ZT_USE_SCRIPT(r, UIAssistsTips);
    ZT_USE_SCRIPT(r, UICampAreaTips);
    ZT_USE_SCRIPT(r, UITitleHubPanel);
    ZT_USE_SCRIPT(r, UITitleSwitchPanel);
    ZT_USE_SCRIPT(r, UITitleItem);
    ZT_USE_SCRIPT(r, UITitleContentItem);
    ZT_USE_SCRIPT(r, UITitleAddPowerPanel);
    ZT_USE_SCRIPT(r, UITitleHeadInfoPanel);
    ZT_USE_SCRIPT(r, UIfashion_quailty_panel);
    ZT_USE_SCRIPT(r, UIFashionQualityProp);
    ZT_USE_SCRIPT(r, UInew_fashion_panel);
    ZT_USE_SCRIPT(r, UIFashionPosItem);
    ZT_USE_SCRIPT(r, UIFahionListItem);
    ZT_USE_SCRIPT(r, UIColourItem);
    ZT_USE_SCRIPT(r, UIFashionColourPanel);
    ZT_USE_SCRIPT(r, UIFashionSlnItem);
    ZT_USE_SCRIPT(r, UIFashionItem);
    ZT_USE_SCRIPT(r, UIRandomColorPanel);
    ZT_USE_SCRIPT(r, UISelectColorPanel);
    ZT_USE_SCRIPT(r, UISelectColorItem);
    ZT_USE_SCRIPT(r, TreasureScreenEffect);
    ZT_USE_SCRIPT(r, UITreasurePanel);
    ZT_USE_SCRIPT(r, UITreasurePrivewPanel);
    ZT_USE_SCRIPT(r, UITreasureResonancePanel);
    ZT_USE_SCRIPT(r, UITreasureStoryPanel);
    ZT_USE_SCRIPT(r, UITreasureJinjiePanel);
    ZT_USE_SCRIPT(r, UIWorldLevelTipsPanel);
    ZT_USE_SCRIPT(r, UIWorldLevelPanel);
    ZT_USE_SCRIPT(r, WorldLevelTabItem);
    ZT_USE_SCRIPT(r, WorldLevelSubItem);
    ZT_USE_SCRIPT(r, UICommonResonancePanel);
    ZT_USE_SCRIPT(r, ResonanceProInfo);
    ZT_USE_SCRIPT(r, UIResonantFrame);
    ZT_USE_SCRIPT(r, ResonantProInfo);
    ZT_USE_SCRIPT(r, UISoulStarInfoPanel);
    ZT_USE_SCRIPT(r, UISoulStarPanel);
    ZT_USE_SCRIPT(r, UIPropertyCompose);
    ZT_USE_SCRIPT(r, UIConstellationPanel);
    ZT_USE_SCRIPT(r, UIConstellationSpeedDatingPanel);
    ZT_USE_SCRIPT(r, UILuckyConstellationPanel);
    ZT_USE_SCRIPT(r, UISelfConstellationPanel);
    ZT_USE_SCRIPT(r, UIxingzuo);
    ZT_USE_SCRIPT(r, UIConsumeConfirmPanel);
    ZT_USE_SCRIPT(r, UIGainConfirmPanel);
    ZT_USE_SCRIPT(r, CEquipMessagePanel);
    ZT_USE_SCRIPT(r, CEquipMessage);
    ZT_USE_SCRIPT(r, CEquipAttributePanel);
    ZT_USE_SCRIPT(r, UIrecommend_equip_panel);
    ZT_USE_SCRIPT(r, UIRecommendEquipItem);
    ZT_USE_SCRIPT(r, UIFurnacePanel);
    ZT_USE_SCRIPT(r, UIEquipListItem);
    ZT_USE_SCRIPT(r, UIGainListItem);
    ZT_USE_SCRIPT(r, UIgem_compound_panel);
    ZT_USE_SCRIPT(r, GemCompoundLevelItem);
    ZT_USE_SCRIPT(r, UIGemInfo);
    ZT_USE_SCRIPT(r, UIGemLevelUp);
    ZT_USE_SCRIPT(r, UIEquipSuitPanel);
    ZT_USE_SCRIPT(r, UIEquipSuitOneAttrItem);
    ZT_USE_SCRIPT(r, UIStrengthenLevel);
    ZT_USE_SCRIPT(r, UIequip_promote_panel);
    ZT_USE_SCRIPT(r, UIEquipBottomPanel);
    ZT_USE_SCRIPT(r, UIEquipLeftPanel);
    ZT_USE_SCRIPT(r, UIEquipViewItem);
    ZT_USE_SCRIPT(r, UIEquipStampViewItem);
    ZT_USE_SCRIPT(r, UIEquipPropertyInfo);
    ZT_USE_SCRIPT(r, UIEquipPropertyGrid);
    ZT_USE_SCRIPT(r, UIEquipPropertyPanel);
    ZT_USE_SCRIPT(r, UIEquipAdvancePanel);
    ZT_USE_SCRIPT(r, UIRefinePanel);
    ZT_USE_SCRIPT(r, UIEngravePanel);
    ZT_USE_SCRIPT(r, UIequip_engrave_resonate);
    ZT_USE_SCRIPT(r, UIEngraveResonateItem);
    ZT_USE_SCRIPT(r, UIMountEquipPanel);
    ZT_USE_SCRIPT(r, UIMountTotalPropertyPanel);
    ZT_USE_SCRIPT(r, MountProInfo);
    ZT_USE_SCRIPT(r, UIMountPanel);
    ZT_USE_SCRIPT(r, UIMountItem);
    ZT_USE_SCRIPT(r, UIplayerinfo_panel);
    ZT_USE_SCRIPT(r, UIplayerinfo_property);
    ZT_USE_SCRIPT(r, PlayerInfoPropItem);
    ZT_USE_SCRIPT(r, UIplayerinfo_pet);
    ZT_USE_SCRIPT(r, UIplayerinfo_petInfo);
    ZT_USE_SCRIPT(r, UIplayerinfo_petAttribute);
    ZT_USE_SCRIPT(r, UIplayerinfo_petSkin);
    ZT_USE_SCRIPT(r, UIPlayerMountInfoPanel);
    ZT_USE_SCRIPT(r, UIPlayerMountItem);
    ZT_USE_SCRIPT(r, UIpresent_gift_panel);
    ZT_USE_SCRIPT(r, UIPresentGiftItem);
    ZT_USE_SCRIPT(r, UIHugPanel);
    ZT_USE_SCRIPT(r, UImarry_affirm_panel);
    ZT_USE_SCRIPT(r, CMarryHeadInfo);
    ZT_USE_SCRIPT(r, UIbreak_marry_panel);
    ZT_USE_SCRIPT(r, UIforce_break_panel);
    ZT_USE_SCRIPT(r, UImarry_march);
    ZT_USE_SCRIPT(r, UImarry_buy_candy);
    ZT_USE_SCRIPT(r, UICandyItem);
    ZT_USE_SCRIPT(r, UImarry_award_panel);
    ZT_USE_SCRIPT(r, UIMarryGiftItem);
    ZT_USE_SCRIPT(r, UIMarryKeyDayGiftItem);
    ZT_USE_SCRIPT(r, UIMarryPointGiftItem);
    ZT_USE_SCRIPT(r, UImarry_panel);
    ZT_USE_SCRIPT(r, UIMarryActivityItem);
    ZT_USE_SCRIPT(r, UIGuildPanel);
    ZT_USE_SCRIPT(r, GuildInfoPanel);
    ZT_USE_SCRIPT(r, GuildMemberPanel);
    ZT_USE_SCRIPT(r, GuildMemberTemplate);
    ZT_USE_SCRIPT(r, UIGuildMemberTemplate);
    ZT_USE_SCRIPT(r, GuildBuildingPanel);
    ZT_USE_SCRIPT(r, GuildActivityPanel);
    ZT_USE_SCRIPT(r, GuildActivityItem);
    ZT_USE_SCRIPT(r, UIGuildEditMemberPanel);
    ZT_USE_SCRIPT(r, GuildSetTitlePanel);
    ZT_USE_SCRIPT(r, GuildSetTitle_TitleItem);
    ZT_USE_SCRIPT(r, GuildSetTitle_MemberItem);
    ZT_USE_SCRIPT(r, GuildEditNicknamePanel);
    ZT_USE_SCRIPT(r, GuildEditNicknameTemplate);
    ZT_USE_SCRIPT(r, UIGuildApplyPanel);
    ZT_USE_SCRIPT(r, GuildApplyDetailPanel);
    ZT_USE_SCRIPT(r, GuildApplyTemplate);
    ZT_USE_SCRIPT(r, GuildInviteTemplate);
    ZT_USE_SCRIPT(r, GuildServerEmptyPanel);
    ZT_USE_SCRIPT(r, UIGuildSettingPanel);
    ZT_USE_SCRIPT(r, GuildSettingCondTemplate);
    ZT_USE_SCRIPT(r, PetPropertyTabItem);
    ZT_USE_SCRIPT(r, PetPropertyZizhiTemplate);
    ZT_USE_SCRIPT(r, PetPropertyPriviewItem);
    ZT_USE_SCRIPT(r, UIpet_panel);
    ZT_USE_SCRIPT(r, UIPetWashPanel);
    ZT_USE_SCRIPT(r, UIPetTrainPanel);
    ZT_USE_SCRIPT(r, UIPetAttrPanel);
    ZT_USE_SCRIPT(r, UIPetDuanPriviewPanel);
    ZT_USE_SCRIPT(r, PetTrainZizhiTemplate);
    ZT_USE_SCRIPT(r, UIPetInfoPanel);
    ZT_USE_SCRIPT(r, UIPetModifyNamePanel);
    ZT_USE_SCRIPT(r, UIPetSkillPanel);
    ZT_USE_SCRIPT(r, PetSkillLeftUI);
    ZT_USE_SCRIPT(r, PetSkillLeftIconUI);
    ZT_USE_SCRIPT(r, PetSkillRightDescUI);
    ZT_USE_SCRIPT(r, PetSkillRightDescTemplate);
    ZT_USE_SCRIPT(r, PetSkillRightAtlasUI);
    ZT_USE_SCRIPT(r, PetSkillRightLearnUI);
    ZT_USE_SCRIPT(r, PetSkillRightUpdateUI);
    ZT_USE_SCRIPT(r, UIPetBianYiPanel);
    ZT_USE_SCRIPT(r, UIPetSkinAddPowerPanel);
    ZT_USE_SCRIPT(r, UIPetSkinAddPowerItem);
    ZT_USE_SCRIPT(r, UIPetSkinSuitPanel);
    ZT_USE_SCRIPT(r, PetSkinSuitItem);
    ZT_USE_SCRIPT(r, PetSkinSuitItem_Attr);
    ZT_USE_SCRIPT(r, PetSkinSuitItem_Skin);
    ZT_USE_SCRIPT(r, UIPetHuanhuaPanel);
    ZT_USE_SCRIPT(r, UIgem);
    ZT_USE_SCRIPT(r, UIChooseGem);
    ZT_USE_SCRIPT(r, UIOptionFrame);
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
    ZT_USE_SCRIPT(r, UIGuidePanel);
    ZT_USE_SCRIPT(r, GuideTarget);
    ZT_USE_SCRIPT(r, UInpc_shop_panel);
    ZT_USE_SCRIPT(r, UIShopGoodItem);
    ZT_USE_SCRIPT(r, UIShopExchangeItem);
    ZT_USE_SCRIPT(r, UIshop_goods_panel);
    ZT_USE_SCRIPT(r, UIShopTargetItem);
    ZT_USE_SCRIPT(r, UIshop_ad_panel);
    ZT_USE_SCRIPT(r, ChargePanelToAdd);
    ZT_USE_SCRIPT(r, UICharge_panel);
    ZT_USE_SCRIPT(r, GoodsItem);
    ZT_USE_SCRIPT(r, AddtionProItem);
    ZT_USE_SCRIPT(r, PropertyItem);
    ZT_USE_SCRIPT(r, CAttributeTabPanel);
    ZT_USE_SCRIPT(r, CAttributeGridList);
    ZT_USE_SCRIPT(r, CAttributeGrid);
    ZT_USE_SCRIPT(r, CAttributeInfo);
    ZT_USE_SCRIPT(r, CFirstAttribute);
    ZT_USE_SCRIPT(r, CSecondAttribute);
    ZT_USE_SCRIPT(r, CSecondAttributeInfo);
    ZT_USE_SCRIPT(r, COtherPlayerFirstAttribute);
    ZT_USE_SCRIPT(r, COtherPlayerSecondAttribute);
    ZT_USE_SCRIPT(r, LevelUpPropertyChangePanel);
    ZT_USE_SCRIPT(r, PropertyChangeItem);
    ZT_USE_SCRIPT(r, UIrole_panel);
    ZT_USE_SCRIPT(r, UIRolePanelButton);
}

}  // namespace zt
