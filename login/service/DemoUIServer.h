#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ServerInfo;
class UIButton;
class UILabel;
class UIListView;
class UISprite;
class UIToggle;
class ZoneInfo;

// A zone row of the server choice: its name; switched on when it is the
// list's selected row, which shows its servers (event 5).
// Prefab: "Name" (label); the toggle on the row itself.
class CServerGroupItem : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";

    void Awake() override;
    void OnInitItem() override;
    void OnToggleChange();
    void SetSelect(bool) override {}
    void OnDestroy() override;

    engine::Ref<UILabel> nameLabel;
    engine::Ref<UIToggle> toggle;
    ZoneInfo* zone = nullptr;
};

// A server row: its name and the mark of its state; a click chooses it.
// Prefab: "Name" (label), "State" (sprite); the button on the row itself.
class CServerItem : public UIListItem {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* StatePath = "State";
    // The marks by state: 0 and 3, 1, 2, 4; other states keep the sprite.
    static constexpr const char* StateSprites[4] = {"server_state_0", "server_state_1", "server_state_2",
                                                    "server_state_4"};

    void Awake() override;
    void OnInitItem() override;
    void SetPoint(int state);
    void OnClickBtn(engine::GameObject* = nullptr);
    void SetSelect(bool) override {}
    void OnDestroy() override;

    engine::Ref<UILabel> nameLabel;
    engine::Ref<UISprite> stateSprite;
    engine::Ref<UIButton> button;
    ServerInfo* server = nullptr;
};

// The server choice: the zones (without the my-servers zones) on the left
// with the recommended zone selected, the chosen zone's servers on the
// right. Choosing a server reports its id (event 8) and closes the panel.
// Prefab: "Servers" and "Zones" (list views), "OK" and "Back" (buttons).
class DemoUIServer : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIServerSelectPanel";
    static constexpr const char* ServersPath = "Servers";
    static constexpr const char* ZonesPath = "Zones";
    static constexpr const char* OkPath = "OK";
    static constexpr const char* BackPath = "Back";
    static constexpr int SelectServerEvent = 4;
    static constexpr int SelectZoneEvent = 5;
    static constexpr int ChooseServerEvent = 8;

    void Awake() override;
    void OnShow() override;
    void OnClose() override;
    void OnRemove() override;

    void PushServerGroupList();
    void PushServerList(ZoneInfo* zone);
    void SetEventListen(bool on);
    void OnSelectServer(const ClientEvent& event);
    void OnSelectServerGroup(const ClientEvent& event);
    void OnClickOKBtn(engine::GameObject* = nullptr);
    void OnClickBackBtn(engine::GameObject* = nullptr);

    // The zone whose servers the rows show; it outlives the panel and goes
    // with the server list it came from.
    static ZoneInfo* SelectedZone();
    static void SetSelectedZone(ZoneInfo* zone);

    engine::Ref<UIListView> serverList;
    engine::Ref<UIListView> groupList;
    int selectedServerId = 0;
    bool listening = false;
};

}  // namespace zt
