#include "ui/hud/UIHudPanel.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfTitle.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "combat/ui/UISkillbarView.h"
#include "features/chat/CHudChatPanel.h"
#include "features/chat/CHudHornPanel.h"
#include "features/cutscene/UIInteractionPanel.h"
#include "features/growth/evolution/UIEvolutionHudPanel.h"
#include "features/guild/GuildHudPanels.h"
#include "features/items/CMiniUseItempanel.h"
#include "features/items/PackHandleManager.h"
#include "features/pets/UIRidePanel.h"
#include "features/pvp/PvpHudPanels.h"
#include "features/social/UIHugPanel.h"
#include "features/tasks/CTaskTeamPanel.h"
#include "features/tasks/HudTriggerManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIHintTips.h"
#include "ui/hud/CHudButtonsPanel.h"
#include "ui/hud/CHudTopLeftPanel.h"
#include "ui/hud/ConfPanelHudDataEx.h"
#include "ui/hud/DemoUIPlayerInfo.h"
#include "ui/hud/HudSources.h"
#include "ui/hud/UIJoystickContorlPanel.h"
#include "world/map/UIMainMapPanel.h"
#include "world/states/UIBehaviourState.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UIHudPanel, UIPanelBase) {
    t.Field("buttonsPanel0", &UIHudPanel::buttonsPanel0);
    t.Field("buttonsPanel1", &UIHudPanel::buttonsPanel1);
    t.Field("buttonsPanel2", &UIHudPanel::buttonsPanel2);
    t.Field("skillbarView", &UIHudPanel::skillbarView);
}

namespace {

const HudOperation* FindOperation(std::span<const HudOperation> table, std::string_view name) {
    if (name.empty()) return nullptr;
    for (const HudOperation& op : table)
        if (name == op.name) return &op;
    return nullptr;
}

}  // namespace

bool UIHudPanel::HasOperation(std::string_view name) { return FindOperation(operations_, name) != nullptr; }

bool UIHudPanel::GetButtonStateByFuncName(std::string_view funcName) {
    const HudOperation* op = FindOperation(operations_, funcName);
    if (!op) {
        if (!funcName.empty()) engine::Debug::LogWarning("UIHudPanel: no HUD operation named " + std::string(funcName));
        return false;
    }
    return op->run();
}

void UIHudPanel::RunButtonOperation(std::string_view name) { GetButtonStateByFuncName(name); }

std::string UIHudPanel::GetFreshFunc(std::string_view name) {
    if (name != SevenDayFreshName || !freshFunc_) return {};
    return freshFunc_(name);
}

void UIHudPanel::OnStart() {
    engine::GameObject* root = gameObject();
    joystickPanel = ObjectCommon::AddChildComponent<UIJoystickContorlPanel>(root, Paths::Joystick);
    playerInfo = InitRefScriptObj<DemoUIPlayerInfo>(Paths::PlayerInfo);
    taskTeamPanel = InitRefScriptObj<CTaskTeamPanel>(Paths::TaskTeam);
    mainMapPanel = InitRefScriptObj<UIMainMapPanel>(Paths::MainMap);
    chatPanel = InitRefScriptObj<CHudChatPanel>(Paths::Chat);
    hornPanel = InitRefScriptObj<CHudHornPanel>(Paths::Horn);
    topLeftPanel = InitRefScriptObj<CHudTopLeftPanel>(Paths::TopLeft);
    skillbarView = InitRefScriptObj<UISkillbarView>(Paths::SkillBar);
    interactionPanel = ObjectCommon::AddChildComponent<UIInteractionPanel>(root, Paths::Interaction);
    kickGuildHudPanel = ObjectCommon::AddChildComponent<UIKickGuildHudPanel>(root, Paths::KickGuild);
    dungeonHudPanel = ObjectCommon::AddChildComponent<UIDungeonHudPanel>(root, Paths::Dungeon);
    pvpHudPanel = ObjectCommon::AddChildComponent<UIpvphud_panel>(root, Paths::Pvp);
    dialogTips = ObjectCommon::AddChildComponent<UIDialogTips>(root, Paths::DialogTips);
    miniUseItemPanel = InitRefScriptObj<CMiniUseItempanel>(Paths::MiniUseItem);
    hintTips = InitRefScriptObj<UIHintTips>(Paths::HintTips);
    countdownPanel = ObjectCommon::AddChildComponent<UICountdownPanel>(root, Paths::Countdown);
    hugPanel = ObjectCommon::AddChildComponent<UIHugPanel>(root, Paths::Hug);
    ridePanel = ObjectCommon::AddChildComponent<UIRidePanel>(root, Paths::Ride);
    behaviourState = ObjectCommon::AddChildComponent<UIBehaviourState>(root, Paths::Behaviour);
    damageStatePanel = ObjectCommon::AddChildComponent<UIDamageStatePanel>(root, Paths::DamageState);
    evolutionHudPanel = ObjectCommon::AddChildComponent<UIEvolutionHudPanel>(root, Paths::Evolution);
    tangledFightHudPanel = ObjectCommon::AddChildComponent<UITangledFightHudPanel>(root, Paths::TangledFight);
    guildBattleHudPanel = ObjectCommon::AddChildComponent<UIGuildBattleHudPanel>(root, Paths::GuildBattle);
    flushTimePanel = ObjectCommon::AddChildComponent<UIflushtime_panel>(root, Paths::FlushTime);
    campBattleDungeonPanel = ObjectCommon::AddChildComponent<UICampBattleDungeonPanel>(root, Paths::CampBattle);

    AddNameToObjDic(joystickPanel.get());
    AddNameToObjDic(playerInfo.get());
    AddNameToObjDic(taskTeamPanel.get());
    AddNameToObjDic(mainMapPanel.get());
    AddNameToObjDic(chatPanel.get());
    AddNameToObjDic(topLeftPanel.get());
    AddNameToObjDic(interactionPanel.get());
    AddNameToObjDic(evolutionHudPanel.get());
    AddNameToObjDic(skillbarView.get());
    AddNameToObjDic(buttonsPanel0.get());
    AddNameToObjDic(buttonsPanel1.get());
    AddNameToObjDic(buttonsPanel2.get());
    AddNameToObjDic(dungeonHudPanel.get());
    AddNameToObjDic(pvpHudPanel.get());
    AddNameToObjDic(countdownPanel.get());
    AddNameToObjDic(flushTimePanel.get());
    AddNameToObjDic(hugPanel.get());
    AddNameToObjDic(kickGuildHudPanel.get());
    AddNameToObjDic(ridePanel.get());
    AddNameToObjDic(behaviourState.get());
    AddNameToObjDic(damageStatePanel.get());
    AddNameToObjDic(tangledFightHudPanel.get());
    AddNameToObjDic(guildBattleHudPanel.get());
    AddNameToObjDic(campBattleDungeonPanel.get());

    CHudButtonsPanel* bars[] = {buttonsPanel0.get(), buttonsPanel1.get(), buttonsPanel2.get()};
    for (int i = 0; i < 3; ++i)
        if (bars[i]) bars[i]->SetHudButtonsType(i);
    if (UIDialogTips* tips = dialogTips.get()) tips->gameObject()->SetActive(false);
}

void UIHudPanel::OnShow() {
    SwitchHudPanelByHudType(SingleBase<HudTriggerManager>::GetInstance()->HudType, false);
    if (miniUseItemPanel && Singleton<PackHandleManager>::GetInstance()->GetEquipQueueCount() > 0)
        miniUseItemPanel->gameObject()->SetActive(true);
}

void UIHudPanel::SwitchHudPanelByHudType(int type, bool applyStartState) {
    hudType = type;
    hudNameInfos.clear();
    if (const auto* normal = ConfPanelHudDataEx::GetNormalPanelList())
        for (const ConfPanelHudName& row : *normal) hudNameInfos[row.panel_name()] = &row;
    if (const ConfPanelHudTypeInfo* info = ConfPanelHudDataEx::GetPanelHudTypeInfoByType(type))
        for (const ConfPanelHudName& row : info->panel_names()) hudNameInfos[row.panel_name()] = &row;
    SetHudPanelsByList(applyStartState);
}

void UIHudPanel::SetHudPanelsByList(bool applyStartState) {
    CHudButtonsPanel* bar0 = buttonsPanel0.get();
    CHudButtonsPanel* bar1 = buttonsPanel1.get();
    const std::string bar1Name = bar1 ? bar1->gameObject()->name() : std::string();
    const std::string bar0Name = bar0 ? bar0->gameObject()->name() : std::string();
    for (auto& [name, object] : panelObjects) {
        engine::GameObject* go = object.get();
        if (!go) continue;
        const std::string& lookup = (bar0 && bar1 && name == bar1Name) ? bar0Name : name;
        const auto row = hudNameInfos.find(lookup);
        // Read before waking the part: a part that tells the HUD of its state
        // as it shows switches the HUD again, which rebuilds the name table.
        const ConfPanelHudName* info = row != hudNameInfos.end() ? row->second : nullptr;
        const bool wanted = info != nullptr;
        go->SetActive(wanted);
        IHudPanelToggleChange* toggle = panelToggles[name];
        toggle->SwitchState(hudType);
        if (applyStartState && wanted && info->group_id() != 0) toggle->ChagneToggleValue(name, info->start_state());
    }
}

void UIHudPanel::OnToggleRequest(const std::string& name, bool show) {
    const std::vector<const ConfPanelHudName*> group = ConfPanelHudDataEx::GetTogglePanelHudTypeList(hudType, name);
    auto toggleOf = [this](const std::string& member) -> IHudPanelToggleChange* {
        auto object = panelObjects.find(member);
        if (object == panelObjects.end() || !object->second) return nullptr;
        return panelToggles[member];
    };
    if (group.empty()) {
        if (IHudPanelToggleChange* toggle = toggleOf(name)) toggle->ChagneToggleValue(name, show);
    } else {
        for (const ConfPanelHudName* row : group) {
            const std::string& member = row->panel_name();
            IHudPanelToggleChange* toggle = toggleOf(member);
            if (!toggle) continue;
            const bool value = member == name ? show : !show;
            engine::GameObject* go = panelObjects[member].get();
            if (value && !go->activeSelf()) go->SetActive(true);
            toggle->ChagneToggleValue(member, value);
        }
    }
    CHudButtonsPanel* bar0 = buttonsPanel0.get();
    CHudButtonsPanel* bar1 = buttonsPanel1.get();
    // The type-1 bar always follows the type-0 bar.
    if (bar0 && bar1 && name == bar0->gameObject()->name()) bar1->ChagneToggleValue(bar1->gameObject()->name(), show);
}

bool UIHudPanel::HandleHudTrigger(const ConfHudTriggerInfo* info, bool playEffect) {
    if (!info) return false;
    // Routing by substring of trigger_ui, as the configuration relies on.
    std::pair<UIPanelBase*, IHudTrigger*> order[] = {
        {playerInfo.get(), playerInfo.get()},       {buttonsPanel1.get(), buttonsPanel1.get()},
        {buttonsPanel0.get(), buttonsPanel0.get()}, {buttonsPanel2.get(), buttonsPanel2.get()},
        {skillbarView.get(), skillbarView.get()},   {taskTeamPanel.get(), taskTeamPanel.get()},
        {evolutionHudPanel.get(), evolutionHudPanel.get()},
    };
    for (auto& [panel, trigger] : order) {
        if (!panel || info->trigger_ui().find(panel->gameObject()->name()) == std::string::npos) continue;
        trigger->HandleHudTrigger(info, playEffect);
        return true;
    }
    return false;
}

void UIHudPanel::FreshRedPoints() {
    for (CHudButtonsPanel* bar : {buttonsPanel0.get(), buttonsPanel2.get(), buttonsPanel1.get()})
        if (bar) bar->FreshRedPoint();
}

void UIHudPanel::DialogTipsEnd() {
    const int sceneType = Singleton<ZtSceneManager>::GetInstance()->get_scene_type();
    if (sceneType == 9) {
        if (tangledFightHudPanel) tangledFightHudPanel->SetStageState(true);
    } else if (sceneType != 11 && taskTeamPanel) {
        taskTeamPanel->gameObject()->SetActive(true);
    }
}

void UIHudPanel::WeddingMarch(bool start) {
    if (start && buttonsPanel2) buttonsPanel2->HideButtons();
    for (UIPanelBase* panel : {static_cast<UIPanelBase*>(skillbarView.get()),
                               static_cast<UIPanelBase*>(taskTeamPanel.get()),
                               static_cast<UIPanelBase*>(evolutionHudPanel.get())}) {
        if (!panel) continue;
        engine::GameObject* go = panel->gameObject();
        if (start && go->activeSelf()) go->SetActive(false);
        if (!start && !go->activeSelf()) go->SetActive(true);
    }
}

void UIHudPanel::AnnounceTitle(int nodeId) {
    IHudSources& game = HudSources();
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTitle>(game.titleConfId(nodeId),
                                                                                         TitleSheetName, true);
    if (!row) return;
    const std::string color = game.classColorCode(row->quality_value());
    std::string name;
    if (const ConfChildTitleItem* item = row->title_item()) {
        for (const ConfChildTitleNode& node : item->title_node()) {
            if (node.title_node_id() != nodeId) continue;
            name = node.name();
            break;
        }
    }
    const std::string text =
        FormatConfigText(StaticStringMgr::GetInstance()->GetStaticString(0, TitleGainedKey), color, name);
    if (!text.empty()) game.sendSystemChat(4, text, true);
}

void UIHudPanel::AnnounceDonation(const pb::PBMsgS2CGuildBuildingDonateResponse& response) {
    IHudSources& game = HudSources();
    const std::optional<std::pair<int, int>> guild = game.guildExpAndAssets();
    const std::optional<std::string> user = game.userName();
    if (!guild || !user) return;
    const int exp = response.guild_exp() - guild->first;
    const int assets = response.guild_assets() - guild->second;
    if (exp <= 0 && assets <= 0) return;
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(response.donate_type() == 2 ? LuxuryDonationCode : DonationCode,
                                                        *user, exp, assets);
}

void UIHudPanel::OnRegisterEvent() {
    auto on = [this](int kind, int id, auto handler) { RegisterEvent(kind, id, EventDelegate(handler)); };
    on(1, HudTriggerManager::EventHudType, [this](const ClientEvent& e) {
        SwitchHudPanelByHudType(SingleBase<HudTriggerManager>::GetInstance()->HudType, e.GetParameter<bool>(1));
    });
    on(2, CHudButtonsPanel::ToggleEvent, [this](const ClientEvent& e) {
        OnToggleRequest(e.GetParameter<std::string>(0), e.GetParameter<bool>(1));
    });
    on(2, 117, [this](const ClientEvent& e) {
        if (UIInteractionPanel* interaction = interactionPanel.get()) {
            if (e.GetParameter<bool>(0))
                interaction->ShowTalk(e.GetParameter<NPCEntity*>(1));
            else
                interaction->HideTalk();
        }
        FreshRedPoints();
    });
    on(1, 118, [this](const ClientEvent& e) {
        if (damageStatePanel) damageStatePanel->WildBossState(e.GetParameter<bool>(0), nullptr);
    });
    on(2, 104, [this](const ClientEvent& e) {
        UIDialogTips* tips = dialogTips.get();
        if (!tips) return;
        tips->SetDialogInfo(e.GetParameter<int>(0), e.GetParameter<std::string>(1), e.GetParameter<std::string>(2),
                            e.GetParameter<float>(3));
        tips->onFinished = [this] { DialogTipsEnd(); };
        if (Singleton<ZtSceneManager>::GetInstance()->get_scene_type() == 9) {
            if (tangledFightHudPanel) tangledFightHudPanel->SetStageState(false);
        } else if (taskTeamPanel) {
            taskTeamPanel->gameObject()->SetActive(false);
        }
    });
    on(1, HudTriggerManager::EventTrigger, [this](const ClientEvent& e) {
        HandleHudTrigger(e.GetParameter<const ConfHudTriggerInfo*>(0), true);
    });
    on(1, HudTriggerManager::EventTriggerList, [this](const ClientEvent& e) {
        for (const ConfHudTriggerInfo* info : e.GetParameter<std::vector<const ConfHudTriggerInfo*>>(0))
            HandleHudTrigger(info, false);
    });
    on(2, 7021, [this](const ClientEvent& e) {
        if (miniUseItemPanel) miniUseItemPanel->gameObject()->SetActive(e.GetParameter<bool>(0));
    });
    on(2, 105, [this](const ClientEvent& e) {
        if (hintTips) hintTips->SetHint(e.GetParameter<std::string>(0), e.GetParameter<float>(1));
    });
    on(2, 54, [this](const ClientEvent&) { FreshRedPoints(); });
    on(2, 41, [this](const ClientEvent&) { FreshRedPoints(); });
    on(2, 10201, [this](const ClientEvent& e) {
        if (e.GetParameter<int>(0) == 0 && buttonsPanel0) buttonsPanel0->FreshRedPointByButton(SevenDayButtonName);
    });
    on(1, 8500, [this](const ClientEvent& e) {
        if (hugPanel) hugPanel->ShowHugInvite(e.GetParameter<bool>(0));
    });
    on(1, 8501, [this](const ClientEvent& e) {
        if (hugPanel) hugPanel->ShowHugState(e.GetParameter<int>(0), e.GetParameter<std::string>(1));
    });
    on(2, 8552, [this](const ClientEvent& e) {
        if (ridePanel) ridePanel->ShowRideState(e.GetParameter<bool>(0));
    });
    on(1, TitleGainedEvent, [this](const ClientEvent& e) { AnnounceTitle(e.GetParameter<int>(0)); });
    on(1, GuildDonatedEvent, [this](const ClientEvent& e) {
        if (const auto response = e.GetParameter<std::shared_ptr<pb::PBMsgS2CGuildBuildingDonateResponse>>(0))
            AnnounceDonation(*response);
    });
    on(2, 10228, [this](const ClientEvent&) { WeddingMarch(true); });
    on(2, 10229, [this](const ClientEvent&) { WeddingMarch(false); });
}

}  // namespace zt
