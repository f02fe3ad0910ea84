/*
 * Opens the server selection panel through the UI manager and checks which zones and servers it
 * lists, how it marks them and which choice it reports. A test first loads an XML list into the
 * ServiceManager singleton and only then shows the panel, because the rows are expected to be
 * there as it opens. Choices go in as pushed events or as clicks on a row or the confirm button.
 * They come out through ChooseServerEvent, and the fixture collects the reported ids in `chosen`.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/ClientEventManager.h"
#include "login/service/DemoUIServer.h"
#include "login/service/ServiceConstants.h"
#include "login/service/ServiceManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/WidgetScripts.h"
#include "shell/GameScripts.h"
#include "testing/FrameStepper.h"
#include "testing/LoginDataSet.h"
#include "testing/LoginScreensBuilder.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWait.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

// A server list with a zone of each kind; `recommendedId` is the id of the
// second zone (2 makes it the recommended one).
std::string ServerList(int recommendedId) {
    // The first zone has one server for each state from 0 to 5, in that order, so a test can
    // compare marks by position. The type 3 zone has no servers and is there to show that the
    // panel leaves it out.
    return R"(<server_list version="1" random_count="0" all_closed="0" login="127.0.0.1:9000">
  <zone id="1" name="North" type="0">
    <server srv_id="11" gw_id="11" shard_id="1" state="0" name="N-zero"/>
    <server srv_id="12" gw_id="12" shard_id="1" state="1" name="N-one"/>
    <server srv_id="13" gw_id="13" shard_id="1" state="2" name="N-two"/>
    <server srv_id="14" gw_id="14" shard_id="1" state="3" name="N-three"/>
    <server srv_id="15" gw_id="15" shard_id="1" state="4" name="N-four"/>
    <server srv_id="16" gw_id="16" shard_id="1" state="5" name="N-five"/>
  </zone>
  <zone id=")" + std::to_string(recommendedId) + R"(" name="South" type="0">
    <server srv_id="21" gw_id="21" shard_id="2" state="0" name="S-zero"/>
  </zone>
  <zone id="9" name="Mine" type="3"/>
</server_list>
)";
}

class ServerChoiceTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        panels.Panel(DemoUIServer::PanelName, 2);
        panels.Prefab(DemoUIServer::PanelName, *testing::LoginScreensBuilder::ServerPanel());
        panels.InitManager();
        ClientEventManager::GetInstance()->RegisterEvent(DemoUIServer::ChooseServerEvent, onChosen);
    }
    void Load(int recommendedId) {
        // A failed ASSERT in a helper returns from the helper only: the test is marked as failed,
        // but its body goes on after Load().
        ASSERT_TRUE(services()->LoadServerList(ServerList(recommendedId)));
    }
    static ServiceManager* services() { return ServiceManager::instance(); }
    static ZtUIManager* ui() { return ZtUIManager::GetInstance(); }
    // Null when the manager has no such panel or one of another type. Servers() and Zones()
    // dereference the result unchecked, so call them only after Show().
    static DemoUIServer* panel() { return dynamic_cast<DemoUIServer*>(ui()->GetPanel(DemoUIServer::PanelName)); }
    void Show(bool show = true) {
        ui()->ShowPanel(DemoUIServer::PanelName, show);
        for (int i = 0; i < 3; ++i) panels.Pump();
    }
    static std::vector<CServerItem*> Servers() {
        std::vector<CServerItem*> rows;
        // Inactive rows are skipped, so the result is what the list displays and not all that it
        // holds. The cast is unchecked and relies on this list having CServerItem rows only.
        for (UIListItem* row : panel()->serverList->items())
            if (row->gameObject()->activeSelf()) rows.push_back(static_cast<CServerItem*>(row));
        return rows;
    }
    static std::vector<std::string> ServerNames() {
        std::vector<std::string> names;
        for (CServerItem* row : Servers()) names.push_back(row->nameLabel->text());
        return names;
    }
    static std::vector<CServerGroupItem*> Zones() {
        std::vector<CServerGroupItem*> rows;
        // Takes inactive rows too, unlike Servers(), so a leftover zone row would show up in the
        // comparison of zone names.
        for (UIListItem* row : panel()->groupList->items()) rows.push_back(static_cast<CServerGroupItem*>(row));
        return rows;
    }
    static size_t Listeners(int id) { return ClientEventManager::GetInstance()->ListenerCount(id); }

    testing::UiPanelFixture panels;
    std::vector<int> chosen;
    // Appends instead of overwriting, so a choice reported twice, or one reported by a plain
    // close, fails the comparison with `chosen`.
    EventDelegate onChosen = EventDelegate([this](const ClientEvent& event) { chosen.push_back(event.GetParameter<int>(0)); });
};

TEST_F(ServerChoiceTest, TheRecommendedZoneIsSelectedOrElseTheFirst) {
    struct Case {
        int secondZoneId;
        const char* zone;
        std::vector<std::string> servers;
    };
    // With id 2 the second zone wins although North comes first in the document. With id 5 neither
    // zone is the recommended one and the choice falls to the first.
    for (const Case& c : {Case{2, "South", {"S-zero"}},
                          Case{5, "North", {"N-zero", "N-one", "N-two", "N-three", "N-four", "N-five"}}}) {
        SCOPED_TRACE(c.zone);
        Load(c.secondZoneId);
        Show();
        ASSERT_NE(panel(), nullptr);
        std::vector<std::string> zones;
        for (CServerGroupItem* row : Zones()) zones.push_back(row->nameLabel->text());
        EXPECT_EQ(zones, (std::vector<std::string>{"North", "South"})) << "the my-servers zone is left out";
        ASSERT_NE(DemoUIServer::SelectedZone(), nullptr);
        EXPECT_EQ(DemoUIServer::SelectedZone()->m_ZoneName, c.zone);
        EXPECT_EQ(ServerNames(), c.servers) << "the selected zone's servers show as the panel opens";
        // Both cases share one fixture, so the panel has to be closed here for the next Show() to
        // be a real opening with the new list.
        Show(false);
    }
}

TEST_F(ServerChoiceTest, EachStateHasItsMarkAndAnUnknownStateKeepsTheOldOne) {
    Load(5);
    Show();
    std::vector<std::string> marks;
    for (CServerItem* row : Servers()) marks.push_back(row->stateSprite->spriteName());
    const auto& s = CServerItem::StateSprites;
    // States 0 and 3 share the first sprite and state 4 takes the fourth. State 5 has no sprite,
    // so its row still has the name it started with.
    EXPECT_EQ(marks, (std::vector<std::string>{s[0], s[1], s[2], s[0], s[3], "unset"}));
    // This row already has a real mark, which shows that an unknown state leaves the current
    // sprite alone and does not put "unset" back.
    Servers()[0]->SetPoint(5);
    EXPECT_EQ(Servers()[0]->stateSprite->spriteName(), s[0]);
}

TEST_F(ServerChoiceTest, AZoneWithoutAServerListBecomesSelectedButLeavesTheRowsAsTheyWere) {
    Load(5);
    Show();
    const auto before = ServerNames();
    ZoneInfo* south = services()->GetZoneInfoList()[1];
    south->m_ServerInfo.reset();
    // No frame is pumped before the checks, so the handler has to run within PushEvent itself.
    ClientEventManager::GetInstance()->PushEvent(DemoUIServer::SelectZoneEvent, true, 0.0f, south);
    EXPECT_EQ(DemoUIServer::SelectedZone(), south);
    EXPECT_EQ(ServerNames(), before);
}

TEST_F(ServerChoiceTest, HandlersAreRegisteredOncePerOpeningAndNoneWhileClosed) {
    Load(2);
    // Several rounds are needed to see a leak: a handler left behind by the first closing would
    // make the count 2 in the second round.
    for (int round = 0; round < 3; ++round) {
        Show();
        EXPECT_EQ(Listeners(DemoUIServer::SelectServerEvent), 1u);
        EXPECT_EQ(Listeners(DemoUIServer::SelectZoneEvent), 1u);
        Show(false);
        EXPECT_EQ(Listeners(DemoUIServer::SelectServerEvent), 0u);
        EXPECT_EQ(Listeners(DemoUIServer::SelectZoneEvent), 0u);
    }
}

TEST_F(ServerChoiceTest, AServerRowOrTheConfirmButtonReportsTheChoiceAndCloses) {
    Load(5);
    Show();
    // Confirm without a server chosen: it only closes.
    panel()->transform()->Find(DemoUIServer::OkPath)->gameObject()->GetComponent<ZtUIEventListener>()->Click();
    panels.Pump();
    EXPECT_FALSE(ui()->IsPanelShown(DemoUIServer::PanelName));
    EXPECT_TRUE(chosen.empty());

    Show();
    // Selecting by event only remembers the server: the report comes with the confirm click, and
    // `chosen` must then hold 13 alone.
    ClientEventManager::GetInstance()->PushEvent(DemoUIServer::SelectServerEvent, true, 0.0f, 13);
    panel()->transform()->Find(DemoUIServer::OkPath)->gameObject()->GetComponent<ZtUIEventListener>()->Click();
    panels.Pump();
    EXPECT_EQ(chosen, std::vector<int>{13});
    // An id left here would let a later confirm without a choice report 13 again.
    EXPECT_EQ(panel()->selectedServerId, 0) << "cleared as it closed";

    Show();
    // The second row is N-one with id 12. A click on a row needs no confirm: it reports and closes
    // by itself.
    Servers()[1]->GetComponent<ZtUIEventListener>()->Click();
    panels.Pump();
    EXPECT_EQ(chosen, (std::vector<int>{13, 12}));
    EXPECT_FALSE(ui()->IsPanelShown(DemoUIServer::PanelName));
}

}  // namespace
}  // namespace zt
