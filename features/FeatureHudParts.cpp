/*
 * Fills the HUD's table of parts: under each path goes a recipe for obtaining one sub-panel and,
 * for some, the client events it listens to. Registering only stores the recipes; a panel appears
 * when its attach step runs, and its handlers are hooked up when bindEvents runs. The two halves
 * meet in the members of UIHudPanel, which the handlers read at event time and test for null, so
 * one part can steer another's panel, as the dialog tips do with the task list. The handlers hold
 * the HUD by reference, so it must outlive them.
 */
#include "features/FeatureHudParts.h"

#include <string>

#include "features/chat/CHudChatPanel.h"
#include "features/chat/CHudHornPanel.h"
#include "features/cutscene/UIDialogTips.h"
#include "features/cutscene/UIInteractionPanel.h"
#include "features/growth/evolution/UIEvolutionHudPanel.h"
#include "features/guild/GuildHudPanels.h"
#include "features/items/CMiniUseItempanel.h"
#include "features/pets/UIRidePanel.h"
#include "features/pvp/PvpHudPanels.h"
#include "features/social/UIHugPanel.h"
#include "features/tasks/CTaskTeamPanel.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/PanelParts.h"
#include "ui/hud/HudMemberPart.h"
#include "ui/hud/UIHudPanel.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

using P = UIHudPanel::Paths;
using Source = HudPartSource;
using Part = PanelPart<UIHudPanel>;

// The melee's stage hides behind a dialog tip in its own scene; elsewhere
// the task list does, except in scene 11 where it stays away.
void DialogTipsEnd(UIHudPanel& hud) {
    // Read when the tip finishes, not remembered from when it opened, so what comes back is
    // decided by the scene the player is in by then.
    const int sceneType = Singleton<ZtSceneManager>::GetInstance()->get_scene_type();
    if (sceneType == 9) {
        if (hud.tangledFightHudPanel) hud.tangledFightHudPanel->SetStageState(true);
    } else if (sceneType != 11 && hud.taskTeamPanel) {
        hud.taskTeamPanel->gameObject()->SetActive(true);
    }
}

// The member and its path come from HudMemberPart; only the event binding is set here. The other
// parts with events below are built the same way, except the dialog tips.
Part InteractionPart() {
    Part part = HudMemberPart<&UIHudPanel::interactionPanel, P::Interaction, Source::Added>();
    part.bindEvents = [](UIHudPanel& hud) {
        hud.RegisterEvent(2, 117, EventDelegate([&hud](const ClientEvent& e) {
                              if (UIInteractionPanel* interaction = hud.interactionPanel.get()) {
                                  // Parameter 0 decides whether the talk opens or closes. The NPC
                                  // in parameter 1 is read only for opening, so a closing event
                                  // need not carry one.
                                  if (e.GetParameter<bool>(0))
                                      interaction->ShowTalk(e.GetParameter<NPCEntity*>(1));
                                  else
                                      interaction->HideTalk();
                              }
                              // Outside the null test on purpose: the red points are refreshed on
                              // each of these events, even while the interaction panel is absent.
                              hud.FreshRedPoints();
                          }));
    };
    return part;
}

Part DamageStatePart() {
    Part part = HudMemberPart<&UIHudPanel::damageStatePanel, P::DamageState, Source::Added>();
    part.bindEvents = [](UIHudPanel& hud) {
        hud.RegisterEvent(1, 118, EventDelegate([&hud](const ClientEvent& e) {
                              if (hud.damageStatePanel)
                                  hud.damageStatePanel->WildBossState(e.GetParameter<bool>(0), nullptr);
                          }));
    };
    return part;
}

// Built from an empty part, because its attach step has to do more than fill the member: it also
// switches the new object off.
Part DialogTipsPart() {
    Part part;
    // Hidden until a dialog asks for it.
    part.attach = [](UIHudPanel& hud) {
        hud.dialogTips = ObjectCommon::AddChildComponent<UIDialogTips>(hud.gameObject(), P::DialogTips);
        if (UIDialogTips* tips = hud.dialogTips.get()) tips->gameObject()->SetActive(false);
    };
    part.bindEvents = [](UIHudPanel& hud) {
        hud.RegisterEvent(2, 104, EventDelegate([&hud](const ClientEvent& e) {
                              UIDialogTips* tips = hud.dialogTips.get();
                              // Leaves before anything is hidden. Without a tip there would be no
                              // finish callback, and the stage or the task list would stay hidden
                              // for good.
                              if (!tips) return;
                              tips->SetDialogInfo(e.GetParameter<int>(0), e.GetParameter<std::string>(1),
                                                  e.GetParameter<std::string>(2), e.GetParameter<float>(3));
                              // Set anew for each dialog. It runs DialogTipsEnd, the counterpart
                              // of the hiding just below.
                              tips->onFinished = [&hud] { DialogTipsEnd(hud); };
                              // Scene type 9 hides the melee stage, any other type the task list.
                              // With type 9 the stage goes off here and on again at the end; with
                              // type 11 the task list goes off here and DialogTipsEnd leaves it
                              // off.
                              if (Singleton<ZtSceneManager>::GetInstance()->get_scene_type() == 9) {
                                  if (hud.tangledFightHudPanel) hud.tangledFightHudPanel->SetStageState(false);
                              } else if (hud.taskTeamPanel) {
                                  hud.taskTeamPanel->gameObject()->SetActive(false);
                              }
                          }));
    };
    return part;
}

Part MiniUseItemPart() {
    Part part = HudMemberPart<&UIHudPanel::miniUseItemPanel, P::MiniUseItem, Source::Found>();
    part.bindEvents = [](UIHudPanel& hud) {
        // The flag switches the whole object, so the panel's own code needs no part in showing or
        // hiding it.
        hud.RegisterEvent(2, 7021, EventDelegate([&hud](const ClientEvent& e) {
                              if (hud.miniUseItemPanel)
                                  hud.miniUseItemPanel->gameObject()->SetActive(e.GetParameter<bool>(0));
                          }));
    };
    return part;
}

Part HugPart() {
    Part part = HudMemberPart<&UIHudPanel::hugPanel, P::Hug, Source::Added>();
    part.bindEvents = [](UIHudPanel& hud) {
        // Two events feed this panel: the invitation carries one flag, the state an int followed
        // by a string. Parameters are read by position and type, so the sender must keep that
        // order.
        hud.RegisterEvent(1, 8500, EventDelegate([&hud](const ClientEvent& e) {
                              if (hud.hugPanel) hud.hugPanel->ShowHugInvite(e.GetParameter<bool>(0));
                          }));
        hud.RegisterEvent(1, 8501, EventDelegate([&hud](const ClientEvent& e) {
                              if (hud.hugPanel)
                                  hud.hugPanel->ShowHugState(e.GetParameter<int>(0), e.GetParameter<std::string>(1));
                          }));
    };
    return part;
}

Part RidePart() {
    Part part = HudMemberPart<&UIHudPanel::ridePanel, P::Ride, Source::Added>();
    part.bindEvents = [](UIHudPanel& hud) {
        hud.RegisterEvent(2, 8552, EventDelegate([&hud](const ClientEvent& e) {
                              if (hud.ridePanel) hud.ridePanel->ShowRideState(e.GetParameter<bool>(0));
                          }));
    };
    return part;
}

}  // namespace

// Each path is given twice, as the key and inside the part, and the two must agree. The order of
// the calls does not matter to the handlers that use another part's panel, since they look at the
// HUD's members only when an event comes in.
void RegisterFeatureHudParts() {
    using Parts = PanelParts<UIHudPanel>;
    Parts::Register(P::TaskTeam, HudMemberPart<&UIHudPanel::taskTeamPanel, P::TaskTeam, Source::Found>());
    Parts::Register(P::Chat, HudMemberPart<&UIHudPanel::chatPanel, P::Chat, Source::Found>());
    Parts::Register(P::Horn, HudMemberPart<&UIHudPanel::hornPanel, P::Horn, Source::Found>());
    Parts::Register(P::Interaction, InteractionPart());
    Parts::Register(P::KickGuild, HudMemberPart<&UIHudPanel::kickGuildHudPanel, P::KickGuild, Source::Added>());
    Parts::Register(P::Dungeon, HudMemberPart<&UIHudPanel::dungeonHudPanel, P::Dungeon, Source::Added>());
    Parts::Register(P::Pvp, HudMemberPart<&UIHudPanel::pvpHudPanel, P::Pvp, Source::Added>());
    Parts::Register(P::DialogTips, DialogTipsPart());
    Parts::Register(P::MiniUseItem, MiniUseItemPart());
    Parts::Register(P::Countdown, HudMemberPart<&UIHudPanel::countdownPanel, P::Countdown, Source::Added>());
    Parts::Register(P::Hug, HugPart());
    Parts::Register(P::Ride, RidePart());
    Parts::Register(P::DamageState, DamageStatePart());
    Parts::Register(P::Evolution, HudMemberPart<&UIHudPanel::evolutionHudPanel, P::Evolution, Source::Added>());
    Parts::Register(P::TangledFight,
                    HudMemberPart<&UIHudPanel::tangledFightHudPanel, P::TangledFight, Source::Added>());
    Parts::Register(P::GuildBattle, HudMemberPart<&UIHudPanel::guildBattleHudPanel, P::GuildBattle, Source::Added>());
    Parts::Register(P::FlushTime, HudMemberPart<&UIHudPanel::flushTimePanel, P::FlushTime, Source::Added>());
    Parts::Register(P::CampBattle,
                    HudMemberPart<&UIHudPanel::campBattleDungeonPanel, P::CampBattle, Source::Added>());
}

}  // namespace zt
