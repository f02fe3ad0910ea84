/*
 * Checks the client data that is kept on the server, the refusal switches, and the medicine slots.
 * The first two groups run a connected client against a loopback server and judge it by the frames
 * the server received or by the settings after its answer. For client data, InitializeServerData
 * has to come first: until then the setters send nothing. The medicine tests need no connection;
 * they fill the slots and the bag directly and announce changes with an event.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ClientEventManager.h"
#include "features/items/PackDataManager.h"
#include "features/shop/PersonalShopManager.h"
#include "features/tasks/GuideDataManager.h"
#include "features/tasks/HudTriggerManager.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "protocol/ids/core.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "shell/ClientDataManager.h"
#include "shell/MedicineSettingDataManager.h"
#include "shell/SysSettingMsgHandler.h"
#include "shell/ZtSystemSetting.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "world/ai/AutoBattleDataManager.h"

namespace zt {
namespace {

using Entry = pb::PBMedicineSettingData;

// Takes the item first and the slot index second, while Slots below gives pairs with the index
// first.
Entry Slot(int item, int index) {
    Entry e;
    e.set_itemid(item);
    e.set_index(index);
    return e;
}

// Reduces the entries to (index, item) pairs in list order, so a comparison also checks the
// sorting.
std::vector<std::pair<int, int>> Slots(const std::vector<Entry>& list) {
    std::vector<std::pair<int, int>> out;
    for (const Entry& e : list) out.emplace_back(e.index(), e.itemid());
    return out;
}

// A connected client against the loopback game server.
class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, so net is not used
        // without a connection.
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override {
        // Runs while server and frames are still alive, since members are destroyed only after
        // TearDown.
        testing::DestroyNetManager();
    }
    // Frames pass until the server got `count` frames of `id` (bounded); a
    // marker behind them then brings in any sent too many (or any, for 0).
    std::vector<testing::FakeGameServer::ReceivedFrame> Sent(int id, size_t count) {
        // Running out of frames is not reported here; the caller's check of the size shows a
        // shortfall. With a count of 0 the wait ends at once, and it is the marker that makes an
        // empty result mean something.
        testing::PumpUntil(frames, [&] { return server.ReceivedWithId(id).size() >= count; });
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        return server.ReceivedWithId(id);
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
};

class ClientDataTest : public LoopbackTest {};

TEST_F(ClientDataTest, EntryWithoutPotionsAddsTheDefaultAndSendsOnce) {
    pb::PBClientData record;
    record.mutable_runecasedata();  // cases kept by the server: no defaults to send
    record.add_guideinfo()->set_guide_index(4);
    record.add_hudtriggerinfo()->set_id(9);
    record.mutable_autobattledata()->set_isusemedicine(true);
    record.mutable_search_record()->add_search_list(77);
    // The record has no potions and no auction channel. Both are filled in, and the missing
    // potions are what causes the one send.
    ClientDataManager::GetInstance()->InitializeServerData(&record);

    auto sent = Sent(pb::ID_CORE_CLIENTDATA_NOTIFY, 1);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgC2SClientDataNotify notify;
    ASSERT_TRUE(notify.ParseFromString(sent[0].body));
    ASSERT_EQ(notify.client_data().medicinesettingdata_size(), 1);
    EXPECT_EQ(notify.client_data().medicinesettingdata(0).itemid(), ClientDataManager::DefaultMedicineItem);
    EXPECT_EQ(notify.client_data().medicinesettingdata(0).index(), 0);
    // The whole record is sent, not just the new potion: the guide that came from the server is in
    // it too.
    EXPECT_EQ(notify.client_data().guideinfo(0).guide_index(), 4);

    // Every owner got its part.
    EXPECT_EQ(Singleton<GuideDataManager>::GetInstance()->finishedGuides().size(), 1u);
    EXPECT_EQ(SingleBase<HudTriggerManager>::GetInstance()->triggers().size(), 1u);
    EXPECT_TRUE(Singleton<AutoBattleDataManager>::GetInstance()->data()->isusemedicine());
    EXPECT_EQ(Slots(Singleton<MedicineSettingDataManager>::GetInstance()->GetMedicineSettingDataList(true)),
              (std::vector<std::pair<int, int>>{{0, ClientDataManager::DefaultMedicineItem}}));
    EXPECT_EQ(Singleton<PersonalShopManager>::GetInstance()->GetSearchRecords(), std::vector<int>{77});
    // A missing channel is filled in and starts with no channel chosen.
    EXPECT_TRUE(ClientDataManager::GetInstance()->clientData().has_auction_channel());
    EXPECT_EQ(Singleton<PersonalShopManager>::GetInstance()->ChannelID(), 0);
}

TEST_F(ClientDataTest, EntryWithPotionsSendsNothingAndSortsTheSlots) {
    pb::PBClientData record;
    record.mutable_runecasedata();  // cases kept by the server: no defaults to send
    *record.add_medicinesettingdata() = Slot(500, 2);
    *record.add_medicinesettingdata() = Slot(400, 0);
    record.mutable_auction_channel()->set_channel_id(3);
    ClientDataManager::GetInstance()->InitializeServerData(&record);
    // With potions and rune cases present there is nothing to add, so nothing is sent back.
    EXPECT_TRUE(Sent(pb::ID_CORE_CLIENTDATA_NOTIFY, 0).empty());
    // The slots came as 2 and 0. The manager's own copy is sorted by index, so item 400 of slot 0
    // is now first.
    EXPECT_EQ(ClientDataManager::GetInstance()->clientData().medicinesettingdata(0).itemid(), 400);
    EXPECT_EQ(Singleton<PersonalShopManager>::GetInstance()->ChannelID(), 3);
}

// Before the server's copy arrived there is nothing to send: an empty
// record would replace what the server keeps for the role.
TEST_F(ClientDataTest, NothingIsSentBeforeEnteringTheGame) {
    auto* data = ClientDataManager::GetInstance();
    // Three ways to cause a send, tried with no InitializeServerData before them.
    data->SendClientData();
    data->SetAuctionADChannel(5);
    std::vector<std::int32_t> search{1, 2};
    data->SetSearchRecord(&search);
    EXPECT_TRUE(Sent(pb::ID_CORE_CLIENTDATA_NOTIFY, 0).empty());
}

TEST_F(ClientDataTest, SettersThatSendAndThoseThatDoNot) {
    pb::PBClientData record;
    record.mutable_runecasedata();  // cases kept by the server: no defaults to send
    *record.add_medicinesettingdata() = Slot(400, 0);
    auto* data = ClientDataManager::GetInstance();
    data->InitializeServerData(&record);

    // Neither the rune cases nor the pet's potions are sent when set, and a null search list is
    // ignored.
    data->SetRuneCaseData(pb::PBRuneViewData());
    data->SetMedicineSettingDataPet({Slot(9, 1)});
    data->SetSearchRecord(nullptr);
    EXPECT_TRUE(Sent(pb::ID_CORE_CLIENTDATA_NOTIFY, 0).empty());

    std::vector<std::int32_t> empty;
    // An empty list is not the same as null: it is stored and sent, so that the server's copy
    // becomes empty as well.
    data->SetSearchRecord(&empty);
    // Setting the guides sends too, even with none given, which makes the second of the two
    // frames.
    data->SetGuideData({});
    auto sent = Sent(pb::ID_CORE_CLIENTDATA_NOTIFY, 2);
    ASSERT_EQ(sent.size(), 2u);
    pb::PBMsgC2SClientDataNotify notify;
    ASSERT_TRUE(notify.ParseFromString(sent[0].body));
    // The field must be present though its list is empty; that is how a cleared search differs
    // from one never set.
    EXPECT_TRUE(notify.client_data().has_search_record());
    EXPECT_EQ(notify.client_data().search_record().search_list_size(), 0);
    // The pet potion set earlier without a send travels with the next one, since each message
    // carries the whole record.
    EXPECT_EQ(notify.client_data().medicinesettingdatapet(0).itemid(), 9);
}

TEST_F(ClientDataTest, MedicineSettingsSendOnlyAfterAChange) {
    pb::PBClientData record;
    record.mutable_runecasedata();  // cases kept by the server: no defaults to send
    *record.add_medicinesettingdata() = Slot(400, 0);
    ClientDataManager::GetInstance()->InitializeServerData(&record);
    auto* medicine = Singleton<MedicineSettingDataManager>::GetInstance();
    // Nothing has been marked as changed since the record came in, so this call sends nothing.
    medicine->SendMedicineSettingData();
    EXPECT_TRUE(Sent(pb::ID_CORE_CLIENTDATA_NOTIFY, 0).empty());

    // Marks the settings as changed by hand. The first send below uses the mark up, and the second
    // then finds nothing to do.
    medicine->SetDirty();
    medicine->SetMedicineSettingData(Slot(401, 1), true);
    medicine->SendMedicineSettingData();
    medicine->SendMedicineSettingData();
    auto sent = Sent(pb::ID_CORE_CLIENTDATA_NOTIFY, 1);
    ASSERT_EQ(sent.size(), 1u) << "the second send finds nothing changed";
    pb::PBMsgC2SClientDataNotify notify;
    ASSERT_TRUE(notify.ParseFromString(sent[0].body));
    // Item 400 in slot 0 and the new item 401 in slot 1.
    EXPECT_EQ(notify.client_data().medicinesettingdata_size(), 2);
}

// --- the server's refusal switches -----------------------------------------

class ShieldTest : public LoopbackTest {
protected:
    // The override replaces the base SetUp, so it has to call it. The handler is registered once
    // the connection stands.
    void SetUp() override {
        LoopbackTest::SetUp();
        handler.RegisterMessageHandler();
    }
    SysSettingMsgHandler handler;
};

TEST_F(ShieldTest, RequestGoesOutAndOnlyTheAnswerChangesTheSwitch) {
    // The server accepts with code 0 and echoes the type and value it was asked for, so a change
    // of the switch can be traced to the answer.
    server.AnswerRequest(pb::ID_C2S_SHIELD_REQUEST, [](const testing::FakeGameServer::ReceivedFrame& frame) {
        pb::PBMsgC2SShieldRequest request;
        request.ParseFromString(frame.body);
        pb::PBMsgS2CShieldResponse response;
        response.set_ret_code(0);
        response.set_shield_type(request.shield_type());
        response.set_shield(request.shield());
        return std::vector<testing::FakeGameServer::OutFrame>{{pb::ID_S2C_SHIELD_RESPONSE, response.SerializeAsString()}};
    });
    SysSettingMsgHandler::SendShildRequest(pb::EShield_Team, true);
    // No frame has passed since the request, so no answer can have been handled. A true here would
    // mean that the client switched by itself.
    EXPECT_FALSE(ZtSystemSetting::get_op_setting()->get_disable_team());
    ASSERT_TRUE(testing::PumpUntil(frames, [] { return ZtSystemSetting::get_op_setting()->get_disable_team(); }));
    auto sent = server.ReceivedWithId(pb::ID_C2S_SHIELD_REQUEST);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgC2SShieldRequest request;
    ASSERT_TRUE(request.ParseFromString(sent[0].body));
    EXPECT_EQ(request.shield_type(), pb::EShield_Team);
    EXPECT_TRUE(request.shield());
}

TEST_F(ShieldTest, RefusedAnswerKeepsTheSwitchAndShowsTheCode) {
    std::vector<int> codes;
    // Notes each return code in order and answers true only for 0, so the refused response gets
    // false.
    NetManager::returnCodeHandler = HandleReturnCodeDelegate([&](int code, const runtime::BoxArray&) {
        codes.push_back(code);
        return code == 0;
    });
    pb::PBMsgS2CShieldResponse refused;
    refused.set_ret_code(-123);
    refused.set_shield_type(pb::EShield_PlayerPk);
    refused.set_shield(true);
    pb::PBMsgS2CShieldResponse accepted;
    accepted.set_ret_code(0);
    accepted.set_shield_type(pb::EShield_Jiaohu);
    accepted.set_shield(true);
    // The refusal goes first. Once the code of the accepted answer has been seen as well, the
    // refused one has been dealt with, and its switch can be checked without waiting longer.
    ASSERT_TRUE(server.Send(pb::ID_S2C_SHIELD_RESPONSE, refused.SerializeAsString()));
    ASSERT_TRUE(server.Send(pb::ID_S2C_SHIELD_RESPONSE, accepted.SerializeAsString()));
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return codes.size() == 2; }));
    EXPECT_EQ(codes, (std::vector<int>{-123, 0}));
    EXPECT_FALSE(ZtSystemSetting::get_op_setting()->get_disable_pk());
    EXPECT_TRUE(ZtSystemSetting::get_op_setting()->get_disable_hug());
}

TEST_F(ShieldTest, FullListSetsEveryKnownSwitch) {
    pb::PBMsgS2CShieldDataNotify notify;
    auto* list = notify.mutable_shield_data();
    auto* pk = list->add_shield_list();
    pk->set_shield_type(pb::EShield_PlayerPk);
    pk->set_shield(true);
    auto* hug = list->add_shield_list();
    hug->set_shield_type(pb::EShield_Jiaohu);
    hug->set_shield(true);
    // The list names two switches. The wait is for the one that stands last in it, so the first
    // has been handled by then too.
    ASSERT_TRUE(server.Send(pb::ID_S2C_SHIELD_DATA_NOTIFY, notify.SerializeAsString()));
    ASSERT_TRUE(testing::PumpUntil(frames, [] { return ZtSystemSetting::get_op_setting()->get_disable_hug(); }));
    EXPECT_TRUE(ZtSystemSetting::get_op_setting()->get_disable_pk());
    // The team switch is not in the list and stays off.
    EXPECT_FALSE(ZtSystemSetting::get_op_setting()->get_disable_team());
}

// --- the medicine slots ------------------------------------------------------

class MedicineTest : public ::testing::Test {
protected:
    void SetUp() override {
        medicine = Singleton<MedicineSettingDataManager>::GetInstance();
        bag = Singleton<PackDataManager>::GetInstance();
        events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
        // Counts how often the manager reports that a potion ran out; the tests read the counter
        // directly.
        events->RegisterEvent(MedicineSettingDataManager::PotionRanOutEvent,
                              EventDelegate([this](const ClientEvent&) { ++ranOut; }));
    }
    // Fills the player's slots and passes null for the pet, which leaves the pet with none.
    void Load(std::vector<Entry> player) {
        google::protobuf::RepeatedPtrField<Entry> list(player.begin(), player.end());
        medicine->Init(&list, nullptr);
    }
    // Pushed with true, the event is handled inside the call, so tests check the outcome without
    // stepping a frame. Changing a count in the bag is not enough by itself: this has to follow
    // it.
    void BagChanged() { events->PushEvent(MedicineSettingDataManager::BagChangedEvent, true, 0.0f); }

    MedicineSettingDataManager* medicine = nullptr;
    PackDataManager* bag = nullptr;
    ClientEventManager* events = nullptr;
    int ranOut = 0;
};

constexpr int A = 100, B = 200, C = 300;

TEST_F(MedicineTest, FirstSlotInTheBagIsUsedAndCachedUntilItRunsOut) {
    Load({Slot(A, 0), Slot(B, 1)});
    bag->SetItemCount(B, 3);
    // Slot 0 holds A, but the bag has none of it, so the choice falls to B in slot 1 with its 3
    // pieces.
    EXPECT_EQ(medicine->GetCanUseMedicine(true), B);
    EXPECT_EQ(medicine->GetUseMedicineItemCnt(true), 3);
    bag->SetItemCount(A, 5);  // cached: no new choice without a change of B
    EXPECT_EQ(medicine->GetCanUseMedicine(true), B);

    // A is taken out as well, so that no slot has anything left once B is gone. The choice then
    // falls back to the first slot, A, with a count of 0.
    bag->SetItemCount(A, 0);
    bag->SetItemCount(B, 0);
    BagChanged();
    EXPECT_EQ(ranOut, 1);
    EXPECT_EQ(medicine->GetCanUseMedicine(true), A);
    EXPECT_EQ(medicine->GetUseMedicineItemCnt(true), 0);
}

TEST_F(MedicineTest, NothingInTheBagNamesTheFirstSlotUntilItsCountChanges) {
    Load({Slot(A, 0), Slot(B, 1)});
    EXPECT_EQ(medicine->GetCanUseMedicine(true), A);
    EXPECT_EQ(medicine->GetUseMedicineItemCnt(true), 0);
    // B could be used now, but the chosen potion is A and its count is still 0, so the choice is
    // not made anew.
    bag->SetItemCount(B, 2);
    BagChanged();
    EXPECT_EQ(medicine->GetCanUseMedicine(true), A);
    bag->SetItemCount(A, 1);
    BagChanged();
    EXPECT_EQ(medicine->GetCanUseMedicine(true), A);
    EXPECT_EQ(medicine->GetUseMedicineItemCnt(true), 1);
    // The count of A only went up from 0 to 1; the event is for a chosen potion that drops to
    // nothing.
    EXPECT_EQ(ranOut, 0);
    EXPECT_EQ(medicine->GetCanUseMedicine(false), 0);  // the pet has no slots
}

TEST_F(MedicineTest, PuttingAPotionIntoASlot) {
    // The expected pairs are (slot, item), while Slot takes the item first. In the last row B
    // moves from slot 1 to slot 0: it takes the place of A, its old entry goes, and a single pair
    // is left.
    struct Case { std::vector<Entry> before; Entry put; std::vector<std::pair<int, int>> after; };
    const std::vector<Case> cases = {
        {{Slot(A, 0), Slot(B, 1)}, Slot(A, 2), {{1, B}, {2, A}}},   // moves
        {{Slot(A, 0), Slot(B, 1)}, Slot(C, 1), {{0, A}, {1, C}}},   // replaces in place
        {{Slot(B, 1)}, Slot(C, 0), {{0, C}, {1, B}}},               // appended in slot order
        {{Slot(A, 0), Slot(B, 1)}, Slot(B, 0), {{0, B}}},           // replaces A, drops B's old slot
    };
    for (const Case& c : cases) {
        // Loading replaces the slots of the case before, so the rows do not depend on each other.
        Load(c.before);
        medicine->SetMedicineSettingData(c.put, true);
        EXPECT_EQ(Slots(medicine->GetMedicineSettingDataList(true)), c.after);
    }
}

TEST_F(MedicineTest, RemoveTakesOnlyTheLastEntryOfThatPotion) {
    Load({Slot(A, 0), Slot(B, 1), Slot(A, 2)});
    // A sits in slots 0 and 2. Only the entry in slot 2 goes, and the one in slot 0 stays.
    medicine->RemoveMedicineSettingData(A, true);
    EXPECT_EQ(Slots(medicine->GetMedicineSettingDataList(true)), (std::vector<std::pair<int, int>>{{0, A}, {1, B}}));
    // Removing a potion that is in no slot changes nothing.
    medicine->RemoveMedicineSettingData(C, true);
    EXPECT_EQ(medicine->GetMedicineSettingDataList(true).size(), 2u);
    EXPECT_EQ(medicine->GetMedicineSettingDataByIndex(1, true)->itemid(), B);
    // Slot 2 was emptied above, and asking for an empty slot gives null, so callers have to test
    // the pointer.
    EXPECT_EQ(medicine->GetMedicineSettingDataByIndex(2, true), nullptr);
}

TEST_F(MedicineTest, ClearEmptiesTheListsAndKeepsTheChoice) {
    Load({Slot(A, 0)});
    medicine->SetMedicineIndex(2, true);
    bag->SetItemCount(A, 1);
    // Called for its effect: it makes A the chosen potion, which Clear must then leave in place.
    medicine->GetCanUseMedicine(true);
    medicine->Clear();
    EXPECT_TRUE(medicine->GetMedicineSettingDataList(true).empty());
    EXPECT_EQ(medicine->GetMedicineIndex(true), 2);
    EXPECT_EQ(medicine->GetUseMedicineItemId(true), A);
    // After Clear the kept choice is marked dirty, though the item id and the slot index are still
    // readable.
    EXPECT_TRUE(medicine->GetUseMedicineDirty(true));
}

}  // namespace
}  // namespace zt
