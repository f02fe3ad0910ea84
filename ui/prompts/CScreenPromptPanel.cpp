/*
 * Sets up the overlay's sub-panels at start and passes each client event on to the one that
 * displays it. Two kinds of sub-panel are served: those held in a Ref, looked up or added under a
 * child path and called directly, and registered parts, reached through Parts::Find and their
 * optional hooks. OnStart must run before events have an effect on the held ones, since it fills
 * the Refs; a handler that finds its Ref null drops the event. Handlers share almost no state
 * beyond those Refs and the assist throttle flag, which OnClose resets.
 */
#include "ui/prompts/CScreenPromptPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/NewUIRichLabel.h"
#include "ui/controls/MTPromptItemPanel.h"
#include "ui/controls/UIAreaTips.h"
#include "ui/controls/UIBoxTips.h"
#include "ui/controls/UIMultiKillTips.h"
#include "ui/controls/UISpecialAwardTips.h"
#include "ui/dialogs/CPromptPanel.h"
#include "ui/framework/PanelParts.h"
#include "ui/prompts/UIFightPowerUp.h"
#include "ui/prompts/UITelevationWallPanel.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

// Registers ResetShowAssits under its string name so that it can be invoked and cancelled by name;
// OnClose cancels with the same constant, so the two must stay equal.
ZT_SCRIPT(CScreenPromptPanel, UIPanelBase) { t.Method(CScreenPromptPanel::ResetAssistsMethod, &CScreenPromptPanel::ResetShowAssits); }
ZT_SCRIPT(UIFightPowerUp, engine::MonoBehaviour) {}
ZT_SCRIPT(UITelevationWallPanel, engine::MonoBehaviour) {}
namespace {
using Parts = PanelParts<CScreenPromptPanel>;
}  // namespace

// The part must not be null here, unlike in HidePart, so callers test their Ref first. Only the
// object's own active flag is checked, not that of its parents.
void CScreenPromptPanel::ShowPart(engine::Component* part) {
    if (!part->gameObject()->activeSelf()) part->gameObject()->SetActive(true);
}

void CScreenPromptPanel::HidePart(engine::Component* part) {
    if (part) part->gameObject()->SetActive(false);
}

// Both the registration and its attach hook may be absent, and then nothing happens. The hook
// receives the panel itself, so it can fill the panel's public Refs.
void CScreenPromptPanel::AttachPart(const char* path) {
    if (const PanelPart<CScreenPromptPanel>* part = Parts::Find(path); part && part->attach) part->attach(*this);
}

// Events for a path without a registration or without a handle hook are dropped silently, so
// callers need no check of their own.
void CScreenPromptPanel::RouteToPart(const char* path, const ClientEvent& event) {
    if (const PanelPart<CScreenPromptPanel>* part = Parts::Find(path); part && part->handle) part->handle(*this, event);
}

void CScreenPromptPanel::OnStart() {
    engine::GameObject* go = gameObject();
    // The prefab's own notices are only looked up.
    AttachPart(ScreenFxPath);
    fightPowerUp = ObjectCommon::GetChildComponent<UIFightPowerUp>(go, FightPowerUpPath);
    areaTips = ObjectCommon::GetChildComponent<UIAreaTips>(go, AreaTipsPath);
    AttachPart(AwardRarityPath);
    promptPanel = ObjectCommon::GetChildComponent<CPromptPanel>(go, PromptPanelPath);
    // The transform stands in for the whole object, because the Ref needs a component and
    // LoadScenesFinshed gets back to the object through it.
    if (engine::GameObject* restart = ObjectCommon::GetChild(go, SceneRestartPath)) sceneRestartObject = restart->transform();
    specialAwardTips = ObjectCommon::GetChildComponent<UISpecialAwardTips>(go, SpecialAwardTipsPath);
    boxTips = ObjectCommon::GetChildComponent<UIBoxTips>(go, BoxTipsPath);
    AttachPart(AwardTipsPath);
    // Hidden until OnFightPowerUp has a valid change to show.
    if (fightPowerUp) fightPowerUp->gameObject()->SetActive(false);
    InitSubPanels();
}

// Runs at the end of OnStart. The three held sub-panels here are added rather than just looked up;
// the multi-kill and wall panels start hidden and are shown by their first event, while the prompt
// item panel is shown at once.
void CScreenPromptPanel::InitSubPanels() {
    engine::GameObject* go = gameObject();
    multiKillTips = ObjectCommon::AddChildComponent<UIMultiKillTips>(go, MultiKillTipsPath);
    // HidePart accepts null, so a failed add needs no separate test.
    HidePart(multiKillTips.get());
    AttachPart(AssistsTipsPath);
    AttachPart(BattleTipsPath);
    AttachPart(TreasureEffectPath);
    televationWallPanel = ObjectCommon::AddChildComponent<UITelevationWallPanel>(go, TelevationWallPath);
    HidePart(televationWallPanel.get());
    AttachPart(TitleHubPath);
    promptItemPanel = ObjectCommon::AddChildComponent<MTPromptItemPanel>(go, PromptItemPanelPath);
    if (promptItemPanel) ShowPart(promptItemPanel.get());
    AttachPart(HornPath);
    AttachPart(CampAreaTipsPath);
}

void CScreenPromptPanel::OnClose() {
    // ScreenFx is the one part told about closing and removal; the other parts get only attach and
    // handle calls from this panel.
    if (const PanelPart<CScreenPromptPanel>* part = Parts::Find(ScreenFxPath); part && part->close) part->close(*this);
    canShowAssists = true;
    // A reset still pending from before the close would otherwise fire after a reopening and cut a
    // newly started assist interval short.
    CancelInvoke(ResetAssistsMethod);
}

void CScreenPromptPanel::OnRemove() {
    if (const PanelPart<CScreenPromptPanel>* part = Parts::Find(ScreenFxPath); part && part->remove) part->remove(*this);
}

// Registration doesn't depend on which children were found, so each handler has to cope with a
// missing sub-panel itself.
void CScreenPromptPanel::OnRegisterEvent() {
    RegisterEvent(2, UIEffectEvent, EventDelegate(this, &CScreenPromptPanel::OnAddUIEffect));
    RegisterEvent(2, FightPowerEvent, EventDelegate(this, &CScreenPromptPanel::OnFightPowerUp));
    RegisterEvent(2, AreaTipEvent, EventDelegate(this, &CScreenPromptPanel::OnAreaTip));
    RegisterEvent(2, RareAwardEvent, EventDelegate(this, &CScreenPromptPanel::OnAwardTipRarity));
    RegisterEvent(2, PromptInfoEvent, EventDelegate(this, &CScreenPromptPanel::OnPromptInfo));
    RegisterEvent(2, AwardTipsEvent, EventDelegate(this, &CScreenPromptPanel::OnAwardTips));
    RegisterEvent(2, BattleTipsEvent, EventDelegate(this, &CScreenPromptPanel::OnBattleTips));
    RegisterEvent(2, BoxTipEvent, EventDelegate(this, &CScreenPromptPanel::OnBoxTip));
    RegisterEvent(2, CampAreaTipEvent, EventDelegate(this, &CScreenPromptPanel::OnCampAreaTip));
    RegisterEvent(2, TelevationWallEvent, EventDelegate(this, &CScreenPromptPanel::HandleEvent));
    RegisterEvent(2, TitleAddEvent, EventDelegate(this, &CScreenPromptPanel::OnTitleAddCallBack));
    RegisterEvent(2, MultiKillEvent, EventDelegate(this, &CScreenPromptPanel::OnMultiKillChange));
    RegisterEvent(2, TreasureEffectEvent, EventDelegate(this, &CScreenPromptPanel::OnShowTreasureEffect));
    RegisterEvent(2, PromptItemEvent, EventDelegate(this, &CScreenPromptPanel::AddPromptItem));
    RegisterEvent(2, AssistsEvent, EventDelegate(this, &CScreenPromptPanel::OnAssistsChange));
    // The restartable display follows scene loads even while the panel is closed.
    RegisterEvent(1, ScenesLoadedEvent, EventDelegate(this, &CScreenPromptPanel::LoadScenesFinshed));
}

void CScreenPromptPanel::OnAddUIEffect(const ClientEvent& event) { RouteToPart(ScreenFxPath, event); }

void CScreenPromptPanel::OnFightPowerUp(const ClientEvent& event) {
    if (!fightPowerUp) return;
    // The new power comes first and the old one second, the order OnPowerChange expects: 1200 and
    // 1000 count from 1000 up to 1200.
    const int first = event.GetParameter<int>(0);
    const int second = event.GetParameter<int>(1);
    // Equal values are no change, and a zero or negative value on either side is ignored, so a
    // first rise from 0 to 1200 shows no notice.
    if (first == second || first <= 0 || second <= 0) return;
    // A notice still running starts over.
    if (fightPowerUp->gameObject()->activeSelf()) fightPowerUp->Hide();
    // Shown before the count starts, because Update drives the count and runs only on an active
    // object.
    ShowPart(fightPowerUp.get());
    fightPowerUp->OnPowerChange(first, second);
}

void CScreenPromptPanel::OnAreaTip(const ClientEvent& event) {
    if (!areaTips) return;
    areaTips->SetName(event.GetParameter<std::string>(0), event.GetParameter<float>(1));
}

void CScreenPromptPanel::OnAwardTipRarity(const ClientEvent& event) { RouteToPart(AwardRarityPath, event); }

void CScreenPromptPanel::OnPromptInfo(const ClientEvent& event) {
    if (!promptPanel) return;
    // The panel is shown even when the text turns out empty; only the added line is skipped.
    ShowPart(promptPanel.get());
    const std::string text = event.GetParameter<std::string>(0);
    if (!text.empty()) promptPanel->OnAddFeedbackInfo(text);
}

// Picks the display by show type. Type 2 goes to the prompt panel and ends there, or falls through
// to the AwardTips part if there is no prompt panel. Other types, such as 1, reach that part only
// if the special award tips exist.
void CScreenPromptPanel::OnAwardTips(const ClientEvent& event) {
    // A missing SceneRestart child stops award tips of every show type.
    if (!sceneRestartObject) return;
    if (event.GetParameter<int>(0) == PromptAwardShowType) {
        if (promptPanel) {
            // Nothing from the event is passed along, so AddAwardInfo has to find the award data
            // by itself.
            promptPanel->AddAwardInfo();
            return;
        }
    } else if (!specialAwardTips) {
        return;
    }
    // The older award lines and the awards' special list are the items' own.
    RouteToPart(AwardTipsPath, event);
}

void CScreenPromptPanel::OnBattleTips(const ClientEvent& event) { RouteToPart(BattleTipsPath, event); }

// Like OnAreaTip, this hands over a text and a float without activating the child first.
void CScreenPromptPanel::OnBoxTip(const ClientEvent& event) {
    if (!boxTips) return;
    boxTips->SetName(event.GetParameter<std::string>(0), event.GetParameter<float>(1));
}

void CScreenPromptPanel::OnCampAreaTip(const ClientEvent& event) { RouteToPart(CampAreaTipsPath, event); }

// Nothing in this class hides the wall panel again after this, apart from the initial hiding in
// InitSubPanels.
void CScreenPromptPanel::HandleEvent(const ClientEvent& event) {
    if (!televationWallPanel) return;
    ShowPart(televationWallPanel.get());
    televationWallPanel->HandleEvent(event);
}

void CScreenPromptPanel::OnTitleAddCallBack(const ClientEvent& event) { RouteToPart(TitleHubPath, event); }

void CScreenPromptPanel::OnMultiKillChange(const ClientEvent& event) {
    if (!multiKillTips) return;
    ShowPart(multiKillTips.get());
    multiKillTips->ShowKill(event.GetParameter<int>(0), MultiKillSeconds);
}

void CScreenPromptPanel::OnShowTreasureEffect(const ClientEvent& event) { RouteToPart(TreasureEffectPath, event); }

// No ShowPart is needed, since InitSubPanels has already activated this panel.
void CScreenPromptPanel::AddPromptItem(const ClientEvent& event) {
    if (!promptItemPanel) return;
    promptItemPanel->AddPromptItem(event.GetParameter<std::string>(0), event.GetParameter<std::string>(1));
}

void CScreenPromptPanel::OnAssistsChange(const ClientEvent& event) { RouteToPart(AssistsTipsPath, event); }

// Switching the object off and on again restarts whatever begins on enabling. It ends up active
// even if it was inactive before.
void CScreenPromptPanel::LoadScenesFinshed(const ClientEvent&) {
    if (!sceneRestartObject) return;
    engine::GameObject* display = sceneRestartObject->gameObject();
    display->SetActive(false);
    display->SetActive(true);
}

}  // namespace zt
