/*
 * Opens the role window against a fake server and checks what it shows and sends. The fixture
 * writes the settings, button entries, strings and player record first, builds the window as a
 * tree of plain objects, then starts the UI manager and connects. The window reads its data as it
 * opens, so tests set the state beforehand and close and reopen it to see a change. Requests are
 * checked by comparing counts at the server before and after a click, and refusals by the notices
 * recorded along the way.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/records/auto_fight_setting.pb.h"
#include "config/records/client_setting.pb.h"
#include "config/records/head_info_config.pb.h"
#include "core/ClientEventManager.h"
#include "features/activities/AchievementMgr.h"
#include "features/fashion/TitleManager.h"
#include "features/growth/attributes/UIRolePanelButton.h"
#include "features/growth/attributes/UIrole_panel.h"
#include "features/growth/starsign/XingzuoModel.h"
#include "features/growth/worldlevel/WorldLevelManager.h"
#include "features/items/CCurrencyTopPanel.h"
#include "features/items/CurrencyDataMgr.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "protocol/enums/entity.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/records/player.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/LogRecorder.h"
#include "testing/NoticeRecorder.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/ReflectionScript.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/BaseStateCommand.h"

// The role window on the loopback server: its information rows and star
// sign, going home by scene type and fight status, and the configured
// buttons, whose operations run only from the window's fixed list.
namespace zt {
namespace {

using Window = UIrole_panel;
constexpr int Notice = 107;
// A player below level 20 is sent to the new player city; from 20 on, the other city is the goal.
constexpr int CityScene = 1001, NewPlayerCity = 1002, BackNewCityLevel = 20;
constexpr const char* ReadyPanel = "UICommonReadyPanel";

// Counts the stops the return to the city makes.
class CountingAI : public AIController {
public:
    using AIController::AIController;
    // Counts the call and then passes it on, so the controller still stops as it would without the
    // counter.
    void Stop() override {
        ++stops;
        AIController::Stop();
    }
    int stops = 0;
};

// One configured button. click and check are names of operations, which the window looks up in its
// own list, so a name in the config cannot run anything that is not listed there.
struct ButtonSpec {
    int type;
    const char* click;
    const char* check;
    const char* icon;
};

// Holds one player at level 30, the role window and the panels it works with: the ready countdown,
// the dialog and the progress bar.
class RolePanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::ItemFixtureBuilder items;
        // Each message text repeats its own code, so a recorded notice tells which code was
        // raised.
        for (int code : {-50816, -50817, -50818, 52401}) items.MsgCode(code, "code " + std::to_string(code));
        cfg::ConfClientSetting setting;
        auto* role = setting.mutable_role_setting();
        role->set_city_scene_id(CityScene);
        // Not a whole number on purpose: the progress bar cuts it to 2 s, which the timing of the
        // return home relies on.
        role->set_leave_time(2.5f);
        role->set_new_player_city_id(NewPlayerCity);
        role->set_backnewcitylevel(BackNewCityLevel);
        items.Object("ConfClientSetting", "ConfClientSetting",
                     testing::RowMessage().String(1, "ConfClientSetting").bytes() + setting.SerializeAsString());
        cfg::ConfHudButtonOrders orders;
        for (const ButtonSpec& spec : Buttons()) {
            auto* entry = orders.mutable_role_panel_button()->add_buttons();
            entry->set_button_type(spec.type);
            entry->set_click_func_name(spec.click);
            entry->set_check_show_func_name(spec.check);
            entry->set_button_icon(spec.icon);
        }
        // The name record and the serialized entries are joined because protobuf reads two
        // messages placed end to end as one.
        items.Object("ConfHudButtonOrders", "ConfHudButtonOrders",
                     testing::RowMessage().String(1, "ConfHudButtonOrders").bytes() + orders.SerializeAsString());
        items.Install();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        strings->AddStaticString(0, Window::LeaveTextKey, "Leave");
        strings->AddStaticString(0, Window::GoHomeTextKey, "Go home");
        strings->AddStaticString(0, Window::GoHomeDialogTitleKey, "Home?");
        strings->AddStaticString(10, Window::LeaveDialogTitleKey, "Leave?");
        strings->AddStaticString(10, Window::LeaveDialogTextKey, "Leave the dungeon");
        strings->AddStaticString(0, Window::FallbackKey, "none");
        strings->AddStaticString(0, Window::NoTitleKey, "no title");
        strings->AddStaticString(9, "OCCUPATION_WUSHENG", "Warrior");
        strings->AddStaticString(0, "RoleOccupation", "Occupation");
        NetHandlerRegister::RegisterAllHandler();
        // Runs after Install, so the message codes written above are there to be read.
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        testing::RecordNotices(Notice, notices);
        XingzuoModel::get_listShuxing() = {{"Aries", "spring", "fire_sign"}, {"Taurus", "late spring", "earth_sign"}};

        pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position()->set_x(0);
        auto* main = record.mutable_player_main_data();
        main->set_role_id(77);
        main->set_occupation(pb::OCCUPATION_WUSHENG);
        main->set_user_cp(4321);
        // Signs count from 1, so 2 picks the second entry of the list above, Taurus.
        main->set_star_sign(2);
        main->mutable_lbs_info()->set_city("Harbour");
        user = dynamic_cast<UserEntity*>(Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record));
        ASSERT_NE(user, nullptr);
        // Above the level of 20 that separates the two cities. The go-home cases set their own
        // level over it.
        user->get_Attributes()->set_level(30);
        auto counting = std::make_shared<CountingAI>(user);
        // A plain pointer for reading the count. The user holds the shared owner, so it stays good
        // as long as this controller is not replaced.
        ai = counting.get();
        user->set_AIController(counting);

        panels.Panel(Window::PanelName, 2);
        panels.Object(Window::PanelName, MakeWindow());
        panels.Panel(ReadyPanel, 3);
        engine::GameObject* ready = engine::GameObject::Create(ReadyPanel);
        ready->SetActive(false);
        ready->AddComponent<UIPanelBase>();
        panels.Object(ReadyPanel, ready);
        panels.DialogPanel();
        panels.ProgressPanel();
        // Starts the manager once the panels and their objects are registered, since it finds them
        // by name.
        panels.InitManager();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override { testing::DestroyNetManager(); }

    // Four configured entries for five buttons: the last keeps its prefab look.
    static std::vector<ButtonSpec> Buttons() {
        // Type 18 stands twice, at positions 0 and 2, to show which of the two an event reaches.
        // The last entry names operations that are not in the window's list.
        return {{18, "OnClickTitleBtn", "CheckTitleIndicator", "title_icon"},
                {7, "OnClickAchievementBtn", "CheckAchievementIndicator", "achieve_icon"},
                {18, "OnClickTitleBtn", "CheckTitleIndicator", "title_icon_2"},
                {9, "OpenEverything", "CheckEverything", "unknown_icon"}};
    }
    engine::GameObject* MakeWindow() {
        root = engine::GameObject::Create(Window::PanelName);
        root->SetActive(false);
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* button = testing::EnsureChild(root, std::string(Window::ButtonRootPath) + "/B" + std::to_string(i));
            // The icon starts with a name that no entry uses, so an unconfigured button can be
            // recognised later.
            testing::EnsureChild(button, UIRolePanelButton::IconPath)->AddComponent<UISprite>()->set_spriteName("prefab_icon");
            testing::EnsureChild(button, UIRolePanelButton::RedPointPath)->SetActive(false);
            testing::EnsureChild(button, UIRolePanelButton::LabelPath)->AddComponent<UILabel>();
            // UIRolePanelButton is not added here, so Button(i) finds one only after the window
            // has been opened.
            button->AddComponent<UIButton>();
        }
        for (const char* path : {Window::NamePath, Window::RoleIdPath, Window::CityPath, Window::StarSignPath,
                                 Window::FixedTextPath, Window::LevelPath, Window::HpLabelPath, Window::ExpLabelPath,
                                 Window::LineLabelPath, Window::GoHomeLabelPath})
            testing::EnsureChild(root, path)->AddComponent<UILabel>();
        testing::EnsureChild(root, Window::StarSignIconPath)->AddComponent<UISprite>();
        testing::EnsureChild(root, Window::ExpPath)->AddComponent<UISlider>();
        testing::EnsureChild(root, Window::HpPath)->AddComponent<UISlider>();
        engine::GameObject* goHome = testing::EnsureChild(root, Window::GoHomePath);
        goHome->AddComponent<UIButton>();
        goHome->AddComponent<engine::BoxCollider>();
        for (const char* path : {Window::ClosePath, Window::WorldPath}) testing::EnsureChild(root, path)->AddComponent<UIButton>();
        for (int i = 0; i < RolePanelLabelCount; ++i)
            for (const char* part : {"Name", "Value"})
                testing::EnsureChild(root, "Info/Row" + std::to_string(i) + "/" + part)->AddComponent<UILabel>();
        // The currency bar is bound from its description, as the prefab has it.
        engine::GameObject* bar = testing::EnsureChild(root, Window::CurrencyPath);
        // Only the name of the script is set. The test of the rows then checks that the window has
        // a real currency bar after its start.
        bar->AddComponent<ReflectionScript>()->scriptName = "CCurrencyTopPanel";
        for (const char* currency : CCurrencyTopPanel::CurrencyPaths)
            testing::EnsureChild(bar, std::string(currency) + "/" + CCurrencyTopPanel::AmountName)->AddComponent<UILabel>();
        // Added last, when the children that it looks up by path are in place.
        root->AddComponent<Window>();
        return root;
    }
    static bool Visible(const std::string& name) { return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(name); }
    // Loading takes frames, so this waits until the panel is visible and then steps once more
    // before the test reads from it.
    void Open(const std::string& name = Window::PanelName) {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(name, true);
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return Visible(name); }));
        frames.Step();
    }
    std::string Label(const std::string& path) { return testing::EnsureChild(root, path)->GetComponent<UILabel>()->text(); }
    std::string Row(int i) { return Label("Info/Row" + std::to_string(i) + "/Value"); }
    // Gives null before the first Open, when the buttons do not have this component yet. Red and
    // Icon use the result directly, so they need an open window too.
    UIRolePanelButton* Button(int i) {
        return testing::EnsureChild(root, std::string(Window::ButtonRootPath) + "/B" + std::to_string(i))->GetComponent<UIRolePanelButton>();
    }
    bool Red(int i) { return testing::EnsureChild(Button(i)->gameObject(), UIRolePanelButton::RedPointPath)->activeSelf(); }
    std::string Icon(int i) {
        return testing::EnsureChild(Button(i)->gameObject(), UIRolePanelButton::IconPath)->GetComponent<UISprite>()->spriteName();
    }
    // Goes through the button itself, so a disabled one takes no click. Calling the window's
    // handler directly would pass by that check.
    void Click(const char* path) { testing::EnsureChild(root, path)->GetComponent<UIButton>()->OnClick(); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    testing::UiPanelFixture panels;
    NetManager* net = nullptr;
    UserEntity* user = nullptr;
    CountingAI* ai = nullptr;
    engine::GameObject* root = nullptr;
    std::vector<std::string> notices;
};

TEST_F(RolePanelTest, RowsAndStarSignShowThePlayersCard) {
    pb::PBPlayerNumericalData numbers;
    numbers.set_kill_point(123456);
    numbers.set_silver(30);
    // The amounts are in place before the window opens, since the rows and the currency bar are
    // filled from them.
    Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&numbers, true, 0);
    Open();
    CCurrencyTopPanel* bar = root->GetComponent<Window>()->currencyBar();
    ASSERT_NE(bar, nullptr) << "the currency bar is bound at start";
    // The bar may fill in a later frame than the window, so both the label and its text are
    // awaited.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return bar->amount(CCurrencyTopPanel::Silver) &&
                                                        bar->amount(CCurrencyTopPanel::Silver)->text() == "30"; }));
    EXPECT_EQ(Label("Info/Row0/Name"), "Occupation");
    EXPECT_EQ(Row(0), "Warrior");
    EXPECT_EQ(Row(1), "4321");
    EXPECT_EQ(Row(2), "none");
    EXPECT_EQ(Row(3), "no title") << "no title node";
    EXPECT_EQ(Row(5), "none");
    EXPECT_EQ(Row(6), "123456");
    EXPECT_EQ(Row(7), "none") << "no partner";
    EXPECT_EQ(Label(Window::CityPath), "Harbour");
    EXPECT_EQ(Label(Window::StarSignPath), "Taurus");
    EXPECT_EQ(testing::EnsureChild(root, Window::StarSignIconPath)->GetComponent<UISprite>()->spriteName(), "earth_sign");
    // With no maximum there is nothing to divide by, and the bar is shown full instead of empty.
    EXPECT_FLOAT_EQ(testing::EnsureChild(root, Window::ExpPath)->GetComponent<UISlider>()->value(), 1.0f)
        << "no maximum experience";

    // A partner fills row 7; a sign past the list leaves the last one shown.
    user->get_pbEntity()->mutable_player_main_data()->mutable_marry_base()->set_partner_name("Mei");
    user->get_pbEntity()->mutable_player_main_data()->set_star_sign(13);
    // The rows are filled on opening, so the new record shows only after the window is closed and
    // opened again.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(Window::PanelName, false);
    frames.Step();
    Open();
    EXPECT_EQ(Row(7), "Mei");
    EXPECT_EQ(Label(Window::StarSignPath), "Taurus");
    // The list has two signs counted from 1: zero and negative values fall before it, 100000 falls
    // past it. The smallest int32 is included because subtracting one from it would overflow, so
    // the range has to be checked first. In every case the label keeps the last sign it showed.
    for (const std::int32_t sign : {std::numeric_limits<std::int32_t>::min(), -1, 0, 100000,
                                    std::numeric_limits<std::int32_t>::max()}) {
        user->get_pbEntity()->mutable_player_main_data()->set_star_sign(sign);
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(Window::PanelName, false);
        frames.Step();
        Open();
        EXPECT_EQ(Label(Window::StarSignPath), "Taurus") << sign;
    }
}

TEST_F(RolePanelTest, TheWorldLevelButtonRefusesWhileTheWorldLevelIsClosed) {
    Open();
    Click(Window::WorldPath);
    // Comparing the whole list also proves that a single click raises a single notice.
    EXPECT_EQ(notices, std::vector<std::string>{"code 52401"});
}

// One state of the world and what the button should do in it. When both leaveRequests and
// changeScene are 0, no confirming dialog is expected.
struct GoHomeCase {
    int sceneType;
    bool pvp;
    int level;
    bool enabled;
    const char* label;
    const char* notice;   // null: none
    int leaveRequests;    // 544 sent
    int changeScene;      // 557's scene, 0 for none
    bool staysOpen;
};

// The cases share one fixture and run in order, so each one sets the scene type, fight status and
// level again and closes the window at its end.
TEST_F(RolePanelTest, GoHomeFollowsTheSceneTypeAndFightStatus) {
    // Types 2 and 4 disable the button, 3 and 5 leave a dungeon, and 1 and 6 return to a city
    // chosen by level. Type 0 closes the window and sends nothing. Fighting refuses the click in
    // types 3 and 6 but not in 5. The levels 10, 20 and 30 lie below, at and above the border
    // between the cities.
    const std::vector<GoHomeCase> cases{
        {2, false, 30, false, "Go home", "code -50817", 0, 0, true},
        {4, false, 30, false, "Go home", "code -50817", 0, 0, true},
        {3, false, 30, true, "Leave", nullptr, 1, 0, false},
        {3, true, 30, true, "Leave", "code -50818", 0, 0, true},
        {1, false, 10, true, "Go home", nullptr, 0, NewPlayerCity, false},
        {1, false, 30, true, "Go home", nullptr, 0, CityScene, false},
        {6, true, 30, true, "Go home", "code -50818", 0, 0, true},
        {6, false, BackNewCityLevel, true, "Go home", nullptr, 0, CityScene, false},
        {5, true, 30, true, "Leave", nullptr, 1, 0, false},
        {0, false, 30, true, "Go home", nullptr, 0, 0, false},
    };
    auto* dialogs = Singleton<DialogBoxManager>::GetInstance();
    for (const GoHomeCase& c : cases) {
        SCOPED_TRACE("scene type " + std::to_string(c.sceneType) + (c.pvp ? " in PvP" : ""));
        Singleton<ZtSceneManager>::GetInstance()->set_scene_type(c.sceneType);
        // Status 2 is the fighting state that refuses the click, and 0 is the peaceful one.
        user->get_StatesCommand()->set_FightStatus(c.pvp ? 2 : 0);
        user->get_Attributes()->set_level(c.level);
        // Only type 5 has a ready countdown, which leaving must close, so it has to be open
        // beforehand.
        if (c.sceneType == 5) Open(ReadyPanel);
        // Opened after the state is set, because the button's label and its enabled state are
        // worked out on opening.
        Open();
        notices.clear();
        // The server keeps what it received in earlier cases, so only the growth of these counts
        // says something about this case.
        const std::size_t leavesBefore = server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).size();
        const std::size_t changesBefore = server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).size();
        const int stopsBefore = ai->stops;

        EXPECT_EQ(testing::EnsureChild(root, Window::GoHomePath)->GetComponent<engine::BoxCollider>()->enabled(), c.enabled);
        EXPECT_EQ(testing::EnsureChild(root, Window::GoHomePath)->GetComponent<UIButton>()->state(),
                  c.enabled ? UIButton::Normal : UIButton::Disabled);
        EXPECT_EQ(Label(Window::GoHomeLabelPath), c.label);

        // Clears the dialog of the case before, whose type would otherwise look like a
        // confirmation asked for now.
        dialogs->Clear();
        Click(Window::GoHomePath);
        if (!c.enabled) {
            EXPECT_TRUE(notices.empty()) << "the disabled button takes no click";
            // The handler refuses by itself as well: called past the disabled button, it raises
            // the notice and leaves the window open.
            root->GetComponent<Window>()->OnGoHome();
        }
        frames.Step();
        EXPECT_EQ(Visible(Window::PanelName), c.staysOpen);
        EXPECT_EQ(notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        // Anything that takes the player away is asked about first, so a dialog is expected
        // exactly when a request should follow.
        const bool confirms = c.leaveRequests > 0 || c.changeScene != 0;
        ASSERT_EQ(dialogs->currentType() == DialogBoxManager::DoubleButton, confirms);
        if (confirms) {
            EXPECT_EQ(dialogs->strTitleInfo(), c.changeScene ? "Home?" : "Leave?");
            // The right button confirms. For a city return this starts the progress bar, while a
            // leave request goes out without one.
            dialogs->TriggerFun(DialogBoxManager::Right);
        }
        if (c.leaveRequests) {
            // Waits on the server's side, since the request travels over a real connection and may
            // arrive after the click has returned.
            ASSERT_TRUE(server.WaitUntil([&] {
                return server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).size() == leavesBefore + 1;
            }));
            if (c.sceneType == 5) {
                frames.Step();
                EXPECT_FALSE(Visible(ReadyPanel)) << "the ready countdown stops";
            }
        }
        if (c.changeScene) {
            // The return runs through a 2 s progress bar (2.5 s cut to whole seconds).
            ASSERT_TRUE(testing::PumpUntil(frames, [] { return Visible(CommonProgressManager::PanelName); }));
            // 1.5 s is still short of the 2 s bar. Settling the sends first makes the unchanged
            // count mean that nothing was sent, not that it is still on its way.
            frames.Run(1.5f, 0.1f);
            ASSERT_TRUE(testing::SettleSends(server));
            EXPECT_EQ(server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).size(), changesBefore);
            const auto changes = [&] { return server.ReceivedAs<pb::PBMsgC2SChangeSceneRequest>(pb::ID_SCENE_CHANGE_SCENE_REQUEST); };
            // Stepping on takes the bar past its end, and only then may the one request arrive.
            ASSERT_TRUE(testing::PumpUntil(frames, [&] { return changes().size() == changesBefore + 1; }));
            EXPECT_EQ(changes().back().scene_id(), c.changeScene);
            EXPECT_EQ(ai->stops, stopsBefore + 1) << "the AI stops first";
        }
        // A few spare frames catch a request sent twice or by a case that should send none.
        frames.StepFrames(3);
        ASSERT_TRUE(testing::SettleSends(server));
        EXPECT_EQ(server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).size(), leavesBefore + c.leaveRequests);
        if (!c.changeScene) {
            EXPECT_EQ(server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).size(), changesBefore);
        }
        // Closes the window even where the click has done so already, so that the next case opens
        // it anew.
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(Window::PanelName, false);
        frames.Step();
    }
}

// Entries meet buttons by position: entry 0 goes to button 0, and button 4 has none. An entry
// brings an icon, a check for the red point and a click, and the last entry shows that the icon is
// used even if the other two are unknown.
TEST_F(RolePanelTest, ConfiguredButtonsRunOnlyListedOperations) {
    // Set before opening, since the red points are checked then. Both buttons of type 18 use this
    // check, so 0 and 2 turn red together.
    Singleton<TitleManager>::GetInstance()->set_TitleWarning(true);
    // An achievement waiting to be claimed.
    pb::PBTask completed;
    completed.set_task_id(1);
    completed.set_task_status(3);
    auto waiting = std::make_shared<AchievementInfo>();
    waiting->set_Task(std::make_shared<TaskInfo>(completed));
    // Put in the dictionary before the window opens, so that the check behind button 1 finds it.
    Singleton<AchievementMgr>::GetInstance()->AchivementDict.Add(1, waiting);
    testing::LogRecorder log;
    Open();
    EXPECT_EQ(Icon(0), "title_icon");
    EXPECT_EQ(Icon(3), "unknown_icon");
    EXPECT_EQ(Icon(4), "prefab_icon") << "no entry for the fifth button";
    EXPECT_TRUE(Red(0));
    EXPECT_TRUE(Red(1));
    EXPECT_TRUE(Red(2));
    // A check that is not in the list leaves the red point hidden and logs one error with its
    // name.
    EXPECT_FALSE(Red(3));
    EXPECT_EQ(log.Errors("CheckEverything"), 1);

    // A new title (event 124 with the button type) re-checks the first
    // button of that type only.
    Singleton<TitleManager>::GetInstance()->set_TitleWarning(false);
    // Both title buttons would turn off if they were checked again. Button 2 stays red, which
    // shows that the search stops at the first match, button 0.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(Window::NewTitleEvent, true, 0.0f, 18);
    EXPECT_FALSE(Red(0));
    EXPECT_TRUE(Red(2));

    // An unknown click does nothing but hide the red point.
    testing::EnsureChild(Button(3)->gameObject(), UIRolePanelButton::RedPointPath)->SetActive(true);
    // The red point was switched on by hand just before, as the unknown check would not have shown
    // it.
    Button(3)->OnButtonClick();
    EXPECT_FALSE(Red(3));
    EXPECT_EQ(log.Errors("OpenEverything"), 1);
    EXPECT_TRUE(Visible(Window::PanelName));

    // The achievement button opens the default achievement view and closes the window.
    Singleton<AchievementMgr>::GetInstance()->CurrentView = 2;
    // The view was set to 2 beforehand, so finding 0 after the click proves that it was reset and
    // was not 0 all along.
    Button(1)->OnButtonClick();
    frames.Step();
    EXPECT_EQ(Singleton<AchievementMgr>::GetInstance()->CurrentView, 0);
    // The achievement is still waiting, so it is the click that hides the red point and not a new
    // check.
    EXPECT_FALSE(Red(1));
    EXPECT_FALSE(Visible(Window::PanelName));
}

}  // namespace
}  // namespace zt
