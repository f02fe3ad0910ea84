/*
 * Runs the bag's item actions against a connected test server and checks both ways they can end: a
 * request frame with the right fields, or a local refusal that raises notice event 107 and sends
 * nothing. Each test starts from the same two packs, delivered as a server message, and calls
 * PackHandleManager, which works on the items held by PackDataManager. Answers are then sent back
 * from the server side to check cooldowns, notices and the sell list. The managers are singletons,
 * so a test that changes a mode or a cooldown midway has to put it back before its next case. The
 * last test needs no connection and steps the clock by hand.
 */
#include <gtest/gtest.h>

#include "config/ConfJianHunConfig.h"
#include "features/chat/NewChatManager.h"
#include "features/equip/EntityEquipManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/CDManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/records/equipment.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/DialogBoxManager.h"
#include "world/entities/EntityManager.h"

namespace zt {
namespace {

using namespace bagtest;
using testing::MakePack;

constexpr int Tonic = 2003;

class ItemActionsTest : public ConnectedBag {
protected:
    // The item sheet is installed and the message handlers registered before connecting, because
    // the pack message sent at the end needs both: a handler to receive it and templates for the
    // grids it names.
    void SetUp() override {
        StandardItems().Item({.id = Tonic, .family = 2, .type = 301, .saleable = true}).Install();
        NetHandlerRegister::RegisterAllHandler();
        handle = Singleton<PackHandleManager>::GetInstance();
        Connect();
        bag = Singleton<PackDataManager>::GetInstance();
        // The positions are chosen for the tests below. Potions lie in two stacks of pack 1 (3 at
        // 10, 4 at 11) and one of pack 3 (2 at 7), which gives different answers per stack, per
        // pack and in total. Tonics at 20 to 22 are bound and the one at 23 is not, for the sale
        // rules.
        const std::string body = testing::PackInitBody(
            {MakePack(1, 20,
                      {{.pos = 10, .tpl = Potion, .num = 3}, {.pos = 11, .tpl = Potion, .num = 4},
                       {.pos = 2, .tpl = Sword}, {.pos = 5, .tpl = Horn},
                       {.pos = 20, .tpl = Tonic, .bind = true}, {.pos = 21, .tpl = Tonic, .bind = true},
                       {.pos = 22, .tpl = Tonic, .bind = true}, {.pos = 23, .tpl = Tonic},
                       {.pos = 24, .tpl = Elixir, .num = 3000, .bind = true}}),
             MakePack(3, 10, {{.pos = 7, .tpl = Potion, .num = 2}})});
        // Both packs travel in one message, so the wait ends once pack 3 exists. A fatal failure
        // here keeps the test body from running on an empty bag.
        ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_INIT, body, [&] { return bag->GetPackData(3) != nullptr; }));
    }

    // Replaces every entity with one player record, so a test can change occupation or level
    // midway by calling it again. Item pointers taken from the bag are not touched by this.
    void Player(int occupation, int level) {
        pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position();
        record.mutable_player_main_data()->set_occupation(static_cast<pb::PBOccupationType>(occupation));
        record.mutable_player_main_data()->set_role_level(level);
        auto* entities = Singleton<EntityManager>::GetInstance();
        entities->RemoveAllEntity();
        entities->AddEntity(0, 0, record);
    }

    // Returns all use requests sent so far, not just new ones, after asking for at least the given
    // number. The parse result is not checked here, so a broken body would show up as default
    // field values in the caller's comparisons.
    std::vector<pb::PBMsgC2SItemUseRequest> UseRequests(std::size_t atLeast) {
        std::vector<pb::PBMsgC2SItemUseRequest> requests;
        for (const auto& frame : Sent(pb::ID_ITEM_USE_REQUEST, atLeast)) requests.emplace_back().ParseFromString(frame.body);
        return requests;
    }
    // Takes the first argument of each logged 107 event, in the order raised. The at(0) throws if
    // such an event ever comes without arguments.
    std::vector<std::string> Notices() const {
        std::vector<std::string> texts;
        for (const Raised& r : notices.Of(107)) texts.push_back(r.args.at(0));
        return texts;
    }

public:
    PackHandleManager* handle = nullptr;
    PackDataManager* bag = nullptr;

protected:
    // Being a member, the log exists before SetUp runs and keeps growing through the test. Code
    // that compares the whole list must clear it first or count what came earlier.
    EventLog notices{{107}};
};

TEST_F(ItemActionsTest, LocalRefusalsSendNothingAndShowTheirCode) {
    struct Row {
        const char* name;
        int occupation, level;
        std::function<void(ItemActionsTest&)> act;
        // The exact list of notices the action may raise. An empty list means a silent refusal,
        // which is a different outcome from a refusal with a code.
        std::vector<std::string> shown;
    };
    // The equipment rows all try the sword at position 2. Its mask 0110 has bits 1 and 2 set, so
    // occupation 3 meets a written 0 and gets code -50502, while occupation 4 lies past the four
    // digits and is refused without a notice. The potion rows ask for 4 from a stack of 3, and for
    // 99 where all stacks together hold 9.
    const Row rows[] = {
        {"cooldown", 1, 10,
         [](ItemActionsTest& t) {
             Singleton<CDManager>::GetInstance()->SetCD(PotionCd, 1500);
             EXPECT_FALSE(t.handle->UseItemByPosition(t.bag->GetPackItem(1, 10), 1));
         },
         {"code -50506"}},
        {"more than the stack", 1, 10,
         [](ItemActionsTest& t) { EXPECT_FALSE(t.handle->UseItemByPosition(t.bag->GetPackItem(1, 10), 4)); }, {}},
        {"more than every stack", 1, 10, [](ItemActionsTest& t) { EXPECT_FALSE(t.handle->UseItem(Potion, 99)); }, {}},
        {"occupation 3 of mask 0110", 3, 10, [](ItemActionsTest& t) { t.handle->EquipItem(t.bag->GetPackItem(1, 2)); },
         {"code -50502"}},
        {"occupation 4 beyond the mask", 4, 10,
         [](ItemActionsTest& t) { t.handle->EquipItem(t.bag->GetPackItem(1, 2)); }, {}},
        {"level below the item's", 1, 9, [](ItemActionsTest& t) { t.handle->EquipItem(t.bag->GetPackItem(1, 2)); },
         {"code -50503"}},
        {"a task item not held", 1, 10,
         [](ItemActionsTest&) {
             // The task path is entered through its event instead of a call, as 4242 is a template
             // the bag does not hold. The notice carries that id after the code.
             MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(PackHandleManager::TaskUseItemEvent,
                                                                               true, 0.0f, 4242);
         },
         {"code -50501 4242"}},
        {"an unsaleable item in sell mode", 1, 10,
         [](ItemActionsTest& t) {
             // SellMode turns a click into an attempt to add the item to the sell list. The flag
             // lives on the shared handler, so it is switched off again before the row ends.
             t.handle->SellMode = true;
             t.handle->ClickPackageItem(5);
             EXPECT_TRUE(t.handle->GetSellList().empty());
             t.handle->SellMode = false;
         },
         {"code -50507"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Player(row.occupation, row.level);
        // Without this, notices of earlier rows would be compared with this row's list.
        notices.log.clear();
        row.act(*this);
        EXPECT_EQ(Notices(), row.shown);
        // A negative length puts the end time one second in the past, which lifts the cooldown set
        // by the first row. Otherwise the later potion rows would be refused for the cooldown and
        // not for their count.
        Singleton<CDManager>::GetInstance()->SetCD(PotionCd, -1000);
    }
    // Checked once after all rows: a single request leaking out of any refusal fails here.
    EXPECT_TRUE(Sent(pb::ID_ITEM_USE_REQUEST, 0).empty());
    EXPECT_TRUE(Sent(pb::ID_EQUIP_UP_REQUEST, 0).empty());

    // The counterpart to the refusals: the same sword goes out once the player has occupation 1
    // and level 10, so it was the player's values that stopped it above.
    Player(1, 10);
    handle->EquipItem(bag->GetPackItem(1, 2));
    const auto wear = Sent(pb::ID_EQUIP_UP_REQUEST, 1);
    ASSERT_EQ(wear.size(), 1u);
    pb::PBMsgC2SEquipUpRequest request;
    ASSERT_TRUE(request.ParseFromString(wear[0].body));
    EXPECT_EQ(request.pos(), 2);
}

TEST_F(ItemActionsTest, UseByTemplateSendsOneRequestForTheWholeCountNamingTheFirstStack) {
    // The count may exceed one stack: 5 is more than the 3 at position 10, but the main pack holds
    // 3 + 4 = 7. The request still names only position 10, with the full count of 5.
    ASSERT_TRUE(handle->UseItem(Potion, 5));
    // Before any frame: the wait for the request below runs the clock on.
    EXPECT_TRUE(Singleton<CDManager>::GetInstance()->IsInCD(PotionCd));
    const auto requests = UseRequests(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].pack_pos(), 10);
    EXPECT_EQ(requests[0].use_num(), 5);
    EXPECT_EQ(requests[0].pack_type(), pb::E_PACK_MAIN);
}

TEST_F(ItemActionsTest, AnItemOfAnExtraPackNamesItsOwnPack) {
    // Position 7 is filled only in pack 3, so a request that fell back to the main pack would name
    // an empty place.
    ASSERT_TRUE(handle->UseItemByPosition(bag->GetPackItem(3, 7), 2));
    const auto requests = UseRequests(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].pack_type(), pb::E_PACK_EXTRA_1);
    EXPECT_EQ(requests[0].pack_pos(), 7);
}

TEST_F(ItemActionsTest, TheLoudspeakerOpensTheChatInsteadOfARequest) {
    // The chat starts on another tab, so finding TabWorld afterwards proves that using the horn
    // switched it.
    Singleton<NewChatManager>::GetInstance()->m_curTab = NewChatManager::TabCamp;
    ASSERT_TRUE(handle->UseItemByPosition(bag->GetPackItem(1, 5), 1));
    EXPECT_EQ(Singleton<NewChatManager>::GetInstance()->m_curTab, NewChatManager::TabWorld);
    EXPECT_TRUE(Singleton<NewChatManager>::GetInstance()->m_hornOpen);
    EXPECT_TRUE(Sent(pb::ID_ITEM_USE_REQUEST, 0).empty());
}

TEST_F(ItemActionsTest, TheUseAnswerRestartsTheCooldown) {
    CDManager* cd = Singleton<CDManager>::GetInstance();
    ASSERT_TRUE(handle->UseItemByPosition(bag->GetPackItem(1, 10), 1));
    // GetCD gives the time at which the cooldown ends, not the time left. Using the item has
    // already set it locally, before any answer.
    const float started = cd->GetCD(PotionCd);
    UseRequests(1);
    // One second passes so that a restarted cooldown ends clearly later than the first. The wait
    // below asks for a gain of more than 0.5 s, which the old end time can't satisfy.
    frames.Run(1.0f);
    ASSERT_TRUE(Deliver(pb::ID_ITEM_USE_RESPONSE, testing::ItemUseAnswerBody(0, 1, 10),
                        [&] { return cd->GetCD(PotionCd) > started + 0.5f; }));
    // The time left is again close to the full 1.5 s. The tolerance covers the frames that run
    // while the answer is being delivered.
    EXPECT_NEAR(cd->GetCD(PotionCd) - engine::Time::time(), 1.5f, 0.2f);

    const float kept = cd->GetCD(PotionCd);
    // A non-zero first value is a failure code: it is shown as a notice and must leave the end
    // time exactly as it was, hence the plain equality below.
    ASSERT_TRUE(Deliver(pb::ID_ITEM_USE_RESPONSE, testing::ItemUseAnswerBody(7, 1, 10),
                        [&] { return !notices.Of(107).empty(); }));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"code 7"}));
    EXPECT_EQ(cd->GetCD(PotionCd), kept);
}

TEST_F(ItemActionsTest, SalesOfBoundOrdinaryItemsGoAtOnceAndOthersAskFirst) {
    struct Row {
        const char* name;
        std::vector<int> positions;
        bool asks;
    };
    // A sale goes out without a question only if every chosen item is bound and of ordinary
    // quality. One unbound Tonic (23) or one purple Elixir (24) in the list is enough to ask.
    const Row rows[] = {
        {"three bound white items", {20, 21, 22}, false},
        {"with an unbound one", {20, 21, 23}, true},
        {"with a bound purple one", {20, 24}, true},
    };
    auto* dialogs = Singleton<DialogBoxManager>::GetInstance();
    std::size_t sent = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Resets the dialog type to None, so a dialog from the previous row can't pass for one of
        // this row.
        dialogs->Clear();
        for (int pos : row.positions) handle->AddSellList(pos);
        handle->SellItem();
        EXPECT_EQ(dialogs->currentType(), row.asks ? DialogBoxManager::DoubleButton : DialogBoxManager::None);
        // The right button confirms. Only then does the request leave, so the count below rises by
        // one for asking and non-asking rows alike.
        if (row.asks) dialogs->TriggerFun(DialogBoxManager::Right);
        // Sent returns the frames of the whole test, so the expected number grows with each row
        // and the newest frame is the last one.
        const auto frames = Sent(pb::ID_ITEM_SELL_REQUEST, ++sent);
        ASSERT_EQ(frames.size(), sent);
        pb::PBMsgC2SItemSellRequest request;
        ASSERT_TRUE(request.ParseFromString(frames.back().body));
        EXPECT_EQ(std::vector<int>(request.item_sell_list().begin(), request.item_sell_list().end()), row.positions);
        EXPECT_TRUE(handle->GetSellList().empty());
    }
    handle->Sell();  // nothing chosen: nothing leaves
    EXPECT_EQ(Sent(pb::ID_ITEM_SELL_REQUEST, sent).size(), sent);
}

TEST_F(ItemActionsTest, TheSaleValueIsCountedBeyondThirtyTwoBitsAndTheAnswerIsAnnounced) {
    handle->AddSellList(24);  // 3000 × 1,000,000
    // Adding a position twice keeps one entry, so its value is not counted twice either.
    handle->AddSellList(24);
    EXPECT_EQ(handle->GetSellList().size(), 1u);
    // The sum 3,000,000,000 is above INT32_MAX (2,147,483,647) and is capped there. Arithmetic in
    // 32 bits would have wrapped to a negative number.
    EXPECT_EQ(handle->GetSellCount(), INT32_MAX);
    Singleton<StaticStringMgr>::GetInstance()->AddStaticString(2, "ePackStaticKey_SellResult", "sold for {value}");
    // A first value of 0 means success. The 42 replaces {value} in the text added above, and the
    // answer also empties the sell list.
    ASSERT_TRUE(Deliver(pb::ID_ITEM_SELL_RESPONSE, testing::ItemSellAnswerBody(0, 42),
                        [&] { return !notices.Of(107).empty(); }));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"sold for 42"}));
    EXPECT_TRUE(handle->GetSellList().empty());
}

TEST_F(ItemActionsTest, CommitChecksCountUnitsOverPacksButListOnlyStacksThatReachTheCount) {
    ConfCommitItem requirement;
    requirement.set_method(1);
    requirement.set_item_id(Potion);
    // The potions are 3 + 4 + 2 = 9 in total, so a need of 5 can be met, yet no single stack
    // reaches 5 and the list stays empty. With a need of 4 only the stack at position 11
    // qualifies. An empty list therefore does not mean that the hand-in is impossible.
    requirement.set_item_count(5);
    EXPECT_TRUE(bag->CanCommitItem(&requirement));
    const PackItemList* items = bag->GetCommitItems(&requirement);
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->empty());
    requirement.set_item_count(4);
    EXPECT_EQ(bag->GetCommitItems(&requirement)->size(), 1u);
}

TEST_F(ItemActionsTest, AHandInAnswerShowsAFailureOnly) {
    // Success leaves no visible trace to wait for, so the exchange is settled explicitly. Checking
    // for silence earlier would pass even if the answer had not been handled yet.
    ASSERT_TRUE(server.Send(pb::ID_S2C_ITEM_HAND_IN_RESPONSE, testing::HandInAnswerBody(0)));
    ASSERT_TRUE(testing::SettleExchange(server, frames)) << "the accepted answer was not handled";
    EXPECT_TRUE(Notices().empty());
    ASSERT_TRUE(Deliver(pb::ID_S2C_ITEM_HAND_IN_RESPONSE, testing::HandInAnswerBody(7),
                        [&] { return !notices.Of(107).empty(); }));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"code 7"}));
}

TEST_F(ItemActionsTest, TheQuickUseQueueOffersATemplateOnceAndDropsWhatLeftTheBag) {
    EventLog quick{{PackHandleManager::QuickUseEvent}};
    // Positions 10 and 11 hold the same template, so the second call neither lengthens the queue
    // nor raises the event again. The entry that stays is the first one, position 10.
    handle->ShowMiniUseItemPanel(bag->GetPackItem(1, 10), true);
    handle->ShowMiniUseItemPanel(bag->GetPackItem(1, 11), true);
    EXPECT_EQ(handle->GetEquipQueueCount(), 1);
    EXPECT_EQ(quick.log.size(), 1u);
    EXPECT_EQ(handle->NeedUseItem()->get_Position(), 10);
    handle->ShowMiniUseItemPanel(bag->GetPackItem(1, 10), true);  // the panel holds it now
    EXPECT_EQ(handle->GetEquipQueueCount(), 0);
    EXPECT_EQ(handle->NeedUseItem(), nullptr);
}

TEST_F(ItemActionsTest, ClickingAPieceOfEquipmentComparesItWithTheWornOneOthersOpenTheirTips) {
    // A sword is worn in slot 1 so that the click on the bag's sword has something to be compared
    // with.
    auto storage = std::make_shared<pb::PBEquipStorage>();
    pb::PBEquipSlot* slot = storage->add_equip_list();
    slot->set_slot_id(1);
    *slot->mutable_equip() = testing::MakeGrid({.tpl = Sword, .equip = true}).props();
    Singleton<EntityEquipManager>::GetInstance()->InitItemEquipInfo(storage);
    EventLog refresh{{19}};
    handle->ClickPackageItem(2);
    EXPECT_EQ(handle->Position, 2);
    EXPECT_EQ(handle->ShowPlace, 1);
    // The tips hold the bag's own item and the worn item themselves, not copies: both checks
    // compare pointers.
    const auto& shown = Singleton<ItemTipsManager>::GetInstance()->equipMessage();
    EXPECT_TRUE(shown.show);
    EXPECT_EQ(shown.shown, bag->GetPackItem(1, 2));
    EXPECT_EQ(shown.compare, Singleton<EntityEquipManager>::GetInstance()->GetEquipItem(1));
    handle->ClickPackageItem(10);
    handle->ClickPackageItem(99);  // nothing there: no refresh
    // The refresh events do not come within the click but in later frames, so the test pumps until
    // both have arrived. The sword's refresh differs from the potion's in its second argument.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return refresh.log.size() >= 2; }));
    frames.Step();  // a refresh pushed behind the two has come too
    EXPECT_EQ(refresh.log.size(), 2u) << "the empty slot refreshed the bag";
    EXPECT_EQ(refresh.log[0].args, (std::vector<std::string>{"true", "false"}));
    EXPECT_EQ(refresh.log[1].args, (std::vector<std::string>{"true", "true"}));
    frames.Run(0.2f);  // past the refresh's delay
    EXPECT_EQ(refresh.log.size(), 2u);
}

// No connection: the clock starts at 0, so the end time is exact.
class CooldownTest : public testing::DataRootTest {};

TEST_F(CooldownTest, TheCooldownEndsAtItsEndTimeForTheManagerButNotYetForTheItem) {
    StandardItems().Install();
    testing::FrameStepper frames;
    CDManager* cd = Singleton<CDManager>::GetInstance();
    const float start = engine::Time::time();
    cd->SetCD(PotionCd, 1500);
    EXPECT_FLOAT_EQ(cd->GetCD(PotionCd), start + 1.5f);
    // 0.75 and 0.25 are exact in binary floating point, so two runs of 0.75 add up to precisely
    // 1.5. Steps such as 0.1 would gather rounding errors and miss the end time that is compared
    // for equality below.
    frames.Run(0.75f, 0.25f);
    EXPECT_NEAR(cd->GetCDPercent(PotionCd, 1500), 0.5f, 1e-5f);
    frames.Run(0.75f, 0.25f);
    ASSERT_EQ(engine::Time::time(), cd->GetCD(PotionCd));
    // With the clock exactly on the end time, the manager already counts the cooldown as over,
    // while the item's own IsCD still counts it as running. The two differ only at this instant.
    EXPECT_FALSE(cd->IsInCD(PotionCd));
    PackItem potion(Grid({.pos = 1, .tpl = Potion}), pb::E_PACK_MAIN);
    EXPECT_TRUE(potion.IsCD());
    EXPECT_EQ(cd->GetCDPercent(PotionCd, 1500), 0.0f);
    // A group that never had a cooldown reads as free, with an end time of 0.
    EXPECT_FALSE(cd->IsInCD(99));
    EXPECT_EQ(cd->GetCD(99), 0.0f);
}

}  // namespace
}  // namespace zt
