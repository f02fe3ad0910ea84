/*
 * Runs the server choice panel through events. OnShow registers the handlers and fills the zone
 * rows; the selected row's toggle pushes event 5 with its zone, and the handler remembers that
 * zone and fills the server rows from it. A click on a server row pushes event 8 with the server's
 * id and closes the panel, while OK does the same with the id last received through event 4. Rows
 * hold plain pointers into the server list, so they depend on that list staying alive.
 */
#include "login/service/DemoUIServer.h"

#include <vector>

#include "core/ClientEventManager.h"
#include "core/services/GameHost.h"
#include "login/service/ServerZoneList.h"
#include "login/service/ServiceManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(CServerGroupItem, UIListItem) { t.Method("OnToggleChange", &CServerGroupItem::OnToggleChange); }
ZT_SCRIPT(CServerItem, UIListItem) { t.Method("OnClickBtn", &CServerItem::OnClickBtn); }
ZT_SCRIPT(DemoUIServer, UIPanelBase) {
    t.Field("serverList", &DemoUIServer::serverList);
    t.Field("groupList", &DemoUIServer::groupList);
    t.Method("OnClickOKBtn", &DemoUIServer::OnClickOKBtn);
    t.Method("OnClickBackBtn", &DemoUIServer::OnClickBackBtn);
}

namespace {

ClientEventManager* Events() { return ClientEventManager::GetInstance(); }

void ClosePanel() { ZtUIManager::GetInstance()->ShowPanel(DemoUIServer::PanelName, false); }

// Holds the zone weakly, so the slot does not keep a replaced server list's zone alive. The reset
// hook is added once, on the first call, through the initialisation of a local static.
std::weak_ptr<ZoneInfo>& SelectedZoneSlot() {
    static std::weak_ptr<ZoneInfo> slot;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { slot.reset(); });
        return true;
    }();
    (void)hooked;
    return slot;
}

}  // namespace

// The temporary owner is gone when this returns, so the pointer is valid just as long as the
// server list keeps the zone. Null once the zone has been destroyed.
ZoneInfo* DemoUIServer::SelectedZone() { return SelectedZoneSlot().lock().get(); }

// A weak reference cannot be made from a plain pointer, so the owning entry is looked up in the
// current list. The slot is emptied first: null, or a zone that is not in the list, therefore
// clears the selection.
void DemoUIServer::SetSelectedZone(ZoneInfo* zone) {
    SelectedZoneSlot().reset();
    const ServerZoneList* list = ServiceManager::instance()->serverList();
    if (!zone || !list) return;
    for (const auto& candidate : list->m_ZoneList)
        if (candidate.get() == zone) SelectedZoneSlot() = candidate;
}

// ---- CServerGroupItem ----

void CServerGroupItem::Awake() {
    // Awake can run twice on one row, from OnInitItem and by itself, so it stops once a part has
    // been found.
    if (nameLabel || toggle) return;
    nameLabel = ObjectCommon::GetChildUILabel(gameObject(), NamePath);
    toggle = gameObject()->GetComponent<UIToggle>();
    if (toggle) kit::EventDelegate::Set(toggle->onChange, kit::EventDelegate::Callback(this, &CServerGroupItem::OnToggleChange));
}

void CServerGroupItem::OnInitItem() {
    // A row made while its panel is being enabled is bound before its own Awake has run.
    Awake();
    // The index counts within this list, the same call that PushServerGroupList uses for the
    // number of rows.
    const std::vector<ZoneInfo*> zones = ServiceManager::instance()->GetZoneInfoList();
    if (index < 0 || index >= static_cast<int>(zones.size())) return;
    zone = zones[index];
    if (nameLabel) nameLabel->set_text(zone->m_ZoneName);
    // Comes after zone is set: switching the toggle on leads to OnToggleChange, which sends
    // nothing while zone is null.
    if (toggle && selectIndex == index) toggle->set_value(true);
}

void CServerGroupItem::OnToggleChange() {
    // The toggle also reports being switched off; the value test lets only the newly chosen zone
    // send event 5.
    if (UIToggle::current && UIToggle::current->value() && zone)
        Events()->PushEvent(DemoUIServer::SelectZoneEvent, true, 0.0f, zone);
}

void CServerGroupItem::OnDestroy() {
    if (!services::GameHost().running()) return;
    nameLabel = nullptr;
    toggle = nullptr;
    zone = nullptr;
}

// ---- CServerItem ----

void CServerItem::Awake() {
    if (nameLabel || stateSprite || button) return;
    nameLabel = ObjectCommon::GetChildUILabel(gameObject(), NamePath);
    stateSprite = ObjectCommon::GetChildUISprite(gameObject(), StatePath);
    button = gameObject()->GetComponent<UIButton>();
    ZtUIEventListener::Get(gameObject())->onClick = ZtUIEventListener::VoidDelegate(this, &CServerItem::OnClickBtn);
}

void CServerItem::OnInitItem() {
    // A row made while its panel is being enabled is bound before its own Awake has run.
    Awake();
    // The row gets its zone from the shared selection, not from its list, so SetSelectedZone has
    // to run before the rows are added.
    ZoneInfo* zone = DemoUIServer::SelectedZone();
    if (!zone || !zone->m_ServerInfo) return;
    const ServerList& servers = *zone->m_ServerInfo;
    if (index < 0 || index >= static_cast<int>(servers.size()) || !servers[index]) return;
    server = servers[index].get();
    if (nameLabel) nameLabel->set_text(server->m_SrvName);
    SetPoint(server->SrvState());
}

void CServerItem::SetPoint(int state) {
    if (!stateSprite) return;
    // The state is not the array index. State 3 shares entry 0, so state 4 takes entry 3, the last
    // one.
    switch (state) {
        case 0:
        case 3: stateSprite->set_spriteName(StateSprites[0]); break;
        case 1: stateSprite->set_spriteName(StateSprites[1]); break;
        case 2: stateSprite->set_spriteName(StateSprites[2]); break;
        case 4: stateSprite->set_spriteName(StateSprites[3]); break;
        default: break;
    }
}

void CServerItem::OnClickBtn(engine::GameObject*) {
    // A row that was not bound to a server reports nothing, but the click still closes the panel.
    if (server) Events()->PushEvent(DemoUIServer::ChooseServerEvent, true, 0.0f, server->ServerId());
    ClosePanel();
}

void CServerItem::OnDestroy() {
    if (!services::GameHost().running()) return;
    nameLabel = nullptr;
    stateSprite = nullptr;
    button = nullptr;
    server = nullptr;
}

// ---- DemoUIServer ----

void DemoUIServer::Awake() {
    UIPanelBase::Awake();
    // A prefab that does not bind them finds them under their paths.
    engine::GameObject* go = gameObject();
    if (!serverList) serverList = ObjectCommon::GetChildUIListView(go, ServersPath);
    if (!groupList) groupList = ObjectCommon::GetChildUIListView(go, ZonesPath);
    if (engine::GameObject* ok = ObjectCommon::GetChild(go, OkPath))
        ZtUIEventListener::Get(ok)->onClick = ZtUIEventListener::VoidDelegate(this, &DemoUIServer::OnClickOKBtn);
    if (engine::GameObject* back = ObjectCommon::GetChild(go, BackPath))
        ZtUIEventListener::Get(back)->onClick = ZtUIEventListener::VoidDelegate(this, &DemoUIServer::OnClickBackBtn);
}

void DemoUIServer::OnShow() {
    // Listening first: the zone selected while the list fills raises event 5
    // at once, and its servers would otherwise not show on opening.
    SetEventListen(true);
    PushServerGroupList();
}

void DemoUIServer::OnClose() {
    // Forgets the id, so that OK after reopening cannot report a choice made earlier. The selected
    // zone is not cleared here.
    selectedServerId = 0;
    SetEventListen(false);
}

void DemoUIServer::OnRemove() { serverList = nullptr; }

void DemoUIServer::PushServerGroupList() {
    ServiceManager* services = ServiceManager::instance();
    // Without a server list the rows stay as they are and no zone gets selected.
    if (!groupList || !services->serverList()) return;
    groupList->Clear();
    groupList->AddItem<CServerGroupItem>(static_cast<int>(services->GetZoneInfoList().size()), false);
    groupList->SetSelectByIndex(services->GetRecommondIndex());
}

// Called with the zone that SetSelectedZone has just stored: this method takes the row count from
// its argument, while the rows read the stored zone.
void DemoUIServer::PushServerList(ZoneInfo* zone) {
    if (!zone) return;
    if (serverList) serverList->gameObject()->SetActive(true);
    if (!serverList || !zone->m_ServerInfo) return;
    serverList->Clear();
    serverList->AddItem<CServerItem>(static_cast<int>(zone->m_ServerInfo->size()), false);
    serverList->SetSelectByIndex(0);
}

void DemoUIServer::SetEventListen(bool on) {
    // Makes repeated calls harmless, since showing the panel twice would otherwise register the
    // handlers twice.
    if (on == listening) return;
    const EventDelegate onServer(this, &DemoUIServer::OnSelectServer);
    const EventDelegate onZone(this, &DemoUIServer::OnSelectServerGroup);
    if (on) {
        Events()->RegisterEvent(SelectServerEvent, onServer);
        Events()->RegisterEvent(SelectZoneEvent, onZone);
    } else {
        Events()->UnRegisterEvent(SelectServerEvent, onServer);
        Events()->UnRegisterEvent(SelectZoneEvent, onZone);
    }
    listening = on;
}

void DemoUIServer::OnSelectServer(const ClientEvent& event) { selectedServerId = event.GetParameter<int>(0); }

void DemoUIServer::OnSelectServerGroup(const ClientEvent& event) {
    ZoneInfo* zone = event.GetParameter<ZoneInfo*>(0);
    // Stored before the rows are built, because CServerItem::OnInitItem reads it. A null zone
    // clears the selection and leaves the server rows untouched.
    SetSelectedZone(zone);
    if (zone && zone->m_ServerInfo) PushServerList(zone);
}

void DemoUIServer::OnClickOKBtn(engine::GameObject*) {
    // Id 0 means that no server has been selected, and OK then just closes the panel.
    if (selectedServerId != 0) Events()->PushEvent(ChooseServerEvent, true, 0.0f, selectedServerId);
    ClosePanel();
}

void DemoUIServer::OnClickBackBtn(engine::GameObject*) { ClosePanel(); }

}  // namespace zt
