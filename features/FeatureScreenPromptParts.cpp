/*
 * Ties each feature notice of the play screen's prompt panel to two functions, one that finds or
 * adds its component and one that reacts to its event. Attaching stores the component in a member
 * of the panel; the handlers later test that member and do nothing if it is empty. Most added
 * parts start hidden, while the award displays are looked up in the prefab. The assist tip also
 * keeps state between events: a flag on the panel and a count in BattlefiledManager together limit
 * how often it shows.
 */
#include "features/FeatureScreenPromptParts.h"

#include <string>

#include "config/PBCampConfig.h"
#include "core/ClientEventManager.h"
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
#include "ui/controls/UISpecialAwardTips.h"
#include "ui/dialogs/CPromptPanel.h"
#include "ui/framework/PanelParts.h"
#include "ui/prompts/CScreenPromptPanel.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(UIBattleTips, engine::MonoBehaviour) {}
ZT_SCRIPT(UIAssistsTips, engine::MonoBehaviour) {}
ZT_SCRIPT(UICampAreaTips, engine::MonoBehaviour) {}
ZT_SCRIPT(TreasureScreenEffect, engine::MonoBehaviour) {}

namespace {

using Panel = CScreenPromptPanel;
using Part = PanelPart<Panel>;

// Adds the part at its path, hidden until its event shows it.
template <class T>
void AddHidden(Panel& p, engine::Ref<T>& part, const char* path) {
    // The reference is filled before hiding, so the panel's member is the one place where the
    // handlers later find the component.
    part = ObjectCommon::AddChildComponent<T>(p.gameObject(), path);
    Panel::HidePart(part.get());
}

// The prefab's award displays are only looked up; the rare-award one starts hidden.
void FindAwardRarity(Panel& p) {
    p.awardTipRarity = ObjectCommon::GetChildComponent<CAwardTipRarity>(p.gameObject(), Panel::AwardRarityPath);
    if (p.awardTipRarity) p.awardTipRarity->gameObject()->SetActive(false);
}

void ShowAwardRarity(Panel& p, const ClientEvent&) {
    if (!p.awardTipRarity) return;
    CAwardTipRarity* rarity = p.awardTipRarity.get();
    // Set before ShowAward, so it is in place however soon the display ends. It clears the award
    // list, destroys the items and hides the object first, and pushes the closing event last, when
    // the display has already been cleaned up.
    rarity->finishCallback = [rarity] {
        Singleton<AwardTipsUIMgr>::GetInstance()->CleardExcelletDataList();
        rarity->DestroyItems();
        rarity->gameObject()->SetActive(false);
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(Panel::RareAwardClosedEvent, true, 0.0f);
    };
    rarity->ShowAward();
}

void FindAwardTips(Panel& p) {
    p.awardTips = ObjectCommon::GetChildComponent<AwardTipsPanel>(p.gameObject(), Panel::AwardTipsPath);
}

// The award notices the panel's own prompt lines do not take: show type 2 on
// the older lines, any other type on the special awards with the awards' list.
void ShowAwardTips(Panel& p, const ClientEvent& event) {
    if (event.GetParameter<int>(0) == Panel::PromptAwardShowType) {
        if (p.awardTips) p.awardTips->OnReceiveAwardTipsEvent();
        return;
    }
    // The event brings only the show type; the awards themselves are taken from the manager's list
    // as it stands when the event is handled.
    if (p.specialAwardTips) p.specialAwardTips->SetData(AwardTipsUIMgr::GetInstance()->SpecialDataList);
}

void AddAssistsTips(Panel& p) { AddHidden(p, p.assistsTips, Panel::AssistsTipsPath); }

void ShowAssists(Panel& p, const ClientEvent&) {
    BattlefiledManager* battlefield = Singleton<BattlefiledManager>::GetInstance();
    // While the quiet interval runs, this returns with the count untouched. Say 3 assists are
    // shown and the count goes to 0; 2 more arrive in the interval and are held back, and the
    // first event after the reset shows 2.
    if (!p.assistsTips || battlefield->get_AssistsNum() == 0 || !p.canShowAssists) return;
    const ConfRuntime::PBCampConfig* camp = CampMgr::get_confCamp();
    // Tested before the flag is cleared: without these settings there is no interval to start, and
    // both the flag and the count stay as they were.
    if (!camp || !camp->judian_client()) return;
    const ConfjudianClient& settings = *camp->judian_client();
    p.canShowAssists = false;
    // Calls the panel's reset method by name after the configured interval. Renaming that method
    // without changing the constant would leave the flag down and end the assist tips.
    p.Invoke(Panel::ResetAssistsMethod, settings.assists_show_interval());
    Panel::ShowPart(p.assistsTips.get());
    p.assistsTips->ShowAssists(battlefield->get_AssistsNum(), settings.assists_show_time());
    // Assists of the quiet interval keep counting and show as one sum afterwards.
    battlefield->set_AssistsNum(0);
}

void AddBattleTips(Panel& p) { AddHidden(p, p.battleTips, Panel::BattleTipsPath); }

void ShowBattleTips(Panel& p, const ClientEvent& event) {
    if (!p.battleTips) return;
    Panel::ShowPart(p.battleTips.get());
    // The event's text goes in as the third string; the first two stay blank for this notice.
    p.battleTips->SetBattleTips("", "", event.GetParameter<std::string>(0));
}

void AddTreasureEffect(Panel& p) { AddHidden(p, p.treasureEffect, Panel::TreasureEffectPath); }

void ShowTreasureEffect(Panel& p, const ClientEvent&) {
    // Showing is left to the effect's own Show, without Panel::ShowPart as the battle tips and the
    // title hub use.
    if (p.treasureEffect) p.treasureEffect->Show();
}

void AddTitleHub(Panel& p) { AddHidden(p, p.titleHubPanel, Panel::TitleHubPath); }

void ShowTitleHub(Panel& p, const ClientEvent& event) {
    if (!p.titleHubPanel) return;
    Panel::ShowPart(p.titleHubPanel.get());
    p.titleHubPanel->ShowTitleHub(event.GetParameter<int>(0));
}

// The horn is switched on as soon as it is added, so it does not go through AddHidden.
void AddHorn(Panel& p) {
    p.hornPanel = ObjectCommon::AddChildComponent<CHudHornPanel>(p.gameObject(), Panel::HornPath);
    if (p.hornPanel) p.hornPanel->gameObject()->SetActive(true);
}

void AddCampAreaTips(Panel& p) { AddHidden(p, p.campAreaTips, Panel::CampAreaTipsPath); }

void ShowCampAreaTip(Panel& p, const ClientEvent& event) {
    if (!p.campAreaTips) return;
    // Read by position: two strings, an int and a float, in the order SetName takes them.
    p.campAreaTips->SetName(event.GetParameter<std::string>(0), event.GetParameter<std::string>(1),
                            event.GetParameter<int>(2), event.GetParameter<float>(3));
}

}  // namespace

void RegisterFeatureScreenPromptParts() {
    using Parts = PanelParts<Panel>;
    Parts::Register(Panel::AwardRarityPath, Part{.attach = &FindAwardRarity, .handle = &ShowAwardRarity});
    Parts::Register(Panel::AwardTipsPath, Part{.attach = &FindAwardTips, .handle = &ShowAwardTips});
    Parts::Register(Panel::AssistsTipsPath, Part{.attach = &AddAssistsTips, .handle = &ShowAssists});
    Parts::Register(Panel::BattleTipsPath, Part{.attach = &AddBattleTips, .handle = &ShowBattleTips});
    Parts::Register(Panel::TreasureEffectPath, Part{.attach = &AddTreasureEffect, .handle = &ShowTreasureEffect});
    Parts::Register(Panel::TitleHubPath, Part{.attach = &AddTitleHub, .handle = &ShowTitleHub});
    // No handle is given, so it keeps its default: the horn has no event to react to through this
    // table.
    Parts::Register(Panel::HornPath, Part{.attach = &AddHorn});
    Parts::Register(Panel::CampAreaTipsPath, Part{.attach = &AddCampAreaTips, .handle = &ShowCampAreaTip});
}

}  // namespace zt
