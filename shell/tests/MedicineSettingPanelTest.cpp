/*
 * Tests the medicine setting window from its config rows to the message its closing sends. The
 * fixture writes potion, item and quality tables, builds the window's object tree by hand and
 * registers it with the UI manager; a test then loads slots into the medicine manager, opens the
 * window and reads or taps its parts. The window has a player half and a pet half, each with three
 * slots and a list of potions. The medicine manager holds slots and selection, and its change
 * event brings a half up to date. The second fixture adds a loopback server, to count the client
 * data sent on closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/ConfItemBase.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/items/ConfItemGroupEx.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackPredefine.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/GameObject.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/ids/core.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "resources/update/HotfixManager.h"
#include "shell/ClientDataManager.h"
#include "shell/MedicineSettingDataManager.h"
#include "shell/UIMedicineSettingController.h"
#include "shell/UIMedicineSettingItem.h"
#include "shell/UIMedicineSettingPanel.h"
#include "shell/ZtGame.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {
namespace {

using Entry = pb::PBMedicineSettingData;

// A, B and C are potions of the player side and Pet is the one of the pet side. Unlisted is in the
// group table but has no item record, so it must not become a row.
constexpr int A = 1001, B = 1002, C = 1003, Unlisted = 1004, Pet = 2001;

// The index counts slots from 0, while the objects in the window are named Medicine1 to Medicine3.
Entry Slot(int item, int index) {
    Entry e;
    e.set_itemid(item);
    e.set_index(index);
    return e;
}

// Used both for the item rows and for the expected sprite names, so the two cannot drift apart.
std::string Icon(int item) { return "icon" + std::to_string(item); }

// Potions in the item group table and the item sheet, the quality pictures,
// and the window's objects under their child paths, opened by name.
class MedicineSettingPanelTest : public testing::DataRootTest {
protected:
    // The configuration goes in first and the panel is registered last, once its whole object tree
    // exists.
    void SetUp() override {
        InstallConfig();
        medicine = Singleton<MedicineSettingDataManager>::GetInstance();
        bag = Singleton<PackDataManager>::GetInstance();
        events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
        // Keeps each slot change as a pair of side (true for the player) and slot index, in the
        // order raised. This listener is registered before the window opens, so it is part of the
        // listener count a test takes beforehand.
        events->RegisterEvent(MedicineSettingDataManager::SlotsChangedEvent, EventDelegate([this](const ClientEvent& e) {
                                  raised.push_back({e.GetParameter<bool>(0), e.GetParameter<int>(1)});
                              }));

        root = engine::GameObject::Create(UIMedicineSettingPanel::PanelName);
        Child(root, "Root/BtnClose");
        for (const char* half : {"Root/Player", "Root/Pet"}) {
            for (int slot = 1; slot <= 3; ++slot) {
                const std::string path = std::string(half) + "/Slots/Medicine" + std::to_string(slot);
                Child(root, path + "/Button")->AddComponent<UIButton>();
                Child(root, path + "/Select");
                Child(root, path + "/Icon")->AddComponent<UISprite>();
            }
            auto* list = Child(root, std::string(half) + "/List")->AddComponent<UIListView>();
            engine::GameObject* row = Child(root, std::string(half) + "/List/Row");
            for (const char* path : {"BtnEquip", "BtnUnEquip", "OutOfStock"}) Child(row, path);
            for (const char* path : {"Name", "Desc", "Count"}) Child(row, path)->AddComponent<UILabel>();
            for (const char* path : {"Icon", "Frame", "Bg"}) Child(row, path)->AddComponent<UISprite>();
            Child(row, "BtnGetMore")->AddComponent<UIButton>();
            // The row is only the template that the list copies, so it is hidden itself.
            row->SetActive(false);
            list->itemTemplate = row;
        }
        // Hidden before the panel component is added, so the window first appears through
        // ShowPanel, as it does after a close.
        root->SetActive(false);
        root->AddComponent<UIMedicineSettingPanel>();
        ui = SingleBase<ZtUIManager>::GetInstance();
        RegisterPanel();
    }

    void InstallConfig() {
        testing::RowMessage group;
        // Type 302 puts a potion on the player side and 301 on the pet side. Pet and Unlisted
        // stand between the player's potions, so a list that took neighbouring entries without
        // checking them would show the wrong rows.
        for (auto [id, type] : std::vector<std::pair<int, int>>{{A, 302}, {Pet, 301}, {B, 302}, {Unlisted, 302}, {C, 302}})
            group.Message(11, testing::RowMessage().Int32(1, id).Int32(3, type));
        testing::RowMessage classes;
        // One picture set for each quality: 0 gives frame0 and bg0, 1 gives frame1 and bg1.
        for (int quality = 0; quality < 2; ++quality) {
            const std::string q = std::to_string(quality);
            classes.Message(12, testing::RowMessage().String(2, "frame" + q).String(3, "bg" + q));
        }
        testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        objects.Add(ConfItemGroupEx::ItemGroupName, "ConfItemGroup", group.bytes());
        objects.Add(PackPredefine::ItemClassName, "ConfItemClass", classes.bytes());
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));

        testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        sheets.IdSheet("ConfItemBase");
        // Unlisted is left out on purpose; it is the group entry without an item record.
        for (int id : {A, B, C, Pet}) {
            testing::RowMessage row;
            // A gets quality 1 and the others 0, so A must show frame1 and bg1, and a row that
            // ignored the quality would be caught.
            row.Int32(1, id)
                .Message(11, testing::RowMessage().Int32(12, id == A ? 1 : 0))
                .Message(12, testing::RowMessage()
                                 .String(1, "name" + std::to_string(id))
                                 .String(2, "desc" + std::to_string(id))
                                 .String(3, Icon(id)));
            sheets.Row(id, "ConfItemBase", row.bytes());
        }
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        // Both managers open the files written above, so they come after both WriteTo calls.
        XmlConfigManager::GetInstance()->Init();
        XmlSheetConfigManager::GetInstance()->Init();
    }

    static engine::GameObject* Child(engine::GameObject* from, const std::string& path) {
        return testing::EnsureChild(from, path);
    }

    // Fills the slots of both sides; a side without entries starts empty. The repeated fields are
    // locals, so the pointers given to Init are good only during that call.
    void Load(std::vector<Entry> player, std::vector<Entry> pet = {}) {
        google::protobuf::RepeatedPtrField<Entry> p(player.begin(), player.end()), q(pet.begin(), pet.end());
        medicine->Init(&p, &q);
    }
    // The UI manager learns of the panel name and of the ready-made object to use for it, and is
    // initialised after both.
    void RegisterPanel() {
        ui = SingleBase<ZtUIManager>::GetInstance();
        panels.Panel(UIMedicineSettingPanel::PanelName, 1);
        panels.Object(UIMedicineSettingPanel::PanelName, root);
        panels.InitManager();
    }
    void Open() {
        ui->ShowPanel(UIMedicineSettingPanel::PanelName, true);
        panels.Pump();  // the load arrives
        panels.Pump();  // the panel starts
    }
    testing::UiPanelFixture panels;
    UIMedicineSettingPanel* Panel() const { return root->GetComponent<UIMedicineSettingPanel>(); }
    UIMedicineSettingController* Half(bool isUser) const { return isUser ? Panel()->player() : Panel()->pet(); }

    // The rows in list order. The cast relies on the list creating its items as
    // UIMedicineSettingItem.
    std::vector<UIMedicineSettingItem*> Rows(bool isUser) const {
        std::vector<UIMedicineSettingItem*> rows;
        for (UIListItem* item : Half(isUser)->listView()->items()) rows.push_back(static_cast<UIMedicineSettingItem*>(item));
        return rows;
    }
    // Finds a row by item id and skips rows that carry no data. Gives null when the item is not
    // listed, and the tests use the result unchecked, so ask only for potions of that side.
    UIMedicineSettingItem* Row(int item, bool isUser = true) const {
        for (UIMedicineSettingItem* row : Rows(isUser))
            if (row->data() && row->data()->item->id() == item) return row;
        return nullptr;
    }
    // The path must exist below the row, as the result of Find is used directly.
    static engine::GameObject* Part(UIListItem* row, const char* path) { return row->transform()->Find(path)->gameObject(); }
    // Reads the object's own switch, so the answer does not depend on whether its parents are
    // shown.
    static bool Shown(UIListItem* row, const char* path) { return Part(row, path)->activeSelf(); }
    // "E" when only the equip button shows, "U" when only the unequip button does.
    static std::string Buttons(UIListItem* row) {
        const bool equip = Shown(row, UIMedicineSettingItem::EquipPath);
        const bool unEquip = Shown(row, UIMedicineSettingItem::UnEquipPath);
        // Both or neither showing gives "?", so a comparison with "E" or "U" also proves that the
        // other button is hidden.
        return equip == unEquip ? "?" : (equip ? "E" : "U");
    }
    engine::GameObject* SlotPart(bool isUser, int slot, const char* part) const {
        // Slot 0 becomes Medicine1, slot 2 becomes Medicine3.
        const std::string path = std::string(isUser ? "Root/Player" : "Root/Pet") + "/Slots/Medicine" +
                                 std::to_string(slot + 1) + "/" + part;
        return root->transform()->Find(path)->gameObject();
    }
    std::string SlotIcon(bool isUser, int slot) const {
        engine::GameObject* icon = SlotPart(isUser, slot, "Icon");
        // An empty slot hides its icon object, and that counts here, not the sprite name it may
        // still have.
        return icon->activeSelf() ? icon->GetComponent<UISprite>()->spriteName() : "-";
    }
    std::vector<bool> Marks(bool isUser) const {
        std::vector<bool> marks;
        for (int slot = 0; slot < 3; ++slot) marks.push_back(SlotPart(isUser, slot, "Select")->activeSelf());
        return marks;
    }
    void ClickSlot(bool isUser, int slot) { SlotPart(isUser, slot, "Button")->GetComponent<UIButton>()->OnClick(); }
    // The fixture adds no event listener to these parts, so the tap works only once the window's
    // own code has attached one to the row.
    static void Tap(UIListItem* row, const char* path) { Part(row, path)->GetComponent<ZtUIEventListener>()->Click(); }

    MedicineSettingDataManager* medicine = nullptr;
    PackDataManager* bag = nullptr;
    ClientEventManager* events = nullptr;
    ZtUIManager* ui = nullptr;
    engine::GameObject* root = nullptr;
    std::vector<std::pair<bool, int>> raised;
};

TEST_F(MedicineSettingPanelTest, ShowsEveryPotionOfTheSideByBagCount) {
    // Nothing selects a slot, so both halves start on slot 0: A sits in the player's selected
    // slot, Pet in the pet side's second one.
    Load({Slot(A, 0)}, {Slot(Pet, 1)});
    bag->SetItemCount(A, 2);
    bag->SetItemCount(B, 5);
    Open();

    std::vector<int> order;
    for (auto* row : Rows(true)) order.push_back(row->data()->item->id());
    // Sorted by bag count, 5, 2, 0; the group table has them as A, B, C, so the order is not just
    // the table's.
    EXPECT_EQ(order, (std::vector<int>{B, A, C}));  // the entry without an item record is left out
    ASSERT_EQ(Rows(false).size(), 1u);
    EXPECT_FALSE(Rows(false)[0]->data()->isUser);

    UIMedicineSettingItem* a = Row(A);
    EXPECT_EQ(Part(a, "Name")->GetComponent<UILabel>()->text(), "name1001");
    EXPECT_EQ(Part(a, "Desc")->GetComponent<UILabel>()->text(), "desc1001");
    EXPECT_EQ(Part(a, "Count")->GetComponent<UILabel>()->text(), "2");
    EXPECT_EQ(Part(a, "Icon")->GetComponent<UISprite>()->spriteName(), Icon(A));
    EXPECT_EQ(Part(a, "Frame")->GetComponent<UISprite>()->spriteName(), "frame1");
    EXPECT_EQ(Part(a, "Bg")->GetComponent<UISprite>()->spriteName(), "bg1");
    // A is in the selected slot and offers unequip; B is in no slot and offers equip.
    EXPECT_EQ(Buttons(a), "U");
    EXPECT_EQ(Buttons(Row(B)), "E");

    // Out of stock: the mark and the way to get more show; only there.
    EXPECT_FALSE(Shown(a, "OutOfStock"));
    EXPECT_FALSE(Shown(a, "BtnGetMore"));
    UIMedicineSettingItem* c = Row(C);
    EXPECT_EQ(Part(c, "Count")->GetComponent<UILabel>()->text(), "0");
    EXPECT_TRUE(Shown(c, "OutOfStock"));
    ASSERT_TRUE(Shown(c, "BtnGetMore"));
    // This tap must open the tips for C, the item of its own row, and ask for them once.
    Part(c, "BtnGetMore")->GetComponent<UIButton>()->OnClick();
    EXPECT_EQ(Singleton<ItemTipsManager>::GetInstance()->requests(),
              (std::vector<ItemTipsManager::TipsRequest>{{C, false, true, false, false}}));

    EXPECT_EQ(SlotIcon(true, 0), Icon(A));
    EXPECT_EQ(SlotIcon(true, 1), "-");
    EXPECT_EQ(SlotIcon(false, 1), Icon(Pet));
    EXPECT_EQ(Marks(true), (std::vector<bool>{true, false, false}));
}

TEST_F(MedicineSettingPanelTest, EquipAndUnequipMoveTheButtonsBetweenRows) {
    Load({Slot(A, 0), Slot(C, 1)});
    Open();
    medicine->SetUseMedicineDirty(true, false);

    // Equipping goes to the selected slot, here 0, and so pushes A out. C keeps slot 1.
    Tap(Row(B), UIMedicineSettingItem::EquipPath);
    EXPECT_EQ(Buttons(Row(B)), "U");
    EXPECT_EQ(Buttons(Row(A)), "E");  // the potion it replaced can be equipped again
    EXPECT_EQ(Buttons(Row(C)), "E");  // in another slot, not the selected one
    EXPECT_EQ(SlotIcon(true, 0), Icon(B));
    EXPECT_EQ(medicine->GetMedicineSettingDataByIndex(0, true)->itemid(), B);
    EXPECT_TRUE(medicine->GetUseMedicineDirty(true));
    EXPECT_TRUE(medicine->dirty());
    // One equip raises one event, for the player side and slot 0, even though a potion was
    // replaced.
    EXPECT_EQ(raised, (std::vector<std::pair<bool, int>>{{true, 0}}));

    // Takes B out of slot 0 only; A does not come back and slot 1 is not touched.
    Tap(Row(B), UIMedicineSettingItem::UnEquipPath);
    EXPECT_EQ(Buttons(Row(B)), "E");
    EXPECT_EQ(SlotIcon(true, 0), "-");
    EXPECT_EQ(SlotIcon(true, 1), Icon(C));
    EXPECT_EQ(medicine->GetMedicineSettingDataByIndex(0, true), nullptr);
}

TEST_F(MedicineSettingPanelTest, PetSideChangeLeavesThePlayerHalfAlone) {
    Load({Slot(A, 0)});
    Open();
    // A change of the slots without the panel: only an event for its side shows it.
    medicine->SetMedicineSettingData(Slot(B, 0), true);
    // The last argument is the side the event speaks for. It says pet, so the player half keeps
    // showing A although the manager already holds B in that slot.
    events->PushEvent(MedicineSettingDataManager::SlotsChangedEvent, true, 0.0f, false);
    EXPECT_EQ(Buttons(Row(A)), "U");
    EXPECT_EQ(Buttons(Row(B)), "E");
    EXPECT_EQ(SlotIcon(true, 0), Icon(A));

    // The same event for the player side makes the half read the slots again, and now the rows and
    // the icon follow.
    events->PushEvent(MedicineSettingDataManager::SlotsChangedEvent, true, 0.0f, true);
    EXPECT_EQ(Buttons(Row(A)), "E");
    EXPECT_EQ(Buttons(Row(B)), "U");
    EXPECT_EQ(SlotIcon(true, 0), Icon(B));
}

TEST_F(MedicineSettingPanelTest, SelectingASlot) {
    Load({Slot(A, 0)});
    Open();
    // The slot already shown as selected: no mark is touched, the event still goes out.
    SlotPart(true, 0, "Select")->SetActive(false);
    ClickSlot(true, 0);
    EXPECT_EQ(Marks(true), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(raised, (std::vector<std::pair<bool, int>>{{true, 0}}));

    // A real change of slot moves the mark: 2 gets it and the others have none.
    ClickSlot(true, 2);
    EXPECT_EQ(Marks(true), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(medicine->GetMedicineIndex(true), 2);
    // Each side has its own selection, so choosing on the player half leaves the pet half on slot
    // 0.
    EXPECT_EQ(medicine->GetMedicineIndex(false), 0);
    EXPECT_EQ(raised.back(), (std::pair<bool, int>{true, 2}));
    EXPECT_EQ(Buttons(Row(A)), "E");  // slot 2 holds nothing

    // The choice lives in the manager, so it outlasts the window.
    ui->ShowPanel(UIMedicineSettingPanel::PanelName, false);
    Open();
    EXPECT_EQ(Marks(true), (std::vector<bool>{false, false, true}));
    // The half has taken the slot from the manager again, so its own idea of the shown slot agrees
    // with the mark.
    EXPECT_EQ(Half(true)->shownSlot(), 2);
}

// The event queue holds plain pointers to the halves and rows: they leave it
// when destroyed even once the game has stopped running (quitting).
TEST_F(MedicineSettingPanelTest, DestroyedPanelLeavesTheEventQueueWhileQuitting) {
    Load({Slot(A, 0)}, {Slot(Pet, 0)});
    // Taken before the window opens, so it covers the fixture's own listener and not those of the
    // window.
    const size_t before = events->ListenerCount(MedicineSettingDataManager::SlotsChangedEvent);
    Open();
    // The two halves account for 2, so a higher count means rows are listening as well, and their
    // removal is tested too.
    ASSERT_GT(events->ListenerCount(MedicineSettingDataManager::SlotsChangedEvent), before + 2);
    auto* game = engine::GameObject::Create("game");
    // Quitting is played by calling the handler directly; after it the game no longer counts as
    // running, which is the condition this test is about.
    game->AddComponent<ZtGame>()->OnApplicationQuit();
    ASSERT_FALSE(ZtGame::running());
    engine::Object::DestroyImmediate(game);
    // Destroys the whole window at once, halves and rows included, so their listeners have to be
    // gone by the next line.
    engine::Object::DestroyImmediate(root);
    EXPECT_EQ(events->ListenerCount(MedicineSettingDataManager::SlotsChangedEvent), before);
    events->PushEvent(MedicineSettingDataManager::SlotsChangedEvent, true, 0.0f, true, 1);
    testing::FrameStepper().Step();  // would reach freed halves and rows (the sanitizers report it)
    // The fixture's listener still gets the event, so the event did go out and the window's
    // silence is not due to a dead queue.
    EXPECT_EQ(raised.back(), (std::pair<bool, int>{true, 1}));
}

// --- closing sends the client data -------------------------------------------

class MedicineSettingCloseTest : public MedicineSettingPanelTest {
protected:
    // The base set-up must come first: it provides the configuration and the window. The callback
    // writes to a local variable, and the pump waits for it before the function ends.
    void SetUp() override {
        MedicineSettingPanelTest::SetUp();
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        bool connected = false;
        net->Connect(server.host(), server.port(), ConnectCallback([&](bool ok) { connected = ok; }));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return connected; }));
    }
    // The net manager is a singleton and would carry its connection into the next test. It goes
    // here, while the server and the frame stepper, members of the fixture, still exist.
    void TearDown() override {
        testing::DestroyNetManager();
    }
    // The client data sent: at least `count`, and every one sent before the call.
    std::vector<testing::FakeGameServer::ReceivedFrame> Sent(size_t count) {
        // With a count of 0 this is true at once, and the marker sent behind the data is then what
        // proves that nothing was on its way.
        testing::PumpUntil(frames, [&] { return server.ReceivedWithId(pb::ID_CORE_CLIENTDATA_NOTIFY).size() >= count; });
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the client data never arrived";
        return server.ReceivedWithId(pb::ID_CORE_CLIENTDATA_NOTIFY);
    }
    void CloseByButton() {
        // Goes through the listener on the close button, so the panel must have been opened at
        // least once to have attached it.
        root->transform()->Find(UIMedicineSettingPanel::ClosePath)->gameObject()->GetComponent<ZtUIEventListener>()->Click();
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
};

TEST_F(MedicineSettingCloseTest, ClosingSendsTheWholeClientDataOnceAfterAChange) {
    pb::PBClientData record;
    record.mutable_runecasedata();  // cases kept by the server: no defaults to send
    *record.add_medicinesettingdata() = Slot(A, 0);
    record.add_guideinfo()->set_guide_index(6);
    // Fills the client data from a server record, medicine slots included, so the potions and the
    // guide entry start as one record.
    ClientDataManager::GetInstance()->InitializeServerData(&record);

    Open();
    // Nothing was changed since the load, so this close must hide the window without sending.
    CloseByButton();
    EXPECT_FALSE(ui->IsPanelShown(UIMedicineSettingPanel::PanelName));
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(Sent(0).empty());

    Open();
    Tap(Row(B), UIMedicineSettingItem::EquipPath);
    CloseByButton();
    // A second open and close after the changed one: the first close has sent the change, so this
    // one must add nothing to the single message expected below.
    Open();
    CloseByButton();
    auto sent = Sent(1);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgC2SClientDataNotify notify;
    ASSERT_TRUE(notify.ParseFromString(sent[0].body));
    // B took over slot 0 from A, so the record still has one potion entry and not two.
    ASSERT_EQ(notify.client_data().medicinesettingdata_size(), 1);
    EXPECT_EQ(notify.client_data().medicinesettingdata(0).itemid(), B);
    EXPECT_EQ(notify.client_data().guideinfo(0).guide_index(), 6);  // the whole record, not only the potions
}

// The way back sends a change, once: the panel's close on the login screen
// finds nothing changed.
TEST_F(MedicineSettingCloseTest, TheWayBackSendsAChangeOnce) {
    pb::PBClientData record;
    record.mutable_runecasedata();
    *record.add_medicinesettingdata() = Slot(A, 0);
    ClientDataManager::GetInstance()->InitializeServerData(&record);

    Open();
    Tap(Row(B), UIMedicineSettingItem::EquipPath);
    // The end of the session is reported while the window is still open with an unsent change, so
    // the sending happens here and not at the close.
    Panel()->OnSessionEnd();
    // Waits until the message is in before closing, so it can only come from the session end.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !server.ReceivedWithId(pb::ID_CORE_CLIENTDATA_NOTIFY).empty(); }));
    CloseByButton();
    // Once a ping behind the close is in, so is anything the close sent.
    ASSERT_TRUE(testing::SettleSends(server));
    const auto sent = server.ReceivedAs<pb::PBMsgC2SClientDataNotify>(pb::ID_CORE_CLIENTDATA_NOTIFY);
    // Still one message after the close: the session end has marked the change as sent.
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].client_data().medicinesettingdata_size(), 1);
    EXPECT_EQ(sent[0].client_data().medicinesettingdata(0).itemid(), B);
}

}  // namespace
}  // namespace zt
