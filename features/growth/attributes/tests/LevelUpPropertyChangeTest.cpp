/*
 * Plays the level-up rows from end to end: a fake server sends property updates, the client's
 * player entity turns them into a list of changes, and the panel pops one row per change while the
 * test steps the clock by hand. A typical test sends a baseline with the level-up flag off, loads
 * and closes the panel once, then sends changed values with the flag on and reads rows, tweens and
 * texts. LevelUpPropertyMgr carries the changes from the update to the panel, so the checks look
 * at both ends. Times are exact multiples of the frame step, so a changed step changes the
 * expected row counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/records/client_setting.pb.h"
#include "core/ClientEventManager.h"
#include "features/growth/attributes/LevelUpPropertyChangePanel.h"
#include "features/growth/attributes/LevelUpPropertyMgr.h"
#include "features/growth/attributes/PropertyChangeItem.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_entity.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The level-up rows over a property update from the server: which changes
// are listed, the pop cadence, the rise of earlier rows, the ninth row hiding
// the first, the fade and what becomes of rows after it.
namespace zt {
namespace {

using Panel = LevelUpPropertyChangePanel;
using Rows = std::vector<std::pair<pb::PBEntityProp, int>>;

// Nine shown properties and one the settings leave out.
const std::vector<pb::PBEntityProp> kShown{
    pb::PROPERTY_MAX_HP,          pb::PROPERTY_MAX_MP,          pb::PROPERTY_PHYSICAL_DEFENCE,
    pb::PROPERTY_MAGIC_DEFENCE,   pb::PROPERTY_PHYSICAL_ATTACK_MIN, pb::PROPERTY_PHYSICAL_ATTACK_MAX,
    pb::PROPERTY_PHYSICAL_DODGE,  pb::PROPERTY_PHYSICAL_ACCURATE,   pb::PROPERTY_CRITICAL_VALUE};
// Stands in neither list of the settings, so it must not become a row. Before and After put it
// last, which makes its value the sign that the update has been applied.
constexpr pb::PBEntityProp kUnlisted = pb::PROPERTY_LUCKY;
// Stands only in the magic list, so it counts only when SetData is called with false as its last
// argument.
constexpr pb::PBEntityProp kMagicOnly = pb::PROPERTY_MAGIC_ATTACK_MAX;

// Each test gets its own settings, one player with entity id 1, a panel built from plain objects
// and a live loopback connection. The panel is reached both directly, through the panel pointer,
// and through the UI manager, which shows and hides it by name.
class LevelUpPropertyChangeTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        cfg::ConfClientSetting setting;
        // Properties are listed by enum name rather than by number. The display strings below use
        // the same names as keys, so PROPERTY_MAX_HP is both a settings entry and the key of its
        // label.
        for (pb::PBEntityProp p : kShown) setting.mutable_levelup_setting()->add_property_physicalshow(pb::PBEntityProp_Name(p));
        setting.mutable_levelup_setting()->add_property_magicshow(pb::PBEntityProp_Name(kMagicOnly));
        testing::ItemFixtureBuilder items;
        // Protobuf messages joined end to end parse as one merged message, so the name in field 1
        // and the serialized setting become a single record.
        items.Object("ConfClientSetting", "ConfClientSetting",
                     testing::RowMessage().String(1, "ConfClientSetting").bytes() + setting.SerializeAsString());
        items.Install();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        for (pb::PBEntityProp p : kShown) strings->AddStaticString(1, pb::PBEntityProp_Name(p), "name of " + pb::PBEntityProp_Name(p));
        NetHandlerRegister::RegisterAllHandler();

        pb::PBEntity record;
        // The updates and level messages sent by the tests address entity 1, so this id has to
        // match theirs.
        record.set_entity_id(1);
        record.mutable_position()->set_x(0);
        record.mutable_player_main_data()->set_role_id(7);
        // The record's player data is what should make this a UserEntity. The cast gives null for
        // another kind of entity, and the assertion then ends the setup before the pointer is
        // used.
        user = dynamic_cast<UserEntity*>(Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record));
        ASSERT_NE(user, nullptr);

        prefab = engine::GameObject::Create("Row");
        // The template row is inactive, while later checks expect listed rows to be active, so a
        // row seen as active cannot owe that to the template's own state.
        prefab->SetActive(false);
        prefab->AddComponent<UIWidget>();
        auto* row = prefab->AddComponent<PropertyChangeItem>();
        row->nameLabel = testing::EnsureChild(prefab, "Name")->AddComponent<UILabel>();
        row->valueLabel = testing::EnsureChild(prefab, "Value")->AddComponent<UILabel>();
        row->upArrow = testing::EnsureChild(prefab, "Up")->AddComponent<UIWidget>();
        row->downArrow = testing::EnsureChild(prefab, "Down")->AddComponent<UIWidget>();
        root = engine::GameObject::Create(Panel::PanelName);
        root->SetActive(false);
        testing::EnsureChild(root, Panel::RowParentPath);
        panel = root->AddComponent<Panel>();
        // The panel needs its template before it pops a row, so it is set here, ahead of the first
        // ShowPanel.
        panel->item = row;
        panels.Panel(Panel::PanelName, 2);
        panels.Object(Panel::PanelName, root);
        panels.InitManager();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override { testing::DestroyNetManager(); }

    // Sends one property update and steps frames until its last property reads the new value. The
    // level-up flag is set on the client first because the message itself carries none. The last
    // value should differ from the current one, as 150 differs from 100, or the wait could end
    // before the update has arrived.
    void Update(const Rows& values, bool levelUp) {
        user->get_Attributes()->set_IsLevelUp(levelUp);
        pb::PBS2CMsgEntityPropertyUpdate update;
        update.set_entity_id(1);
        for (auto [type, value] : values) {
            auto* info = update.add_property();
            info->set_type(type);
            info->set_state(value);
        }
        ASSERT_TRUE(server.Send(pb::ID_SCEEN_ENTITY_UPDATE_PROPERTY, update.SerializeAsString()));
        const int want = values.empty() ? 0 : values.back().second;
        ASSERT_TRUE(testing::PumpUntil(frames, [&] {
            return user->get_Attributes()->get_PropertyMgr()->GetPropertyValue(values.back().first) == want;
        }));
    }
    // Before: every property at 100; after: +10 each, but the defence falls
    // by 20 and the dodge stays.
    static Rows Before() {
        // The baseline matters: a change is the new value minus the old one, so without it the
        // rows would not read +10 or -20.
        Rows rows;
        for (pb::PBEntityProp p : kShown) rows.push_back({p, 100});
        rows.push_back({kUnlisted, 100});
        return rows;
    }
    static Rows After() {
        Rows rows;
        for (pb::PBEntityProp p : kShown)
            rows.push_back({p, p == pb::PROPERTY_PHYSICAL_DEFENCE ? 80 : p == pb::PROPERTY_PHYSICAL_DODGE ? 100 : 110});
        // Rises by 50, unlike the listed properties, and gives the wait in Update a new value to
        // look for.
        rows.push_back({kUnlisted, 150});
        return rows;
    }
    // The panel was shown and closed before (an earlier level-up), so it
    // already listens for the play event.
    void LoadPanel() {
        // Showing the panel only begins its loading, so the start is awaited before it is closed
        // again. A panel that had not started would not yet listen, and the test would then follow
        // the first-load path instead.
        auto* ui = SingleBase<ZtUIManager>::GetInstance();
        ui->ShowPanel(Panel::PanelName, true);
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return panel->isStarted(); }));
        ui->ShowPanel(Panel::PanelName, false);
        frames.Step();
    }
    // Index 0 is the oldest row. There is no range check beyond the vector's own rules, so tests
    // assert the size before they ask for a row.
    PropertyChangeItem* Row(int i) { return panel->items()[static_cast<std::size_t>(i)].get(); }
    static std::string Text(engine::GameObject* row, const char* child) {
        return testing::EnsureChild(row, child)->GetComponent<UILabel>()->text();
    }
    // Reads the child's own switch and not its parents', so an arrow can be checked even on row 0,
    // which is hidden by then.
    static bool Shown(engine::GameObject* row, const char* child) { return testing::EnsureChild(row, child)->activeSelf(); }
    float Alpha(int i) { return Row(i)->GetComponent<UIWidget>()->alpha(); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    testing::UiPanelFixture panels;
    // Filled by ConnectToLoopback at the end of SetUp. The manager is taken down through
    // DestroyNetManager, not through this pointer.
    NetManager* net = nullptr;
    UserEntity* user = nullptr;
    engine::GameObject *prefab = nullptr, *root = nullptr;
    Panel* panel = nullptr;
};

// Row k is due 0.2 k seconds after the play begins: row 1 at 0.2 s, row 4 at 0.8 s and row 8 at
// 1.6 s. The loop steps in halves of that interval to catch a row that comes early as well as one
// that comes late.
TEST_F(LevelUpPropertyChangeTest, RowsPopEveryFifthOfASecondRiseAndTheNinthHidesTheFirst) {
    Update(Before(), false);
    LoadPanel();
    Update(After(), true);
    // The update uses up the flag, so a later ordinary update is not taken for another level-up.
    EXPECT_FALSE(user->get_Attributes()->get_IsLevelUp());
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(Panel::PanelName));
    auto* changes = LevelUpPropertyMgr::GetInstance();
    // The dodge goes from 100 to 100 and is still counted: a listed property gets a row even when
    // its change is zero.
    ASSERT_EQ(changes->Count(), 9) << "the unlisted property is left out";
    for (int i = 0; i < 9; ++i) EXPECT_EQ(changes->GetData(i)->propertyType, kShown[static_cast<std::size_t>(i)]);

    ASSERT_EQ(panel->items().size(), 1u) << "the first row comes at once";
    for (int k = 1; k < 9; ++k) {
        frames.Step(0.1f);
        ASSERT_EQ(panel->items().size(), static_cast<std::size_t>(k)) << "no row before 0.2 s";
        frames.Step(0.1f);
        ASSERT_EQ(panel->items().size(), static_cast<std::size_t>(k + 1));
        // Each earlier row rises to 40 per newer row over 0.2 s.
        for (int i = 0; i < k; ++i) {
            // Targets count from the newest row, which is row k. At k = 3, row 0 heads for 120,
            // row 1 for 80 and row 2 for 40, so each pop has to aim every earlier row again and
            // not just the one before it.
            auto* rise = Row(i)->GetComponent<TweenPosition>();
            ASSERT_NE(rise, nullptr);
            EXPECT_FLOAT_EQ(rise->to.y, 40.0f * (k - i)) << "row " << i << " at pop " << k;
            EXPECT_FLOAT_EQ(rise->duration, 0.2f);
        }
    }
    // These two steps cover the 0.2 s rise begun by the last pop. Only then do positions equal
    // targets: row 1 at 280, row 7 at 40 and row 8 at 0.
    frames.Step(0.1f);
    frames.Step(0.1f);
    for (int i = 1; i < 9; ++i) EXPECT_FLOAT_EQ(Row(i)->transform()->localPosition().y, 40.0f * (8 - i)) << i;
    // Hidden is not removed: the first row keeps its place in items(), so the indexes of the
    // others do not shift and the size stays 9.
    EXPECT_FALSE(Row(0)->gameObject()->activeSelf()) << "eight earlier rows when the ninth came";
    for (int i = 1; i < 9; ++i) EXPECT_TRUE(Row(i)->gameObject()->activeSelf()) << i;
    EXPECT_EQ(Row(0)->transform()->parent(), testing::EnsureChild(root, Panel::RowParentPath)->transform());

    // Texts: a rise, a drop with its magnitude, and no change.
    engine::GameObject* hp = Row(0)->gameObject();
    // Indexes follow kShown: 2 is the defence, which fell from 100 to 80, and 6 is the dodge,
    // which stayed at 100.
    engine::GameObject* defence = Row(2)->gameObject();
    engine::GameObject* dodge = Row(6)->gameObject();
    EXPECT_EQ(Text(hp, "Name"), "name of PROPERTY_MAX_HP");
    EXPECT_EQ(Text(hp, "Value"), "+10");
    EXPECT_EQ(Text(defence, "Value"), "-20");
    EXPECT_FALSE(Shown(defence, "Up"));
    EXPECT_TRUE(Shown(defence, "Down"));
    // Zero is treated as a rise, with a plus sign and the up arrow. Only a negative change turns
    // the arrow down.
    EXPECT_EQ(Text(dodge, "Value"), "+0");
    EXPECT_TRUE(Shown(dodge, "Up"));
    EXPECT_FALSE(Shown(dodge, "Down"));

    EXPECT_FALSE(panel->isPlaying()) << "the changes ran out";
    EXPECT_EQ(panel->items().size(), 9u);
}

// The first level-up opens a panel that was never loaded and raises the play
// event before that panel listens: it plays the changes when it starts.
TEST_F(LevelUpPropertyChangeTest, APanelLoadedByTheFirstLevelUpPlaysItsChanges) {
    // LoadPanel is left out on purpose, so the level-up update is the first thing to show the
    // panel.
    Update(Before(), false);
    Update(After(), true);
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return panel->isStarted(); }));
    ASSERT_FALSE(panel->items().empty()) << "the first row comes as the panel starts";
    // Playing ends once the list has run out, which lets the test wait for the last pop without
    // counting the frames that loading took.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !panel->isPlaying(); }));
    EXPECT_EQ(panel->items().size(), 9u);
    EXPECT_EQ(Text(Row(0)->gameObject(), "Value"), "+10");
}

// Only a rise of the player's level from the server marks the next
// property update as the level-up's.
TEST_F(LevelUpPropertyChangeTest, ALevelRiseFromTheServerMarksTheNextPropertyUpdate) {
    Update(Before(), false);
    LoadPanel();
    // Only sends the level and does not wait for it. A failed assertion in here leaves the lambda,
    // not the test.
    auto level = [&](int value) {
        pb::PBMsgS2CViewDataBroadcast view;
        view.set_entity_id(1);
        pb::PBViewData* data = view.add_view_data();
        data->set_data_type(pb::EVIEW_DATA_CUR_LEVEL);
        data->set_data_value(value);
        ASSERT_TRUE(server.Send(pb::ID_SCENE_ENTITY_VIEW_DATA_BROADCAST, view.SerializeAsString()));
    };
    // Sent as the server sends it, leaving the flag as the client set it.
    auto properties = [&](const Rows& rows) {
        pb::PBS2CMsgEntityPropertyUpdate update;
        update.set_entity_id(1);
        for (const auto& [type, value] : rows) {
            pb::PBEntityPropInfo* info = update.add_property();
            info->set_type(type);
            info->set_state(value);
        }
        ASSERT_TRUE(server.Send(pb::ID_SCEEN_ENTITY_UPDATE_PROPERTY, update.SerializeAsString()));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] {
            return user->get_Attributes()->get_PropertyMgr()->GetPropertyValue(rows.back().first) == rows.back().second;
        }));
    };
    // The starting level is read rather than assumed, so start + 1 is a rise whatever level the
    // record gave.
    const int start = user->get_Attributes()->get_level();
    level(start + 1);
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return user->get_Attributes()->get_level() == start + 1; }));
    EXPECT_TRUE(user->get_Attributes()->get_IsLevelUp());
    properties(After());
    EXPECT_FALSE(user->get_Attributes()->get_IsLevelUp());
    EXPECT_EQ(LevelUpPropertyMgr::GetInstance()->Count(), 9);
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(Panel::PanelName));

    // The same level again is no rise: the update after it leaves the rows alone.
    level(start + 1);
    // Messages on the one connection arrive in order, so once 175 is in, the repeated level before
    // it has been handled too and needs no wait of its own.
    properties({{kUnlisted, 175}});
    EXPECT_FALSE(user->get_Attributes()->get_IsLevelUp());
    EXPECT_EQ(LevelUpPropertyMgr::GetInstance()->Count(), 9);
}

TEST_F(LevelUpPropertyChangeTest, RowsFadeFromASecondOnAndAreDestroyedOnceFaded) {
    Update(Before(), false);
    LoadPanel();
    Update(After(), true);
    // Stops as the ninth row pops. Row i is then 1.6 - 0.2 i seconds old: row 1 is 1.4 s, row 2 is
    // 1.2 s and row 7 is 0.2 s.
    frames.Run(1.6f, 0.1f);
    ASSERT_EQ(panel->items().size(), 9u);
    // Row i popped at 0.2 i s: the younger ones have no fade yet, the
    // older ones have it begun again every frame, so it never gets past its
    // first (empty) step and the row keeps its alpha until it is destroyed.
    EXPECT_EQ(Row(7)->GetComponent<TweenAlpha>(), nullptr) << "younger than a second";
    // The counter only repeats the check of row 1 over three short frames. Together they add 0.03
    // s, too little to carry row 2 past its fade.
    for (int i = 0; i < 3; ++i) {
        auto* fade = Row(1)->GetComponent<TweenAlpha>();
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->to, 0.0f);
        EXPECT_FLOAT_EQ(fade->duration, 0.3f);
        EXPECT_FLOAT_EQ(fade->tweenFactor(), 0.0f) << "begun again this frame";
        EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
        frames.Step(0.01f);
    }

    // The next play: rows past their fade go at once, the others after it.
    std::vector<engine::Ref<PropertyChangeItem>> old(panel->items().begin(), panel->items().end());
    // Noted before the event, because a destroyed row can no longer be asked. The copied
    // references outlive the panel's own list and turn false when their row is destroyed.
    std::vector<bool> faded;
    for (const auto& row : old) faded.push_back(row->Faded());
    ASSERT_TRUE(faded[1]);
    ASSERT_FALSE(faded[2]);
    // The event is handled inside this call: the next line finds a new list with its first row
    // although no frame has passed.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(Panel::PlayEvent, true, 0.0f);
    ASSERT_EQ(panel->items().size(), 1u);
    // A frame of zero length lets pending destruction happen while no row grows older, so the
    // check below sees the effect of the new play alone.
    frames.Step(0.0f);
    for (std::size_t i = 0; i < old.size(); ++i) EXPECT_EQ(static_cast<bool>(old[i]), !faded[i]) << i;
    // Long enough for two things: the youngest old row reaches the end of its fade, and the new
    // play pops its ninth row at 1.6 s.
    frames.Run(1.7f, 0.1f);
    for (std::size_t i = 0; i < old.size(); ++i) EXPECT_FALSE(old[i]) << i;
    ASSERT_EQ(panel->items().size(), 9u) << "the new play listed its own rows";

    // Closing destroys every listed row.
    std::vector<engine::Ref<PropertyChangeItem>> listed(panel->items().begin(), panel->items().end());
    ASSERT_EQ(listed.size(), 9u);
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(Panel::PanelName, false);
    frames.Step();
    EXPECT_TRUE(panel->items().empty());
    // The index returns to 0 on closing, so the next play starts from the first change.
    EXPECT_EQ(panel->index(), 0);
    for (const auto& row : listed) EXPECT_FALSE(row);
}

// SetData takes the property, its old and new value, and a flag that picks the list: true for the
// physical one, false for the magic one.
TEST_F(LevelUpPropertyChangeTest, OnlyTheListForThePassedKindCounts) {
    auto* changes = LevelUpPropertyMgr::GetInstance();
    // Both calls pair a property with the wrong list, so nothing is stored and index 0 gives null.
    changes->SetData(kMagicOnly, 5, 9, true);
    changes->SetData(pb::PROPERTY_MAX_HP, 5, 9, false);
    EXPECT_EQ(changes->GetData(0), nullptr);
    changes->SetData(kMagicOnly, 5, 9, false);
    changes->SetData(pb::PROPERTY_MAX_HP, 9, 5, true);
    ASSERT_EQ(changes->Count(), 2);
    // The change is new minus old, so 5 to 9 gives 4 and 9 to 5 gives -4. Entries keep the order
    // in which they were set.
    EXPECT_EQ(changes->GetData(0)->change, 4);
    EXPECT_EQ(changes->GetData(1)->change, -4);
    // An index equal to the count and a negative one both give null, so callers can walk the list
    // until they meet it.
    EXPECT_EQ(changes->GetData(2), nullptr);
    EXPECT_EQ(changes->GetData(-1), nullptr);
}

// The panel opens because of the flag, not because there is something to list. Half a second is
// more than two pop intervals, so a stray row would have shown by then.
TEST_F(LevelUpPropertyChangeTest, AnUpdateWithNoListedPropertyOpensAnEmptyPanel) {
    Update({{kUnlisted, 100}}, false);
    LoadPanel();
    Update({{kUnlisted, 120}}, true);
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(Panel::PanelName));
    frames.Run(0.5f, 0.1f);
    EXPECT_TRUE(panel->items().empty());
    EXPECT_FALSE(panel->isPlaying());
}

}  // namespace
}  // namespace zt
