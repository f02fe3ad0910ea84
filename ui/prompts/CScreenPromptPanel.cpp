#include "ui/prompts/CScreenPromptPanel.h"

#include "features/items/AwardTipsPanel.h"
#include "features/items/AwardTipsUIMgr.h"
#include "features/items/CAwardTipRarity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/controls/MTPromptItemPanel.h"
#include "ui/controls/UIBoxTips.h"
#include "ui/controls/UIMultiKillTips.h"
#include "ui/controls/UISpecialAwardTips.h"
#include "ui/prompts/UIFightPowerUp.h"
#include "ui/prompts/UITelevationWallPanel.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(CScreenPromptPanel, UIPanelBase) {}
ZT_SCRIPT(UIFightPowerUp, engine::MonoBehaviour) {}
ZT_SCRIPT(UITelevationWallPanel, engine::MonoBehaviour) {}

namespace {
void Show(engine::Component* part) {
    if (!part->gameObject()->activeSelf()) part->gameObject()->SetActive(true);
}
}  // namespace

void CScreenPromptPanel::OnStart() {
    engine::GameObject* go = gameObject();
    // The prefab's own notices are only looked up; the others are added to their child when missing.
    fightPowerUp = ObjectCommon::GetChildComponent<UIFightPowerUp>(go, FightPowerUpPath);
    specialAwardTips = ObjectCommon::GetChildComponent<UISpecialAwardTips>(go, SpecialAwardTipsPath);
    boxTips = ObjectCommon::GetChildComponent<UIBoxTips>(go, BoxTipsPath);
    awardTips = ObjectCommon::GetChildComponent<AwardTipsPanel>(go, AwardTipsPath);
    awardRarity = ObjectCommon::GetChildComponent<CAwardTipRarity>(go, AwardRarityPath);
    if (awardRarity) awardRarity->gameObject()->SetActive(false);
    if (fightPowerUp) fightPowerUp->gameObject()->SetActive(false);
    multiKillTips = ObjectCommon::AddChildComponent<UIMultiKillTips>(go, MultiKillTipsPath);
    televationWallPanel = ObjectCommon::AddChildComponent<UITelevationWallPanel>(go, TelevationWallPath);
    promptItemPanel = ObjectCommon::AddChildComponent<MTPromptItemPanel>(go, PromptItemPanelPath);
    if (multiKillTips) multiKillTips->gameObject()->SetActive(false);
    if (televationWallPanel) televationWallPanel->gameObject()->SetActive(false);
    if (promptItemPanel) Show(promptItemPanel.get());
}

void CScreenPromptPanel::OnRegisterEvent() {
    RegisterEvent(2, FightPowerEvent, EventDelegate(this, &CScreenPromptPanel::OnFightPowerUp));
    RegisterEvent(2, AwardTipsEvent, EventDelegate(this, &CScreenPromptPanel::OnAwardTips));
    RegisterEvent(2, BoxTipEvent, EventDelegate(this, &CScreenPromptPanel::OnBoxTip));
    RegisterEvent(2, TelevationWallEvent, EventDelegate(this, &CScreenPromptPanel::HandleEvent));
    RegisterEvent(2, MultiKillEvent, EventDelegate(this, &CScreenPromptPanel::OnMultiKillChange));
    RegisterEvent(2, PromptItemEvent, EventDelegate(this, &CScreenPromptPanel::AddPromptItem));
    RegisterEvent(2, RareAwardEvent, EventDelegate(this, &CScreenPromptPanel::OnRareAward));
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

void CScreenPromptPanel::OnAwardTips(const ClientEvent& event) {
    if (event.GetParameter<int>(0) == PromptAwardShowType) {
        if (awardTips) awardTips->OnReceiveAwardTipsEvent();
        return;
    }
    if (!specialAwardTips) return;
    specialAwardTips->SetData(AwardTipsUIMgr::GetInstance()->SpecialDataList);
}

void CScreenPromptPanel::OnBoxTip(const ClientEvent& event) {
    if (!boxTips) return;
    boxTips->SetName(event.GetParameter<std::string>(0), event.GetParameter<float>(1));
}

void CScreenPromptPanel::HandleEvent(const ClientEvent& event) {
    if (!televationWallPanel) return;
    Show(televationWallPanel.get());
    televationWallPanel->HandleEvent(event);
}

void CScreenPromptPanel::OnMultiKillChange(const ClientEvent& event) {
    if (!multiKillTips) return;
    Show(multiKillTips.get());
    multiKillTips->ShowKill(event.GetParameter<int>(0), MultiKillSeconds);
}

void CScreenPromptPanel::OnRareAward(const ClientEvent&) {
    if (!awardRarity) return;
    CAwardTipRarity* rarity = awardRarity.get();
    rarity->finishCallback = [rarity] {
        Singleton<AwardTipsUIMgr>::GetInstance()->CleardExcelletDataList();
        rarity->DestroyItems();
        rarity->gameObject()->SetActive(false);
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(RareAwardClosedEvent, true, 0.0f);
    };
    rarity->ShowAward();
}

void CScreenPromptPanel::AddPromptItem(const ClientEvent& event) {
    if (!promptItemPanel) return;
    promptItemPanel->AddPromptItem(event.GetParameter<std::string>(0), event.GetParameter<std::string>(1));
}

}  // namespace zt
