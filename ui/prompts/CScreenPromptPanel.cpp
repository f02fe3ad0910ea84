#include "ui/prompts/CScreenPromptPanel.h"

#include "config/PBCampConfig.h"
#include "features/chat/CHudHornPanel.h"
#include "features/fashion/UITitleHubPanel.h"
#include "features/growth/treasure/TreasureScreenEffect.h"
#include "features/items/AwardTipsPanel.h"
#include "features/items/AwardTipsUIMgr.h"
#include "features/items/CAwardTipRarity.h"
#include "features/pvp/BattlefiledManager.h"
#include "features/pvp/CampMgr.h"
#include "features/pvp/UIAssistsTips.h"
#include "features/pvp/UIBattleTips.h"
#include "features/pvp/UICampAreaTips.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/NewUIRichLabel.h"
#include "combat/ui/UIScreenFxControl.h"
#include "ui/controls/MTPromptItemPanel.h"
#include "ui/controls/UIAreaTips.h"
#include "ui/controls/UIBoxTips.h"
#include "ui/controls/UIMultiKillTips.h"
#include "ui/controls/UISpecialAwardTips.h"
#include "ui/dialogs/CPromptPanel.h"
#include "ui/prompts/UIFightPowerUp.h"
#include "ui/prompts/UITelevationWallPanel.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(CScreenPromptPanel, UIPanelBase) { t.Method(CScreenPromptPanel::ResetAssistsMethod, &CScreenPromptPanel::ResetShowAssits); }
ZT_SCRIPT(UIFightPowerUp, engine::MonoBehaviour) {}
ZT_SCRIPT(UITelevationWallPanel, engine::MonoBehaviour) {}
ZT_SCRIPT(UIBattleTips, engine::MonoBehaviour) {}
ZT_SCRIPT(UIAssistsTips, engine::MonoBehaviour) {}
ZT_SCRIPT(UICampAreaTips, engine::MonoBehaviour) {}
ZT_SCRIPT(TreasureScreenEffect, engine::MonoBehaviour) {}

namespace {
void Show(engine::Component* part) {
    if (!part->gameObject()->activeSelf()) part->gameObject()->SetActive(true);
}
void Hide(engine::Component* part) {
    if (part) part->gameObject()->SetActive(false);
}
}  // namespace

void CScreenPromptPanel::OnStart() {
    engine::GameObject* go = gameObject();
    // The prefab's own notices are only looked up.
    screenFxControl = ObjectCommon::GetChildComponent<UIScreenFxControl>(go, ScreenFxPath);
    fightPowerUp = ObjectCommon::GetChildComponent<UIFightPowerUp>(go, FightPowerUpPath);
    areaTips = ObjectCommon::GetChildComponent<UIAreaTips>(go, AreaTipsPath);
    awardTipRarity = ObjectCommon::GetChildComponent<CAwardTipRarity>(go, AwardRarityPath);
    promptPanel = ObjectCommon::GetChildComponent<CPromptPanel>(go, PromptPanelPath);
    if (engine::GameObject* restart = ObjectCommon::GetChild(go, SceneRestartPath)) sceneRestartObject = restart->transform();
    specialAwardTips = ObjectCommon::GetChildComponent<UISpecialAwardTips>(go, SpecialAwardTipsPath);
    boxTips = ObjectCommon::GetChildComponent<UIBoxTips>(go, BoxTipsPath);
    awardTips = ObjectCommon::GetChildComponent<AwardTipsPanel>(go, AwardTipsPath);
    if (awardTipRarity) awardTipRarity->gameObject()->SetActive(false);
    if (fightPowerUp) fightPowerUp->gameObject()->SetActive(false);
    InitSubPanels();
}

void CScreenPromptPanel::InitSubPanels() {
    engine::GameObject* go = gameObject();
    multiKillTips = ObjectCommon::AddChildComponent<UIMultiKillTips>(go, MultiKillTipsPath);
    Hide(multiKillTips.get());
    assistsTips = ObjectCommon::AddChildComponent<UIAssistsTips>(go, AssistsTipsPath);
    Hide(assistsTips.get());
    battleTips = ObjectCommon::AddChildComponent<UIBattleTips>(go, BattleTipsPath);
    Hide(battleTips.get());
    treasureEffect = ObjectCommon::AddChildComponent<TreasureScreenEffect>(go, TreasureEffectPath);
    Hide(treasureEffect.get());
    televationWallPanel = ObjectCommon::AddChildComponent<UITelevationWallPanel>(go, TelevationWallPath);
    Hide(televationWallPanel.get());
    titleHubPanel = ObjectCommon::AddChildComponent<UITitleHubPanel>(go, TitleHubPath);
    Hide(titleHubPanel.get());
    promptItemPanel = ObjectCommon::AddChildComponent<MTPromptItemPanel>(go, PromptItemPanelPath);
    if (promptItemPanel) Show(promptItemPanel.get());
    hornPanel = ObjectCommon::AddChildComponent<CHudHornPanel>(go, HornPath);
    if (hornPanel) hornPanel->gameObject()->SetActive(true);
    campAreaTips = ObjectCommon::AddChildComponent<UICampAreaTips>(go, CampAreaTipsPath);
    Hide(campAreaTips.get());
}

void CScreenPromptPanel::OnClose() {
    if (screenFxControl) screenFxControl->OnClose();
    canShowAssists = true;
    CancelInvoke(ResetAssistsMethod);
}

void CScreenPromptPanel::OnRemove() {
    if (screenFxControl) screenFxControl->OnRemove();
}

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

void CScreenPromptPanel::OnAddUIEffect(const ClientEvent& event) {
    if (!screenFxControl) return;
    Show(screenFxControl.get());
    screenFxControl->AddUIScreenFxInfo(event.GetParameter<std::string>(0),
                                       static_cast<ScreenUIEffectPos>(event.GetParameter<int>(1)),
                                       event.GetParameter<bool>(2), event.GetParameter<bool>(3));
}

void CScreenPromptPanel::OnFightPowerUp(const ClientEvent& event) {
    if (!fightPowerUp) return;
    const int first = event.GetParameter<int>(0);
    const int second = event.GetParameter<int>(1);
    if (first == second || first <= 0 || second <= 0) return;
    // A notice still running starts over.
    if (fightPowerUp->gameObject()->activeSelf()) fightPowerUp->Hide();
    Show(fightPowerUp.get());
    fightPowerUp->OnPowerChange(first, second);
}

void CScreenPromptPanel::OnAreaTip(const ClientEvent& event) {
    if (!areaTips) return;
    areaTips->SetName(event.GetParameter<std::string>(0), event.GetParameter<float>(1));
}

void CScreenPromptPanel::OnAwardTipRarity(const ClientEvent&) {
    if (!awardTipRarity) return;
    CAwardTipRarity* rarity = awardTipRarity.get();
    rarity->finishCallback = [rarity] {
        Singleton<AwardTipsUIMgr>::GetInstance()->CleardExcelletDataList();
        rarity->DestroyItems();
        rarity->gameObject()->SetActive(false);
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(RareAwardClosedEvent, true, 0.0f);
    };
    rarity->ShowAward();
}

void CScreenPromptPanel::OnPromptInfo(const ClientEvent& event) {
    if (!promptPanel) return;
    Show(promptPanel.get());
    const std::string text = event.GetParameter<std::string>(0);
    if (!text.empty()) promptPanel->OnAddFeedbackInfo(text);
}

void CScreenPromptPanel::OnAwardTips(const ClientEvent& event) {
    if (!sceneRestartObject) return;
    if (event.GetParameter<int>(0) == PromptAwardShowType) {
        if (promptPanel) promptPanel->AddAwardInfo();
        else if (awardTips) awardTips->OnReceiveAwardTipsEvent();
        return;
    }
    if (!specialAwardTips) return;
    specialAwardTips->SetData(AwardTipsUIMgr::GetInstance()->SpecialDataList);
}

void CScreenPromptPanel::OnBattleTips(const ClientEvent& event) {
    if (!battleTips) return;
    Show(battleTips.get());
    battleTips->SetBattleTips("", "", event.GetParameter<std::string>(0));
}

void CScreenPromptPanel::OnBoxTip(const ClientEvent& event) {
    if (!boxTips) return;
    boxTips->SetName(event.GetParameter<std::string>(0), event.GetParameter<float>(1));
}

void CScreenPromptPanel::OnCampAreaTip(const ClientEvent& event) {
    if (!campAreaTips) return;
    campAreaTips->SetName(event.GetParameter<std::string>(0), event.GetParameter<std::string>(1),
                          event.GetParameter<int>(2), event.GetParameter<float>(3));
}

void CScreenPromptPanel::HandleEvent(const ClientEvent& event) {
    if (!televationWallPanel) return;
    Show(televationWallPanel.get());
    televationWallPanel->HandleEvent(event);
}

void CScreenPromptPanel::OnTitleAddCallBack(const ClientEvent& event) {
    if (!titleHubPanel) return;
    Show(titleHubPanel.get());
    titleHubPanel->ShowTitleHub(event.GetParameter<int>(0));
}

void CScreenPromptPanel::OnMultiKillChange(const ClientEvent& event) {
    if (!multiKillTips) return;
    Show(multiKillTips.get());
    multiKillTips->ShowKill(event.GetParameter<int>(0), MultiKillSeconds);
}

void CScreenPromptPanel::OnShowTreasureEffect(const ClientEvent&) {
    if (treasureEffect) treasureEffect->Show();
}

void CScreenPromptPanel::AddPromptItem(const ClientEvent& event) {
    if (!promptItemPanel) return;
    promptItemPanel->AddPromptItem(event.GetParameter<std::string>(0), event.GetParameter<std::string>(1));
}

void CScreenPromptPanel::OnAssistsChange(const ClientEvent&) {
    BattlefiledManager* battlefield = Singleton<BattlefiledManager>::GetInstance();
    if (!assistsTips || battlefield->get_AssistsNum() == 0 || !canShowAssists) return;
    const ConfRuntime::PBCampConfig* camp = CampMgr::get_confCamp();
    if (!camp || !camp->judian_client()) return;
    const ConfjudianClient& settings = *camp->judian_client();
    canShowAssists = false;
    Invoke(ResetAssistsMethod, settings.assists_show_interval());
    Show(assistsTips.get());
    assistsTips->ShowAssists(battlefield->get_AssistsNum(), settings.assists_show_time());
    // Assists of the quiet interval keep counting and show as one sum afterwards.
    battlefield->set_AssistsNum(0);
}

void CScreenPromptPanel::LoadScenesFinshed(const ClientEvent&) {
    if (!sceneRestartObject) return;
    engine::GameObject* display = sceneRestartObject->gameObject();
    display->SetActive(false);
    display->SetActive(true);
}

}  // namespace zt
