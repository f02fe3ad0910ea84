/*
 * Runs a whole HUD, built from test data, and checks how it reacts to events, button clicks and
 * triggers. Tests first change the shared data set, then call Build, which writes it and activates
 * the HUD; from there they send events through ClientEventManager and look at the sub-panels'
 * state. HudBarTest adds a configured button bar and two triggers to the fixture, and
 * HudRevealTest adds the panel that presents a newly opened button. Work that needs time, such as
 * tips and flights, advances only when the test steps frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/ui/UISkillbarView.h"
#include "core/ClientEventManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "features/chat/CHudChatPanel.h"
#include "features/chat/CHudHornPanel.h"
#include "testing/ChatFixture.h"
#include "features/chat/NewChatManager.h"
#include "features/fashion/TitleManager.h"
#include "features/guild/GuildChallengeManager.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildController.h"
#include "features/guild/GuildHudPanels.h"
#include "features/pets/MountManager.h"
#include "features/pvp/PvpHudPanels.h"
#include "features/tasks/ConfHudTriggerDataEx.h"
#include "features/tasks/CTaskTeamPanel.h"
#include "features/tasks/HudTriggerManager.h"
#include "net/MsgCodeManager.h"
#include "world/entities/EntityManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "resources/update/HotfixManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ChatFixture.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/HudBuilder.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "testing/TitleFixture.h"
#include "ui/framework/PanelParts.h"
#include "ui/hud/CHudButtonsPanel.h"
#include "ui/hud/DemoUIPlayerInfo.h"
#include "ui/hud/HudButton.h"
#include "ui/hud/UIHudPanel.h"
#include "ui/hud/UIHudTriggerPanel.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {
namespace {

using engine::GameObject;
using testing::ConfigObject;
using testing::ItemClassObject;
using testing::RowMessage;
using testing::SheetContainerBuilder;
using P = UIHudPanel::Paths;

// The event is handled before this returns: tests read the panels' new state right after a call,
// without stepping a frame.
void Send(int id, runtime::BoxArray args = {}) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEventArray(id, true, 0.0f, std::move(args));
}

// Common ground for the HUD tests: a small panel configuration, a HUD built on request and a frame
// stepper. SetUp only prepares the data, so a test can still change it before it calls Build.
class HudPanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        SingleBase<HudTriggerManager>::GetInstance()->Init();
        // A row holds the panel's name, its toggle group and whether it starts switched on. Chat,
        // Pvp and Countdown share group 5, and Chat is the one that starts on.
        data.normal = {{P::Joystick}, {P::TopLeft}, {P::Chat, 5, true}, {P::Pvp, 5}, {P::Countdown, 5}};
        // Type 3 puts bars 0 and 2 in group 1 with bar 0 on at the start. Bar 1 has no row in
        // either list, yet it is expected wherever bar 0 is shown.
        data.types[3] = {{P::Dungeon}, {P::Buttons0, 1, true}, {P::Buttons2, 1}};
        data.types[1] = {{P::Buttons0}, {P::Buttons2}, {P::PlayerInfo}};
    }
    // Data must be complete before this call, because Write comes first and the HUD reads it from
    // then on. The numbers are the grid counts of bars 0, 1 and 2, so bar 0 gets two grids by
    // default.
    void Build(std::vector<int> grids = {2, 1, 1}) {
        data.Write();
        hud = std::make_unique<testing::HudBuilder>(std::move(grids));
        hud->Activate();
        frames.Step();
    }
    // The manager's HudType is set before the event goes out, so a handler that asks the manager
    // sees the same type as one that reads the event's argument. applyStart asks for the start
    // states of the toggle groups as well.
    void EnterType(int type, bool applyStart) {
        SingleBase<HudTriggerManager>::GetInstance()->HudType = type;
        Send(HudTriggerManager::EventHudType, {runtime::Box(type), runtime::Box(applyStart)});
    }
    // Covers only the sub-panels the HUD has registered, and reads each object's own active flag,
    // not that of its parents. The names are sorted so that the result does not depend on the
    // order of panelObjects; expected lists must be sorted too.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& [name, object] : hud->panel()->panelObjects)
            if (object->activeSelf()) names.push_back(name);
        std::sort(names.begin(), names.end());
        return names;
    }
    // The path must exist under the HUD's root, since the found transform is used unchecked. The
    // component may be missing, in which case the result is null; one test relies on that.
    template <class T>
    T* Sub(const char* path) const {
        return hud->root()->transform()->Find(path)->gameObject()->GetComponent<T>();
    }

    testing::HudDataSet data;
    // Null until Build has run, so Shown and Sub must not be called before it.
    std::unique_ptr<testing::HudBuilder> hud;
    testing::FrameStepper frames;
};

TEST_F(HudPanelTest, EachHudTypeShowsTheNormalListPlusItsOwnAndEverySubPanelHearsTheSwitch) {
    Build();
    EXPECT_EQ(hud->panel()->panelObjects.size(), 24u) << "all but the dialog, hint and quick-use tips";
    // The order of the cases matters: type 7 comes after type 3, so its shorter list also proves
    // that the dungeon panel and the bars are switched off again. Type 1 then has to bring the
    // bars back.
    struct Case {
        int type;
        std::vector<std::string> shown;
    } cases[] = {
        {3, {P::Buttons0, P::Buttons1, P::Buttons2, P::Chat, P::Countdown, P::Dungeon, P::Joystick, P::Pvp,
             P::TopLeft}},
        {7, {P::Chat, P::Countdown, P::Joystick, P::Pvp, P::TopLeft}},  // no row of its own
        {1, {P::Buttons0, P::Buttons1, P::Buttons2, P::Chat, P::Countdown, P::Joystick, P::PlayerInfo, P::Pvp,
             P::TopLeft}},
    };
    for (const Case& c : cases) {
        EnterType(c.type, false);
        std::vector<std::string> want = c.shown;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(Shown(), want) << "type " << c.type;
        EXPECT_EQ(hud->panel()->get_State(), c.type);
        // The guild battle panel is in none of the lists, so it stays hidden throughout and still
        // has to record the type.
        EXPECT_EQ(Sub<UIGuildBattleHudPanel>(P::GuildBattle)->lastHudType, c.type) << "hidden ones hear it too";
    }
}

TEST_F(HudPanelTest, StartStatesOnlyFromTheSceneEventAndToggleGroupsAreExclusive) {
    Build();
    auto* pvp = Sub<UIpvphud_panel>(P::Pvp);
    auto* countdown = Sub<UICountdownPanel>(P::Countdown);
    hud->panel()->OnShow();
    EXPECT_TRUE(pvp->toggles.empty()) << "the show path applies no start state";
    // Type 7 has no rows, so only the normal list applies. In its group 5 Chat is marked as
    // starting on, which leaves Pvp with a start state of false.
    EnterType(7, true);
    EXPECT_EQ(pvp->toggles[P::Pvp], false);
    EXPECT_EQ(Sub<UIGuildBattleHudPanel>(P::GuildBattle)->toggles.size(), 0u) << "hidden or ungrouped: none";

    // Switched off by hand so that the toggle event has to wake the object as well as pass the
    // state on.
    countdown->gameObject()->SetActive(false);
    Send(CHudButtonsPanel::ToggleEvent, {runtime::Box(std::string(P::Countdown)), runtime::Box(true)});
    EXPECT_TRUE(countdown->toggles[P::Countdown]);
    EXPECT_TRUE(countdown->gameObject()->activeSelf()) << "a member switched on is woken first";
    // Switching Countdown on must leave the other members of group 5 off.
    EXPECT_FALSE(pvp->toggles[P::Pvp]);
}

TEST_F(HudPanelTest, AHornBroadcastRunsInTheHudsMarquee) {
    Build();
    auto* horn = Sub<CHudHornPanel>(P::Horn);
    ASSERT_NE(horn, nullptr);
    ASSERT_FALSE(horn->root()->activeSelf());
    const pb::PBPlayerMainData who = testing::Player(600, "crier", 30);
    // The event carries the chat row as a shared pointer to NewChatItem, so the broadcast is
    // wrapped the way a received message would be.
    auto row = std::make_shared<NewChatItem>(
        std::make_shared<pb::PBMsgChatBroadcast>(testing::ChatLine(pb::CHANNEL_HORN, "hear ye", &who)));
    Send(NewChatManager::HornEvent, {runtime::Box(row)});
    // The marquee is checked one frame after the event, when it has had the chance to take the
    // horn and show its root.
    frames.Step();
    EXPECT_TRUE(horn->root()->activeSelf());
    ASSERT_TRUE(horn->get_currentHorn());
    EXPECT_EQ(horn->get_currentHorn()->content().content(), "hear ye");
}

TEST_F(HudPanelTest, TheTypeOneBarFollowsTheTypeZeroBar) {
    Build();
    EnterType(3, false);
    // The first show needs this frame before the expanded flags are read.
    frames.Step();
    CHudButtonsPanel* bar0 = hud->bar(0);
    CHudButtonsPanel* bar1 = hud->bar(1);
    CHudButtonsPanel* bar2 = hud->bar(2);
    ASSERT_TRUE(bar0->expanded && bar1->expanded) << "bars 0 and 1 expand on their first show";
    EXPECT_FALSE(bar2->expanded);
    // One click moves all three bars. Bar 0 collapses, bar 1 copies it, and bar 2 expands as the
    // other member of group 1; the second click reverses the three.
    bar0->OnClickButton();
    EXPECT_FALSE(bar0->expanded);
    EXPECT_FALSE(bar1->expanded);
    EXPECT_TRUE(bar0->collapsed);
    EXPECT_TRUE(bar2->expanded) << "bar 2 shares group 1 with bar 0 in type 3: it takes the opposite";
    bar0->OnClickButton();
    EXPECT_TRUE(bar0->expanded && bar1->expanded);
    EXPECT_FALSE(bar2->expanded);
    bar2->HideButtons();  // already collapsed: nothing to ask
    EXPECT_TRUE(bar0->expanded);
}

TEST_F(HudPanelTest, TriggersGoToTheFirstSubPanelWhoseNameTheirTargetContains) {
    // Row 4 names both a bar and the player information, which makes it the case where the order
    // of the tries decides. Row 3 names no path at all, only a longer word that contains a
    // sub-panel's name.
    data.triggers = {{1, "UIHudPanel/PlayerInfo/Level"}, {2, "UIHudPanel/Nowhere"}, {3, "SkillBarExtra"},
                     {4, "ButtonsPanel0 and PlayerInfo"}};
    Build();
    auto* info = Sub<DemoUIPlayerInfo>(P::PlayerInfo);
    const auto* triggers = ConfHudTriggerDataEx::GetConfHudTriggerData();
    ASSERT_NE(triggers, nullptr);
    // Rows are looked up by id after Build, because the trigger data is written there.
    const auto row = [&](int id) { return ConfHudTriggerDataEx::GetTriggerInfo(id); };
    EXPECT_FALSE(hud->panel()->HandleHudTrigger(nullptr, true));
    EXPECT_TRUE(hud->panel()->HandleHudTrigger(row(1), true));
    EXPECT_FALSE(hud->panel()->HandleHudTrigger(row(2), true));
    EXPECT_TRUE(hud->panel()->HandleHudTrigger(row(3), false)) << "a substring is enough, as the data relies on";
    EXPECT_TRUE(hud->panel()->HandleHudTrigger(row(4), false)) << "player information is tried first";
    // Only triggers 1 and 4 reached the player information, in call order and with the flag passed
    // in. Row 2 found no target and row 3 went to another sub-panel.
    EXPECT_EQ(info->triggers, (std::vector<std::pair<int, bool>>{{1, true}, {4, false}}));

    Send(HudTriggerManager::EventTriggerList,
         {runtime::Box(std::vector<const ConfHudTriggerInfo*>{row(1), row(3)})});
    // The list event passes false as the flag, so trigger 1, handled with true before, is now
    // recorded with false. Row 3 goes elsewhere and leaves this entry the last one.
    EXPECT_EQ(info->triggers.back(), (std::pair<int, bool>{1, false}));
}

// The HUD alone, as the ui folder has it without the others' parts: its own
// sub-panels start, switch with the HUD type and take the triggers; the
// children of the missing parts are left as the prefab made them.
TEST_F(HudPanelTest, WithoutRegisteredPartsTheHudRunsOnItsOwnSubPanels) {
    // Has to come before Build, because the HUD attaches the registered parts to its children
    // while it starts.
    PanelParts<UIHudPanel>::Clear();
    data.triggers = {{1, "UIHudPanel/PlayerInfo/Level"}, {3, "SkillBarExtra"}, {5, "UIHudPanel/TaskTeam"}};
    Build();
    UIHudPanel* panel = hud->panel();
    std::vector<std::string> registered;
    for (const auto& [name, object] : panel->panelObjects) registered.push_back(name);
    std::sort(registered.begin(), registered.end());
    EXPECT_EQ(registered, (std::vector<std::string>{P::Buttons0, P::Buttons1, P::Buttons2, P::Joystick,
                                                    P::PlayerInfo, P::TopLeft}));
    EXPECT_EQ(panel->taskTeamPanel.get(), nullptr);
    EXPECT_EQ(Sub<UIDungeonHudPanel>(P::Dungeon), nullptr) << "nothing added to a missing part's child";
    // With the parts registered this child is hidden after Build. Here nothing takes charge of it,
    // so it keeps the active state it was made with.
    EXPECT_TRUE(hud->root()->transform()->Find(P::DialogTips)->gameObject()->activeSelf());

    EnterType(3, false);
    // Dungeon, Chat, Pvp and Countdown are listed for type 3 too, but they are not registered now,
    // so the switch skips them.
    EXPECT_EQ(Shown(), (std::vector<std::string>{P::Buttons0, P::Buttons1, P::Buttons2, P::Joystick, P::TopLeft}));
    EXPECT_TRUE(Sub<CHudChatPanel>(P::Chat)->gameObject()->activeSelf()) << "listed, but not the HUD's to switch";

    const auto row = [](int id) { return ConfHudTriggerDataEx::GetTriggerInfo(id); };
    EXPECT_TRUE(panel->HandleHudTrigger(row(1), true));
    EXPECT_FALSE(panel->HandleHudTrigger(row(3), true)) << "the skill bar is not the HUD's own";
    EXPECT_FALSE(panel->HandleHudTrigger(row(5), true));
    EXPECT_EQ(Sub<DemoUIPlayerInfo>(P::PlayerInfo)->triggers, (std::vector<std::pair<int, bool>>{{1, true}}));

    // The HUD-wide handlers that reach parts find none and do nothing else.
    Send(10228);
    Send(10229);
    panel->OnShow();
    // The two events and OnShow must pass without a part to call, and the type entered before them
    // has to survive.
    EXPECT_EQ(panel->get_State(), 3);
}

// An event addressed to one sub-panel reaches it through the HUD: a dialog
// tip shows for its time with the task list out of the way (outside the
// melee's scene).
TEST_F(HudPanelTest, ADialogTipHidesTheTaskListForItsTime) {
    // The normal list applies to every HUD type, so the task list is up after Build without
    // entering a type first.
    data.normal.push_back({P::TaskTeam});
    Build();
    GameObject* tips = hud->root()->transform()->Find(P::DialogTips)->gameObject();
    GameObject* tasks = hud->root()->transform()->Find(P::TaskTeam)->gameObject();
    ASSERT_FALSE(tips->activeSelf()) << "hidden until a dialog comes";
    ASSERT_TRUE(tasks->activeSelf());
    // The third argument is the text and the last the tip's time in seconds, here 0.5.
    auto dialog = [] {
        Send(104, {runtime::Box(0), runtime::Box(std::string()), runtime::Box(std::string("hello")),
                   runtime::Box(0.5f)});
    };
    dialog();
    EXPECT_TRUE(tips->activeSelf());
    EXPECT_FALSE(tasks->activeSelf());
    // One second is well past the tip's 0.5, so both the hiding of the tip and the return of the
    // task list have happened by then.
    frames.Run(1.0f);
    EXPECT_FALSE(tips->activeSelf());
    EXPECT_TRUE(tasks->activeSelf()) << "back when the tip ends";

    // Set only after the first tip has ended, and before the second dialog, because the choice of
    // what to hide depends on the scene type when the event is handled.
    Singleton<ZtSceneManager>::GetInstance()->set_scene_type(9);
    dialog();
    EXPECT_TRUE(tasks->activeSelf()) << "the melee's stage gives way there, not the task list";
}

TEST_F(HudPanelTest, NamedOperationsComeOnlyFromTheFixedTable) {
    Build();
    // Recording starts after Build, so the single warning expected for the unknown name comes from
    // the lookups below and not from the start of the HUD.
    testing::LogRecorder log;
    UIHudPanel* panel = hud->panel();
    EXPECT_FALSE(panel->GetButtonStateByFuncName(""));
    EXPECT_FALSE(panel->GetButtonStateByFuncName("Destroy"));
    EXPECT_FALSE(panel->GetButtonStateByFuncName("checkMountIndicator")) << "names are case-sensitive";
    EXPECT_EQ(log.Warnings("Destroy"), 1);
    Singleton<MountManager>::GetInstance()->showMountIndicator = true;
    EXPECT_TRUE(panel->GetButtonStateByFuncName("CheckMountIndicator"));

    // The faction check's precedence: a pending apply masks only the member reminder.
    auto* guild = Singleton<GuildController>::GetInstance();
    auto* challenges = SingleBase<GuildChallengeManager>::GetInstance();
    // The rows follow one rule: red is challenge, or donate, or member without apply. The second
    // row has member and apply and stays dark; the third adds a challenge and lights up in spite
    // of apply.
    struct Case {
        bool apply, member, challenge, donate, red;
    } cases[] = {
        {false, true, false, false, true}, {true, true, false, false, false}, {true, true, true, false, true},
        {true, false, false, true, true},  {false, false, false, false, false},
    };
    // The member reminder: an officer (title 1) with an application waiting.
    pb::PBEntity officer;
    officer.set_entity_id(1);
    officer.mutable_position();
    officer.mutable_player_main_data()->set_role_id(1);
    officer.mutable_player_main_data()->set_guild_id(3);
    officer.mutable_player_main_data()->set_guild_title(1);
    Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, officer);
    for (const Case& c : cases) {
        // Applicants would carry over from the row before, so they are cleared first. The apply
        // flag is written after the list has changed, so the row's value is the one in force when
        // the check runs.
        guild->ClearAllApplicant();
        if (c.member) guild->AddGuildApplyNotify(std::make_shared<pb::PBGuildApplicant>());
        guild->IsDealApplyRedReminder = c.apply;
        challenges->hasNewChallenge = c.challenge;
        guild->IsDonateRedMinder = c.donate;
        EXPECT_EQ(panel->GetButtonStateByFuncName("CheckFactionIndicator"), c.red)
            << c.apply << c.member << c.challenge << c.donate;
    }
    // Runs an operation by name without any button; the opened panel shows that the table's entry
    // was really called.
    panel->RunButtonOperation("OnClickRankBtn");
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown("UIRankPanel"));
}

TEST_F(HudPanelTest, AGainedTitleIsAnnouncedInTheSystemChatWithItsColourAndNodeName) {
    // Title 30 below names its colour ITEM_COLOR_PURPLE, which picks the fourth entry here; that
    // is why the announcements start with [#ff00ff].
    for (const ConfigObject& o : {ItemClassObject({"#ffffff", "#00ff00", "#0000ff", "#ff00ff"}),
                                  testing::ChatChannelObject({{.type = 4}})})
        data.objects.push_back({o.name, o.typeName, o.message});
    // Titles 30 and 31 of one type; 31's one node names title 30.
    data.objects.push_back({TitleManager::TitleListsName, "ConfTitleLists",
                            testing::TitleListsBytes({{.type = 1, .titles = {30, 31}}})});
    Build();
    // Every node carries its own id, a name and the id of a title. The title id need not be that
    // of the row the node is stored in, and node 72 makes use of this.
    auto node = [](int id, const char* name, int titleId) {
        return RowMessage().Int32(1, id).String(2, name).Int32(3, titleId);
    };
    SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet(UIHudPanel::TitleSheetName)
        .Row(30, "ConfTitle",
             RowMessage()
                 .Int32(1, 30)
                 .String(13, "ITEM_COLOR_PURPLE")
                 .Message(14, RowMessage().Message(1, node(70, "Hero", 30)).Message(1, node(71, "Legend", 30)))
                 .bytes())
        .Row(31, "ConfTitle",
             RowMessage().Int32(1, 31).Message(14, RowMessage().Message(1, node(72, "Stray", 30))).bytes());
    // The file must be in place before Init reads it, and the title dictionary is built after
    // both, since it depends on the title rows.
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    XmlSheetConfigManager::GetInstance()->Init();
    // The first placeholder takes the colour tag and the second the node's name, so a missing name
    // leaves only the tag in front of the text.
    StaticStringMgr::GetInstance()->AddStaticString(0, UIHudPanel::TitleGainedKey, "{0}{1} is yours");
    TitleManager* titles = Singleton<TitleManager>::GetInstance();
    titles->InitTitleDictByConf();
    std::vector<TitleInfo>* owned = titles->GetTitleInfoListById(30);
    ASSERT_NE(owned, nullptr);
    for (TitleInfo& info : *owned) info.set_NodeId(71);  // the role owns 30's second node

    auto& system = Singleton<NewChatManager>::GetInstance()->m_tabMessages[NewChatManager::TabSystem];
    // Comparing the tab's size before and after tells a new message from an old one. Without this,
    // the last check would read the message of the check before it.
    auto announced = [&](int nodeId) -> std::string {
        const std::size_t before = system.size();
        Send(UIHudPanel::TitleGainedEvent, {runtime::Box(nodeId)});
        return system.size() == before ? "none" : system.back()->broadcast->content().content();
    };
    EXPECT_EQ(announced(71), "[#ff00ff]Legend is yours");
    // Node 72 is stored under title 31 but names title 30. The colour therefore comes from row 30,
    // whose own nodes are 70 and 71, so no name is found.
    EXPECT_EQ(announced(72), "[#ff00ff] is yours") << "a node outside the title's list has no name";
    EXPECT_EQ(announced(5), "none") << "no title row";
}

TEST_F(HudPanelTest, ADonationAnnouncesWhatItAddedToThePlayersGuild) {
    // The word notice links this channel entry to the message codes below, which name it as their
    // channel; both must use the same text.
    data.objects.push_back(
        {MsgCodeManager::ChannelConfigName, "ConfChannelConfig",
         RowMessage().Message(11, RowMessage().String(1, "notice").Message(2, RowMessage().Int32(1, 4))).bytes()});
    Build();
    SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    auto& codes = sheets.IdSheet(MsgCodeManager::MsgCodeSheetName);
    // Donation type 1 uses the first code and type 2 the second. The placeholders are the player's
    // name, the added experience and the added assets.
    for (auto [code, text] : {std::pair{UIHudPanel::DonationCode, "{0} gave {1}/{2}"},
                              std::pair{UIHudPanel::LuxuryDonationCode, "{0} gave richly {1}/{2}"}})
        codes.Row(code, "ConfMsgCodeEx", RowMessage().Int32(1, code).String(11, "notice").String(15, text).bytes());
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    XmlSheetConfigManager::GetInstance()->Init();
    SingleBase<MsgCodeManager>::GetInstance()->Init();
    std::vector<std::string> notices;
    // Collects the text of each notice, the event's first argument, so the test can compare the
    // full sequence at the end.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        MsgCodeManager::NoticeEvent,
        EventDelegate([&](const ClientEvent& e) { notices.push_back(e.GetParameter<std::string>(0)); }));

    // The response carries the guild's new totals, not the amounts added. The announcement has to
    // work out the difference from the guild's current values.
    auto donate = [](int type, int exp, int assets) {
        auto response = std::make_shared<pb::PBMsgS2CGuildBuildingDonateResponse>();
        response->set_donate_type(type);
        response->set_guild_exp(exp);
        response->set_guild_assets(assets);
        Send(UIHudPanel::GuildDonatedEvent, {runtime::Box(response)});
    };
    donate(1, 150, 80);
    frames.Step();
    EXPECT_TRUE(notices.empty()) << "no guild, no player";
    auto guild = std::make_unique<Guild>();
    // These are the values the responses are compared with. They stay at 100 and 50 through all
    // four donations, as announcing does not store the new totals.
    guild->SetGuildExp(100);
    guild->SetGuildAssets(50);
    Singleton<GuildController>::GetInstance()->SetGuild(std::move(guild));
    pb::PBEntity record;
    record.set_entity_id(1);
    record.mutable_player_main_data()->set_name("Ayla");
    record.mutable_player_main_data()->set_role_id(77);
    record.mutable_position();
    Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);

    // Against 100 and 50, the first gives 150-100=50 and 80-50=30. The second gives 0 and
    // 70-50=20, which is still announced because one value grew. The third changes nothing, and
    // the fourth is lower in both, so neither is announced.
    donate(1, 150, 80);
    donate(2, 100, 70);
    donate(1, 100, 50);
    donate(2, 90, 40);
    frames.Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"Ayla gave 50/30", "Ayla gave richly 0/20"}))
        << "nothing when neither grew";
}

// Adds a filled bar 0 for HUD type 1 to the fixture, with rows that are held back by a trigger or
// by an open check. The order of the rows matters, because the tests address the bar's buttons by
// index.
class HudBarTest : public HudPanelTest {
protected:
    void SetUp() override {
        HudPanelTest::SetUp();
        // Bar 0 of type 1: two grids of 2 and 3.
        data.bars = {{1, 0, {2, 3},
                      {{6, "OnClickPackageBtn", "CheckPackageIndicator", "", "b"},
                       {9, "OnClickSkillBtn", "", "", "a"},
                       {7, "OnClickStoreBtn", "CheckMountIndicator", "", "c"},
                       {12, "OnClickRankBtn", "", "", "d"},
                       {13, "OnClickFriendBtn", "", "GetSevenDayOpenFunc", "e"}}}};
        data.triggers = {{20, "UIHudPanel/ButtonsPanel0/Grid0/Skill", 1, 3},  // hidden until it fires
                         {21, "UIHudPanel/ButtonsPanel0/Grid1/Rank", 3}};      // locked: shown before it fires
    }
    // Hidden buttons appear as a dash, so the result has one entry for every button and shows
    // which position each name has taken.
    std::vector<std::string> Buttons(CHudButtonsPanel* bar) const {
        std::vector<std::string> names;
        for (const auto& b : bar->buttons)
            names.push_back(b->gameObject()->activeSelf() ? b->gameObject()->name() : "-");
        return names;
    }
};

TEST_F(HudBarTest, CountsMakeFiveButtonsInTwoGridsAndRowsFallThroughTheirRules) {
    Build();
    EnterType(1, false);
    CHudButtonsPanel* bar = hud->bar(0);
    // The grid counts 2 and 3 give five buttons, whether or not a row ends up using each one.
    ASSERT_EQ(bar->buttons.size(), 5u);
    // Buttons 0 and 1 belong to the first grid and 2 to 4 to the second. The split follows the
    // index, so a row can land in another grid when rows before it are held back.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bar->buttons[static_cast<size_t>(i)]->transform()->parent(), bar->grids[i < 2 ? 0 : 1]->transform())
            << i;
    // Skill waits for its trigger, Friend's open check fails: the last two buttons stay, hidden.
    EXPECT_EQ(Buttons(bar), (std::vector<std::string>{"Package", "Store", "Rank", "-", "-"}));

    Singleton<MountManager>::GetInstance()->showMountIndicator = true;
    // Red points are worked out from each row's check on this call. Only the mount flag was set,
    // so Package, which has a different check, stays dark.
    bar->FreshRedPoint();
    EXPECT_TRUE(bar->buttons[1]->redPoint->activeSelf()) << "Store's check is the mount indicator here";
    EXPECT_FALSE(bar->buttons[0]->redPoint->activeSelf());

    // Button 2 holds the Rank row only because Skill was skipped, so this click proves that the
    // operation follows the row and not the position.
    kit::EventDelegate::Execute(bar->buttons[2]->button->onClick);
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown("UIRankPanel"));

    auto* triggers = SingleBase<HudTriggerManager>::GetInstance();
    triggers->FireTrigger(ConfHudTriggerDataEx::GetTriggerInfo(20));
    // Fills the bar again. Skill has fired, but its reveal has not started, so the row is still
    // passed over and Store keeps button 1.
    bar->SwitchState(1);
    EXPECT_EQ(Buttons(bar)[1], "Store") << "fired but still waiting for its reveal";
    triggers->SetTriggered(20);
    triggers->TriggerAction();  // the reveal starts: no longer waiting
    // The bar refilled without another SwitchState. Skill is the second row, so it takes button 1
    // and moves Store and Rank one place along.
    EXPECT_EQ(Buttons(bar), (std::vector<std::string>{"Package", "Skill", "Store", "Rank", "-"}));
}

TEST_F(HudBarTest, GridsSortByTheirButtonsSortKeysInOrdinalOrder) {
    Build();
    EnterType(1, false);
    // The grid's sort function is read after one more frame.
    frames.Step();
    UIGrid* grid = hud->bar(0)->grids[0].get();
    ASSERT_TRUE(grid->onCustomSort);
    auto* a = hud->bar(0)->buttons[0]->transform();  // Package, key "b"
    auto* b = hud->bar(0)->buttons[1]->transform();  // Store, key "c"
    auto* hidden = hud->bar(0)->buttons[4]->transform();  // never configured: no key
    EXPECT_LT(grid->onCustomSort(a, b), 0);
    EXPECT_GT(grid->onCustomSort(b, a), 0);
    // A missing key or a null transform compares as equal, so such buttons are not moved ahead of
    // or behind the others by this function.
    EXPECT_EQ(grid->onCustomSort(a, hidden), 0);
    EXPECT_EQ(grid->onCustomSort(a, nullptr), 0);
}

// Adds the reveal panel and turns trigger 20 into one that is presented to the player. Each test
// may still change that trigger before it calls StartReveal, which builds everything.
class HudRevealTest : public HudBarTest {
protected:
    void SetUp() override {
        HudBarTest::SetUp();
        // Index 0 is trigger 20, the one for Skill, so the base SetUp must have filled the list
        // first.
        data.triggers[0].showType = 3;  // presentation and a fly
        data.triggers[0].functionDes = "plain words";
    }
    void BuildRevealPanel() {
        auto* go = GameObject::Create("UIHudTriggerPanel");
        // Kept inactive until the children and their components exist, because the panel's
        // component looks them up when it wakes.
        go->SetActive(false);
        // Creates only the last part of a path and finds the earlier ones. For a path A/B/C it
        // walks to A, then to B, and adds C there, so parents have to be made before their
        // children.
        auto child = [&](const std::string& path) {
            GameObject* parent = go;
            std::string rest = path;
            for (size_t at; (at = rest.find('/')) != std::string::npos; rest = rest.substr(at + 1))
                parent = parent->transform()->Find(rest.substr(0, at))->gameObject();
            auto* c = GameObject::Create(rest);
            c->transform()->SetParent(parent->transform(), false);
            return c;
        };
        using RP = UIHudTriggerPanel::Paths;
        child(RP::Root);
        child(RP::Confirm)->AddComponent<UIButton>();
        child(RP::Title)->AddComponent<UISprite>();
        child(RP::IconDes)->AddComponent<UILabel>();
        child(RP::Des)->AddComponent<UILabel>();
        child(RP::Icon)->AddComponent<UISprite>();
        child(RP::Background)->AddComponent<UISprite>();
        child(RP::Back);
        // Added after the children, and the object is activated last, so the component wakes with
        // its whole tree in place.
        reveal = go->AddComponent<UIHudTriggerPanel>();
        go->SetActive(true);
    }
    // The HUD of type 1 and the reveal panel up, then trigger 20 fired and its reveal started.
    HudTriggerManager* StartReveal() {
        // The HUD and the reveal panel must both be up before TriggerAction, because the events it
        // sets off pass through the bar and end at the panel. The trigger row can be looked up
        // only after Build has written it.
        Build();
        BuildRevealPanel();
        EnterType(1, false);
        frames.Step();
        auto* triggers = SingleBase<HudTriggerManager>::GetInstance();
        triggers->FireTrigger(ConfHudTriggerDataEx::GetTriggerInfo(20));
        triggers->TriggerAction();  // 7024 → the bar → 7022 → the presentation
        return triggers;
    }
    // Null until BuildRevealPanel has run. The pointer does not own the component, which belongs
    // to its game object.
    UIHudTriggerPanel* reveal = nullptr;
};

TEST_F(HudRevealTest, ARevealPresentsWaitsForTheConfirmFliesOneSecondAndEndsExactlyOnce) {
    HudTriggerManager* triggers = StartReveal();
    ASSERT_NE(reveal->currentTrigger, nullptr);
    EXPECT_EQ(reveal->currentTrigger->id(), 20);
    // Once the reveal has started Skill is no longer held back, so as the second row it sits at
    // index 1.
    UIHudButton* skill = hud->bar(0)->buttons[1].get();
    EXPECT_EQ(skill->gameObject()->name(), "Skill");
    EXPECT_FALSE(skill->iconRoot->activeSelf()) << "the icon waits for the fly";
    EXPECT_TRUE(reveal->root->activeSelf());
    EXPECT_EQ(reveal->desLabel->text(), "plain words");
    EXPECT_FALSE(reveal->bgSprite->gameObject()->activeSelf()) << "no background named";

    // Five seconds is far longer than the flight, which shows that time alone does not end the
    // presentation.
    frames.Run(5.0f);
    EXPECT_EQ(triggers->revealsDone(), 0) << "no confirm, no end";
    reveal->OnSkipButtonClicked();
    reveal->OnSkipButtonClicked();  // ignored while flying
    // The flight lasts one second: at 0.9 it is still under way, and at 0.9+0.3=1.2 it is over.
    // The second click must not have restarted it or counted as another end.
    frames.Run(0.9f);
    EXPECT_EQ(triggers->revealsDone(), 0);
    frames.Run(0.3f);
    EXPECT_EQ(triggers->revealsDone(), 1);
    EXPECT_TRUE(skill->iconRoot->activeSelf()) << "the button's icon is back";
    EXPECT_EQ(reveal->currentTrigger, nullptr);
    // More time after the end must not report the reveal again.
    frames.Run(2.0f);
    EXPECT_EQ(triggers->revealsDone(), 1);
}

TEST_F(HudRevealTest, APresentationWithoutAFlyEndsAtTheConfirm) {
    // Type 2 presents without a flight, unlike type 3 in the other test. The background is named
    // here so that its sprite is expected to show.
    data.triggers[0].showType = 2;
    data.triggers[0].bg = "bg_gold";
    HudTriggerManager* triggers = StartReveal();
    ASSERT_NE(reveal->currentTrigger, nullptr);
    EXPECT_TRUE(reveal->bgSprite->gameObject()->activeSelf());
    reveal->OnSkipButtonClicked();
    // No frame is stepped after the click, so the end has to be reported within the click itself.
    EXPECT_EQ(triggers->revealsDone(), 1);
    // Text that is not a known string key comes back unchanged, which lets a trigger's description
    // hold plain words.
    EXPECT_EQ(UIHudTriggerPanel::GetDescribeString("no key"), "no key");
}

}  // namespace
}  // namespace zt
