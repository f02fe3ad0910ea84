/*
 * Runs the HUD as a set of named sub-panels. OnStart attaches the parts and enters those that can
 * be toggled in two tables keyed by object name. A HUD type then selects configuration rows into
 * hudNameInfos, and SetHudPanelsByList shows the panels that have a row and hides the others.
 * Toggle requests, triggers, red points and announcements arrive through the handlers bound in
 * OnRegisterEvent. Buttons reach the game by operation name, through a static table that has to be
 * installed before any name resolves.
 */
#include "ui/hud/UIHudPanel.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfTitle.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIHintTips.h"
#include "ui/framework/PanelParts.h"
#include "ui/hud/CHudButtonsPanel.h"
#include "ui/hud/CHudTopLeftPanel.h"
#include "ui/hud/ConfPanelHudDataEx.h"
#include "ui/hud/DemoUIPlayerInfo.h"
#include "ui/hud/HudMemberPart.h"
#include "ui/hud/HudSources.h"
#include "ui/hud/UIJoystickContorlPanel.h"

namespace zt {

ZT_SCRIPT(UIHudPanel, UIPanelBase) {
    t.Field("buttonsPanel0", &UIHudPanel::buttonsPanel0);
    t.Field("buttonsPanel1", &UIHudPanel::buttonsPanel1);
    t.Field("buttonsPanel2", &UIHudPanel::buttonsPanel2);
    if (UIHudPanel::ScriptFields extra = UIHudPanel::ExtraScriptFields()) extra(t);
}

namespace {

using Part = PanelPart<UIHudPanel>;
using P = UIHudPanel::Paths;

// The order the HUD obtains its sub-panels in, and the order it registers
// them for HUD types and toggles: parts that wake as they are added see the
// earlier ones, and the name tables keep their insertion order.
constexpr const char* kAttachOrder[] = {
    P::Joystick,  P::PlayerInfo,   P::TaskTeam,   P::MainMap,     P::Chat,        P::Horn,      P::TopLeft,
    P::SkillBar,  P::Interaction,  P::KickGuild,  P::Dungeon,     P::Pvp,         P::DialogTips, P::MiniUseItem,
    P::HintTips,  P::Countdown,    P::Hug,        P::Ride,        P::Behaviour,   P::DamageState, P::Evolution,
    P::TangledFight, P::GuildBattle, P::FlushTime, P::CampBattle,
};
// Horn, DialogTips, MiniUseItem and HintTips are attached but not listed here, so OnStart leaves
// them out of the HUD type switching. The three button bars appear only here, because they need no
// attaching.
constexpr const char* kToggleOrder[] = {
    P::Joystick, P::PlayerInfo, P::TaskTeam,  P::MainMap,    P::Chat,        P::TopLeft,      P::Interaction,
    P::Evolution, P::SkillBar,  P::Buttons0,  P::Buttons1,   P::Buttons2,    P::Dungeon,      P::Pvp,
    P::Countdown, P::FlushTime, P::Hug,       P::KickGuild,  P::Ride,        P::Behaviour,    P::DamageState,
    P::TangledFight, P::GuildBattle, P::CampBattle,
};

// The HUD's own parts, whose types it knows.
const Part* OwnPart(std::string_view path) {
    using Source = HudPartSource;
    // The parts are static because callers receive pointers to them, which must stay valid after
    // the return.
    static const Part joystick = HudMemberPart<&UIHudPanel::joystickPanel, P::Joystick, Source::Added>();
    static const Part playerInfo = HudMemberPart<&UIHudPanel::playerInfo, P::PlayerInfo, Source::Found>();
    static const Part topLeft = HudMemberPart<&UIHudPanel::topLeftPanel, P::TopLeft, Source::Found>();
    static const Part hintTips = HudMemberPart<&UIHudPanel::hintTips, P::HintTips, Source::Found>();
    // The bars come bound by the prefab.
    static const Part bars[] = {
        {.panel = [](const UIHudPanel& hud) -> UIPanelBase* { return hud.buttonsPanel0.get(); },
         .toggle = [](const UIHudPanel& hud) -> IHudPanelToggleChange* { return hud.buttonsPanel0.get(); },
         .trigger = [](const UIHudPanel& hud) -> IHudTrigger* { return hud.buttonsPanel0.get(); }},
        {.panel = [](const UIHudPanel& hud) -> UIPanelBase* { return hud.buttonsPanel1.get(); },
         .toggle = [](const UIHudPanel& hud) -> IHudPanelToggleChange* { return hud.buttonsPanel1.get(); },
         .trigger = [](const UIHudPanel& hud) -> IHudTrigger* { return hud.buttonsPanel1.get(); }},
        {.panel = [](const UIHudPanel& hud) -> UIPanelBase* { return hud.buttonsPanel2.get(); },
         .toggle = [](const UIHudPanel& hud) -> IHudPanelToggleChange* { return hud.buttonsPanel2.get(); },
         .trigger = [](const UIHudPanel& hud) -> IHudTrigger* { return hud.buttonsPanel2.get(); }},
    };
    // Compares the text, not the pointer, since path is a string_view.
    if (path == P::Joystick) return &joystick;
    if (path == P::PlayerInfo) return &playerInfo;
    if (path == P::TopLeft) return &topLeft;
    if (path == P::HintTips) return &hintTips;
    if (path == P::Buttons0) return &bars[0];
    if (path == P::Buttons1) return &bars[1];
    if (path == P::Buttons2) return &bars[2];
    return nullptr;
}

const Part* PartAt(std::string_view path) {
    // The HUD's own parts win over a part registered under the same path. The result is null for a
    // path neither side knows, so callers test it.
    if (const Part* own = OwnPart(path)) return own;
    return PanelParts<UIHudPanel>::Find(path);
}

UIPanelBase* PanelAt(const UIHudPanel& hud, std::string_view path) {
    const Part* part = PartAt(path);
    // Null covers three cases alike: no part at the path, a part without a panel getter, and a
    // panel that is not there.
    return part && part->panel ? part->panel(hud) : nullptr;
}

void BindPartEvents(UIHudPanel& hud, std::string_view path) {
    const Part* part = PartAt(path);
    if (part && part->bindEvents) part->bindEvents(hud);
}

const HudOperation* FindOperation(std::span<const HudOperation> table, std::string_view name) {
    // An empty name never matches, even if the table held an entry with an empty name. Otherwise
    // the first entry with the name wins.
    if (name.empty()) return nullptr;
    for (const HudOperation& op : table)
        if (name == op.name) return &op;
    return nullptr;
}

}  // namespace

bool UIHudPanel::HasOperation(std::string_view name) { return FindOperation(operations_, name) != nullptr; }

// Looks the operation up and runs it, so asking for a state has whatever effects the operation
// has. An unknown name is logged and gives false; an empty one gives false without a log entry.
bool UIHudPanel::GetButtonStateByFuncName(std::string_view funcName) {
    const HudOperation* op = FindOperation(operations_, funcName);
    if (!op) {
        if (!funcName.empty()) engine::Debug::LogWarning("UIHudPanel: no HUD operation named " + std::string(funcName));
        return false;
    }
    return op->run();
}

// Checks and commands share one table, so a click takes the same path and drops the result.
void UIHudPanel::RunButtonOperation(std::string_view name) { GetButtonStateByFuncName(name); }

std::string UIHudPanel::GetFreshFunc(std::string_view name) {
    // Only the seven-day name reaches the installed function. Any other name, or no function,
    // gives an empty text.
    if (name != SevenDayFreshName || !freshFunc_) return {};
    return freshFunc_(name);
}

void UIHudPanel::OnStart() {
    // Attaching has to finish before the toggles are registered: the panel getters in the second
    // loop read the members that attaching fills.
    for (const char* path : kAttachOrder)
        if (const Part* part = PartAt(path); part && part->attach) part->attach(*this);
    for (const char* path : kToggleOrder) {
        const Part* part = PartAt(path);
        if (part && part->panel && part->toggle) AddToggle(part->panel(*this), part->toggle(*this));
    }

    // The type is the slot, not a running count: with buttonsPanel1 missing, buttonsPanel2 still
    // gets type 2.
    CHudButtonsPanel* bars[] = {buttonsPanel0.get(), buttonsPanel1.get(), buttonsPanel2.get()};
    for (int i = 0; i < 3; ++i)
        if (bars[i]) bars[i]->SetHudButtonsType(i);
}

void UIHudPanel::AddToggle(UIPanelBase* panel, IHudPanelToggleChange* toggle) {
    if (!panel || !toggle) return;
    // The key is the object's name, not the part's path, and has to equal panel_name in the
    // configuration rows for the panel to be shown. A second panel with the same name replaces the
    // first.
    const std::string& name = panel->gameObject()->name();
    panelObjects[name] = panel->gameObject();
    // Kept as a raw pointer. Both tables are filled together, so the Ref in panelObjects tells
    // whether the pointer may still be used.
    panelToggles[name] = toggle;
}

void UIHudPanel::OnShow() {
    // Showing the HUD again applies the current type but passes false, so toggle groups are not
    // put back to their start state.
    SwitchHudPanelByHudType(HudTriggers().hudType(), false);
    // This part is outside the toggle tables, so it is woken here when equipment is waiting in the
    // queue.
    UIPanelBase* miniUseItem = PanelAt(*this, Paths::MiniUseItem);
    if (miniUseItem && HudSources().equipQueueCount() > 0) miniUseItem->gameObject()->SetActive(true);
}

void UIHudPanel::SwitchHudPanelByHudType(int type, bool applyStartState) {
    hudType = type;
    // The normal rows count for every HUD type and go in first. The type's own rows follow, so for
    // a name in both lists the type's row is the one kept. The table points into the configuration
    // and copies nothing.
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
    // Waking a panel can re-enter this method, so nothing may add to panelObjects during the loop:
    // a rehash would invalidate the iteration.
    for (auto& [name, object] : panelObjects) {
        engine::GameObject* go = object.get();
        if (!go) continue;
        // While both bars exist, bar 1 is looked up under bar 0's name. With bars named
        // ButtonsPanel0 and ButtonsPanel1, a row for the first shows both, and a row for the
        // second is not consulted.
        const std::string& lookup = (bar0 && bar1 && name == bar1Name) ? bar0Name : name;
        const auto row = hudNameInfos.find(lookup);
        // Read before waking the part: a part that tells the HUD of its state
        // as it shows switches the HUD again, which rebuilds the name table.
        const ConfPanelHudName* info = row != hudNameInfos.end() ? row->second : nullptr;
        const bool wanted = info != nullptr;
        go->SetActive(wanted);
        // Hidden panels are told the type too. hudType is read here and not earlier, so after a
        // nested switch the newer type is passed on.
        IHudPanelToggleChange* toggle = panelToggles[name];
        toggle->SwitchState(hudType);
        // Start states concern only visible panels in a toggle group; group 0 means the row
        // belongs to none.
        if (applyStartState && wanted && info->group_id() != 0) toggle->ChagneToggleValue(name, info->start_state());
    }
}

// Keeps a toggle group exclusive by giving the named member the requested value and the rest the
// opposite. In a group of A, B and C, showing B passes true to B and false to A and C; hiding B
// passes false to B and true to the other two.
void UIHudPanel::OnToggleRequest(const std::string& name, bool show) {
    const std::vector<const ConfPanelHudName*> group = ConfPanelHudDataEx::GetTogglePanelHudTypeList(hudType, name);
    auto toggleOf = [this](const std::string& member) -> IHudPanelToggleChange* {
        // Uses find so that an unknown member adds no empty entry. A panel whose object is gone
        // counts as missing, which keeps its stale toggle pointer from being used.
        auto object = panelObjects.find(member);
        if (object == panelObjects.end() || !object->second) return nullptr;
        return panelToggles[member];
    };
    // Without a group there is nothing to exclude, so only the named panel changes.
    if (group.empty()) {
        if (IHudPanelToggleChange* toggle = toggleOf(name)) toggle->ChagneToggleValue(name, show);
    } else {
        for (const ConfPanelHudName* row : group) {
            const std::string& member = row->panel_name();
            IHudPanelToggleChange* toggle = toggleOf(member);
            if (!toggle) continue;
            const bool value = member == name ? show : !show;
            engine::GameObject* go = panelObjects[member].get();
            // A member must be active before it is told to open. One that closes is not
            // deactivated here; it only gets the new value.
            if (value && !go->activeSelf()) go->SetActive(true);
            toggle->ChagneToggleValue(member, value);
        }
    }
    // Comes after the group loop on purpose of order: if bar 1 were in bar 0's group it would
    // first get the opposite value, and this call then gives it the same value as bar 0.
    CHudButtonsPanel* bar0 = buttonsPanel0.get();
    CHudButtonsPanel* bar1 = buttonsPanel1.get();
    // The type-1 bar always follows the type-0 bar.
    if (bar0 && bar1 && name == bar0->gameObject()->name()) bar1->ChagneToggleValue(bar1->gameObject()->name(), show);
}

// Hands the trigger to the first listed panel whose object name occurs in trigger_ui and stops
// there. A text naming both ButtonsPanel0 and ButtonsPanel1 therefore reaches only bar 1, which is
// listed earlier. Returns false when no panel takes it.
bool UIHudPanel::HandleHudTrigger(const ConfHudTriggerInfo* info, bool playEffect) {
    if (!info) return false;
    // Routing by substring of trigger_ui, as the configuration relies on.
    for (const char* path :
         {P::PlayerInfo, P::Buttons1, P::Buttons0, P::Buttons2, P::SkillBar, P::TaskTeam, P::Evolution}) {
        const Part* part = PartAt(path);
        if (!part || !part->panel || !part->trigger) continue;
        UIPanelBase* panel = part->panel(*this);
        IHudTrigger* trigger = part->trigger(*this);
        // Matches the live object's name, not the path, so renaming the object changes the
        // routing.
        if (!panel || !trigger || info->trigger_ui().find(panel->gameObject()->name()) == std::string::npos) continue;
        trigger->HandleHudTrigger(info, playEffect);
        return true;
    }
    return false;
}

void UIHudPanel::FreshRedPoints() {
    for (CHudButtonsPanel* bar : {buttonsPanel0.get(), buttonsPanel2.get(), buttonsPanel1.get()})
        if (bar) bar->FreshRedPoint();
}

void UIHudPanel::WeddingMarch(bool start) {
    if (start && buttonsPanel2) buttonsPanel2->HideButtons();
    // Acts on the objects directly and leaves hudNameInfos alone, so a HUD type switch during the
    // march decides anew which of these panels are active.
    for (const char* path : {P::SkillBar, P::TaskTeam, P::Evolution}) {
        UIPanelBase* panel = PanelAt(*this, path);
        if (!panel) continue;
        engine::GameObject* go = panel->gameObject();
        if (start && go->activeSelf()) go->SetActive(false);
        if (!start && !go->activeSelf()) go->SetActive(true);
    }
}

void UIHudPanel::AnnounceTitle(int nodeId) {
    IHudSources& game = HudSources();
    // The node id is first mapped to the id of its title row. The row gives the quality for the
    // colour, and its child nodes give the name.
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
    // An empty text is not sent. A node missing from the row does not stop the message; its name
    // is then empty.
    if (!text.empty()) game.sendSystemChat(4, text, true);
}

void UIHudPanel::AnnounceDonation(const pb::PBMsgS2CGuildBuildingDonateResponse& response) {
    IHudSources& game = HudSources();
    const std::optional<std::pair<int, int>> guild = game.guildExpAndAssets();
    const std::optional<std::string> user = game.userName();
    if (!guild || !user) return;
    // The response carries new totals, so the gain is the difference from what the game still
    // holds. Totals of 1200 and 800 against 1150 and 800 give 50 and 0, which is announced because
    // one of them is positive. Once the guild data had taken the response, both would be 0 and
    // nothing would be said.
    const int exp = response.guild_exp() - guild->first;
    const int assets = response.guild_assets() - guild->second;
    if (exp <= 0 && assets <= 0) return;
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(response.donate_type() == 2 ? LuxuryDonationCode : DonationCode,
                                                        *user, exp, assets);
}

void UIHudPanel::OnRegisterEvent() {
    // The parts' own handlers are bound where today's order has them.
    auto on = [this](int kind, int id, auto handler) { RegisterEvent(kind, id, EventDelegate(handler)); };
    // The type is read from HudTriggers when the event is handled; the event itself only supplies
    // whether start states apply.
    on(1, HudEvents::HudType, [this](const ClientEvent& e) {
        SwitchHudPanelByHudType(HudTriggers().hudType(), e.GetParameter<bool>(1));
    });
    on(2, CHudButtonsPanel::ToggleEvent, [this](const ClientEvent& e) {
        OnToggleRequest(e.GetParameter<std::string>(0), e.GetParameter<bool>(1));
    });
    BindPartEvents(*this, Paths::Interaction);
    BindPartEvents(*this, Paths::DamageState);
    BindPartEvents(*this, Paths::DialogTips);
    on(1, HudEvents::Trigger, [this](const ClientEvent& e) {
        HandleHudTrigger(e.GetParameter<const ConfHudTriggerInfo*>(0), true);
    });
    // Triggers that arrive as a list are handled in order and without the effect, unlike the
    // single trigger above.
    on(1, HudEvents::TriggerList, [this](const ClientEvent& e) {
        for (const ConfHudTriggerInfo* info : e.GetParameter<std::vector<const ConfHudTriggerInfo*>>(0))
            HandleHudTrigger(info, false);
    });
    BindPartEvents(*this, Paths::MiniUseItem);
    on(2, 105, [this](const ClientEvent& e) {
        // Tested at each event, since the hint part may not have been found.
        if (hintTips) hintTips->SetHint(e.GetParameter<std::string>(0), e.GetParameter<float>(1));
    });
    on(2, 54, [this](const ClientEvent&) { FreshRedPoints(); });
    on(2, 41, [this](const ClientEvent&) { FreshRedPoints(); });
    on(2, 10201, [this](const ClientEvent& e) {
        // Only kind 0 matters here, and it refreshes a single button on bar 0 instead of all bars.
        if (e.GetParameter<int>(0) == 0 && buttonsPanel0) buttonsPanel0->FreshRedPointByButton(SevenDayButtonName);
    });
    BindPartEvents(*this, Paths::Hug);
    BindPartEvents(*this, Paths::Ride);
    on(1, TitleGainedEvent, [this](const ClientEvent& e) { AnnounceTitle(e.GetParameter<int>(0)); });
    on(1, GuildDonatedEvent, [this](const ClientEvent& e) {
        // A null response is ignored, as AnnounceDonation takes a reference.
        if (const auto response = e.GetParameter<std::shared_ptr<pb::PBMsgS2CGuildBuildingDonateResponse>>(0))
            AnnounceDonation(*response);
    });
    on(2, 10228, [this](const ClientEvent&) { WeddingMarch(true); });
    on(2, 10229, [this](const ClientEvent&) { WeddingMarch(false); });
}

}  // namespace zt
