/*
 * Opens the mount, equipment and total property windows over a loopback server and checks what
 * they show and what their buttons send. Info delivers a server answer that fills the mount
 * manager, Open shows a window that draws itself from that state, and clicks go back through the
 * manager as requests read with Sent. The manager, the window manager and the event manager are
 * singletons shared by the windows, so selection, training lock and cost replacement outlive a
 * single click, and the table tests close their window before the next case. Windows and list rows
 * need frames to catch up, so checks come after a step.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "features/items/UIItemNormalScr.h"
#include "features/pets/MountMsgHandler.h"
#include "features/pets/MountProInfo.h"
#include "features/shop/ShopDataManager.h"
#include "shell/GameScripts.h"
#include "ui/controls/UIListView.h"
#include "config/ConfEquip.h"
#include "config/ConfExpAdd.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/pets/UIMountEquipPanel.h"
#include "features/pets/UIMountPanel.h"
#include "world/hud/ZtUIAvatar.h"
#include "features/pets/UIMountTotalPropertyPanel.h"
#include "features/pets/tests/MountTestSupport.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/WidgetScripts.h"
#include "testing/MountWindowBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt::mounttest {

namespace {

using P = UIMountEquipPanel;

// A static text group as its configuration object.
testing::RowMessage Texts(const std::string& group, std::vector<std::pair<std::string, std::string>> entries) {
    // The numbers are the message's field numbers: the group name in 1 and, for each text, a
    // repeated entry in 11 with its key in 1 and its value in 2.
    testing::RowMessage row;
    row.String(1, group);
    for (const auto& [key, value] : entries) row.Message(11, testing::RowMessage().String(1, key).String(2, value));
    return row;
}

// The mount windows over the loopback server, with the equipment of
// EquipConfig; the player is of role level 30.
class MountWindowTest : public MountTest {
public:
    void SetUp() override {
        // The base set-up connects the server and adds the player first; what follows replaces its
        // configuration and its player record.
        MountTest::SetUp();
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        // Starts again from the whole mount configuration, so the mounts are still there once the
        // equipment and the texts are installed with it. The texts are short patterns that make
        // each value easy to find in a label.
        MountConfig()
            .MountEquip(EquipConfig())
            .Object("MountEquip", "ConfStaticString",
                    Texts("MountEquip", {{P::PowerKey, "power {0}"},
                                         {P::NoMountKey, "no mount"},
                                         {P::UnlockLevelKey, "opens at {0}"},
                                         {"mount_equip_locked_name_1", "locked saddle"},
                                         {"mount_equip_locked_name_2", "locked bridle"},
                                         {"mount_equip_name_1_2", "saddle +{0}"},
                                         {"mount_equip_name_1_3", "gold saddle +{0}"},
                                         {P::LevelKey, "level {0}"},
                                         {P::CurPropertyKey, "{0} {1};"},
                                         {P::NextPropertyKey, "{0};"},
                                         {P::BlessKey, "{0}/{1}"},
                                         {P::RateKey, "{0} {1}"},
                                         {P::CostReplaceNoticeKey, "pay with yuanbao"},
                                         {MountManager::TopLevelKey, "top level"},
                                         {UIMountTotalPropertyPanel::MountTitleKey, "mounts"},
                                         {UIMountTotalPropertyPanel::EquipTitleKey, "equipment"},
                                         {UIMountTotalPropertyPanel::UnlockCountKey, "{0} of {1}"},
                                         {UIMountTotalPropertyPanel::NoEquipKey, "no equipment"},
                                         {UIMountTotalPropertyPanel::NoteKey, "note"},
                                         {UIMountPanel::Layer1Key, "ground"},
                                         {UIMountPanel::Layer2Key, "sky"},
                                         {UIMountPanel::PropertyLineKey, "{0} {1};"},
                                         {UIMountPanel::LockedTitleKey, "to unlock"},
                                         {UIMountPanel::UnlockedTitleKey, "unlocked"},
                                         {UIMountPanel::LockedBlockKey, "[{0}]"},
                                         {UIMountPanel::UnlockedBlockKey, "{0}"},
                                         {UIMountPanel::LockedCaptionKey, "unlock"},
                                         {UIMountPanel::ActivateCaptionKey, "ride this"},
                                         {UIMountPanel::ActivatedKey, "riding this"}}))
            .Object("Common", "ConfStaticString", Texts("Common", {{"mount_property_row", "{0}={1}"}}))
            .Object("Growth", "ConfStaticString",
                    Texts("Growth", {{"PROPERTY_VITALITY_PERCENTAGE", "hp%"}, {"PROPERTY_ENERGY_FIXED", "energy"},
                                     {"PROPERTY_VITALITY_FIXED", "hp"}, {"PROPERTY_ENERGY_PERCENTAGE", "energy%"}}))
            .NoticeCode(MountManager::ActivatedAlreadyCode, "already active")
            .Item(9001, 1)
            .Install();
        testing::MountWindowBuilder::Install(ui);
        ui.DialogPanel();
        ui.InitManager();
        // Adds entity 1 again with role level 30, above the 20 that training from level 1 asks
        // for. The user pointer is fetched anew, as the one from the base set-up belongs to the
        // earlier record.
        pb::PBEntity record = testing::UserRecord(1, 500);
        record.mutable_player_main_data()->set_role_level(30);
        Singleton<EntityManager>::GetInstance()->AddEntity(1, 0, record);
        user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        frames.Step();
    }
    // The info answer: mount 101 unlocked when `withMount`, and these slots.
    void Info(const pb::PBMountEquipItemList& slots, bool withMount = true) {
        pb::PBMsgS2CMountInfoResponse info;
        pb::PBMount* mount = info.add_mount_list();
        mount->set_mount_id(101);
        // With false the mount is still listed but locked, which is how the tests get a player
        // without a mount.
        mount->set_unlock(withMount);
        *info.mutable_equip_list() = slots;
        // The power of 40 is the equipment's; the message sets none for the mounts.
        info.set_equip_power(40);
        Deliver(pb::ID_S2C_MOUNT_INFO_RESPONSE, info);
    }
    template <class T>
    T* Open(const std::string& name, runtime::BoxArray args = {}) {
        ZtUIManager* manager = SingleBase<ZtUIManager>::GetInstance();
        manager->ShowPanel(name, true, {}, args);
        // An EXPECT, because a fatal assertion cannot be used in a function that returns a value.
        // Callers test the pointer, which is null for a missing panel or one of another type.
        EXPECT_TRUE(frames.frames.StepUntil([&] { return manager->IsPanelVisible(name); }));
        frames.Step();
        frames.Step();  // list rows fill on their next frame
        return dynamic_cast<T*>(manager->GetPanel(name));
    }
    static void Close(const std::string& name) {
        // Callers run a frame after this before they look at the result or open the window again.
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(name, false);
    }
    engine::GameObject* Child(UIPanelBase* panel, const char* path) { return ObjectCommon::GetChild(panel->gameObject(), path); }
    std::string Text(UIPanelBase* panel, const char* path) {
        auto* label = ObjectCommon::GetChildComponent<UILabel>(panel->gameObject(), path);
        // A missing label gives a question mark, so a wrong path fails the comparison instead of
        // passing for an empty text.
        return label ? label->text() : "?";
    }
    bool Shown(UIPanelBase* panel, const char* path) {
        // Reads the object's own flag and not its parents', so a child of a hidden area can still
        // count as shown. A path that leads nowhere counts as hidden.
        engine::GameObject* go = Child(panel, path);
        return go && go->activeSelf();
    }
    // The equipment ids of the training requests the server got, once `count` arrived.
    std::vector<int> Trained(std::size_t count) {
        std::vector<int> ids;
        // The sign tells how it was paid: slot 1 gives 1 when paid from the bag and -1 when
        // yuanbao may be used.
        for (const auto& r : Sent<pb::PBMsgC2SMountEquipTrainRequest>(pb::ID_C2S_MOUNT_EQUIP_TRAIN_REQUEST, count))
            ids.push_back(r.equip_id() * (r.use_yuanbao() ? -1 : 1));
        return ids;
    }
    // Everything sent before it has arrived once the info request that follows it has.
    void Flush() {
        MountMsgHandler::SendMountInfoRequest();
        // Earlier info requests stay in the server's record, so each call has to wait for one more
        // than the last.
        Sent<pb::PBMsgC2SMountInfoRequest>(pb::ID_C2S_MOUNT_INFO_REQUEST, ++flushes);
    }
    // The training answer for slot 1, as its message would hand it over.
    void Answer(int zhufu) {
        // The item is copied because the list it comes from is a temporary that ends with this
        // statement. The manager is called directly, so the lock is released at once and not some
        // frames later.
        pb::PBMountEquipItem item = Slots({{1, true, 0, zhufu}}).equip_list(0);
        mounts()->OnMountEquipTrainResponse(&item, 40);
    }

    testing::UiPanelFixture ui;
    std::size_t flushes = 0;
};

}  // namespace

TEST_F(MountWindowTest, TheBlessButtonTrainsOnceAtATimeAndClosingTheWindowFreesIt) {
    Info(Slots({{1, true, 0, 0}, {2, true, 1, 0}}));
    auto* panel = Open<UIMountEquipPanel>(P::PanelName);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(mounts()->IsSeletMountEquip(1)) << "the first slot is chosen on show";
    // Level 0 is the first level of the grade that reaches up to level 1, hence the number 1.
    EXPECT_EQ(Text(panel, "Name"), "saddle +1");
    EXPECT_EQ(Text(panel, "Power"), "power 40");
    EXPECT_TRUE(Shown(panel, "Upgrade"));

    UIEventListener* bless = UIEventListener::Get(Child(panel, "Upgrade/BlessBtn"));
    bless->OnClick();
    bless->OnClick();  // in flight: nothing
    // Waits until a wrong second request would have arrived too; without it the count below could
    // be read too early.
    Flush();
    EXPECT_EQ(Trained(1), (std::vector<int>{1}));
    // No answer was delivered, so the lock from the first click still stands.
    EXPECT_TRUE(mounts()->get_isLockBless());

    // A lost answer would keep the button locked; closing the window frees it.
    Close(P::PanelName);
    // The close takes effect by the next frame, and then both the lock and the chosen slot must be
    // gone.
    frames.Step();
    EXPECT_FALSE(mounts()->get_isLockBless());
    EXPECT_EQ(mounts()->GetCurSelMountEquip(), nullptr);

    // Picking another slot frees it too; the cost replacement asks once per switch on.
    panel = Open<UIMountEquipPanel>(P::PanelName);
    DialogBoxManager* dialogs = Singleton<DialogBoxManager>::GetInstance();
    auto* toggle = ObjectCommon::GetChildComponent<UIToggle>(panel->gameObject(), "Upgrade/CostReplace");
    ASSERT_NE(toggle, nullptr);
    std::vector<std::string> notices;
    for (bool on : {true, false, true}) {
        // Cleared before each switch, so that an empty string proves switching off asked nothing
        // and does not show the text of the previous round.
        dialogs->Clear();
        toggle->set_value(on);
        notices.push_back(dialogs->strMessageInfo());
    }
    EXPECT_EQ(notices, (std::vector<std::string>{"pay with yuanbao", "", "pay with yuanbao"}));
    EXPECT_TRUE(mounts()->get_isCostReplace());
    // The listener was fetched before the window was closed and still works, so reopening has to
    // reuse the same window objects.
    bless->OnClick();
    // Positions count from 0 and slot ids from 1, so this picks slot 2. The request for slot 1 is
    // still unanswered, and changing the choice must release its lock.
    panel->OnClickMountEquipItem(1);
    EXPECT_FALSE(mounts()->get_isLockBless());
    EXPECT_EQ(Trained(2), (std::vector<int>{1, -1})) << "paid in yuanbao where the bag falls short";
}

TEST_F(MountWindowTest, ATrainedSlotOfAnExtremeServerIdRedrawsNoSlot) {
    Info(Slots({{1, true, 1, 0}}));
    auto* panel = Open<UIMountEquipPanel>(P::PanelName);
    ASSERT_NE(panel, nullptr);
    auto* first = ObjectCommon::GetChildComponent<UIItemNormalScr>(panel->gameObject(), "Slots/Slot0");
    ASSERT_NE(first, nullptr);
    // Member 10 is hidden on an unlocked slot, so its appearance below would show that a foreign
    // id had redrawn this one.
    ASSERT_FALSE(first->MemberVisible(10)) << "slot 1 shows its unlocked piece";
    // Covers negative ids, zero, an id far past the two slots and both ends of the int range,
    // where even id - 1 would overflow.
    for (const int id :
         {std::numeric_limits<std::int32_t>::min(), -1, 0, 100000, std::numeric_limits<std::int32_t>::max()}) {
        // Apart from the id the record keeps its defaults, so drawing it would not look like the
        // unlocked slot 1.
        MountEquipInfo locked;
        locked.equipId = id;
        panel->RefreshMountEquipInfo(&locked);
        EXPECT_FALSE(first->MemberVisible(10)) << id;
    }
}

TEST_F(MountWindowTest, HeldTheBlessButtonWaitsASecondThenTrainsEveryFifthOfASecondUntilRefused) {
    Info(Slots({{1, true, 0, 0}, {2, true, 1, 0}}));
    auto* panel = Open<UIMountEquipPanel>(P::PanelName);
    ASSERT_NE(panel, nullptr);
    UIEventListener::Get(Child(panel, "Upgrade/BlessBtn"))->OnPress(true);
    std::vector<float> attempts;
    float held = 0;
    bool locked = false;
    // Forty steps of 0.05 are 2 seconds: enough for attempts near 1.05, 1.25 and 1.45 and for the
    // one near 1.65 that the unanswered third request refuses.
    for (int i = 0; i < 40; ++i) {
        frames.frames.Step(0.05f);
        held += 0.05f;
        // An attempt is seen as the lock going from free to taken. The third one keeps the lock,
        // so it is counted once.
        if (mounts()->get_isLockBless() && !locked) {
            attempts.push_back(held);
            if (attempts.size() < 3) Answer(10 * static_cast<int>(attempts.size()));  // the third stays unanswered
        }
        // Read again after the answer, which has released the lock; the value from before it would
        // hide the next attempt.
        locked = mounts()->get_isLockBless();
    }
    ASSERT_EQ(attempts.size(), 3u);
    // The tolerance is one step of 0.05 plus rounding, since an attempt is noticed at the end of a
    // step.
    EXPECT_NEAR(attempts[0], 1.05f, 0.051f) << "nothing for the first second";
    EXPECT_NEAR(attempts[1] - attempts[0], 0.2f, 0.051f);
    EXPECT_NEAR(attempts[2] - attempts[1], 0.2f, 0.051f);
    EXPECT_FALSE(panel->get_isLongPressBless()) << "the attempt the pending request refused ended the hold";
    // Frees the lock, then lets more than two intervals pass: a hold that was still alive would
    // train again and make the count four.
    Answer(40);
    frames.frames.Step(0.5f);
    EXPECT_FALSE(mounts()->get_isLockBless());
    EXPECT_EQ(Trained(3).size(), 3u);

    // A refusal from the server ends a hold as well; so does the release.
    UIEventListener::Get(Child(panel, "Upgrade/BlessBtn"))->OnPress(true);
    // Still inside the first second, so the hold has begun but has sent nothing when the refusal
    // comes.
    frames.frames.Step(0.1f);
    mounts()->OnUnlockMountEquipTrain();
    EXPECT_FALSE(panel->get_isLongPressBless());
    UIEventListener::Get(Child(panel, "Upgrade/BlessBtn"))->OnPress(true);
    UIEventListener::Get(Child(panel, "Upgrade/BlessBtn"))->OnPress(false);
    // Longer than the first wait, so a hold that survived the release would have taken the lock by
    // now.
    frames.frames.Step(1.5f);
    EXPECT_FALSE(mounts()->get_isLockBless());
}

TEST_F(MountWindowTest, LockedTopAndTrainableSlotsShowTheirOwnAreas) {
    struct Case {
        const char* what;
        bool withMount;
        pb::PBMountEquipItemList slots;
        // The slot's position in the window, counted from 0.
        int index;
        std::string tip, name, reason;
        bool info, upgrade, nextMarks;
    };
    // Without an unlocked mount the tip about the mount wins, even though slot 1 itself is
    // unlocked. Slot 2 opens at 20, its level in the configuration. Level 3 is the highest and the
    // second level of the grade running from 2 to 3, hence the 2 in its name.
    const Case cases[] = {
        {"no mount unlocked", false, Slots({{1, true, 0, 0}}), 0, "no mount", "locked saddle", "", false, false, false},
        {"slot locked", true, Slots({{1, true, 0, 0}, {2, false, 0, 0}}), 1, "opens at 20", "locked bridle", "", false,
         false, false},
        {"top level", true, Slots({{1, true, 3, 0}}), 0, "", "gold saddle +2", "top level", true, false, false},
        {"trainable", true, Slots({{1, true, 0, 5}}), 0, "", "saddle +1", "", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Info(c.slots, c.withMount);
        auto* panel = Open<UIMountEquipPanel>(P::PanelName);
        ASSERT_NE(panel, nullptr);
        panel->OnClickMountEquipItem(c.index);
        // A hidden label may keep an older text, so it is compared as empty.
        EXPECT_EQ(Shown(panel, "Tip") ? Text(panel, "Tip") : "", c.tip);
        EXPECT_EQ(Text(panel, "Name"), c.name);
        EXPECT_EQ(Shown(panel, "Reason") ? Text(panel, "Reason") : "", c.reason);
        EXPECT_EQ(Shown(panel, "Info"), c.info);
        EXPECT_EQ(Shown(panel, "Upgrade"), c.upgrade);
        // The marks for the next level lie inside the info area and are compared just when that
        // area is shown.
        if (c.info) {
            EXPECT_EQ(Shown(panel, "Info/NextTitle"), c.nextMarks);
            EXPECT_EQ(Shown(panel, "Info/NextArrow"), c.nextMarks);
        }
        Close(P::PanelName);
        frames.Step();
    }
    // The trainable slot's lines: current level 0 values beside level 1's.
    Info(Slots({{1, true, 0, 5}}));
    auto* panel = Open<UIMountEquipPanel>(P::PanelName);
    // The first number is the 5 the server sent; the second comes out as 0 with this
    // configuration.
    EXPECT_EQ(Text(panel, "Upgrade/Bless"), "5/0");
    EXPECT_EQ(Text(panel, "Info/Level"), "level 0");
}

TEST_F(MountWindowTest, TheCostShowsItsItemAndMoneyAndTakesTheShopPriceOfThatItemOnly) {
    Info(Slots({{1, true, 1, 0}, {2, true, 2, 0}}));
    auto* panel = Open<UIMountEquipPanel>(P::PanelName);
    ASSERT_NE(panel, nullptr);
    // Slot 1 at level 1 costs one 9001 and 100 of 9002, and the first of the two is the item whose
    // shop price matters.
    EXPECT_EQ(panel->get_costItemId(), 9001);
    pb::PBMsgShopGoods goods;
    // The goods name what is bought in the drop and what is paid in the consume part. The first
    // message sells 9002, so the window must leave it alone.
    goods.mutable_drop()->add_props_list()->set_tpl_id(9002);
    goods.mutable_consume()->add_props_list()->set_tpl_id(3);
    ClientEventManager::GetInstance()->PushEvent(ShopDataManager::GoodsInfoEvent, true, 0.0f, goods);
    EXPECT_EQ(panel->ShopCost(), nullptr) << "another item's price";
    goods.mutable_drop()->mutable_props_list(0)->set_tpl_id(9001);
    goods.mutable_consume()->mutable_props_list(0)->set_item_num(25);
    ClientEventManager::GetInstance()->PushEvent(ShopDataManager::GoodsInfoEvent, true, 0.0f, goods);
    ASSERT_NE(panel->ShopCost(), nullptr);
    EXPECT_EQ(panel->ShopCost()->item_num(), 25);

    // Level 2 costs its item alone: the money line is emptied, the price asked again.
    ObjectCommon::GetChildComponent<UILabel>(panel->gameObject(), "Upgrade/MoneyCost")->set_text("stale");
    panel->OnClickMountEquipItem(1);
    EXPECT_EQ(panel->get_costItemId(), 9001);
    EXPECT_EQ(Text(panel, "Upgrade/MoneyCost"), "");
    // Slot 2 costs the same item 9001, yet the price of 25 is dropped, so it does not carry over
    // from one slot to the next.
    EXPECT_EQ(panel->ShopCost(), nullptr);
    // Level 0 costs nothing.
    Info(Slots({{1, true, 0, 0}}));
    // The window stays open while the new slots arrive, and choosing the slot again draws its
    // empty cost: the item id falls back to 0.
    panel->OnClickMountEquipItem(0);
    EXPECT_EQ(panel->get_costItemId(), 0);
}

TEST_F(MountWindowTest, TheTotalWindowShowsMountTotalsWithCountAndNoteAndEquipmentTotalsWithout) {
    struct Case {
        const char* what;
        bool withMount;
        bool equipUnlocked;
        EMountTotalPropertyType type;
        std::string title, power, count, tip, note;
        std::vector<std::string> rows;
    };
    // The totals come from the fixture: mount 101 gives 10 of type 1 and 5 of type 2, and slot 1
    // at level 1 gives 10 * (1 + 1) = 20 of type 1. The count is out of 3 because mounts 104 and
    // 105 have no collection entry. With no mount unlocked, the equipment shows the mount tip and
    // no rows, whatever its slots say.
    const Case cases[] = {
        {"equipment, none unlocked", true, false, EMountTotalPropertyType::MountEquip, "equipment", "power 40", "",
         "no equipment", "", {}},
        {"mounts", true, false, EMountTotalPropertyType::Mount, "mounts", "power 0", "1 of 3", "", "note",
         {"hp%=10", "energy=5"}},
        {"equipment", true, true, EMountTotalPropertyType::MountEquip, "equipment", "power 40", "", "", "", {"hp%=20"}},
        {"mounts, none unlocked", false, true, EMountTotalPropertyType::Mount, "mounts", "power 0", "0 of 3",
         "no mount", "note", {}},
        {"equipment, no mount", false, true, EMountTotalPropertyType::MountEquip, "equipment", "power 40", "",
         "no mount", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Info(Slots({{1, c.equipUnlocked, 1, 0}}), c.withMount);
        auto* totals = Open<UIMountTotalPropertyPanel>(UIMountTotalPropertyPanel::PanelName,
                                                       {runtime::Box(static_cast<int>(c.type))});
        ASSERT_NE(totals, nullptr);
        // Turns a hidden label into an empty text, so one comparison covers both whether it is
        // shown and what it says.
        auto shown = [&](const char* path) { return Shown(totals, path) ? Text(totals, path) : ""; };
        EXPECT_EQ(shown("Title"), c.title);
        EXPECT_EQ(shown("Power"), c.power);
        EXPECT_EQ(shown("UnlockCount"), c.count);
        EXPECT_EQ(shown("EmptyTip"), c.tip);
        EXPECT_EQ(shown("Note"), c.note);
        std::vector<std::string> rows;
        // Rows that are switched off are passed over, so that the comparison covers just what the
        // player sees.
        for (auto* row : totals->get_proList()->GetInstanceList<MountProInfo>())
            if (row->gameObject()->activeSelf())
                rows.push_back(ObjectCommon::GetChildComponent<UILabel>(row->gameObject(), "Label")->text());
        EXPECT_EQ(rows, c.rows);
        Close(UIMountTotalPropertyPanel::PanelName);
        frames.Step();
    }
}

TEST_F(MountWindowTest, APropertyRowShowsEitherPropertyRecordAndTypeZeroForOtherData) {
    Info(Slots({{1, true, 1, 0}}));
    auto* totals = Open<UIMountTotalPropertyPanel>(UIMountTotalPropertyPanel::PanelName);
    ASSERT_NE(totals, nullptr);
    UIListView* list = totals->get_proList();
    ConfEquipBaseProperty equip;
    equip.set_property_type(1);
    equip.set_property_value(12);
    ConfBasicProperty basic;
    basic.set_property_type(2);
    basic.set_property_value(-3);
    // Empties the rows the window made for itself, leaving the three records added below.
    list->Clear();
    for (runtime::Box data : {runtime::Box(equip), runtime::Box(basic), runtime::Box(std::string("neither"))})
        list->AddDataItem<MountProInfo>(std::move(data));
    // Rows fill in the frame after they are added.
    frames.Step();
    std::vector<std::string> rows;
    for (auto* row : list->GetInstanceList<MountProInfo>())
        if (row->gameObject()->activeSelf())
            rows.push_back(ObjectCommon::GetChildComponent<UILabel>(row->gameObject(), "Label")->text());
    // Type 1 reads as hp% and type 2 as energy, and the negative value keeps its sign. The string
    // is neither kind of record and falls back to type 0 with value 0, which reads as hp.
    EXPECT_EQ(rows, (std::vector<std::string>{"hp%=12", "energy=-3", "hp=0"}));
}

namespace {

// The mount ids of the mount window's rows, in order, with the selected one starred.
std::vector<std::string> Rows(UIMountPanel* panel) {
    std::vector<std::string> rows;
    for (auto* row : panel->get_mountList()->GetInstanceList<UIMountItem>()) {
        if (!row->gameObject()->activeSelf()) continue;
        MountInfo* info = nullptr;
        // Leaves the pointer null when the row holds other data, which then shows as a question
        // mark.
        row->get_data().TryGet(info);
        const bool marked = ObjectCommon::GetChild(row->gameObject(), "M8")->activeSelf();
        rows.push_back((info ? std::to_string(info->mountId) : "?") + (marked ? "*" : ""));
    }
    return rows;
}

}  // namespace

TEST_F(MountWindowTest, OpenedOnTheEquipmentTabTheMountWindowOpensTheEquipmentWindowAndClosesItAgain) {
    Info(Slots({{1, true, 0, 0}}));
    ZtUIManager* manager = SingleBase<ZtUIManager>::GetInstance();
    // The second round shows that closing leaves nothing behind that would keep the equipment
    // window from opening again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto* panel = Open<UIMountPanel>(MountManager::MountPanelName, {runtime::Box(UIMountPanel::FunctionBtnMountEquip)});
        ASSERT_NE(panel, nullptr);
        // The equipment window is opened by the mount window and may become visible some frames
        // after it.
        EXPECT_TRUE(frames.frames.StepUntil([&] { return manager->IsPanelVisible(P::PanelName); }));
        EXPECT_FALSE(Shown(panel, "MountPage"));
        Close(MountManager::MountPanelName);
        EXPECT_TRUE(frames.frames.StepUntil([&] { return !manager->IsPanelVisible(P::PanelName); }))
            << "closing the mount window closes the equipment window";
    }
    // Without an argument: the mount page and its list.
    auto* panel = Open<UIMountPanel>(MountManager::MountPanelName);
    EXPECT_TRUE(Shown(panel, "MountPage"));
    EXPECT_FALSE(manager->IsPanelVisible(P::PanelName));
    // The first row is chosen on its own. Mounts 104 and 105 are missing because they are not in
    // the collection.
    EXPECT_EQ(Rows(panel), (std::vector<std::string>{"101*", "102", "103"}));
    EXPECT_EQ(Text(panel, "MountPage/UnlockCount"), "1 of 3");
}

TEST_F(MountWindowTest, TheGotoButtonActivatesUnlocksOrShowsTheItemAsTheMountsStateAsks) {
    Info(Slots({{1, true, 0, 0}}));
    auto* panel = Open<UIMountPanel>(MountManager::MountPanelName);
    ASSERT_NE(panel, nullptr);
    MountEvents notices;
    // Exactly the two that mount 102 costs; 9002, the price of 103, is left at what the bag holds
    // by itself.
    Singleton<PackDataManager>::GetInstance()->SetItemCount(9001, 2);
    struct Case {
        int mountId;
        bool activate;
        std::string caption, title, property, activated;
        bool gotoShown, costShown;
    };
    // The order matters, as state carries over: the first click asks to activate 101, the second
    // finds it active, the third can pay for 102 and the fourth shows the item that 103 needs. A
    // locked mount's properties are joined first and then put into brackets as one block.
    const Case cases[] = {
        {101, false, "ride this", "unlocked", "hp% 10;energy 5;", "", true, false},
        {101, true, "", "unlocked", "hp% 10;energy 5;", "riding this", false, false},
        {102, false, "unlock", "to unlock", "[energy 7;energy% 1;]", "", true, true},
        {103, false, "unlock", "to unlock", "[energy% 4;]", "", true, false},
    };
    for (const Case& c : cases) {
        // Gives each case its own number: 1010, 1011, 1020 and 1030.
        SCOPED_TRACE(c.mountId * 10 + c.activate);
        // Makes the mount active on the client without a server answer to the request from the
        // case before.
        if (c.activate) mounts()->ActivateMount(c.mountId);
        mounts()->OnSelectMount(mounts()->GetMountInfo(c.mountId));
        frames.Step();
        EXPECT_EQ(Shown(panel, "MountPage/GotoBtn"), c.gotoShown);
        if (c.gotoShown) {
            EXPECT_EQ(Text(panel, "MountPage/GotoBtn/Label"), c.caption);
        }
        EXPECT_EQ(Text(panel, "MountPage/Condition"), c.title);
        EXPECT_EQ(Text(panel, "MountPage/Property"), c.property);
        EXPECT_EQ(Shown(panel, "MountPage/Activated") ? Text(panel, "MountPage/Activated") : "", c.activated);
        EXPECT_EQ(Shown(panel, "MountPage/CostSlot"), c.costShown);
        EXPECT_EQ(panel->get_avatar()->shownMountId, c.mountId);
        // Calls the handler directly, so it runs even in the second case, where the button is
        // hidden; that click gives a notice and no request.
        panel->OnClickGotoBtn();
    }
    const auto activations = Sent<pb::PBMsgC2SMountActivateRequest>(pb::ID_C2S_MOUNT_ACTIVATE_REQUEST, 1);
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_EQ(activations[0].mount_id(), 101);
    const auto unlocks = Sent<pb::PBMsgC2SMountUnlockRequest>(pb::ID_C2S_MOUNT_UNLOCK_REQUEST, 1);
    // Mount 103 is of unlock type 2 and sends nothing; its click leads to the item tip checked
    // below.
    ASSERT_EQ(unlocks.size(), 1u) << "only the affordable unlock of type 1";
    EXPECT_EQ(unlocks[0].mount_id(), 102);
    EXPECT_EQ(notices.texts, (std::vector<std::string>{"already active"}));
    EXPECT_EQ(Singleton<ItemTipsManager>::GetInstance()->shownItems(), (std::vector<int>{9002}));
    // The labels belong to 103, the last mount selected. Its speed of 4.0 is written without
    // decimals.
    EXPECT_EQ(Text(panel, "MountPage/Name"), "Ox");
    EXPECT_EQ(Text(panel, "MountPage/Layer"), "ground");
    EXPECT_EQ(Text(panel, "MountPage/Speed"), "4");
}

TEST_F(MountWindowTest, FilterTabsKeepASelectionOfTheirLayerAndAnUnlockRebuildsTheListWhileASelectionOnlyRedraws) {
    Info(Slots({{1, true, 0, 0}}));
    auto* panel = Open<UIMountPanel>(MountManager::MountPanelName);
    ASSERT_NE(panel, nullptr);
    mounts()->OnSelectMount(mounts()->GetMountInfo(103));
    frames.Step();
    EXPECT_EQ(Rows(panel), (std::vector<std::string>{"101", "102", "103*"})) << "a selection redraws the rows";
    struct Step {
        int tab;
        std::vector<std::string> rows;
    };
    // On the ground tab the chosen 103 stays. The sky tab does not hold it, so 102 is chosen
    // there, and going back to all mounts keeps 102 instead of returning to the earlier choice.
    for (const Step& step : {Step{1, {"101", "103*"}}, Step{2, {"102*"}}, Step{0, {"101", "102*", "103"}}}) {
        SCOPED_TRACE(step.tab);
        panel->OnClickMountTab(step.tab);
        frames.Step();
        EXPECT_EQ(Rows(panel), step.rows);
    }
    // The server unlocks the ox: the list is rebuilt with it among the unlocked.
    pb::PBMsgS2CMountInfoResponse info;
    // Mount 102 is not in the answer and stays locked, so it moves behind the two unlocked ones.
    for (int id : {101, 103}) {
        pb::PBMount* mount = info.add_mount_list();
        mount->set_mount_id(id);
        mount->set_unlock(true);
    }
    Deliver(pb::ID_S2C_MOUNT_INFO_RESPONSE, info);
    frames.Step();
    // The rebuilt list must still mark 102, although its place has changed from second to third.
    EXPECT_EQ(Rows(panel), (std::vector<std::string>{"101", "103", "102*"}));
    EXPECT_EQ(Text(panel, "MountPage/UnlockCount"), "2 of 3");
}

}  // namespace zt::mounttest
